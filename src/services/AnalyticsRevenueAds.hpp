#pragma once
#include <vector>

#include "engine/services/AnalyticsService.hpp"
#include "engine/services/AttributionService.hpp"

namespace engine {
struct ImpressionData;
}

namespace velspan {

// The second reporter of ad-impression revenue.
class AnalyticsRevenueAds {
public:
    AnalyticsRevenueAds() = delete;

    /// Attribution: the standard ad-impression event; then analytics "ad_impression" and
    /// "ad_impression_duda", all with the seven revenue values. Nothing without impression data.
    static void SendEventRealtime(const engine::ImpressionData* impressionData);

    // The seven revenue values of an impression, in order: ad platform, ad source (network), ad
    // unit name, ad format (instance name), currency "USD", value (revenue), "precision".
    static std::vector<engine::AnalyticsParameter> AnalyticsParameters(const engine::ImpressionData& data);
    // The same for attribution; the revenue as culture-independent text ("0.0125").
    static engine::AttributionValues AttributionValues(const engine::ImpressionData& data);

    static constexpr const char* CURRENCY = "USD";
    static constexpr const char* PARAM_PRECISION = "precision";
    static constexpr const char* EVENT_AD_IMPRESSION = "ad_impression";
    static constexpr const char* EVENT_AD_IMPRESSION_DUDA = "ad_impression_duda";
};

}  // namespace velspan
