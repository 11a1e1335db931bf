/*
 * Holds the wheel's fixed prize table and the arithmetic that ties a rotation or a pointer's box
 * to a segment. No call changes any state. The popup turns the wheel, finds the segment by boxes
 * or by angle, and looks its prize up by name.
 */
#include "rewards/LuckyWheel.hpp"

#include <algorithm>
#include <cmath>

#include "core/GameConstant.hpp"

namespace velspan {

const std::vector<WheelPrize>& LuckyWheel::Prizes() {
    namespace C = GameConstant;
    static const std::vector<WheelPrize> prizes = {
        {"1", 100, 0, false, "YOU GOT\n+100 COINS", "icon-coin", C::ADS_COIN_ONLY},
        {"2", 0, 1, false, "YOU GOT\n+1 HEART", "icon-heart", C::ADS_HEART_ONLY},
        {"3", 500, 0, false, "YOU GOT\n+500 COINS", "icon-coin", C::ADS_COIN_ONLY},
        {"4", 0, 2, false, "YOU GOT\n+2 HEART", "icon-heart", C::ADS_HEART_ONLY},
        {"5", 700, 0, false, "YOU GOT\n+700 COINS", "icon-coin", C::ADS_COIN_ONLY},
        {"6", 0, 0, true, "YOU GOT\n 1 SKIN", "icon-skin", nullptr},
        {"7", 1000, 0, false, "YOU GOT\n+1000 COINS", "icon-coin", C::ADS_COIN_ONLY},
        {"8", 0, 3, false, "YOU GOT\n+3 HEART", "icon-heart", C::ADS_HEART_ONLY},
    };
    return prizes;
}

const WheelPrize* LuckyWheel::PrizeOf(std::string_view segment) {
    for (const WheelPrize& p : Prizes())
        if (segment == p.segment) return &p;
    return nullptr;
}

int LuckyWheel::SegmentAt(float rotationDegrees) {
    // Rounding absorbs small float errors in the angle. The second remainder lifts a negative one
    // into 0 to 7: at 45 degrees steps is -1, and (-1 + 8) % 8 gives 7. At -2790 degrees steps is
    // 62, which gives index 6, the segment named "7".
    const long steps = std::lround(-rotationDegrees / SEGMENT_DEGREES);
    return static_cast<int>(((steps % SEGMENTS) + SEGMENTS) % SEGMENTS);
}

int LuckyWheel::Landing(int start, int k) { return (((start + k) % SEGMENTS) + SEGMENTS) % SEGMENTS; }

LuckyWheel::Box LuckyWheel::BoundsOf(const std::vector<engine::PointF>& corners) {
    Box b{0, 0, 0, 0};
    if (corners.empty()) return b;
    // The first corner seeds the box, because growing it from zeros would stretch it to the
    // origin.
    b = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::PointF& c : corners) {
        b.minX = std::min(b.minX, c.x);
        b.minY = std::min(b.minY, c.y);
        b.maxX = std::max(b.maxX, c.x);
        b.maxY = std::max(b.maxY, c.y);
    }
    return b;
}

std::optional<int> LuckyWheel::FirstOverlap(const Box& pointer, const std::vector<Box>& segments) {
    for (size_t i = 0; i < segments.size(); ++i)
        if (pointer.Overlaps(segments[i])) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace velspan
