/*
 * Makes one round of random draws per BeforeFrame call and turns the hits into queued input events
 * or direct calls on the device, ads, clock and scene services. The device is stepped first,
 * because being in the background, or having a video on screen, holds back touches and keys for
 * that frame while the other steps still run. Fingers, held keys and the background spell are
 * countdowns kept between calls, so BeforeFrame belongs once before each game frame. The draws
 * share m_random, so adding, removing or reordering one changes what a seed plays from there on.
 */
#include "app/SoakPlayer.hpp"

#include <SDL_scancode.h>

#include <cmath>
#include <cstdio>

#include "core/GameAssetManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"
#include "engine/services/LocalAdService.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/Selectable.hpp"
#include "play/ScreenButtons.hpp"

namespace velspan {

namespace {
// Random points are drawn from this area and drags are clamped to it.
constexpr float SCREEN_WIDTH = 1280;
constexpr float SCREEN_HEIGHT = 720;
constexpr size_t TRAIL_LENGTH = 40;

// Per frame, at 60 frames a second.
constexpr float FINGER_START = 0.12f;    // an idle first finger goes down
constexpr float SECOND_FINGER = 0.01f;   // the second one joins while the first is down
constexpr float ON_A_BUTTON = 0.65f;     // of the touches: aimed at a shown button
constexpr float KEY_PRESS = 0.01f;
constexpr float FINISH_KEY = 0.0015f;    // the development run's finish key
// Over 7200 frames 0.0008 comes to about six trips, a little fewer in practice because nothing is
// drawn while the device is away.
constexpr float BACKGROUND = 0.0008f;
constexpr float ADS_CHANGE = 0.004f;
constexpr float CLOCK_JUMP = 0.001f;
constexpr float SCENE_SWITCH = 0.0012f;

// W is absent here: only runs with developmentKeys press it, in StepKeys.
constexpr SDL_Scancode KEYS[] = {SDL_SCANCODE_LEFT,  SDL_SCANCODE_RIGHT,  SDL_SCANCODE_UP,    SDL_SCANCODE_DOWN,
                                 SDL_SCANCODE_SPACE, SDL_SCANCODE_TAB,    SDL_SCANCODE_ESCAPE, SDL_SCANCODE_RETURN,
                                 SDL_SCANCODE_A,     SDL_SCANCODE_D,      SDL_SCANCODE_Z};

std::string Point(engine::Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}
}  // namespace

SoakPlayer::SoakPlayer(uint64_t seed, Habits habits) : m_random(seed), m_habits(habits) {
    // StepFinger knows the leading finger by id 1, and the ids also go out as pointer ids, so the
    // two must differ.
    m_fingers[0].id = 1;
    m_fingers[1].id = 2;
}

// Stamps the entry with m_frame, which BeforeFrame therefore sets before any step runs. The 41st
// entry pushes out the first.
void SoakPlayer::Note(std::string what) {
    m_trail.push_back("frame " + std::to_string(m_frame) + ": " + std::move(what));
    if (m_trail.size() > TRAIL_LENGTH) m_trail.pop_front();
}

std::string SoakPlayer::Trail() const {
    std::string out;
    for (const std::string& line : m_trail) out += "  " + line + "\n";
    return out;
}

void SoakPlayer::BeforeFrame(int64_t frame) {
    m_frame = frame;
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        const std::string& scene = runtime->ActiveScene().GetName();
        // insert reports true only for a new name, so a scene gets one trail line however often it
        // returns.
        if (m_scenesSeen.insert(scene).second) Note("scene " + scene);
    }
    // Goes first so that a trip to the background starting here also stops this frame's touches,
    // and one ending here lets them resume at once.
    StepDevice();
    engine::DeviceServices* services = engine::DeviceServices::Current();
    // Without services no video counts as showing. While one is up, the countdowns of held fingers
    // and keys stand still, so these stay down longer than the length drawn for them.
    const bool videoUp = services && services->LocalAds().IsVideoOnScreen();
    if (m_backgroundFramesLeft == 0 && !videoUp) {
        // Nobody touches a phone that shows another app; a video takes every touch itself.
        StepFinger(m_fingers[0]);
        // The second finger can outlast the first, so its own down state also keeps it stepping;
        // otherwise it would hang pressed until the first came down again.
        if (m_fingers[0].down || m_fingers[1].down) StepFinger(m_fingers[1]);
        StepKeys();
    }
    StepAds();
    StepClock();
    StepSceneSwitch();
}

// Walks the active scene, then the persistent one, depth first. An inactive object cuts off its
// whole subtree, while an active one that is not pressable or not reachable still has its children
// searched.
std::vector<std::pair<engine::Object*, engine::Vector2>> SoakPlayer::ShownButtons() {
    std::vector<std::pair<engine::Object*, engine::Vector2>> out;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return out;
    auto visit = [&](auto& self, engine::Object& o) -> void {
        if (!o.IsActiveInHierarchy()) return;
        const bool pressable = o.GetComponent<engine::Selectable>() || o.GetComponent<engine::PointerHandler>();
        if (pressable && ScreenButtons::Reachable(o))
            if (auto centre = ScreenButtons::Centre(o)) out.emplace_back(&o, *centre);
        for (auto& child : o.Children()) self(self, *child);
    };
    for (engine::Scene* scene : {&runtime->ActiveScene(), &runtime->PersistentScene()})
        for (auto& root : scene->Roots()) visit(visit, *root);
    return out;
}

