#pragma once
#include <optional>
#include <string>

enum class GameAnalyticsProgressionStatus {
    Start,
    Complete,
    Fail,
};

enum class GameAnalyticsAdAction {
    Clicked = 0,
    Show = 1,
    FailedShow = 2,
    RewardReceived = 3,
    Request = 4,
    Loaded = 5,
};

enum class GameAnalyticsAdType {
    Video = 0,
    RewardedVideo = 1,
    Playable = 2,
    Interstitial = 3,
    OfferWall = 4,
    Banner = 5,
};

// The game-analytics service's event sending, as the SDK uses it. Main thread only.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    // The service of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static IGameAnalytics* Current();
    static void SetCurrent(IGameAnalytics* service);

    virtual void NewProgressionEvent(GameAnalyticsProgressionStatus status,
                                     const std::string& progression01) = 0;
    // A design event; without a value when value is empty.
    virtual void NewDesignEvent(const std::string& eventId, std::optional<float> value) = 0;

    // Starts the service; without the user's consent it keeps no identifier of the user or the device.
    virtual void Initialize(bool hasConsent) = 0;
    // Whether events are submitted at all (off: the service drops them), and the user id sent with them.
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void SetCustomId(const std::string& id) = 0;
    // An advertisement's step, with the mediation SDK's name and the advertisement's placement.
    virtual void NewAdEvent(GameAnalyticsAdAction action, GameAnalyticsAdType adType,
                            const std::string& adSdkName, const std::string& adPlacement) = 0;
    // From now on the service records each paid impression of the run's mediation service
    // (IAdMediation::Current()) on its own.
    virtual void SubscribeMaxImpressions() = 0;
};
