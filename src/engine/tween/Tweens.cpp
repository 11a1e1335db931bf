/*
 * Backs the tween shortcuts: a made tween goes to the bound manager and the caller gets a handle
 * to it, or a dead handle when none is bound.
 */
#include "engine/tween/Tweens.hpp"

#include "engine/log/Log.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/TweenSequence.hpp"

namespace engine::Tweens {

TweenHandle Start(std::shared_ptr<Tween> tween) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        Log::Error("tweens: no tween manager is bound; the tween is dropped");
        return {};
    }
    // Taken before the hand-over, because the move on the next line leaves tween null.
    TweenHandle handle(tween);
    manager->Add(std::move(tween));
    return handle;
}

bool CheckAccessors(bool hasGet, bool hasSet, const char* what) {
    if (hasGet && hasSet) return true;
    Log::Error("tweens: %s needs both a getter and a setter; no tween made", what);
    return false;
}

TweenSequenceHandle Sequence(LifeToken target) {
    auto sequence = std::make_shared<TweenSequence>(std::move(target));
    if (!Start(sequence).IsActive()) return {};
    return TweenSequenceHandle(sequence);
}

}  // namespace engine::Tweens
