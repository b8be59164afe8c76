/*
 * Lists the recent battles of one arena, starts their replays and offers a revenge line-up. ShowUp
 * stores the arena and schedules a request; replies arrive in ProcessKEvent, which routes them by
 * event id to the list, replay or revenge handler. The shared state is m_ArenaType: it selects the
 * request, the reply id to accept, the replay's mode and scene, and the formation for a revenge. A
 * type outside the four point arenas is handled as the all-stars league when requesting, listing
 * and replaying.
 */
#include "arena/PopupArenaBattleRecord.h"

#include <memory>
#include <string>

#include "arena/ArenaNumbers.h"
#include "arena/ArenaPlayer.h"
#include "arena/CellArenaBattleRecord.h"
#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/RuleManeger.h"
#include "formation/lineup/FormationEnemyData.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

constexpr engine::Vec2 kContentSize{840, 620};
constexpr engine::Vec2 kCellSize{760, 110};
constexpr size_t kPointResultNumbers = 4;

// Decides between an arena's own table row and the all-stars fallback. A new point arena has to be
// added here, in the switch of RequestRecords, and in IsCrystal or IsTrial if it offers revenge.
bool IsPointArena(ArenaType type) {
    return type == ArenaType::CRYSTAL_CROWN || type == ArenaType::TRIAL_OF_CHAMPION ||
           type == ArenaType::CRYSTAL_CROWN_NEWBIE || type == ArenaType::TRIAL_OF_NEWBIE;
}

bool IsCrystal(ArenaType type) {
    return type == ArenaType::CRYSTAL_CROWN || type == ArenaType::CRYSTAL_CROWN_NEWBIE;
}

bool IsTrial(ArenaType type) {
    return type == ArenaType::TRIAL_OF_CHAMPION || type == ArenaType::TRIAL_OF_NEWBIE;
}

// Log text with the numbers first, then the strings, each followed by a space: numbers 5 and 7
// with string "a" give "5 7 a ".
std::string Numbers(const pbdson::CommonVector& v) {
    std::string text;
    for (int64_t n : v.aLong()) text += std::to_string(n) + " ";
    for (const std::string& s : v.aString()) text += s + " ";
    return text;
}

}  // namespace

PopupArenaBattleRecord* PopupArenaBattleRecord::ShowUp(ArenaType arenaType) {
    auto* popup = ShowPopup<PopupArenaBattleRecord>(kTemplatePath);
    if (popup) popup->LoadRecord(arenaType);
    return popup;
}

// Each call schedules its own request, and the type is read when the delay ends. Two calls within
// the delay therefore both ask for the later arena.
void PopupArenaBattleRecord::LoadRecord(ArenaType arenaType) {
    m_ArenaType = arenaType;
    // The popup can be closed during the delay, so the callback holds a Ref and tests it instead
    // of capturing this.
    engine::Ref<PopupArenaBattleRecord> self(this);
    After(kLoadDelaySeconds, [self] {
        if (self) self->RequestRecords();
    });
}

// Must stay in step with RequestRecords: if the two chose different arenas for a type,
// ProcessKEvent would not recognise the reply.
int PopupArenaBattleRecord::RecordReplyOf(ArenaType arenaType) {
    return GetArenaTypeInfo(IsPointArena(arenaType) ? arenaType : ArenaType::ALL_STARS_LEAGUE).records;
}

const ArenaTypeInfo& PopupArenaBattleRecord::ReplayRowOf(ArenaType arenaType) {
    return GetArenaTypeInfo(IsPointArena(arenaType) ? arenaType : ArenaType::ALL_STARS_LEAGUE);
}

void PopupArenaBattleRecord::RequestRecords() {
    DataSender* sender = m_DataSender.get();
    // Without a sender no request goes out and the list keeps its present rows.
    if (!sender) return;
    switch (m_ArenaType) {
        case ArenaType::CRYSTAL_CROWN:
            sender->CrystalGetBattleRecord();
            break;
        case ArenaType::TRIAL_OF_CHAMPION:
            sender->TrialChampGetBattleRecord();
            break;
        case ArenaType::CRYSTAL_CROWN_NEWBIE:
            sender->CrystalNewbieGetBattleRecord();
            break;
        case ArenaType::TRIAL_OF_NEWBIE:
            sender->TrialChampNewbieGetBattleRecord();
            break;
        default:
            sender->AllStarsLeagueGetBattleRecord();
            break;
    }
}

void PopupArenaBattleRecord::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupArenaBattleRecord::Start() {
    BasePopup::Start();
    // Tells the pool how to fill a cell from its item. A missing component or an item that is not
    // a battle record leaves the cell untouched.
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<CellArenaBattleRecord>();
            const auto* record = item.As<ArenaBattleRecord>();
            if (cell && record) cell->SetData(*record);
        });
}

void PopupArenaBattleRecord::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    // Compared with the current type, so a late point-arena reply is ignored once LoadRecord has
    // moved on to another arena.
    if (eventId == RecordReplyOf(m_ArenaType))
        OnRecords(data);
    else if (eventId == DataSender::BATTLE_REPLAY)
        OnReplay(data);
    else if (eventId == DataSender::COMMON_GET_PLAYER_LINEUP && !engine::SceneObject::Find(kProfilePopupName))
        OfferRevenge(data);
}

