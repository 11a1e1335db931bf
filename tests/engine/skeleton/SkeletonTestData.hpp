#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonState.hpp"
#include "engine/skeleton/TrackEntry.hpp"

namespace engine::test {

inline SkeletonEvent Mark(const char* name, float time) { return {name, time, 0, 0, ""}; }

// A small skeleton: "walk" 1 s with marks at 0, 0.25 and 1 s, "open" 0.5 s with one mark,
// "flash" of zero length; skins "default", "red", "hat".
inline std::shared_ptr<const SkeletonData> MakeTestSkeleton() {
    SkeletonData data("test", "testkind");
    Skin base("default");
    base.SetAttachment("body", "plain");
    base.SetAttachment("eyes", "round");
    data.AddSkin(base);
    Skin red("red");
    red.SetAttachment("body", "red-body");
    data.AddSkin(red);
    Skin hat("hat");
    hat.SetAttachment("hat", "crown");
    data.AddSkin(hat);
    data.AddAnimation({"walk", 1.0f, {Mark("start", 0.0f), {"step", 0.25f, 7, 0.5f, "left"}, Mark("end", 1.0f)}});
    data.AddAnimation({"open", 0.5f, {Mark("click", 0.2f)}});
    data.AddAnimation({"flash", 0.0f, {Mark("pop", 0.0f)}});
    return std::make_shared<const SkeletonData>(std::move(data));
}

// Records the callbacks of a state as "complete:walk", "event:walk:step".
struct CallbackLog {
    std::vector<std::string> lines;
    void OnComplete(TrackEntry& entry) { lines.push_back("complete:" + entry.GetAnimationName()); }
    void OnEvent(TrackEntry& entry, const SkeletonEvent& e) {
        lines.push_back("event:" + entry.GetAnimationName() + ":" + e.name);
    }
    void Listen(SkeletonState& state) {
        state.completeEvent.Add(this, &CallbackLog::OnComplete);
        state.animationEvent.Add(this, &CallbackLog::OnEvent);
    }
    size_t Count(const std::string& line) const {
        size_t n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

}  // namespace engine::test
