/*
 * Drives one level from a list of timed actions and measures how it went. FrameStart waits until
 * the load event has set m_base, the step from which ticks are counted. After that it takes a
 * tally each frame, decides whether the run is over, and hands due actions to Play, which queues
 * pointer events or checks positions. Finish closes the run once and fixes the figures that
 * ReportJson prints and Verify compares with the expectations and the analytics file.
 */
#include "app/LevelRunner.hpp"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "ball/CharacterController2D.hpp"
#include "ball/Player.hpp"
#include "core/MainModel.hpp"
#include "engine/draw/Camera2D.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/time/Time.hpp"
#include "objects/ObjectStar.hpp"
#include "play/GameController.hpp"
#include "play/LevelManager.hpp"
#include "play/ScreenButtons.hpp"

namespace velspan {

namespace {

constexpr int64_t FIRST_POINTER_ID = 7000;  // fingers of the replay, one per button

// Writes the trace line of each fixed step; lives in the gameplay scene.
class LevelTrace : public engine::Component {
public:
    explicit LevelTrace(LevelRunner* runner) : m_runner(runner) {}
    void FixedUpdate() override { m_runner->WriteTrace(); }

private:
    // Not owned, and used on each fixed step without a check, so the runner has to outlive this
    // component's steps.
    LevelRunner* m_runner;
};

// Takes a number because the Outcome enum is private to LevelRunner. The cases follow its declared
// order (Completed is 1, StepLimit is 5), so an enumerator added in the middle means changing this
// switch too.
const char* OutcomeName(int o) {
    switch (o) {
        case 1: return "completed";
        case 2: return "failed";
        case 3: return "quit";
        case 4: return "not-started";
        case 5: return "step-limit";
        default: return "running";
    }
}

}  // namespace

// A maxSteps of zero or less selects the default limit. The handlers capture this, so the
// destructor has to remove them with the same owner and the same 0.
LevelRunner::LevelRunner(engine::Input& input, LevelReplay replay, std::string requested, std::string tracePath,
                         int64_t maxSteps)
    : m_input(input), m_replay(std::move(replay)), m_maxSteps(maxSteps > 0 ? maxSteps : DEFAULT_MAX_STEPS),
      m_requested(std::move(requested)), m_tracePath(std::move(tracePath)) {
    GameController::levelLoadedEvent.Add(this, 0, [this] { OnLevelLoaded(); });
    GameController::ballHurtEvent.Add(this, 0, [this](bool dead) { OnBallHurt(dead); });
    GameController::loadSavePointEvent.Add(this, 0, [this](PlayerType type, engine::Vector2) {
        OnSavePoint(static_cast<int>(type));
    });
    if (!m_tracePath.empty()) {
        m_trace.open(m_tracePath, std::ios::binary | std::ios::trunc);
        // An unwritable trace sets the error but does not end the run: the level still plays,
        // WriteTrace does nothing, and Verify lists the error as a problem.
        if (!m_trace) m_error = "cannot write the trace file " + m_tracePath;
    }
}

LevelRunner::~LevelRunner() {
    GameController::levelLoadedEvent.Remove(this, 0);
    GameController::ballHurtEvent.Remove(this, 0);
    GameController::loadSavePointEvent.Remove(this, 0);
}

const std::map<std::string, std::string>& LevelRunner::Expectations() const {
    // The rewarded set replaces the plain one as a whole, so a key given only in expect is not
    // looked at in such a run.
    return m_replay.ads == "rewarded" && !m_replay.expectRewarded.empty() ? m_replay.expectRewarded : m_replay.expect;
}

// Whole steps since the load: with m_base at 500 and the clock at 530 steps the answer is 30.
// Before the load it is 0.
int64_t LevelRunner::TicksDone() const {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime || m_base < 0) return 0;
    return runtime->Clock().FixedTicks() / engine::FIXED_STEP_TICKS - m_base;
}

