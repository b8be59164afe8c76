#include "engine/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/Timers.h"

namespace engine::detail {

namespace {

std::vector<Ref<SceneObject>> ChildrenOf(const SceneObject& o) {
    std::vector<Ref<SceneObject>> out;
    out.reserve(o.childCount());
    for (int i = 0; i < o.childCount(); ++i) out.emplace_back(o.GetChild(i));
    return out;
}

// Post-order over the subtree as it is now: children first, then the object.
template <typename Fn>
void ChildrenFirst(SceneObject& o, const Fn& fn) {
    for (auto& child : ChildrenOf(o))
        if (child && child->parent() == &o) ChildrenFirst(*child, fn);
    fn(o);
}

// The same, leaving out the subtrees of objects already torn down in this round of removals.
template <typename Fn>
void ChildrenFirstNotTorn(SceneObject& o, OwnerTable<bool>& torn, const Fn& fn) {
    if (torn.empty()) return ChildrenFirst(o, fn);
    for (auto& child : ChildrenOf(o))
        if (child && child->parent() == &o && !torn.contains(child.get()))
            ChildrenFirstNotTorn(*child, torn, fn);
    fn(o);
}

// dynamic_cast to Behaviour, remembered per dynamic type: teardown asks it for every component.
Behaviour* AsBehaviour(Component* c) {
    static std::unordered_map<const std::type_info*, bool> known;  // the main thread's only
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, dynamic_cast<Behaviour*>(c) != nullptr).first;
    return it->second ? static_cast<Behaviour*>(c) : nullptr;
}

constexpr int kMaxDestroyRounds = 100;

// Ends routines and timers of a behaviour about to be freed, without telling the owner-end hooks
// again (they heard of it at the mark).
void EndOwnerQuietly(const Component* c) {
    auto* b = dynamic_cast<const Behaviour*>(c);
    if (!b) return;
    Routines::StopAll(b);
    Timers::CancelAll(b);
}

}  // namespace

template <typename Fn>
void World::EachBehaviourOf(const SceneObject& o, const Fn& fn) {
    // A snapshot, as callbacks may add or remove components; most objects have a few behaviours.
    constexpr size_t kFew = 8;
    std::array<Ref<Behaviour>, kFew> few;
    std::vector<Ref<Behaviour>> more;
    size_t n = 0;
    for (auto& c : o.m_components)
        if (auto* b = AsBehaviour(c.get())) {
            if (n < kFew)
                few[n] = Ref<Behaviour>(b);
            else
                more.emplace_back(b);
            ++n;
        }
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = (i < kFew ? few[i] : more[i - kFew]).get()) fn(*b);
}

World& World::Get() {
    static World world;
    return world;
}

World::~World() {
    m_sceneRoots.clear();
    m_persistentRoots.clear();
}

std::unique_ptr<SceneObject> World::NewObject(std::string name, bool isRect) {
    return std::make_unique<SceneObject>(SceneObject::Key{}, std::move(name), isRect);
}

SceneObject* World::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent, bool persistent) {
    SceneObject* raw = object.get();
    raw->m_parent = parent;
    raw->m_persistent = !parent && persistent;
    if (parent) {
        parent->m_children.push_back(std::move(object));
        parent->transform()->SetLayoutDirty();
    } else if (persistent) {
        PersistentRoots().push_back(std::move(object));
    } else {
        SceneRoots().push_back(std::move(object));
    }
    raw->transform()->InvalidatePlacement();
    TreeChanged();
    if (parent && parent->m_destroyMarked) {
        // Made or moved under a parent that is going: it goes with it and never starts.
        MarkSubtree(*raw);
    } else if (raw->m_destroyMarked) {
        // Moved out of a marked subtree: still marked, so it goes at the end of the frame on its own.
        Get().m_pending.emplace_back(raw);
    }
    return raw;
}

std::vector<std::unique_ptr<SceneObject>>& World::SiblingsOf(const SceneObject& o) {
    if (o.m_parent) return o.m_parent->m_children;
    return o.m_persistent ? PersistentRoots() : SceneRoots();
}

std::unique_ptr<SceneObject> World::Release(SceneObject& o) {
    auto& list = SiblingsOf(o);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    if (o.m_parent) o.m_parent->transform()->SetLayoutDirty();
    o.m_parent = nullptr;
    o.m_persistent = false;
    o.transform()->InvalidatePlacement();
    TreeChanged();
    return owned;
}

