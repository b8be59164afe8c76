/*
 * Runs the group stage screen by sending requests and reacting to the replies in ProcessKEvent.
 * Start asks for the status and the tables and, after a short delay, for rivals. OnStatus fills
 * the player's figures and the kept defence, which the editors and the attack copy from. The rival
 * list sits in StaticData, outside the scene; GetNextAllStarsArenaRival takes a chunk from it or
 * asks the server for a new list. An attack runs from a rival row through the line-up popup to the
 * server, and its reply loads the battle scene. Callbacks that use the scene test a Ref to it
 * first.
 */
#include "arena/AllStarsLeagueScene.h"

#include <utility>

#include "arena/AllStarHeroArena.h"
#include "arena/ArenaNumbers.h"
#include "arena/ArenaPlayer.h"
#include "arena/ArenaRivalManager.h"
#include "arena/PanelPlayerAllStarsLeagueInfo.h"
#include "arena/PanelTopAllStarsPlayer.h"
#include "arena/PlayerInfoData.h"
#include "arena/PopupAllStarBetHistory.h"
#include "arena/PopupAllStarsReward.h"
#include "arena/PopupArenaBattleRecord.h"
#include "arena/PopupArenaRival.h"
#include "arena/PopupPlayerInfoNew.h"
#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "formation/HeroesFormation.h"
#include "formation/ModeButtonFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/RuleManeger.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"

AllStarsLeagueScene* AllStarsLeagueScene::Instance = nullptr;

namespace {

using ArenaNumbers::Int32;
constexpr ModePlay kMode = ModePlay::MODE_ALLSTARSLEAGUE;
// Three teams of seven ids, the seventh of each being the pet. This is the upper limit: 21 ids
// pass as a defence, 22 do not.
constexpr size_t kDefenceNumbers = 21;
constexpr float kRivalDelay = 0.1f;

// A missing index gives a reference to a static empty vector, so the caller can bind the result
// without a check. A vector that is found belongs to the reply and must not be used after it.
const std::vector<int64_t>& VectorAt(const pbdson::ListCommonVector& list, size_t index) {
    static const std::vector<int64_t> kEmpty;
    return index < list.aVector().size() ? list.aVector()[index].aLong() : kEmpty;
}

// A field past the end of a short reply reads as 0.
int64_t ValueAt(const std::vector<int64_t>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

}  // namespace

// The constructor and destructor are defined here because the header only declares
// ActionRepeatTimer, and a unique_ptr needs the complete type to delete its object.
AllStarsLeagueScene::AllStarsLeagueScene() = default;
AllStarsLeagueScene::~AllStarsLeagueScene() = default;

void AllStarsLeagueScene::Start() {
    BaseScene::Start();
    Instance = this;
    // With a rule already in StaticData the defence button works at once as editor A. Otherwise
    // the rule is requested, and the MODE_PLAY reply arms the button as editor B.
    if (StaticData::m_RuleManager && StaticData::m_RuleManager->GetRule(kMode))
        ArmDefenceButton(Editor::A);
    else if (m_DataSender)
        m_DataSender->ModePlay(kMode, -1);
    if (m_PanelInfo) {
        engine::Ref<AllStarsLeagueScene> self(this);
        m_PanelInfo->m_RecordClickCb = [] { PopupArenaBattleRecord::ShowUp(ArenaType::ALL_STARS_LEAGUE); };
        m_PanelInfo->m_RankingClickCb = [self] {
            if (self) self->ButtonRankingClick();
        };
        m_PanelInfo->m_RewardViewClick = [] { PopupAllStarsReward::ShowUp(); };
        m_PanelInfo->m_KnockOutViewClick = [self] {
            if (self) self->ButtonShowBoardKnockOut();
        };
        m_PanelInfo->m_BetHistoryViewClick = [] { PopupAllStarBetHistory::ShowUp(); };
    }
    engine::Ref<AllStarsLeagueScene> self(this);
    // Update feeds this timer with the frame time. The countdown starts from the status reply of
    // phase 2, and the test stops it at 0.
    m_ActionCountdownTimer = std::make_unique<ActionRepeatTimer>(1.f, [self] {
        if (self && self->m_CountdownPlayOff > 0) --self->m_CountdownPlayOff;
    });
    if (m_DataSender) {
        m_DataSender->AllStarsLeagueStatus();
        m_DataSender->AllStarsLeagueTopPlayerByRank();
        m_DataSender->ArenaStatus();
    }
    ShowPanelRank(false);
    ShowRivalsLater();
}

void AllStarsLeagueScene::Update() {
    if (m_ActionCountdownTimer) m_ActionCountdownTimer->UpdateTimer(engine::Time::deltaTime());
}

void AllStarsLeagueScene::OnDestroy() {
    // If another scene of this class has started before this one is destroyed, Instance already
    // points to the newer one and must be kept.
    if (Instance == this) Instance = nullptr;
    BaseScene::OnDestroy();
}

void AllStarsLeagueScene::ShowRivalsLater() {
    engine::Ref<AllStarsLeagueScene> self(this);
    DelayFunctionCalling(
        this,
        [self] {
            if (self) self->GetNextAllStarsArenaRival();
        },
        kRivalDelay)
        .DoIt();
}

void AllStarsLeagueScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::MODE_PLAY: {
            auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
            auto rule = reply ? HeroesFormationRule::FromReply(*reply, false) : std::nullopt;
            // A reply that cannot be read as a rule leaves both the rule manager and the button as
            // they were.
            if (!rule) return;
            // The manager is created on first need. As it is static, a later Start can find the
            // rule there and skip the request.
            if (!StaticData::m_RuleManager) StaticData::m_RuleManager = std::make_shared<RuleManeger>();
            StaticData::m_RuleManager->AddRule(kMode,
                                               std::make_shared<HeroesFormationRule>(std::move(*rule)));
            ArmDefenceButton(Editor::B);
            break;
        }
        case DataSender::ALL_STARS_LEAGUE_STATUS:
            OnStatus(data);
            break;
        case DataSender::ALL_STARS_LEAGUE_SET_DEFENSE:
            // A saved defence may change the player's figures and locks, so the status is asked
            // again before rivals are shown.
            if (m_DataSender) m_DataSender->AllStarsLeagueStatus();
            GetNextAllStarsArenaRival();
            break;
        case DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT:
            OnSearch(data);
            break;
        case DataSender::ALL_STARS_LEAGUE_BATTLE:
            OnBattle(data);
            break;
        case DataSender::ALL_STARS_LEAGUE_TOP_PLAYER_BY_RANK:
            OnTopList(data);
            break;
        case DataSender::ALL_STARS_LEAGUE_NOTIFY_LOG:
            PopupArenaBattleRecord::ShowUp(ArenaType::ALL_STARS_LEAGUE);
            break;
        case DataSender::ALL_STARS_LEAGUE_BUY_TURN_ATTACK:
            OnBuyTurn(data);
            break;
        default:
            break;
    }
}

