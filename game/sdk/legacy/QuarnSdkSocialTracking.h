#pragma once

// The social SDK's advertiser-tracking switch as the legacy SDK knows it: a stub that only writes one
// developer log line. Nothing calls it.
class QuarnSdkSocialTracking {
public:
    QuarnSdkSocialTracking() = delete;

    static void SetAdvertiserTrackingEnabled(bool enabled);
};
