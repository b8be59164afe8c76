/*
 * Runs the home island screen: it asks the server for the island's state, keeps the replies in the
 * shared CelestialModel and draws buildings and pits from there. Start sends the first request,
 * ProcessKEvent routes each reply to its handler, and the handlers change the model before they
 * refresh the view. Between replies, Update counts the daffodil timer down locally and polls the
 * mines. The model belongs to GameContext and can be null before the first status, so methods
 * fetch it anew and test it. Guide hands and tutorial steps are laid over this flow.
 */
#include "campaign/CelestialScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "campaign/CelestialModel.h"
#include "campaign/IslandUpgradeModels.h"
#include "campaign/MineController.h"
#include "campaign/TechBuildingController.h"
#include "campaign/island/PopupBuyDaffodil.h"
#include "campaign/island/PopupUpgradeBuilding.h"
#include "campaign/island/PopupUpgradeMine.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "events/Popup7Days.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/settings/SettingManager.h"
#include "frame/timers/Timer.h"
#include "frame/utils/UtilsScene.h"
#include "items/DropPositionType.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemBonusShow.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"

namespace {

constexpr int kDaffodilKey = 24;
constexpr float kScrollDelay = 0.1f;
// Units of map travel per second, as the scroll tween is speed based.
constexpr float kScrollSpeedButton = 800.f;
constexpr float kScrollSpeedTutorial = 500.f;
constexpr float kHandRotation = -120.f;
constexpr float kHandScale = 0.5f;
constexpr int kHandDarkness = 2;
// The raid zone's island button and the enemy popup's battle button the tutorial points at.
constexpr const char* kIslandButton = "ButtonIsland";
constexpr const char* kEnemyBattleButton = "ButtonBattle";

// The scene that woke last. Being a Ref, it does not keep the scene alive, so Current can return
// null.
engine::Ref<CelestialScene> g_current;

// Returns a shared pointer by value, so the model outlives the caller's use of it even if the
// context swaps it meanwhile.
std::shared_ptr<CelestialModel> Island() { return GameContext::GetIntance().m_CelestialIsland; }

// A payload that does not parse comes back as an empty list, so callers only need to test for
// emptiness.
std::vector<int64_t> LongsOf(const engine::Bytes* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    return v ? v->aLong() : std::vector<int64_t>{};
}

// Searches depth first, the root included. An object with the right name that is inactive or has
// no Button does not end the search; its children and siblings are still tried.
engine::Button* FirstButtonNamed(engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name && root->activeInHierarchy())
        if (auto* button = root->Get<engine::Button>()) return button;
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* found = FirstButtonNamed(root->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

CelestialScene* CelestialScene::Current() { return g_current.get(); }

void CelestialScene::Awake() {
    BaseScene::Awake();
    g_current = engine::Ref<CelestialScene>(this);
    // The pits stay hidden until a reply tells how many there are; FillDataMine shows that many.
    for (auto& mine : m_ListMine)
        if (mine) mine->sceneObject()->SetActive(false);
    m_PlayerVipLevel = GameContext::GetIntance().m_LevelVIP;
    m_ItemBonusShow = engine::Resources::LoadTemplate(kItemBonusShowPath);
    // A one-time request to open the map at the raid zone. Clearing the flag lets the next visit
    // start at the usual place.
    if (StaticData::m_CelesOldPos) {
        MoveBallTitle({0, 0});
        StaticData::m_CelesOldPos = false;
    }
    NotificationManager::Instance().RemoveNotifyId(NotificationManager::ID_NOTIFY_CELESTIAL_ISLAND);
    SettingManager::SaveDateTimeVisitCelesIsland();
}

void CelestialScene::Start() {
    BaseScene::Start();
    if (m_DataSender) m_DataSender->GetCelestialStatus();
    // Another screen sent the player here to buy food, so a hand points at the buy button. The
    // target is cleared even if no hand could be loaded, or it would come up again on the next
    // visit.
    if (Popup7Days::m_PositonTarget == DropPositionType::BUY_FOOD_ARMY && m_PointBtnBuy) {
        engine::SceneObject* hand = HandTutorial::LoadHand(m_PointBtnBuy.get(), true, kHandDarkness);
        if (hand) m_GoHandSelect = engine::Ref<engine::SceneObject>(hand);
        Popup7Days::m_PositonTarget = DropPositionType::NONE;
    }
    LoadCurrentTutorial();
}

// Uses the same label as the count, so callers show the time only while there are no daffodils.
void CelestialScene::DaffodilCountdownText(const CelestialModel& island) {
    if (m_NumberDaffodil)
        m_NumberDaffodil->SetText(Timer::calculatingTimeDisplay(island.m_TimeCountdown.time, "hh/mm/ss"));
}

// Advances the timer on the client between status replies. A countdown of zero or less means
// nothing is growing, which is also the state it is left in once the storage is full.
void CelestialScene::Regenerate(CelestialModel& island) {
    if (island.m_TimeCountdown.time <= 0) return;
    const int64_t passed = Timer::calculatingTimePass(island.m_TimeCountdown.timeNow);
    // Less than one full unit has passed, so most frames end here and the elapsed time goes on
    // adding up.
    if (passed < 1) return;
    island.m_TimeCountdown = island.m_TimeCountdown - passed;
    if (island.m_NumberDaffodil <= 0) DaffodilCountdownText(island);
    if (island.m_TimeCountdown.time > 0) return;
    // One daffodil per step whatever the pause was; the excess is not carried over.
    island.m_NumberDaffodil += 1;
    // With 5 left and 600 passed, one daffodil is added and the next countdown starts at its full
    // length. At capacity it is not restarted, so growth stops.
    if (island.m_NumberDaffodil < island.m_CapacityDaffodil)
        island.m_TimeCountdown = TimeStruct(island.m_TimeSpawnDaffodil);
}

void CelestialScene::Update() {
    // The map scrolls only while no guide hand is shown.
    if (m_Map) m_Map->SetEnabled(!m_GoHandSelect);
    auto island = Island();
    if (!island) return;
    // Runs before the label is written, so a daffodil that has just grown replaces the countdown
    // in the same frame.
    Regenerate(*island);
    if (island->m_NumberDaffodil >= 1 && m_NumberDaffodil)
        m_NumberDaffodil->SetText(std::to_string(island->m_NumberDaffodil) + "/" +
                                  std::to_string(island->m_CapacityDaffodil));
    // Fires once when the timer crosses zero and then rests. The reply sets the timer again, so
    // requests do not pile up behind a slow server.
    if (timeUpdateInfoMine > 0) {
        timeUpdateInfoMine -= engine::Time::deltaTime();
        if (timeUpdateInfoMine <= 0 && m_DataSender) m_DataSender->UpdateMine();
    }
}

void CelestialScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::CELESTIAL_STATUS:
            OnStatus(data);
            break;
        case DataSender::CELESTIAL_DISMANTLE_MINE_FIELD:
            OnDismantle(data);
            break;
        case DataSender::CELESTIAL_GET_MINE_FIELD:
            OnCollectMine(data);
            break;
        case DataSender::CELESTIAL_MINE_UPDATE:
            OnMineUpdate(data);
            break;
        case DataSender::GET_DAFFODIL:
            OnCollectFarm(data);
            break;
        default:
            break;
    }
}

