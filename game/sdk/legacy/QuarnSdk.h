#pragma once
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"

// An analytics parameter map in the order its entries were added. Values that are sent: std::string or
// const char* (text), int and std::int64_t (64-bit integer), float and double (double), bool (the text
// "True" or "False"). An empty std::any or a value of any other type is left out.
using QuarnSdkParameters = std::vector<std::pair<std::string, std::any>>;

// The publisher SDK's static facade: the only way the game reaches analytics (and, later, advertisements
// and device metadata). Each operation writes one trace line to the SDK log before it forwards to the
// services of this run (IGameAnalytics::Current(), IAppAnalytics::Current()); a service the build lacks
// is skipped. Main thread only.
class QuarnSdk : public Behaviour {
public:
    // Progression: the level as decimal text to the game-analytics service (start, complete, fail) and
    // the app-analytics events "quarn_level_start", "quarn_level_end" and "quarn_level_fail" with the text
    // parameter "level".
    static void ANALYTICS_LevelStart(int level);
    static void ANALYTICS_LevelComplete(int level);
    static void ANALYTICS_LevelFail(int level);

    // A design event with the value, or without one when value is NaN (infinities are values); with
    // sendToFirebase also an app-analytics event named by the key with the double parameter "value".
    static void ANALYTICS_CustomEvent(const std::string& key, float value, bool sendToFirebase);
    // An app-analytics event named by the key with the map's entries as parameters (see
    // QuarnSdkParameters); an empty map sends nothing. Nothing goes to the game-analytics service.
    static void ANALYTICS_CustomEvent(const std::string& key, const QuarnSdkParameters& parameters);

protected:
    // The SDK's trace: "QuarnSdk.<operation> <details>"; showWarning marks refused or repeated requests.
    static void Log(const std::string& message, bool showWarning = false);
};