// Needs a current Input, which StepFinger has checked before calling.
void SoakPlayer::StartFinger(Finger& finger) {
    // Drawn even if a button replaces it below, and kept as the target when no button is shown.
    engine::Vector2 at{m_random.Range(0.0f, SCREEN_WIDTH), m_random.Range(0.0f, SCREEN_HEIGHT)};
    std::string what = "point " + Point(at);
    if (Chance(ON_A_BUTTON)) {
        auto buttons = ShownButtons();
        if (!buttons.empty()) {
            const auto& [button, centre] = buttons[static_cast<size_t>(m_random.Range(0, int(buttons.size()) - 1))];
            at = centre;
            what = "button \"" + button->GetName() + "\" " + Point(at);
            // Stored by name when aimed at: two buttons with the same name count once, and whether
            // the button reacted is not looked at.
            m_pressedButtons.insert(button->GetName());
        }
    }
    finger.down = true;
    finger.position = at;
    // Mostly taps, some long holds (the pad), a few of them dragged.
    finger.framesLeft = Chance(0.7f) ? m_random.Range(1, 6) : m_random.Range(10, 120);
    // With a drift of 12 across and framesLeft 10 the finger moves nine times, 108 pixels unless
    // an edge stops it, because the tenth step lifts it.
    finger.drift = Chance(0.25f) ? engine::Vector2{m_random.Range(-12.0f, 12.0f), m_random.Range(-12.0f, 12.0f)}
                                 : engine::Vector2{0, 0};
    engine::InputEvent down;
    down.type = engine::InputEvent::Type::PointerDown;
    down.pointerId = finger.id;
    down.position = at;
    engine::Input::Current()->Queue(down);
    Note("finger " + std::to_string(finger.id) + " down on " + what + " for " + std::to_string(finger.framesLeft));
}

// Does one thing per call: maybe starts an idle finger, keeps a pressed one down, or lifts it.
void SoakPlayer::StepFinger(Finger& finger) {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (!finger.down) {
        const float chance = finger.id == 1 ? FINGER_START : SECOND_FINGER;
        if (Chance(chance)) StartFinger(finger);
        return;
    }
    // A count of 1 reaches 0 on the next step, so the shortest tap is pressed before one frame and
    // lifted before the next.
    if (--finger.framesLeft > 0) {
        if (finger.drift.x != 0 || finger.drift.y != 0) {
            // Clamping keeps the move and the later lift on the screen: 1275 plus 12 stops at
            // 1280.
            finger.position.x = std::fmin(std::fmax(finger.position.x + finger.drift.x, 0.0f), SCREEN_WIDTH);
            finger.position.y = std::fmin(std::fmax(finger.position.y + finger.drift.y, 0.0f), SCREEN_HEIGHT);
            engine::InputEvent move;
            move.type = engine::InputEvent::Type::PointerMove;
            move.pointerId = finger.id;
            move.position = finger.position;
            input->Queue(move);
        }
        return;
    }
    engine::InputEvent up;
    up.pointerId = finger.id;
    up.position = finger.position;
    // Now and then the system takes a touch away.
    up.type = Chance(0.04f) ? engine::InputEvent::Type::PointerCancel : engine::InputEvent::Type::PointerUp;
    input->Queue(up);
    finger.down = false;
    if (up.type == engine::InputEvent::Type::PointerCancel) Note("finger " + std::to_string(finger.id) + " cancelled");
}

void SoakPlayer::StepKeys() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    // Releases run before new presses, so a key whose time is up can go down again in the same
    // frame with its up event queued first.
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        if (--it->framesLeft > 0) {
            ++it;
            continue;
        }
        engine::InputEvent up;
        up.type = engine::InputEvent::Type::KeyUp;
        up.key = static_cast<SDL_Scancode>(it->scancode);
        up.hasPosition = false;
        input->Queue(up);
        it = m_keys.erase(it);
    }
    // Ignores a key that is already held. A second entry for it would send a second down, and the
    // shorter count would release the key while the other still ran.
    auto press = [&](SDL_Scancode key, int frames) {
        for (const HeldKey& held : m_keys)
            if (held.scancode == key) return;
        engine::InputEvent down;
        down.type = engine::InputEvent::Type::KeyDown;
        down.key = key;
        down.hasPosition = false;
        input->Queue(down);
        m_keys.push_back({key, frames});
        Note(std::string("key ") + SDL_GetScancodeName(key) + " for " + std::to_string(frames));
    };
    if (Chance(KEY_PRESS)) press(KEYS[m_random.Range(0, int(std::size(KEYS)) - 1)], m_random.Range(1, 90));
    // The habit is tested first, so runs without it spend no draw here.
    if (m_habits.developmentKeys && Chance(FINISH_KEY)) press(SDL_SCANCODE_W, m_random.Range(1, 4));
}

