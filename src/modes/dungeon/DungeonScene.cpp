/*
 * Drives the dungeon screen from the server's replies. Start wires the taps, parks the side boxes
 * off screen and asks for the status; ProcessKEvent then routes the replies to their handlers.
 * OnStatus rebuilds the stage, the team and the potions, and it leaves behind the chosen slot, the
 * stage's monsters and the current merchant, which the click handlers and later replies read.
 * Requests go out on clicks, and their effects are drawn when the answer arrives. The potion
 * counts live in StaticData, so they must be kept in step with the buttons.
 */
#include "modes/dungeon/DungeonScene.h"

#include <string>

#include "battle/record/HeroBattleInfo.h"
#include "battle/record/ListBattleData.h"
#include "battle/ui/PopupBattleEnd.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/NotificationManager.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupTopPlayer.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "frame/widgets/ToggleScript.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/pickers/PopupSelectHero.h"
#include "modes/dungeon/DungeonFlagPole.h"
#include "modes/dungeon/DungeonLotion.h"
#include "modes/dungeon/DungeonLotionState.h"
#include "modes/dungeon/DungeonMerchant.h"
#include "modes/dungeon/DungeonMerchantMen.h"
#include "modes/dungeon/DungeonReplies.h"
#include "modes/dungeon/PopupDungeonBuyItem.h"
#include "modes/dungeon/PopupDungeonSmashItem.h"
#include "modes/dungeon/PopupDungeonStageHero.h"
#include "modes/dungeon/PopupSmashedMerchants.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr const char* kAniCast = "Cast";
constexpr const char* kAniPotion = "Idle";
constexpr int kTypeRewardExtra = 3;
constexpr int kHpMax = 100;
constexpr float kSmashBlockSeconds = 1.f;
constexpr float kSmashStepSeconds = 0.8f;
constexpr int64_t kSmashedShopOpen = 1;

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

template <class T>
void SetActiveOf(const engine::Ref<T>& component, bool on) {
    if (component) component->sceneObject()->SetActive(on);
}

engine::Vec2 AnchoredOf(const engine::Ref<engine::SceneObject>& go) {
    return go ? go->transform()->anchoredPosition() : engine::Vec2{0, 0};
}

std::string WithFirstArgument(std::string text, const std::string& arg) {
    // Only the first {0} is replaced, and a text without one comes back unchanged: "{0}. Use it?"
    // with "Heals" becomes "Heals. Use it?".
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, arg);
    return text;
}

}  // namespace

