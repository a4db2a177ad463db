#pragma once
#include <string>

struct AdInfo;

// One paid impression as a plain record; nothing uses it.
struct QuarnSdkAdImpressionLevelRevenueData {
    std::string country;  // from the mediation SDK's configuration
    std::string network_name;
    std::string adunit_id;
    std::string adunit_format;
    std::string placement;
    std::string creative_id;
    float revenue = 0.0f;

    static QuarnSdkAdImpressionLevelRevenueData From(const AdInfo& impression, const std::string& format);
};
