#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Color.hpp"

namespace velspan {

enum class BallPattern { Plain, Stripes, Dots, Ring, Checker, Zigzag, Star, Heart, Flame, Spiral };
enum class BallEyes { Round, Cute, Angry, Sleepy, Wink, Cool, Happy };
enum class BallHat { None, Bow, Leaf, Antenna, Headband, Crown, TopHat, Horns, Cap, Halo };

// How one skeleton skin of the ball looks: body colours, a pattern, eyes and a hat.
struct BallLook {
    engine::Color body{0.94f, 0.27f, 0.24f, 1};
    engine::Color bodyDark{0.69f, 0.16f, 0.13f, 1};
    engine::Color patternColor = engine::Color::White();
    BallPattern pattern = BallPattern::Plain;
    BallEyes eyes = BallEyes::Round;
    BallHat hat = BallHat::None;
};

// The looks of the ball skins by skin name, read from the look catalogue:
//   {"red-frog": {"body": "#FF6A3D", "bodyDark": "#C8482A", "pattern": "dots",
//                 "patternColor": "#7A1F0E", "eyes": "cute", "hat": "leaf"}, ...}
class BallLookBook {
public:
    // Bad text gives an empty book; a bad member keeps its default; each is logged.
    static BallLookBook Parse(std::string_view text);

    const BallLook* Find(std::string_view skinName) const;
    // The look of skinName, or the plain red or blue ball (by the name's "blue" prefix) when the
    // book has none.
    BallLook Get(std::string_view skinName) const;
    void Add(const std::string& skinName, const BallLook& look) { m_looks[skinName] = look; }
    size_t Size() const { return m_looks.size(); }

    static BallLook Fallback(std::string_view skinName);

private:
    std::map<std::string, BallLook, std::less<>> m_looks;
};

}  // namespace velspan
