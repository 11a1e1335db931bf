#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PointF.hpp"

namespace velspan {

// One segment of the lucky wheel: what it pays plain, and the video that pays it doubled.
struct WheelPrize {
    const char* segment;      // the segment object's name, "1" to "8"
    int coins = 0;
    int hearts = 0;
    bool skin = false;        // a random premium skin, unlocked when shown
    const char* text;         // the result text, a line break after "YOU GOT"
    const char* icon;         // the child of the result's "content" that shows
    const char* x2Placement;  // null for the skin
};

// The wheel's rules, pure: the prize table, the turn a draw gives and where the wheel stops.
// Segment i (0 for "1") is centred i x 45 degrees counter-clockwise of the pointer at rotation 0,
// so a turn of -45 x k degrees (clockwise) brings segment (start + k) mod 8 under the pointer.
class LuckyWheel {
public:
    LuckyWheel() = delete;

    static constexpr int SEGMENTS = 8;
    static constexpr float SEGMENT_DEGREES = 45;
    static constexpr int MIN_STEPS = 60, MAX_STEPS = 70;  // the draw, both ends included
    static constexpr float SPIN_TIME = 6;                // s of the turn

    static const std::vector<WheelPrize>& Prizes();
    /// The prize of a segment name; none for a name outside "1" to "8".
    static const WheelPrize* PrizeOf(std::string_view segment);

    /// Degrees the wheel turns for a draw of k steps (negative: clockwise).
    static float TurnDegrees(int k) { return -SEGMENT_DEGREES * static_cast<float>(k); }
    /// The segment index under the pointer at a local rotation (any number of turns, either way),
    /// rounded to the nearest segment.
    static int SegmentAt(float rotationDegrees);
    /// The segment under the pointer after a turn of k steps from segment index start.
    static int Landing(int start, int k);

    /// Axis-aligned bounds of a rectangle's screen corners.
    struct Box {
        float minX, minY, maxX, maxY;
        bool Overlaps(const Box& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
    };
    static Box BoundsOf(const std::vector<engine::PointF>& corners);
    /// The first segment (in order) whose bounds meet the pointer's; none when none does.
    static std::optional<int> FirstOverlap(const Box& pointer, const std::vector<Box>& segments);
};

}  // namespace velspan
