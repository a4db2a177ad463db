#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/vendors/admediation/IAdMediation.h"

// Subscriptions to one mediation service's notifications that end together: in Clear, in the
// destructor, or when a subscription to another service begins. Safe when the service went first.
//     subscriptions.Add(mediation, [](AdMediationNotifications& n) -> auto& { return n.rewarded.loaded; },
//                       [this](const std::string& adUnitId, const AdInfo& info) { ... });
class AdMediationSubscriptions {
public:
    AdMediationSubscriptions() = default;
    ~AdMediationSubscriptions() { Clear(); }
    AdMediationSubscriptions(const AdMediationSubscriptions&) = delete;
    AdMediationSubscriptions& operator=(const AdMediationSubscriptions&) = delete;

    // select picks one notification list out of the service's notifications.
    template <class Select, class Handler>
    void Add(IAdMediation& mediation, Select select, Handler handler) {
        std::shared_ptr<AdMediationNotifications> notifications = mediation.Notifications();
        if (!notifications) return;
        if (owner.lock() != notifications) {
            Clear();
            owner = notifications;
        }
        const auto handle = select(*notifications).Add(std::move(handler));
        removers.push_back([select, handle](AdMediationNotifications& n) { select(n).Remove(handle); });
    }

    void Clear() {
        if (std::shared_ptr<AdMediationNotifications> notifications = owner.lock()) {
            for (const auto& remove : removers) remove(*notifications);
        }
        removers.clear();
        owner.reset();
    }

    bool empty() const { return removers.empty(); }

private:
    std::weak_ptr<AdMediationNotifications> owner;
    std::vector<std::function<void(AdMediationNotifications&)>> removers;
};
