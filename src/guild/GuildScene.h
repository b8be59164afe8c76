#pragma once
// The guild home: the guild's cats walking and fighting on a stage, red dots on the hall, war and boss
// buttons, and the ways into the hall, the contribution shrine, the summon, the skills, the boss and
// the war. It asks the guild (405) and the contribution fund (830) when it starts.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/base/BaseScene.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class HeroHome2;
class HeroModel;

class GuildScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "GuildScene";
    static constexpr const char* kLayoutPath = "Prefabs/Guild/GuildScene";
    static constexpr float kNotifyInterval = 0.5f;
    static constexpr float kRevealSeconds = 0.3f;
    static constexpr int kStageCats = 7;
    static constexpr const char* kContributePopupName = "PopupGuildContribute(Clone)";

    static void RegisterScene();

    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void GuildHallClick();
    void GuildContributionClick();
    void GuildSummonClick();
    void GuildSkillClick();
    void GuildRaidClick();
    void GuildWarClick();
    void ButtonBackClick();

    // The red dots from the kept server red dots and the guild level.
    void UpdateNotification();
    // Seven cats drawn from the static hero list (repeats allowed) onto the stage spots.
    void LoadHeroHome();
    // One step of spot 0 between PointA and PointB.
    void Walk(float deltaTime);

    engine::Ref<engine::SceneObject> m_GoNotifyWar;
    engine::Ref<engine::SceneObject> m_GoNotifyHall;
    engine::Ref<engine::SceneObject> m_GoNotifyBoss;
    engine::Ref<engine::SceneObject> m_panelHero;
    engine::Ref<engine::Image> iconBack;
    std::vector<engine::Ref<HeroHome2>> m_ListHeroHome;
    engine::Ref<engine::SceneObject> PointA;
    engine::Ref<engine::SceneObject> PointB;

    std::unique_ptr<ActionRepeatTimer> m_TimerNotification;
    int m_GuildLevel = 0;
    bool m_FromAToB = true;
    float m_ThresholdOffset = 0.1f;
    float speed = 2;
    std::vector<std::shared_ptr<HeroModel>> m_ListHeroModelHome;
    std::vector<std::string> lstAnimAttackNew;

private:
    void OnGuildInfo(const engine::Bytes* data);
    void OnWarStatus(const engine::Bytes* data);
    void OnContributeStatus(const engine::Bytes* data);
    void ShowAllCat();
};
