#pragma once
// Scenes are registered builder functions. LoadScene takes effect at the end of the frame: the
// non-persistent objects are destroyed, the builder makes the new tree, Awake/OnEnable run over it,
// then sceneLoaded fires; Starts come next frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace engine {

class SceneObject;
class Template;

class Scene {
public:
    Scene() = default;
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    // The roots of this scene while it is the active one (persistent roots are not part of it).
    std::vector<SceneObject*> roots() const;
    bool IsValid() const { return !m_name.empty(); }

private:
    std::string m_name;
};

// Passed to a scene's builder; objects it makes are roots of the scene being loaded.
class SceneBuilder {
public:
    explicit SceneBuilder(std::string name) : m_name(std::move(name)) {}
    const std::string& sceneName() const { return m_name; }
    SceneObject* Create(std::string name);
    SceneObject* CreateUi(std::string name);
    // The template at path as a root ("(Clone)" name); null + warning when missing.
    SceneObject* Instantiate(std::string_view templatePath);

private:
    std::string m_name;
};

class SceneManager {
public:
    using BuildFn = std::function<void(SceneBuilder&)>;

    static void Register(std::string name, BuildFn build);
    static bool IsRegistered(std::string_view name);
    // Loads at the end of the current (or next) frame; a later request replaces an earlier one with a
    // warning; an unknown name logs an error and changes nothing.
    static void LoadScene(std::string_view name);
    static Scene GetActiveScene();
    // Fires after a scene was built and awoken.
    static Event<Scene>& sceneLoaded();

    // Engine internals: the frame's end runs the pending load.
    static void RunPendingLoad();
    static void Reset();
};

}  // namespace engine