void LevelRunner::OnLevelLoaded() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime || m_base >= 0) return;  // one level run per runner
    m_base = runtime->Clock().FixedTicks() / engine::FIXED_STEP_TICKS;
    LevelManager* manager = runtime->FindObjectOfType<LevelManager>();
    // The manager's object stands for the level: once this handle is empty, FrameStart takes the
    // level as left. Without a manager it is empty from the outset, and the next frame ends the
    // run.
    m_levelScene = manager ? &manager->GetObject() : nullptr;
    m_levelIndex = MainModel::mapLevel;
    m_levelName = manager ? manager->LevelName() : "";
    if (m_replay.levelIndex && *m_replay.levelIndex != m_levelIndex)
        engine::Log::Info("replay: level \"%s\" now has index %d (the replay was made at %d)", m_levelName.c_str(),
                          m_levelIndex, *m_replay.levelIndex);
    m_starsAtStart[0] = MainModel::redPoint;
    m_starsAtStart[1] = MainModel::bluePoint;
    for (ObjectStar* star : runtime->FindObjectsOfType<ObjectStar>(true))
        m_stars.emplace_back(star, star->playerType == PlayerType::Blue ? 1 : 0);
    // Tally reports differences from these starting totals: 100 coins here and 160 later give 60
    // credited.
    m_coinsAtStart = MainModel::totalCoin;
    m_heartsAtStart = MainModel::totalHeart;
    m_keysAtStart = MainModel::keyQuantity;
    // The trace hangs on a component because FixedUpdate comes once a step, while one frame may
    // run several steps and FrameStart would miss those between.
    if (m_trace.is_open()) {
        engine::Object* holder = runtime->CreateObject("Level Trace");
        holder->AddComponent<LevelTrace>(this);
    }
}

void LevelRunner::OnBallHurt(bool dead) {
    if (dead) ++m_deaths;
}

void LevelRunner::OnSavePoint(int type) {
    if (type == 0) ++m_revives;  // a revive puts red back first
}

void LevelRunner::Tally() {
    if (m_base < 0 || m_done) return;
    m_steps = TicksDone();
    m_coinUnits = MainModel::levelCoin;
    m_coinsCredited = MainModel::totalCoin - m_coinsAtStart;
    m_heartsGained = MainModel::totalHeart - m_heartsAtStart;
    m_keysGained = MainModel::keyQuantity - m_keysAtStart;
    // Set once and never cleared, so a win still counts after levelResult has gone.
    if (MainModel::levelResult && MainModel::levelResult->isComplete) m_completed = true;
    // Stars go on being counted while the level lives; a star that vanished with it stays as it was.
    if (m_levelScene) {
        // Counted from zero at each tally, since it looks at the state of the stars and not at
        // events. An empty handle counts as a taken star.
        m_starsTaken[0] = m_starsTaken[1] = 0;
        for (auto& [star, colour] : m_stars)
            if (!star || star->IsTaken()) ++m_starsTaken[colour];
    }
}

void LevelRunner::Finish(Outcome outcome) {
    if (m_done) return;
    // Has to come before m_done is set, because Tally returns at once on a finished run.
    Tally();
    m_outcome = outcome;
    m_done = true;
    if (outcome == Outcome::NotStarted)
        engine::Log::Error("level run: level \"%s\" never started; the game went back to the menu", m_requested.c_str());
}

void LevelRunner::Fail(const LevelReplay::Action& action, const std::string& why) {
    if (m_error.empty())
        m_error = "tick " + std::to_string(action.tick) + " (line " + std::to_string(action.line) + "): " + why;
    engine::Log::Error("replay: %s", m_error.c_str());
    // The run stops but keeps the outcome Running, so the report says "running" beside the error
    // text.
    Finish(Outcome::Running);
}

// Gives each target text its own finger, numbered by first use: 7000, then 7001. The id stays the
// same for the whole run, which lets a lift match its press. "ui:x" and "x" count as two texts and
// get two fingers.
int64_t LevelRunner::PointerFor(const std::string& target) {
    auto it = m_pointers.find(target);
    if (it != m_pointers.end()) return it->second;
    const int64_t id = FIRST_POINTER_ID + static_cast<int64_t>(m_pointers.size());
    m_pointers[target] = id;
    return id;
}

// Returns a screen position, or nothing with the reason in why. The point is worked out at the
// moment of the press, so a moving object is pressed where it is then.
std::optional<engine::Vector2> LevelRunner::TargetPoint(const std::string& target, std::string& why) const {
    if (target.starts_with("obj:")) {
        const std::string name = target.substr(4);
        engine::Runtime* runtime = engine::Runtime::Current();
        engine::Object* o = runtime ? runtime->Find(name) : nullptr;
        engine::Camera2D* camera = engine::Camera2D::Main();
        if (!o || !o->IsActiveInHierarchy() || !camera) {
            why = "the object \"" + name + "\" is not in the level";
            return std::nullopt;
        }
        engine::Vector3 p = o->GetTransform().GetPosition();
        engine::Vector2 world{p.x, p.y};
        if (auto* c = o->GetComponent<engine::Collider2D>()) world = c->GetBounds().center;
        return camera->WorldToScreen(world);
    }
    const std::string name = target.starts_with("ui:") ? target.substr(3) : target;
    engine::Object* button = ScreenButtons::Find(name);
    auto centre = button ? ScreenButtons::Centre(*button) : std::nullopt;
    if (!centre) why = "the button \"" + name + "\" is not shown";
    return centre;
}

