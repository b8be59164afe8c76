#include "engine/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/OwnerTable.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace detail {

using Values = std::array<float, 4>;

struct TweenState : std::enable_shared_from_this<TweenState> {
    const void* key = nullptr;  // the target component, or a value tween's owner
    Ref<LiveObject> target;     // its liveness
    Ref<SceneObject> host;      // the object whose deactivation ends the tween (may be none)
    bool hasHost = false;
    // The host's liveness and its deactivation count when the tween was made: a deactivation ends the
    // tween even when the object is switched on again in the same frame.
    std::shared_ptr<const LiveState> hostLive;
    uint32_t hostDeactivations = 0;
    const char* kind = "";  // the factory, for log lines
    int dims = 1;
    Values start{}, end{};
    std::function<void(const Values&)> set;
    // Punches replace the lerp: the value at eased time t.
    std::function<Values(float t)> shape;
    float duration = 0;
    float delayLeft = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    int loops = 1;  // < 0: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool speedBased = false;
    bool begun = false;  // the delay is over
    bool from = false;
    bool done = false;   // finished or killed
    bool looks = false;  // changes how its object looks or where it lies (not a value tween)
    int createdFrame = 0;
    uint64_t serial = 0;            // creation order
    const void* hostKey = nullptr;  // host as an index key (null: none, or the same as key)
    std::function<void()> onUpdate, onComplete;
};

}  // namespace detail

using detail::TweenState;
using detail::Values;

namespace {

// Creation order.
std::vector<std::shared_ptr<TweenState>>& All() {
    static std::vector<std::shared_ptr<TweenState>> tweens;
    return tweens;
}

// Tweens by key and by host, so ending an owner looks at its own tweens only. Entries leave with
// the tween (Advance drops finished ones).
using Index = detail::OwnerTable<detail::InlineList<TweenState*>>;
Index& ByKey() {
    static Index index;
    return index;
}
Index& ByHost() {
    static Index index;
    return index;
}
uint64_t& LastSerial() {
    static uint64_t serial = 0;
    return serial;
}

void AddTo(Index& index, const void* p, TweenState* s) {
    if (p) index.Insert(p).push_back(s);
}

void RemoveFrom(Index& index, const void* p, TweenState* s) {
    if (!p) return;
    auto* list = index.Find(p);
    if (!list) return;
    if (size_t at = list->IndexOf(s); at < list->size()) list->SwapOut(at);
    if (list->empty()) index.Erase(p);
}

// fn on each tween keyed by p or hosted by it, in no particular order; fn must not make or end tweens
// of p in a way that changes the index (setting done does not).
template <typename Fn>
void EachTweenOf(const void* p, const Fn& fn) {
    if (!p) return;
    for (Index* index : {&ByKey(), &ByHost()})
        if (auto* list = index->Find(p))
            for (size_t i = 0; i < list->size(); ++i) fn(*(*list)[i]);
}

// The same tweens as owned handles, in creation order, for passes whose callbacks may change them.
std::vector<std::shared_ptr<TweenState>> TweensOf(const void* p) {
    std::vector<std::shared_ptr<TweenState>> out;
    EachTweenOf(p, [&](TweenState& s) { out.push_back(s.shared_from_this()); });
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->serial < b->serial; });
    return out;
}

void EnsureHooked() {
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::Tweens, [] { Tweens::Advance(); });
        // An owner is a behaviour, never a host (hosts are objects): its value tweens are keyed by it.
        Engine::AddOwnerEndHook([](const void* owner) {
            if (auto* list = owner ? ByKey().Find(owner) : nullptr)
                for (size_t i = 0; i < list->size(); ++i) (*list)[i]->done = true;
        });
        RegisterShutdownHook([] { Tweens::Reset(); });
        return true;
    }();
    (void)hooked;
}

// "tween::Kind on path" for log lines, made only when one is written.
std::string Where(const TweenState& s) {
    std::string where = std::string("tween::") + s.kind;
    std::string path;
    if (auto* c = dynamic_cast<Component*>(s.target.get()); c && c->sceneObject())
        path = c->path();
    else if (s.host)
        path = s.host->path();
    return path.empty() ? where : where + " on " + path;
}

// Runs fn, logging what it throws with where the tween is (and what, when given).
template <typename Fn>
void Guard(const TweenState& s, const char* what, const Fn& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e, what ? Where(s) + " " + what : Where(s));
    } catch (...) {
        Debug::Write(LogType::Exception, (what ? Where(s) + " " + what : Where(s)) + ": unknown exception");
    }
}