void World::AwakeAndEnable(Behaviour& b) {
    SceneObject* o = b.sceneObject();
    if (!o || b.IsDestroying() || Building()) return;
    if (!b.m_awoken) {
        b.m_awoken = true;
        Call(b, "Awake", [&] { b.Awake(); });
    }
    if (b.m_enabled && !b.m_enableCalled && !b.IsDestroying() && o->activeInHierarchy()) {
        b.m_enableCalled = true;
        if (!b.m_started && b.m_registered) Get().m_startPending.emplace(b.m_serial, &b);
        Call(b, "OnEnable", [&] { b.OnEnable(); });
    }
}

void World::Activate(SceneObject& o) {
    if (Building() || o.m_destroyMarked || !o.activeInHierarchy()) return;
    bool off = false;
    EachBehaviourOf(o, [&](Behaviour& b) {
        if (off || !o.activeInHierarchy()) {  // a callback switched it off again
            off = true;
            return;
        }
        AwakeAndEnable(b);
    });
    if (off) return;
    for (auto& child : ChildrenOf(o))
        if (child && child->parent() == &o && child->activeSelf()) Activate(*child);
}

void World::Deactivate(SceneObject& o) {
    if (Building()) return;
    Ref<SceneObject> alive(&o);
    // The object's own tweens (its transform's) end with it, even if it is switched on again at once:
    // they see the count move.
    ++o.liveState()->deactivations;
    EachBehaviourOf(o, [](Behaviour& b) {
        if (b.m_enableCalled) {
            b.m_enableCalled = false;
            Call(b, "OnDisable", [&] { b.OnDisable(); });
        }
        if (b.m_awoken) Engine::EndOwner(&b);
    });
    if (!alive) return;
    for (auto& child : ChildrenOf(o))
        if (child && child->parent() == &o && child->activeSelf()) Deactivate(*child);
}

void World::MarkSubtree(SceneObject& o) {
    // Lists kept from one teardown to the next, so a large one allocates once; a teardown started by
    // an owner-end hook of this one makes its own.
    struct Scratch {
        std::vector<Behaviour*> ended;
        std::vector<SceneObject*> marked;
        std::vector<SceneObject*> stack;
        bool inUse = false;
    };
    static Scratch shared;
    Scratch local;
    Scratch& lists = shared.inUse ? local : shared;
    struct Release {
        Scratch& lists;
        ~Release() {
            lists.ended.clear();
            lists.marked.clear();
            lists.stack.clear();
            lists.inUse = false;
        }
    } release{lists};
    lists.inUse = true;
    auto& [ended, marked, stack, inUse] = lists;
    stack.push_back(&o);
    while (!stack.empty()) {
        SceneObject* s = stack.back();
        stack.pop_back();
        if (s->m_destroyMarked) continue;  // a marked object's subtree is marked already
        s->m_destroyMarked = true;
        s->liveState()->destroying = true;
        marked.push_back(s);
        for (auto& c : s->m_components) {
            c->liveState()->destroying = true;
            if (auto* b = AsBehaviour(c.get())) ended.push_back(b);
        }
        for (auto& child : s->m_children) stack.push_back(child.get());
    }
    // Their tweens see the marks and end there.
    for (Behaviour* b : ended) Engine::EndOwner(b);
}

void World::MarkDestroy(SceneObject& o) {
    if (o.m_destroyMarked) return;
    MarkSubtree(o);
    Get().m_pending.emplace_back(&o);
}

void World::MarkDestroy(Component& c) {
    if (c.IsDestroying()) return;
    c.liveState()->destroying = true;
    Get().m_pending.emplace_back(&c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) Engine::EndOwner(b);
}

void World::CollectTearingDown(SceneObject& s, bool listed, std::vector<Ref<Behaviour>>& out) {
    s.m_tearingDown = true;
    auto& torn = Get().m_tornDown;
    for (auto& child : s.m_children)
        CollectTearingDown(*child, listed && (torn.empty() || !torn.contains(child.get())), out);
    if (!listed) return;
    for (auto& c : s.m_components)
        if (auto* b = AsBehaviour(c.get())) out.emplace_back(b);
}

template <typename Fn>
void World::EachTearingDown(const Ref<SceneObject>& object, const std::vector<Ref<Behaviour>>& listed,
                            uint64_t version, const Fn& fn) {
    size_t i = 0;
    for (; i < listed.size() && TreeVersion() == version; ++i)
        if (Behaviour* b = listed[i].get()) fn(*b);
    if (i == listed.size() || !object) return;
    SceneObject& o = *object;
    // A callback changed the tree: the rest is walked as the subtree is now, once each.
    std::unordered_set<const Behaviour*> done;
    for (size_t j = 0; j < i; ++j) done.insert(listed[j].get());
    ChildrenFirstNotTorn(o, Get().m_tornDown, [&](SceneObject& s) {
        EachBehaviourOf(s, [&](Behaviour& b) {
            if (done.insert(&b).second) fn(b);
        });
    });
}

