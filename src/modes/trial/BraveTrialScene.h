#pragma once
// The older brave trial: one ladder (311-314) and a reward chest that fills as stages are cleared. No
// screen opens it; it runs when its scene is loaded by name, and its battles return to it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class Animator;
class SceneObject;
class Text;
}  // namespace engine
namespace pbdson {
class PbBraveTrial;
}
class ActionRepeatTimer;
class BoxHideAtFirst;
class BraveTrialStage;
class BraveTrialStageInfo;
class HeroModel;

class BraveTrialScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "BraveTrialScene";
    static constexpr const char* kLayoutPath = "Prefabs/BraveTrial/BraveTrialScene";
    static constexpr int kSlots = 10;
    static constexpr const char* kChestZoom = "ChestZoom";
    static constexpr const char* kChestIdle = "ChestIdle";

    static void RegisterScene();

    BraveTrialScene();
    ~BraveTrialScene() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonShopClick();
    void ButtonChestClick();
    void HelpClick();
    void ButtonBackClick();
    void ShowBoxCountDown();

    void OnStatus(const pbdson::PbBraveTrial& status);
    void LayoutStages(const std::vector<std::shared_ptr<BraveTrialStageInfo>>& stages);

    std::vector<engine::Ref<BraveTrialStage>> m_LstGoStage;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGroupPath;
    engine::Ref<engine::Animator> m_AnimatorChest;
    engine::Ref<engine::SceneObject> m_GoButtonChest;
    engine::Ref<engine::SceneObject> m_SpineArrowFocus;
    engine::Ref<BoxHideAtFirst> m_BoxHideCountDown;
    engine::Ref<engine::Text> m_TextCountDown;
    std::vector<std::shared_ptr<HeroModel>> m_LstBraveHeroModel;
    int m_TimeCountDown = 0;
    std::unique_ptr<ActionRepeatTimer> m_ActionCountDown;
    bool m_HasReward = false;
    int m_CurrentStageIdx = 0;
    // The chest animator's state asked last.
    std::string m_ChestState;

    // The live scene, or none.
    static engine::Ref<BraveTrialScene> Instance;

private:
    void OnOpening(const engine::Bytes* data);
    void OnOpenChest(const engine::Bytes* data);
    void OnBattle(const engine::Bytes* data);
    void PlayChest(const char* state);
};
