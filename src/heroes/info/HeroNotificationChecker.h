#pragma once
// Which of the hero screen's tab notices are lit for the shown hero, from local state only; checked
// every 2 s of passed time, breakthrough and awakening once per hero.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/timers/ActionRepeatTimer.h"

namespace engine {
class SceneObject;
}
class HeroModel;

class HeroNotificationChecker {
public:
    static constexpr float INTERVAL_CHECK = 2.0f;

    HeroNotificationChecker();
    // A copy gets its own timer bound to itself.
    HeroNotificationChecker(const HeroNotificationChecker& other);
    HeroNotificationChecker& operator=(const HeroNotificationChecker& other);

    void SetGoNotifyPoint(engine::Ref<engine::SceneObject> go) { m_GoNotifyPoint = go; }
    void SetGoNotifySuit(engine::Ref<engine::SceneObject> go) { m_GoNotifySuit = go; }
    void SetGoNotifyBreakThrough(engine::Ref<engine::SceneObject> go) { m_GoNotifyBreakThrough = go; }
    void SetGoNotifyAwaken(engine::Ref<engine::SceneObject> go) { m_GoNotifyAwaken = go; }
    void SetGoNotifyGem(engine::Ref<engine::SceneObject> go) { m_GoNotifyGem = go; }
    void SetGoNotifyEnable(engine::Ref<engine::SceneObject> go) { m_GoNotifyEnable = go; }
    void SetGoNotifySpecialEquip(engine::Ref<engine::SceneObject> go) { m_GoNotifySpecialEquip = go; }

    // Keeps the hero (the caller's object), re-arms the one-time checks and checks at once.
    void SetHeroModel(std::shared_ptr<HeroModel> hm);
    // The owner calls it every frame with the frame time.
    void Update(float deltaTime);
    void CheckForNotification();

    // The rules; each is false without a hero.
    bool ShouldMakeNotificationOnHeroPoint() const;
    bool ShouldMakeNotificationOnHeroSuit() const;
    bool ShouldMakeNotificationOnHeroBreakThroughProgress() const;
    bool ShouldMakeNotificationOnHeroAwakenProgress() const;
    bool ShouldMakeNotificationOnSpecialEquip() const;
    bool ShouldMakeNotificationOnHeroGem() const;

    engine::Ref<engine::SceneObject> m_GoNotifyPoint;
    engine::Ref<engine::SceneObject> m_GoNotifySuit;
    engine::Ref<engine::SceneObject> m_GoNotifyBreakThrough;
    engine::Ref<engine::SceneObject> m_GoNotifyEnable;
    engine::Ref<engine::SceneObject> m_GoNotifyAwaken;
    engine::Ref<engine::SceneObject> m_GoNotifyGem;
    engine::Ref<engine::SceneObject> m_GoNotifySpecialEquip;

    ActionRepeatTimer m_ActionRepeatTimer;
    std::shared_ptr<HeroModel> _heroModel;
    bool _needCheckFusingCondition = true;

private:
    // Ids of the heroes in list order, not yet taken, of that star and faction (UNKNOWN: any).
    static std::vector<int64_t> FindHeroModelInListByStarAndFaction(
        const std::vector<std::shared_ptr<HeroModel>>& heroes, int star, int faction,
        const std::vector<int64_t>& taken);
    static std::vector<int64_t> FindHeroModelInListByHeroKey(
        const std::vector<std::shared_ptr<HeroModel>>& heroes, int64_t heroKey,
        const std::vector<int64_t>& taken);
};
