#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/vendors/StandInReply.h"
#include "platform/vendors/social/ISocialSdk.h"

// Our stand-in for the social SDK.
// Does: starts as initializeReply scripts it (at once or after a delay: initialized; failing: the
// attempt ends uninitialized; never: no answer); keeps the privacy switches; records every call in the
// analytics event log as {"service":"social","call":"setAutoLogAppEventsEnabled","enabled":false}.
// Does not: log in, share, show any interface, or call onHideGame on its own (SimulateHide does).
class SocialStandIn final : public ISocialSdk {
public:
    StandInReply initializeReply;
    bool writeToFile = true;

    ~SocialStandIn() override;

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) override;
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserIDCollectionEnabled(bool enabled) override;
    void ActivateApp() override;

    // What the SDK does when it covers the game and gives it back.
    void SimulateHide(bool isGameShown);

    const std::vector<std::string>& dataProcessingOptions() const { return options; }
    bool autoLogAppEvents() const { return autoLog; }
    bool advertiserIdCollection() const { return advertiserId; }
    int activations() const { return activated; }
    const std::vector<nlohmann::ordered_json>& events() const { return recorded; }

private:
    void Record(const char* call, nlohmann::ordered_json details = {});

    bool initialized = false;
    std::vector<std::string> options;
    bool autoLog = true;
    bool advertiserId = true;
    int activated = 0;
    std::function<void(bool)> hideCallback;
    std::vector<nlohmann::ordered_json> recorded;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
