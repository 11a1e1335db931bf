/*
 * Drives a whole Runtime frame by frame and checks when components get their callbacks, how
 * objects and scenes are destroyed, how lookups work and how transforms combine. Recorder
 * components write lines such as "a:Awake" to a shared log, and the tests compare that log with
 * the expected order. Scenes are registered as functions that run only when the scene is loaded.
 * LoadScene waits for the end of a frame, while LoadSceneImmediate finishes inside the call. Tests
 * that depend on time pass a number of frames, each a sixtieth of a second unless a length is
 * given.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SceneFixture.hpp"
#include "engine/log/Log.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"

using namespace engine;

namespace {
// Keeps the entries for one callback, in log order. The colon makes the whole callback name match:
// from "a:Awake" and "a:Start", asking for "Start" keeps "a:Start".
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& what) {
    std::vector<std::string> out;
    for (auto& l : log)
        if (l.ends_with(":" + what)) out.push_back(l);
    return out;
}
}  // namespace

TEST(Lifecycle, SceneLoadCreatesAndEnablesAllInSceneOrderBeforeAnyStart) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    RuntimeFixture f;
    f.runtime.RegisterScene("Level", [&](Scene& s) {
        Object* a = s.CreateObject("a");
        a->AddComponent<Recorder>(&log, "a");
        Object* b = s.CreateObject("b", a);
        b->AddComponent<Recorder>(&log, "b");
        s.CreateObject("c")->AddComponent<Recorder>(&log, "c");
        EXPECT_TRUE(log.empty());  // nothing wakes while the scene is built
        return true;
    });
    f.runtime.LoadScene("Level");
    f.Frames(1);  // the load happens at the end of this frame
    // A child follows its parent and comes before the parent's next sibling, so b sits between a
    // and c. Each object is enabled right after its own Awake, not after all the others have
    // woken.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "c:Awake",
                                             "c:OnEnable"}));
    // Everything so far came from the load, so clearing here leaves just the first full frame of
    // the new scene in the log.
    log.clear();
    f.Frames(1);
    EXPECT_EQ(Only(log, "Start"), (std::vector<std::string>{"a:Start", "b:Start", "c:Start"}));
    // Starts come before the fixed step and the updates of the same frame.
    EXPECT_EQ(log.front(), "a:Start");
    EXPECT_EQ(log.back(), "c:Late");
}

TEST(Lifecycle, ActivationRunsCallbacksInsideTheCallAndStartNextFrame) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    RuntimeFixture f;
    Object* o = f.runtime.CreateObject("o");
    // Must come before AddComponent. On an active object the component would wake at once, and the
    // log would not be empty below.
    o->SetActive(false);
    o->AddComponent<Recorder>(&log, "o");
    EXPECT_TRUE(log.empty());  // created at the first activation
    o->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"o:Awake", "o:OnEnable"}));
    o->SetActive(false);
    EXPECT_EQ(log.back(), "o:OnDisable");
    o->SetActive(true);
    f.Frames(1);
    // The object was switched on twice before its first frame, yet Awake and Start each run once
    // in its life. OnEnable and OnDisable are the pair that repeats.
    EXPECT_EQ(Only(log, "Start").size(), 1u);
    EXPECT_EQ(Only(log, "Awake").size(), 1u);
}

TEST(Lifecycle, TimeScaleZeroStopsFixedStepsButNotUpdates) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    RuntimeFixture f;
    f.runtime.CreateObject("o")->AddComponent<Recorder>(&log, "o");
    // 60 frames of 1/60 s make one game second.
    f.Frames(60);
    EXPECT_EQ(Only(log, "Fixed").size(), 50u);  // 50 steps per game second
    log.clear();
    Time::SetTimeScale(0);
    f.Frames(10);
    EXPECT_TRUE(Only(log, "Fixed").empty());
    // Updates follow frames, not game time, so they still run with a delta of 0.
    EXPECT_EQ(Only(log, "Update").size(), 10u);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
}

TEST(Lifecycle, AtMostFiveFixedStepsAFrame) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    RuntimeFixture f;
    f.runtime.CreateObject("o")->AddComponent<Recorder>(&log, "o");
    f.Frames(1, 1.0);  // a one-second stall
    // A full second owes 50 steps of 0.02 s. Running them all would make the stall longer still,
    // so the frame stops at 5.
    EXPECT_EQ(Only(log, "Fixed").size(), 5u);
    log.clear();
    f.Frames(3);  // the dropped excess is not made up later: 0.05 s owes two steps
    // 0.05 / 0.02 is 2.5, so two whole steps. Had the other 45 been carried over, these three
    // frames would have run 5 each.
    EXPECT_EQ(Only(log, "Fixed").size(), 2u);
}

TEST(Destruction, DeferredToEndOfFrameChildrenFirstAndHandlesGoNone) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    RuntimeFixture f;
    Object* parent = f.runtime.CreateObject("parent");
    parent->AddComponent<Recorder>(&log, "p");
    Object* child = f.runtime.CreateObject("child", parent);
    child->AddComponent<Recorder>(&log, "c");
    // Handles, unlike the raw pointers, can still be asked about after the objects are gone, so
    // they are what the test checks after the frame.
    Handle<Object> hp(parent), hc(child);
    Handle<Recorder> hr(child->GetComponent<Recorder>());
    f.Frames(1);
    log.clear();

    f.runtime.Destroy(parent);
    EXPECT_TRUE(hp);  // still answers until the end of the frame
    EXPECT_TRUE(parent->IsPendingDestroy());
    f.Frames(1);
    EXPECT_EQ(hp, nullptr);
    EXPECT_EQ(hc, nullptr);
    EXPECT_EQ(hr, nullptr);
    // Whatever the frame logged before the destruction comes earlier, so only the last four
    // entries are compared. Disabling goes from the parent down and destroying from the child up.
    std::vector<std::string> tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"p:OnDisable", "c:OnDisable", "c:OnDestroy", "p:OnDestroy"}));
}

TEST(Destruction, DestroyAfterCountsGameSeconds) {
    RuntimeFixture f;
    Handle<Object> h(f.runtime.CreateObject("o"));
    f.runtime.Destroy(h.Get(), 0.5f);
    // The delay of 0.5 s is 30 frames. After 29 only about 0.483 s have passed, so the object must
    // still be there.
    f.Frames(29);
    EXPECT_TRUE(h);
    Time::SetTimeScale(0);
    // Long enough to finish the delay if it ran on real time. With the time scale at 0 these
    // frames add nothing.
    f.Frames(30);
    EXPECT_TRUE(h);
    Time::SetTimeScale(1);
    // One frame would reach 0.5 s and the second allows for rounding in the summed time.
    f.Frames(2);
    EXPECT_FALSE(h);
}

TEST(Destruction, SceneLoadDestroysOldSceneBeforeCreatingNewAndKeepsPersistentObjects) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    RuntimeFixture f;
    f.runtime.RegisterScene("A", [&](Scene& s) {
        s.CreateObject("a")->AddComponent<Recorder>(&log, "a");
        s.CreateObject("keep")->AddComponent<Recorder>(&log, "keep");
        return true;
    });
    f.runtime.RegisterScene("B", [&](Scene& s) {
        s.CreateObject("b")->AddComponent<Recorder>(&log, "b");
        return true;
    });
    // Loads inside the call, so "keep" can be found on the next line without running a frame.
    ASSERT_TRUE(f.runtime.LoadSceneImmediate("A"));
    // Has to happen before scene B is loaded, since that load destroys whatever still belongs to
    // scene A.
    f.runtime.DontDestroyOnLoad(f.runtime.Find("keep"));
    f.Frames(1);
    log.clear();
    f.runtime.LoadScene("B");
    f.Frames(1);
    auto a = std::find(log.begin(), log.end(), "a:OnDestroy");
    auto b = std::find(log.begin(), log.end(), "b:Awake");
    ASSERT_NE(a, log.end());
    // Both entries must be found before their order is compared. With "b:Awake" missing, b would
    // be end() and the comparison below would pass.
    ASSERT_NE(b, log.end());
    EXPECT_LT(a, b);
    EXPECT_EQ(std::count(log.begin(), log.end(), "keep:OnDestroy"), 0);
    EXPECT_NE(f.runtime.Find("keep"), nullptr);
    EXPECT_EQ(f.runtime.ActiveScene().GetName(), "B");
}

TEST(Destruction, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    RuntimeFixture f;
    f.runtime.RegisterScene("Menu", [](Scene& s) { s.CreateObject("menu"); return true; });
    auto load = f.runtime.LoadSceneAsync("Menu");
    // Set before any frame runs, so the load cannot finish before it is held back.
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress, 0.0f);
    f.Frames(3);
    // With activation held back the progress stops at 0.9 however many frames pass. Once it is
    // allowed, a single frame completes the load.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    load->allowSceneActivation = true;
    f.Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_NE(f.runtime.Find("menu"), nullptr);
}

TEST(Lookups, ByNamePathIndexTypeAndTag) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    RuntimeFixture f;
    Object* root = f.runtime.CreateObject("root");
    Object* a = f.runtime.CreateObject("a", root);
    Object* b = f.runtime.CreateObject("b", a);
    b->SetTag("star");
    b->AddComponent<Recorder>(&log, "b");
    Object* hidden = f.runtime.CreateObject("hidden", root);
    hidden->SetTag("star");
    hidden->AddComponent<Recorder>(&log, "h");
    // Switched off last, so "hidden" has a live component and a tag, and being inactive is the one
    // thing that keeps it out of the searches below.
    hidden->SetActive(false);

    // The path starts below the object that is asked, so it leaves out "root". The search through
    // the runtime further down starts at the top and names it.
    EXPECT_EQ(root->Find("a/b"), b);
    EXPECT_EQ(root->GetChild(1), hidden);
    // An index past the last child gives null.
    EXPECT_EQ(root->GetChild(5), nullptr);
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    EXPECT_EQ(f.runtime.Find("root/a/b"), b);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
    // The argument says whether inactive objects count: with them both recorders are found,
    // without them just the one on b.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(false).size(), 1u);
    // The search upwards begins with the object itself, so b finds its own component.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), b->GetComponent<Recorder>());
    EXPECT_EQ(f.runtime.FindObjectsWithTag("star").size(), 1u);  // inactive objects are not found
    EXPECT_EQ(f.runtime.FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST(TransformTest, ParentsComposeAndReparentingKeepsWorldPose) {
    RuntimeFixture f;
    Object* p = f.runtime.CreateObject("p");
    p->GetTransform().SetLocalPosition({10, 0});
    p->GetTransform().SetLocalRotation(90);
    p->GetTransform().SetLocalScale({2, 2, 1});
    Object* c = f.runtime.CreateObject("c", p);
    c->GetTransform().SetLocalPosition({1, 0});
    // Scale comes first, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves by (10, 0) to (10, 2).
    Vector3 w = c->GetTransform().GetPosition();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(c->GetTransform().GetRotation(), 90, 1e-4);
    // Without a parent the local pose is the world pose, so the local values must be rewritten for
    // the object to stay in place: y becomes 2 and the scale 1 * 2 = 2.
    c->SetParent(nullptr);
    EXPECT_NEAR(c->GetTransform().GetLocalPosition().y, 2, 1e-4);
    EXPECT_NEAR(c->GetTransform().GetLocalScale().x, 2, 1e-4);
    c->GetTransform().SetRotation(-30);
    EXPECT_NEAR(c->GetTransform().GetRotation(), 330, 1e-4);  // reads in [0, 360)
}

namespace {
struct KeepAlive : engine::Component {
    // Moves its own object to the persistent scene while the loaded scene is still waking its
    // roots, so the list of roots changes during the walk.
    void Awake() override { engine::Runtime::Current()->DontDestroyOnLoad(&GetObject()); }
};
}  // namespace

TEST(Lifecycle, RootMovedToPersistentSceneWhileWakingDoesNotSkipTheNextRoot) {
    std::vector<std::string> log;
    RuntimeFixture f;
    f.runtime.RegisterScene("Start", [&](Scene& s) {
        s.CreateObject("service")->AddComponent<KeepAlive>();
        s.CreateObject("next")->AddComponent<Recorder>(&log, "next");
        return true;
    });
    ASSERT_TRUE(f.runtime.LoadSceneImmediate("Start"));
    // When "service" leaves, "next" moves up into its place. A walk that simply stepped to the
    // following index would pass it by, and the log would lack these two entries.
    EXPECT_EQ(log, (std::vector<std::string>{"next:Awake", "next:OnEnable"}));
    EXPECT_EQ(f.runtime.PersistentScene().Roots().size(), 1u);
}

namespace {
// Slides away as it goes, as a pressure plate lets its button up when the ball on it is destroyed.
struct SlidesOffWhenDisabled : engine::Component {
    // Points to a slot owned by the test, so the value can be read after the component is gone.
    engine::TweenManager** seen = nullptr;
    explicit SlidesOffWhenDisabled(engine::TweenManager** s) : seen(s) {}
    // Also runs while the runtime is being destroyed, which is the case under test: it notes which
    // tween manager is current then and starts a tween on an object about to go.
    void OnDisable() override {
        *seen = engine::TweenManager::Current();
        engine::Tweens::LocalMoveY(GetObject(), 1, 0.5f);
    }
};
}  // namespace

TEST(Destruction, TweensStartedWhileTheRuntimeGoesAreItsOwnAndGoWithIt) {
    auto runtime = std::make_unique<Runtime>();
    TweenManager* seen[2] = {};  // from the active scene and from the persistent one
    {
        RuntimeScope scope(*runtime);
        runtime->CreateObject("plate")->AddComponent<SlidesOffWhenDisabled>(&seen[0]);
        Object* keeper = runtime->CreateObject("keeper");
        keeper->AddComponent<SlidesOffWhenDisabled>(&seen[1]);
        runtime->DontDestroyOnLoad(keeper);
        // One frame, so that both objects are live and enabled before the teardown disables them.
        runtime->Frame(1.0 / 60.0);
    }  // the app lets go of its scope before the runtime, as a test may
    // Taken while the runtime exists. Afterwards only the address is compared, and the pointer is
    // never followed.
    const TweenManager* own = &runtime->Tweens();
    Log::CaptureBegin();
    // No scope is active here, yet the OnDisable calls made during the teardown must still find
    // this runtime's own tween manager. Without it their tweens would go elsewhere or nowhere.
    runtime.reset();
    EXPECT_EQ(Log::CaptureEnd(), "");
    EXPECT_EQ(seen[0], own);
    EXPECT_EQ(seen[1], own);
    EXPECT_EQ(TweenManager::Current(), nullptr);
}
