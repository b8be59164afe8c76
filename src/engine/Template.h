#pragma once
// Stored templates: object trees described by a builder function, instantiated any number of times.
// Templates::Register("Prefabs/Dialog", [](TreeBuilder& b) {
//     b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<Dialog>();
//     b.Ref(&Dialog::m_ButtonOk, "Panel/ButtonOk");
//     b.Child("Panel", [](TreeBuilder& p) { p.Child("ButtonOk", [](TreeBuilder& ok) { ok.Add<Button>(); });
//     });
// });
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Types.h"

namespace engine {

class TreeBuilder;

class Template {
public:
    using BuildFn = std::function<void(TreeBuilder&)>;

    Template(std::string path, BuildFn build);
    // The last segment of the path ("Prefabs/Popups/Dialog" -> "Dialog").
    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }
    // Builds a fresh tree, not yet attached and without lifecycle calls (Instantiate does the rest).
    std::unique_ptr<SceneObject> Build() const;

private:
    std::string m_path;
    std::string m_name;
    BuildFn m_build;
};

// Fluent description of one node of a template; calls apply in order to the object being built.
class TreeBuilder {
public:
    TreeBuilder& Name(std::string name);
    // Makes the node a rectangle: anchors, pivot, anchored position, size delta.
    TreeBuilder& Rect(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    TreeBuilder& Position(Vec3 localPosition);
    TreeBuilder& Scale(Vec3 localScale);
    TreeBuilder& Rotation(Vec3 localEulerAngles);
    TreeBuilder& Active(bool active);
    TreeBuilder& Layer(int layer);
    // Adds a component; setup fills its fields before any lifecycle call.
    template <typename T>
    TreeBuilder& Add(std::function<void(T&)> setup = {}) {
        T* c = m_object->Add<T>();
        if (setup) setup(*c);
        return *this;
    }
    TreeBuilder& Child(std::string name, const std::function<void(TreeBuilder&)>& build);
    // Wires field of this node's component C to the object at path (relative to the template root,
    // "" = the root), or to its component T, once the whole tree is built. A missing target or
    // component logs a warning and leaves the field null.
    template <typename C, typename T>
    TreeBuilder& Ref(engine::Ref<T> C::*field, std::string path) {
        SceneObject* self = m_object;
        return Link(std::move(path), [self, field](SceneObject* target) {
            C* owner = self->Get<C>();
            if (!owner) return false;
            if constexpr (std::is_same_v<T, SceneObject>) {
                owner->*field = engine::Ref<T>(target);
            } else {
                T* t = target->Get<T>();
                if (!t) return false;
                owner->*field = engine::Ref<T>(t);
            }
            return true;
        });
    }
    // General wiring: bind(target) runs after the build with the object at path; false = not wired.
    TreeBuilder& Link(std::string path, std::function<bool(SceneObject* target)> bind);

    // The object being built (for setups that need more than the calls above).
    SceneObject* object() const { return m_object; }

private:
    friend class Template;
    struct PendingLink {
        SceneObject* from;
        std::string path;
        std::function<bool(SceneObject*)> bind;
    };
    TreeBuilder(SceneObject* object, SceneObject* root, std::vector<PendingLink>* links)
        : m_object(object), m_root(root), m_links(links) {}

    SceneObject* m_object;
    SceneObject* m_root;
    std::vector<PendingLink>* m_links;
};

class Templates {
public:
    // Registers (or replaces) the template at path.
    static void Register(std::string path, Template::BuildFn build);
    static void Register(std::shared_ptr<const Template> tpl);
    // Null when missing (no log line; Resources::LoadTemplate logs).
    static std::shared_ptr<const Template> Find(std::string_view path);
    static void Reset();
};

}  // namespace engine
