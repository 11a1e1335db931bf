/*
 * Computes the pose of the ball for a named animation at a given moment, with no state kept
 * between calls. BallMotion::Compute strips the magnet suffix, finds the motion function in a
 * table and calls it with u, the progress through the pass from 0 to 1. A motion starts from a
 * default BallFrame and sets only what differs, so fields it leaves out stay in their rest state.
 * Squash, Jump and Cheer are shared building blocks; some overwrite fields and others add to them,
 * so their order matters.
 */
#include "ball/art/BallFrame.hpp"

#include <cmath>
#include <string>

#include "core/art/ArtKit.hpp"

namespace velspan {
namespace {

using namespace art;

constexpr std::string_view MAGNET_SUFFIX = "_magnet";

// Squash that keeps the volume roughly constant.
void Squash(BallFrame& f, float amount) {
    // Positive amounts stretch the ball upward, negative ones flatten it: 0.1 gives 1.1 high and
    // 0.92 wide, an area of about 1.01. Both scales are overwritten, so a second call on the same
    // frame discards the first.
    f.squashY = 1 + amount;
    f.squashX = 1 - amount * 0.8f;
}

// A jump of height h over [start, end] of u, with a crouch before and a squash after landing.
float Jump(BallFrame& f, float u, float start, float end, float h) {
    // Adds to offset.y but sets the squash through Squash, so two jumps in one pass need separate
    // frames. The lift is returned for Cheer, which raises the hands by it.
    const float air = Window(u, start, end);
    const bool flying = u > start && u < end;
    const float lift = flying ? h * Hop(air) : 0;
    f.offset.y += lift;
    float squash = 0;
    // The crouch begins 0.12 before take-off and runs 0.04 into the flight, and the landing squash
    // begins 0.02 before touchdown, so the shape is already changing when the ball leaves or meets
    // the ground.
    squash -= 0.16f * Bump(u, start - 0.12f, start + 0.04f);          // crouch
    squash += flying ? 0.12f * (1 - Hop(air)) * (air < 0.5f ? 1 : 0.4f) : 0;  // stretch on take-off
    squash -= 0.18f * Bump(u, end - 0.02f, end + 0.16f);                // land
    Squash(f, squash);
    return lift;
}

void Idle(BallFrame& f, float u, float) {
    Squash(f, 0.035f * Wave(u));
    // A short blink late in the pass, about 0.1 s when the pass takes 1.6 s.
    if (u > 0.78f && u < 0.84f) f.mood = BallMood::Blink;
}

void Run(BallFrame& f, float u, float) {
    const float bounce = std::fabs(Wave(u));
    f.offset.y = 0.07f * bounce;
    // The fourth power confines the flattening to ground contact. At bounce 0 the amount is -0.09,
    // at 0.5 it is 0.025 - 0.006 = 0.019, and at 1 it is 0.05. The dust below uses the sixth power
    // for an even shorter puff.
    Squash(f, 0.05f * bounce - 0.09f * std::pow(1 - bounce, 4.0f));
    f.tilt = -9;
    f.roll = 360 * u;  // one turn a pass, so the loop joins without a jump
    f.look = {0.13f, 0.01f};
    f.mouth = BallMouth::Grin;
    f.speed = 1;
    f.dust = std::pow(1 - bounce, 6.0f);
}

void Push(BallFrame& f, float u, float) {
    const float shove = Wave(u, 2);
    // Sets the scales directly, because the ball should stay narrow and tall against the load with
    // only a slight throb. Both hands are placed at the front, and the negative tilt leans the
    // ball toward +x.
    f.squashX = 0.9f + 0.03f * shove;
    f.squashY = 1.07f - 0.02f * shove;
    f.tilt = -15 + 2 * shove;
    f.offset.x = 0.03f;
    f.look = {0.14f, 0.02f};
    f.mood = BallMood::Strain;
    f.mouth = BallMouth::Grit;
    f.hands = true;
    f.handFront = {0.53f, 0.06f + 0.02f * shove};
    f.handBack = {0.5f, -0.16f - 0.02f * shove};
    f.sweat = 1;
    f.dust = 0.4f + 0.3f * std::fabs(shove);
}

void JumpUp(BallFrame& f, float u, float) {
    // The two pieces meet at 0.24 when u is 0.25 (-0.14 + 0.38), so changing one constant without
    // the others makes the shape jump there. The body is not lifted here; only its shape and face
    // change.
    const float stretch = u < 0.25f ? -0.14f + 0.38f * EaseOut(u / 0.25f) : 0.24f - 0.14f * Smooth((u - 0.25f) / 0.75f);
    Squash(f, stretch);
    f.look = {0.07f, 0.06f};
    f.mood = u < 0.15f ? BallMood::Blink : BallMood::Normal;
    f.mouth = BallMouth::Open;
    f.shadow = false;
}

void AirOn(BallFrame& f, float u, float) {
    Squash(f, 0.06f + 0.02f * Wave(u));
    f.tilt = 6 * Wave(u);
    f.look = {0.05f, -0.05f};
    f.mood = BallMood::Wide;
    f.mouth = BallMouth::Oh;
    f.hands = true;
    // The hands use the same wave with opposite signs, so one rises as the other falls.
    f.handBack = {-0.56f, 0.12f + 0.07f * Wave(u, 2)};
    f.handFront = {0.56f, 0.12f - 0.07f * Wave(u, 2)};
    f.shadow = false;
}

void DoorWave(BallFrame& f, float u, float) {
    f.offset.y = 0.035f * std::fabs(Wave(u));
    Squash(f, 0.03f * Wave(u, 2));
    f.look = {0.0f, 0.02f};
    f.mood = BallMood::Happy;
    f.mouth = BallMouth::Grin;
    f.hands = true;
    const float swing = Wave(u, 2);
    f.handFront = {0.47f + 0.07f * swing, 0.36f + 0.04f * std::fabs(swing)};
    f.handBack = {-0.5f, -0.12f};
}

void Hit(BallFrame& f, float u, float) {
    // Two white flashes, the second at 0.7 strength; max keeps the stronger one where adding could
    // pass 1.
    f.flash = std::max(Bump(u, 0, 0.22f), 0.7f * Bump(u, 0.3f, 0.5f));
    const float knock = Bump(u, 0, 0.4f);
    f.squashX = 1 + 0.2f * knock;
    f.squashY = 1 - 0.16f * knock;
    // A knock backward plus a quick shake of seven cycles. The factor 1 - u fades the shake out,
    // so the ball ends the pass at rest.
    f.offset.x = -0.07f * knock + 0.03f * std::sin(TAU * u * 7) * (1 - u);
    f.tilt = 12 * knock;
    f.look = {-0.04f, 0};
    f.mood = BallMood::Squint;
    f.mouth = u < 0.5f ? BallMouth::Oh : BallMouth::Flat;
    f.dizzy = 1 - Window(u, 0.65f, 1);
}

void UnlockKey(BallFrame& f, float u, float) {
    f.tilt = -7 * Smooth(Window(u, 0, 0.2f)) * (1 - Smooth(Window(u, 0.8f, 1)));
    f.look = {0.12f, -0.01f};
    f.hands = true;
    // Replaces a magnet set by Compute, so the magnet variant of this animation shows the key
    // alone. The steps follow one another: the key turns between 0.35 and 0.65, the face brightens
    // after 0.7, and the small hop starts at 0.72.
    f.prop = BallProp::Key;
    f.handFront = {0.56f, -0.04f};
    f.handBack = {0.42f, -0.24f};
    f.propTurn = 90 * Smooth(Window(u, 0.35f, 0.65f));
    const bool done = u > 0.7f;
    f.mood = done ? BallMood::Happy : BallMood::Normal;
    f.mouth = done ? BallMouth::Grin : BallMouth::Smile;
    f.sparkle = Bump(u, 0.62f, 1);
    if (done) f.offset.y = 0.06f * Hop(Window(u, 0.72f, 0.95f));
}

void Cheer(BallFrame& f, float lift) {
    f.hands = true;
    // The hands are fully raised once the lift reaches 0.25; a lift of 0.1 gives up = 0.4 and a
    // hand height of 0.168.
    const float up = Clamp01(lift * 4);
    f.handBack = {-0.5f - 0.02f * up, 0.0f + 0.42f * up};
    f.handFront = {0.5f + 0.02f * up, 0.0f + 0.42f * up};
    f.mood = BallMood::Happy;
    f.mouth = BallMouth::Open;
    f.look = {0.02f, 0.03f};
}

void Win1(BallFrame& f, float u, float) {
    Cheer(f, Jump(f, u, 0.15f, 0.72f, 0.55f));
    f.sparkle = Bump(u, 0.3f, 1);
}

void Win1b(BallFrame& f, float u, float) {
    float lift = Jump(f, u, 0.08f, 0.42f, 0.3f);
    const float first = f.squashY;
    // The second jump gets its own frame because Jump overwrites the squash. The first landing
    // (0.40 to 0.58) overlaps the second crouch (0.40 to 0.56), and multiplying the scales keeps
    // both. The flights do not overlap, so the summed lift is that of whichever jump is in the
    // air.
    BallFrame second;
    lift += Jump(second, u, 0.52f, 0.88f, 0.38f);
    f.offset.y += second.offset.y;
    f.squashY = first * second.squashY;
    f.squashX = f.squashX * second.squashX;
    // A full clockwise turn that starts and ends within the second flight, so the ball is upright
    // on landing.
    f.tilt = -360 * Smooth(Window(u, 0.54f, 0.86f));
    Cheer(f, lift);
    f.confetti = Window(u, 0.2f, 1);
}

void Win2(BallFrame& f, float u, float) {
    Cheer(f, Jump(f, u, 0.12f, 0.78f, 0.62f));
    f.tilt = 360 * Smooth(Window(u, 0.18f, 0.72f));
    f.sparkle = Bump(u, 0.4f, 1);
}

void Win3(BallFrame& f, float u, float) {
    f.offset.x = 0.08f * Wave(u, 2);
    f.offset.y = 0.05f * std::fabs(Wave(u, 4));
    f.tilt = 12 * Wave(u, 2);
    Squash(f, 0.06f * Wave(u, 4, 0.25f));
    f.hands = true;
    const float side = Wave(u, 2);
    // Clamping the wave and its negative raises one hand at a time: with side 0.5 the back hand is
    // at 0.2 and the front one rests at 0.05.
    f.handBack = {-0.52f, 0.05f + 0.3f * Clamp01(side)};
    f.handFront = {0.52f, 0.05f + 0.3f * Clamp01(-side)};
    f.mood = BallMood::Happy;
    f.mouth = BallMouth::Grin;
    f.look = {0.0f, 0.02f};
    f.notes = 1;
}

void Win4(BallFrame& f, float u, float) {
    const float lift = Jump(f, u, 0.22f, 0.8f, 0.75f);
    Cheer(f, lift);
    f.sparkle = Bump(u, 0.35f, 0.95f);
    f.confetti = Window(u, 0.4f, 1);
}

void Dance(BallFrame& f, float u, float) {
    f.offset.x = 0.06f * Wave(u);
    f.offset.y = 0.045f * std::fabs(Wave(u, 2));
    f.tilt = -11 * Wave(u);
    // Flattest when the hop is at its lowest, and back to the round shape at the top.
    Squash(f, -0.05f * (1 - std::fabs(Wave(u, 2))));
    f.hands = true;
    const float pump = Wave(u, 2);
    f.handBack = {-0.55f, 0.1f + 0.22f * pump};
    f.handFront = {0.55f, 0.1f - 0.22f * pump};
    f.mood = (u > 0.25f && u < 0.5f) ? BallMood::Happy : BallMood::Normal;
    f.mouth = BallMouth::Grin;
    f.look = {0.06f * Wave(u), 0.02f};
    f.notes = 1;
}

void Win1InGame(BallFrame& f, float u, float) {
    Cheer(f, Jump(f, u, 0.12f, 0.7f, 0.4f));
    f.sparkle = Bump(u, 0.25f, 1);
}

void Win2InGame(BallFrame& f, float u, float) {
    Squash(f, 0.05f * Wave(u, 2));
    f.tilt = 360 * Smooth(Window(u, 0.1f, 0.8f));
    f.offset.y = 0.15f * Hop(Window(u, 0.1f, 0.8f));
    // There is no Jump here to supply a lift, so the smallest value that raises the hands fully is
    // passed in.
    Cheer(f, 0.25f);
    f.sparkle = Bump(u, 0.2f, 1);
}

void Win3InGame(BallFrame& f, float u, float) {
    Win3(f, u, 0);
    // Must follow Win3, which turns the notes on.
    f.notes = 0;
    f.sparkle = Bump(u, 0, 1);
}

void Win4InGame(BallFrame& f, float u, float) {
    float lift = Jump(f, u, 0.1f, 0.45f, 0.35f);
    // Combined as in Win1b: a separate frame for the second jump, then offsets added and scales
    // multiplied.
    BallFrame second;
    lift += Jump(second, u, 0.55f, 0.9f, 0.35f);
    f.offset.y += second.offset.y;
    f.squashY *= second.squashY;
    f.squashX *= second.squashX;
    Cheer(f, lift);
    f.confetti = Window(u, 0.15f, 1);
}

void IntoHome(BallFrame& f, float u, float) {
    // Shrinks to 0.22 of full size. Hands go at 0.55 and the shadow at 0.6, both before the body
    // starts to fade at 0.72.
    f.scale = 1 - 0.78f * EaseIn(u);
    f.alpha = 1 - Window(u, 0.72f, 1);
    f.tilt = -220 * EaseIn(u);
    f.mood = BallMood::Happy;
    f.mouth = BallMouth::Grin;
    f.hands = u < 0.55f;
    const float bye = Wave(u, 3);
    f.handFront = {0.5f + 0.05f * bye, 0.33f};
    f.handBack = {-0.5f, -0.1f};
    f.sparkle = Bump(u, 0.2f, 1);
    f.shadow = u < 0.6f;
}

using Motion = void (*)(BallFrame&, float u, float seconds);
struct Named {
    std::string_view name;
    Motion motion;
};
// Names must match exactly. Magnet variants need no rows of their own, because Compute removes the
// suffix before searching.
constexpr Named MOTIONS[] = {
    {"idle", Idle},           {"run", Run},
    {"push_2", Push},         {"jump_up", JumpUp},
    {"air_on", AirOn},        {"door_1", DoorWave},
    {"hit", Hit},             {"unlock_key", UnlockKey},
    {"win_1", Win1},          {"win_1_2", Win1b},
    {"win_2", Win2},          {"win_3", Win3},
    {"win_4", Win4},          {"dance", Dance},
    {"win_1_ingame", Win1InGame}, {"win_2_ingame", Win2InGame},
    {"win_3_ingame", Win3InGame}, {"win_4_ingame2", Win4InGame},
    {"win_5_vaocua", IntoHome},
};

}  // namespace

BallFrame BallMotion::Compute(std::string_view animation, float time, float duration, float trackTime) {
    BallFrame frame;
    frame.clock = trackTime;
    // The strict comparison leaves a bare "_magnet" unstripped, so it counts as an unknown name
    // and gets no magnet.
    if (animation.size() > MAGNET_SUFFIX.size() &&
        animation.substr(animation.size() - MAGNET_SUFFIX.size()) == MAGNET_SUFFIX) {
        animation.remove_suffix(MAGNET_SUFFIX.size());
        frame.prop = BallProp::Magnet;
    }
    // Time past the end holds the last pose, and a zero or negative duration gives the first one
    // instead of a division by zero.
    const float u = duration > 0 ? Clamp01(time / duration) : 0;
    Motion motion = Idle;
    float at = u;
    bool known = false;
    for (const Named& n : MOTIONS) {
        if (n.name == animation) {
            motion = n.motion;
            known = true;
            break;
        }
    }
    // An unknown name uses trackTime, so the ball keeps breathing even when duration is 0. At 4.0
    // s, 4.0 / 1.6 = 2.5 gives at = 0.5.
    if (!known) at = std::fmod(trackTime / 1.6f, 1.0f);  // breathe on the idle clock
    const BallProp magnet = frame.prop;
    motion(frame, at, time);
    // The magnet is put back only if the motion left no prop, so a key set by the motion wins.
    if (magnet == BallProp::Magnet && frame.prop == BallProp::None) frame.prop = BallProp::Magnet;
    return frame;
}

}  // namespace velspan
