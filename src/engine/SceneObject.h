#pragma once
// A node of the scene tree: name, active flag, layer, ordered children and its components (the first
// is always its Transform). Objects are owned by the tree (scene roots, persistent roots, parents);
// keep a Ref<SceneObject> across frames, never a pointer.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Receivers.h"
#include "engine/Transform.h"

namespace engine {

class Behaviour;

namespace detail {
class World;
}

class SceneObject final : public LiveObject {
    struct Key {
        explicit Key() = default;
    };

public:
    // A new active object under parent (null: a root of the active scene). CreateUi gives it a rectangle.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    static SceneObject* CreateUi(std::string name, SceneObject* parent = nullptr);

    SceneObject(Key, std::string name, bool isRect);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    // "Root/Child/Grandchild".
    std::string path() const;

    // Activation runs Awake (once) then OnEnable per behaviour, parents first; deactivation runs
    // OnDisable and ends the subtree's routines and timers.
    void SetActive(bool active);
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;

    Transform* transform() const { return m_transform; }

    // Tree.
    SceneObject* parent() const { return m_parent; }
    // keepWorld keeps the world position, rotation and scale; a null parent makes it a root of the
    // scene it is in (persistent or not).
    void SetParent(SceneObject* parent, bool keepWorld = false);
    int childCount() const { return static_cast<int>(m_children.size()); }
    SceneObject* GetChild(int index) const;
    // Child by exact name, or a "a/b/c" path below this object; active or not; null when missing.
    SceneObject* FindChild(std::string_view path) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToLast();
    void MoveToFirst();
    // Every child becomes a root of this object's scene, at once.
    void DetachChildren();
    bool IsChildOf(const SceneObject* ancestor) const;
    // Roots only: kept across scene loads (DontDestroyOnLoad).
    bool isPersistent() const;

    // Components. Add on an active object runs Awake and OnEnable before returning.
    template <typename T, typename... Args>
    T* Add(Args&&... args) {
        static_assert(!std::is_same_v<T, Transform>, "every object has its Transform already");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    template <typename T>
    T* Get() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    std::vector<Component*> components() const;

    // Self included, depth first, children in order; inactive objects skipped unless asked.
    template <typename T>
    T* FindInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const SceneObject& o) {
            found = o.Get<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Walk(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetAll<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    // Self first, then each parent up to the root.
    template <typename T>
    T* FindInParents() const {
        for (const SceneObject* o = this; o; o = o->m_parent)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }

    // Calls every receiver named name on this object's behaviours; none: one warning.
    void CallReceiver(std::string_view name, const ReceiverArg& arg = {}) const;

    // First active-in-hierarchy object by name, or by path ("a/b" matches an object named b under one
    // named a; "/a/b" starts at a root), depth first over the active scene's roots, then the
    // persistent roots. Null when none.
    static SceneObject* Find(std::string_view nameOrPath);
    // Roots of the active scene, then the persistent roots.
    static std::vector<SceneObject*> AllRoots();
    // Components of type T on active objects, in tree order over AllRoots().
    template <typename T>
    static T* FindFirst() {
        for (SceneObject* root : AllRoots())
            if (T* t = root->FindInChildren<T>()) return t;
        return nullptr;
    }
    template <typename T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (SceneObject* root : AllRoots())
            for (T* t : root->FindAllInChildren<T>()) found.push_back(t);
        return found;
    }

    // Depth first over this subtree; visit returns false to stop. Inactive subtrees skipped unless asked.
    bool Walk(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;

private:
    friend class detail::World;
    friend class Transform;

    void AttachComponent(std::unique_ptr<Component> component);

    std::string m_name;
    bool m_activeSelf = true;
    int m_layer = 0;
    bool m_persistent = false;     // root of the persistent set
    bool m_destroyMarked = false;  // Destroy called; goes at the end of the frame
    bool m_tearingDown = false;    // OnDisable/OnDestroy running; removal follows
    SceneObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<SceneObject>> m_children;
};

// Destroy marks now (no more updates, routines and timers end) and removes at the end of the frame;
// with a delay it happens that many seconds later. Null is ignored. A Transform cannot be destroyed.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
template <typename T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    Destroy(ref.get(), delay);
}
// The same, at once.
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);
// Makes object a persistent root, kept across scene loads (warns when it had a parent).
void DontDestroyOnLoad(SceneObject* object);

}  // namespace engine