void DungeonScene::Start() {
    BaseScene::Start();
    SetActive(m_GoButtonShowSmashedMerchant, false);
    if (m_EffectShowHeroStage) m_EffectShowHeroStage->LoadSpine(kAppearSpine);
    if (m_EffectPotion) m_EffectPotion->LoadSpine(kPotionSpine);

    // The callbacks below hold this reference and test it, because the scene may be gone by the
    // time one of them runs.
    engine::Ref<DungeonScene> self(this);
    for (auto& head : m_ListHeroHead)
        if (head)
            head->SetClickCallback([self](HeroHeadClickable* clicked) {
                // A fallen hero cannot be chosen; for the others the tag set by the reader is the
                // slot to summon.
                if (!self || !clicked || !clicked->m_HeroModel || clicked->m_HeroModel->IsDeath()) return;
                engine::Debug::Log("------- Click on hero idx: " +
                                   std::to_string(clicked->m_HeroModel->m_ExtraTag));
                self->SummonPlayerHero(clicked->m_HeroModel->m_ExtraTag);
            });
    for (auto& button : m_LstGoLotionHp)
        if (button)
            button->m_LotionHpClickCallback = [self](int lotionId, int number, const std::string& desc) {
                if (self) self->ButtonLotionHpClick(lotionId, number, desc);
            };
    for (auto& gauge : m_LstGoLotionBuff)
        if (gauge)
            gauge->m_LotionBuffClickCallback = [self](const std::string& desc) {
                if (self) self->ButtonLotionBuffClick(desc);
            };
    if (m_HeroAlly)
        m_HeroAlly->SetClickCallback([self] {
            if (self && self->m_HeroAlly) self->m_HeroAlly->PlayAniAttack();
        });
    if (m_HeroStage)
        m_HeroStage->SetClickCallback([self] {
            if (self) self->OpenStageHeroes();
        });
    if (m_MerchantMen)
        m_MerchantMen->SetClickCallback([self] {
            if (self) self->OpenMerchantOffer();
        });
    if (m_LotionReward)
        m_LotionReward->SetClickCallback([self](int lotionId) {
            if (self) self->OnPotionPicked(lotionId);
        });

    // Nothing is drawn on the stage until the first status says who stands there.
    if (m_HeroAlly) {
        m_HeroAlly->HideHero();
        m_HeroAlly->SetFacingDirection(GameDirection::LEFT);
    }
    if (m_HeroStage) {
        m_HeroStage->HideHero();
        m_HeroStage->SetFacingDirection(GameDirection::RIGHT);
    }
    if (m_MerchantMen) m_MerchantMen->Hide();
    if (m_LotionReward) m_LotionReward->Hide();
    SetActive(m_GoBoxCountDownClose, false);

    if (m_ToggleSkipBattle) {
        if (SettingManager::GetDungeonSkipBattle())
            m_ToggleSkipBattle->SetOn();
        else
            m_ToggleSkipBattle->SetOff();
    }
    SetActive(m_GoCheckSkipBattle, false);
    if (m_FlagPole) m_FlagPole->HideAllButton();

    // The places set in the layout have to be saved before the loop below moves the boxes, since
    // SlideBox later brings them back to these points.
    m_PointBoxCountDownOpen = AnchoredOf(m_GoBoxCountdownOpen);
    m_PointBoxBuff = AnchoredOf(m_GoBoxBuff);
    m_PointBoxHeroes = AnchoredOf(m_GoBoxHeroes);
    m_PointBoxHp = AnchoredOf(m_GoBoxHp);
    struct Hide {
        const engine::Ref<engine::SceneObject>& box;
        const engine::Ref<engine::SceneObject>& point;
    };
    // A box whose hiding point is missing stays visible where it is.
    for (const Hide& h :
         {Hide{m_GoBoxCountdownOpen, m_GoPointHideBoxCountdownOpen}, Hide{m_GoBoxBuff, m_GoPointHideBoxBuff},
          Hide{m_GoBoxHeroes, m_GoPointHideBoxHeroes}, Hide{m_GoBoxHp, m_GoPointHideBoxHp}})
        if (h.box && h.point) {
            // Parked off screen, out of sight until it slides in.
            h.box->transform()->SetAnchoredPosition(AnchoredOf(h.point));
            h.box->SetActive(false);
        }

    // The request goes out after the slide targets are saved, because the answer leads to
    // OnStatus, which slides the boxes there.
    if (m_DataSender) m_DataSender->DungeonStatus();
    NotificationManager::Instance().RemoveNotifyId(NotificationManager::ID_NOTIFY_DUNGEON);
    LoadCurrentTutorial();
}

void DungeonScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::DUNGEON_STATUS:
            OnStatus(data);
            break;
        case DataSender::DUNGEON_RESQUEST_SELECT_HERO:
            OnSelectHero();
            break;
        case DataSender::DUNGEON_SMASHED_DATA:
            OnSmashed(data);
            break;
        case DataSender::DUNGEON_BATTLE:
            OnBattle(data);
            break;
        case DataSender::DUNGEON_BUY_MERCHANT_IN_BATTLE:
            OnMerchantAnswered(data);
            break;
        case DataSender::DUNGEON_BEING_CLOSED:
            OnClosed(data);
            break;
        case DataSender::DUNGEON_USE_POTION:
            OnPotionUsed(data);
            break;
        default:
            break;
    }
}

// ---- Status

