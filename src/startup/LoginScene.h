#pragma once
// The login scene: it resets the session's cross-scene state, asks whether the build is under store
// review, shows the login box, and reads the account service's replies: the session and account data,
// notices, top-up links and the server list for the server box; failure, maintenance and update
// prompts; the failed-request record (7895) routed by its service id.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BaseScene.h"
#include "startup/AccountReply.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BoxServers;
class PanelLoadingAsset;

class LoginScene : public BaseScene {
public:
    static constexpr const char* SCENE_NAME = "LoginScene";
    static constexpr int LOGIN_TYPE_ACCOUNT = 1;
    static constexpr int LOGIN_TYPE_QUICK = 2;
    static constexpr int LOGIN_TYPE_FB = 3;
    static constexpr int LOGIN_TYPE_GOOGLE = 4;
    static constexpr int LOGIN_TYPE_APPLE = 5;
    static constexpr int LOGIN_TYPE_UNKNOWN = 100;
    static constexpr int EVENT_REGISTER = 7892;
    static constexpr int EVENT_ASSET_LIST = 7894;
    static constexpr int EVENT_SERVICE_FAILED = 7895;
    static constexpr int EVENT_STORE_REVIEW = 8015;
    static constexpr const char* MSG_FORCE_UPDATE =
        "New version was available {0}. You need to update to experience the latest features!";
    static constexpr const char* MSG_RECOMMEND_UPDATE =
        "New version was available {0}. Do you want to update to experience the latest features?";
    // The device-information view: built in, else the template of that name in bundle 124.
    static constexpr const char* kDeviceInfoPath = "_Pack2/EventLua/LuaMisc/Prefabs/LuaDeviceInfo";
    static constexpr const char* kDeviceInfoName = "LuaDeviceInfo";
    static constexpr const char* kBattleTestScene = "BattleTest";

    static engine::Ref<LoginScene> Instance;

    void Awake() override;
    void Start() override;
    // Fixes the localization package's language (English while the language may change).
    void LoadClientLanguage();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ShowBoxLogin();
    // Unlocks every gateable feature.
    void LockFeature();
    // The developer domain box (developer builds; nothing otherwise).
    void ButtonShowBoxDomain();
    void ButtonClickToMainNet();
    void ButtonClickToTestNet();
    void ShowBoxRegister();
    void ShowBoxServers();
    void HideAllBox();
    void ProcessLoginAccount(int eventId, const engine::Bytes* data);
    void RequestToOpenDummyGame();
    // Opens the clear-downloaded-assets confirmation.
    void ButtonClearAssetClick();
    // Opens the device-information view at the scene root ("---- ERRROR: No LuaDeviceInfo found!"
    // when there is none).
    void ButtonInfoClick();
    // The login background (from the built-in template or the cached bundle), and its unloading.
    void LoadBackgroundLogin();
    void UnloadAssetBackgroundTheme();
    // Developer builds: the battle test scene, and "cat_ex" of the streaming assets as bundle 201.
    void OnClickBattleTest();
    void LoadTestAssetBundle();

    // The scene as the engine opens it: the canvas, the three boxes and the clear-asset button.
    static void RegisterScene();

    engine::Ref<engine::SceneObject> m_BoxLogin;
    engine::Ref<engine::SceneObject> m_BoxRegister;
    engine::Ref<engine::SceneObject> m_BoxServers;
    engine::Ref<engine::SceneObject> m_GoButtonClearAsset;
    engine::Ref<PanelLoadingAsset> m_PanelLoadingAsset;
    engine::Ref<engine::SceneObject> m_GoPanelBlock;
    engine::Ref<engine::Image> m_ImageLogo18Plus;
    engine::Ref<engine::Text> m_TextVersion;
    engine::Ref<engine::Text> m_TextBuild;
    engine::Ref<engine::SceneObject> m_GoBoxDomain;
    engine::Ref<engine::SceneObject> m_GoSelectBoxDomain;
    engine::Ref<engine::SceneObject> m_TickMainNet;
    engine::Ref<engine::SceneObject> m_TickTestNet;
    int m_OnClickToShowDomainBox = -1;
    std::vector<DataNotifyNew> lstDataNotifyNew;

private:
    // The account popup's server change: the game login for the stored server and user, boxes hidden.
    // False when there is no server to switch to.
    bool SwitchServer();
    void ShowFailure(const AccountReply& reply);
    // After an account login with a typed password: the name, e-mail and password; after a
    // publisher-id login: the id.
    void SaveCredentials(int eventId, const AccountReply& reply);
    void ContinueAfterLogin(const AccountReply& reply);
    void ContinueToAssetsOrServers();
    void ProcessServiceFailed(const engine::Bytes* data);
    // What the asset manager asks of this scene: whether it is current, its background, its boxes.
    void SetAssetManagerHooks();
    engine::Routine DelayStoreReviewCheck();
    // At the end of the first frame: a login box taller than the canvas is scaled to fit.
    engine::Routine FitLoginBox();
};

namespace LoginUrls {
// Opens a server-given address only when it is an http or https URL; false (logged without the
// address) otherwise.
bool OpenServerUrl(const std::string& url);
}  // namespace LoginUrls
