#pragma once
// Which of the hero screen's tab notices are lit for the shown hero, from local state only; checked
// every 2 s of passed time, breakthrough and awakening once per hero.
#include <memory>

#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class HeroModel;

class HeroNotificationChecker {
public:
    void SetGoNotifyPoint(engine::Ref<engine::SceneObject> go) { m_GoNotifyPoint = go; }
    void SetGoNotifySuit(engine::Ref<engine::SceneObject> go) { m_GoNotifySuit = go; }
    void SetGoNotifyBreakThrough(engine::Ref<engine::SceneObject> go) { m_GoNotifyBreakThrough = go; }
    void SetGoNotifyAwaken(engine::Ref<engine::SceneObject> go) { m_GoNotifyAwaken = go; }
    void SetGoNotifyGem(engine::Ref<engine::SceneObject> go) { m_GoNotifyGem = go; }
    void SetGoNotifyEnable(engine::Ref<engine::SceneObject> go) { m_GoNotifyEnable = go; }
    void SetGoNotifySpecialEquip(engine::Ref<engine::SceneObject> go) { m_GoNotifySpecialEquip = go; }

    void SetHeroModel(std::shared_ptr<HeroModel> hm);
    void Update(float deltaTime);
    void CheckForNotification();

    engine::Ref<engine::SceneObject> m_GoNotifyPoint;
    engine::Ref<engine::SceneObject> m_GoNotifySuit;
    engine::Ref<engine::SceneObject> m_GoNotifyBreakThrough;
    engine::Ref<engine::SceneObject> m_GoNotifyEnable;
    engine::Ref<engine::SceneObject> m_GoNotifyAwaken;
    engine::Ref<engine::SceneObject> m_GoNotifyGem;
    engine::Ref<engine::SceneObject> m_GoNotifySpecialEquip;
};