void DungeonScene::OnStatus(const engine::Bytes* data) {
    auto status = DungeonReplies::ReadStatus(data);
    // A reply that does not decode leaves the screen as it was.
    if (!status) return;
    engine::Debug::Log("------- Has smashed merchant: " + std::to_string(status->smashedMerchantFlag));
    // The merchants' shop is reachable while the server says it is open.
    SetActive(m_GoButtonShowSmashedMerchant, status->smashedMerchantFlag == kSmashedShopOpen);
    if (m_TextStage)
        m_TextStage->SetText(I2LanguagesHelper::GetTranslation("LBL_STAGE") + " " +
                             std::to_string(status->stage));

    // Cleared first, so a merchant from an earlier status cannot be offered or redrawn once the
    // server no longer names one.
    m_CurrentDungeonMerchant = nullptr;
    if (status->merchant) {
        m_CurrentDungeonMerchant = status->merchant;
        LoadMerchantHeroes(status->merchant->m_MerchantId, status->merchant->m_BonusItem,
                           status->merchant->m_BonusPrize);
    }
    if (m_CountdownClose)
        m_CountdownClose->SetCountdownTime(static_cast<int>(status->secondsToClose), " ", "");
    ShowBoxCountDownClose();

    // Stored even when a merchant hides the monsters: OnPotionPicked and OnMerchantAnswered draw
    // the stage from this list without asking the server again.
    m_LstCurrentStageHeroModel = status->stageHeroes;
    bool canFight = false;
    for (const auto& hero : status->playerHeroes) canFight = canFight || hero->mp_Hp >= 1;
    // The team comes before the stage: with nobody alive it ends in the disabled battle button,
    // and LoadStageHeroes, which shows the active one, is then not called.
    LoadPlayerHeroes(status->playerHeroes, status->selectedIndex);
    engine::Debug::Log(std::string("------- Player has hero alive: ") + (canFight ? "True" : "False"));
    if (!m_CurrentDungeonMerchant && canFight) LoadStageHeroes(status->stageHeroes);
    if (!canFight && m_HeroStage) m_HeroStage->HideHero();

    // Potions come last, because a won potion covers the stage: LoadPotionReward hides the
    // monsters, merchant and buttons, and a later LoadStageHeroes or LoadMerchantHeroes would hide
    // the potion again.
    SettlePotions(status->potions);
    ShowBoxLotionAndHeroes();
}

void DungeonScene::SettlePotions(const DungeonReplies::Potions& potions) {
    for (int i = 0; i < DungeonReplies::kPotionKinds; ++i) {
        const auto k = static_cast<size_t>(i);
        // Indexes start at 0 and sprite ids at 1, with the buffs three further on: the first buff
        // has index 3 and sprite id 4.
        if (k < m_LstGoLotionHp.size() && m_LstGoLotionHp[k])
            m_LstGoLotionHp[k]->SetLotionInfo(i, DungeonLotionArt::SpriteName(i + 1), potions.hpDesc[k]);
        if (k < m_LstGoLotionBuff.size() && m_LstGoLotionBuff[k])
            m_LstGoLotionBuff[k]->SetLotionInfo(i + 3, DungeonLotionArt::SpriteName(i + 4),
                                                potions.buffMax[k], potions.buffDesc[k]);
    }
    const std::vector<int> counts = potions.Counts();
    auto& saved = StaticData::m_DungeonLotionState;
    // On the first look there is nothing to compare with, so the counts are taken over and no
    // potion is shown as won.
    if (!saved) {
        saved = std::make_shared<DungeonLotionState>(counts);
        SetPotionNumber(counts);
        return;
    }
    // A change that is not a single gain, such as 3 down to 1, replaces the saved counts; the
    // search after it then finds nothing and the plain numbers are shown.
    if (!saved->IsLotionChangeValid(counts)) saved = std::make_shared<DungeonLotionState>(counts);
    const int won = saved->CheckLotionIdChange(counts);
    if (won < 0) {
        SetPotionNumber(counts);
        return;
    }
    engine::Debug::Log("------ FOUND POTION REWARD AT INDEX: " + std::to_string(won));
    engine::Debug::Log("------ Potion id reward: " + std::to_string(won + 1));
    LoadPotionReward(won + 1);
    // The old counts are shown while the potion waits. With 1 saved and 2 reported for index 0,
    // the button stays at 1 until OnPotionPicked adds the missing one to both button and saved
    // state.
    SetPotionNumber(saved->m_ArrLotionNumber);
}

