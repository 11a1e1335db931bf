/*
 * Checks the order in which Event calls its handlers and what happens when handlers are added,
 * removed or lose their owner. The tests share one global event, so each clears it before it ends
 * and leaves no handler behind for the next. Listeners write to a vector declared before the
 * runtime, which therefore outlives them.
 */
#include <gtest/gtest.h>

#include "SceneFixture.hpp"
#include "engine/scene/Event.hpp"

using namespace engine;

namespace {
Event<int> g_scoreEvent;

struct Listener : Component {
    std::vector<int>* seen;
    int id;
    Listener* other = nullptr;
    Listener(std::vector<int>* s, int i) : seen(s), id(i) {}
    // Packs who heard and what was heard into one number: listener 2 hearing 5 writes 205.
    void OnScore(int v) { seen->push_back(id * 100 + v); }
    void OnScoreRemoveOther(int v) {
        seen->push_back(id * 100 + v);
        if (other) g_scoreEvent.Remove(other, &Listener::OnScore);
        g_scoreEvent.Add(this, &Listener::OnScore);  // added mid-raise: not called this time
    }
};
}  // namespace

TEST(EventTest, RaiseUsesSnapshotAndRemoveTakesLastAddedMatch) {
    std::vector<int> seen;
    RuntimeFixture f;
    auto* a = f.runtime.CreateObject("a")->AddComponent<Listener>(&seen, 1);
    auto* b = f.runtime.CreateObject("b")->AddComponent<Listener>(&seen, 2);
    a->other = b;
    g_scoreEvent.Add(a, &Listener::OnScoreRemoveOther);
    g_scoreEvent.Add(b, &Listener::OnScore);
    g_scoreEvent.Raise(5);
    EXPECT_EQ(seen, (std::vector<int>{105, 205}));  // b removed mid-raise still hears this raise
    seen.clear();
    g_scoreEvent.Raise(6);
    // a's remover ran again (re-adding OnScore a second time); b is gone.
    EXPECT_EQ(seen, (std::vector<int>{106, 106}));
    // The two raises each added OnScore once, so a now has its remover and two OnScore entries.
    // Two calls take those out, the third finds none, and the last removes the remover, which
    // leaves a count of 0.
    g_scoreEvent.Remove(a, &Listener::OnScore);
    g_scoreEvent.Remove(a, &Listener::OnScore);
    g_scoreEvent.Remove(a, &Listener::OnScore);  // not there: nothing happens
    g_scoreEvent.Remove(a, &Listener::OnScoreRemoveOther);
    EXPECT_EQ(g_scoreEvent.Count(), 0u);
    g_scoreEvent.Raise(7);  // no handlers: nothing
    g_scoreEvent.Clear();
}

TEST(EventTest, HandlersOfDestroyedOwnersAreSkipped) {
    std::vector<int> seen;
    RuntimeFixture f;
    Object* o = f.runtime.CreateObject("o");
    auto* l = o->AddComponent<Listener>(&seen, 3);
    g_scoreEvent.Add(l, &Listener::OnScore);
    o->SetActive(false);
    g_scoreEvent.Raise(1);  // inactive owners still hear
    f.runtime.Destroy(o);
    // Destroy only marks the object, and the listener goes at the end of this frame. Its handler
    // is left in the event on purpose.
    f.Frames(1);
    g_scoreEvent.Raise(2);  // destroyed: skipped, no crash
    EXPECT_EQ(seen, (std::vector<int>{301}));
    g_scoreEvent.Clear();
}

TEST(EventTest, RemoveTakesTheLastAddedMatchNotTheFirst) {
    std::vector<int> seen;
    RuntimeFixture f;
    auto* a = f.runtime.CreateObject("a")->AddComponent<Listener>(&seen, 1);
    auto* b = f.runtime.CreateObject("b")->AddComponent<Listener>(&seen, 2);
    g_scoreEvent.Add(a, &Listener::OnScore);
    g_scoreEvent.Add(b, &Listener::OnScore);
    g_scoreEvent.Add(a, &Listener::OnScore);
    g_scoreEvent.Remove(a, &Listener::OnScore);
    // The list was a, b, a. Without its last entry it gives 101, 201, whereas dropping the first a
    // would give 201, 101.
    g_scoreEvent.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{101, 201})) << "a's first place is kept";
    g_scoreEvent.Clear();

    // Lambdas share an identity by (owner, tag): the later of two goes first.
    Event<int> event;
    std::vector<std::string> heard;
    event.Add(&heard, 7, [&heard](int) { heard.push_back("early"); });
    event.Add(&heard, 7, [&heard](int) { heard.push_back("late"); });
    event.Remove(&heard, 7);
    event.Raise(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"early"}));
}
