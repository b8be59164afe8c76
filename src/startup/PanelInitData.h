#pragma once
// The login scene's initial-load panel, between the game login and the home hub. It reloads the static
// tables (read on the main thread, parsed on the engine worker), asks the game server for the player's
// lists in three steps 0.4 s apart, fills the inventory and the server-tuned settings from the answers,
// checks every 0.2 s whether the seven awaited answers are in, and leaves for the home hub (or the
// battle tool) 0.1 s after the check that finds them; at a quick start (StartupPace) the steps and the
// leave are a frame apart. After 15 s without them it names the missing ids and offers a retry; a failed
// parse offers the same retry at once, so the load never waits without end.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Worker.h"
#include "frame/base/MonoEventHandler.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/widgets/SliderRunner.h"

namespace engine {
class SceneObject;
}

// A named step of a load; the name is not shown.
class LoadingInitDataAction {
public:
    std::string m_Name;
    std::function<void()> m_Action;
};

class PanelInitData : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PanelInitData";
    static constexpr float kStepDelay = 0.4f;
    static constexpr float kCheckInterval = 0.2f;
    static constexpr float kTimeOut = 15.f;
    static constexpr float kLeaveDelay = 0.1f;
    static constexpr const char* kHelpKeyClientConfig = "client_config";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // Shows the bars and starts the load; its first step runs inside this call.
    void StartLoadData();
    // The awaited answers not yet in, in the order 200, 253, 250, 251, 900, 113, 360.
    std::vector<int> GetListUnloadService() const;
    // The table phases alone (read, then parse on the worker), then m_OnTablesLoaded.
    void LoadDb();
    // The worker's body: the parse phase, reporting progress from 0.3 to 0.6.
    void LoadingThread();

    // The panel under the login scene's canvas (made from its template when there is none yet).
    static PanelInitData* FindOrCreate();
    static void RegisterTemplate();

    engine::Ref<engine::SceneObject> m_GoImageBottomBar;
    engine::Ref<engine::Slider> m_SliderProgress;
    engine::Ref<engine::Text> m_TextProgress;
    bool m_HeroLoaded = false;
    bool m_ArtifactLoaded = false;
    bool m_EquipmentLoaded = false;
    bool m_ItemConsumableLoaded = false;
    bool m_ItemGemLoaded = false;
    bool m_DataConfigLoaded = false;
    bool m_PetLoaded = false;
    std::unique_ptr<ActionRepeatTimer> m_TimerWaitDataLoaded;
    std::unique_ptr<SliderRunner> m_SliderRunner;
    // Runs once the tables are parsed, before any request (tests and tools watch the table phases).
    std::function<void()> m_OnTablesLoaded;

private:
    engine::Routine LoadRoutine(bool sendRequests);
    engine::Routine CheckDataLoaded();
    void StartWaitTimer();
    void OnWaitTick();
    void ShowLoadError(const std::string& text);
    void MoveBar(float value);
    void SendSteps();

    engine::Worker m_Worker{"DbLoad"};
    // The progress target: written by the read phase and the worker, read by Update.
    std::shared_ptr<std::atomic<float>> m_Target = std::make_shared<std::atomic<float>>(0.f);
    float m_Shown = 0;
    float m_WaitElapsed = 0;
    bool m_Leaving = false;
    bool m_LoadStarted = false;
    bool m_AcceptReplies = false;
};

// The reply readers of the initial load; each replaces one list of the inventory or fills settings.
namespace InitDataReplies {
void ReadEquipments(const engine::Bytes* data);    // 250
void ReadConsumables(const engine::Bytes* data);   // 251
void ReadArtifacts(const engine::Bytes* data);     // 253
void ReadPets(const engine::Bytes* data);          // 360
void ReadGems(const engine::Bytes* data);          // 900
void ReadDataConfig(const engine::Bytes* data);    // 113
void ReadClientConfig(const engine::Bytes* data);  // 96
}  // namespace InitDataReplies
