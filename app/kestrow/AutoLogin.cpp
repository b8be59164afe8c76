#include "kestrow/AutoLogin.h"

#include <cstdio>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "frame/base/INetEventHandler.h"
#include "frame/popups/PopupMessage.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "startup/AccountReply.h"
#include "startup/BoxLogin.h"
#include "startup/BoxServers.h"
#include "startup/LoginScene.h"
#include "startup/StartupPace.h"
#include "state/context/GameContext.h"

namespace kestrow {

namespace {

bool Shows(engine::SceneObject* o) { return o && o->activeInHierarchy(); }

// Presses once per appearance of each box, as a player would: once it takes touches (the scene's
// start-up blocker is gone) and has been in sight for a look. A login the account service refuses or
// does not answer is pressed again after a pause, its message box closed first, as a player tries again.
class AutoLoginDriver : public engine::Behaviour, public INetEventHandler {
public:
    bool m_Publisher = false;

    void ProcessKEvent(int eventId, const engine::Bytes* data) override {
        if (!m_loginPressed || m_retryIn > 0) return;
        bool failed = false;
        if (AccountReplies::IsLoginService(eventId)) {
            const auto reply = AccountReply::Parse(data ? std::string(data->begin(), data->end()) : "");
            failed = !reply || !reply->IsSuccess();
        } else if (eventId == LoginScene::EVENT_SERVICE_FAILED) {
            const auto service = AccountReplies::FailedServiceId(data);
            failed = service && AccountReplies::IsLoginService(*service);
        }
        if (!failed) return;
        engine::Debug::Log("auto-login: the login failed; pressing it again in " +
                           std::to_string(static_cast<int>(kRetry)) + " s");
        m_retryIn = kRetry;
    }

    void Update() override {
        LoginScene* scene = LoginScene::Instance.get();
        if (!scene) {
            m_loginShownFor = m_serversShownFor = 0;
            return;
        }
        // Hears the login replies from the login scene on; the controller skips it once it is gone.
        if (NetworkController* net = NetworkController::GetInstance(); net && net != m_heard) {
            net->AddNetworkEventHandler(this);
            m_heard = net;
        }
        const float dt = engine::Time::unscaledDeltaTime();
        if (m_retryIn > 0 && (m_retryIn -= dt) <= 0) {
            // The failure's message box closes through its button, which shows the login box again.
            for (PopupMessage* box : engine::SceneObject::FindAll<PopupMessage>()) box->ButtonAction1Click();
            m_loginPressed = false;
            m_loginShownFor = 0;
        }
        m_loginShownFor = Shows(scene->m_BoxLogin.get()) ? m_loginShownFor + dt : 0;
        m_serversShownFor = Shows(scene->m_BoxServers.get()) ? m_serversShownFor + dt : 0;
        const float look = StartupPace::Seconds(kLook);
        const bool blocked = Shows(scene->m_GoPanelBlock.get());
        if (m_loginShownFor > look && !blocked && !m_loginPressed) {
            m_loginPressed = true;
            if (m_Publisher) {
                if (auto* box = scene->m_BoxLogin->Get<BoxLogin>()) box->ButtonLoginPublisherClick();
            } else if (auto* sender = GameContext::GetIntance().dataSender.get()) {
                sender->LoginNow();
            }
        }
        if (m_loginShownFor == 0 && m_retryIn <= 0) m_loginPressed = false;
        if (m_serversShownFor > look && !blocked && !m_serversPressed) {
            m_serversPressed = true;
            if (auto* box = scene->m_BoxServers->Get<BoxServers>()) box->ButtonEnterClick();
        }
        if (m_serversShownFor == 0) m_serversPressed = false;
    }

private:
    // Long enough for a screenshot of each box (the recorder lets a screen settle 0.5 s); none at a
    // quick start, whose runs take no pictures.
    static constexpr float kLook = 1.f;
    // Real seconds also at a quick start: a failing service is not asked again at the frame rate.
    static constexpr float kRetry = 2.f;
    float m_loginShownFor = 0, m_serversShownFor = 0, m_retryIn = 0;
    bool m_loginPressed = false, m_serversPressed = false;
    const NetworkController* m_heard = nullptr;  // identity only
};

}  // namespace

void PrintScenes() {
    engine::SceneManager::sceneLoaded().AddListener([](engine::Scene scene) {
        std::printf("scene: %s\n", scene.name().c_str());
        std::fflush(stdout);
    });
}

void StartAutoLogin(bool publisher) {
    engine::SceneObject* go = engine::SceneObject::Create("AutoLogin");
    go->Add<AutoLoginDriver>()->m_Publisher = publisher;
    engine::DontDestroyOnLoad(go);
}

}  // namespace kestrow
