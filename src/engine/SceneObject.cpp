/*
 * Implements the object tree: a node owns its children and components, while roots are owned by
 * lists in World. Moving a node takes it out with World::Release and puts it back with
 * World::Adopt. Code that can change the effective active state compares activeInHierarchy before
 * and after, and calls World::Activate or Deactivate when it flipped. Those calls can run user
 * callbacks that change the tree, so loops around them work on Refs or copies.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/World.h"

namespace engine {

using detail::World;

namespace {

// The parts are views into the caller's text. Empty parts are kept: "a/b" gives "a" and "b", "a/"
// gives "a" and "", and an empty path gives one empty part, so the result has at least one
// element, which Find relies on for parts.back().
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The object's own name and its ancestors' match parts (the last part is the object's own name).
bool PathEndsHere(const SceneObject& o, const std::vector<std::string_view>& parts, bool fromRoot) {
    const SceneObject* cur = &o;
    for (size_t i = parts.size(); i-- > 0;) {
        if (!cur || cur->name() != parts[i]) return false;
        cur = cur->parent();
    }
    // After the loop cur is the parent of the object that matched the first part. For "Panel/Icon"
    // it is Panel's parent, and null there means Panel is a root, as a path with a leading slash
    // demands.
    return !fromRoot || cur == nullptr;
}

}  // namespace

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return World::Adopt(World::NewObject(std::move(name), false), parent);
}

SceneObject* SceneObject::CreateUi(std::string name, SceneObject* parent) {
    SceneObject* o = World::Adopt(World::NewObject(std::move(name), true), parent);
    o->transform()->NotifyDimensionsMaybeChanged();
    return o;
}

SceneObject::SceneObject(Key, std::string name, bool isRect) : m_name(std::move(name)) {
    auto t = std::make_unique<Transform>(isRect);
    // The Transform is the first component, so the destructor's reverse order removes it last;
    // m_transform is a non-owning shortcut to it.
    t->m_object = this;
    m_transform = t.get();
    m_components.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    // Handles read null from here on, also inside the destructors below. Children first, then
    // components in reverse order of addition, each dead before its own destructor starts.
    liveState()->destroyed = true;
    World::ForgetTornDown(*this);
    m_children.clear();
    while (!m_components.empty()) {
        m_components.back()->liveState()->destroyed = true;
        m_components.pop_back();
    }
}

std::string SceneObject::path() const {
    if (!m_parent) return m_name;
    return m_parent->path() + "/" + m_name;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active == m_activeSelf) return;
    // Read before the flag changes. Under an inactive parent both was and now are false, so the
    // flag is stored but nothing is activated or deactivated.
    bool was = activeInHierarchy();
    m_activeSelf = active;
    World::TreeChanged();
    if (m_parent) m_parent->transform()->SetLayoutDirty();
    bool now = activeInHierarchy();
    if (!was && now) {
        World::Activate(*this);
        m_transform->NotifyDimensionsMaybeChanged();
    } else if (was && !now) {
        World::Deactivate(*this);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == m_parent) return;
    // A node placed under itself or a descendant would form an ownership cycle cut off from the
    // roots.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError("SetParent: " + parent->path() + " is inside " + path());
        return;
    }
    // World values depend on the current ancestors, so they must be read before the release.
    Vec3 pos = m_transform->position();
    Vec3 euler = m_transform->eulerAngles();
    Vec3 scale = m_transform->lossyScale();
    bool was = activeInHierarchy();
    bool persistent = false;
    if (!parent) {
        const SceneObject* root = this;
        while (root->m_parent) root = root->m_parent;
        // An object that becomes a root stays on the persistent side if its old root was there.
        // Under a new parent this isn't needed, as isPersistent asks the root.
        persistent = root->m_persistent;
    }
    std::unique_ptr<SceneObject> owned = World::Release(*this);
    if (!owned) return;
    World::Adopt(std::move(owned), parent, persistent);
    if (keepWorld) {
        m_transform->SetPosition(pos);
        m_transform->SetEulerAngles(euler);
        Vec3 parentScale = parent ? parent->transform()->lossyScale() : Vec3::one();
        // World scale 6 under a parent scale of 2 gives local 3; an axis where the parent's scale
        // is 0 gets 0 instead of a division by zero.
        auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
        m_transform->SetLocalScale(
            {div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
    }
    m_transform->SetLayoutDirty();
    m_transform->NotifyDimensionsMaybeChanged();
    // Compared after the placement is restored, so callbacks run by the activation see the new
    // parent and transform.
    bool now = activeInHierarchy();
    if (!was && now)
        World::Activate(*this);
    else if (was && !now)
        World::Deactivate(*this);
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    if (path.empty()) return nullptr;
    const SceneObject* cur = this;
    // Each level takes the first child with that name, inactive ones included, and does not go
    // back: if two children are called "A" and just the second has a "B", "A/B" gives null.
    for (std::string_view part : SplitPath(path)) {
        const SceneObject* next = nullptr;
        for (auto& c : cur->m_children)
            if (c->m_name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

int SceneObject::siblingIndex() const {
    auto& list = World::SiblingsOf(*this);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    // Also the answer when the object is not in the list, so 0 alone does not prove it is the
    // first sibling.
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = World::SiblingsOf(*this);
    int from = siblingIndex();
    // Confirms that the index really names this object, and thereby that the list is not empty,
    // which the clamp below needs.
    if (from >= static_cast<int>(list.size()) || list[static_cast<size_t>(from)].get() != this) return;
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[static_cast<size_t>(from)]);
    // The target is the final index, counted after the removal: moving A in A B C D to 2 leaves B
    // C D, then gives B C A D.
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    World::TreeChanged();
    if (m_parent) m_parent->transform()->SetLayoutDirty();
}

void SceneObject::MoveToLast() { SetSiblingIndex(static_cast<int>(World::SiblingsOf(*this).size()) - 1); }

void SceneObject::MoveToFirst() { SetSiblingIndex(0); }

void SceneObject::DetachChildren() {
    std::vector<Ref<SceneObject>> children;
    for (auto& c : m_children) children.emplace_back(c.get());
    // SetParent removes the child from m_children, and its callbacks may destroy or move others,
    // hence the copied Refs and the parent check.
    for (auto& c : children)
        if (c && c->m_parent == this) c->SetParent(nullptr);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = m_parent; o; o = o->m_parent)
        if (o == ancestor) return true;
    return false;
}

bool SceneObject::isPersistent() const {
    const SceneObject* root = this;
    while (root->m_parent) root = root->m_parent;
    return root->m_persistent;
}

std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> out;
    out.reserve(m_components.size());
    for (auto& c : m_components) out.push_back(c.get());
    return out;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_object = this;
    m_components.push_back(std::move(component));
    World::TreeChanged();
    // Set before the activity check below, so a component added to a dying object is registered
    // but not awakened.
    if (m_destroyMarked) c->liveState()->destroying = true;  // goes with its object
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        World::Register(*b);
        if (!m_destroyMarked && activeInHierarchy()) World::AwakeAndEnable(*b);
    }
}

void SceneObject::CallReceiver(std::string_view name, const ReceiverArg& arg) const {
    int called = 0;
    for (Component* c : components()) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b) continue;
        Ref<Behaviour> alive(b);
        auto receivers = b->m_receivers;  // a receiver may add receivers
        for (auto& r : receivers) {
            // Liveness is tested per receiver, since one may destroy its own behaviour; the rest
            // of that behaviour's receivers are then skipped.
            if (r.name != name || !r.fn || !alive) continue;
            ++called;
            World::Call(*b, r.name.c_str(), [&] { r.fn(arg); });
        }
    }
    if (called == 0)
        Debug::LogWarning("CallReceiver: no receiver \"" + std::string(name) + "\" on " + path());
}

bool SceneObject::Walk(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
    // Returns true when the walk was not stopped, also if nothing was visited. Ancestors are
    // checked here once; further down m_activeSelf is enough, because children of inactive nodes
    // are not pushed.
    if (!includeInactive && !activeInHierarchy()) return true;
    // Depth first with an explicit stack, children in order.
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if (!visit(*o)) return false;
        // Pushed in reverse so the first child is popped first: with children A (holding A1) and B
        // the order is this, A, A1, B.
        for (size_t i = o->m_children.size(); i-- > 0;) {
            const SceneObject* c = o->m_children[i].get();
            if (includeInactive || c->m_activeSelf) stack.push_back(c);
        }
    }
    return true;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    bool fromRoot = nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    auto parts = SplitPath(nameOrPath);
    const SceneObject* found = nullptr;
    for (SceneObject* root : AllRoots()) {
        root->Walk(false, [&](const SceneObject& o) {
            // The last part is compared first, so the climb through the ancestors is made just for
            // objects whose own name fits. Returning false ends the walk at the first match.
            if (o.m_name == parts.back() && PathEndsHere(o, parts, fromRoot)) found = &o;
            return found == nullptr;
        });
        if (found) break;
    }
    return const_cast<SceneObject*>(found);
}

// Scene roots come before persistent ones, so Find prefers a match in the active scene.
std::vector<SceneObject*> SceneObject::AllRoots() {
    std::vector<SceneObject*> roots;
    for (auto& r : World::SceneRoots()) roots.push_back(r.get());
    for (auto& r : World::PersistentRoots()) roots.push_back(r.get());
    return roots;
}

void Destroy(SceneObject* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        // The delayed call holds a Ref, not the pointer, because the object may be gone when the
        // delay is over.
        Engine::After(delay, [ref = Ref<SceneObject>(object)] {
            if (ref) World::MarkDestroy(*ref);
        });
        return;
    }
    World::MarkDestroy(*object);
}

void Destroy(Component* component, float delay) {
    if (!component) return;
    // The rest of the class uses m_transform without a null check, so the Transform has to last as
    // long as its object.
    if (component->sceneObject() && component == component->sceneObject()->transform()) {
        Debug::LogWarning("Destroy: the Transform of " + component->path() + " cannot be destroyed");
        return;
    }
    if (delay > 0) {
        Engine::After(delay, [ref = Ref<Component>(component)] {
            if (ref) World::MarkDestroy(*ref);
        });
        return;
    }
    World::MarkDestroy(*component);
}

void DestroyImmediate(SceneObject* object) {
    if (object) World::DestroyNow(*object);
}

void DestroyImmediate(Component* component) {
    if (component) World::DestroyNow(*component);
}

void DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // A child is moved even if its root is already persistent, since it must become a root itself;
    // just a root that is already persistent has nothing to do.
    if (object->parent()) {
        Debug::LogWarning("DontDestroyOnLoad: " + object->path() + " had a parent; it becomes a root");
    } else if (object->isPersistent()) {
        return;
    }
    bool was = object->activeInHierarchy();
    auto owned = World::Release(*object);
    if (!owned) return;
    World::Adopt(std::move(owned), nullptr, true);
    object->transform()->NotifyDimensionsMaybeChanged();
    // Losing its ancestors can make an object active, when one of them was inactive, but not
    // inactive, so there is no Deactivate case.
    if (!was && object->activeInHierarchy()) World::Activate(*object);
}

}  // namespace engine
