/*
 * Turns a pose into the beat and ink that the species methods share, then hands both to the one
 * method matching the "species" attachment.
 */
#include "objects/MonsterDrawer.hpp"

namespace velspan {

void MonsterDrawer::Draw(engine::Painter& painter, const engine::SkeletonPose& pose) {
    MonsterBeat beat;
    beat.animation = pose.animation;
    beat.u = pose.normalizedTime;
    beat.clock = pose.trackTime;
    // At most one of these three flags is set; "idle" and "stand" leave them all false, and the
    // species art then falls back on its clock.
    beat.attacking = pose.animation == "attack";
    beat.dying = pose.animation == "dead";
    beat.moving = pose.animation == "move";
    const art::Ink ink{pose.tint};
    const std::string_view species = pose.Attachment("species");
    if (species == "fire") Fire(painter, beat, ink);
    else if (species == "walk") Walker(painter, beat, ink);
    else if (species == "follow") Chaser(painter, beat, ink);
    else if (species == "hang") Spider(painter, beat, ink);
    else if (species == "static") Plant(painter, beat, ink);
    else if (species == "fly1") Bat(painter, beat, ink);
    else if (species == "fly2") Mine(painter, beat, ink);
    else if (species == "fly3") Saucer(painter, beat, ink);
    else Walker(painter, beat, ink);  // unknown species: a recognisable enemy all the same
}

}  // namespace velspan
