/*
 * Reads a level replay from text into timed actions, expectations and level settings. Load reads
 * the file and hands its text to Parse, which handles header lines first and treats any other line
 * as an action. A bad line adds a message and reading goes on, so one pass reports problems from
 * the whole text. Only if no message was added are the actions sorted and the replay returned.
 */
#include "app/LevelReplay.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/input/InputScript.hpp"
#include "engine/input/ScriptText.hpp"

namespace velspan {

namespace {

using engine::ParseScriptNumber;
using engine::ScriptWords;

// A bare prefix such as "ui:" names nothing and is refused; whether the button or object exists
// isn't checked here.
bool ValidTarget(std::string_view t) {
    if (t.empty()) return false;
    if (t.starts_with("ui:") || t.starts_with("obj:")) return t.size() > t.find(':') + 1;
    return true;
}

}  // namespace

std::optional<LevelReplay> LevelReplay::Parse(std::string_view text, std::vector<std::string>& errors) {
    LevelReplay replay;
    // The caller's list may already hold messages, so success is judged by whether this call added
    // more.
    const size_t errorsBefore = errors.size();
    int lineNo = 0;
    size_t pos = 0;
    // Setting pos to size + 1 after the last line ends the loop. For "a\nb" (size 3) pos goes 0,
    // 2, 4. Empty text counts as one blank line and gives an empty replay.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view full = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        std::string_view line = full;
        // The comment is cut before splitting into words, so "#" can't be part of a name or value.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = ScriptWords(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) { errors.push_back("line " + std::to_string(lineNo) + ": " + why); };

        if (w[0] == "velspan-replay") {
            if (w.size() != 2 || w[1] != "1") fail("only \"velspan-replay 1\" is known");
            continue;
        }
        if (w[0] == "level") {
            int index = 0;
            if (w.size() == 3 && ParseScriptNumber(w[1], index) && index >= 0) {
                replay.levelIndex = index;
                replay.levelName = std::string(w[2]);
            } else if (w.size() == 2) {
                replay.levelName = std::string(w[1]);
            } else {
                fail("expected \"level <index> <name>\" or \"level <name>\"");
            }
            continue;
        }
        if (w[0] == "hash") continue;  // the recorder's stamp; nothing checks it here
        if (w[0] == "ads") {
            if (w.size() != 2 || (w[1] != "none" && w[1] != "rewarded")) fail("expected \"ads none\" or \"ads rewarded\"");
            else replay.ads = std::string(w[1]);
            continue;
        }
        if (w[0] == "expect" || w[0] == "expect-rewarded") {
            auto& into = w[0] == "expect" ? replay.expect : replay.expectRewarded;
            if (w.size() < 2) fail("expect needs key=value pairs");
            // Splits at the first "=", so "a=b=c" stores "b=c" under "a". A key given twice keeps
            // the later value, also across several expect lines.
            for (size_t i = 1; i < w.size(); ++i) {
                size_t eq = w[i].find('=');
                if (eq == std::string_view::npos || eq == 0 || eq + 1 == w[i].size()) {
                    fail("\"" + std::string(w[i]) + "\" is not key=value");
                    continue;
                }
                into[std::string(w[i].substr(0, eq))] = std::string(w[i].substr(eq + 1));
            }
            continue;
        }

        Action a;
        a.line = lineNo;
        // Index of the verb: 1 after a plain tick, 2 after "pause +30", so the checks below count
        // words from it.
        size_t first = 1;
        if (w[0] == "pause") {
            if (w.size() < 2 || !w[1].starts_with("+") || !ParseScriptNumber(w[1].substr(1), a.tick) || a.tick < 0) {
                fail("expected \"pause +<ticks> ...\"");
                continue;
            }
            a.whilePaused = true;
            first = 2;
        } else if (!ParseScriptNumber(w[0], a.tick) || a.tick < 0) {
            fail("\"" + std::string(w[0]) + "\" is not a tick number (0 or more), nor a known line");
            continue;
        }
        if (w.size() <= first) {
            fail("nothing to do at this tick");
            continue;
        }
        std::string_view verb = w[first];
        if (verb == "down" || verb == "press" || verb == "up" || verb == "release" || verb == "tap") {
            if (w.size() != first + 2 || !ValidTarget(w[first + 1])) {
                fail("expected \"" + std::string(verb) + " <button>\"");
                continue;
            }
            a.kind = verb == "tap" ? Kind::Tap : (verb == "down" || verb == "press") ? Kind::Down : Kind::Up;
            a.target = std::string(w[first + 1]);
        } else if (verb == "check") {
            // Seven words from the verb on: check, red, x, y, blue, x, y. Pause lines can't carry
            // a check.
            if (a.whilePaused || w.size() != first + 7 || w[first + 1] != "red" || w[first + 4] != "blue" ||
                !ParseScriptNumber(w[first + 2], a.red[0]) || !ParseScriptNumber(w[first + 3], a.red[1]) ||
                !ParseScriptNumber(w[first + 5], a.blue[0]) || !ParseScriptNumber(w[first + 6], a.blue[1])) {
                fail("expected \"<tick> check red <x> <y> blue <x> <y>\"");
                continue;
            }
            a.kind = Kind::Check;
        } else if (verb == "key" || verb == "touch") {
            // Borrows the input script parser by rebuilding the line with time 0. Only the event
            // is kept from the result; the timing stays in a.tick.
            std::string rawLine = "0";
            for (size_t i = first; i < w.size(); ++i) rawLine += " " + std::string(w[i]);
            std::vector<std::string> rawErrors;
            auto script = engine::InputScript::Parse(rawLine, &rawErrors);
            if (!script || script->Entries().size() != 1) {
                // Drops the inner parser's text up to the first ": ", since fail puts this file's
                // line number in front.
                for (auto& e : rawErrors) fail(e.substr(e.find(": ") == std::string::npos ? 0 : e.find(": ") + 2));
                if (rawErrors.empty()) fail("bad raw input");
                continue;
            }
            a.kind = Kind::Raw;
            a.raw = script->Entries().front().event;
        } else {
            fail("unknown action \"" + std::string(verb) + "\"");
            continue;
        }
        replay.actions.push_back(a);
    }
    if (errors.size() != errorsBefore) return std::nullopt;
    // Lines may be written in any order: 200, pause +30, 120 becomes 120, 200, pause +30. The
    // stable sort keeps file order among equal ticks, so an up and a down on the same tick aren't
    // swapped.
    std::stable_sort(replay.actions.begin(), replay.actions.end(), [](const Action& x, const Action& y) {
        if (x.whilePaused != y.whilePaused) return !x.whilePaused;
        return x.tick < y.tick;
    });
    return replay;
}

// An unreadable file gives one message without a line number; an empty one still goes through
// Parse.
std::optional<LevelReplay> LevelReplay::Load(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back("cannot read the replay file");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), errors);
}

}  // namespace velspan
