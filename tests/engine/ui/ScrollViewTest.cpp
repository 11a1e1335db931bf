/*
 * Tests a scrolling list: where it places its cells, how dragging moves them, and which pointers
 * reach them. Each test builds a list of cells with chosen heights, then measures cell edges on
 * the screen relative to the viewport, so layout and scroll offset are checked together. Drags go
 * through queued pointer events with a frame after each. A drag must also take the press away from
 * a button inside a cell, and whatever lies outside the viewport must not be hit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollView.hpp"

namespace engine::test {
namespace {

// A 300 x 200 list at the canvas centre whose content holds cells of the given heights.
class UiScroll : public UiFixture {
protected:
    // The content starts with no size, since the scroll view works it out from the cells, spacing
    // and padding. Inertia is off so that the content stops exactly where the finger leaves it and
    // positions can be compared as exact numbers.
    void Build(const std::vector<float>& heights, int perLine = 1) {
        m_view = Box("list", {0, 0}, {300, 200});
        m_scroll = m_view->AddComponent<ScrollView>();
        Object* content = Element("content", {0, 0}, {0, 0}, m_view);
        m_scroll->m_content = content->GetComponent<RectTransform>();
        m_scroll->m_spacing = 10;
        m_scroll->m_padding = 5;
        m_scroll->m_cellsPerLine = perLine;
        m_scroll->m_inertia = false;
        for (size_t i = 0; i < heights.size(); ++i) {
            Object* cell = Box("cell " + std::to_string(i), {0, 0}, {100, heights[i]}, content);
            m_cells.push_back(cell);
        }
        m_ui->Layout();
    }
    // Distance from the viewport's top edge to the cell's top edge, in canvas units.
    float TopOf(Object* cell) {
        // Lays out first, so a change made just before the call is included. The viewport's top
        // edge is at screen y 360 - 100 = 260; a negative result means the cell starts above it.
        m_ui->Layout();
        const RectTransform* rt = cell->GetComponent<RectTransform>();
        const RectF r = rt->GetRect();
        return rt->LocalToScreen({r.x, r.y + r.h}).y - (360 - 100);
    }
    // Measured from the canvas centre, not from the viewport's left edge, so a centred cell 100
    // wide gives -50.
    float LeftOf(Object* cell) {
        m_ui->Layout();
        const RectTransform* rt = cell->GetComponent<RectTransform>();
        return rt->LocalToScreen({rt->GetRect().x, 0}).x - 640;
    }

    Object* m_view = nullptr;
    ScrollView* m_scroll = nullptr;
    std::vector<Object*> m_cells;
};

TEST_F(UiScroll, CellsStackInSiblingOrder) {
    Build({50, 60, 50});
    // Padding 5 comes first, then each height plus the spacing: 5 + 50 + 10 = 65, and 65 + 60 + 10
    // = 135.
    EXPECT_FLOAT_EQ(TopOf(m_cells[0]), 5);
    EXPECT_FLOAT_EQ(TopOf(m_cells[1]), 65);
    EXPECT_FLOAT_EQ(TopOf(m_cells[2]), 135);
    EXPECT_FLOAT_EQ(LeftOf(m_cells[1]), -50);  // centred across
    EXPECT_FLOAT_EQ(m_scroll->GetContent()->GetSize().y, 5 + 50 + 10 + 60 + 10 + 50 + 5);

    m_cells[2]->SetSiblingIndex(0);
    m_ui->Layout();
    EXPECT_FLOAT_EQ(TopOf(m_cells[2]), 5);
    EXPECT_FLOAT_EQ(TopOf(m_cells[0]), 65);
}

TEST_F(UiScroll, HiddenCellsAndCellsPendingDestructionAreSkipped) {
    Build({50, 50, 50, 50});
    m_rt.runtime.Destroy(m_cells[1]);
    ASSERT_TRUE(m_cells[1]->IsPendingDestroy());  // still there until the end of the frame
    m_cells[2]->SetActive(false);
    m_ui->Layout();
    EXPECT_FLOAT_EQ(TopOf(m_cells[0]), 5);
    // Skipped cells take their spacing with them: cell 3 follows cell 0 directly, at 5 + 50 + 10.
    EXPECT_FLOAT_EQ(TopOf(m_cells[3]), 65);
    EXPECT_FLOAT_EQ(m_scroll->GetContent()->GetSize().y, 5 + 50 + 10 + 50 + 5);
}

TEST_F(UiScroll, SeveralCellsToALineFillRowsLeftToRight) {
    Build({40, 60, 50}, 2);
    EXPECT_FLOAT_EQ(LeftOf(m_cells[0]), -105);  // two 100-wide cells and a gap of 10, centred
    EXPECT_FLOAT_EQ(LeftOf(m_cells[1]), 5);
    EXPECT_FLOAT_EQ(TopOf(m_cells[1]), 5);
    EXPECT_FLOAT_EQ(TopOf(m_cells[0]), 5 + 10);  // centred in its 60-high cell
    // With several cells to a line each row is as high as the tallest cell of the list, 60. This
    // 50-high cell is alone in its row and is still centred in 60, hence the last 5.
    EXPECT_FLOAT_EQ(TopOf(m_cells[2]), 5 + 60 + 10 + 5);
}

TEST_F(UiScroll, DraggingScrollsAndClampsAtTheEnds) {
    Build({100, 100, 100, 100});  // 440 high in a 200 viewport: 240 to scroll
    Frame();
    Down(1, {0, -50});
    Frame();
    Move(1, {0, 0});
    Frame();
    // The content follows the finger by the full 50 since the press; nothing is lost to detecting
    // the drag.
    EXPECT_FLOAT_EQ(TopOf(m_cells[0]), 5 - 50);
    Move(1, {0, 150});
    Frame();
    EXPECT_FLOAT_EQ(TopOf(m_cells[0]), 5 - 200);
    // 450 above the press point, well outside the viewport: the drag goes on, but the content
    // stops at its limit of 240.
    Move(1, {0, 400});
    Frame();
    EXPECT_FLOAT_EQ(m_scroll->GetNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(TopOf(m_cells[0]), 5 - 240);
    Up(1, {0, 400});
    Frame();
    EXPECT_FALSE(m_scroll->IsDragging());
    m_scroll->SetNormalizedPosition(0);
    m_ui->Layout();
    EXPECT_FLOAT_EQ(TopOf(m_cells[0]), 5);
}

TEST_F(UiScroll, ADragStartedOnACellScrollsInsteadOfClicking) {
    Build({100, 100, 100, 100});
    auto* button = m_cells[0]->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add(this, 0, [&] { ++clicks; });
    Frame();
    // The viewport's top is at y = 100; below it come the padding of 5 and half the cell's height.
    const Vector2 onCell{0, 100 - 5 - 50};
    Down(1, onCell);
    Frame();
    EXPECT_EQ(button->GetState(), SelectionState::Pressed);
    Move(1, onCell + Vector2{0, 30});
    Frame();
    // Once the list takes over the drag, the button loses its pressed state, so the release over
    // the same cell is no click.
    EXPECT_TRUE(m_scroll->IsDragging());
    EXPECT_NE(button->GetState(), SelectionState::Pressed);
    Up(1, onCell + Vector2{0, 30});
    Frame();
    EXPECT_EQ(clicks, 0);

    const Vector2 moved = onCell + Vector2{0, 30};  // the cell went up with the content
    Down(1, moved);
    Frame();
    Up(1, moved);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScroll, TheViewportClipsPointers) {
    Build({100, 100, 100, 100});
    // The third cell lies below the viewport's bottom edge (y = -100) until the list scrolls.
    const Vector2 belowView = Screen({0, -130});
    EXPECT_EQ(m_ui->RaycastGraphic(belowView), nullptr);
    m_scroll->SetNormalizedPosition(1);
    m_ui->Layout();
    // Scrolled by 240, cell 3 starts 335 - 240 = 95 below the top edge and covers y 5 down to -95,
    // so -80 hits it.
    EXPECT_EQ(m_ui->RaycastGraphic(Screen({0, -80})), m_cells[3]);
    EXPECT_EQ(m_ui->RaycastGraphic(Screen({0, 150})), nullptr);  // cell 1, scrolled out above
}

}  // namespace
}  // namespace engine::test
