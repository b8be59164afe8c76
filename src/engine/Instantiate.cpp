/*
 * Turns a stored template or a live object into a new tree and puts it into the scene. Each
 * overload first builds a detached tree, through BuildClone or CloneTree, then hands it to Attach,
 * which adopts it, sets any world placement and activates it last. Copying a live object also
 * fills a CloneMap from originals to copies, which the fixups need complete.
 */
#include "engine/Instantiate.h"

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/World.h"

namespace engine {

using detail::World;

namespace {

struct Placement {
    Vec3 position, euler;
};

// Attaches a built tree (at a world placement when given), then runs the lifecycle over it.
SceneObject* Attach(std::unique_ptr<SceneObject> tree, SceneObject* parent, const Placement* world) {
    // Adopt takes over the tree, so the pointer returned to the caller does not own it.
    SceneObject* obj;
    {
        // Placed before the lifecycle runs, so Awake sees the final placement.
        World::BuildScope scope;
        obj = World::Adopt(std::move(tree), parent);
        if (world) {
            obj->transform()->SetPosition(world->position);
            obj->transform()->SetEulerAngles(world->euler);
        }
    }
    obj->transform()->NotifyDimensionsMaybeChanged();
    World::Activate(*obj);
    return obj;
}

std::unique_ptr<SceneObject> CloneTree(const SceneObject& src, CloneMap& map) {
    auto copy = World::NewObject(src.name(), src.transform()->IsRect());
    copy->SetActive(src.activeSelf());
    copy->SetLayer(src.layer());
    copy->transform()->CopyPlacementFrom(*src.transform());
    map.Add(&src, copy.get());
    map.Add(src.transform(), copy->transform());
    for (Component* c : src.components()) {
        // The new object already has a transform, whose placement was copied above.
        if (c == src.transform()) continue;
        std::unique_ptr<Component> cloned = c->Clone(map);
        if (!cloned) {
            Debug::LogWarning("Instantiate: " + World::TypeName(*c) + " on " + src.path() +
                              " cannot be cloned; skipped");
            continue;
        }
        // Must come before the move below, which empties cloned.
        map.Add(c, cloned.get());
        World::AddComponent(*copy, std::move(cloned));
    }
    for (int i = 0; i < src.childCount(); ++i) {
        auto child = CloneTree(*src.GetChild(i), map);
        World::Adopt(std::move(child), copy.get());
    }
    return copy;
}

// Null for a null template (with a warning) or when Build gives nothing; callers then return null.
std::unique_ptr<SceneObject> BuildClone(const std::shared_ptr<const Template>& tpl) {
    if (!tpl) {
        Debug::LogWarning("Instantiate: null template");
        return nullptr;
    }
    auto tree = tpl->Build();
    if (tree) tree->SetName(tree->name() + "(Clone)");
    return tree;
}

}  // namespace

SceneObject* Instantiate(const std::shared_ptr<const Template>& tpl, SceneObject* parent, bool keepWorld) {
    auto tree = BuildClone(tpl);
    if (!tree) return nullptr;
    Placement world{tree->transform()->localPosition(), tree->transform()->localEulerAngles()};
    // Example: local x 2 under an unrotated, unscaled parent at x 5 ends at world x 2 with
    // keepWorld, else at 7.
    return Attach(std::move(tree), parent, keepWorld && parent ? &world : nullptr);
}

SceneObject* Instantiate(const std::shared_ptr<const Template>& tpl, Vec3 position, float rotZ,
                         SceneObject* parent) {
    auto tree = BuildClone(tpl);
    if (!tree) return nullptr;
    Placement world{position, {0, 0, rotZ}};
    return Attach(std::move(tree), parent, &world);
}

SceneObject* Instantiate(const SceneObject& source, SceneObject* parent, bool keepWorld) {
    CloneMap map;
    std::unique_ptr<SceneObject> tree;
    {
        World::BuildScope scope;
        tree = CloneTree(source, map);
        // Only after the whole tree is copied, since a component may refer to an object cloned
        // later.
        map.RunFixups();
    }
    tree->SetName(source.name() + "(Clone)");
    // Unlike a template, the source may have a parent of its own, so keepWorld matters even when
    // the copy becomes a root.
    Placement world{source.transform()->position(), source.transform()->eulerAngles()};
    return Attach(std::move(tree), parent, keepWorld ? &world : nullptr);
}

}  // namespace engine
