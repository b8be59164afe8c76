/*
 * Maps scene names to builder functions and swaps the object tree when a load is due. LoadScene
 * records just a name; RunPendingLoad later tears down the scene roots, makes the name active,
 * runs the builder, activates the roots and tells the listeners. The trees live in World, so what
 * is kept here is the registry, one pending name and the event.
 */
#include "engine/SceneManager.h"

#include <map>
#include <optional>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TemplatePaths.h"
#include "engine/World.h"

namespace engine {

using detail::World;

namespace {

struct State {
    std::map<std::string, SceneManager::BuildFn, std::less<>> scenes;
    std::optional<std::string> pending;
    Event<Scene> sceneLoaded;
};

State& S() {
    // Built on first use, so a Register call made during static initialisation finds a ready map.
    static State s;
    return s;
}

}  // namespace

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> out;
    // A Scene is just a name, compared at call time: a value kept across a load of another scene
    // yields an empty list.
    if (m_name != World::ActiveScene()) return out;
    for (auto& r : World::SceneRoots()) out.push_back(r.get());
    return out;
}

SceneObject* SceneBuilder::Create(std::string name) { return SceneObject::Create(std::move(name)); }

SceneObject* SceneBuilder::CreateUi(std::string name) { return SceneObject::CreateUi(std::move(name)); }

SceneObject* SceneBuilder::Instantiate(std::string_view templatePath) {
    auto tpl = Resources::LoadTemplate(templatePath);
    return tpl ? engine::Instantiate(tpl) : nullptr;
}

void SceneManager::Register(std::string name, BuildFn build) {
    // Registering a name again replaces its builder.
    S().scenes[std::move(name)] = std::move(build);
}

bool SceneManager::IsRegistered(std::string_view name) { return S().scenes.find(name) != S().scenes.end(); }

std::vector<std::string> RegisteredSceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : S().scenes) names.push_back(entry.first);
    return names;
}

void SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Debug::LogError("LoadScene: unknown scene \"" + std::string(name) + "\"");
        return;
    }
    auto& pending = S().pending;
    if (pending)
        Debug::LogWarning("LoadScene: \"" + *pending + "\" replaced by \"" + std::string(name) +
                          "\" before it loaded");
    pending = std::string(name);
}

Scene SceneManager::GetActiveScene() { return Scene(World::ActiveScene()); }

Event<Scene>& SceneManager::sceneLoaded() { return S().sceneLoaded; }

void SceneManager::RunPendingLoad() {
    auto& pending = S().pending;
    if (!pending) return;
    // Taken out and cleared before any callback runs, so a LoadScene made by an OnDestroy, the
    // builder or a listener stays pending for the next call.
    std::string name = std::move(*pending);
    pending.reset();
    // The old scene goes the way Destroy does it: OnDisable, OnDestroy, children first.
    std::vector<Ref<SceneObject>> old;
    // Refs, because a callback during teardown may destroy other roots or change the root list.
    for (auto& r : World::SceneRoots()) old.emplace_back(r.get());
    for (auto& r : old)
        if (r) DestroyImmediate(r.get());
    World::RunDeferredDestroys();
    World::SetActiveScene(name);
    auto it = S().scenes.find(name);
    if (it != S().scenes.end()) {
        // A copy, so the running function survives if the builder registers its own name again.
        BuildFn build = it->second;
        World::BuildScope scope;
        SceneBuilder builder(name);
        Guarded("scene " + name, [&] { build(builder); });
    }
    // Persistent roots too: the builder may have moved new objects there (activation is idempotent).
    std::vector<Ref<SceneObject>> roots;
    for (SceneObject* r : SceneObject::AllRoots()) roots.emplace_back(r);
    for (auto& r : roots) {
        if (!r) continue;
        r->transform()->NotifyDimensionsMaybeChanged();
        World::Activate(*r);
    }
    S().sceneLoaded.Invoke(Scene(name));
}

void SceneManager::Reset() {
    S().scenes.clear();
    S().pending.reset();
    S().sceneLoaded.RemoveAllListeners();
}

}  // namespace engine
