#pragma once
#include "engine/render/Color.hpp"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class TextEffect { None, Outline, Shadow };

// How a text is drawn. Sizes are in the caller's coordinates; text runs along +x and its lines
// go toward +y (in a y-up world, draw under Scale(1, -1)). The anchor point passed with the text
// is where the alignment puts the block: left/centre/right edge, top/middle/bottom edge.
struct TextStyle {
    float size = 32;  // em size
    bool bold = false;
    Color color = Color::White();
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    TextEffect effect = TextEffect::None;
    Color effectColor = {0, 0, 0, 0.6f};
    float effectSize = 2;  // outline thickness, or shadow offset toward +x and +y
};

}  // namespace engine