void SoakPlayer::StepDevice() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    if (!services) return;
    // A drawn length of 1 ends on the next call. No new trip is drawn during one, so pauses and
    // resumes alternate.
    if (m_backgroundFramesLeft > 0) {
        if (--m_backgroundFramesLeft == 0) {
            services->Device().RaisePause(false);
            Note("device back in the foreground");
        }
        return;
    }
    if (!Chance(BACKGROUND)) return;
    // Must precede the pause: touches and keys are not stepped in the background, so anything
    // still down would stay down for the whole trip.
    ReleaseAll();
    m_backgroundFramesLeft = m_random.Range(1, 240);
    services->Device().RaisePause(true);
    Note("device in the background for " + std::to_string(m_backgroundFramesLeft));
}

void SoakPlayer::StepAds() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    // Chance comes last, so a run that leaves the videos alone uses up no draw.
    if (!services || !m_habits.changesVideos || !Chance(ADS_CHANGE)) return;
    using Outcome = engine::LocalAdService::VideoOutcome;
    // Mostly videos that pay, then the ways one can go wrong. A video that never closes is left
    // out: it holds the game for the rest of the run, as it would on a phone.
    struct Choice {
        Outcome outcome;
        const char* name;
        int weight;
    };
    static constexpr Choice CHOICES[] = {{Outcome::Rewarded, "rewarded", 10},
                                         {Outcome::ClosedWithoutReward, "closed-without-reward", 3},
                                         {Outcome::RewardAfterClose, "reward-after-close", 3},
                                         {Outcome::ShowFailed, "show-failed", 2},
                                         {Outcome::NeverOpens, "never-opens", 1}};
    int total = 0;
    for (const Choice& c : CHOICES) total += c.weight;
    // Weighted pick over a total of 19. A draw of 14 passes rewarded (14 - 10 = 4) and
    // closed-without-reward (4 - 3 = 1), then 1 < 3 settles on reward-after-close.
    int draw = m_random.Range(0, total - 1);
    const Choice* chosen = &CHOICES[0];
    for (const Choice& c : CHOICES) {
        if (draw < c.weight) {
            chosen = &c;
            break;
        }
        draw -= c.weight;
    }
    // Independent of the outcome, which is set even when videos are unavailable.
    const bool available = Chance(0.75f);
    services->LocalAds().SetAvailable(available);
    services->LocalAds().SetVideoOutcome(chosen->outcome);
    Note(std::string("videos ") + (available ? "available, " : "unavailable, ") + chosen->name);
}

void SoakPlayer::StepClock() {
    // Only a ManualClock can be moved; with another clock this step does nothing and draws
    // nothing.
    auto* clock = dynamic_cast<engine::ManualClock*>(&engine::Clock::Current());
    if (!clock || !Chance(CLOCK_JUMP)) return;
    // Forwards by hours or days (a new day's gifts), now and then back (a clock set back).
    const int hours = Chance(0.15f) ? -m_random.Range(1, 30) : m_random.Range(1, 50);
    // Hours become seconds, so -5 moves the clock by -18000.
    clock->Advance(hours * 3600.0);
    Note("wall clock moved " + std::to_string(hours) + " h");
}

void SoakPlayer::StepSceneSwitch() {
    GameAssetManager* assets = GameAssetManager::api;
    // Requests wait until the assets report loaded; before that no draw is made.
    if (!assets || !assets->IsLoaded() || !Chance(SCENE_SWITCH)) return;
    if (Chance(0.5f)) {
        const bool async = Chance(0.5f);
        assets->OpenSceneMain(async);
        Note(std::string("open the main menu") + (async ? " in the background" : ""));
    } else {
        const bool loading = Chance(0.5f);
        assets->OpenSceneLevel(loading);
        Note(std::string("open the gameplay scene") + (loading ? " with its loading bar" : ""));
    }
}

// The lifts are only queued, so one more frame has to run afterwards for the game to receive them.
void SoakPlayer::End() {
    ReleaseAll();
    if (m_backgroundFramesLeft > 0) {
        // Cleared so that a second End does not raise the resume again.
        m_backgroundFramesLeft = 0;
        if (engine::DeviceServices* services = engine::DeviceServices::Current()) services->Device().RaisePause(false);
    }
}

// Lifts what is down without a trail entry. Used before a pause and at the end of a run.
void SoakPlayer::ReleaseAll() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    for (Finger& finger : m_fingers) {
        if (!finger.down) continue;
        engine::InputEvent up;
        up.type = engine::InputEvent::Type::PointerUp;
        up.pointerId = finger.id;
        up.position = finger.position;
        input->Queue(up);
        // framesLeft keeps its old value, which does no harm since StartFinger sets it anew.
        finger.down = false;
    }
    for (const HeldKey& held : m_keys) {
        engine::InputEvent up;
        up.type = engine::InputEvent::Type::KeyUp;
        up.key = static_cast<SDL_Scancode>(held.scancode);
        up.hasPosition = false;
        input->Queue(up);
    }
    // Without this StepKeys would count the same keys down and queue a second up for each.
    m_keys.clear();
}

}  // namespace velspan
