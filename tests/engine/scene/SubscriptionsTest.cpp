#include <gtest/gtest.h>

#include <vector>

#include "SceneFixture.hpp"
#include "engine/scene/Event.hpp"
#include "engine/scene/Subscriptions.hpp"

using namespace engine;

namespace {
Event<int> g_hitEvent;
bool g_subscribedInDestroy = false;

struct Hearer : Component {
    std::vector<int>* heard;
    int id;
    Hearer(std::vector<int>* h, int i) : heard(h), id(i) {}
    void Awake() override { Subscribe(g_hitEvent, this, &Hearer::OnHit); }
    void OnHit(int v) { heard->push_back(id * 100 + v); }
    void OnDestroy() override {
        // Still subscribed while OnDestroy runs: the handlers come off right after it.
        g_subscribedInDestroy = g_hitEvent.Count() > 0;
    }
};

// An event with an owner that may go first, like a button's onClick.
struct Clicker : Component {
    Event<> onClick;
};

struct ClickHearer : Component {
    int clicks = 0;
    void OnClick() { ++clicks; }
};

struct EventGuard {
    ~EventGuard() { g_hitEvent.Clear(); }
};
}  // namespace

TEST(SubscriptionsTest, HandlersComeOffRightAfterOnDestroy) {
    EventGuard guard;
    std::vector<int> heard;
    RuntimeFixture f;
    Object* o = f.runtime.CreateObject("o");
    o->AddComponent<Hearer>(&heard, 1);
    g_hitEvent.Raise(5);
    EXPECT_EQ(g_hitEvent.Count(), 1u);
    f.runtime.Destroy(o);
    f.Frames(1);
    EXPECT_EQ(g_hitEvent.Count(), 0u);  // no dead entry left in the static list
    g_hitEvent.Raise(6);
    EXPECT_EQ(heard, std::vector<int>{105});
    EXPECT_TRUE(g_subscribedInDestroy);
}

TEST(SubscriptionsTest, OnDestroyStillHearsAndADestroyedComponentAloneLeaves) {
    EventGuard guard;
    std::vector<int> heard;
    RuntimeFixture f;
    Object* a = f.runtime.CreateObject("a");
    auto* first = a->AddComponent<Hearer>(&heard, 1);
    f.runtime.CreateObject("b")->AddComponent<Hearer>(&heard, 2);
    f.runtime.Destroy(static_cast<Component*>(first));
    f.Frames(1);
    EXPECT_EQ(g_hitEvent.Count(), 1u);
    g_hitEvent.Raise(3);
    EXPECT_EQ(heard, std::vector<int>{203});
}

TEST(SubscriptionsTest, ClearTakesEachPairsLastAddedMatchNewestFirst) {
    EventGuard guard;
    std::vector<int> heard;
    RuntimeFixture f;
    auto* a = f.runtime.CreateObject("a")->AddComponent<Hearer>(&heard, 1);  // subscribed in Awake
    g_hitEvent.Add(a, &Hearer::OnHit);                                          // a second, foreign entry
    {
        Subscriptions scoped;
        scoped.Add(g_hitEvent, a, &Hearer::OnHit);
        EXPECT_EQ(scoped.Count(), 1u);
        EXPECT_EQ(g_hitEvent.Count(), 3u);
        g_hitEvent.Raise(1);  // each entry is heard
    }
    // The scope took one entry off, not every entry of that pair.
    EXPECT_EQ(g_hitEvent.Count(), 2u);
    g_hitEvent.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{101, 101, 101, 102, 102}));
    g_hitEvent.Remove(a, &Hearer::OnHit);
}

TEST(SubscriptionsTest, ARaiseWorksOverASnapshotWhileClearing) {
    EventGuard guard;
    std::vector<int> heard;
    Subscriptions scoped;
    const int owner = 0;
    scoped.Add(g_hitEvent, &owner, 1, [&](int v) {
        heard.push_back(v);
        scoped.Clear();  // taken off mid-raise: the raise in progress still calls the next one
    });
    scoped.Add(g_hitEvent, &owner, 2, [&](int v) { heard.push_back(v + 10); });
    g_hitEvent.Raise(1);
    EXPECT_TRUE(scoped.Empty());
    EXPECT_EQ(g_hitEvent.Count(), 0u);
    g_hitEvent.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 11}));
}

TEST(SubscriptionsTest, AnEventWhoseOwnerWentFirstIsLeftAlone) {
    RuntimeFixture f;
    auto* clicker = f.runtime.CreateObject("button")->AddComponent<Clicker>();
    auto* hearer = f.runtime.CreateObject("screen")->AddComponent<ClickHearer>();
    hearer->Subscribe(clicker->onClick, hearer, &ClickHearer::OnClick, clicker->Life());
    bool bound = true;
    Event<> busEvent;
    hearer->Subscribe(busEvent, hearer, &ClickHearer::OnClick, std::function<bool()>([&bound] { return bound; }));
    clicker->onClick.Raise();
    busEvent.Raise();
    EXPECT_EQ(hearer->clicks, 2);
    f.runtime.Destroy(&clicker->GetObject());  // the event goes with its owner
    f.Frames(1);
    bound = false;  // the bus is no longer there to leave
    f.runtime.Destroy(&hearer->GetObject());  // nothing touches either event
    f.Frames(1);
    EXPECT_EQ(busEvent.Count(), 1u);
}