void DungeonScene::SetPotionNumber(const std::vector<int>& arrPotionNumber) {
    // The loop reads up to index 5, so a list of another length is refused before any button
    // changes.
    if (arrPotionNumber.size() != static_cast<size_t>(DungeonLotionState::kCount)) {
        engine::Debug::Log("------ Invalid potion number " + std::to_string(arrPotionNumber.size()));
        return;
    }
    for (size_t i = 0; i < 3; ++i) {
        if (i < m_LstGoLotionHp.size() && m_LstGoLotionHp[i])
            m_LstGoLotionHp[i]->SetNumberLotion(arrPotionNumber[i]);
        if (i < m_LstGoLotionBuff.size() && m_LstGoLotionBuff[i])
            m_LstGoLotionBuff[i]->SetNumberLotion(arrPotionNumber[i + 3]);
    }
}

void DungeonScene::AddPotion(int potionIndex, int numberAdd) {
    // Button and saved counts move together. Index 1 is the second HP button and index 5 the third
    // buff; an index without a button still reaches the saved counts, which ignore values outside
    // 0 to 5.
    if (potionIndex < 3) {
        const auto k = static_cast<size_t>(potionIndex);
        if (potionIndex >= 0 && k < m_LstGoLotionHp.size() && m_LstGoLotionHp[k])
            m_LstGoLotionHp[k]->AddLotion(numberAdd);
    } else {
        const auto k = static_cast<size_t>(potionIndex - 3);
        if (k < m_LstGoLotionBuff.size() && m_LstGoLotionBuff[k]) m_LstGoLotionBuff[k]->AddLotion(numberAdd);
    }
    if (StaticData::m_DungeonLotionState) StaticData::m_DungeonLotionState->AddNumber(potionIndex, numberAdd);
}

void DungeonScene::LoadPotionReward(int potionId) {
    // With monsters, merchant and flag buttons out of the way, the won potion has to be picked up
    // before the player can fight or trade.
    if (m_FlagPole) m_FlagPole->HideAllButton();
    SetActiveOf(m_HeroStage, false);
    SetActiveOf(m_MerchantMen, false);
    if (m_LotionReward) m_LotionReward->SetLotionId(potionId);
}

void DungeonScene::OnPotionPicked(int potionId) {
    AddPotion(potionId - 1, 1);
    // The potion covered whatever the status had prepared, so the merchant takes precedence here
    // as he does in OnStatus.
    if (m_CurrentDungeonMerchant) {
        const auto merchant = m_CurrentDungeonMerchant;
        LoadMerchantHeroes(merchant->m_MerchantId, merchant->m_BonusItem, merchant->m_BonusPrize);
    } else {
        // A copy is passed because LoadStageHeroes takes a reference and assigns to this very
        // member.
        const auto monsters = m_LstCurrentStageHeroModel;
        LoadStageHeroes(monsters);
    }
}

// ---- Heroes and the stage

HeroHeadClickable* DungeonScene::HeadOfSlot(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= m_ListHeroHead.size()) return nullptr;
    return m_ListHeroHead[static_cast<size_t>(slot)].get();
}

void DungeonScene::LoadPlayerHeroes(const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel,
                                    int selectedIndex) {
    SoundManager::GetInstance().PlaySound("_Sfx/hero_emerge");
    int chosen = selectedIndex;
    const bool selectedLives = selectedIndex >= 0 &&
                               static_cast<size_t>(selectedIndex) < lstHeroModel.size() &&
                               lstHeroModel[static_cast<size_t>(selectedIndex)]->mp_Hp > 0;
    // A fallen or invalid choice is replaced by the first living hero: with health 0, 40, 70 and
    // slot 0 chosen, slot 1 is summoned. With nobody alive -1 stays and SummonPlayerHero clears
    // the place.
    if (!selectedLives) {
        chosen = -1;
        for (size_t i = 0; i < lstHeroModel.size(); ++i)
            if (lstHeroModel[i]->mp_Hp > 0) {
                chosen = static_cast<int>(i);
                break;
            }
    }
    for (size_t i = 0; i < m_ListHeroHead.size(); ++i) {
        HeroHeadClickable* head = m_ListHeroHead[i].get();
        if (!head) continue;
        if (i < lstHeroModel.size()) {
            head->sceneObject()->SetActive(true);
            head->SetHeroModel(lstHeroModel[i], true);
        } else {
            // The model is dropped as well as the picture, since IsAllAllyHeroDeath counts any
            // head that still holds a living one.
            head->m_HeroModel = nullptr;
            head->sceneObject()->SetActive(false);
        }
    }
    SummonPlayerHero(chosen);
}

