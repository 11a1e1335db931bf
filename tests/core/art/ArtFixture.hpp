#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameAreas.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"
#include "engine/skeleton/SkeletonState.hpp"

namespace velspan::test {

inline std::string ReadAsset(const std::string& relative) {
    std::ifstream in(std::string(VELSPAN_SOURCE_DIR) + "/assets/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped skeleton data and the game's drawers, bound as current, with a headless canvas.
class ArtFixture : public ::testing::Test {
protected:
    void SetUp() override {
        library.LoadFolder(std::string(VELSPAN_SOURCE_DIR) + "/assets/skeletons");
        RegisterSkeletonDrawers(drawers, BallLookBook::Parse(ReadAsset("catalogues/skin-looks.json")));
    }

    // A state of the named data in skin, playing animation at time s.
    std::unique_ptr<engine::SkeletonState> Pose(const std::string& data, const std::string& skin,
                                                const std::string& animation, float time, bool loop = true) {
        auto state = std::make_unique<engine::SkeletonState>(library.Find(data));
        if (!skin.empty()) state->SetSkin(skin);
        if (!animation.empty() && state->SetAnimation(0, animation, loop)) state->Update(time);
        return state;
    }

    // Draws state fitted into cell (logical pixels), as an interface skeleton would be.
    void DrawInto(engine::Painter& painter, const engine::SkeletonState& state, const engine::RectF& cell) {
        const engine::RectF& b = state.GetData()->GetBounds();
        const float scale = std::min(cell.w / b.w, cell.h / b.h);
        painter.PushTransform();
        painter.Translate(cell.x + cell.w * 0.5f, cell.y + cell.h * 0.5f);
        painter.Scale(scale, -scale);
        painter.Translate(-(b.x + b.w * 0.5f), -(b.y + b.h * 0.5f));
        drawers.Draw(painter, state.GetPose());
        painter.PopTransform();
    }

    engine::SkeletonDataLibrary library;
    engine::SkeletonDrawerRegistry drawers;
};

}  // namespace velspan::test
