// The raid zone of the home island.
#include "campaign/IslandScene.h"

#include <string>

#include "battle/record/ListBattleData.h"
#include "campaign/CelestialModel.h"
#include "campaign/CelestialScene.h"
#include "campaign/raid/IslandController.h"
#include "campaign/raid/IslandRaid.h"
#include "campaign/raid/PopupBossIsland.h"
#include "campaign/raid/PopupInvitationList.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "events/Popup7Days.h"
#include "formation/ModePlay.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "frame/utils/UtilsScene.h"
#include "modes/ModePictures.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/StaticData.h"

namespace {

constexpr const char* kIslandSceneName = "CelestialScene";
// Horizontal distance between the centres of neighbouring islands; at 170 wide they keep a gap of
// 20.
constexpr float kIslandSpacing = 190.f;

}  // namespace

// Islands start out locked, so the zone has a defined look until the first status reply fills
// them.
void IslandScene::Awake() {
    MonoEventHandler::Awake();
    for (auto& island : listIslands)
        if (island) island->SetLocked();
}

void IslandScene::Start() {
    MonoEventHandler::Start();
    m_SceneControl = engine::SceneObject::FindFirst<CelestialScene>();
    GetInfoIsland();
}

// Sends two separate requests, answered as two events: OnIslands takes the islands and OnBoss the
// boss. Runs at the start and again each time the countdown expires.
void IslandScene::GetInfoIsland() {
    if (!m_DataSender) return;
    m_DataSender->GetIslandStatus();
    m_DataSender->GetBossVoidStatus();
}

// Matches models to widgets by index and stops at the shorter list. With 4 models and 6 widgets,
// widgets 4 and 5 keep the look they had, which is the locked one if nothing has filled them yet.
void IslandScene::FillDataIsland() {
    const auto& islands = IslandRaid::Model().m_ListIslandModel;
    for (size_t i = 0; i < islands.size() && i < listIslands.size(); ++i)
        if (listIslands[i]) listIslands[i]->InitData(islands[i]);
    // The pending jump to this camp is used up once the islands are filled, but only where a
    // CelestialScene was found; other targets stay untouched.
    if (m_SceneControl && Popup7Days::m_PositonTarget == DropPositionType::FIGHT_CAMP)
        Popup7Days::m_PositonTarget = DropPositionType::NONE;
}

void IslandScene::Update() {
    if (timeCountdown.time <= 0) return;
    const int64_t pass = Timer::calculatingTimePass(timeCountdown.timeNow);
    // Waits until at least one whole unit has passed, so most frames leave the countdown alone.
    if (pass < 1) return;
    timeCountdown = timeCountdown - pass;
    // Only the passage from above zero asks again; a reply already at or below zero starts nothing.
    if (timeCountdown.time <= 0) GetInfoIsland();
}

// The reader gets the shared model and this zone's countdown together, so one reply can renew
// both. If parsing fails, the widgets are filled again from the model as it stands.
void IslandScene::OnIslands(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    CelestialModel& model = IslandRaid::Model();
    if (reply) IslandRaid::ReadIslands(*reply, model, timeCountdown);
    FillDataIsland();
}

// A reply that cannot be parsed or read leaves the previous boss and its pictures in place.
void IslandScene::OnBoss(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    auto boss = IslandRaid::ReadBoss(reply->aLong());
    if (!boss) return;
    islandBoss = std::make_shared<IslandModel>(std::move(*boss));
    // Only the first creep decides: the boss is alive while its m_CurrHp is not 0, and an empty
    // list counts as ruined. Exactly one of the two pictures is switched on.
    const bool alive = !islandBoss->listCreep.empty() && islandBoss->listCreep[0].m_CurrHp != 0;
    if (m_CampaignBoss) m_CampaignBoss->SetActive(alive);
    if (m_RuinBoss) m_RuinBoss->SetActive(!alive);
}

// Does nothing until a boss reply has arrived. A popup that is still referenced is refilled
// instead of opening a second one on top.
void IslandScene::IslandBossClick() {
    if (!islandBoss) return;
    const std::string title = I2LanguagesHelper::GetTranslation("LBL_CELESTIAL_SCENE_TITILE_ENEMY");
    if (popupBossInfo) {
        popupBossInfo->FillData(*islandBoss, title);
        return;
    }
    popupBossInfo = PopupBossIsland::ShowUp(*islandBoss, title);
}

