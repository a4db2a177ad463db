/*
 * Stores each recorded call and counts them by name.
 */
#include "platform/vendors/StandInCallLog.h"

#include "platform/vendors/AnalyticsEventFile.h"

void StandInCallLog::Record(nlohmann::ordered_json call) {
    // Must come before the move below, which takes the contents of call.
    if (writeToFile) AnalyticsEventFile::Append(call);
    recorded.push_back(std::move(call));
}

int StandInCallLog::Count(const std::string& callName) const {
    int count = 0;
    for (const auto& call : recorded) {
        const auto name = call.find("call");
        // Entries without a text "call" are passed over.
        if (name != call.end() && name->is_string() && name->get<std::string>() == callName) ++count;
    }
    return count;
}
