/*
 * Stores builder functions under paths and runs one whenever a fresh object tree is wanted. Build
 * makes the root and hands the function a TreeBuilder; the nested builders made by Child share its
 * root and its list of pending links. Those links run after the builder function returns, since a
 * node may refer to one described after it.
 */
#include "engine/Template.h"

#include <map>

#include "engine/Debug.h"
#include "engine/TemplatePaths.h"
#include "engine/World.h"

namespace engine {

using detail::World;

namespace {

// std::less<> lets Find search with a string_view without making a string first.
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> registry;
    return registry;
}

// A path without a slash is returned whole, and one ending in a slash gives an empty name.
std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The name is taken from m_path because path has already been moved from; this relies on m_path
// being declared before m_name.
Template::Template(std::string path, BuildFn build)
    : m_path(std::move(path)), m_name(LastSegment(m_path)), m_build(std::move(build)) {}

std::unique_ptr<SceneObject> Template::Build() const {
    World::BuildScope scope;
    auto root = World::NewObject(m_name, false);
    // The builders hold a bare pointer to this list, so it has to outlive them.
    std::vector<TreeBuilder::PendingLink> links;
    TreeBuilder builder(root.get(), root.get(), &links);
    // A failed build drops the half-made tree with root. Without a builder function the result is
    // a bare root.
    if (m_build && !Guarded("template " + m_path, [&] { m_build(builder); })) return nullptr;
    for (auto& link : links) {
        SceneObject* target = link.path.empty() ? root.get() : root->FindChild(link.path);
        bool wired = false;
        // wired stays false when the target is missing, when bind returns false, or when bind ends
        // before giving a result; each case leads to the one warning below, and the tree is still
        // returned.
        if (target) Guarded("template " + m_path, [&] { wired = link.bind(target); });
        if (!wired)
            Debug::LogWarning("Template " + m_path + ": cannot wire " + link.from->path() + " to \"" +
                              link.path + "\"");
    }
    return root;
}

TreeBuilder& TreeBuilder::Name(std::string name) {
    m_object->SetName(std::move(name));
    return *this;
}

TreeBuilder& TreeBuilder::Rect(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                               Vec2 sizeDelta) {
    Transform* t = m_object->transform();
    t->MakeRect();
    t->SetAnchorMin(anchorMin);
    t->SetAnchorMax(anchorMax);
    t->SetPivot(pivot);
    t->SetSizeDelta(sizeDelta);
    t->SetAnchoredPosition(anchoredPosition);
    return *this;
}

TreeBuilder& TreeBuilder::Position(Vec3 localPosition) {
    m_object->transform()->SetLocalPosition(localPosition);
    return *this;
}

TreeBuilder& TreeBuilder::Scale(Vec3 localScale) {
    m_object->transform()->SetLocalScale(localScale);
    return *this;
}

TreeBuilder& TreeBuilder::Rotation(Vec3 localEulerAngles) {
    m_object->transform()->SetLocalEulerAngles(localEulerAngles);
    return *this;
}

TreeBuilder& TreeBuilder::Active(bool active) {
    m_object->SetActive(active);
    return *this;
}

TreeBuilder& TreeBuilder::Layer(int layer) {
    m_object->SetLayer(layer);
    return *this;
}

TreeBuilder& TreeBuilder::Child(std::string name, const std::function<void(TreeBuilder&)>& build) {
    // The child starts as a rectangle only if this node is one by now, so call Rect on the parent
    // before Child.
    SceneObject* child =
        World::Adopt(World::NewObject(std::move(name), m_object->transform()->IsRect()), m_object);
    TreeBuilder b(child, m_root, m_links);
    if (build) build(b);
    // Returns the parent's builder, so the next chained call applies to the parent and not to the
    // new child.
    return *this;
}

TreeBuilder& TreeBuilder::Link(std::string path, std::function<bool(SceneObject* target)> bind) {
    m_links->push_back({m_object, std::move(path), std::move(bind)});
    return *this;
}

void Templates::Register(std::string path, Template::BuildFn build) {
    // path is copied here because the next line still needs it for the key.
    auto tpl = std::make_shared<const Template>(path, std::move(build));
    Registry()[std::move(path)] = std::move(tpl);
}

void Templates::Register(std::shared_ptr<const Template> tpl) {
    if (!tpl) return;
    // std::move is only a cast here; the pointer is taken by the assignment itself, after path()
    // has been read.
    Registry()[tpl->path()] = std::move(tpl);
}

std::shared_ptr<const Template> Templates::Find(std::string_view path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second;
}

void Templates::Reset() { Registry().clear(); }

std::vector<std::string> RegisteredTemplatePaths() {
    std::vector<std::string> paths;
    paths.reserve(Registry().size());
    // The map is sorted by key, which gives the path order callers are promised.
    for (const auto& entry : Registry()) paths.push_back(entry.first);
    return paths;
}

}  // namespace engine
