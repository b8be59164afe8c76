#pragma once
// The event host's boss panel (template 3): a boss worn down by hits that each cost some of an event
// item. It shows the boss figure, its health as a bar and a percentage, the player's stock of the hit
// item, and the hit button or, once the service offers it, the collect button. The info button lists
// the fixed reward and the special rewards with their chances.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class BonusModel;
class CanvasHero;
class SpineObject;
class TextCountdown;

// The boss figure.
class KvBossEvent : public engine::Behaviour {
public:
    static constexpr float kIdleDelay = 0.1f;

    void LoadBoss(int heroKey);
    void PlayIdle();
    void PlayHurt();
    void PlayDie();

    engine::Ref<CanvasHero> m_CanvasHero;
};

class KvFightBossEvent : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvFightBossEvent";
    static constexpr const char* kHitSkeleton = "Spine/Event/FightBoss/Hit";
    static constexpr const char* kHitAnimation = "Hit";
    static constexpr float kReloadAfterHit = 0.7f;
    static constexpr float kReloadAfterCollect = 1.0f;

    static constexpr int BOSS_DEATH = 1;
    static constexpr int BOSS_ALIVE = 2;

    struct KvBossPossibleReward {
        std::shared_ptr<BonusModel> m_BonusModel;
        std::string m_StrPercent = "0%";
    };

    // The class's id block, taken at first use in a run.
    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }
    static int SV_HIT_BOSS() { return SV_STARTER() + 2; }
    static int SV_COLLECT_REWARDS() { return SV_STARTER() + 3; }

    // hp - totalHit, held to the 64-bit range where it would overflow.
    static int64_t HpLeft(int64_t hp, int64_t totalHit);
    // The health left of hp after totalHit, as a fraction held to 0..1; a full health of 0 or less is 1.
    static double HpFraction(int64_t hp, int64_t totalHit);
    // The fraction in whole percent, truncated, followed by "%".
    static std::string PercentText(double fraction);
    // "imgMonster" as a decimal hero key; 0 for a text that is not a number.
    static int BossKeyOf(const std::string& imgMonster);

    void Awake() override;
    void Start() override;
    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;

    void InitContent();
    void ReloadEvent();
    void DelayReloadEvent(float delay);
    void ParseEventDetail(const std::string& strJson);
    void ButtonInfoClick();
    void ButtonHelpClick();
    void ButtonHitClick();
    void ButtonCollectRewardClick();
    // A hit reply: its reward booked on status 0, the hit played, the reload 0.7 s later.
    void OnHitReply(const std::string& text);

    int BossState() const { return m_BossState; }
    const std::vector<KvBossPossibleReward>& PossibleRewards() const { return _listPossibleReward; }

    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::Image> m_ImageFeatHit;
    engine::Ref<engine::Text> m_TextFeatValue;
    engine::Ref<engine::Text> m_TextTimeDesc;
    engine::Ref<engine::Text> m_TextPercentHp;
    engine::Ref<engine::Slider> m_SliderHp;
    engine::Ref<TextCountdown> m_CountdownTime;
    engine::Ref<engine::SceneObject> m_GoButtonHit;
    engine::Ref<engine::SceneObject> m_GoButtonGetReward;
    engine::Ref<SpineObject> m_HitEffect;
    engine::Ref<KvBossEvent> m_BossEvent;

private:
    int m_BossState = BOSS_DEATH;
    bool m_HasDetail = false;
    std::string _urlHitBoss;
    std::string _urlGetReward;
    std::string _strHelp;
    int64_t _currentFeatValue = 0;
    int64_t _costPerHit = 0;
    std::shared_ptr<BonusModel> _bonusFixedReward;
    std::vector<KvBossPossibleReward> _listPossibleReward;
};