void CelestialScene::OnStatus(const engine::Bytes* data) {
    GameContext& context = GameContext::GetIntance();
    // Created before the reply is read, so even a rejected first reply leaves an empty model and
    // not a null one.
    if (!context.m_CelestialIsland) context.m_CelestialIsland = std::make_shared<CelestialModel>();
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    std::vector<std::vector<int64_t>> vectors;
    if (reply)
        for (const auto& v : reply->aVector()) vectors.push_back(v.aLong());
    CelestialModel& island = *context.m_CelestialIsland;
    // An unreadable reply arrives here as an empty list and is refused, which leaves the old state
    // on screen.
    if (!island.ApplyStatus(vectors)) return;
    // Shows the time at once; otherwise the label would wait for the first tick of Regenerate.
    if (island.m_NumberDaffodil <= 0 && island.m_TimeCountdown.time > 0) DaffodilCountdownText(island);
    FillDataBuild();
    engine::Debug::Log("-------- Fill mine data first");
    FillDataMine(false);
}

void CelestialScene::FillDataBuild() {
    auto island = Island();
    if (!island) return;
    const auto& houses = DbManager::GetInstance().listConfigTechBuildUpgrade;
    // Only the first config row holds the tower levels that unlock the houses. Without it both
    // stay hidden. The level is inclusive: a requirement of 3 is met at tower level 3.
    const bool agi = !houses.empty() && houses[0] && island->m_TowerLevel >= houses[0]->m_ReqLvlTowerForAgi;
    const bool mili = !houses.empty() && houses[0] && island->m_TowerLevel >= houses[0]->m_ReqLvlTowerForMili;
    if (m_AGIBuil) m_AGIBuil->sceneObject()->SetActive(agi);
    if (m_MiliBuild) m_MiliBuild->sceneObject()->SetActive(mili);
    if (m_DaffodilBuild) m_DaffodilBuild->sceneObject()->SetActive(true);
    // Hidden houses get their record too, whatever the tower level.
    for (const auto& building : island->m_ListBuilding) {
        switch (building->m_TypeBuilding) {
            case CelestialModel::TYPE_BUILDING_AGI:
                if (m_AGIBuil) m_AGIBuil->InitConstruction(building);
                break;
            case CelestialModel::TYPE_BUILDING_MILI:
                if (m_MiliBuild) m_MiliBuild->InitConstruction(building);
                break;
            case CelestialModel::TYPE_BUILDING_DAFFODIL:
                if (m_DaffodilBuild) m_DaffodilBuild->InitConstruction(building);
                break;
            default:
                break;
        }
    }
}