// ---- Status and defence

void AllStarsLeagueScene::OnStatus(const engine::Bytes* data) {
    // The reply carries two lists. The head holds, from index 0 to 8, the phase, the play-off
    // countdown, power, rank, points, two numbers for the panel, the cost of a turn and the
    // purchases left. The second list is the defence.
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    const std::vector<int64_t>& head = VectorAt(*reply, 0);
    const std::vector<int64_t>& defence = VectorAt(*reply, 1);
    m_StatusAllStars = Int32(ValueAt(head, 0));
    const bool hasDefence = !defence.empty() && defence.size() <= kDefenceNumbers;
    // The first readable reply clears the flag, even if it has no defence. So the jump to
    // ArenaScene below can happen on that reply alone, and later status replies do not throw the
    // player out of the scene.
    const bool firstLoad = std::exchange(m_FirstLoadStatus, false);
    // The panel's mode is set just for a player with a defence; one without is sent to the editor
    // further down.
    if (hasDefence) {
        if (m_StatusAllStars == 2) {
            m_CountdownPlayOff = Int32(ValueAt(head, 1));
            if (m_PanelInfo) m_PanelInfo->SetModeRoundKnockOut();
        } else if (m_StatusAllStars == 1) {
            if (m_PanelInfo) m_PanelInfo->SetModeRoundTable();
        } else {
            if (m_PanelInfo) m_PanelInfo->SetModeRoundKnockOut();
            if (firstLoad) TeleportEx::Teleport::To(TeleportEx::GateWayID::ArenaScene);
        }
    }
    // These figures are stored before the defence check, so they are up to date even when the
    // method leaves early. The player's own row in the rival list is built from them.
    m_PlayerPower = ValueAt(head, 2);
    m_CurrRank = Int32(ValueAt(head, 3));
    m_PlayerPoint = Int32(ValueAt(head, 4));
    m_CostBuyTurn = Int32(ValueAt(head, 7));
    m_NumPurchaseLeft = Int32(ValueAt(head, 8));
    if (m_PanelInfo)
        m_PanelInfo->SetPlayerInfo(m_CurrRank, m_PlayerPoint, m_PlayerPower, Int32(ValueAt(head, 5)),
                                   Int32(ValueAt(head, 6)));
    // Without a defence, editor C opens by itself. Nothing is imported, and the locks in the
    // inventory are not touched.
    if (!hasDefence) {
        engine::Debug::LogWarning("Hard code Here ! ");
        OpenDefenceEditor(Editor::C);
        return;
    }
    // A new object is made for each status reply, so a popup or callback still holding an older
    // line-up is not changed under its hands.
    m_DefensiveFormation = std::make_shared<HeroesFormation>();
    std::vector<int64_t> ids;
    ids.reserve(defence.size());
    // Ids are narrowed to signed 32 bits, so 4294967301, which is 2^32 + 5, becomes 5. The import
    // and the locks both use the narrowed values.
    for (int64_t id : defence) ids.push_back(static_cast<int32_t>(id));
    m_DefensiveFormation->ImportFromListServerHeroId(ids);
    std::vector<int64_t> locked;
    // Index 6, 13 and 20 are the pets. A full defence of 21 ids therefore locks 18 heroes.
    for (size_t i = 0; i < ids.size(); ++i)
        if (i % 7 != 6) locked.push_back(ids[i]);  // the pet of each team stays free
    PlayerInventory::GetInstance().UpdateLockStatusAllStarsLeague(locked);
}

