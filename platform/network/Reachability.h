#pragma once

// Whether the device can reach the internet. Headless there is no probe worth the name, so it is a
// setting: the host (or a test, or the stand-in settings file) says whether the run is offline.
// Reachable unless told otherwise. Main thread only.
class Reachability {
public:
    Reachability() = delete;

    static bool IsInternetReachable() { return reachable; }
    static void SetInternetReachable(bool value) { reachable = value; }

private:
    static inline bool reachable = true;
};
