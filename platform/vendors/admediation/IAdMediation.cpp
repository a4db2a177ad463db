/*
 * Keeps the pointer to the current mediation service, turns an AdInfo into a line of text and
 * picks the notification group that belongs to a format. The pointer is only stored, never deleted
 * here, so ownership stays with whoever sets it.
 */
#include "platform/vendors/admediation/IAdMediation.h"

#include <sstream>

namespace {
IAdMediation* current = nullptr;
}

const char* AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
    }
    return "UNKNOWN";
}

std::string AdInfo::ToText() const {
    std::ostringstream text;
    text << "[AdInfo adUnitIdentifier: " << adUnitId << ", adFormat: " << AdFormatLabel(format)
         << ", networkName: " << networkName << ", networkPlacement: " << networkPlacement
         << ", placement: " << placement << ", creativeIdentifier: " << creativeId << ", dspName: " << dspName
         << ", revenue: " << revenue << ", revenuePrecision: " << revenuePrecision << "]";
    return text.str();
}

AdFormatNotifications& AdMediationNotifications::Of(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return banner;
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            // Rewarded shares the return after the switch with any value outside the enum, so
            // there is a reference to return on every path.
            break;
    }
    return rewarded;
}

IAdMediation* IAdMediation::Current() {
    return current;
}

void IAdMediation::SetCurrent(IAdMediation* service) {
    current = service;
}
