/*
 * Shows the outcome of a finished battle and, for modes that record several battles, a list with
 * one row a battle. ShowUp opens the popup and ShowResult fills it, looking the mode up in a rule
 * table that picks the box, the pictures and the target of the detail button. Timed coroutines
 * then bring in the result, the continue prompt and the rewards, while m_EnableClose holds back
 * closing until a pending reward choice has been opened. The per-battle lists live in StaticData,
 * are read when the detail button is clicked, and are emptied when the popup is disabled or
 * destroyed.
 */
#include "battle/ui/PopupBattleEnd.h"

#include <array>
#include <string_view>
#include <utility>

#include "battle/record/BattlePointDetail.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/ui/BoxArenaBattlePoint.h"
#include "battle/ui/CellBattle.h"
#include "battle/ui/PopupBattleDetail.h"
#include "battle/ui/PopupSelectReward.h"
#include "battle/ui/PopupShareBattle.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect2.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/CanvasHero.h"
#include "requests/DataSender.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"

namespace {

using G = BattleEndGroup;
using TeleportEx::GateWayID;
using TeleportEx::Teleport;
using D = BattleEndDetail;

// Indexed by ModePlay value 0..28.
constexpr std::array<BattleEndRule, 29> kModeRules = {{
    {G::PVE, D::BATTLE_DETAIL},  // 0 NONE
    {G::PVE, D::BATTLE_DETAIL},  // 1 MODE_RAID
    {G::PVE, D::BATTLE_DETAIL},  // 2 MODE_CAMPAIGN
    {G::PVE, D::BATTLE_DETAIL},  // 3 MODE_TOWER_OBLIVION
    {G::PVE, D::BATTLE_LIST},    // 4 MODE_TOWER2
    {G::PVE, D::BATTLE_DETAIL},  // 5 MODE_ASPEN_DUNGEON
    {G::PVE, D::BATTLE_DETAIL},  // 6 MODE_GUILD_BOSS
    {G::PVE, D::BATTLE_DETAIL},  // 7 MODE_FRIEND_BOSS
    {G::OTHER, D::NOTHING},      // 8 MODE_BROKEN_SPACE
    {G::OTHER, D::NOTHING},      // 9 MODE_BOSS_SERVER
    {G::OTHER, D::NOTHING},      // 10 MODE_SEAL_LAND
    {G::OTHER, D::NOTHING},      // 11 MODE_ISLAND_BOSS
    {G::OTHER, D::NOTHING},      // 12 MODE_ISLAND_CREEP
    {G::PVP, D::BATTLE_DETAIL},  // 13 MODE_CRYSTALCROWN
    {G::PVP, D::BATTLE_LIST},    // 14 MODE_TRIALOFCHAMPION
    {G::PVP, D::BATTLE_LIST},    // 15 MODE_ALLSTARSLEAGUE
    {G::PVE, D::BATTLE_DETAIL},  // 16 MODE_PRACTICE
    {G::PVE, D::BATTLE_DETAIL},  // 17 MODE_CHALLENGE
    {G::PVE, D::BATTLE_DETAIL},  // 18 MODE_CLOUD_VILLAGE
    {G::PVE, D::BATTLE_DETAIL},  // 19 MODE_MAZE
    {G::PVE, D::BATTLE_DETAIL},  // 20 MODE_RAID_RAIN_VILLAGE
    {G::PVE, D::BATTLE_DETAIL},  // 21 MODE_RAID_SAND_VILLAGE
    {G::PVE, D::BATTLE_DETAIL},  // 22 MODE_RAID_MISTINESS_VILLAGE
    {G::PVE, D::BATTLE_DETAIL},  // 23 MODE_HELP_FRIEND
    {G::PVP, D::BATTLE_DETAIL},  // 24 MODE_FRIEND_ATTACK
    {G::OTHER, D::NOTHING},      // 25 MODE_TOWER_BOSS
    {G::OTHER, D::NOTHING},      // 26 MODE_SAVE_GUILD_WAR
    {G::PVP, D::BATTLE_DETAIL},  // 27 MODE_CRYSTALCROWN_NEWBIE
    {G::PVP, D::BATTLE_LIST},    // 28 MODE_TRIALCHAMPION_NEWBIE
}};

// All delays are in seconds and count from ShowResult, since its coroutines start together. On a
// lost PVE battle the result appears at 0.3, the continue prompt at 0.5, the result reaches full
// size at 0.6 and a bonus opens at 1.0. PVP uses the win delay for losses too.
constexpr float kContinueDelayWin = 1.f;
constexpr float kContinueDelayLosePve = 0.5f;
constexpr float kPopInDelay = 0.3f;
constexpr float kPopInDuration = 0.3f;
constexpr float kRewardDelay = 1.f;

// The developer battle tools may leave the popup while a reward choice is pending.
bool IsBattleToolScene(const std::string& scene) { return scene == "BattleTestV2" || scene == "BattleTest"; }

// An empty string counts as blank as well, because the search then finds nothing and returns npos.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Widget references may be unset, so this and SetActive skip a null one and callers need no check
// of their own.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// The table is indexed by the numeric mode, so its rows must stay in enum order and a new mode
// needs a row at its own index. Mode 14 gives PVP with the battle list; -1 and 29 fall outside the
// 29 rows and give OTHER with no detail. The negative test has to come before the value is used as
// an index.
BattleEndRule BattleEndRuleOf(ModePlay mode) {
    const int value = static_cast<int>(mode);
    if (value < 0 || value >= static_cast<int>(kModeRules.size())) return {G::OTHER, D::NOTHING};
    return kModeRules[value];
}

PopupBattleEnd* PopupBattleEnd::ShowUp(std::shared_ptr<BattleResultInfo> resultInfo,
                                       std::shared_ptr<BattlePointDetail> battlePoint) {
    PopupBattleEnd* popup = ShowPopup<PopupBattleEnd>(kTemplatePath);
    if (!popup) return nullptr;
    popup->ShowResult(std::move(resultInfo), std::move(battlePoint));
    // Raised after ShowResult, so listeners receive a popup that is already filled in, though its
    // delayed steps are still to come.
    Shown().Invoke(popup);
    return popup;
}

// The event is a function-local static: it is created on first use and shared by all result
// popups, so a listener stays registered after the popup it waited for is gone.
engine::Event<PopupBattleEnd*>& PopupBattleEnd::Shown() {
    static engine::Event<PopupBattleEnd*> shown;
    return shown;
}

PopupBattleEnd* PopupBattleEnd::ShowUp(const ListBattleData& lstBattleData,
                                       std::shared_ptr<BattlePointDetail> battlePoint) {
    // Builds the result from the list data and hands over to the other overload, so both ways in
    // share the same filling and the same event.
    return ShowUp(std::make_shared<BattleResultInfo>(lstBattleData), std::move(battlePoint));
}

// Either argument may be null. Without statistics the detail button is hidden and the damage text
// cleared; without a result the method stops after hiding the reward group and the pictures,
// before any sound or coroutine.
void PopupBattleEnd::ShowResult(std::shared_ptr<BattleResultInfo> resultInfo,
                                std::shared_ptr<BattlePointDetail> battlePoint) {
    // Game time returns to normal speed before the timed steps below begin.
    engine::Time::SetTimeScale(1);
    m_ResultInfo = resultInfo;
    const int64_t id = resultInfo ? resultInfo->m_BattleId : 0;
    SetText(m_TextBatleId, "Battle Id: " + std::to_string(id));
    // Kept for the share button, which sends this id; it is 0 when there is no result.
    battleId = id;

    if (battlePoint) {
        SetActive(m_GoButtonBattleDetail, true);
        SetText(m_TextTotalDamage, Utils::FormatThousandSeperator(battlePoint->GetTotalDamageAttacker()));
        if (resultInfo && resultInfo->m_AttackerInfo)
            SetText(m_TextPower1, Utils::FormatThousandSeperator(resultInfo->m_AttackerInfo->m_Power));
        if (resultInfo && resultInfo->m_DefenderInfo)
            SetText(m_TextPower2, Utils::FormatThousandSeperator(resultInfo->m_DefenderInfo->m_Power));
        if (auto mvp = battlePoint->MVPHeroInfo()) {
            SetText(m_HeroMVPName, mvp->m_HeroModel ? mvp->m_HeroModel->m_HeroName : std::string());
            if (m_CanvasHeroMVP && mvp->m_HeroModel)
                m_CanvasHeroMVP->SetHeroInfo(HeroBattleInfo::Convert(*mvp->m_HeroModel), false);
        }
        if (m_CanvasHeroMVP) {
            // The callback holds a Ref and tests it on each click, so a click after the figure is
            // gone does nothing.
            engine::Ref<CanvasHero> figure = m_CanvasHeroMVP;
            m_CanvasHeroMVP->m_ClickCallback = [figure] {
                if (figure) figure->PlayAniVictory();
            };
        }
    } else {
        SetActive(m_GoButtonBattleDetail, false);
        SetText(m_TextTotalDamage, "");
    }

    // Hidden here and switched on again by DelayShowGoResult, so the result does not show before
    // its pop-in.
    SetActive(m_GoBattleResult, false);
    if (!resultInfo) {
        SetActive(m_GroupReward, false);
        HidePictures();
        return;
    }

    m_BattlePointDetail = battlePoint;
    // Any result type other than WIN is treated as a loss, for the sound as well as for the box.
    const bool win = resultInfo->m_ResultType == BattleResultType::WIN;
    SoundManager::GetInstance().PlaySound(win ? kSoundWin : kSoundLose);
    const std::shared_ptr<BonusModel>& bonus = resultInfo->m_BonusModel;
    if (!bonus) engine::Debug::Log("------- NULL BONUS MODEL - NO NEED TO SHOW");

    const BattleEndRule rule = BattleEndRuleOf(resultInfo->m_Mode);
    if (rule.group == G::PVE) {
        SetDetailCallback(rule.detail);
        if (win) {
            std::vector<ModelObject> models =
                bonus ? bonus->ToListModelObject(false) : std::vector<ModelObject>{};
            // Must run before the item check below: it turns the whole reward group on, and the
            // check then hides just the item box when there is nothing to list.
            SetBoxBattleWinInPVE();
            if (bonus && !models.empty()) {
                engine::Debug::Log("------- Num item reward: " + std::to_string(models.size()));
                auto cellTemplate = Utils::LoadPrefab(GameItem::kTemplatePath);
                engine::SceneObject* parent = m_TransformBonus ? m_TransformBonus->sceneObject() : nullptr;
                for (const ModelObject& model : models) {
                    engine::SceneObject* go =
                        cellTemplate ? engine::Instantiate(cellTemplate, parent) : nullptr;
                    if (auto* cell = go ? go->Get<GameItem>() : nullptr) cell->SetItem(model, false);
                }
            } else {
                SetActive(m_BoxItemReward, false);
            }
            StartCoroutine(DelayClosePopup(kContinueDelayWin));
        } else {
            SetBoxBattleLoseInPVE();
            StartCoroutine(DelayClosePopup(kContinueDelayLosePve));
        }
    } else if (rule.group == G::PVP) {
        if (win)
            SetBoxBattleWinInPVP();
        else
            SetBoxBattleLoseInPVP();
        StartCoroutine(DelayClosePopup(kContinueDelayWin));
        // The PVP box calls above switch the arena group on, so hiding it has to come after them.
        // It is hidden when either player's info or the box itself is missing.
        if (resultInfo->m_AttackerInfo && resultInfo->m_DefenderInfo && m_BoxArenaPoint)
            m_BoxArenaPoint->SetArenaPointResult(*resultInfo, resultInfo->m_AttackerInfo,
                                                 resultInfo->m_DefenderInfo, resultInfo->m_ArenaPointResult);
        else
            SetActive(m_GroupArenaPoint, false);
        SetDetailCallback(rule.detail);
    } else {
        HidePictures();
    }

    StartCoroutine(DelayShowGoResult(kPopInDelay));
    // A PVE win has already listed its items in the reward box, so the separate bonus popup is
    // kept for the other cases: a PVE loss, PVP and the modes of no group, each only with a
    // non-empty bonus.
    const bool pveWin = rule.group == G::PVE && win;
    if (!pveWin && bonus && !bonus->IsEmpty()) {
        StartCoroutine(DelayShowRewardSelection(bonus));
        engine::Debug::Log("List Bonus Count : " + std::to_string(bonus->m_LstBonusConsumable.size()));
    }

    // Closing is allowed at once unless a reward choice is waiting. In that case it is locked
    // until DelayShowRewardSelection opens the choice, so the player cannot leave before seeing
    // it.
    m_EnableClose = true;
    if (resultInfo->m_LstRewardSelection) {
        m_EnableClose = false;
        StartCoroutine(DelayShowRewardSelection(*resultInfo->m_LstRewardSelection));
    }
}

// The callbacks hold a Ref to the popup and read its data when clicked, not when set, so they use
// the state of that moment and do nothing once the popup is gone.
void PopupBattleEnd::SetDetailCallback(BattleEndDetail detail) {
    engine::Ref<PopupBattleEnd> self(this);
    switch (detail) {
        case D::BATTLE_LIST:
            m_CallBackBattleInfo = [self] {
                if (!self) return;
                const auto& info = self->m_ResultInfo;
                // The lists are passed by value, so the list popup keeps its own copies and is not
                // affected when ClearBattleLists empties the static ones.
                PopupBattleEndListHero::ShowUp(
                    info, StaticData::m_LstBattleDetail, info ? info->m_AttackerInfo : nullptr,
                    info ? info->m_DefenderInfo : nullptr, StaticData::m_LstIsTeam1Win);
            };
            break;
        case D::BATTLE_DETAIL:
            m_CallBackBattleInfo = [self] {
                if (self && self->m_BattlePointDetail) PopupBattleDetail::ShowUp(self->m_BattlePointDetail);
            };
            break;
        case D::NOTHING:
            // An empty function is how the detail button is disabled; ButtonBattleDetailClick
            // tests for it before calling.
            m_CallBackBattleInfo = nullptr;
            break;
    }
}

void PopupBattleEnd::HidePictures() {
    if (m_SkeletonRecomment) m_SkeletonRecomment->HideObject();
    if (m_SkeletonResultBattle) m_SkeletonResultBattle->HideObject();
}

// The four box methods each set all three groups and both figures, so the outcome does not depend
// on what was shown before.
void PopupBattleEnd::SetBoxBattleWinInPVE() {
    SetActive(m_GroupReward, true);
    SetActive(m_GroupArenaPoint, false);
    SetActive(m_GroupRecommend, false);
    if (m_SkeletonRecomment) m_SkeletonRecomment->HideObject();
    if (m_SkeletonResultBattle) m_SkeletonResultBattle->HideObject();
}

void PopupBattleEnd::SetBoxBattleLoseInPVE() {
    SetActive(m_GroupRecommend, true);
    SetActive(m_GroupArenaPoint, false);
    SetActive(m_GroupReward, false);
    if (m_SkeletonResultBattle) m_SkeletonResultBattle->HideObject();
    if (m_SkeletonRecomment) m_SkeletonRecomment->PlayAnimationOnce("hit", "loop");
}

void PopupBattleEnd::SetBoxBattleWinInPVP() {
    SetActive(m_GroupArenaPoint, true);
    SetActive(m_GroupRecommend, false);
    SetActive(m_GroupReward, false);
    if (m_SkeletonRecomment) m_SkeletonRecomment->HideObject();
    if (m_SkeletonResultBattle) m_SkeletonResultBattle->PlayAnimationOnce("hit_win", "loop_win");
}

void PopupBattleEnd::SetBoxBattleLoseInPVP() {
    SetActive(m_GroupArenaPoint, true);
    SetActive(m_GroupRecommend, false);
    SetActive(m_GroupReward, false);
    if (m_SkeletonRecomment) m_SkeletonRecomment->HideObject();
    if (m_SkeletonResultBattle) m_SkeletonResultBattle->PlayAnimationOnce("hit_lose", "loop_lose");
}

engine::Routine PopupBattleEnd::DelayClosePopup(float delay) {
    co_await engine::WaitForSeconds{delay};
    SetActive(m_GoContinue, true);
    SetText(m_TextContinue, I2LanguagesHelper::GetTranslation("MSG_CLICK_CONTINUE"));
    if (clickContinue) {
        engine::Ref<PopupBattleEnd> self(this);
        // Old listeners go first, so showing a second result on the same popup does not leave two
        // close handlers on the button. Listeners added elsewhere are dropped too.
        clickContinue->onClick.RemoveAllListeners();
        clickContinue->onClick.AddListener([self] {
            if (self) self->ButtonCloseClick();
        });
    }
}

engine::Routine PopupBattleEnd::DelayShowGoResult(float delay) {
    co_await engine::WaitForSeconds{delay};
    // Tested after the wait, because the object may have gone in the meantime.
    if (!m_GoBattleResult) co_return;
    m_GoBattleResult->SetActive(true);
    engine::Transform* t = m_GoBattleResult->transform();
    // The tween is given only its target, so the small starting scale has to be set first. It
    // grows from 0.1 to 1 in 0.3 seconds, and OutBack carries it slightly past full size before it
    // settles.
    t->SetLocalScale({0.1f, 0.1f, 0.1f});
    engine::tween::Scale(t, engine::Vec3{1, 1, 1}, kPopInDuration).SetEase(engine::Ease::OutBack);
}

// The bonus is taken by value so that the coroutine keeps its own shared owner during the wait; a
// reference could outlive what it refers to.
engine::Routine PopupBattleEnd::DelayShowRewardSelection(std::shared_ptr<BonusModel> bonus) {
    co_await engine::WaitForSeconds{kRewardDelay};
    m_EnableClose = true;
    PopupShowBonusEffect2::ShowUp(bonus);
}

// Takes a copy of the list for the same reason. This is the step that lifts the close lock set in
// ShowResult.
engine::Routine PopupBattleEnd::DelayShowRewardSelection(std::vector<ModelObject> lstModel) {
    co_await engine::WaitForSeconds{kRewardDelay};
    m_EnableClose = true;
    PopupSelectReward::ShowUp(lstModel);
}

void PopupBattleEnd::ButtonBattleDetailClick() {
    if (m_CallBackBattleInfo) m_CallBackBattleInfo();
}

void PopupBattleEnd::ButtonRecommendSmithClick() { Teleport::To(GateWayID::ItemListScene); }
void PopupBattleEnd::ButtonRecommendUpgradeClick() { Teleport::To(GateWayID::HeroListNewScene); }
void PopupBattleEnd::ButtonRecommendSummonClick() { Teleport::To(GateWayID::SummonScrollScene); }

void PopupBattleEnd::ButtonShareBattleClick() {
    // Sharing stays unavailable until the tutorial is completed; the click is ignored without a
    // message.
    if (!TutorialManager::GetInstance().IsTutorialCompleted()) return;
    engine::Ref<PopupBattleEnd> self(this);
    // Copied so that the nested callbacks carry the id themselves and do not need this popup to be
    // alive when the message is finally sent.
    const int64_t id = battleId;
    PopupMessage::ShowUp("Takes 5 PELKs to share to match. Would you like to share?",
                         I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
                         [id] {
                             PopupShareBattle* share = PopupShareBattle::ShowUp();
                             if (!share) return;
                             share->m_ActionCb = [id](const std::string& message, int channel) {
                                 GameContext& context = GameContext::GetIntance();
                                 // The balance is tested when the message is submitted, not when
                                 // the share button is clicked, so tokens spent in between count.
                                 // With 4 tokens the toast appears and nothing is sent; with 5 the
                                 // request goes out.
                                 if (context.m_PelkToken < kShareCost) {
                                     Toast::ShowToast("Not enough pelk");
                                     return;
                                 }
                                 if (context.dataSender)
                                     context.dataSender->ShareBattle(id, message, channel);
                             };
                         },
                         I2LanguagesHelper::GetTranslation("ACTION_NO"), {});
}

// Leaves by one of three ways: to the stored return scene, to the home scene when none is stored
// and the battle scene is active, or by destroying just this popup when it was opened over another
// scene.
void PopupBattleEnd::ButtonCloseClick() {
    // A copy, because leave resets the stored scene after loading it. The lambda refers to this
    // local, which works since it is called only before the method returns.
    const std::string scene = StaticData::m_SceneBackAfterBattle;
    auto leave = [&scene] {
        Utils::LoadScene(scene);
        StaticData::ResetSceneBack();
    };
    if (!m_EnableClose) {
        // While a reward choice is pending, clicks are ignored except when the return scene is one
        // of the two battle tools.
        if (IsBattleToolScene(scene)) leave();
        return;
    }
    if (IsBlank(scene)) {
        if (engine::SceneManager::GetActiveScene().name() == "BattleScene") {
            Teleport::To(GateWayID::Home2Scene);
        } else {
            // The callback runs before Destroy, so it is called while the popup still exists.
            if (m_PopupClosedCallback) m_PopupClosedCallback();
            engine::Destroy(sceneObject());
        }
        return;
    }
    leave();
}

// Called from both OnDisable and OnDestroy; clearing lists that are already empty changes nothing,
// so the second call does no harm.
void PopupBattleEnd::ClearBattleLists() {
    StaticData::m_LstBattleDetail.clear();
    StaticData::m_LstIsTeam1Win.clear();
}

void PopupBattleEnd::OnDisable() {
    BasePopup::OnDisable();
    ClearBattleLists();
}

void PopupBattleEnd::OnDestroy() {
    BasePopup::OnDestroy();
    ClearBattleLists();
}

// ---- PopupBattleEndListHero

PopupBattleEndListHero* PopupBattleEndListHero::ShowUp(
    std::shared_ptr<BattleResultInfo> battleInfo,
    std::vector<std::shared_ptr<BattlePointDetail>> lstBattlepointdetail,
    std::shared_ptr<BattlePlayerInfo> attacker, std::shared_ptr<BattlePlayerInfo> defender,
    std::vector<bool> isTeam1Win) {
    auto* popup = ShowPopup<PopupBattleEndListHero>(kTemplatePath);
    if (popup)
        popup->SetLineUpHeroPlayer(std::move(battleInfo), std::move(lstBattlepointdetail),
                                   std::move(attacker), std::move(defender), std::move(isTeam1Win));
    return popup;
}

void PopupBattleEndListHero::SetLineUpHeroPlayer(
    std::shared_ptr<BattleResultInfo> battleInfo,
    std::vector<std::shared_ptr<BattlePointDetail>> lstBattlepointdetail,
    std::shared_ptr<BattlePlayerInfo> attacker, std::shared_ptr<BattlePlayerInfo> defender,
    std::vector<bool> isTeam1Win) {
    m_BattleResultInfo = std::move(battleInfo);
    m_LstBattlePoint = std::move(lstBattlepointdetail);
    m_LstIsTeam1Win = std::move(isTeam1Win);
    // Without a row template no rows are built, but the record is already stored, so
    // OnClickBattleDetailLineup still works.
    if (!m_CellBattle) return;
    engine::SceneObject* parent = m_TFBoxDetail ? m_TFBoxDetail->sceneObject() : nullptr;
    for (size_t i = 0; i < m_LstBattlePoint.size(); ++i) {
        engine::SceneObject* go = engine::Instantiate(m_CellBattle, parent);
        go->SetActive(true);
        auto* cell = go->Get<CellBattle>();
        if (!cell) continue;
        CellBattleData data;
        // Zero-based, matching the index OnClickBattleDetailLineup expects.
        data.m_index = static_cast<uint32_t>(i);
        // A record whose outcome list is shorter than its statistics counts the missing battles as lost.
        data.isTeam1Win = i < m_LstIsTeam1Win.size() && m_LstIsTeam1Win[i];
        data.m_BattleResult = m_BattleResultInfo;
        data.m_BattlePoint = m_LstBattlePoint[i];
        // Both players are copied into each row rather than moved, since moving them into the
        // first would leave the later rows with null.
        data.m_AtkInfo = attacker;
        data.m_DefInfo = defender;
        cell->Init(data);
    }
}

void PopupBattleEndListHero::OnClickBattleDetailLineup(int indexDetail) {
    // With three battles the valid indexes are 0 to 2; -1 and 3 return without opening anything.
    if (indexDetail < 0 || indexDetail >= static_cast<int>(m_LstBattlePoint.size())) return;
    PopupBattleDetail::ShowUp(m_LstBattlePoint[indexDetail]);
}

// Removes only the list's own object and leaves the result popup to its own close button.
void PopupBattleEndListHero::ButtonCloseClick() { engine::Destroy(sceneObject()); }
