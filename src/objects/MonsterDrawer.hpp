#pragma once
#include <string_view>

#include "core/art/ArtKit.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"

namespace velspan {

// Where a monster's animation stands, in the terms its art uses.
struct MonsterBeat {
    std::string_view animation;
    float u = 0;      // 0..1 through the pass
    float clock = 0;  // s since the animation was set
    bool attacking = false;
    bool dying = false;
    bool moving = false;
};

// The level's monsters (kind "monster"); the default skin's "species" attachment picks one:
// "fire" (the standing shooter: "stand", "attack" with its "attackready" mark, "dead"),
// "walk" (the walker: "move", "dead"), "follow" (the rolling chaser), "hang" (the spider on a
// thread), "static" (the spiky plant), "fly1" (the bat), "fly2" (the winged spike mine),
// "fly3" (the bomb-dropping saucer: "idle", "attack", "dead"). Every species also rests in
// "idle". Each faces -x, the way its shots fly, centred on its body.
class MonsterDrawer : public engine::SkeletonDrawer {
public:
    void Draw(engine::Painter& painter, const engine::SkeletonPose& pose) override;

private:
    static void Fire(engine::Painter& p, const MonsterBeat& b, const art::Ink& ink);
    static void Walker(engine::Painter& p, const MonsterBeat& b, const art::Ink& ink);
    static void Chaser(engine::Painter& p, const MonsterBeat& b, const art::Ink& ink);
    static void Spider(engine::Painter& p, const MonsterBeat& b, const art::Ink& ink);
    static void Plant(engine::Painter& p, const MonsterBeat& b, const art::Ink& ink);
    static void Bat(engine::Painter& p, const MonsterBeat& b, const art::Ink& ink);
    static void Mine(engine::Painter& p, const MonsterBeat& b, const art::Ink& ink);
    static void Saucer(engine::Painter& p, const MonsterBeat& b, const art::Ink& ink);
};

}  // namespace velspan
