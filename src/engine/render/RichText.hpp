#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.hpp"

namespace engine {

// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Colour tags in label text:
//   <color="red">  <color=red>  <color=#FF0000>  <color="#FF000080">  <#00FFFF>   ...   </color>
// Tags nest; a tag left open colours the text to the end; a </color> with nothing open is dropped.
// Anything else between angle brackets (an unknown tag, a bad colour) stays as text.
// Tag colours take the base colour's alpha as a factor, so fading a label fades all of it.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor);
};

}  // namespace engine
