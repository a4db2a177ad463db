#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The calls a stand-in received, one JSON object each ({"service": ..., "call": ..., arguments}), kept in
// memory for tests and appended to the analytics event file (AnalyticsEventFile) while writeToFile is
// set, so a run shows what would have reached each service. The stand-in leaves keys, tokens and
// secrets out before it records a call.
class StandInCallLog {
public:
    bool writeToFile = true;

    void Record(nlohmann::ordered_json call);

    const std::vector<nlohmann::ordered_json>& calls() const { return recorded; }
    int Count(const std::string& callName) const;  // calls whose "call" member is callName
    void Clear() { recorded.clear(); }

private:
    std::vector<nlohmann::ordered_json> recorded;
};
