#pragma once
#include <SDL_events.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/input/Pointer.hpp"
#include "engine/input/PointerDispatcher.hpp"
#include "engine/render/Affine2D.hpp"
#include "engine/render/PointF.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/LifeToken.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/UiEventReceiver.hpp"

namespace engine {

class Canvas;
class Graphic;
class Input;
class Object;
class Painter;
class UiTarget;

// Lays out, draws and routes pointers to the canvases of the active and the persistent scene.
//
// Frame: FrameStart (a runtime system hook, after Input's own, before the fixed steps) lays out
// and sends the frame's pointer events, so game code sees them before the steps read the touch
// count; Draw, called by the app after the world, lays out again and draws every canvas.
// Pointers: each finger by its id (see PointerDispatcher: enter, exit, down, up; a touch that
// slides onto an element enters it; an element is released only when its own finger lifts or
// slides off; a cancelled touch counts as lifted but clicks nothing). Hit tests run over the
// raycast graphics in reverse draw order, each clipped to its scroll viewports; the first one
// under the pointer decides: the nearest object from it upwards with an enabled event receiver
// takes the pointer, and if there is none the pointer is blocked. An element hidden under a held
// finger gets its exit (and its up, for the finger that pressed it) at the next dispatch.
class UiSystem : public RuntimeSystem {
public:
    static constexpr float DRAG_THRESHOLD = 10;  // logical pixels a press moves before it drags

    // Adds itself to the runtime's systems (add the Input first) and is UiSystem::Current()
    // until destroyed. Pointers come from `input`, or Input::Current() when it is null.
    explicit UiSystem(Runtime& runtime, Input* input = nullptr);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    static UiSystem* Current();

    // The logical screen the canvases cover (the 1280 x 720 logical space by default).
    void SetScreenSize(Vector2 size) { m_screen = size; }
    Vector2 GetScreenSize() const { return m_screen; }

    void FrameStart() override;
    void Layout();
    void Draw(Painter& painter);
    // Lays out, then sends the events of these pointers as they stand this frame.
    void DispatchPointers(std::span<const Pointer> pointers);
    // Keyboard text for the focused input field: SDL_TEXTINPUT, Backspace, Return. True when
    // the event was taken.
    bool HandleEvent(const SDL_Event& event);

    // The topmost raycast graphic's object at a logical point, and the object that would take a
    // pointer there (null when nothing does or a graphic without a receiver blocks it), as of
    // the last layout (an element destroyed since is passed over).
    Object* RaycastGraphic(Vector2 screen) const;
    Object* TargetAt(Vector2 screen) const;

    Object* GetSelected() const { return m_selected.Get(); }
    // Deselects the old element and selects the new one (null for none).
    void SetSelected(Object* object);

private:
    friend class UiTarget;
    friend class Canvas;
    struct DrawItem {
        Graphic* graphic = nullptr;
        Affine2D matrix;  // the element's space turned y down, to logical screen
        RectF rect;       // in that space
        RectF clip;       // logical screen, when clipped
        bool clipped = false;
        LifeToken life;   // the order is kept between draws: hits skip a graphic destroyed since
    };
    struct Group {
        int tier = 0;  // 0 camera canvases, 1 overlays
        int order = 0;
        Canvas* root = nullptr;
        std::vector<DrawItem> items;
    };
    // A finger that went down on an element.
    struct Track {
        int64_t id = 0;
        Handle<Object> pressed;
        Handle<Object> drag;  // the drag handler above the pressed element, if any
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool dragging = false;
        bool pressReleased = false;  // a drag elsewhere took the press over
        bool ended = false;
    };

    void LayoutCanvas(Canvas& canvas);
    // Scales a root canvas and sets its object's world pose; false when it has no camera.
    bool PlaceRoot(Canvas& canvas);
    void Visit(Object& object, const Affine2D& parentToScreen, const RectF& parentRect, size_t group,
               const RectF* clip, bool isRoot);
    const Graphic* HitGraphic(Vector2 screen) const;
    Object* ResolveCached(Vector2 screen);
    UiTarget* TargetFor(Object* object);
    Track* FindTrack(int64_t id);
    const Pointer* CurrentPointer(int64_t id) const;
    void UpdateDrags();  // drags of the pointers being dispatched; ends finished tracks
    void EndTrack(Track& track, Vector2 position);

    // Sends to the receivers of an object; exit, up, end of drag and deselect reach disabled
    // ones too, so that what began also ends.
    enum class Kind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Select, Deselect };
    void Deliver(Object* object, Kind kind, const UiPointerEvent& event);
    void OnTargetDown(UiTarget& target, const PointerEventData& data);
    void OnTargetUp(UiTarget& target, const PointerEventData& data);

    Runtime& m_runtime;
    Input* m_input;
    UiSystem* m_previous = nullptr;
    Vector2 m_screen{1280, 720};
    std::vector<Group> m_groups;
    std::vector<const DrawItem*> m_order;  // draw order
    std::vector<const Object*> m_viewports;  // clip what lies under them (scroll views)
    PointerDispatcher m_dispatcher;
    std::vector<std::unique_ptr<UiTarget>> m_targets;
    std::vector<Track> m_tracks;
    std::vector<std::pair<Vector2, Object*>> m_resolved;  // hit results of one dispatch
    std::span<const Pointer> m_pointers;
    Handle<Object> m_selected;
};

}  // namespace engine
