#include <gtest/gtest.h>

#include "DrawFixture.hpp"
#include "engine/draw/SpriteMask.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/render/HeadlessCanvas.hpp"

namespace engine::test {
namespace {

constexpr Color RED{1, 0, 0, 1};

class DrawMask : public DrawFixture {
protected:
    // A 4 x 2 red box at the origin, and a circular mask of radius 0.5 at (-1, 0).
    SpriteRenderer* MakeBoxAndMask(SpriteMaskInteraction interaction) {
        SpriteRenderer* box = Spawn("box")->AddComponent<SpriteRenderer>();
        box->SetSize({4, 2});
        box->SetColor(RED);
        box->SetMaskInteraction(interaction);
        m_mask = Spawn("mask", {-1, 0, 0})->AddComponent<SpriteMask>();
        m_mask->m_shape = SpriteShape::Circle;
        m_mask->SetSize({1, 1});
        return box;
    }
    SpriteMask* m_mask = nullptr;
};

struct MaskCase {
    SpriteMaskInteraction interaction;
    bool insideShows;   // at the mask's centre
    bool outsideShows;  // on the box away from the mask
};

class DrawMaskCases : public DrawMask, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(DrawMaskCases, InteractionPicksWhereTheSpriteShows) {
    const MaskCase& c = GetParam();
    MakeBoxAndMask(c.interaction);
    Render();
    EXPECT_COLOR_NEAR(At({-1, 0}), c.insideShows ? RED : BACKGROUND);
    EXPECT_COLOR_NEAR(At({1.5f, 0}), c.outsideShows ? RED : BACKGROUND);
    EXPECT_COLOR_NEAR(At({-1, 0.8f}), c.outsideShows ? RED : BACKGROUND);  // above the circle, on the box
    EXPECT_COLOR_NEAR(At({-3, 0}), BACKGROUND);                             // off the box either way
}

INSTANTIATE_TEST_SUITE_P(DrawModes, DrawMaskCases,
                         ::testing::Values(MaskCase{SpriteMaskInteraction::None, true, true},
                                           MaskCase{SpriteMaskInteraction::VisibleInsideMask, true, false},
                                           MaskCase{SpriteMaskInteraction::VisibleOutsideMask, false, true}));

TEST_F(DrawMask, MasksFollowTheirObjectAndOnlyOverlappingOnesCount) {
    SpriteRenderer* box = MakeBoxAndMask(SpriteMaskInteraction::VisibleInsideMask);
    m_mask->GetObject().GetTransform().SetPosition({1, 0, 0});
    m_mask->GetObject().GetTransform().SetLocalScale({2, 2, 1});
    Render();
    EXPECT_COLOR_NEAR(At({1.8f, 0}), RED);  // inside the scaled circle of radius 1
    EXPECT_COLOR_NEAR(At({-1, 0}), BACKGROUND);
    EXPECT_EQ(m_draw.LastStats().maskGroups, 1);

    // A mask away from the sprite leaves it with nothing to show inside of.
    m_mask->GetObject().GetTransform().SetPosition({0, 4, 0});
    Render();
    EXPECT_COLOR_NEAR(At({0, 0}), BACKGROUND);
    EXPECT_EQ(m_draw.LastStats().maskGroups, 0);
    box->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    Render();
    EXPECT_COLOR_NEAR(At({0, 0}), RED);

    // A disabled mask takes no part.
    m_mask->GetObject().GetTransform().SetPosition({0, 0, 0});
    m_mask->SetEnabled(false);
    Render();
    EXPECT_COLOR_NEAR(At({0, 0}), RED);
}

TEST_F(DrawMask, NeighboursMeetingTheSameMasksShareOnePass) {
    MakeBoxAndMask(SpriteMaskInteraction::VisibleInsideMask);
    SpriteRenderer* second = Spawn("second", {-1, 0, 0})->AddComponent<SpriteRenderer>();
    second->SetSize({0.4f, 0.4f});
    second->SetColor({0, 0, 1, 1});
    second->SetSortingOrder(1);
    second->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    Render();
    EXPECT_EQ(m_draw.LastStats().maskGroups, 1);
    EXPECT_COLOR_NEAR(At({-1, 0}), (Color{0, 0, 1, 1}));
    EXPECT_COLOR_NEAR(At({-1, 0.35f}), RED);
}

}  // namespace
}  // namespace engine::test