void Call(const TweenState& s, const std::function<void()>& fn, const char* what) {
    if (fn) Guard(s, what, fn);
}

bool StillAlive(const TweenState& s) {
    if (!s.target || s.target.IsDestroying()) return false;
    if (s.hasHost && (!s.host || s.host.IsDestroying() || s.hostLive->deactivations != s.hostDeactivations ||
                      !s.host->activeInHierarchy()))
        return false;
    return true;
}

// A tween whose target died or went inactive is over, however far the frame has got.
bool Live(TweenState& s) {
    if (s.done) return false;
    if (!StillAlive(s)) s.done = true;
    return !s.done;
}

void Apply(const TweenState& s, const Values& v) {
    if (s.set && s.target) Guard(s, nullptr, [&] { s.set(v); });
}

Values ValueAt(const TweenState& s, float eased) {
    if (s.shape) return s.shape(eased);
    if (eased == 1) return s.end;
    Values v{};
    for (int i = 0; i < s.dims; ++i) v[i] = s.start[i] + (s.end[i] - s.start[i]) * eased;
    return v;
}

// Where a finished tween rests: the end, or the start after an even number of ping-pong loops.
Values FinalValue(const TweenState& s) {
    if (s.shape) return s.shape(1);
    bool backAtStart = s.loopType == LoopType::PingPong && s.loops > 0 && s.loops % 2 == 0;
    return backAtStart ? s.start : s.end;
}

float Distance(const TweenState& s) {
    float sum = 0;
    for (int i = 0; i < s.dims; ++i) sum += (s.end[i] - s.start[i]) * (s.end[i] - s.start[i]);
    return std::sqrt(sum);
}

void Finish(TweenState& s, bool callUpdate) {
    s.done = true;
    Apply(s, FinalValue(s));
    if (callUpdate) Call(s, s.onUpdate, "OnUpdate");
    Call(s, s.onComplete, "OnComplete");
}

void Step(TweenState& s) {
    float dt = s.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!s.begun) {
        if (s.delayLeft > 0) {
            s.delayLeft -= dt;
            if (s.delayLeft > 0) return;
            dt = -s.delayLeft;
            s.delayLeft = 0;
        }
        s.begun = true;
        if (s.speedBased) {
            float speed = s.duration;
            s.duration = speed > 0 ? Distance(s) / speed : 0;
        }
    }
    s.elapsed += dt;
    if (s.duration <= 0 || (s.loops > 0 && s.elapsed >= s.duration * static_cast<float>(s.loops))) {
        Finish(s, true);
        return;
    }
    float cycles = std::floor(s.elapsed / s.duration);
    float t = (s.elapsed - cycles * s.duration) / s.duration;
    if (s.loopType == LoopType::PingPong && static_cast<int64_t>(cycles) % 2 == 1) t = 1 - t;
    Apply(s, ValueAt(s, Evaluate(s.ease, t)));
    Call(s, s.onUpdate, "OnUpdate");
}

// Registers a tween on target (key = target unless said otherwise). Null target: warning, no tween.
Tween Make(LiveObject* target, const char* kind, int dims, Values start, Values end,
           std::function<void(const Values&)> set, float duration, std::function<Values(float)> shape = {}) {
    if (!target) {
        Debug::LogWarning(std::string("tween::") + kind + ": no target");
        return {};
    }
    EnsureHooked();
    auto s = std::allocate_shared<TweenState>(detail::PooledAllocator<TweenState>{});
    s->key = target;
    s->target = Ref<LiveObject>(target);
    SceneObject* host = dynamic_cast<SceneObject*>(target);
    if (auto* c = dynamic_cast<Component*>(target)) host = c->sceneObject();
    if (host) {
        s->host = Ref<SceneObject>(host);
        s->hasHost = true;
        s->hostLive = host->liveState();
        s->hostDeactivations = s->hostLive->deactivations;
    }
    s->kind = kind;
    if (target->IsDestroying() || (host && host->IsDestroying())) {
        Debug::LogWarning(Where(*s) + ": the object is being destroyed; the tween does not run");
        return {};
    }
    if (host && !host->activeInHierarchy()) {
        Debug::LogWarning(Where(*s) + ": the object is inactive; the tween does not run");
        return {};
    }
    s->looks = host && std::string_view(kind) != "Value";
    s->dims = dims;
    s->start = start;
    s->end = end;
    s->set = std::move(set);
    s->shape = std::move(shape);
    s->duration = duration;
    s->createdFrame = Time::frameCount();
    s->serial = ++LastSerial();
    s->hostKey = host && static_cast<const void*>(host) != s->key ? host : nullptr;
    AddTo(ByKey(), s->key, s.get());
    AddTo(ByHost(), s->hostKey, s.get());
    All().push_back(s);
    return Tween(s);
}

