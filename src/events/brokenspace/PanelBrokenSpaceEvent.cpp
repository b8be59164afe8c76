/*
 * Runs the two broken space panels, one listing missions and one showing a row of stages, on a
 * shared base that handles horns, countdown, purchase and battles. LoadEventData copies the common
 * detail into the base and fills the rows. A click on a row becomes a Target, which passes through
 * the enemy view and the formation popup to SendBattle. The reply comes back in ProcessKEvent,
 * where isSmash decides between loading the battle scene and showing the bonus in place. The
 * derived panels supply only the action id and the saved formation that the base needs.
 */
#include "events/brokenspace/PanelBrokenSpaceEvent.h"

#include <algorithm>

#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "events/PopupGameEvents.h"
#include "events/cells/EventItemCells.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "frame/utils/ShopCurrencyType.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemModel.h"

namespace {

constexpr const char* kTimeFormat = "hh/mm/ss";

void Show(engine::SceneObject* go, bool on) {
    if (go) go->SetActive(on);
}
// Overload for component references: it switches the object that carries the widget, and an empty
// reference is ignored.
template <class T>
void Show(const engine::Ref<T>& widget, bool on) {
    if (widget) widget->sceneObject()->SetActive(on);
}

}  // namespace

// ---- Stage node

void StageBroken::InitData(const StageBrokenSpace& data) {
    // Compares the player's level with the node's. With currentLevel 3, node 5 is ahead and gets
    // the plain icon and line, node 2 is passed and gets the light ones, and node 3 is current:
    // light line, marker shown, icon invisible.
    m_Data = data;
    const bool ahead = m_Data.currentLevel < m_Data.m_SpaceLevel;
    const bool current = m_Data.currentLevel == m_Data.m_SpaceLevel;
    if (imgIcon) {
        // The current node's icon is made transparent instead of being deactivated, because the
        // same object carries the button. The other branch must set alpha back to 1, since nodes
        // are reused and this one may have been current at the last fill.
        if (current) {
            engine::Color c = imgIcon->color();
            c.a = 0;
            imgIcon->SetColor(c);
        } else {
            imgIcon->SetSprite(engine::Resources::TryLoad<engine::Sprite>(ahead ? kIconAttack : kIconLightAttack));
            engine::Color c = imgIcon->color();
            c.a = 1;
            imgIcon->SetColor(c);
        }
    }
    if (imgPath) imgPath->SetSprite(engine::Resources::TryLoad<engine::Sprite>(ahead ? kLine : kLightLine));
    Show(m_Marker.get(), current);
}

void StageBroken::AtkClick() {
    if (clickCb) clickCb(m_Data);
}

// ---- Shared panel

int64_t BrokenSpacePanel::HornsOwned() const {
    // Counts only the first model of the exchange item; a detail without one counts as 0 horns.
    const auto models = m_Horn.ToListModelObject(false);
    return models.empty() ? 0 : BonusModel::GetNumberItemInInventory(models.front());
}

// Copies what the base needs out of either detail type. The body lives in this source file, so
// only calls made here can instantiate it. m_Horn has to be assigned before HornsOwned is called,
// because that reads the member and not the detail.
template <class Detail>
void BrokenSpacePanel::FillCommon(const Detail& e, bool shortHorns) {
    evenId = e.m_EventId;
    exchangeUrl = e.exchangeUrl;
    m_MaxItem = e.maxItem;
    m_textNumberHornBuy = e.desc2;
    m_RequireLevel = e.m_RequireLevel;
    m_Horn = e.m_TypeItemExchange;
    m_Desc = e.m_Desc;
    m_TimeLeft = e.m_TimeLeft;
    if (m_TimeLeft > 0) {
        Show(m_TimeCountdown, true);
        if (m_TimeCountdown) m_TimeCountdown->SetText(Timer::calculatingTimeDisplay(m_TimeLeft.time, kTimeFormat));
        if (m_TimeLabel) m_TimeLabel->SetText(e.m_DescTimeLeft);
    } else {
        Show(m_TimeCountdown, false);
    }
    if (!m_Horn.ToListModelObject(false).empty() && m_NumberMaterial) {
        const int64_t owned = HornsOwned();
        m_NumberMaterial->SetText(shortHorns ? Utils::FormatM(owned) : std::to_string(owned));
    }
    // Without a path the earlier sprite stays in m_HornSprite, which the enemy view, the sweep
    // picker and the purchase popup also use.
    if (!e.m_PathImageFeat.empty()) {
        m_HornSprite = PopupGameEvents::LoadEventSprite(e.m_PathImageFeat);
        if (m_ImgMaterial) {
            m_ImgMaterial->SetSprite(m_HornSprite);
            Show(m_ImgMaterial, true);
        }
    }
}

