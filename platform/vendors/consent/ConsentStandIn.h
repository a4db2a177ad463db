#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/vendors/StandInReply.h"
#include "platform/vendors/consent/IConsentService.h"

class Button;

// Who the consent service meets when it comes up.
enum class ConsentUser {
    Returning,  // answers cached from an earlier run (cachedConsents): no dialog
    New,        // no answers yet: the dialog must be shown
    Stored,     // what the key-value store remembers from an earlier dialog; a new user when nothing
};

// Our stand-in for the consent-management service, configured with the app's six services (Services()).
// Does: comes up as initializeReply scripts it (at once, after a delay, failing, never); reports a
// returning user's cached answers, or asks for the dialog; shows the dialog's first layer either as an
// interface panel with an "Accept All" and a "Deny" button that a player answers (dialogPanel, the window
// host), or answering itself after dialogDelay seconds as dialogAccepts says (headless runs never wait on
// a person); remembers the dialog's answers in the key-value store under storeKey, so the next run meets a
// returning user (ConsentUser::Stored); records every call in the analytics event log as
//   {"service":"consent","call":"ready","shouldCollectConsent":false,"consents":{"Quarnlytics":true,...}}
// Does not: fetch settings or rule sets, geolocate, show a second layer, or log anything of the user's
// but the answers and the controller id.
class ConsentStandIn final : public IConsentService {
public:
    static constexpr const char* storeKey = "ConsentStandIn.answers";

    ConsentUser user = ConsentUser::Returning;
    // A returning user's answers, by data processor name or template id; services not named here answer
    // returningConsents.
    std::map<std::string, bool> cachedConsents;
    bool returningConsents = true;
    StandInReply initializeReply;
    bool dialogPanel = false;
    bool dialogAccepts = true;
    float dialogDelay = 0.5f;  // seconds of real time
    bool uspOptedOut = false;
    std::string controllerId = "standin-consent-controller";
    bool writeToFile = true;

    ~ConsentStandIn() override;

    // The services the app's consent settings configure, every status false.
    static const std::vector<ConsentServiceConsent>& Services();

    void Initialize(std::function<void(const ConsentReadyStatus&)> onReady,
                    std::function<void(const std::string&)> onError) override;
    void ShowFirstLayer(std::function<void(const ConsentUserResponse&)> onDismiss) override;
    std::string GetControllerId() override;
    bool GetUspOptedOut() override;
    Ref<GameObject> SceneObject() override { return serviceObject; }

    // The panel's buttons while it is shown (nullptr otherwise): what a player, or a driver, clicks.
    Button* acceptButton() const;
    Button* denyButton() const;
    bool isDialogShown() const { return static_cast<bool>(dialog); }

    const std::vector<nlohmann::ordered_json>& events() const { return recorded; }

private:
    std::vector<ConsentServiceConsent> Answers(bool consented) const;  // every service with one answer
    std::vector<ConsentServiceConsent> CachedAnswers(bool& found) const;
    void BuildPanel();
    void Dismiss(bool accepted);
    void Record(nlohmann::ordered_json event);

    Ref<GameObject> serviceObject;
    Ref<GameObject> dialog;
    Ref<Button> accept;
    Ref<Button> deny;
    std::function<void(const ConsentUserResponse&)> pendingDismiss;
    std::vector<nlohmann::ordered_json> recorded;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
