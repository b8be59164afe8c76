#pragma once
// The brave trial: the opening check, the day and night ladders of opponents, the trial heroes by
// health (carried from battle to battle), the altar, the chests and the shop; a fight goes through
// the line-up popup to the battle scene, which loads this scene afresh.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"
#include "frame/base/IR7UIEventHandler.h"
#include "modes/trial/DataChest.h"

namespace engine {
class CanvasSkeleton;
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace pbdson {
class PbBraveTrial;
}
class ActionRepeatTimer;
class BadgeInfo;
class BoxHideAtFirst;
class BraveTrialStageInfoNew;
class BraveTrialStageNew;
class HeroModel;
class StageExtraReward;

class BraveTrialSceneNew : public BaseScene, public IR7UIEventHandler {
public:
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    static constexpr const char* kSceneName = "BraveTrialScene2";
    static constexpr const char* kLayoutPath = "Prefabs/BraveTrialNew/BraveTrialScene2";
    static constexpr const char* kNightBackground = "Images/Background/bgr_bravetrial_night";
    static constexpr int kStateClosed = 1;
    static constexpr int kNightStart = 15;
    static constexpr int kSlots = 15;
    static constexpr int kAltarDayStages = 7;
    static constexpr int kRedDot = 3;
    static constexpr float kNightTransitionSeconds = 1.5f;

    // The scene, its layout and every popup of the trial.
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ProcessR7Event(const R7EventData& eventData) override;

    void ButtonShopClick();
    void ButtonChestClick();
    void ButtonAlstarOfTrialClick();
    void HelpClick();
    void ButtonBackClick();
    void ShowBoxCountDown();

    // The status reply, step by step; public for the screens that feed it.
    void OnStatus(const pbdson::PbBraveTrial& status);
    void LayoutStages(const std::vector<std::shared_ptr<BraveTrialStageInfoNew>>& stages);

    engine::Ref<engine::Image> bgrBraveTrial;
    engine::Ref<engine::SceneObject> bgrTrial;
    engine::Ref<engine::SceneObject> spineTrial;
    engine::Ref<engine::SceneObject> spineLoadNightMode;
    std::vector<engine::Ref<StageExtraReward>> m_LstExtraReward;
    std::vector<engine::Ref<BraveTrialStageNew>> m_LstGoStage;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGroupPath;
    engine::Ref<engine::SceneObject> m_GoButtonChest;
    engine::Ref<engine::SceneObject> m_SpineArrowFocus;
    engine::Ref<BoxHideAtFirst> m_BoxHideCountDown;
    engine::Ref<engine::Text> m_TextCountDown;
    engine::Ref<engine::Text> m_TextStatus;

    int m_TimeCountDown = 0;
    std::unique_ptr<ActionRepeatTimer> m_ActionCountDown;
    std::shared_ptr<HeroList> m_LstBraveHeroModel = std::make_shared<HeroList>();
    std::shared_ptr<HeroList> m_LstBraveHeroModelFullHp = std::make_shared<HeroList>();
    std::shared_ptr<HeroList> m_LstBraveHeroModelHealing = std::make_shared<HeroList>();
    std::shared_ptr<HeroList> m_LstBraveHeroModelRiveval = std::make_shared<HeroList>();
    int stageActive = 0;
    int statge = -1;
    bool endBraveTrialNightMode = false;
    std::vector<DataChest> lstDataChest;
    std::shared_ptr<BadgeInfo> badgeInfo;

    static bool isNightMode;
    // The live scene, or none: set when it starts, cleared when it is destroyed.
    static engine::Ref<BraveTrialSceneNew> Instance;

    BraveTrialSceneNew();
    ~BraveTrialSceneNew() override;

private:
    void OnOpening(const engine::Bytes* data);
    void OnBattle(const engine::Bytes* data);
    void CountDownTick();
    void SendTurns();
    void ComposeLineUp();
};
