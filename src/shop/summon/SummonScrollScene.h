#pragma once
// The summon scene: basic, heroic and special tabs, the summon energy bar, the portal that opens on a
// draw and the staged reveal of what the server drew (210 status, 211 draws, 212 special draws, 233 the
// energy draw).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"
#include "frame/widgets/ITabListener.h"
#include "state/models/ModelObject.h"

namespace engine {
class AudioSource;
class CanvasSkeleton;
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class BonusModel;
class PanelBasicSummon;
class PanelHeroicSummon;
class PopupShowBonusEffect2;
class TabManager;

class SummonScrollScene : public BaseScene, public ITabListener {
public:
    static constexpr const char* kSceneName = "SummonScrollScene";
    static constexpr const char* kLayoutPath = "Prefabs/Summon/SummonScrollScene";
    static constexpr const char* kPortalPath = "Spine/Summoning/Orbs/Ruvo_portal";
    static constexpr int TAB_BASIC_SUMMON = 1;
    static constexpr int TAB_LEGEND_SUMMON = 2;
    static constexpr int TAB_SPECIAL_SUMMON = 3;
    static constexpr int kScrollDot = 4;
    static constexpr float kHookDelay = 0.5f;
    static constexpr float kStatusDelay = 0.1f;

    // A 210 reply; missing numbers read as 0.
    struct Status {
        int basicCountdown = 0, heroicCountdown = 0, gem1 = 0, gem10 = 0, energy = 0, maxEnergy = 0;
    };
    static Status ReadStatus(const std::vector<int64_t>& numbers);
    // The long numbers of a CommonVector reply; empty when it does not decode.
    static std::vector<int64_t> Numbers(const engine::Bytes* data);
    // Whether the reveal of a 212 pauses on the item: a hero shard or hero whose static row has more
    // than 4 stars. The static hero shown, or null.
    static std::shared_ptr<HeroModel> StaticHeroToPresent(const ModelObject& item);
    // Opens the reveal for reward with the pause test of a 212: static heroes above 4 stars presented.
    static PopupShowBonusEffect2* RevealOrbDraw(std::shared_ptr<const BonusModel> reward);

    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;
    void OnTabActive(int tabId, int buttonTabId) override;

    void ButtonX1Special();
    void ButtonX10Special();
    void ButtonFreeSpecial();
    void ButtonSummonEnergyClick();
    void ButtonSkipVideo();
    void HelpClick();
    void ButtonInfoClick();
    void ButtonBackClick();

    engine::Ref<engine::Slider> m_SliderEnergy;
    engine::Ref<engine::SceneObject> m_GoSpineEnergyFull;
    engine::Ref<engine::Text> m_TextEngergy;
    engine::Ref<engine::CanvasSkeleton> m_SpineEnegyFly;
    int m_CurrentEnergy = 0;
    int m_MaxEnergy = 0;
    engine::Ref<PanelBasicSummon> m_BasicSummon;
    engine::Ref<PanelHeroicSummon> m_HeroicSummon;
    engine::Ref<engine::SceneObject> m_HeroSpecial;
    engine::Ref<engine::SceneObject> m_SpineEffectBeer;
    engine::Ref<engine::Button> m_goHeroicSummon, m_goHeroicSummonBasic, m_btnBack, m_goHeroicSummonGem;
    engine::Ref<engine::AudioSource> m_audioShowHero, m_audioEffectSummonHero;
    engine::Ref<engine::Image> iconBack;
    static std::function<void()> m_SkipCallBack;
    engine::Ref<engine::CanvasSkeleton> m_SpineTabBasicSummon, m_SpineTabLegendSummon,
        m_SpineTabSpecialSummon;
    engine::Ref<engine::CanvasSkeleton> m_SpineActionSummon;
    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_BtnSkip;
    std::string idSpine;
    std::string pathSpine;
    int m_TabIdLast = TAB_BASIC_SUMMON;
    // How many times the energy-added effect ran (it has no other trace without its art).
    int m_EnergyEffectCount = 0;

private:
    void OnStatus(const engine::Bytes* data);
    void ShowEnergy(int energy, int maxEnergy);
    void OpenPortal(std::function<void()> reveal);
    void RevealDraw(std::vector<int64_t> reward, int heroCountBefore);
    void RevealSpecial(std::vector<int64_t> reward);
    void OnEnergyDraw(const engine::Bytes* data);
    void RequestStatusSoon();
    void FinishDrawTutorial();
    void StopPortalSound();
};