Values V(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Values V(Vec2 v) { return {v.x, v.y, 0, 0}; }
Values V(float f) { return {f, 0, 0, 0}; }
Values V(engine::Color c) { return {c.r, c.g, c.b, c.a}; }
Vec3 ToVec3(const Values& v) { return {v[0], v[1], v[2]}; }

// A tween of one coordinate (0 = x, 1 = y) of a position; the other coordinates stay as they are at
// each step.
Tween MoveAxis(Transform* target, const char* kind, int axis, float to, float duration,
               Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3)) {
    auto coordinate = [axis](Vec3& p) -> float& { return axis == 0 ? p.x : p.y; };
    Vec3 start = target ? (target->*get)() : Vec3{};
    return Make(
        target, kind, 1, V(coordinate(start)), V(to),
        [target, get, set, coordinate](const Values& v) {
            Vec3 p = (target->*get)();
            coordinate(p) = v[0];
            (target->*set)(p);
        },
        duration);
}

}  // namespace

// ---- handle ----

Tween& Tween::SetEase(Ease ease) {
    if (auto s = m_state.lock()) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto s = m_state.lock(); s && !s->begun) s->delayLeft = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto s = m_state.lock()) {
        s->loops = loops == 0 ? 1 : loops;
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto s = m_state.lock()) s->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto s = m_state.lock(); s && !s->begun) s->speedBased = speedBased;
    return *this;
}

Tween& Tween::From() {
    if (auto s = m_state.lock(); s && !s->done && !s->begun && !s->from && !s->shape) {
        s->from = true;
        std::swap(s->start, s->end);
        Apply(*s, s->start);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto s = m_state.lock()) s->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto s = m_state.lock()) s->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    auto s = m_state.lock();
    if (!s || !Live(*s)) return;
    if (complete)
        Finish(*s, false);
    else
        s->done = true;
}

bool Tween::IsPlaying() const {
    auto s = m_state.lock();
    return s && Live(*s);
}

// ---- system ----

int Tweens::KillAll(const void* targetOrObject, bool complete) {
    if (!targetOrObject) return 0;
    int count = 0;
    if (!complete) {
        // No callback runs: the tweens are ended where they are listed.
        EachTweenOf(targetOrObject, [&](TweenState& s) {
            if (!Live(s)) return;
            ++count;
            s.done = true;
        });
        return count;
    }
    // Collected first: completion callbacks may make or kill tweens.
    std::vector<std::shared_ptr<TweenState>> hit;
    for (auto& s : TweensOf(targetOrObject))
        if (Live(*s)) hit.push_back(s);
    for (auto& s : hit) {
        if (!Live(*s)) continue;
        ++count;
        Finish(*s, false);
    }
    return count;
}

int Tweens::CountFor(const void* targetOrObject) {
    int count = 0;
    EachTweenOf(targetOrObject, [&](TweenState& s) { count += Live(s) ? 1 : 0; });
    return count;
}

int Tweens::PlayingCount() {
    int count = 0;
    for (auto& s : All())
        if (Live(*s)) ++count;
    return count;
}

std::vector<Tweens::Changing> Tweens::ChangingNow() {
    std::vector<Changing> out;
    for (auto& s : All())
        if (s->looks && Live(*s)) out.push_back({s->host.get(), s->loops < 0});
    return out;
}

void Tweens::Advance() {
    auto& all = All();
    const int frame = Time::frameCount();
    // Tweens made during this pass (by callbacks) sit past n and wait for the next frame.
    const size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenState> s = all[i];
        if (s->createdFrame >= frame || !Live(*s)) continue;
        Step(*s);
    }
    std::erase_if(all, [](const std::shared_ptr<TweenState>& s) {
        if (!s->done) return false;
        RemoveFrom(ByKey(), s->key, s.get());
        RemoveFrom(ByHost(), s->hostKey, s.get());
        return true;
    });
}

void Tweens::Reset() {
    for (auto& s : All()) s->done = true;
    All().clear();
    ByKey().Clear();
    ByHost().Clear();
}