uint64_t World::OwnedArms() { return Routines::OwnedStarts() + Timers::OwnedArmed(); }

bool World::TearDown(SceneObject& o) {
    if (o.m_tearingDown) return false;
    ++Get().m_tearDownDepth;
    struct Depth {
        ~Depth() { --Get().m_tearDownDepth; }
    } depth;
    // Listed until freed: a teardown of an ancestor meanwhile leaves this subtree to this one.
    Get().m_tornDown.Insert(&o) = true;
    Ref<SceneObject> alive(&o);
    MarkDestroy(o);
    // One walk lists the behaviours children first; the passes below go over that list while the
    // tree stays as it was. The list is kept for the next teardown (one started by a callback of this
    // one takes another), so a large one allocates once.
    static std::vector<std::vector<Ref<Behaviour>>> spare;
    std::vector<Ref<Behaviour>> listed;
    if (!spare.empty()) {
        listed = std::move(spare.back());
        spare.pop_back();
    }
    struct GiveBack {
        std::vector<Ref<Behaviour>>& listed;
        ~GiveBack() {
            listed.clear();
            spare.push_back(std::move(listed));
        }
    } giveBack{listed};
    CollectTearingDown(o, true, listed);
    const uint64_t version = TreeVersion();
    EachTearingDown(alive, listed, version, [](Behaviour& b) {
        if (!b.m_enableCalled) return;
        b.m_enableCalled = false;
        Call(b, "OnDisable", [&] { b.OnDisable(); });
    });
    if (!alive) return false;  // a callback freed it, or an ancestor
    EachTearingDown(alive, listed, version, [](Behaviour& b) {
        if (b.m_awoken) Call(b, "OnDestroy", [&] { b.OnDestroy(); });
    });
    // Nothing armed by those callbacks may outlive its owner (the behaviours refuse; this catches
    // what went past them straight to the scheduler).
    if (!alive) return false;
    if (OwnedArms() != Get().m_armsWhenClean)
        EachTearingDown(alive, listed, version, [](Behaviour& b) { EndOwnerQuietly(&b); });
    return bool(alive);
}

void World::DestroyNow(SceneObject& o) {
    if (!TearDown(o)) return;
    std::unique_ptr<SceneObject> owned = Release(o);
    // Freed here: every Ref into the subtree reads null from now on.
    owned.reset();
}

void World::ReleaseTornDown(std::vector<Ref<SceneObject>>& torn) {
    // Each list they leave is compacted once, however many of its members go.
    OwnerTable<size_t> slot;
    OwnerTable<bool> listed;
    std::vector<std::vector<std::unique_ptr<SceneObject>>*> lists;
    for (size_t i = 0; i < torn.size(); ++i)
        if (SceneObject* o = torn[i].get()) {
            slot.Insert(o) = i;
            auto* list = &SiblingsOf(*o);
            if (!std::exchange(listed.Insert(list), true)) lists.push_back(list);
        }
    std::vector<std::unique_ptr<SceneObject>> owned(torn.size());
    for (auto* list : lists) {
        size_t kept = 0;
        for (size_t i = 0; i < list->size(); ++i) {
            auto& p = (*list)[i];
            const size_t* at = slot.Find(p.get());
            if (!at) {
                if (kept != i) (*list)[kept] = std::move(p);
                ++kept;
                continue;
            }
            SceneObject& o = *p;
            if (o.m_parent) o.m_parent->transform()->SetLayoutDirty();
            o.m_parent = nullptr;
            o.m_persistent = false;
            o.transform()->InvalidatePlacement();
            owned[*at] = std::move(p);
        }
        list->resize(kept);
    }
    TreeChanged();
    // Freed in the order they were marked.
    for (auto& p : owned) p.reset();
}

void World::DestroyNow(Component& c) {
    SceneObject* o = c.sceneObject();
    if (!o || o->m_tearingDown) return;
    if (&c == o->transform()) {
        Debug::LogWarning("Destroy: the Transform of " + o->path() + " cannot be destroyed");
        return;
    }
    MarkDestroy(c);
    Ref<Component> alive(&c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->m_enableCalled) {
            b->m_enableCalled = false;
            Call(*b, "OnDisable", [&] { b->OnDisable(); });
        }
        if (alive && b->m_awoken) Call(*b, "OnDestroy", [&] { b->OnDestroy(); });
    }
    if (!alive) return;
    auto& list = o->m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    TreeChanged();
    EndOwnerQuietly(owned.get());
    // Handles read null from here on, also inside the component's own destructor.
    owned->liveState()->destroyed = true;
    owned.reset();
}

