#pragma once
// The home island: its buildings, farm, mines and pits, and next to it the raid zone (IslandScene).
// It asks for the island (411) when it starts, draws the reply, polls the mines every 20 s while
// replies re-arm the poll (425) and counts the daffodil regeneration between replies.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
class ScrollView;
class Template;
class Text;
class Transform;
}  // namespace engine
class CelesMainBuilding;
class CelestialModel;
class ItemModel;
class MineController;
class TechBuildingController;
class DaffodilBuildingController;

class CelestialScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "CelestialScene";
    static constexpr const char* kLayoutPath = "Prefabs/CelestialIsland/CelestialScene";
    static constexpr const char* kItemBonusShowPath = "Prefabs/CelestialIsland/ItemBonusShow";
    static constexpr int BUILD_ZONE = 0;
    static constexpr int CAMP_ZONE = 1;
    static constexpr float kMinePollSeconds = 20.f;
    static constexpr float kBonusSeconds = 1.2f;
    static constexpr int kPits = 6;
    // The cleared campaign level above which gateway 9 opens the island.
    static constexpr int kCampaignLevel = 45;

    // The scene and its layout with the popups it opens.
    static void RegisterScene();
    // The island scene open now, or null.
    static CelestialScene* Current();

    void Awake() override;
    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;

    void BackClick();
    void TowerClick();
    void AddDaffodil();
    // Sweep-all button of the island: sweeps the whole raid zone (421).
    void SmashClick();
    void ButtonMoveToEnemy();
    void HelpClick();
    void FillDataBuild();
    void FillDataMine(bool isUpdate);
    void RefreshBuilding();
    engine::Routine ShowBonus(std::vector<std::shared_ptr<ItemModel>> items);
    void MoveBallTitle(engine::Vec2 position);
    // Removes the guide hand (when one is shown).
    void ShowFinger(engine::Transform* parent, int zone);
    void RemoveHand();

    engine::Ref<engine::ScrollView> m_Map;
    engine::Ref<engine::Text> m_NumberDaffodil;
    std::vector<engine::Ref<MineController>> m_ListMine;
    engine::Ref<TechBuildingController> m_AGIBuil;
    engine::Ref<TechBuildingController> m_MiliBuild;
    engine::Ref<DaffodilBuildingController> m_DaffodilBuild;
    engine::Ref<CelesMainBuilding> m_MainBuilding;
    // The reward label made for each flying reward.
    std::shared_ptr<const engine::Template> m_ItemBonusShow;
    engine::Ref<engine::Transform> m_TrfBonus;
    engine::Ref<engine::Transform> m_PointBtnBuy;
    float timeUpdateInfoMine = kMinePollSeconds;
    engine::Ref<engine::Transform> contentMap;
    // The raid zone's object ("IslandScene"), at the map's left end.
    engine::Ref<engine::Transform> m_RaidZone;
    engine::Ref<engine::SceneObject> m_GoHandSelect;
    int m_PlayerVipLevelRequireToSmash = 10;
    int m_TowerMainLevelRequireToSmash = 10;
    int m_PlayerVipLevel = 0;

private:
    void OnStatus(const engine::Bytes* data);
    void OnDismantle(const engine::Bytes* data);
    void OnCollectMine(const engine::Bytes* data);
    void OnMineUpdate(const engine::Bytes* data);
    void OnCollectFarm(const engine::Bytes* data);
    void Regenerate(CelestialModel& island);
    void ScrollToRaidZone(float speed);
    void DaffodilCountdownText(const CelestialModel& island);
};