// ---- factories ----

namespace tween {

Tween LocalMove(Transform* target, Vec3 to, float duration) {
    Vec3 from = target ? target->localPosition() : Vec3{};
    return Make(
        target, "LocalMove", 3, V(from), V(to),
        [target](const Values& v) { target->SetLocalPosition(ToVec3(v)); }, duration);
}

Tween LocalMoveX(Transform* target, float to, float duration) {
    return MoveAxis(target, "LocalMoveX", 0, to, duration, &Transform::localPosition,
                    &Transform::SetLocalPosition);
}

Tween LocalMoveY(Transform* target, float to, float duration) {
    return MoveAxis(target, "LocalMoveY", 1, to, duration, &Transform::localPosition,
                    &Transform::SetLocalPosition);
}

Tween Move(Transform* target, Vec3 to, float duration) {
    Vec3 from = target ? target->position() : Vec3{};
    return Make(
        target, "Move", 3, V(from), V(to), [target](const Values& v) { target->SetPosition(ToVec3(v)); },
        duration);
}

Tween MoveX(Transform* target, float to, float duration) {
    return MoveAxis(target, "MoveX", 0, to, duration, &Transform::position, &Transform::SetPosition);
}

Tween MoveY(Transform* target, float to, float duration) {
    return MoveAxis(target, "MoveY", 1, to, duration, &Transform::position, &Transform::SetPosition);
}

Tween AnchoredMove(Transform* target, Vec2 to, float duration) {
    if (target && !target->IsRect()) {
        Debug::LogWarning("tween::AnchoredMove on " + target->path() + ": not a rectangle transform");
        return {};
    }
    Vec2 from = target ? target->anchoredPosition() : Vec2{};
    return Make(
        target, "AnchoredMove", 2, V(from), V(to),
        [target](const Values& v) {
            target->SetAnchoredPosition({v[0], v[1]});
        },
        duration);
}

Tween Scale(Transform* target, Vec3 to, float duration) {
    Vec3 from = target ? target->localScale() : Vec3{};
    return Make(
        target, "Scale", 3, V(from), V(to), [target](const Values& v) { target->SetLocalScale(ToVec3(v)); },
        duration);
}

Tween Scale(Transform* target, float to, float duration) { return Scale(target, Vec3{to, to, to}, duration); }

Tween Rotate(Transform* target, Vec3 toEulerAngles, float duration) {
    Vec3 from = target ? target->localEulerAngles() : Vec3{};
    return Make(
        target, "Rotate", 3, V(from), V(toEulerAngles),
        [target](const Values& v) { target->SetLocalEulerAngles(ToVec3(v)); }, duration);
}

Tween Color(Graphic* target, engine::Color to, float duration) {
    engine::Color from = target ? target->color() : engine::Color{};
    return Make(
        target, "Color", 4, V(from), V(to),
        [target](const Values& v) {
            target->SetColor({v[0], v[1], v[2], v[3]});
        },
        duration);
}

Tween Fade(Graphic* target, float to, float duration) {
    float from = target ? target->color().a : 0;
    return Make(
        target, "Fade", 1, V(from), V(to), [target](const Values& v) { target->SetAlpha(v[0]); }, duration);
}

Tween Fade(CanvasGroup* target, float to, float duration) {
    float from = target ? target->alpha() : 0;
    return Make(
        target, "Fade", 1, V(from), V(to), [target](const Values& v) { target->SetAlpha(v[0]); }, duration);
}

Tween Value(LiveObject* owner, float from, float to, float duration, std::function<void(float)> onValue) {
    return Make(
        owner, "Value", 1, V(from), V(to),
        [fn = std::move(onValue)](const Values& v) {
            if (fn) fn(v[0]);
        },
        duration);
}

Tween PunchScale(Transform* target, Vec3 punch, float duration, int vibrato, float elasticity) {
    Vec3 from = target ? target->localScale() : Vec3{};
    const float swings = static_cast<float>(std::max(vibrato, 1));
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    auto shape = [from, punch, swings, back](float t) {
        if (t >= 1) return V(from);
        float wave = std::sin(swings * std::numbers::pi_v<float> * t);
        if (wave < 0) wave *= back;
        return V(from + punch * ((1 - t) * wave));
    };
    return Make(
        target, "PunchScale", 3, V(from), V(from),
        [target](const Values& v) { target->SetLocalScale(ToVec3(v)); }, duration, shape);
}

}  // namespace tween

}  // namespace engine
