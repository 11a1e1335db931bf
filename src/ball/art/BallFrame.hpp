#pragma once
#include <string_view>

#include "engine/render/PointF.hpp"

namespace velspan {

enum class BallMood { Normal, Blink, Happy, Squint, Wide, Strain };
enum class BallMouth { Smile, Grin, Open, Oh, Grit, Flat };
enum class BallProp { None, Key, Magnet };

// One drawn frame of the ball, in skeleton units: the body is a circle of radius 0.5 around
// the origin facing +x, resting on the ground at y = -0.5. Offsets move the body, squash
// scales it about its lowest point, tilt turns it, roll turns only its pattern (rolling).
struct BallFrame {
    engine::PointF offset{0, 0};
    float squashX = 1, squashY = 1;
    float tilt = 0;   // degrees, counter-clockwise
    float roll = 0;   // degrees the pattern has rolled forward
    float scale = 1;  // the whole ball, about its centre
    float alpha = 1;
    float flash = 0;  // 0..1 white hurt flash

    BallMood mood = BallMood::Normal;
    BallMouth mouth = BallMouth::Smile;
    engine::PointF look{0.05f, 0};  // face shift toward where the ball looks

    bool hands = false;  // little mitts, in body space
    engine::PointF handBack{-0.5f, -0.05f}, handFront{0.5f, -0.05f};
    BallProp prop = BallProp::None;
    float propTurn = 0;  // degrees the key has turned

    bool shadow = true;
    // Extras around the ball, each 0..1 strength.
    float sparkle = 0, confetti = 0, notes = 0, sweat = 0, dizzy = 0, speed = 0, dust = 0;
    float clock = 0;  // s, for extras that drift
};

// The frame an animation of the ball shows at time s of a pass lasting duration s. Names end
// in "_magnet" for the magnet-power variants, which add the floating magnet. An unknown or
// empty name rests in the idle pose.
class BallMotion {
public:
    static BallFrame Compute(std::string_view animation, float time, float duration, float trackTime);
};

}  // namespace velspan
