/*
 * Splits tagged label text into runs of one colour. Parse scans once from left to right,
 * collecting plain characters in pending and asking ReadTag about each bracketed stretch. A
 * recognised tag flushes pending through Append in the colour valid so far, then changes the stack
 * of open colours. The top of that stack, or the base colour when it is empty, colours what
 * follows.
 */
#include "engine/render/RichText.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine {
namespace {

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, so bytes above 127 must pass
               // through unsigned char.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::optional<Color> ColorValue(std::string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    // front() below needs at least one character; color="" ends here and stays text.
    if (value.empty()) return std::nullopt;
    return value.front() == '#' ? Color::TryParseHex(value) : Color::FromName(value);
}

enum class TagKind { Open, Close, Text };

// What the tag body (between '<' and '>') means; an opening tag's colour goes to color.
TagKind ReadTag(std::string_view body, Color& color) {
    if (body.size() == 6 && StartsWithIgnoreCase(body, "/color")) return TagKind::Close;
    std::optional<Color> value;
    if (!body.empty() && body.front() == '#') {
        value = Color::TryParseHex(body);
    } else if (StartsWithIgnoreCase(body, "color=")) {
        value = ColorValue(body.substr(6));
    }
    if (!value) return TagKind::Text;
    color = *value;
    return TagKind::Open;
}

// Neighbouring runs of equal colour are joined and empty ones never made, so a tag that changes
// nothing does not split the text.
void Append(std::vector<TextRun>& runs, std::string& pending, const Color& color) {
    if (pending.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += pending;
    } else {
        runs.push_back({pending, color});
    }
    pending.clear();
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& baseColor) {
    std::vector<TextRun> runs;
    std::vector<Color> open;
    std::string pending;
    Color current = baseColor;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                Color color;
                switch (ReadTag(text.substr(i + 1, close - i - 1), color)) {
                    case TagKind::Close:
                        Append(runs, pending, current);
                        if (!open.empty()) open.pop_back();
                        current = open.empty() ? baseColor : open.back();
                        i = close + 1;
                        continue;
                    case TagKind::Open:
                        Append(runs, pending, current);
                        // With a base alpha of 0.5, <#FF000080> ends at 128/255 * 0.5, about 0.25.
                        // An outer tag's alpha is not a factor.
                        color.a *= baseColor.a;
                        open.push_back(color);
                        current = color;
                        i = close + 1;
                        continue;
                    // Leaves the switch only, so just the '<' is kept and scanning resumes right
                    // after it. In "<<color=red>" the first '<' is text and the second opens a
                    // tag.
                    case TagKind::Text: break;
                }
            }
        }
        pending += text[i];
        ++i;
    }
    Append(runs, pending, current);
    return runs;
}

}  // namespace engine