// Serves both a normal attack and one with assistance, as both replies carry a battle record.
void IslandScene::OnBattle(const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    auto battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    // Flag and mode are set before the scene change, because the battle is moved into
    // LoadBattleScene and cannot be used here afterwards. kIslandSceneName is handed over with it.
    StaticData::m_CelesOldPos = true;
    battle->m_Mode = ModePlay::MODE_CLOUD_VILLAGE;
    Utils::LoadBattleScene(std::move(battle), kIslandSceneName, PopupId::PopupNone);
}

// The first value is the island's id and the rest is the reward. For {7, 1, 2, 3}, 7 is compared
// with the boss's id and {1, 2, 3} is shown. The empty check protects both v[0] and begin() + 1.
void IslandScene::OnAutoAttack(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply || reply->aLong().empty()) return;
    const auto& v = reply->aLong();
    // Only a hit on the boss asks for the boss's status again; the other islands are not requested
    // here.
    if (islandBoss && v[0] == islandBoss->m_IslandId && m_DataSender) m_DataSender->GetBossVoidStatus();
    IslandRaid::ShowSweepReward(std::vector<int64_t>(v.begin() + 1, v.end()));
}

// Unlike the automatic attack, this reply has no leading id, so the whole list is the reward.
void IslandScene::OnSmash(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply || reply->aLong().empty()) return;
    IslandRaid::ShowSweepReward(reply->aLong());
}

void IslandScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base handler sees every event first, including those this zone ignores.
    MonoEventHandler::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::CELESTIAL_ISLAND_STATUS:
            OnIslands(data);
            break;
        case DataSender::CELESTIAL_BOSS_STATUS:
            OnBoss(data);
            break;
        case DataSender::CELESTIAL_ATTACK:
        case DataSender::CELESTIAL_USE_ASSIST:
            OnBattle(data);
            break;
        case DataSender::CELESTIAL_AUTO_ATTACK:
            OnAutoAttack(data);
            break;
        case DataSender::CELESTIAL_SMASH:
            OnSmash(data);
            break;
        default:
            break;
    }
}

void IslandScene::RegisterTemplates() {
    PopupBossIsland::RegisterTemplate();
    PopupInvitationList::RegisterTemplate();
}

// The references and links name their objects by path from the template's root, hence the prefix
// at, while children are added relative to b.
void IslandScene::BuildLayout(engine::TreeBuilder& b, const std::string& at) {
    using namespace DialogTemplates;
    b.Add<IslandScene>();
    b.Ref(&IslandScene::m_CampaignBoss, at + "IslandBoss/BossAlive")
        .Ref(&IslandScene::m_RuinBoss, at + "IslandBoss/BossRuin");
    for (int i = 0; i < kIslandWidgets; ++i) {
        const std::string name = "Island" + std::to_string(i);
        const std::string path = at + name + "/";
        // Lays six islands out in two rows of three. Island 4 has 4 % 3 = 1, so x = -470 + 190 =
        // -280, and since 4 is not below 3 it goes to the lower row at y = -120.
        const float x = -470.f + kIslandSpacing * static_cast<float>(i % 3);
        const float y = i < 3 ? 120.f : -120.f;
        b.Child(name, [&path, x, y](engine::TreeBuilder& island) {
            Centred(island, {x, y}, {170, 180});
            IslandController::Build(island, path);
        });
        // Appends the widget to the list of the zone that is its direct parent. The place in
        // listIslands is what FillDataIsland matches against the models, so the link order decides
        // which island a widget shows. Returns false if either component is missing.
        b.Link(at + name, [](engine::SceneObject* target) {
            auto* zone = target->parent() ? target->parent()->Get<IslandScene>() : nullptr;
            auto* island = target->Get<IslandController>();
            if (!zone || !island) return false;
            zone->listIslands.emplace_back(island);
            return true;
        });
    }
    FrameTemplates::BindClick(b, at + "IslandBoss", &IslandScene::IslandBossClick);
    b.Child("IslandBoss", [](engine::TreeBuilder& boss) {
        Centred(boss, {150, 0}, {240, 240});
        // The button's own image has alpha 0, so only the alive or ruined picture is seen.
        boss.Add<engine::Image>([](engine::Image& i) { i.SetColor({1, 1, 1, 0}); }).Add<engine::Button>();
        ModePictures::Child(boss, "BossAlive", {0, 0}, {220, 220}, "Images/Island/boss");
        ModePictures::Child(boss, "BossRuin", {0, 0}, {220, 220}, "Images/Island/boss_ruin");
    });
}