void BrokenSpacePanel::ShowTime() {
    if (m_TimeCountdown) m_TimeCountdown->SetText(Timer::calculatingTimeDisplay(m_TimeLeft.time, kTimeFormat));
}

// Takes the passed time off the countdown in whole steps and leaves the text alone while less than
// 1 has passed. With 1 left and a pass of 1 the text becomes 00:00:00, and the next update hides
// the label.
void BrokenSpacePanel::Update() {
    if (!m_TimeCountdown) return;
    if (m_TimeLeft <= 0) {
        Show(m_TimeCountdown, false);
        return;
    }
    Show(m_TimeCountdown, true);
    const int64_t pass = Timer::calculatingTimePass(m_TimeLeft.timeNow);
    if (pass < 1) return;
    m_TimeLeft = m_TimeLeft - pass;
    if (m_TimeLeft <= 0)
        m_TimeCountdown->SetText("00:00:00");
    else
        ShowTime();
}

void BrokenSpacePanel::HelpClick() { PopupHelp::showYourself(m_Desc); }

// Both panels enter a battle through here, so this is where the level requirement is checked.
// Having exactly the required level is enough: with 20 required, 19 gets the toast and 20 goes on.
void BrokenSpacePanel::OpenEnemyView(const Target& target) {
    if (GameContext::GetIntance().m_PlayerLevel < m_RequireLevel) {
        Toast::ShowToast(
            I2LanguagesHelper::GetTranslationFormat("MSG_REQUIRE_LEVEL_2", {std::to_string(m_RequireLevel)}));
        return;
    }
    const int64_t owned = HornsOwned();
    // The popup takes an int, so a larger stock is capped: 3,000,000,000 horns are shown as
    // 2,147,483,647.
    const int shown = static_cast<int>(std::min<int64_t>(owned, INT32_MAX));
    PopupEnemyInfo* view =
        target.attackForm
            ? PopupEnemyInfo::ShowUp(target.monsters, shown, &target.reward, m_HornSprite, target.allowAttack,
                                     target.title, target.percentHp)
            : PopupEnemyInfo::ShowUp(target.monsters, shown, &target.reward, m_HornSprite, std::string(),
                                     target.percentHp);
    if (!view) return;
    m_EnemyView = engine::Ref<PopupEnemyInfo>(view);
    engine::Ref<BrokenSpacePanel> self(this);
    // The callbacks copy target because the caller's Target is a local that is gone by the time a
    // button is pressed. The panel is held through a Ref, so a press after the panel was destroyed
    // does nothing. The sweep also keeps the horn count read when the view opened.
    view->battleCallback = [self, target] {
        if (self) self->StartBattle(target);
    };
    view->smashCallback = [self, target, owned] {
        if (self) self->StartSweep(target, owned);
    };
}

// Lets the player adjust the last saved formation, then sends one turn. Nothing is sent until the
// formation popup calls back with a formation.
void BrokenSpacePanel::StartBattle(const Target& target) {
    auto saved = std::make_shared<HeroesFormation>(SavedFormation());
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, nullptr, nullptr, nullptr);
    if (!popup) return;
    engine::Ref<BrokenSpacePanel> self(this);
    const int missionId = target.missionId;
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                             [self, missionId](std::shared_ptr<HeroesFormation> formation) {
                                 if (!self || !formation) return;
                                 self->SendBattle(missionId, 1, *formation);
                                 // Both values are static, so they outlast this panel when the
                                 // reply replaces the scene with the battle.
                                 PopupGameEvents::m_IdTab = 1;
                                 PopupGameEvents::m_IdTabEvent = self->evenId;
                             });
}

