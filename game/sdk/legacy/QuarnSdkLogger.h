#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

// The logging base of the SDK's components (the facade, and the base singleton through
// QuarnSdkLazySingleton): every SDK operation writes one trace line, the class name, a point, the
// operation and its details ("QuarnSdkBase.REWARDED_Ready result: True"). A line goes to the developer
// log and to the log store, the "QUARN_SDK_LOG" resource (QuarnSdkLogAsset), which is looked up and
// emptied on the first line; without a store the line only reaches the developer log. Trace lines never
// hold a key, token or secret. Main thread only.
class QuarnSdkLogger : public Behaviour {
public:
    static constexpr const char* QuarnSdkLogName = "QUARN_SDK_LOG";

    // showWarning marks the lines that report a refused or repeated request.
    static void Log(const std::string& msg, bool showWarning = false);
    // Log(msg, false): handed to the attribution SDK for its own lines.
    static void LogDelegate(const std::string& msg);
    // A line about bad data or a broken service, at error level.
    static void LogError(const std::string& msg);
    // Empties the store, if one is loaded.
    static void ClearLog();
    static std::string GetLogText();  // the store's text; empty without one

    static const char* BoolText(bool value) { return value ? "True" : "False"; }
};
