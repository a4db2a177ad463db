/*
 * Writes the requested value to the developer log directly, so the line does not appear in the
 * SDK's own log store.
 */
#include "game/sdk/legacy/QuarnSdkSocialTracking.h"

#include <string>

#include "platform/log/Log.h"

void QuarnSdkSocialTracking::SetAdvertiserTrackingEnabled(bool enabled) {
    Log::Info(std::string("QuarnSdkSocialTracking.SetAdvertiserTrackingEnabled ") +
              (enabled ? "True" : "False"));
}