void DungeonScene::SummonPlayerHero(int slotIndex) {
    SetActiveOf(m_HeroAlly, true);
    // A negative slot means nobody can fight: the battle button turns to its disabled form and the
    // skip box goes away.
    if (slotIndex < 0) {
        if (m_HeroAlly) m_HeroAlly->HideHero();
        if (m_FlagPole) m_FlagPole->ShowButtonBattleDisable();
        SetActive(m_GoCheckSkipBattle, false);
        return;
    }
    const int previous = m_CurrentHeroIndex;
    m_CurrentHeroIndex = slotIndex;
    for (size_t i = 0; i < m_ListHeroHead.size(); ++i)
        if (m_ListHeroHead[i]) m_ListHeroHead[i]->SetCheck(static_cast<int>(i) == slotIndex);
    HeroHeadClickable* head = HeadOfSlot(slotIndex);
    // The figure is loaded only when the slot changes. OnPotionUsed summons the slot already
    // shown, which refreshes the check marks and visibility but not the skeleton.
    if (slotIndex != previous && head && head->m_HeroModel && m_HeroAlly)
        ShowHeroOn(*m_HeroAlly, *head->m_HeroModel);
    if (m_HeroAlly) {
        m_HeroAlly->SetScaleTweak(SCALE_FACTOR_HERO_DUNGEON);
        m_HeroAlly->ShowHero();
    }
}

void DungeonScene::ShowHeroOn(CanvasHero& canvas, const HeroModel& hero) {
    auto info = HeroBattleInfo::Convert(hero);
    if (!info) return;
    engine::Debug::Log("--------- Hero name: " + info->m_HeroName + " - hm name: " + hero.m_HeroName);
    // The name is blanked on the converted info, so the canvas receives none while the hero model
    // keeps its own.
    info->m_HeroName = "";
    // The two Spine types go through SetHeroInfo, every other type through SetHeroInforUnity.
    if (info->m_AnimationType == HeroAnimationType::SPINE ||
        info->m_AnimationType == HeroAnimationType::SPINE_MIX_GEN)
        canvas.SetHeroInfo(info, true);
    else
        canvas.SetHeroInforUnity(info);
}

void DungeonScene::LoadStageHeroes(const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel) {
    if (m_FlagPole) m_FlagPole->ShowButtonBattle();
    SetActive(m_GoCheckSkipBattle, true);
    SetActiveOf(m_MerchantMen, false);
    SetActiveOf(m_HeroStage, true);
    if (m_LotionReward) m_LotionReward->Hide();
    m_LstCurrentStageHeroModel = lstHeroModel;
    engine::Debug::Log("----- Num hero stage: " + std::to_string(m_LstCurrentStageHeroModel.size()));
    // With no monsters the battle button is already shown but no figure is drawn. Otherwise only
    // the first monster stands on the stage; a tap opens the full list.
    if (m_LstCurrentStageHeroModel.empty() || !m_HeroStage) return;
    ShowHeroOn(*m_HeroStage, *m_LstCurrentStageHeroModel.front());
    m_HeroStage->SetScaleTweak(SCALE_FACTOR_HERO_DUNGEON);
    m_HeroStage->ShowHero();
    if (m_EffectShowHeroStage) m_EffectShowHeroStage->PlayAnimationOnce(kAniCast, "");
}

bool DungeonScene::IsAllAllyHeroDeath() const {
    // Heads without a model are passed over, so an empty team counts as fallen.
    for (const auto& head : m_ListHeroHead)
        if (head && head->m_HeroModel && !head->m_HeroModel->IsDeath()) return false;
    return true;
}

