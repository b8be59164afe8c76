#pragma once
// The town home ("HomeScene"): the town scroller with its building buttons, the player's avatar and a
// few header buttons. It keeps the town's scroll position across visits, refreshes the red dots on
// resume, answers the guild status (427) and the avatar and frame changes, and locks what a running
// tutorial of this scene does not use.
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/BaseScene.h"

namespace engine {
class Button;
}
class ParallaxLayerMng;
class PlayerAvatar;

class HomeScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "HomeScene";
    static constexpr const char* kLayoutPath = "Prefabs/Home/HomeScene";
    static constexpr float kNeverScrolled = -9999.f;
    static constexpr float kPositionSavePeriod = 0.5f;
    // The tutorial that leaves the town usable.
    static constexpr int kTutorialFreeTown = 36;

    static engine::Vec2 LastPositionMainLayer;
    static engine::Ref<HomeScene> Instance;

    static void RegisterScene();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void LoadCurrentTutorial();
    void SetUpUIForTutorial(int tutId);
    void TurnOffAllUI();
    void ButtonAddGemClick();
    void ButtonAddGoldClick();
    void AvatarClick();

    engine::Ref<ParallaxLayerMng> m_ParalaxLayerMng;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Button> m_GoButtonCheckIn;
    engine::Ref<engine::Button> m_GoButtonVip;
    engine::Ref<engine::Button> m_GoButtonPurchaseGem;
    engine::Ref<engine::Button> m_GoButtonBuyGold;
    std::vector<engine::Ref<engine::Button>> m_LstHomeBuldingButton;
    bool m_OnTutorial = false;
};