void World::RunDeferredDestroys() {
    World& w = Get();
    for (int round = 0; round < kMaxDestroyRounds && !w.m_pending.empty(); ++round) {
        auto pending = std::move(w.m_pending);
        w.m_pending.clear();
        // Torn down one by one, in mark order; they leave the tree together at the end of the round,
        // so many siblings going at once cost one pass over their parent's list.
        std::vector<Ref<SceneObject>> torn;
        for (auto& r : pending) {
            LiveObject* target = r.get();
            if (!target) continue;
            if (auto* o = dynamic_cast<SceneObject*>(target)) {
                if (TearDown(*o)) torn.emplace_back(o);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                DestroyNow(*c);
            }
        }
        ReleaseTornDown(torn);
    }
    // Every marked object and component is gone: none is left with a routine or timer.
    if (w.m_pending.empty() && w.m_tearDownDepth == 0) w.m_armsWhenClean = OwnedArms();
}

void World::DestroyAll() {
    World& w = Get();
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        std::vector<Ref<SceneObject>> roots;
        for (auto& r : w.m_sceneRoots) roots.emplace_back(r.get());
        for (auto& r : w.m_persistentRoots) roots.emplace_back(r.get());
        if (roots.empty()) break;
        for (auto& r : roots)
            if (r) DestroyNow(*r);
    }
    w.m_pending.clear();
    w.m_sceneRoots.clear();
    w.m_persistentRoots.clear();
    TreeChanged();
}

void World::RunStarts() {
    World& w = Get();
    ++w.m_iterating;
    // Passes in creation order until none is left: one that becomes due during a pass joins it when
    // it comes later in that order, else the next pass.
    uint64_t after = 0;
    while (!w.m_startPending.empty()) {
        auto it = w.m_startPending.upper_bound(after);
        if (it == w.m_startPending.end()) {
            after = 0;
            continue;
        }
        after = it->first;
        Behaviour* b = it->second;
        w.m_startPending.erase(it);
        // Disabled meanwhile: enabling it queues it again.
        if (b->m_started || !b->m_enableCalled || b->IsDestroying()) continue;
        b->m_started = true;
        Call(*b, "Start", [&] { b->Start(); });
    }
    --w.m_iterating;
}

void World::RunEach(void (Behaviour::*callback)(), const char* what) {
    ForEachBehaviour([&](Behaviour& b) {
        // m_enableCalled is kept equal to "enabled and active in the hierarchy" outside of builds.
        if (b.m_started && b.m_enableCalled && !b.IsDestroying()) Call(b, what, [&] { (b.*callback)(); });
    });
}

void World::Compact() {
    World& w = Get();
    if (w.m_iterating > 0 || w.m_removed == 0) return;
    w.m_removed = 0;
    size_t out = 0;
    for (size_t i = 0; i < w.m_behaviours.size(); ++i) {
        if (!w.m_behaviours[i]) continue;
        w.m_behaviours[out] = w.m_behaviours[i];
        w.m_serials[out] = w.m_serials[i];
        ++out;
    }
    w.m_behaviours.resize(out);
    w.m_serials.resize(out);
}

std::string World::TypeName(const Component& c) { return Demangle(typeid(c).name()); }

std::string World::Demangle(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
    return name;
}

std::string World::Where(const Component& c, const char* what) {
    return c.path() + " " + TypeName(c) + "." + what;
}

void World::Register(Behaviour& b) {
    World& w = Get();
    b.m_serial = ++w.m_nextSerial;
    b.m_registered = true;
    w.m_behaviours.push_back(&b);
    w.m_serials.push_back(b.m_serial);
}

void World::Unregister(Behaviour& b) {
    if (!b.m_registered) return;
    b.m_registered = false;
    World& w = Get();
    w.m_startPending.erase(b.m_serial);
    auto it = std::lower_bound(w.m_serials.begin(), w.m_serials.end(), b.m_serial);
    if (it == w.m_serials.end() || *it != b.m_serial) return;
    size_t i = static_cast<size_t>(it - w.m_serials.begin());
    if (w.m_behaviours[i] == &b) {
        w.m_behaviours[i] = nullptr;
        ++w.m_removed;
    }
}

void World::Reset() {
    World& w = Get();
    w.m_sceneRoots.clear();
    w.m_persistentRoots.clear();
    w.m_pending.clear();
    w.m_tornDown.Clear();
    w.m_behaviours.clear();
    w.m_serials.clear();
    w.m_removed = 0;
    w.m_startPending.clear();
    w.m_nextSerial = 0;
    w.m_armsWhenClean = OwnedArms();
    w.m_activeScene.clear();
    TreeChanged();
}

}  // namespace engine::detail