// Keeps m_held in step with the events queued here: a second press of a held target and a lift of
// a free one are dropped. If the target can't be found, the run fails before anything is queued or
// marked as held.
void LevelRunner::Press(const LevelReplay::Action& action, int64_t tick, bool down) {
    engine::InputEvent e;
    e.pointerId = PointerFor(action.target);
    bool& held = m_held[action.target];
    if (down) {
        if (held) return;  // already under a finger
        std::string why;
        auto point = TargetPoint(action.target, why);
        if (!point) return Fail(action, why);
        e.type = engine::InputEvent::Type::PointerDown;
        e.position = *point;
        held = true;
        // The lift is due one step after the press: a tap at tick 10 is lifted at 11. A pause line
        // counts from its own tick, because the game's tick does not move during a stop.
        if (action.kind == LevelReplay::Kind::Tap)
            m_pendingUps.push_back({(action.whilePaused ? action.tick : tick) + 1, action.target, action.whilePaused});
    } else {
        if (!held) return;
        e.type = engine::InputEvent::Type::PointerUp;
        e.hasPosition = false;
        held = false;
    }
    m_input.Queue(e);
}

void LevelRunner::Play(const LevelReplay::Action& action, int64_t tick) {
    using K = LevelReplay::Kind;
    switch (action.kind) {
        case K::Down:
        case K::Tap: Press(action, tick, true); break;
        case K::Up: Press(action, tick, false); break;
        case K::Raw: m_input.Queue(action.raw); break;
        // Each ball found is compared with the point of its colour by straight-line distance, so 3
        // across and 4 up count as 5. The first one beyond the tolerance fails the run.
        case K::Check: {
            engine::Runtime* runtime = engine::Runtime::Current();
            for (Player* p : runtime ? runtime->FindObjectsOfType<Player>() : std::vector<Player*>{}) {
                const float* want = p->playerType == PlayerType::Blue ? action.blue : action.red;
                const engine::Vector3 at = p->GetTransform().GetPosition();
                const float off = std::hypot(at.x - want[0], at.y - want[1]);
                if (off > LevelReplay::CHECK_TOLERANCE) {
                    char why[160];
                    std::snprintf(why, sizeof why, "the %s ball is at (%.2f, %.2f), %.2f from (%.2f, %.2f)",
                                  p->playerType == PlayerType::Blue ? "blue" : "red", at.x, at.y, off, want[0], want[1]);
                    return Fail(action, why);
                }
            }
            break;
        }
    }
}

