/*
 * Holds the pointer to the current app-analytics service, which it does not own, and gives each
 * dependency status its name as text.
 */
#include "platform/vendors/appanalytics/IAppAnalytics.h"

namespace {
IAppAnalytics* current = nullptr;
}

IAppAnalytics* IAppAnalytics::Current() {
    return current;
}

void IAppAnalytics::SetCurrent(IAppAnalytics* service) {
    current = service;
}

const char* AppAnalyticsDependencyStatusName(AppAnalyticsDependencyStatus status) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a status added without a name.
    switch (status) {
        case AppAnalyticsDependencyStatus::Available:
            return "Available";
        case AppAnalyticsDependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case AppAnalyticsDependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case AppAnalyticsDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case AppAnalyticsDependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case AppAnalyticsDependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case AppAnalyticsDependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case AppAnalyticsDependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enum, for instance one cast from an integer, which then
    // reads as the general failure.
    return "UnavailableOther";
}
