#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"

class GameObject;

// One service's consent as the consent-management service reports it.
struct ConsentServiceConsent {
    std::string dataProcessor;  // the data processor's name ("Quarnlytics")
    std::string templateId;     // the nine-character template identifier the consent platform assigns
    bool status = false;        // the user consented
    std::string version;
    bool isEssential = false;
};

// What the service knows once it is up: whether it must still ask the user, and the answers it has.
struct ConsentReadyStatus {
    bool shouldCollectConsent = false;
    std::vector<ConsentServiceConsent> consents;
};

// What the user answered in the consent dialog.
struct ConsentUserResponse {
    bool accepted = false;  // which button closed the dialog
    std::vector<ConsentServiceConsent> consents;
};

// The consent-management service, as the SDK uses it. Callbacks run on the main thread, never inside
// the call that asked. Main thread only.
class IConsentService {
public:
    virtual ~IConsentService() = default;

    // The service of this run, or nullptr when the build has none. Set by the host.
    static IConsentService* Current();
    static void SetCurrent(IConsentService* service);

    // Brings the service up: onReady with its status, or onError with a message.
    virtual void Initialize(std::function<void(const ConsentReadyStatus&)> onReady,
                            std::function<void(const std::string&)> onError) = 0;
    // Shows the dialog's first layer; onDismiss runs when the user has answered it.
    virtual void ShowFirstLayer(std::function<void(const ConsentUserResponse&)> onDismiss) = 0;
    // The service's id for this user.
    virtual std::string GetControllerId() = 0;
    // The opted-out flag of the service's US-privacy data (the user refused the sale of data).
    virtual bool GetUspOptedOut() = 0;
    // The scene object the service lives on, to be kept across scene loads; none before Initialize.
    virtual Ref<GameObject> SceneObject() = 0;
};