void DungeonScene::OpenStageHeroes() { PopupDungeonStageHero::ShowUp(m_LstCurrentStageHeroModel); }

// ---- Fights

void DungeonScene::ButtonBattleClick() {
    // The hero is named by his slot; the fight's result comes back as an event handled in
    // OnBattle.
    if (m_CurrentHeroIndex >= 0 && m_DataSender) m_DataSender->DungeonBattle(m_CurrentHeroIndex);
}

void DungeonScene::OnBattle(const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    auto battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    if (record->info() && !record->info()->aLong().empty()) {
        const std::vector<int64_t>& info = record->info()->aLong();
        engine::Debug::LogError("----- Type reward extra: " + std::to_string(info[0]));
        // The first number is the kind and the rest the reward: {3, 10, 20} gives the list {10,
        // 20}, other kinds leave the battle's bonus as parsed.
        if (info[0] == kTypeRewardExtra)
            battle->m_BonusModel =
                BonusModel::ParseBonusReceived(std::vector<int64_t>(info.begin() + 1, info.end()), true);
    }
    battle->m_Mode = ModePlay::MODE_ASPEN_DUNGEON;
    // When skipping, this scene stays loaded, so it has to ask for a new status itself; it does so
    // once the result popup closes. Otherwise the battle scene is loaded with this scene's name
    // passed along.
    if (m_ToggleSkipBattle && m_ToggleSkipBattle->m_IsOn) {
        PopupBattleEnd* popup = PopupBattleEnd::ShowUp(*battle, battle->GetBattlePointDetail(0));
        if (!popup) return;
        engine::Ref<DungeonScene> self(this);
        popup->m_PopupClosedCallback = [self] {
            if (self && self->m_DataSender) self->m_DataSender->DungeonStatus();
        };
        return;
    }
    Utils::LoadBattleScene(std::move(battle), kSceneName, PopupId::PopupNone);
}

void DungeonScene::ButtonToggleSkipBattleClick() {
    if (!m_ToggleSkipBattle) return;
    if (m_ToggleSkipBattle->m_IsOn)
        m_ToggleSkipBattle->SetOff();
    else
        m_ToggleSkipBattle->SetOn();
    // Read back after the flip, so the saved setting is what the toggle now shows.
    SettingManager::SaveDungeonSkipBattle(m_ToggleSkipBattle->m_IsOn);
}

void DungeonScene::OnSelectHero() {
    PopupSelectHero* popup =
        PopupSelectHero::ShowUp(PlayerInventory::GetInstance().GetListHeroModel(true), kHeroesPerRun);
    if (!popup) return;
    popup->m_MinSelectedRequire = kHeroesPerRun;
    popup->SetTitle("Select 5 Kestrow");
    // Closing the picker leaves for the world scene instead of returning to the dungeon.
    popup->SetCloseClickCallback([] { Utils::LoadWorldScene(PopupId::PopupNone); });
    engine::Ref<DungeonScene> self(this);
    popup->SetHeroesDidSelectCallback([self](const PopupSelectHero::HeroList& heroes) {
        if (!self || !self->m_DataSender) return;
        std::vector<int64_t> ids;
        // The server gets the heroes' own ids here, unlike the fight and potion requests, which
        // name a hero by slot.
        for (const auto& hero : heroes) ids.push_back(hero->m_HeroId);
        self->m_DataSender->DungeonSelectHero(ids);
    });
}

void DungeonScene::OnClosed(const engine::Bytes* data) {
    auto seconds = DungeonReplies::ReadSecondsToOpen(data);
    if (!seconds) return;
    if (m_CountdownOpen) m_CountdownOpen->SetCountdownTime(static_cast<int>(*seconds), "", "");
    ShowBoxCountDownOpen();
}

// ---- Potions

