/*
 * Reports what one ad impression earned to attribution and to analytics. SendEventRealtime takes
 * the impression, has the two builders turn it into parameter lists with the same keys in the same
 * order, and sends the lists at once; no state is kept between calls.
 */
#include "services/AnalyticsRevenueAds.hpp"

#include "engine/services/AdService.hpp"
#include "engine/services/DeviceServices.hpp"
#include "engine/time/Clock.hpp"

namespace velspan {

using engine::AnalyticsService;

// The revenue goes in as the number itself, whereas AttributionValues has to turn it into text.
std::vector<engine::AnalyticsParameter> AnalyticsRevenueAds::AnalyticsParameters(const engine::ImpressionData& data) {
    return {
        {AnalyticsService::PARAMETER_AD_PLATFORM, std::string(engine::AdService::MEDIATION_PLATFORM)},
        {AnalyticsService::PARAMETER_AD_SOURCE, data.adNetwork},
        {AnalyticsService::PARAMETER_AD_UNIT_NAME, data.adUnit},
        {AnalyticsService::PARAMETER_AD_FORMAT, data.instanceName},
        {AnalyticsService::PARAMETER_CURRENCY, std::string(CURRENCY)},
        {AnalyticsService::PARAMETER_VALUE, data.revenue},
        {PARAM_PRECISION, data.precision},
    };
}

engine::AttributionValues AnalyticsRevenueAds::AttributionValues(const engine::ImpressionData& data) {
    // The revenue text must read the same on every device: a comma decimal would be misread.
    return {
        {AnalyticsService::PARAMETER_AD_PLATFORM, engine::AdService::MEDIATION_PLATFORM},
        {AnalyticsService::PARAMETER_AD_SOURCE, data.adNetwork},
        {AnalyticsService::PARAMETER_AD_UNIT_NAME, data.adUnit},
        {AnalyticsService::PARAMETER_AD_FORMAT, data.instanceName},
        {AnalyticsService::PARAMETER_CURRENCY, CURRENCY},
        {AnalyticsService::PARAMETER_VALUE, engine::FormatDouble(data.revenue)},
        {PARAM_PRECISION, data.precision},
    };
}

void AnalyticsRevenueAds::SendEventRealtime(const engine::ImpressionData* impressionData) {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    // Both pointers are tested before use, because the builders take a reference and the
    // impression is dereferenced for them below.
    if (!impressionData || !services) return;
    services->Attribution().TrackEvent(AnalyticsService::EVENT_AD_IMPRESSION, AttributionValues(*impressionData));
    // Built once and passed to both analytics events, so the two carry identical values and differ
    // only in name.
    const std::vector<engine::AnalyticsParameter> parameters = AnalyticsParameters(*impressionData);
    services->Analytics().LogEvent(EVENT_AD_IMPRESSION, parameters);
    services->Analytics().LogEvent(EVENT_AD_IMPRESSION_DUDA, parameters);
}

}  // namespace velspan
