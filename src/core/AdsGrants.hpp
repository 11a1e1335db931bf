#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace velspan {

// The datum of a rewarded-video request: none, an amount or skin id, or {"coin", "heart"} for
// "ads-coin-heart".
using AdsData = std::variant<std::monostate, int, std::map<std::string, int>>;

// What a completed rewarded video of each placement grants. Each area registers the grants of
// its own placements from its area function (registry.Grant(placement, fn)); AdsManager looks the
// placement up when a video pays. A placement with no entry grants nothing.
class AdsGrants {
public:
    using Grant = std::function<void(const std::string& placement, const AdsData& data)>;

    void Add(const std::string& placement, Grant grant) { m_grants[placement] = std::move(grant); }
    void Remove(std::string_view placement);
    const Grant* Find(std::string_view placement) const;
    size_t Size() const { return m_grants.size(); }
    void Clear() { m_grants.clear(); }

    // A grant that needs the request's amount: without one it logs and grants nothing (the
    // request goes on).
    static Grant WithAmount(std::function<void(int)> grant);
    // A grant that needs the amount under key of the request's map.
    static Grant WithMapAmount(std::string key, std::function<void(int)> grant);
    // For placements whose continuation gives the reward.
    static Grant Nothing();

    /// The game's table, filled at start-up and again by ResetGameStatics.
    static AdsGrants& Table();

private:
    std::map<std::string, Grant, std::less<>> m_grants;
};

}  // namespace velspan