// Two popups in a row: the picker yields the number of turns, then the formation popup confirms
// the line-up. The panel may be destroyed between the steps, so self is checked again in each
// callback.
void BrokenSpacePanel::StartSweep(const Target& target, int64_t owned) {
    PopupSmashBoss* picker =
        PopupSmashBoss::ShowUp(m_HornSprite, static_cast<int>(std::min<int64_t>(owned, INT32_MAX)));
    if (!picker) return;
    engine::Ref<BrokenSpacePanel> self(this);
    const int missionId = target.missionId;
    picker->SetSmashClickCallback([self, missionId](int turns) {
        if (!self) return;
        auto saved = std::make_shared<HeroesFormation>(self->SavedFormation());
        PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, nullptr, nullptr, nullptr);
        if (!popup) return;
        self->m_Formation = engine::Ref<PopupFormationDynamic>(popup);
        popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                                 [self, missionId, turns](std::shared_ptr<HeroesFormation> formation) {
                                     if (!self || !formation) return;
                                     // Set before sending, so that OnBattleReply takes the sweep
                                     // branch when the reply arrives.
                                     self->isSmash = true;
                                     self->SendBattle(missionId, turns, *formation);
                                     // A sweep stays in this scene, so no scene change removes the
                                     // two popups and they are destroyed here. One that is already
                                     // gone or being destroyed is skipped, and both references are
                                     // then cleared.
                                     if (self->m_EnemyView && !self->m_EnemyView.IsDestroying())
                                         engine::Destroy(self->m_EnemyView->sceneObject());
                                     if (self->m_Formation && !self->m_Formation.IsDestroying())
                                         engine::Destroy(self->m_Formation->sceneObject());
                                     self->m_EnemyView = {};
                                     self->m_Formation = {};
                                 });
    });
}

// The virtual BattleAction chooses the request. The stage variant sends 0 in place of the mission
// id, so missionId matters only to the mission panel. The formation is saved even when there is no
// data sender, and becomes the starting line-up of the next popup.
void BrokenSpacePanel::SendBattle(int missionId, int turns, const HeroesFormation& formation) {
    const std::vector<int64_t> ids = formation.ToListServerHeroId();
    if (m_DataSender) {
        if (BattleAction() == DataSender::ATK_BROKEN_SPACE)
            m_DataSender->AtkBrokenSpace(evenId, missionId, turns, ids);
        else
            m_DataSender->AtkBrokenSpaceNew(evenId, 0, turns, ids);
    }
    SaveFormation(formation);
}

// An empty exchangeUrl means that nothing more can be bought, and a toast says so instead of
// opening the popup.
void BrokenSpacePanel::BuyClick() {
    if (exchangeUrl.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_YOU_HAVE_RUN_OUT_OF_BUY"));
        return;
    }
    const GameContext& context = GameContext::GetIntance();
    PopupBuyItem* popup = PopupBuyItem::ShowUp(m_HornSprite, context.feeBrokenSpace, context.m_Gem,
                                               ShopCurrencyType::GEM, m_MaxItem, m_textNumberHornBuy);
    if (!popup) return;
    engine::Ref<BrokenSpacePanel> self(this);
    // The url and event id are read from the panel when the purchase is confirmed, so a refill
    // while the popup is open is taken into account.
    popup->SetBuyClickCallback([self](int count) {
        if (self && self->m_DataSender) self->m_DataSender->RequestBuyHorn(count, self->exchangeUrl, self->evenId);
    });
}

// Compares with the panel's own action id, so a reply to the other panel's battle request is not
// handled here.
void BrokenSpacePanel::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == BattleAction()) {
        OnBattleReply(data);
    } else if (eventId == DataSender::EXCHANGE_BUY_HORN) {
        // The purchase reply itself is not read; the host is asked to refresh the event instead.
        // Find returns null when no host is in the scene.
        if (PopupGameEvents* host = PopupGameEvents::Find()) host->RefreshEvent();
    }
}

// A reply that cannot be parsed ends here without any change to the panel. Otherwise a normal
// battle is handed over to the battle scene, while a sweep shows its bonus and refreshes the event
// in place.
void BrokenSpacePanel::OnBattleReply(const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    std::shared_ptr<ListBattleData> battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    battle->SetShowBattleTotalDamage();
    if (!isSmash) {
        // The mode has to be set before the call below, which moves the battle data away.
        battle->m_Mode = ModePlay::MODE_BROKEN_SPACE;
        Utils::LoadBattleScene(std::move(battle), PopupGameEvents::kSceneName);
        return;
    }
    // Cleared at once, so the next reply counts as a normal battle unless another sweep sets the
    // flag.
    isSmash = false;
    if (battle->m_BonusModel) PopupShowBonusEffect::ShowUp(battle->m_BonusModel);
    if (PopupGameEvents* host = PopupGameEvents::Find()) host->RefreshEvent();
}

// ---- Template 13

