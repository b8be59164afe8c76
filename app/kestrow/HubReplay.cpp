#include "kestrow/HubReplay.h"

#include "battle/record/ListBattleData.h"
#include "battle/ui/PopupBattleEnd.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "frame/base/PopupId.h"
#include "frame/utils/UtilsScene.h"
#include "home/Home2Scene.h"
#include "kestrow/ReplayCommand.h"

namespace kestrow {

namespace {

bool Shows(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }

class HubReplayDriver : public engine::Behaviour {
public:
    std::string m_Path;
    // Read before the first frame: a large file never holds one up.
    std::optional<pbdson::PbListBattleResult> m_Record;
    std::string m_ReadError;
    bool m_CloseResult = false;

    void Update() override {
        const float dt = engine::Time::unscaledDeltaTime();
        switch (m_Step) {
            case Step::WaitForHub:
                m_HubShownFor = AtHub() ? m_HubShownFor + dt : 0;
                if (m_HubShownFor > kLook) Enter();
                break;
            case Step::InBattle:
                if (m_CloseResult) CloseResultWhenShown(dt);
                break;
            case Step::Done:
                break;
        }
    }

private:
    enum class Step { WaitForHub, InBattle, Done };
    // The hub's start has run and its first frames are on screen.
    static constexpr float kLook = 0.5f;
    // The result screen stays this long after it offers to continue.
    static constexpr float kResultLook = 1.5f;

    static bool AtHub() {
        return engine::SceneManager::GetActiveScene().name() == Home2Scene::kSceneName &&
               engine::SceneObject::FindFirst<Home2Scene>() != nullptr;
    }

    void Enter() {
        m_Step = Step::Done;
        if (!m_Record) {
            engine::Debug::LogError("kestrow: --then-replay: " + m_ReadError);
            return;
        }
        std::shared_ptr<ListBattleData> data = ListBattleData::Parse(*m_Record, false);
        m_Record.reset();
        // The battle scene would wait on an empty field for ever.
        if (!data || data->m_LstBattleData.empty()) {
            engine::Debug::LogError("kestrow: --then-replay: " + m_Path + " holds no battle to play");
            return;
        }
        m_Step = Step::InBattle;
        Utils::LoadBattleScene(std::move(data), Home2Scene::kSceneName, PopupId::PopupNone);
    }

    void CloseResultWhenShown(float dt) {
        PopupBattleEnd* popup = engine::SceneObject::FindFirst<PopupBattleEnd>();
        // Modes without a continue line can be closed as soon as the popup allows it.
        const bool offered = popup && (Shows(popup->m_GoContinue) || popup->m_EnableClose);
        m_ResultShownFor = offered ? m_ResultShownFor + dt : 0;
        if (m_ResultShownFor <= kResultLook) return;
        m_Step = Step::Done;
        if (Shows(popup->m_GoContinue) && popup->clickContinue)
            popup->clickContinue->onClick.Invoke();
        else
            popup->ButtonCloseClick();
    }

    Step m_Step = Step::WaitForHub;
    float m_HubShownFor = 0, m_ResultShownFor = 0;
};

}  // namespace

void StartHubReplay(const std::string& path, bool closeResult) {
    engine::SceneObject* go = engine::SceneObject::Create("HubReplay");
    auto* driver = go->Add<HubReplayDriver>();
    driver->m_Path = path;
    driver->m_Record = ReadBattleRecord(path, driver->m_ReadError);
    driver->m_CloseResult = closeResult;
    engine::DontDestroyOnLoad(go);
}

}  // namespace kestrow