void AllStarsLeagueScene::ArmDefenceButton(Editor editor) {
    if (!m_PanelInfo) return;
    engine::Ref<AllStarsLeagueScene> self(this);
    // The editor is fixed when the button is armed, and arming again replaces the earlier
    // callback.
    m_PanelInfo->m_DefensiveClickCb = [self, editor] {
        if (self) self->OpenDefenceEditor(editor);
    };
}

void AllStarsLeagueScene::OpenDefenceEditorA() { OpenDefenceEditor(Editor::A); }
void AllStarsLeagueScene::OpenDefenceEditorB() { OpenDefenceEditor(Editor::B); }
void AllStarsLeagueScene::OpenDefenceEditorC() { OpenDefenceEditor(Editor::C); }

void AllStarsLeagueScene::OpenDefenceEditor(Editor editor) {
    // The mode button is static and shared with Attack, which sets it to ATTACK. Each opening has
    // to set its own value before the popup is shown.
    StaticData::m_ModeButton = ModeButtonFormation::SAVE;
    auto rule = StaticData::m_RuleManager ? StaticData::m_RuleManager->GetRule(kMode) : nullptr;
    // A copy: the popup edits the line-up it is given in place.
    std::shared_ptr<HeroesFormation> team;
    // Editor C, or a player with no kept defence, hands the popup a null line-up.
    if (editor != Editor::C && m_DefensiveFormation)
        team = std::make_shared<HeroesFormation>(*m_DefensiveFormation);
    PopupFormationDynamic* popup =
        PopupFormationDynamic::ShowUp(kMode, std::move(team), nullptr, rule, nullptr, 0);
    if (!popup) return;
    engine::Ref<AllStarsLeagueScene> self(this);
    popup->SetActionCallback(
        I2LanguagesHelper::GetTranslation("LBL_SAVE"),
        [self, editor](std::shared_ptr<HeroesFormation> formation) {
            if (!self || !formation || !self->m_DataSender) return;
            self->m_DataSender->AllStarsLeagueSaveDefensiveLineup(formation->ToListServerHeroId());
            // The reply to the save refreshes the status and the rivals whichever editor was used.
            // Editors A and B also ask right after sending, A with the short delay for the rivals;
            // C sends just the save.
            if (editor == Editor::A) {
                self->m_DataSender->AllStarsLeagueStatus();
                self->ShowRivalsLater();
            } else if (editor == Editor::B) {
                self->GetNextAllStarsArenaRival();
            }
        });
}

// ---- Rivals and attack

