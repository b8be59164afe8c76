#include "kestrow/AutoLogin.h"

#include <cstdio>

#include "engine/Behaviour.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "requests/DataSender.h"
#include "startup/BoxLogin.h"
#include "startup/BoxServers.h"
#include "startup/LoginScene.h"
#include "startup/StartupPace.h"
#include "state/context/GameContext.h"

namespace kestrow {

namespace {

bool Shows(engine::SceneObject* o) { return o && o->activeInHierarchy(); }

// Presses once per appearance of each box, as a player would: once it takes touches (the scene's
// start-up blocker is gone) and has been in sight for a look.
class AutoLoginDriver : public engine::Behaviour {
public:
    bool m_Publisher = false;

    void Update() override {
        LoginScene* scene = LoginScene::Instance.get();
        if (!scene) {
            m_loginShownFor = m_serversShownFor = 0;
            return;
        }
        const float dt = engine::Time::unscaledDeltaTime();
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
        if (m_loginShownFor == 0) m_loginPressed = false;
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
    float m_loginShownFor = 0, m_serversShownFor = 0;
    bool m_loginPressed = false, m_serversPressed = false;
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
