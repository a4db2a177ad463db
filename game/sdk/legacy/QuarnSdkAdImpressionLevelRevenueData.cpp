/*
 * Copies one ad impression's fields into a flat record, taking the format from the caller and the
 * country from the mediation SDK when there is one.
 */
#include "game/sdk/legacy/QuarnSdkAdImpressionLevelRevenueData.h"

#include "platform/vendors/admediation/IAdMediation.h"

QuarnSdkAdImpressionLevelRevenueData QuarnSdkAdImpressionLevelRevenueData::From(const AdInfo& impression,
                                                                                const std::string& format) {
    QuarnSdkAdImpressionLevelRevenueData data;
    // Without a mediation SDK the country stays empty.
    if (const IAdMediation* mediation = IAdMediation::Current()) data.country = mediation->CountryCode();
    data.network_name = impression.networkName;
    data.adunit_id = impression.adUnitId;
    data.adunit_format = format;
    data.placement = impression.placement;
    data.creative_id = impression.creativeId;
    // Narrowed to float, which keeps about seven significant digits.
    data.revenue = static_cast<float>(impression.revenue);
    return data;
}
