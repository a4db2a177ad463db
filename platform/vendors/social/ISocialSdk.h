#pragma once
#include <functional>
#include <string>
#include <vector>

// The social SDK, as the SDK hub uses it: its start, its privacy switches and the app-activation
// report. Callbacks run on the main thread, never inside the call. Main thread only.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    // The service of this run, or nullptr when the build has none. Set by the host.
    static ISocialSdk* Current();
    static void SetCurrent(ISocialSdk* service);

    virtual bool IsInitialized() const = 0;
    // Starts the SDK; onInitComplete runs when the attempt has ended (IsInitialized tells how), onHideGame
    // when the SDK covers the game (false) or gives it back (true).
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    // Limited data use: options such as {"LDU"} with the country and state codes (0, 0: geolocate).
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
    // Reports that the app was opened.
    virtual void ActivateApp() = 0;
};