void AllStarsLeagueScene::GetNextAllStarsArenaRival() {
    // A reference to the static pointer, so the list that OnSearch puts there is the one read
    // here.
    std::shared_ptr<ArenaRivalManager>& manager = StaticData::m_ArenaRivalAllStars;
    // With no list, or a used-up one, this call shows nothing new. It sends a search, and OnSearch
    // calls back here once the new list is in place.
    if (!manager || !manager->HasNextList()) {
        if (m_DataSender) m_DataSender->AllStarsLeagueSearchRival();
        return;
    }
    const GameContext& context = GameContext::GetIntance();
    // The player's own row is not part of the server's list. It is put together from the game
    // context and the last status, and goes first, so it takes row 0.
    auto own = std::make_shared<ArenaPlayer>();
    own->m_ArenaPoint = m_PlayerPoint;
    own->m_Avatar = context.m_PlayerAvatarId;
    own->m_Power = m_PlayerPower;
    own->m_Playername = context.m_ScreenName;
    own->m_UserId = context.m_UserId;
    own->m_Rank = m_CurrRank;
    own->m_Level = context.m_PlayerLevel;
    own->m_AvatarFrameId = context.m_AvatarFrameId;
    std::vector<std::shared_ptr<ArenaPlayer>> shown{own};
    // A null chunk leaves just the player's own row.
    if (auto chunk = manager->GetNextList()) shown.insert(shown.end(), chunk->begin(), chunk->end());
    // Every row is hidden before any is filled, so rows left over from a longer chunk disappear.
    // With 3 rivals and 6 rows, rows 0 to 3 are filled and rows 4 and 5 stay hidden.
    for (auto& row : m_LstHeroAllStarsArena)
        if (row) row->Hide();
    engine::Ref<AllStarsLeagueScene> self(this);
    for (size_t i = 0; i < shown.size() && i < m_LstHeroAllStarsArena.size(); ++i) {
        AllStarHeroArena* row = m_LstHeroAllStarsArena[i].get();
        if (!row || !shown[i]) continue;
        row->SetHeroArena(shown[i]);
        // The profile is captured by value, so a click shows the rival as he was when the row was
        // filled.
        const PlayerInfoData profile = shown[i]->ToPlayerInfoData();
        row->cb_HeroClick = [profile] { PopupPlayerInfoNew::ShowUp(profile); };
        // The user id and points passed by the row are not needed: the captured rival has both,
        // along with the line-up that Attack reads.
        row->cb_FightClick = [self, rival = shown[i]](int64_t, int) {
            if (self) self->Attack(rival);
        };
    }
}

void AllStarsLeagueScene::OnSearch(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::PbListUser>(data);
    if (!reply) return;
    auto list = std::make_shared<ArenaPlayerList>();
    const std::string caption = I2LanguagesHelper::GetTranslation("LBL_RANK_NO_CO_LON");
    // Ranks follow the order of the reply, so the first user gets 1, the second 2.
    int rank = 1;
    for (const pbdson::PbUser& user : reply->aUser()) {
        auto player = std::make_shared<ArenaPlayer>(user);
        player->m_Rank = rank++;
        player->m_ArenaPointCaption = caption;
        // The points are the first number of the user's info, or 0 when the info is absent or
        // empty.
        player->m_ArenaPoint =
            user.info() && !user.info()->aLong().empty() ? Int32(user.info()->aLong()[0]) : 0;
        list->push_back(std::move(player));
    }
    // An empty list must not reach GetNextAllStarsArenaRival: with nothing to hand out it would
    // search again, and each further empty reply could repeat that. The old list and the old
    // seconds stay in place.
    if (list->empty()) return;
    m_TimeCountdown = static_cast<float>(reply->myRank());
    auto manager = std::make_shared<ArenaRivalManager>();
    manager->SetListArenaPlayer(std::move(list));
    StaticData::m_ArenaRivalAllStars = std::move(manager);
    GetNextAllStarsArenaRival();
}

void AllStarsLeagueScene::Attack(std::shared_ptr<ArenaPlayer> rival) {
    if (!rival) return;
    // The last saved attack line-up is offered first, and an empty one is replaced by a copy of
    // the defence. The copy matters, because edits in the popup would otherwise change
    // m_DefensiveFormation.
    auto team = std::make_shared<HeroesFormation>(SettingManager::GetFormationAllStars());
    if (team->IsFormationEmpty() && m_DefensiveFormation)
        team = std::make_shared<HeroesFormation>(*m_DefensiveFormation);
    const PlayerInfoData profile = rival->ToPlayerInfoData();
    auto enemy = std::make_shared<FormationEnemyData>(profile.m_LstHeroModel, Int32(profile.m_Power), false);
    // The enemy's pet list is replaced only when the profile has one.
    if (profile.m_LstPetModel) enemy->m_LstPetModel = profile.m_LstPetModel;
    enemy->m_GuildSkillState = profile.m_GuildSkillState;
    // The rival's line-up stays face down.
    enemy->m_secret = true;
    StaticData::m_ModeButton = ModeButtonFormation::ATTACK;
    auto rule = StaticData::m_RuleManager ? StaticData::m_RuleManager->GetRule(kMode) : nullptr;
    // The line-up popup's attack form always counts down; it takes the seconds of the search reply.
    PopupFormationDynamic* popup =
        PopupFormationDynamic::ShowUp(kMode, std::move(team), enemy, rule, nullptr, m_TimeCountdown);
    if (!popup) return;
    engine::Ref<AllStarsLeagueScene> self(this);
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                             [self, rival](std::shared_ptr<HeroesFormation> formation) {
                                 if (!self || !formation) return;
                                 // Saved before sending, so the next attack starts from this
                                 // line-up whatever becomes of the battle.
                                 SettingManager::SaveFormationAllStars(*formation);
                                 if (self->m_DataSender)
                                     self->m_DataSender->AllStarsLeagueBattle(
                                         Int32(rival->m_UserId), rival->m_ArenaPoint,
                                         formation->ToListServerHeroId());
                             });
}

