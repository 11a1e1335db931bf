/*
 * Keeps the table from placement name to reward function and builds the common kinds of reward
 * function. The wrappers from WithAmount and WithMapAmount take the number out of the request's
 * data, then let WithDatum either pass it on or log that it was absent.
 */
#include "core/AdsGrants.hpp"

#include <optional>

#include "engine/log/Log.hpp"

namespace velspan {

namespace {

void WithDatum(const std::string& placement, const std::optional<int>& datum, const std::function<void(int)>& grant) {
    if (!datum) {
        engine::Log::Warning("ads: %s came without its amount; nothing granted", placement.c_str());
        return;
    }
    grant(*datum);
}

}  // namespace

void AdsGrants::Remove(std::string_view placement) {
    if (auto it = m_grants.find(placement); it != m_grants.end()) m_grants.erase(it);
}

const AdsGrants::Grant* AdsGrants::Find(std::string_view placement) const {
    auto it = m_grants.find(placement);
    // The pointer goes straight into the map, so it holds only until that entry is removed or the
    // table cleared.
    return it != m_grants.end() ? &it->second : nullptr;
}

AdsGrants::Grant AdsGrants::WithAmount(std::function<void(int)> grant) {
    return [grant = std::move(grant)](const std::string& placement, const AdsData& data) {
        // Null when the data is empty or a map. An amount of 0 is still a value and reaches the
        // grant.
        const int* value = std::get_if<int>(&data);
        WithDatum(placement, value ? std::optional<int>(*value) : std::nullopt, grant);
    };
}

AdsGrants::Grant AdsGrants::WithMapAmount(std::string key, std::function<void(int)> grant) {
    return [key = std::move(key), grant = std::move(grant)](const std::string& placement, const AdsData& data) {
        std::optional<int> value;
        if (const auto* map = std::get_if<std::map<std::string, int>>(&data)) {
            if (auto it = map->find(key); it != map->end()) value = it->second;
        }
        WithDatum(placement, value, grant);
    };
}

AdsGrants::Grant AdsGrants::Nothing() {
    return [](const std::string&, const AdsData&) {};
}

AdsGrants& AdsGrants::Table() {
    static AdsGrants table;
    return table;
}

}  // namespace velspan
