/*
 * Holds one process-wide, non-owning pointer to the installed consent source and answers the
 * static questions through it.
 */
#include "game/sdk/legacy/QuarnSdkConsentSource.h"

namespace {
QuarnSdkConsentSource* current = nullptr;
}

QuarnSdkConsentSource* QuarnSdkConsentSource::Current() {
    return current;
}

void QuarnSdkConsentSource::SetCurrent(QuarnSdkConsentSource* source) {
    current = source;
}

void QuarnSdkConsentSource::Uninstall() const {
    // Comparing first lets a replaced source be destroyed later without removing its successor.
    if (current == this) current = nullptr;
}

bool QuarnSdkConsentSource::AnswersKnown() {
    return !current || current->AreConsentAnswersKnown();
}

bool QuarnSdkConsentSource::HasConsent(const std::string& dpsTemplateIdOrName) {
    return current && current->AreConsentAnswersKnown() && current->GetConsent(dpsTemplateIdOrName);
}
