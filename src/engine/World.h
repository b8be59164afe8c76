#pragma once
// Engine internals: who owns the roots, the creation-order list of behaviours, lifecycle calls and
// deferred destruction. Not for client code.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/OwnerTable.h"
#include "engine/SceneObject.h"

namespace engine::detail {

class World {
public:
    static World& Get();

    // Lifecycle calls are held back while a template or scene is being built.
    static bool Building() { return Get().m_buildDepth > 0; }
    struct BuildScope {
        BuildScope() { ++Get().m_buildDepth; }
        ~BuildScope() { --Get().m_buildDepth; }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Destroy was called on it (or on a parent): it goes at the end of the frame.
    static bool DestroyMarked(const SceneObject& o) { return o.m_destroyMarked; }

    static std::unique_ptr<SceneObject> NewObject(std::string name, bool isRect);
    // Attaches a detached tree under parent (null: a root of the active scene, or persistent) and
    // returns it. No lifecycle calls.
    static SceneObject* Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent,
                              bool persistent = false);
    static void AddComponent(SceneObject& object, std::unique_ptr<Component> component) {
        object.AttachComponent(std::move(component));
    }
    // Takes the object out of its parent or root list (null when it is in none).
    static std::unique_ptr<SceneObject> Release(SceneObject& object);

    // The object just became active in the hierarchy (or was built): Awake/OnEnable, parents first.
    static void Activate(SceneObject& object);
    // The object just stopped being active in the hierarchy: OnDisable and end of routines/timers.
    static void Deactivate(SceneObject& object);
    static void AwakeAndEnable(Behaviour& b);

    // Marks the subtree for destruction (no pending entry): no more lifecycle, routines, timers or
    // tweens for it.
    static void MarkSubtree(SceneObject& object);
    static void MarkDestroy(SceneObject& object);
    static void MarkDestroy(Component& component);
    static void DestroyNow(SceneObject& object);
    // OnDisable and OnDestroy over the subtree, routines and timers ended; it stays in the tree.
    // False when it was being torn down already.
    static bool TearDown(SceneObject& object);
    // The object is being freed (its address may be reused).
    static void ForgetTornDown(const SceneObject& object) {
        if (auto& torn = Get().m_tornDown; !torn.empty()) torn.Erase(&object);
    }
    static void DestroyNow(Component& component);
    // End of frame: everything marked so far (and what their OnDestroy marks).
    static void RunDeferredDestroys();
    static void DestroyAll();

    // Calls fn on each live behaviour in creation order; ones added meanwhile wait for the next pass.
    template <typename Fn>
    static void ForEachBehaviour(Fn&& fn) {
        World& w = Get();
        ++w.m_iterating;
        size_t n = w.m_behaviours.size();
        for (size_t i = 0; i < n; ++i)
            if (Behaviour* b = w.m_behaviours[i]) fn(*b);
        --w.m_iterating;
    }
    static void RunStarts();
    // Calls callback on every started, enabled behaviour of an active object, in creation order.
    static void RunEach(void (Behaviour::*callback)(), const char* what);
    static void Compact();

    // Runs a callback of b, logging what it throws with the object path.
    template <typename Fn>
    static void Call(Behaviour& b, const char* what, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(e, Where(b, what));
        } catch (...) {
            Debug::Write(LogType::Exception, Where(b, what) + ": unknown exception");
        }
    }
    static std::string Where(const Component& c, const char* what);
    static std::string TypeName(const Component& c);
    static std::string Demangle(const char* mangled);

    static void Register(Behaviour& b);
    static void Unregister(Behaviour& b);

    static std::vector<std::unique_ptr<SceneObject>>& SceneRoots() { return Get().m_sceneRoots; }
    static std::vector<std::unique_ptr<SceneObject>>& PersistentRoots() { return Get().m_persistentRoots; }
    static std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(const SceneObject& object);
    static const std::string& ActiveScene() { return Get().m_activeScene; }
    static void SetActiveScene(std::string name) { Get().m_activeScene = std::move(name); }

    static void Reset();

    // Changes with every change of the tree's shape or order, active flags, components or enabled
    // flags: what a walk of the tree found (the draw order, a graphic's canvas) holds while it stays.
    static uint64_t TreeVersion() { return Get().m_treeVersion; }
    static void TreeChanged() { ++Get().m_treeVersion; }

    ~World();

private:
    World() = default;
    // Calls fn on each behaviour the object has now, skipping those that go meanwhile.
    template <typename Fn>
    static void EachBehaviourOf(const SceneObject& object, const Fn& fn);
    // Sets the tearing-down flag over the subtree and lists its behaviours children first (when
    // listed), leaving out subtrees torn down earlier in this round.
    static void CollectTearingDown(SceneObject& object, bool listed, std::vector<Ref<Behaviour>>& out);
    // Calls fn on each listed behaviour of the subtree while the tree is as it was listed (version),
    // and on each it has now once a callback has changed it.
    template <typename Fn>
    static void EachTearingDown(const Ref<SceneObject>& object, const std::vector<Ref<Behaviour>>& listed,
                                uint64_t version, const Fn& fn);
    // Takes objects torn down in one round out of the tree and frees them.
    static void ReleaseTornDown(std::vector<Ref<SceneObject>>& torn);
    // Being torn down, or torn down and waiting for the end of the round, until freed.
    OwnerTable<bool> m_tornDown;
    // Owned routines started and timers armed so far (a count that only grows), as it was when no
    // marked behaviour was left with any: while it still is, a teardown has none to end after its
    // callbacks. One armed since then, by whatever route, makes the teardowns look at each behaviour.
    static uint64_t OwnedArms();
    uint64_t m_armsWhenClean = 0;
    int m_tearDownDepth = 0;
    std::string m_activeScene;
    std::vector<Behaviour*> m_behaviours;  // creation order; null = removed
    std::vector<uint64_t> m_serials;       // parallel to m_behaviours
    size_t m_removed = 0;                  // nulls in m_behaviours, for Compact
    // Enabled, not yet started, by serial (creation order): the start phase looks at these only.
    std::map<uint64_t, Behaviour*> m_startPending;
    uint64_t m_nextSerial = 0;
    uint64_t m_treeVersion = 1;
    int m_iterating = 0;
    int m_buildDepth = 0;
    std::vector<Ref<LiveObject>> m_pending;  // marked objects and components, in mark order
    // Declared last so they go first: behaviours unregister from the list above as they die.
    std::vector<std::unique_ptr<SceneObject>> m_sceneRoots;
    std::vector<std::unique_ptr<SceneObject>> m_persistentRoots;
};

}  // namespace engine::detail
