#pragma once
// One figure of the running idle show: a hero skeleton in the world whose animations chain through
// completion callbacks. Track 1 plays the request; tracks 2 and 3 hold what is queued after it.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {
class WorldSkeleton;
}

class HeroCampaignControl : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CampaignNew/BattleHeroNew";
    using Callback = std::function<void()>;

    static void RegisterTemplate();

    engine::Ref<engine::WorldSkeleton> m_HeroSkele;
    engine::Ref<engine::WorldSkeleton> m_EffectHitBoss;  // optional

    void InitDataHero(int keyHero, engine::Vec3 pos, float timeScale, bool isFaceRight);
    void SetLayerOrder(int orderInLayer);
    void PlayAniRun(Callback completeCB = {});
    void PlayAniIdle(Callback completeCB = {});
    // Returns the attack's duration (0 without an animation state).
    float PlayAniAttack(Callback completeCB = {});
    // Returns the seconds until the figure is idle again (0 without an animation state).
    float PlayAniHeroBeHit(bool isFightBack, Callback completeCB = {});
    void PlayAniDie();

private:
    void PlayLoop(const char* name, Callback completeCB);
    engine::Routine DieRoutine();
    bool m_LogsCompletions = false;
};
