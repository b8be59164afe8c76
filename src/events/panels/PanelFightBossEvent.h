#pragma once
// The event boss (template 3): a health bar kept by the server; a hit (8005) costs the event's feat
// items and is shown at once as a local guess (-0.05) until the reload 0.5 s later brings the server's
// numbers; once the server offers the reward the claim (8002) replaces the hit.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class CanvasSkeleton;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class BoxGameEventInfo;
class EffectHitBoss;
class GameFightBossEvent;

class PanelFightBossEvent : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelFightBossEvent";
    static constexpr float kHitGuess = 0.05f;
    static constexpr float kReloadAfterHit = 0.5f;

    void LoadEventData(const std::string& urlEventDetail, std::shared_ptr<GameFightBossEvent> gameEvent);
    void LoadEvent(std::shared_ptr<GameFightBossEvent> gameEvent);
    void ButtonHitBossClick();
    void ButtonRequestRewardClick();
    void PlayAniBossDie();
    void PlayAniBossIdle();
    void PlayAniBossBeHit();
    void DelayReloadEventData(float delay);
    // (total - lost) / total; 0 for a total of 0 or less.
    static float Ratio(int totalHp, int lostHp);
    static std::string PercentText(float ratio);
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    // A reply to one of the panel's own requests (8005 hit, 8002 claim, 8004 reload).
    void TakeReply(int eventId, const engine::Bytes* data);

    engine::Ref<BoxGameEventInfo> m_BoxEventInfo;
    engine::Ref<engine::Image> m_ImageBossBgr;
    engine::Ref<engine::Image> m_ImageHit;
    engine::Ref<engine::Slider> m_SliderHp;
    engine::Ref<engine::Text> m_TextHpPercent;
    engine::Ref<engine::Text> m_TextItemCost;
    engine::Ref<engine::SceneObject> m_GoButtonHit;
    engine::Ref<engine::SceneObject> m_GoButtonGetReward;
    engine::Ref<EffectHitBoss> m_EffectHitBoss;
    engine::Ref<engine::CanvasSkeleton> m_Boss;
    std::shared_ptr<GameFightBossEvent> m_GameEvent;
    std::string m_UrlEventDetail;
    bool reload = false;
    bool isDead = false;
    std::string assetSoundHit = "hammer";
    std::string assetSoundRevival = "skill_buff";

private:
    void PlayOnTrack(const char* name, bool loop, const char* then);
    float m_ReloadIn = -1;  // < 0: no reload pending
    std::string m_SentHit;
    std::string m_SentClaim;
    std::string m_SentReload;
};