void DungeonScene::ButtonLotionHpClick(int lotionId, int number, const std::string& desc) {
    // HP potions work only while the stage figure is switched on; LoadMerchantHeroes and
    // LoadPotionReward switch that object off.
    if (!m_HeroStage || !m_HeroStage->sceneObject()->activeSelf()) return;
    // With none left or nobody alive, the tap only explains the potion.
    if (number <= 0 || IsAllAllyHeroDeath()) {
        Toast::ShowToast(desc);
        return;
    }
    const std::string text = WithFirstArgument(
        "{0}. " + I2LanguagesHelper::GetTranslation("MSG_DUNGEON_SCENE_DESC_WOULD_YOU_LIKE_TO_USE_THIS_ITEM"),
        desc);
    engine::Ref<DungeonScene> self(this);
    PopupMessage::ShowUp(
        text, I2LanguagesHelper::GetTranslation("LBL_HAVE"),
        [self, lotionId] {
            if (!self) return;
            // The answer carries the health and the number left but not which potion, so
            // OnPotionUsed takes the button from here.
            self->m_LastPotionIndexUsed = lotionId;
            if (self->m_DataSender)
                self->m_DataSender->DungeonUsePotionHp(self->m_CurrentHeroIndex, lotionId);
        },
        I2LanguagesHelper::GetTranslation("ACTION_NO"));
}

void DungeonScene::ButtonLotionBuffClick(const std::string& desc) { Toast::ShowToast(desc); }

void DungeonScene::OnPotionUsed(const engine::Bytes* data) {
    auto used = DungeonReplies::ReadPotionUse(data);
    if (!used) return;
    SoundManager::GetInstance().PlaySound("_Sfx/hp_buff");
    // The hero's health is overwritten with the server's percentage rather than added to; setting
    // the same model again redraws the head.
    if (HeroHeadClickable* head = HeadOfSlot(m_CurrentHeroIndex); head && head->m_HeroModel) {
        head->m_HeroModel->mp_HpMax = kHpMax;
        head->m_HeroModel->mp_Hp = used->hpPercent;
        head->SetHeroModel(head->m_HeroModel, true);
    }
    SummonPlayerHero(m_CurrentHeroIndex);
    const int index = m_LastPotionIndexUsed;
    if (index < 0 || static_cast<size_t>(index) >= m_LstGoLotionHp.size() ||
        !m_LstGoLotionHp[static_cast<size_t>(index)])
        return;
    ButtonLotionHp& button = *m_LstGoLotionHp[static_cast<size_t>(index)];
    if (m_EffectPotion) {
        const engine::Vec3 at = button.sceneObject()->transform()->position();
        m_EffectPotion->sceneObject()->transform()->SetPosition(at);
        m_EffectPotion->ShowObject();
        m_EffectPotion->PlayAnimationOnce(kAniPotion, "");
    }
    if (auto& saved = StaticData::m_DungeonLotionState) {
        // The saved count follows the use. With 2 saved and one used, the server holds 1; a win
        // then reports 2, which is seen as a gain only because 1 is saved.
        saved->AddNumber(index, -1);
        engine::Debug::LogError("------- Update potion state:" + saved->ToString());
    }
    // The button takes the server's number instead of subtracting locally.
    button.SetNumberLotion(used->numberLeft);
}

void DungeonScene::OnSmashed(const engine::Bytes* data) {
    auto smashed = DungeonReplies::ReadSmashed(data);
    if (!smashed) return;
    auto bonus = BonusModel::ParseBonusReceived(smashed->reward, true);
    // Both results are passed by value: they live in the coroutine and outlast this handler, which
    // returns while the coroutine is still waiting.
    StartCoroutine(DelayShowSmashItem(std::move(bonus), smashed->potionState));
}

engine::Routine DungeonScene::DelayShowSmashItem(std::shared_ptr<BonusModel> bmItems,
                                                 std::shared_ptr<DungeonLotionState> potionState) {
    PopupBlockTouch::ShowUp(kSmashBlockSeconds);
    if (m_EffectSmash) {
        m_EffectSmash->LoadSpine(kSmashPrisonSpine);
        m_EffectSmash->PlayAnimationOnce(kAniCast, "");
    }
    SoundManager::GetInstance().PlaySound("_Sfx/collect_coin_2");
    // The coin effect starts after 0.8 seconds and the result popup after 1.6, so each step can be
    // seen.
    co_await engine::WaitForSeconds{kSmashStepSeconds};
    if (m_EffectCoin) {
        m_EffectCoin->LoadSpine(kSmashRewardSpine);
        m_EffectCoin->PlayAnimationOnce(kAniCast, "");
    }
    co_await engine::WaitForSeconds{kSmashStepSeconds};
    PopupDungeonSmashItem::ShowUp(I2LanguagesHelper::GetTranslation("LBL_SWEEPING"), bmItems, potionState);
}

