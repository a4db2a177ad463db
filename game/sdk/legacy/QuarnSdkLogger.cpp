/*
 * Sends each line to the developer log first and then to the log store, if there is one. The store
 * is found by the first write and remembered weakly; clearing and reading use only a store already
 * found and never load one.
 */
#include "game/sdk/legacy/QuarnSdkLogger.h"

#include <memory>

#include "game/sdk/legacy/QuarnSdkLogAsset.h"
#include "platform/engine/Resources.h"
#include "platform/log/Log.h"

namespace {

// The resource table owns the store; a new Engine's store is looked up afresh.
std::weak_ptr<QuarnSdkLogAsset> store;

QuarnSdkLogAsset* Store() {
    if (std::shared_ptr<QuarnSdkLogAsset> loaded = store.lock()) return loaded.get();
    const auto found = Resources::LoadAll<QuarnSdkLogAsset>(QuarnSdkLogger::QuarnSdkLogName);
    if (found.empty()) return nullptr;
    store = found.front();
    // Empties what the resource held before, once per lookup that finds a store; later writes
    // return above and keep the lines.
    found.front()->log.clear();
    return found.front().get();
}

void Write(LogLevel level, const std::string& msg) {
    ::Log::Write(level, msg);
    if (QuarnSdkLogAsset* asset = Store()) asset->Append(msg);
}

}  // namespace

void QuarnSdkLogger::Log(const std::string& msg, bool showWarning) {
    Write(showWarning ? LogLevel::Warning : LogLevel::Info, msg);
}

void QuarnSdkLogger::LogDelegate(const std::string& msg) {
    Log(msg, false);
}

void QuarnSdkLogger::LogError(const std::string& msg) {
    Write(LogLevel::Error, msg);
}

void QuarnSdkLogger::ClearLog() {
    if (std::shared_ptr<QuarnSdkLogAsset> loaded = store.lock()) loaded->log.clear();
}

std::string QuarnSdkLogger::GetLogText() {
    if (std::shared_ptr<QuarnSdkLogAsset> loaded = store.lock()) return loaded->log;
    return {};
}