// Pass true for the periodic poll: it redraws the pits but leaves the pending navigation target
// alone.
void CelestialScene::FillDataMine(bool isUpdate) {
    auto island = Island();
    if (!island) return;
    // Pits and places are matched by position, and the shorter list sets the end: six pits on four
    // places fill four.
    for (size_t i = 0; i < island->m_ListMineModel.size() && i < m_ListMine.size(); ++i) {
        if (!m_ListMine[i]) continue;
        m_ListMine[i]->sceneObject()->SetActive(true);
        m_ListMine[i]->InitMine(island->m_ListMineModel[i]);
    }
    if (!isUpdate && Popup7Days::m_PositonTarget == DropPositionType::CELESTIAL)
        Popup7Days::m_PositonTarget = DropPositionType::NONE;
}

// Redraws from the model as it stands, without asking the server.
void CelestialScene::RefreshBuilding() {
    FillDataBuild();
    FillDataMine(false);
}

void CelestialScene::OnMineUpdate(const engine::Bytes* data) {
    auto island = Island();
    if (!island) return;
    island->ApplyMineUpdate(LongsOf(data));
    // An open upgrade popup is filled again from the changed record. If its pit is no longer
    // known, it is left as it is.
    if (auto* popup = engine::SceneObject::FindFirst<PopupUpgradeMine>())
        if (auto mine = island->GetMineById(popup->GetMineId())) popup->InitPopup(mine);
    FillDataMine(true);
    // Starts the wait for the next poll; without it the mines would be asked for only once.
    timeUpdateInfoMine = kMinePollSeconds;
}

void CelestialScene::OnDismantle(const engine::Bytes* data) {
    // Comes before the early returns, so polling goes on whatever the reply holds.
    timeUpdateInfoMine = kMinePollSeconds;
    const std::vector<int64_t> longs = LongsOf(data);
    if (longs.empty()) return;
    // The first number is the pit's id and the rest is the refund. The emptiness check above has
    // to come first, since begin() + 1 is not valid on an empty list.
    auto bonus = BonusModel::ParseBonusReceived(std::vector<int64_t>(longs.begin() + 1, longs.end()), true);
    if (bonus) PopupShowBonusEffect::ShowUp(bonus);
    auto island = Island();
    if (!island) return;
    // The pit is emptied in place and keeps its id, so the refill below draws it in the same spot.
    if (auto mine = island->GetMineById(static_cast<int>(longs[0]))) mine->ResetMine();
    FillDataMine(false);
}

// Only shows the reward; the pits' stored amounts are not changed here.
void CelestialScene::OnCollectMine(const engine::Bytes* data) {
    auto bonus = BonusModel::ParseBonusReceived(LongsOf(data), true);
    if (bonus) StartCoroutine(ShowBonus(bonus->ToListItemModelByOrder()));
}

void CelestialScene::OnCollectFarm(const engine::Bytes* data) {
    const std::vector<int64_t> longs = LongsOf(data);
    auto island = Island();
    if (longs.empty() || !island) return;
    island->m_NumberDaffodil += static_cast<int>(longs[0]);
    if (auto farm = island->GetBuildingByType(CelestialModel::TYPE_BUILDING_DAFFODIL))
        if (!farm->info.empty()) farm->info[0] = 0;
    if (auto item = DbManager::GetInstance().GetItemConsumableCopy(kDaffodilKey)) {
        item->m_Number = longs[0];
        StartCoroutine(ShowBonus({item}));
    }
}

