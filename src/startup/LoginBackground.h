#pragma once
// The login scene's background: the built-in template "_Pack2/LoginBgr/BackgroundLogin", else the
// template "BackgroundLogin" of the login-background bundle when the engine's cache holds the version
// the asset manager saved under "key_url_ass_login_bgr" ({"url", "v"}). It never downloads. The loaded
// bundle is kept until it is replaced or the scene ends, then unloaded with its objects.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Bundle;
class SceneObject;
}  // namespace engine
class LoginScene;

class LoginBackground : public engine::Behaviour {
public:
    static constexpr const char* kBuiltInPath = "_Pack2/LoginBgr/BackgroundLogin";
    static constexpr const char* kTemplateName = "BackgroundLogin";
    static constexpr const char* kContainerName = "ThemeBgrContainer";

    // The scene's background holder, made on first use: a container drawn behind the boxes (the
    // canvas's first child) and the scene's start-up blocker.
    static LoginBackground* Of(LoginScene& scene);

    void OnDestroy() override;

    void LoadBackgroundLogin();
    void UnloadAssetBackgroundTheme();

    engine::Ref<engine::SceneObject> m_TfThemeBgrContainer;
    engine::Ref<engine::SceneObject> m_GoPanelBlock;
    std::shared_ptr<engine::Bundle> _assetBgrLogin;

private:
    engine::Routine LoadRoutine();
    void ClearContainer();
};
