#pragma once
// The raid zone of the home island: the enemy islands and the void boss, a second handler in the
// island scene next to CelestialScene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "campaign/IslandModel.h"
#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "frame/timers/TimeStruct.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine
class CelestialScene;
class IslandController;
class PopupBossIsland;

class IslandScene : public MonoEventHandler {
public:
    // Island widgets of the zone: one for each island the server may send.
    static constexpr int kIslandWidgets = 6;

    // Fills the zone's object "IslandScene" at the path at from the template's root (the island
    // layout makes that object in its map and calls this): the zone's component, its islands, the boss
    // and their widgets.
    static void BuildLayout(engine::TreeBuilder& b, const std::string& at = "IslandScene/");
    // The popups the zone opens.
    static void RegisterTemplates();

    void Awake() override;
    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void FillDataIsland();
    void GetInfoIsland();
    void IslandBossClick();

    engine::Ref<engine::SceneObject> m_CampaignBoss;
    engine::Ref<engine::SceneObject> m_RuinBoss;
    std::vector<engine::Ref<IslandController>> listIslands;
    TimeStruct timeCountdown;
    engine::Ref<PopupBossIsland> popupBossInfo;
    std::shared_ptr<IslandModel> islandBoss;
    engine::Ref<CelestialScene> m_SceneControl;

private:
    void OnIslands(const engine::Bytes* data);
    void OnBoss(const engine::Bytes* data);
    void OnBattle(const engine::Bytes* data);
    void OnAutoAttack(const engine::Bytes* data);
    void OnSmash(const engine::Bytes* data);
};