// Shows the items one after another, so three take three times kBonusSeconds. The list is taken by
// value because the coroutine outlives the call, and a reference would dangle after the first
// wait.
engine::Routine CelestialScene::ShowBonus(std::vector<std::shared_ptr<ItemModel>> items) {
    for (auto item : items) {
        if (!m_ItemBonusShow || !m_TrfBonus) co_return;
        engine::SceneObject* copy = engine::Instantiate(m_ItemBonusShow, m_TrfBonus->sceneObject());
        // Held as a Ref because the label may be destroyed during the wait; it is tested again
        // before it is hidden.
        engine::Ref<ItemBonusShow> show(copy ? copy->Get<ItemBonusShow>() : nullptr);
        if (copy) copy->SetActive(true);
        if (show) show->FillData(item);
        co_await engine::WaitForSeconds{kBonusSeconds};
        // The label fades out and goes once the next one shows.
        if (show) show->HiddenAllUI();
    }
}

// The jump on entry and each step of the scroll both move the map through here.
void CelestialScene::MoveBallTitle(engine::Vec2 position) {
    if (contentMap) contentMap->SetAnchoredPosition(position);
}

// Scrolls in a straight line by shrinking both axes with one factor. From (-600, 300) the distance
// is 600; with 300 left the factor is 0.5 and the map is at (-300, 150). At speed 800 that takes
// 0.75 seconds after the delay.
void CelestialScene::ScrollToRaidZone(float speed) {
    if (!contentMap) return;
    const engine::Vec2 from = contentMap->anchoredPosition();
    engine::Ref<CelestialScene> self(this);
    // One value from 1 to 0 along the way from the current place to the raid zone at (0, 0).
    const float distance = std::max(std::abs(from.x), std::abs(from.y));
    engine::tween::Value(sceneObject(), distance, 0.f, speed,
                         [self, from, distance](float left) {
                             if (!self) return;
                             // Already at the raid zone the distance is 0, and the test avoids
                             // dividing by it.
                             const float k = distance > 0 ? left / distance : 0.f;
                             self->MoveBallTitle({from.x * k, from.y * k});
                         })
        .SetSpeedBased()
        .SetDelay(kScrollDelay);
}

void CelestialScene::ButtonMoveToEnemy() { ScrollToRaidZone(kScrollSpeedButton); }

void CelestialScene::BackClick() { Utils::LoadWorldScene(PopupId::PopupNone); }

// The hand goes first, which also frees the map to scroll again, as Update locks it while a hand
// is held.
void CelestialScene::TowerClick() {
    RemoveHand();
    if (PopupUpgradeBuilding* popup = PopupUpgradeBuilding::ShowUp()) popup->LoadInfoTower();
}

void CelestialScene::AddDaffodil() {
    RemoveHand();
    PopupBuyDaffodil::ShowUp();
}

void CelestialScene::HelpClick() { PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_ISLAND); }

void CelestialScene::RemoveHand() {
    if (m_GoHandSelect) engine::Destroy(m_GoHandSelect.get());
    // Emptied at once, so Update and a second call both see that no hand is left. Calling this
    // without a hand is harmless.
    m_GoHandSelect = {};
}

// Both arguments are ignored: a request for a finger only takes away the hand shown now.
void CelestialScene::ShowFinger(engine::Transform* /*parent*/, int /*zone*/) { RemoveHand(); }

void CelestialScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct) return;
    engine::Ref<CelestialScene> self(this);
    // Goes through a Ref, since the hand may call it after this scene has gone.
    auto done = [self] {
        if (self) self->DoneTutorialAction();
    };
    switch (tutAct->m_ActionID) {
        case TutorialAction::ACT_ISLAND_SCROLL_ENEMY:
            ScrollToRaidZone(kScrollSpeedTutorial);
            // Reported as done right away, while the map is still scrolling.
            DoneTutorialAction();
            break;
        case TutorialAction::ACT_ISLAND_CLICK_ISLAND: {
            engine::SceneObject* zone = m_RaidZone ? m_RaidZone->sceneObject() : nullptr;
            // Without a matching active button no hand is loaded and the step stays open. The hand
            // is not kept in m_GoHandSelect, so neither RemoveHand nor the scroll lock applies to
            // it.
            if (engine::Button* button = FirstButtonNamed(zone, kIslandButton))
                HandTutorial::LoadHandWithAction(button, kHandRotation, kHandScale, done, true);
            break;
        }
        case TutorialAction::ACT_ISLAND_CLICK_ATTACK: {
            // The popup is looked up by its object name, so renaming it breaks this step. If it is
            // not found, the search below gets null and no hand appears.
            engine::SceneObject* popup = engine::SceneObject::Find("PopupEnemyInfo");
            if (engine::Button* button = FirstButtonNamed(popup, kEnemyBattleButton))
                HandTutorial::LoadHandWithAction(button, kHandRotation, kHandScale, done, true);
            break;
        }
        default:
            break;
    }
}