void PopupArenaBattleRecord::OnRecords(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // An unreadable reply keeps the rows already shown.
    if (!list) return;
    for (const auto& v : list->aVector()) engine::Debug::Log("---- Data record:" + Numbers(v));
    const bool allStars = !IsPointArena(m_ArenaType);
    // The records are stored even when no pool is bound. The user id goes along because the reply
    // is read from this player's side.
    m_Records = ArenaBattleRecord::FromList(*list, allStars, m_ArenaType, GameContext::GetIntance().m_UserId);
    if (!m_PoolGroup) return;
    // Wraps each record in the PoolItem that the function set in Start unwraps again with As.
    std::vector<PoolItem> rows(m_Records.begin(), m_Records.end());
    m_PoolGroup->setAdapter(rows, true);
}

void PopupArenaBattleRecord::OnReplay(const engine::Bytes* data) {
    auto result = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!result) return;
    auto battle = ListBattleData::Parse(*result, false);
    if (!battle) return;
    const auto& info = result->info();
    // The points are optional. Exactly four numbers are read in fixed order: 1200, 15, 1180, -15
    // become own points 1200, own change 15, rival points 1180 and rival change -15. With another
    // count m_ArenaPointResult is not set here and the replay still starts; the check also keeps
    // v[3] in range.
    if (info && info->aLong().size() == kPointResultNumbers) {
        const auto& v = info->aLong();
        auto point = std::make_shared<ArenaPointResult>();
        point->m_MyArenaPoint = ArenaNumbers::Int32(v[0]);
        point->m_MyAreaPointAdd = ArenaNumbers::Int32(v[1]);
        point->m_RivalArenaPoint = ArenaNumbers::Int32(v[2]);
        point->m_RivalArenaPointAdd = ArenaNumbers::Int32(v[3]);
        battle->m_ArenaPointResult = point;
    }
    // The replay flag and the arena's mode are set before LoadBattleScene receives the battle.
    const ArenaTypeInfo& row = ReplayRowOf(m_ArenaType);
    battle->m_IsReplay = true;
    battle->m_Mode = row.mode;
    Utils::LoadBattleScene(battle, row.scene);
}

void PopupArenaBattleRecord::OfferRevenge(const engine::Bytes* data) {
    const ArenaType type = m_ArenaType;
    // Only crystal and trial arenas, newbie ones included, have a revenge; for others the line-up
    // reply is dropped.
    if (!IsCrystal(type) && !IsTrial(type)) return;
    auto user = NetworkController::ParsePb<pbdson::PbUser>(data);
    if (!user) return;
    ArenaPlayer opponent(*user);
    // A missing hero list becomes an empty one, so the enemy formation is built from a valid
    // pointer either way.
    auto heroes = opponent.m_ListHeroModel ? opponent.m_ListHeroModel
                                           : std::make_shared<FormationEnemyData::HeroList>();
    auto enemy = std::make_shared<FormationEnemyData>(heroes, 0, false);
    const bool crystal = IsCrystal(type);
    // The newbie arenas share the saved formation and the rule of their full counterparts:
    // CRYSTAL_CROWN_NEWBIE also takes GetFormationArena1 and MODE_CRYSTALCROWN.
    auto saved = std::make_shared<HeroesFormation>(crystal ? SettingManager::GetFormationArena1()
                                                           : SettingManager::GetFormationArena3());
    const ModePlay ruleMode = crystal ? ModePlay::MODE_CRYSTALCROWN : ModePlay::MODE_TRIALOFCHAMPION;
    // Without a rule manager the formation popup is opened with a null rule.
    auto rule = StaticData::m_RuleManager ? StaticData::m_RuleManager->GetRule(ruleMode) : nullptr;
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, enemy, rule, nullptr);
    if (!popup) return;
    engine::Ref<PopupArenaBattleRecord> self(this);
    // Runs later, when this popup may be gone, hence the Ref. The arena kind is captured by value,
    // so a LoadRecord in between does not change which revenge is sent.
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_CHIEN"),
                             [self, crystal](std::shared_ptr<HeroesFormation> formation) {
                                 if (!self) return;
                                 if (self->m_idOppToBattle == -1) {
                                     engine::Debug::Log("Id opp don't has set");
                                     return;
                                 }
                                 DataSender* sender = self->m_DataSender.get();
                                 if (!sender || !formation) return;
                                 // The ids come from the formation handed to the callback, not
                                 // from the saved one it started with.
                                 const auto ids = formation->ToListServerHeroId();
                                 if (crystal)
                                     sender->CrystalRevenge(self->m_idOppToBattle, ids);
                                 else
                                     sender->TrialChampRevenge(self->m_idOppToBattle, ids);
                             });
}

void PopupArenaBattleRecord::RegisterTemplate() {
    using namespace DialogTemplates;
    // Registered together with the popup because the list below refers to the cell by its template
    // path.
    CellArenaBattleRecord::RegisterTemplate();
    RegisterDialog<PopupArenaBattleRecord>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            // Both members point at the same object, which carries the pool as well as the scroll
            // view.
            b.Ref(&PopupArenaBattleRecord::m_PoolGroup, "Content/ListRecord")
                .Ref(&PopupArenaBattleRecord::m_ScrollRect, "Content/ListRecord");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupArenaBattleRecord::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_ARENA_BATTLE_RECORD");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 276}, {600, 44}, 30);
            // As wide as one cell; the height of 520 holds four whole rows of 110 and part of a
            // fifth, before any spacing.
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListRecord", {0, -30}, {kCellSize.x, 520},
                                                  kCellSize, CellArenaBattleRecord::kTemplatePath);
            ButtonChild(c, "ButtonClose", {390, 280}, {56, 56});
        });
}