// ---- Merchants

void DungeonScene::LoadMerchantHeroes(int merchantId, std::shared_ptr<BonusModel> /*bonusItem*/,
                                      std::shared_ptr<BonusModel> /*bonusPrize*/) {
    // The two bonuses are not used for drawing; the offer is read from m_CurrentDungeonMerchant
    // when the figure is tapped.
    if (m_FlagPole) m_FlagPole->ShowButtonSkipMerchant();
    SetActiveOf(m_MerchantMen, true);
    SetActiveOf(m_HeroStage, false);
    if (m_LotionReward) m_LotionReward->Hide();
    if (m_MerchantMen) {
        m_MerchantMen->Show();
        m_MerchantMen->SetMerchantId(merchantId);
    }
    if (m_EffectShowHeroStage) m_EffectShowHeroStage->PlayAnimationOnce(kAniCast, "");
}

void DungeonScene::OpenMerchantOffer() {
    if (m_CurrentDungeonMerchant) PopupDungeonBuyItem::ShowUp(m_CurrentDungeonMerchant);
}

void DungeonScene::ButtonSkipMerchantClick() {
    if (m_DataSender) m_DataSender->DungeonResponeMerchantInBattle(false);
}

void DungeonScene::OnMerchantAnswered(const engine::Bytes* data) {
    auto reward = DungeonReplies::ReadReward(data);
    // An empty reward still moves on to the monsters, since ReadReward gives a list for a missing
    // payload; only an undecodable one leaves the merchant standing.
    if (!reward) return;
    BonusModel::ParseBonusReceived(*reward, true);
    const auto monsters = m_LstCurrentStageHeroModel;
    LoadStageHeroes(monsters);
}

void DungeonScene::ButtonSmashedMerchantClick() { PopupSmashedMerchants::ShowUp(); }

// ---- Boxes and other buttons

void DungeonScene::SlideBox(const engine::Ref<engine::SceneObject>& box, engine::Vec2 to) {
    if (!box) return;
    // Start left the box inactive, so it is switched on before it moves.
    box->SetActive(true);
    engine::tween::AnchoredMove(box->transform(), to, kBoxSlideSeconds).SetEase(engine::Ease::Linear);
}

void DungeonScene::ShowBoxLotionAndHeroes() {
    // Runs on each status; a box already in place is sent to the point it occupies.
    SlideBox(m_GoBoxHp, m_PointBoxHp);
    SlideBox(m_GoBoxBuff, m_PointBoxBuff);
    SlideBox(m_GoBoxHeroes, m_PointBoxHeroes);
}

void DungeonScene::ShowBoxCountDownOpen() { SlideBox(m_GoBoxCountdownOpen, m_PointBoxCountDownOpen); }

void DungeonScene::ShowBoxCountDownClose() { SetActive(m_GoBoxCountDownClose, true); }

void DungeonScene::ButtonTopClick() { PopupTopPlayer::ShowUp(PopupTopPlayer::TOP_DUNGEON); }

void DungeonScene::HelpClick() { PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_ASPEN_DUNGEON); }

void DungeonScene::ButtonBackClick() { TeleportEx::Teleport::To(TeleportEx::GateWayID::WorldScene); }

void DungeonScene::TestHero() {
    std::vector<std::shared_ptr<HeroModel>> heroes;
    for (int key = 1; key <= kHeroesPerRun; ++key)
        if (auto hero = DbManager::GetInstance().GetHeroModelCopy(key)) {
            // The tag is taken before the hero is added, so slots stay without gaps: if key 2 has
            // no hero, keys 1 and 3 get tags 0 and 1.
            hero->m_ExtraTag = static_cast<int>(heroes.size());
            heroes.push_back(std::move(hero));
        }
    LoadPlayerHeroes(heroes, 0);
}
