#pragma once
// A component lives on one SceneObject, which owns it. Plain components (Transform, data holders)
// have no lifecycle; Behaviour adds it.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class CloneMap;

class Component : public LiveObject {
public:
    Component() = default;
    // A copy belongs to no object until it is attached (used by Clone).
    Component(const Component& other) : LiveObject(other) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    SceneObject* sceneObject() const { return m_object; }
    Transform* transform() const;
    // The owning object's name and path (for log lines).
    const std::string& name() const;
    std::string path() const;

    // Copy for Instantiate(const SceneObject&): return a copy of this component (not yet attached) and
    // call map.Remap(field) on each Ref field of the copy so handles into the copied subtree follow it.
    // The default returns null: the component is skipped with a warning.
    virtual std::unique_ptr<Component> Clone(CloneMap& map) const;

private:
    friend class SceneObject;
    SceneObject* m_object = nullptr;
};

// Source-to-copy table of one Instantiate(const SceneObject&).
class CloneMap {
public:
    // Patches field once every copy exists: a target inside the copied subtree becomes its copy;
    // a target outside stays.
    template <typename T>
    void Remap(Ref<T>& field) {
        m_fixups.push_back([this, &field] {
            T* source = field.get();
            if (!source) return;
            if (LiveObject* copy = Find(source)) field = Ref<T>(dynamic_cast<T*>(copy));
        });
    }
    LiveObject* Find(const LiveObject* source) const {
        auto it = m_map.find(source);
        return it == m_map.end() ? nullptr : it->second;
    }

    // Used by Instantiate.
    void Add(const LiveObject* source, LiveObject* copy) { m_map[source] = copy; }
    void RunFixups() {
        for (auto& fix : m_fixups) fix();
        m_fixups.clear();
    }

private:
    std::unordered_map<const LiveObject*, LiveObject*> m_map;
    std::vector<std::function<void()>> m_fixups;
};

}  // namespace engine
