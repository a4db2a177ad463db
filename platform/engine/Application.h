#pragma once
#include <string>

// Facts about the running application, and the switches the host owns. Restarts with each Engine.
class Application {
public:
    Application() = delete;

    static int targetFrameRate() { return frameRate; }  // -1: the platform's default
    static void SetTargetFrameRate(int framesPerSecond) { frameRate = framesPerSecond; }
    static int vSyncCount() { return vSync; }  // 0: off; a window host follows it, headless ignores it
    static void SetVSyncCount(int count) { vSync = count; }

    static bool isFocused() { return focused; }
    // Host only. On a change, OnApplicationFocus(hasFocus) runs at once on every active and enabled
    // component, in creation order.
    static void SetFocus(bool hasFocus);

    static bool isEditor() { return false; }
    static const std::string& platform() { return platformName; }  // "Linux" unless the host says otherwise
    static void SetPlatform(std::string name) { platformName = std::move(name); }  // host only

    // The application's version text and its package identifier (what a store names it by).
    static const std::string& version() { return versionText; }
    static const std::string& identifier() { return identifierText; }

    // More of what the build says about itself (the back end's session request reads them).
    static const std::string& companyName() { return company; }
    static const std::string& productName() { return product; }
    static const std::string& buildGUID() { return buildId; }
    static const std::string& engineVersion() { return engineVersionText; }  // the engine runtime's version
    static const std::string& installerName() { return installer; }  // the store that installed it
    static const std::string& systemLanguage() { return language; }   // the system language's name

    // The folder for saves and settings; the host sets it before the first scene loads.
    static const std::string& persistentDataPath() { return dataPath; }
    static void SetPersistentDataPath(std::string path) { dataPath = std::move(path); }  // host only

private:
    friend class World;
    static void Reset();

    static inline int frameRate = -1;
    static inline int vSync = 1;
    static inline bool focused = true;
    static inline std::string platformName = "Linux";
    static inline std::string dataPath = ".";
    static inline const std::string versionText = "0.1.0";
    static inline const std::string identifierText = "com.digsite.game";
    static inline const std::string company = "digsite";
    static inline const std::string product = "digsite";
    static inline const std::string buildId = "00000000000000000000000000000000";
    static inline const std::string engineVersionText = "digsite-engine 1";
    static inline const std::string installer = "";
    static inline const std::string language = "English";
};
