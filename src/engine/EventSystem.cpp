#include "engine/EventSystem.h"

#include <algorithm>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Input.h"
#include "engine/Mask.h"
#include "engine/Physics2D.h"
#include "engine/PointerEvents.h"
#include "engine/Screen.h"
#include "engine/Shutdown.h"
#include "engine/World.h"

namespace engine {

namespace {

struct Press {
    bool active = false;
    Vec2 pressPosition;
    Vec2 lastPosition;
    PointerButton button = PointerButton::Left;
    bool dragging = false;
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> downTarget;
    Ref<SceneObject> upTarget;
    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;
    // The drag receiver's object when there is one, else the nearest begin / end receivers.
    Ref<SceneObject> dragBeginTarget;
    Ref<SceneObject> dragEndTarget;
};

// What the draw order is built from, kept while the tree stays the same (World::TreeVersion): the
// canvases, and the graphics of the domains in the order they last sorted in. The sort itself is
// redone on each call, since sorting properties change without touching the tree.
struct DrawCache {
    uint64_t version = 0;
    std::vector<Canvas*> canvases;
    bool built = false;
    std::vector<Canvas*> domains;
    std::vector<Graphic*> graphics;
};

struct State {
    float dragThreshold = 10;
    DrawCache draw;
    Press press;
    Ref<SceneObject> hovered;
    const SceneObject* lastClick = nullptr;  // identities, never dereferenced
    const SceneObject* lastDrag = nullptr;
    int screenWidth = 0, screenHeight = 0;
};

State& S() {
    static State s;
    static const bool hooked = (RegisterShutdownHook([] { EventSystem::Reset(); }), true);
    (void)hooked;
    return s;
}

bool UnderDisabledCanvas(const SceneObject& object) {
    for (const SceneObject* o = object.parent(); o; o = o->parent())
        if (Canvas* c = o->Get<Canvas>(); c && !c->enabled()) return true;
    return false;
}

// Graphics of one sorting canvas's subtree in hierarchy order; nested override canvases (and
// disabled ones) are left to themselves.
void CollectGraphics(const SceneObject& object, const Canvas& domain, std::vector<Graphic*>& out) {
    if (&object != domain.sceneObject())
        if (Canvas* c = object.Get<Canvas>(); c && (!c->enabled() || c->overrideSorting())) return;
    for (Graphic* g : object.GetAll<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (int i = 0; i < object.childCount(); ++i) {
        const SceneObject* child = object.GetChild(i);
        if (child->activeSelf()) CollectGraphics(*child, domain, out);
    }
}

bool Hittable(const Graphic& g, Vec2 point) {
    if (!g.raycastTarget() || !g.isActiveAndEnabled()) return false;
    Canvas* canvas = g.canvas();
    if (!canvas) return false;
    auto* raycaster = canvas->sceneObject()->Get<GraphicRaycaster>();
    if (!raycaster || !raycaster->isActiveAndEnabled()) return false;
    if (!g.ContainsScreenPoint(point)) return false;
    for (const SceneObject* o = g.sceneObject(); o; o = o->parent())
        for (Mask* m : o->GetAll<Mask>())
            if (m->enabled() && !m->ContainsScreenPoint(point)) return false;
    return CanvasGroup::BlocksRaycastsAt(*g.sceneObject());
}

// The first UI hit from the top (nothing below it is tested); under the UI, the world's colliders
// seen through the main camera.
SceneObject* TopHit(Vec2 point) {
    auto drawn = EventSystem::DrawOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (Hittable(**it, point)) return (*it)->sceneObject();
    return Physics2D::ObjectAtScreenPoint(point);
}

PointerEvent MakeEvent(const Press& p, Vec2 position, Vec2 delta) {
    PointerEvent e;
    e.position = position;
    e.pressPosition = p.pressPosition;
    e.delta = delta;
    e.button = p.button;
    e.pressTarget = p.pressTarget;
    e.dragging = p.dragging;
    return e;
}

// Calls every live Receiver behaviour of object; each call guarded, the object may die on the way.
template <typename Receiver, typename Fn>
void Send(const Ref<SceneObject>& target, const char* what, Fn fn) {
    SceneObject* object = target.get();
    if (!object) return;
    std::vector<Ref<Component>> receivers;
    for (Component* c : object->components())
        if (dynamic_cast<Receiver*>(c)) receivers.emplace_back(c);
    std::string where;
    for (auto& ref : receivers) {
        Component* c = ref.get();
        if (!c || !EventSystem::IsLiveReceiver(*c)) continue;
        if (where.empty()) where = object->path() + ": " + what;
        Guarded(where, [&] { fn(*dynamic_cast<Receiver*>(c)); });
    }
}

SceneObject* HoverReceiver(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent())
        for (Component* c : o->components())
            if ((dynamic_cast<PointerEnterReceiver*>(c) || dynamic_cast<PointerExitReceiver*>(c)) &&
                EventSystem::IsLiveReceiver(*c))
                return o;
    return nullptr;
}

void UpdateHover(Vec2 position) {
    State& s = S();
    SceneObject* now = HoverReceiver(TopHit(position));
    if (now == s.hovered.get()) return;
    Ref<SceneObject> old = s.hovered;
    s.hovered = Ref<SceneObject>(now);
    PointerEvent e = MakeEvent(s.press, position, {});
    Send<PointerExitReceiver>(old, "pointer exit", [&](PointerExitReceiver& r) { r.OnPointerExit(e); });
    Send<PointerEnterReceiver>(s.hovered, "pointer enter",
                               [&](PointerEnterReceiver& r) { r.OnPointerEnter(e); });
}

void BeginPress(Vec2 position, PointerButton button) {
    State& s = S();
    SceneObject* hit = TopHit(position);
    Press& p = s.press;
    p = Press{};
    p.active = true;
    p.pressPosition = position;
    p.lastPosition = position;
    p.button = button;
    p.downTarget = Ref<SceneObject>(EventSystem::FindReceiver<PointerDownReceiver>(hit));
    p.upTarget = Ref<SceneObject>(EventSystem::FindReceiver<PointerUpReceiver>(hit));
    p.clickTarget = Ref<SceneObject>(EventSystem::FindReceiver<ClickReceiver>(hit));
    p.dragTarget = Ref<SceneObject>(EventSystem::FindReceiver<DragReceiver>(hit));
    p.dragBeginTarget =
        p.dragTarget ? p.dragTarget : Ref<SceneObject>(EventSystem::FindReceiver<DragBeginReceiver>(hit));
    p.dragEndTarget =
        p.dragTarget ? p.dragTarget : Ref<SceneObject>(EventSystem::FindReceiver<DragEndReceiver>(hit));
    p.pressTarget = p.downTarget ? p.downTarget : p.clickTarget;
    PointerEvent e = MakeEvent(p, position, {});
    Send<PointerDownReceiver>(p.downTarget, "pointer down",
                              [&](PointerDownReceiver& r) { r.OnPointerDown(e); });
}

void MovePress(Vec2 position) {
    State& s = S();
    Press& p = s.press;
    Vec2 delta = position - p.lastPosition;
    p.lastPosition = position;
    bool draggable = p.dragTarget || p.dragBeginTarget || p.dragEndTarget;
    if (!p.dragging && draggable && (position - p.pressPosition).magnitude() >= s.dragThreshold) {
        p.dragging = true;
        const Ref<SceneObject>& taker = p.dragTarget        ? p.dragTarget
                                        : p.dragBeginTarget ? p.dragBeginTarget
                                                            : p.dragEndTarget;
        s.lastDrag = taker.get();
        PointerEvent e = MakeEvent(p, position, delta);
        Send<DragBeginReceiver>(p.dragBeginTarget, "begin drag",
                                [&](DragBeginReceiver& r) { r.OnBeginDrag(e); });
    }
    if (p.dragging && delta != Vec2{}) {
        PointerEvent e = MakeEvent(p, position, delta);
        Send<DragReceiver>(p.dragTarget, "drag", [&](DragReceiver& r) { r.OnDrag(e); });
    }
}

void EndPress(Vec2 position) {
    State& s = S();
    Press p = s.press;
    s.press = Press{};
    SceneObject* hit = TopHit(position);
    PointerEvent e = MakeEvent(p, position, {});
    Send<PointerUpReceiver>(p.upTarget, "pointer up", [&](PointerUpReceiver& r) { r.OnPointerUp(e); });
    if (!p.dragging && p.clickTarget &&
        EventSystem::FindReceiver<ClickReceiver>(hit) == p.clickTarget.get()) {
        s.lastClick = p.clickTarget.get();
        Send<ClickReceiver>(p.clickTarget, "click", [&](ClickReceiver& r) { r.OnPointerClick(e); });
    }
    if (p.dragging) {
        Ref<SceneObject> drop(EventSystem::FindReceiver<DropReceiver>(hit));
        Send<DropReceiver>(drop, "drop", [&](DropReceiver& r) { r.OnDrop(e); });
        Send<DragEndReceiver>(p.dragEndTarget, "end drag", [&](DragEndReceiver& r) { r.OnEndDrag(e); });
    }
}

void FitCanvasesIfScreenChanged() {
    State& s = S();
    if (s.screenWidth == Screen::width() && s.screenHeight == Screen::height()) return;
    s.screenWidth = Screen::width();
    s.screenHeight = Screen::height();
    for (Canvas* c : SceneObject::FindAll<Canvas>())
        if (c->enabled()) c->FitToScreen();
}

}  // namespace

std::vector<Graphic*> EventSystem::DrawOrder() {
    struct Domain {
        Canvas* canvas;
        int overlay, layer, order;
    };
    DrawCache& cache = S().draw;
    if (cache.version != detail::World::TreeVersion()) {
        cache.version = detail::World::TreeVersion();
        cache.canvases = SceneObject::FindAll<Canvas>();
        cache.built = false;
    }
    std::vector<Domain> domains;
    for (Canvas* c : cache.canvases) {
        if (!c->enabled() || c->sortingCanvas() != c || UnderDisabledCanvas(*c->sceneObject())) continue;
        domains.push_back(
            {c, c->renderMode() == RenderMode::Overlay ? 1 : 0, c->sortingLayerIndex(), c->sortingOrder()});
    }
    // Stable: equal keys keep tree order, the later one on top.
    std::stable_sort(domains.begin(), domains.end(), [](const Domain& a, const Domain& b) {
        if (a.overlay != b.overlay) return a.overlay < b.overlay;
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order < b.order;
    });
    std::vector<Canvas*> order;
    order.reserve(domains.size());
    for (const Domain& d : domains) order.push_back(d.canvas);
    if (!cache.built || order != cache.domains) {
        cache.graphics.clear();
        for (Canvas* c : order) CollectGraphics(*c->sceneObject(), *c, cache.graphics);
        cache.domains = std::move(order);
        cache.built = true;
    }
    return cache.graphics;
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    auto drawn = DrawOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (Hittable(**it, screenPoint)) hits.push_back({*it, (*it)->sceneObject()});
    return hits;
}

float EventSystem::dragThreshold() { return S().dragThreshold; }
void EventSystem::SetDragThreshold(float px) { S().dragThreshold = std::max(0.f, px); }

SceneObject* EventSystem::hovered() { return S().hovered.get(); }
const SceneObject* EventSystem::lastClickTarget() { return S().lastClick; }
const SceneObject* EventSystem::lastDragTarget() { return S().lastDrag; }
void EventSystem::ClearLastTargets() {
    S().lastClick = nullptr;
    S().lastDrag = nullptr;
}

bool EventSystem::IsLiveReceiver(const Component& c) {
    if (auto* b = dynamic_cast<const Behaviour*>(&c)) return b->isActiveAndEnabled();
    return c.sceneObject() && c.sceneObject()->activeInHierarchy();
}

void EventSystem::Process() {
    State& s = S();
    if (!Input::pointerPresent()) return;
    Vec2 position = Input::PointerPosition();
    UpdateHover(position);
    if (Input::PrimaryDown()) BeginPress(Input::PressPosition(), Input::button());
    if (s.press.active) MovePress(position);
    if (Input::PrimaryUp() && s.press.active) EndPress(position);
}

void EventSystem::EnsureHooked() {
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::Begin, [] {
            Input::Snapshot();
            FitCanvasesIfScreenChanged();
        });
        Engine::AddPhaseHook(FramePhase::Pointer, [] { EventSystem::Process(); });
        return true;
    }();
    (void)hooked;
}

void EventSystem::Reset() { S() = State{}; }

}  // namespace engine