void LevelRunner::FrameStart() {
    if (m_done) return;
    ++m_frames;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    if (m_base < 0) {
        // Start-up that ends on the menu (a damaged or missing level) or never reaches the level.
        if (runtime->ActiveScene().GetName() == "Main" || m_frames > MAX_FRAMES_BEFORE_START) Finish(Outcome::NotStarted);
        return;
    }
    Tally();
    // The win is tested before the scene, as a completed level may already have been left. With
    // the scene gone and no win, a levelResult means failed and none means quit.
    if (m_completed) return Finish(Outcome::Completed);
    if (!m_levelScene) return Finish(MainModel::levelResult ? Outcome::Failed : Outcome::Quit);
    // Steps stand still while the game is stopped, so frames are bounded too: a stop nothing ends.
    if (m_steps >= m_maxSteps || m_frames > MAX_FRAMES_BEFORE_START + 2 * m_maxSteps) return Finish(Outcome::StepLimit);

    const engine::GameClock& clock = runtime->Clock();
    const int64_t done = TicksDone();
    // The steps this frame is about to run: game time 3.5 steps ahead of fixed time gives 3, up to
    // the engine's limit per frame. With 100 steps done and 3 due, ticks up to 102 belong to this
    // frame.
    const int64_t due = std::min<int64_t>((clock.GameTicks() - clock.FixedTicks()) / engine::FIXED_STEP_TICKS,
                                          engine::MAX_FIXED_STEPS_PER_FRAME);
    const bool stopped = clock.TimeScale() <= 0;
    // Both the start and the end of a stop set the real-time origin again, so pause ticks count
    // from the moment the game stood still.
    if (stopped != m_stopped) {
        m_stopped = stopped;
        m_stopRealTicks = clock.RealTicks();
        // With the last played pause line at tick 20, following pause lines at 35 and 50 are
        // passed over, while one at 5 stays, as its lower tick places it in a later stop.
        if (!stopped) {
            // The stop is over: its pause lines that did not come up are skipped.
            while (m_nextPaused < m_replay.actions.size() && m_replay.actions[m_nextPaused].whilePaused &&
                   m_replay.actions[m_nextPaused].tick > m_lastPauseTick)
                ++m_nextPaused;
            m_lastPauseTick = -1;
        }
    }
    // Lifts of taps made on earlier ticks (game ticks, or real ticks of the stop for pause lines).
    const int64_t realSinceStop = (clock.RealTicks() - m_stopRealTicks) / engine::FIXED_STEP_TICKS;
    // Runs before new actions are played, so a tap's lift is queued in a later frame than its
    // press, even when one frame covers both ticks. The index moves on only if nothing was erased,
    // since erase shifts the next entry into its place.
    for (size_t i = 0; i < m_pendingUps.size();) {
        const PendingUp& pending = m_pendingUps[i];
        // A pause tap still down when the stop ends is lifted at once, because its tick was
        // measured within that stop.
        const bool lift = pending.whilePaused ? (!m_stopped || realSinceStop >= pending.tick)
                                              : pending.tick < done + due;
        if (lift) {
            LevelReplay::Action up;
            up.kind = LevelReplay::Kind::Up;
            up.target = pending.target;
            Press(up, pending.tick, false);
            m_pendingUps.erase(m_pendingUps.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    const auto& actions = m_replay.actions;
    while (m_next < actions.size() && !actions[m_next].whilePaused && actions[m_next].tick < done + due && !m_done) {
        Play(actions[m_next], actions[m_next].tick);
        ++m_next;
    }
    if (m_nextPaused < m_next) m_nextPaused = m_next;
    while (m_nextPaused < actions.size() && !actions[m_nextPaused].whilePaused) ++m_nextPaused;
    if (m_stopped) {
        const int64_t real = (clock.RealTicks() - m_stopRealTicks) / engine::FIXED_STEP_TICKS;
        while (m_nextPaused < actions.size() && actions[m_nextPaused].tick <= real && !m_done) {
            m_lastPauseTick = actions[m_nextPaused].tick;
            Play(actions[m_nextPaused], done);
            ++m_nextPaused;
        }
    }
}

void LevelRunner::WriteTrace() {
    if (!m_trace.is_open() || m_base < 0) return;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    Player* balls[2] = {nullptr, nullptr};
    // The comparison serves as the index: false puts red at 0, true puts blue at 1.
    for (Player* p : runtime->FindObjectsOfType<Player>()) balls[p->playerType == PlayerType::Blue] = p;
    // The driven ball is the one whose controller has control (the tutorial switches it itself).
    const char* driven = balls[0] && balls[0]->isActive() ? "red" : balls[1] && balls[1]->isActive() ? "blue" : "none";
    std::string line = "{\"tick\":" + std::to_string(TicksDone()) + ",\"driven\":\"" + driven + "\"";
    for (int i = 0; i < 2; ++i) {
        Player* p = balls[i];
        if (!p) continue;
        const engine::Vector3 at = p->GetTransform().GetPosition();
        engine::Vector2 v;
        bool grounded = false;
        if (CharacterController2D* c = p->controller()) {
            grounded = c->m_isGrounded;
            if (engine::Rigidbody2D* body = c->Rigidbody()) v = body->GetVelocity();
        }
        char part[200];
        std::snprintf(part, sizeof part, ",\"%s\":{\"x\":%.4f,\"y\":%.4f,\"vx\":%.4f,\"vy\":%.4f,\"grounded\":%s}",
                      i ? "blue" : "red", at.x, at.y, v.x, v.y, grounded ? "true" : "false");
        line += part;
    }
    line += "}\n";
    m_trace << line;
}

// The figures are those of the last tally. ordered_json keeps the keys in the order written here,
// and dump without an indent gives a single line.
std::string LevelRunner::ReportJson() const {
    nlohmann::ordered_json j;
    j["level"] = m_levelIndex;
    j["name"] = m_levelName;
    j["completed"] = m_completed;
    j["outcome"] = OutcomeName(static_cast<int>(m_outcome));
    j["coinUnits"] = m_coinUnits;
    j["coinsCredited"] = m_coinsCredited;
    j["starsAtStart"] = {{"red", m_starsAtStart[0]}, {"blue", m_starsAtStart[1]}};
    j["starsTaken"] = {{"red", m_starsTaken[0]}, {"blue", m_starsTaken[1]}};
    j["deaths"] = m_deaths;
    j["revives"] = m_revives;
    j["treasureKeysGained"] = m_keysGained;
    j["heartsGained"] = m_heartsGained;
    j["steps"] = m_steps;
    if (!m_error.empty()) j["error"] = m_error;
    return j.dump();
}

// Collects the mismatches instead of stopping at the first, and reads what Finish left behind, so
// it belongs after the run. A win is required unless the expectations give completed a value other
// than 1.
std::vector<std::string> LevelRunner::Verify(const std::filesystem::path& analyticsFile, int storedMapLevel) const {
    std::vector<std::string> problems;
    auto want = [&](const char* key) -> std::optional<std::string> {
        const auto& e = Expectations();
        auto it = e.find(key);
        return it == e.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    auto number = [](const std::string& text) { return std::atoi(text.c_str()[0] == '+' ? text.c_str() + 1 : text.c_str()); };
    auto check = [&](const char* what, int got, int expected) {
        if (got != expected)
            problems.push_back(std::string(what) + ": expected " + std::to_string(expected) + ", got " + std::to_string(got));
    };
    if (!m_error.empty()) problems.push_back(m_error);
    const bool wantsWin = want("completed").value_or("1") == "1";
    if (wantsWin) {
        if (!m_completed) problems.push_back(std::string("the level was not completed (") + OutcomeName(static_cast<int>(m_outcome)) + ")");
        check("stored map-level", storedMapLevel, m_levelIndex);
    }
    // Each level event of this index, from the analytics file.
    int starts = 0, completes = 0, fails = 0, revives = 0;
    std::ifstream in(analyticsFile);
    std::string line;
    while (std::getline(in, line)) {
        // Exceptions are turned off, so a line that is not valid JSON is skipped and the rest
        // still count.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.contains("event")) continue;
        const std::string event = j.value("event", "");
        int level = -1;
        for (auto& p : j.value("parameters", nlohmann::json::array()))
            if (p.is_array() && p.size() == 3 && p[0] == "game_level" && p[2].is_number_integer()) level = p[2].get<int>();
        // Counted ahead of the level filter, so a failure of any level spoils a required win.
        if (event == "FAIL_LEVEL") ++fails;
        if (level != m_levelIndex) continue;
        if (event == "LEVEL_START") ++starts;
        if (event == "COMPLETE_LEVEL") ++completes;
        if (event == "REVIVE_LEVEL") ++revives;
    }
    check("LEVEL_START lines for this level", starts, 1);
    if (wantsWin) {
        check("COMPLETE_LEVEL lines for this level", completes, 1);
        check("FAIL_LEVEL lines", fails, 0);
    }
    if (auto units = want("units")) check("coin units", m_coinUnits, number(*units));
    // With no stated amount, a win must credit five coins a unit: 12 units call for 60.
    if (auto credited = want("credited")) check("coins credited", m_coinsCredited, number(*credited));
    else if (wantsWin) check("coins credited", m_coinsCredited, m_coinUnits * 5);
    // "2/1" means 2 red and 1 blue, and is compared with the stars at the start, not with those
    // taken.
    if (auto stars = want("stars")) {
        const size_t slash = stars->find('/');
        if (slash == std::string::npos) {
            problems.push_back("stars: expected red/blue, as in stars=2/1");
        } else {
            check("red stars at the start", m_starsAtStart[0], number(stars->substr(0, slash)));
            check("blue stars at the start", m_starsAtStart[1], number(stars->substr(slash + 1)));
        }
    }
    if (wantsWin) {
        check("red stars taken", m_starsTaken[0], m_starsAtStart[0]);
        check("blue stars taken", m_starsTaken[1], m_starsAtStart[1]);
    }
    if (auto deaths = want("deaths")) check("deaths", m_deaths, number(*deaths));
    if (auto treasure = want("treasure")) check("treasure keys gained", m_keysGained, number(*treasure));
    if (auto hearts = want("hearts")) check("hearts gained", m_heartsGained, number(*hearts));
    (void)revives;
    return problems;
}

}  // namespace velspan
