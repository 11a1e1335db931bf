/*
 * Reads a text script of timed key and touch changes into a list of entries ordered by step, which
 * Input later plays. Load reads the file and logs problems; Parse does the work on text alone and
 * hands its errors back to the caller. Each line is cut at a comment mark, split into words and
 * checked from left to right, and becomes one entry holding a ready InputEvent. A script is
 * accepted whole or not at all.
 */
#include "engine/input/InputScript.hpp"

#include <SDL_keyboard.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/input/ScriptText.hpp"
#include "engine/log/Log.hpp"

namespace engine {

std::optional<InputScript> InputScript::Parse(std::string_view text, std::vector<std::string>* errors) {
    InputScript script;
    bool ok = true;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        ok = false;
        if (errors) errors->push_back("line " + std::to_string(lineNo) + ": " + why);
    };
    size_t pos = 0;
    // Runs up to and including text.size(), so a last line without a newline is read as well;
    // setting pos one past the size ends the loop. Blank lines count too, which keeps the numbers
    // in messages true to the text.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = ScriptWords(line);
        if (w.empty()) continue;
        Entry e;
        e.line = lineNo;
        // The step is relative to where playback begins, not to the start of the game, so 0 is the
        // earliest.
        if (!ParseScriptNumber(w[0], e.step) || e.step < 0) {
            fail("\"" + std::string(w[0]) + "\" is not a step number (0 or more)");
            continue;
        }
        if (w.size() < 3) {
            fail("expected \"<step> key down|up <name>\" or \"<step> touch down|move|up|cancel <id> ...\"");
            continue;
        }
        if (w[1] == "key") {
            if (w[2] != "down" && w[2] != "up") {
                fail("key takes down or up, not \"" + std::string(w[2]) + "\"");
                continue;
            }
            if (w.size() != 4) {
                fail("expected one key name after \"key " + std::string(w[2]) + "\"");
                continue;
            }
            std::string name(w[3]);
            SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
            if (code == SDL_SCANCODE_UNKNOWN) {
                fail("unknown key name \"" + name + "\"");
                continue;
            }
            e.event.type = w[2] == "down" ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            e.event.key = code;
        } else if (w[1] == "touch") {
            std::string_view verb = w[2];
            if (verb == "down") e.event.type = InputEvent::Type::PointerDown;
            else if (verb == "move") e.event.type = InputEvent::Type::PointerMove;
            else if (verb == "up") e.event.type = InputEvent::Type::PointerUp;
            else if (verb == "cancel") e.event.type = InputEvent::Type::PointerCancel;
            else {
                fail("touch takes down, move, up or cancel, not \"" + std::string(verb) + "\"");
                continue;
            }
            bool needsPos = verb == "down" || verb == "move";
            bool mayHavePos = verb == "up";
            size_t n = w.size();
            if (n < 4 || !ParseScriptNumber(w[3], e.event.pointerId)) {
                fail("touch " + std::string(verb) + " needs a touch id (an integer)");
                continue;
            }
            // Six words carry a position, four do not. "10 touch up 1 640 360" lifts at that
            // point, while "10 touch up 1" clears hasPosition and the touch ends where it was. A
            // down or move must have a position; a cancel must not.
            if (n == 6 && (needsPos || mayHavePos)) {
                if (!ParseScriptNumber(w[4], e.event.position.x) || !ParseScriptNumber(w[5], e.event.position.y)) {
                    fail("touch position must be two numbers");
                    continue;
                }
            } else if (!needsPos && n == 4) {
                e.event.hasPosition = false;
            } else {
                fail(needsPos ? "touch " + std::string(verb) + " needs <id> <x> <y>"
                              : "unexpected words after touch " + std::string(verb) + " <id>");
                continue;
            }
        } else {
            fail("expected key or touch, not \"" + std::string(w[1]) + "\"");
            continue;
        }
        script.m_entries.push_back(e);
    }
    // Checked only after the loop, so one pass reports the errors of all bad lines and not just
    // the first.
    if (!ok) return std::nullopt;
    // Playback stops at the first entry not yet due, so the steps must ascend. The sort is stable
    // because lines of one step take effect in written order: a down followed by an up must not be
    // swapped.
    std::stable_sort(script.m_entries.begin(), script.m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.step < b.step; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("input script %s: cannot be read; nothing plays", path.c_str());
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::vector<std::string> errors;
    // An empty file is no error: it gives a script with no entries, which ends as soon as it is
    // played in a running game.
    auto script = Parse(buffer.str(), &errors);
    for (auto& e : errors) Log::Error("input script %s: %s", path.c_str(), e.c_str());
    if (!script) Log::Error("input script %s: rejected; nothing plays", path.c_str());
    return script;
}

}  // namespace engine