void AllStarsLeagueScene::OnBattle(const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    auto battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    const std::vector<int64_t> info = record->info() ? record->info()->aLong() : std::vector<int64_t>();
    // Point changes are attached only when exactly four numbers came: own points, own change,
    // rival's points, rival's change. For example, {1200, 15, 980, -12} gives 1200 with +15 for
    // the player and 980 with -12 for the rival. Any other count leaves the battle without a point
    // result.
    if (info.size() == 4) {
        auto points = std::make_shared<ArenaPointResult>();
        points->m_MyArenaPoint = Int32(info[0]);
        points->m_MyAreaPointAdd = Int32(info[1]);
        points->m_RivalArenaPoint = Int32(info[2]);
        points->m_RivalArenaPointAdd = Int32(info[3]);
        battle->m_ArenaPointResult = std::move(points);
    }
    // Set before the battle is moved into LoadBattleScene, since the pointer is empty afterwards.
    battle->m_Mode = kMode;
    Utils::LoadBattleScene(std::move(battle), kSceneName, PopupId::PopupNone);
}

void AllStarsLeagueScene::OnTopList(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::PbListUser>(data);
    if (!reply || !m_PanelTop) return;
    // The lock message goes with the table in phase 2; in other phases the text is empty.
    m_PanelTop->ShowTopPlayer(PanelTopAllStarsPlayer::ReadTop(
        *reply, 0, "LBL_RANK_NO_CO_LON",
        IsOnPrepareLineUpForTop16() ? MSG_LOCK_LINEUP_STAGE_1_16 : std::string()));
}

void AllStarsLeagueScene::OnBuyTurn(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    const std::vector<int64_t>& v = reply->aLong();
    // The gem balance is taken from the reply, not worked out from m_CostBuyTurn. Numbers 0 and 1
    // go to the panel's attack turns.
    GameContext::GetIntance().m_Gem = ValueAt(v, 2);
    if (m_PanelInfo) m_PanelInfo->SetAttackTurn(Int32(ValueAt(v, 0)), Int32(ValueAt(v, 1)));
}

// ---- Buttons

void AllStarsLeagueScene::ButtonRankingClick() {
    // The ranking list opens in phase 1 alone. Phase 2 says that the group stage has ended. The
    // other phases say that it has not started, with "!" added except in phase 3.
    if (m_StatusAllStars == 1) {
        PopupArenaRival::ShowUp(ArenaType::ALL_STARS_LEAGUE, static_cast<int>(m_PlayerPower), 0);
    } else if (m_StatusAllStars == 2) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ARENA_SCENE_GROUP_STAGE_END"));
    } else {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ARENA_SCENE_NOT_YET_START") +
                         (m_StatusAllStars == 3 ? "" : "!"));
    }
}

void AllStarsLeagueScene::ButtonShowBoardKnockOut() {
    // Phase 1 has no knock-out board, so the click does nothing. Phase 2 goes through
    // ShowResultPrepare, and the other phases go to the result scene.
    if (m_StatusAllStars == 1) return;
    if (m_StatusAllStars == 2)
        ShowResultPrepare();
    else
        TeleportEx::Teleport::To(TeleportEx::GateWayID::AllStarsResultScene);
}

void AllStarsLeagueScene::ShowResultPrepare() { Utils::LoadScene(kSceneName); }

void AllStarsLeagueScene::ButtonBackClick() { TeleportEx::Teleport::To(TeleportEx::GateWayID::ArenaScene); }

void AllStarsLeagueScene::HelpClick() { PopupHelp::showYourselfWithKey(kHelpKey); }

void AllStarsLeagueScene::ShowPanelRank(bool showUp) {
    // The table is requested on showing and on hiding alike; the reply reaches m_PanelTop through
    // OnTopList.
    if (m_DataSender) m_DataSender->AllStarsLeagueTopPlayerByRank();
    if (m_PanelRank) m_PanelRank->SetActive(showUp);
}