void PanelBrokenSpaceEvent::LoadEventData(std::shared_ptr<GameBrokenSpaceEvent> gameEvent) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    FillCommon(*m_GameEvent, false);
    // Rows are made only while the list is empty, so a refill reuses them. At most kRows missions
    // fit: with two missions, rows 0 and 1 are filled and the rest are hidden.
    if (m_Mission.empty() && m_MissionGroup)
        for (int i = 0; i < kRows; ++i)
            if (auto* go = Utils::LoadPrefabAndInstantiate(ItemMissionBrokenSpace::kTemplatePath, m_MissionGroup.get()))
                m_Mission.emplace_back(go->Get<ItemMissionBrokenSpace>());
    engine::Ref<PanelBrokenSpaceEvent> self(this);
    for (size_t i = 0; i < m_Mission.size(); ++i) {
        ItemMissionBrokenSpace* row = m_Mission[i].get();
        // An object without the row component leaves an empty reference in the list, which is
        // skipped here.
        if (!row) continue;
        const bool shown = i < m_GameEvent->listMission.size();
        row->sceneObject()->SetActive(shown);
        if (!shown) continue;
        row->InitData(m_GameEvent->listMission[i]);
        row->atkClickCb = [self](const ItemBrokenSpace& mission) {
            if (self) self->BattleClick(mission);
        };
    }
}

// Leaves attackForm at its default and sets no title, as the missions have no stage name to show.
void PanelBrokenSpaceEvent::BattleClick(const ItemBrokenSpace& data) {
    Target t;
    t.missionId = data.m_ItemId;
    t.monsters = data.m_ListMonster;
    t.reward = data.m_Reward;
    t.percentHp = data.m_PercentHp;
    OpenEnemyView(t);
}

int PanelBrokenSpaceEvent::BattleAction() const { return DataSender::ATK_BROKEN_SPACE; }
HeroesFormation PanelBrokenSpaceEvent::SavedFormation() const { return SettingManager::GetFormationBrokenSpace(); }
void PanelBrokenSpaceEvent::SaveFormation(const HeroesFormation& formation) const {
    SettingManager::SaveFormationBrokenSpace(formation);
}

// ---- Template 113

void PanelBrokenSpaceEvent2::LoadEventData(std::shared_ptr<GameBrokenSpaceEventNew> gameEvent) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    FillCommon(*m_GameEvent, true);
    if (lstStage.empty() && m_StageGroup)
        for (int i = 0; i < kNodes; ++i)
            if (auto* go = Utils::LoadPrefabAndInstantiate(StageBroken::kTemplatePath, m_StageGroup.get()))
                lstStage.emplace_back(go->Get<StageBroken>());
    // With no stage group the nodes keep their present state, though the common part above has
    // already been updated.
    if (m_GameEvent->listMission.empty()) return;
    // Only the first group is shown; its picture becomes the background and its stages fill the
    // nodes in order.
    const StageBrokenSpaceData& group = m_GameEvent->listMission.front();
    if (m_BgrPopup) m_BgrPopup->SetSprite(PopupGameEvents::LoadEventSprite(group.m_Image));
    engine::Ref<PanelBrokenSpaceEvent2> self(this);
    for (size_t i = 0; i < lstStage.size(); ++i) {
        StageBroken* node = lstStage[i].get();
        if (!node) continue;
        const bool shown = i < group.lstStage.size();
        node->sceneObject()->SetActive(shown);
        if (!shown) continue;
        node->InitData(group.lstStage[i]);
        node->clickCb = [self](const StageBrokenSpace& stage) {
            if (self) self->BattleClick(stage);
        };
    }
}

void PanelBrokenSpaceEvent2::BattleClick(const StageBrokenSpace& data) {
    Target t;
    // Unused by this panel's request, which sends 0 itself.
    t.missionId = 0;
    t.monsters = data.m_ListMonster;
    t.reward = data.m_Reward;
    t.percentHp = data.m_PercentHp;
    t.attackForm = true;
    // Passed and later stages can still be opened to look at, but an attack is allowed only on the
    // stage equal to the current level.
    t.allowAttack = data.currentLevel == data.m_SpaceLevel;
    t.title = data.m_SpaceLevelName;
    OpenEnemyView(t);
}

void PanelBrokenSpaceEvent2::OnBattleClick() {
    if (!m_GameEvent || m_GameEvent->listMission.empty()) return;
    const StageBrokenSpaceData& group = m_GameEvent->listMission.front();
    // Used directly as a zero-based index: with five stages, 2 opens the third and 5 is refused by
    // the range check below.
    const int index = group.m_CurrentSpaceLevel;
    if (index < 0 || index >= static_cast<int>(group.lstStage.size())) return;
    BattleClick(group.lstStage[static_cast<size_t>(index)]);
}

int PanelBrokenSpaceEvent2::BattleAction() const { return DataSender::ATK_BROKEN_SPACE_NEW; }
HeroesFormation PanelBrokenSpaceEvent2::SavedFormation() const {
    return SettingManager::GetFormationBrokenSpaceNew();
}
void PanelBrokenSpaceEvent2::SaveFormation(const HeroesFormation& formation) const {
    SettingManager::SaveFormationBrokenSpaceNew(formation);
}
