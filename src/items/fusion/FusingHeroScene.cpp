/*
 * Runs the hero fusion scene: a grid of targets, a stage for the chosen one and the exchange with
 * the server. Start builds the normal list, and LoadFuseSS requests the SS status or, once it is
 * there, fills the SS list. Tab changes reach OnTabActive, which picks a list by m_TypeFuse and
 * hands it to the grid; a click on an unlocked cell goes on to LoadHeroModel, which gives the hero
 * and its recipe to the stage. A fusion reply goes to OnFused, and DelayShowBonus later refreshes
 * the cells. The selection is kept in the records' m_ExtraTag, where 1 means checked.
 */
#include "items/fusion/FusingHeroScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "frame/widgets/TweenHelper.h"
#include "heroes/HeroHeadUI.h"
#include "items/fusion/BackGroundFusingScale.h"
#include "items/fusion/FuseHeroSS.h"
#include "items/fusion/FusingStage.h"
#include "items/fusion/HeadHeroFusing.h"
#include "items/fusion/PanelInfoFuseSS.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/FusingHeroSet.h"
#include "state/models/HeroModel.h"

namespace {

using HeroList = FusingHeroScene::HeroList;

// 230 and 811 share the handler OnFused, which uses the number only to decide whether an SS count
// has to be raised.
constexpr int kHeroFuse = 230;
constexpr int kHeroFuseSS = 811;
constexpr int kFuseStatusSS = 810;
constexpr float kHandScale = 0.5f;
constexpr engine::Color kBackPressed{1, 1, 1, 140.f / 255};
constexpr const char* kHelpKey = "help_fuse_hero";
constexpr const char* kHelpSSKey = "MSG_FUSE_SS_HELP";
constexpr const char* kLockedSSKey = "MSG_FUSE_SS";
constexpr const char* kAllKey = "LBL_ALL";

struct FactionTabRow {
    int tab;
    HeroFaction faction;
};
constexpr std::array<FactionTabRow, 6> kFactionTabs = {{
    {FusingHeroScene::TAB_FORTRESS, HeroFaction::FORTRESS},
    {FusingHeroScene::TAB_ABYSS, HeroFaction::ABYSS},
    {FusingHeroScene::TAB_FOREST, HeroFaction::FOREST},
    {FusingHeroScene::TAB_SHADOW, HeroFaction::SHADOW},
    {FusingHeroScene::TAB_DARK, HeroFaction::DARK},
    {FusingHeroScene::TAB_LIGHT, HeroFaction::LIGHT},
}};

// A target record: a copy of the static hero shown without a level.
std::shared_ptr<HeroModel> TargetRecord(int64_t heroKey) {
    // The scene writes m_Level and later m_ExtraTag on this record, which is why it works on a
    // copy and not on the table's own hero. An unknown key gives null, and the callers leave such
    // a target out.
    auto record = DbManager::GetInstance().GetHeroMaxModelCopy(heroKey);
    if (record) record->m_Level = -1;
    return record;
}

}  // namespace

// Fills the slots in recipe order and hands the ids already chosen to each later slot. The first
// slot that finds nothing ends the check; earlier choices are not tried again in another
// combination. A missing recipe counts as not enough.
bool FusingHeroScene::CheckIfEnoughMatterialHeroToFused(int heroKeyToFuse) {
    auto recipe = DbManager::GetInstance().GetFusingHeroSet(heroKeyToFuse);
    if (!recipe) return false;
    const auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
    std::vector<int64_t> taken;
    for (const auto& slot : recipe->m_LstFusingSlotData) {
        auto ids = slot.FindHeroIdMeetRequirementInList(heroes, taken);
        if (!ids) return false;
        taken.insert(taken.end(), ids->begin(), ids->end());
    }
    return true;
}

// Looks for one 4-star hero in the inventory whose 5-star form can be fused now, and switches the
// notification on or off to match. It has to run again after the inventory changes, since nothing
// here watches for that.
void FusingHeroScene::CheckCanFuseHero5StarToNotify() {
    std::vector<int> fourStarKeys;
    for (const auto& hero : PlayerInventory::GetInstance().m_LstHeroModel) {
        // Keeps each key once, so five copies of the same 4-star hero cost one recipe check and
        // not five.
        if (hero && hero->m_Star == 4 &&
            std::find(fourStarKeys.begin(), fourStarKeys.end(), hero->m_HeroKey) == fourStarKeys.end()) {
            fourStarKeys.push_back(hero->m_HeroKey);
        }
    }
    bool canFuse = false;
    for (int key4 : fourStarKeys) {
        int key5 = DbManager::GetInstance().GetKeyHero5StarFromHero4Star(key4);
        // A key below 1 means that the 4-star hero has no 5-star form, so no recipe is looked up
        // for it.
        if (key5 >= 1 && FusingHeroScene::CheckIfEnoughMatterialHeroToFused(key5)) {
            canFuse = true;
            break;
        }
    }
    auto& notifications = NotificationManager::Instance();
    if (canFuse) {
        notifications.EnableNotifyId(NotificationManager::ID_NOTIFY_CAN_FUSE_5_STAR_HERO);
    } else {
        // The id is also removed when nothing can be fused; otherwise a notification from an
        // earlier check would stay on after the material was spent.
        notifications.RemoveNotifyId(NotificationManager::ID_NOTIFY_CAN_FUSE_5_STAR_HERO);
    }
}

// A tab id that is not in the table gives UNKNOWN, so a new faction tab needs a row in
// kFactionTabs as well as a button in the layout.
HeroFaction FusingHeroScene::FactionOfTab(int buttonTabId) {
    for (const FactionTabRow& row : kFactionTabs)
        if (row.tab == buttonTabId) return row.faction;
    return HeroFaction::UNKNOWN;
}

// True when the target has fusions left and the inventory holds enough heroes of each food key.
// Without a status, or for a key the status does not list, the answer is false; a target with an
// empty food list passes.
bool FusingHeroScene::CheckNotifyFuseSS(int64_t heroKey) {
    const FuseHeroSSModel* info =
        StaticData::m_FuseHeroSS ? StaticData::m_FuseHeroSS->GetInfoHeroFuse(heroKey) : nullptr;
    if (!info || info->m_number == info->m_maxnumber) return false;
    const auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
    for (const auto& food : info->m_lstFood) {
        const int64_t key = food.first;
        // Copies are counted by key alone. If the food asks for 2 of a key and the player owns 1,
        // the count of 1 is below 2 and the target fails.
        const auto owned = std::count_if(heroes.begin(), heroes.end(),
                                         [key](const auto& hero) { return hero && hero->m_HeroKey == key; });
        if (owned < food.second) return false;
    }
    return true;
}

bool FusingHeroScene::Contains(const HeroList& list, int64_t heroKey) {
    return std::any_of(list.begin(), list.end(),
                       [heroKey](const auto& h) { return h && h->m_HeroKey == heroKey; });
}

// Reads m_TypeFuse at the moment of the call, so SetType has to come before any refill of the
// grid. Any type other than FUSE_SS gives the normal list.
HeroList& FusingHeroScene::TargetList() {
    return m_TypeFuse == FUSE_SS ? m_LstHeroModelCanFuse_SS : m_LstHeroModelCanFuse;
}

// The cell binder is set here so that it is in place before Start can fill the grid. It holds a
// Ref and not a bare this, and tests it, because the grid calls it later.
void FusingHeroScene::Awake() {
    BaseScene::Awake();
    engine::Ref<FusingHeroScene> self(this);
    if (m_PoolGrid)
        m_PoolGrid->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            auto* head = go ? go->Get<HeroHeadClickable>() : nullptr;
            const auto* hero = data.As<std::shared_ptr<HeroModel>>();
            if (self && head && hero) self->BindCell(*head, *hero);
        });
}

// Brings one cell up to date with its record, and runs again for cells that are reloaded. Both
// branches set lock and notification, so a cell that was locked in the SS list does not keep the
// lock when it shows a normal target.
void FusingHeroScene::BindCell(HeroHeadClickable& head, const std::shared_ptr<HeroModel>& hero) const {
    head.SetHeroModel(hero, false);
    head.SetCheck(hero->m_ExtraTag == 1);
    if (m_TypeFuse == FUSE_SS) {
        const FuseHeroSSModel* info =
            StaticData::m_FuseHeroSS ? StaticData::m_FuseHeroSS->GetInfoHeroFuse(hero->m_HeroKey) : nullptr;
        // With a maximum of 2, a target made once stays open and one made twice is locked. A key
        // without a status entry is not locked.
        const bool locked = info && info->m_number >= info->m_maxnumber;
        head.SetLock(locked, locked ? I2LanguagesHelper::GetTranslationFormat(
                                          kLockedSSKey, {std::to_string(info->m_maxnumber)})
                                    : "");
        head.SetNotify(!locked && CheckNotifyFuseSS(hero->m_HeroKey));
    } else {
        head.SetLock(false, "");
        head.SetNotify(CheckIfEnoughMatterialHeroToFused(hero->m_HeroKey));
    }
    // The click handler needs a scene it can change, while this method is const because binding
    // alters only the cell.
    engine::Ref<FusingHeroScene> self(const_cast<FusingHeroScene*>(this));
    head.SetClickCallback([self](HeroHeadClickable* clicked) {
        if (self) self->OnHeroHeadClick(clicked);
    });
}

// Wires the tabs and the stage, builds the normal target list and only then calls LoadFuseSS. That
// order matters: with a status already at hand, LoadFuseSS works through the tabs at once and
// searches the normal list for the requested hero.
void FusingHeroScene::Start() {
    BaseScene::Start();
    if (m_TabMngFaction) m_TabMngFaction->m_Listener = static_cast<ITabListener*>(this);
    if (m_TabMngTypeFusing) m_TabMngTypeFusing->m_Listener = static_cast<ITabListener*>(this);
    if (m_FusingStage) m_FusingStage->m_TypeFuse = m_TypeFuse;
    if (m_GoScrollView)
        if (auto* background = m_GoScrollView->Get<engine::Image>()) background->SetEnabled(false);
    if (m_FusingStage) m_FusingStage->ClearFusingStage();
    if (m_PanelInfoFuseSS) m_PanelInfoFuseSS->ShowNumberInfo(false);
    engine::Ref<FusingHeroScene> self(this);
    if (m_TabMngFaction)
        m_TabMngFaction->SetActionTabAllClick([self] {
            if (!self) return;
            if (self->m_TabMngFaction) self->m_TabMngFaction->SetAllActive();
            // The faction bar has six buttons and none for TAB_ALL, so the listener method is
            // called directly with that id.
            self->OnTabActive(0, TAB_ALL);
        });
    m_LstHeroModelCanFuse.clear();
    DbManager& db = DbManager::GetInstance();
    for (const auto& record : db.m_ListHeroModel)
        if (record && record->m_Star == 5 && record->m_Release == 1 &&
            db.GetKeyHero4StarFromHero5Star(record->m_HeroKey) >= 1)
            if (auto target = TargetRecord(record->m_HeroKey)) m_LstHeroModelCanFuse.push_back(target);
    // Sorting once is enough, because the whole-list view copies this list in its order. The SS
    // list is not sorted and keeps the order of the server's entries.
    CollectionHeroHelper::SortListHeroes(m_LstHeroModelCanFuse);
    // Hidden until DelayMoveBoxHeroesToScreen turns it on again and slides it in.
    if (m_GoBoxHeroes) m_GoBoxHeroes->SetActive(false);
    StartCoroutine(DelayMoveBoxHeroesToScreen(kBoxSlideDelay));
    LoadCurrentTutorial();
    StartCoroutine(DelayPlaySoundWindowSlide(kWindowSoundDelay));
    LoadFuseSS();
}

void FusingHeroScene::OnDestroy() {
    // Every visit asks for the status again.
    StaticData::m_FuseHeroSS = nullptr;
    BaseScene::OnDestroy();
}

engine::Routine FusingHeroScene::DelayMoveBoxHeroesToScreen(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (!m_GoBoxHeroes) co_return;
    m_GoBoxHeroes->SetActive(true);
    // The resting place has to be read before the box is moved to the hiding point, or the tween
    // would end where it starts, off the screen. Without a hiding point the box simply appears at
    // home.
    const engine::Vec2 home = CanvasHelper::GetPosition(m_GoBoxHeroes.get());
    if (m_GoPointHideBoxHero)
        CanvasHelper::SetPosition(m_GoBoxHeroes.get(), CanvasHelper::GetPosition(m_GoPointHideBoxHero.get()));
    TweenHelper::MoveGameObject(m_GoBoxHeroes.get(), home, kBoxSlideSeconds, engine::Ease::OutBack);
}

engine::Routine FusingHeroScene::DelayPlaySoundWindowSlide(float delay) {
    co_await engine::WaitForSeconds{delay};
    SoundManager::GetInstance().PlaySound("_Sfx/window_open");
}

void FusingHeroScene::ClickFactionTabOne() {
    if (m_TabMngFaction) m_TabMngFaction->OnTabClick(TAB_FORTRESS);
}

// Only asks the type bar to activate a tab and does not write m_TypeFuse itself; that is the work
// of SetType.
void FusingHeroScene::MarkType(int type) {
    if (m_TabMngTypeFusing) m_TabMngTypeFusing->SetTabActive(type);
}

// The stage holds its own copy of the type. Changing m_TypeFuse without it would leave the grid
// and the stage working on different kinds of fusion.
void FusingHeroScene::SetType(int type) {
    m_TypeFuse = type;
    if (m_FusingStage) m_FusingStage->m_TypeFuse = type;
}

// Runs in two passes when there is no status yet: the first sends the request and returns, and
// reply 810 stores the status and calls it again. The second pass builds the SS list and opens the
// tabs, on the requested hero's type if one is set.
void FusingHeroScene::LoadFuseSS() {
    const auto status = StaticData::m_FuseHeroSS;
    if (!status) {
        if (m_DataSender) m_DataSender->HeroFuseStatusSS();
        return;
    }
    // Cleared first because each 810 reply comes through here; without it a second reply would
    // list the targets twice.
    m_LstHeroModelCanFuse_SS.clear();
    for (const auto& entry : status->m_lstFuse) {
        if (auto target = TargetRecord(entry.m_id))
            m_LstHeroModelCanFuse_SS.push_back(target);
        else
            engine::Debug::LogWarning("------ Fuse SS target not in the hero table: " +
                                      std::to_string(entry.m_id));
    }
    MarkType(FUSE_NORMAL);
    ClickFactionTabOne();
    // 0 means that no hero was asked for. The value is not used up here but stays until
    // ButtonBackClick resets it, so another status reply selects the same target again.
    const int64_t requested = StaticData::m_CurrFusingHero;
    bool shown = false;
    if (requested != 0) {
        if (Contains(m_LstHeroModelCanFuse, requested)) {
            SetType(FUSE_NORMAL);
            MarkType(FUSE_NORMAL);
            ClickFactionTabOne();
            shown = true;
        }
        // Tested after the normal list and returning early, so a key found in both lists ends up
        // on the SS side.
        if (Contains(m_LstHeroModelCanFuse_SS, requested)) {
            // The type is set first because filling the grid reads it, and the cell is looked up
            // last because it exists only after the grid is filled. The click goes through
            // OnHeroHeadClick, so a locked target shows its toast here too.
            SetType(FUSE_SS);
            MarkType(FUSE_SS);
            ClickFactionTabOne();
            if (HeroHeadClickable* head = CellOfKey(requested)) OnHeroHeadClick(head);
            if (m_PanelInfoFuseSS) m_PanelInfoFuseSS->SetTimeCountDown(status->m_countDown);
            return;
        }
    }
    // A requested normal target stays on the whole list its click showed.
    if (!shown) {
        MarkType(FUSE_NORMAL);
        ClickFactionTabOne();
    }
    if (m_PanelInfoFuseSS) m_PanelInfoFuseSS->SetTimeCountDown(status->m_countDown);
}

// Listener for both tab bars. It tells them apart by buttonTabId alone, so the FUSE and TAB ids
// must not overlap. A type tab sets the type and shows its whole list; a faction tab narrows the
// list of the current type, so choosing SS and then Forest shows the SS targets of that faction.
void FusingHeroScene::OnTabActive(int /*tabId*/, int buttonTabId) {
    if (buttonTabId == FUSE_NORMAL || buttonTabId == FUSE_SS) {
        SetType(buttonTabId);
        if (m_TabMngFaction) m_TabMngFaction->SetAllActive();
        m_LstHeroModelFilter = TargetList();
        if (m_TextTitle) m_TextTitle->SetText(I2LanguagesHelper::GetTranslation(kAllKey));
    } else if (buttonTabId == TAB_ALL) {
        m_LstHeroModelFilter = TargetList();
        if (m_TextTitle) m_TextTitle->SetText(I2LanguagesHelper::GetTranslation(kAllKey));
    } else {
        const HeroFaction faction = FactionOfTab(buttonTabId);
        m_LstHeroModelFilter = CollectionHeroHelper::FilterByFaction(TargetList(), faction, false);
        if (m_TextTitle) m_TextTitle->SetText(ResourceHelper::GetHeroFactionName(faction));
    }
    // Clears the selection before the grid is filled, so the cells are bound unchecked. For a
    // whole list the vector is a copy but the records are shared with the target list, so the tags
    // change there too.
    for (auto& record : m_LstHeroModelFilter)
        if (record) record->m_ExtraTag = -1;
    // The hero on the stage may not be in the new list, so it does not outlive a tab change.
    if (m_FusingStage) m_FusingStage->ClearFusingStage();
    // Each item wraps a shared_ptr to HeroModel, the exact type that the binder from Awake asks
    // for. Another type here would leave the cells unbound.
    if (m_PoolGrid)
        m_PoolGrid->setAdapter(
            std::vector<PoolItem>(m_LstHeroModelFilter.begin(), m_LstHeroModelFilter.end()), true);
    if (m_PanelInfoFuseSS) {
        m_PanelInfoFuseSS->ShowPanel(m_TypeFuse == FUSE_SS);
        m_PanelInfoFuseSS->ShowNumberInfo(false);
    }
    // The title and the SS panel occupy the same place, (-280, 230) with size 400 by 40, so only
    // one of them is shown at a time.
    if (m_TextTitle) m_TextTitle->sceneObject()->SetActive(m_TypeFuse == FUSE_NORMAL);
}

// Walks the grid's objects by index and compares the hero each cell shows. The loop has no limit
// of its own and relies on the grid giving null after the last object; that null also means the
// key was not found.
HeroHeadClickable* FusingHeroScene::CellOfKey(int64_t heroKey) const {
    if (!m_PoolGrid) return nullptr;
    for (int i = 0;; ++i) {
        engine::SceneObject* go = m_PoolGrid->getGameObject(i);
        if (!go) return nullptr;
        auto* head = go->Get<HeroHeadClickable>();
        if (head && head->m_HeroModel && head->m_HeroModel->m_HeroKey == heroKey) return head;
    }
}

void FusingHeroScene::OnHeroHeadClick(HeroHeadClickable* goHead) {
    if (!goHead || !goHead->m_HeroModel) return;
    currentHeroClick = goHead->m_HeroModel;
    // A locked target explains itself in a toast and goes no further, so the check mark and the
    // stage stay as they were.
    if (goHead->IsLocked()) {
        Toast::ShowToast(goHead->m_LockDesc);
        return;
    }
    LoadHeroModel(currentHeroClick);
}

// Makes the hero the checked one, finds its recipe and passes both to the stage. A normal recipe
// comes from the database, an SS recipe from the server's status. When none is found the stage
// still gets the hero, with a null recipe.
void FusingHeroScene::LoadHeroModel(std::shared_ptr<HeroModel> hm) {
    if (!hm) return;
    for (auto& record : m_LstHeroModelFilter)
        if (record) record->m_ExtraTag = record->m_HeroKey == hm->m_HeroKey ? 1 : -1;
    // The check marks are drawn from m_ExtraTag when a cell is bound, so the new tags show only
    // after this reload.
    if (m_PoolGrid) m_PoolGrid->reloadDataToVisibleCell();
    std::shared_ptr<FusingHeroSet> recipe;
    if (m_TypeFuse == FUSE_NORMAL) {
        recipe = DbManager::GetInstance().GetFusingHeroSet(hm->m_HeroKey);
        if (!recipe) engine::Debug::LogError("------ NULL fusing set");
    } else if (const FuseHeroSSModel* info = StaticData::m_FuseHeroSS
                                                 ? StaticData::m_FuseHeroSS->GetInfoHeroFuse(hm->m_HeroKey)
                                                 : nullptr) {
        recipe = std::make_shared<FusingHeroSet>(static_cast<int>(hm->m_HeroKey));
        // Each food entry becomes one slot carrying its number: a key needed 2 times gives a
        // single slot with number 2, not two slots.
        for (const auto& [key, number] : info->m_lstFood)
            recipe->m_LstFusingSlotData.emplace_back(key, 5, number);
        if (m_PanelInfoFuseSS) m_PanelInfoFuseSS->OnClickHeroFuse(*info);
    }
    SoundManager::GetInstance().PlaySound("_Sfx/select");
    if (m_FusingStage) m_FusingStage->SetFusingSet(hm, recipe);
}

void FusingHeroScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId == kHeroFuse || eventId == kHeroFuseSS) {
        OnFused(eventId, data);
    } else if (eventId == kFuseStatusSS) {
        auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
        // The status is never null after this line, even when the reply could not be parsed and
        // the lists stay empty. LoadFuseSS therefore goes on to the tabs and does not send the
        // request again.
        StaticData::m_FuseHeroSS = std::make_shared<FuseHeroSS>(list.get());
        LoadFuseSS();
    }
}

// Settles a fusion the server has carried out: takes the material from the inventory, prepares the
// bonus, starts the animation and raises the SS count. The popup and the refresh of the cells wait
// for DelayShowBonus.
void FusingHeroScene::OnFused(int eventId, const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    std::vector<ModelObject> gear;
    int64_t fusedKey = 0;
    if (m_FusingStage) {
        // The key is kept for the SS count further down, where the status entry is found by what
        // was fused and not by what is selected. Without a stage it stays 0 and the extra list
        // stays empty.
        fusedKey = m_FusingStage->m_LastFusedHeroKey;
        gear = m_FusingStage->RemoveMaterialHeroFromInventory();
    }
    // A reply that cannot be parsed is treated as an empty list of numbers. What the material
    // removal handed back is then attached to the bonus as its extra list.
    auto bm = BonusModel::ParseBonusReceived(reply ? reply->aLong() : std::vector<int64_t>{}, true);
    if (bm) bm->SetListObjectModelExtra(std::move(gear));
    // Touches are blocked for the same kBlockSeconds that DelayShowBonus waits, so the player
    // cannot pick another target during the animation. The two durations should stay equal.
    PopupBlockTouch::ShowUp(kBlockSeconds);
    if (m_FusingStage) m_FusingStage->MakeFusingAnimation();
    if (eventId == kHeroFuseSS && StaticData::m_FuseHeroSS) {
        // Counted once the server made it: a refused fusion (push 1) leaves the count and the lock.
        if (FuseHeroSSModel* info = StaticData::m_FuseHeroSS->GetInfoHeroFuse(fusedKey)) {
            // Changes the stored status itself. With a maximum of 3, going from 2 to 3 makes
            // BindCell lock the target at the next reload.
            ++info->m_number;
            if (currentHeroClick && m_PanelInfoFuseSS) m_PanelInfoFuseSS->OnClickHeroFuse(*info);
        }
    }
    // The selection is dropped only after the number panel was updated, since that update asks
    // whether a hero is still selected. The check mark itself goes with the reload in
    // DelayShowBonus.
    if (currentHeroClick) currentHeroClick->m_ExtraTag = -1;
    currentHeroClick.reset();
    StartCoroutine(DelayShowBonus(bm, kBlockSeconds));
}

// Takes the bonus by value, so the coroutine keeps it alive while it waits.
engine::Routine FusingHeroScene::DelayShowBonus(std::shared_ptr<BonusModel> bm, float delay) {
    co_await engine::WaitForSeconds{delay};
    PopupShowBonusEffect::ShowUp(bm);
    if (m_FusingStage) m_FusingStage->ClearFusingStage();
    if (m_PanelInfoFuseSS) m_PanelInfoFuseSS->ShowNumberInfo(false);
    // Material and count have changed since the cells were bound, so locks and notification dots
    // are worked out anew here.
    if (m_PoolGrid) m_PoolGrid->reloadDataToVisibleCell();
}

void FusingHeroScene::ButtonBackClick() {
    if (m_ImgBackButton) m_ImgBackButton->SetColor(kBackPressed);
    Utils::LoadHome2Scene(PopupId::PopupNone);
    // Clears the requested hero, so the next visit does not jump to it unless it is set again.
    StaticData::m_CurrFusingHero = 0;
}

void FusingHeroScene::HelpClick() {
    // The two calls are not interchangeable: the normal help passes a key, the SS help passes text
    // that is already translated.
    if (m_TypeFuse == FUSE_NORMAL)
        PopupHelp::showYourselfWithKey(kHelpKey);
    else
        PopupHelp::showYourself(I2LanguagesHelper::GetTranslation(kHelpSSKey));
    if (m_FusingStage) m_FusingStage->ButtonLegendClick();
}

void FusingHeroScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct) return;
    engine::Ref<FusingHeroScene> self(this);
    // Runs when the player has followed the hand, which is later than this call, so it checks that
    // the scene still exists.
    auto done = [self] {
        if (self) self->DoneTutorialAction();
    };
    switch (tutAct->m_ActionID) {
        case TutorialAction::ACT_SCENE_BAG_COMBIE_SHARD_HEROES: {
            auto* step = dynamic_cast<TutorialCombieShardHero*>(tutAct.get());
            // The step carries the hero to point at. If the step is of another type, or the hero
            // has no cell with a button, the tutorial is reset, as there would be nothing to
            // click.
            HeroHeadClickable* head = step ? CellOfKey(step->m_HeroId) : nullptr;
            auto* button = head ? head->sceneObject()->Get<engine::Button>() : nullptr;
            if (button)
                HandTutorial::LoadHandWithAction(button, 0, kHandScale, done, true);
            else
                TutorialManager::GetInstance().Reset();
            break;
        }
        // This button is wired to TabFaction/TabForest in the layout, whatever its name suggests.
        case TutorialAction::ACT_FUSION_PICK_WIN_CLASS:
            if (m_BtnTabWindClass)
                HandTutorial::LoadHandWithAction(m_BtnTabWindClass.get(), 0, kHandScale, done, true);
            break;
        case TutorialAction::ACT_FUSION_CLICK_FUSE:
            if (m_BtnFuse) HandTutorial::LoadHandWithAction(m_BtnFuse.get(), -120, kHandScale, done, true);
            break;
        default:
            break;
    }
}

// Registers the cell, the screen layout and the scene that uses it. The cell template has to be
// known before the layout is built, because the grid loads it by path at that time.
void FusingHeroScene::RegisterScene() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    HeadHeroFusing::RegisterTemplate();
    engine::Templates::Register(kCellPath, [](TreeBuilder& b) {
        ItemCellTemplates::BuildHeroHeadView(b, "");
        // The dot starts inactive and is tied to m_GoNotify of the hero head, so a cell shows none
        // until it is told to.
        b.Child("GoNotify", [](TreeBuilder& n) {
            n.Rect({1, 1}, {1, 1}, {1, 1}, {-4, -4}, {20, 20});
            n.Active(false);
            Faces::Add(n, Faces::kDot);
        });
        b.Ref(&HeroHeadUI::m_GoNotify, "GoNotify");
    });
    // The root is built inactive and turned on by the scene function at the end, when its parts
    // and references are in place.
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<FusingHeroScene>();
        b.Child("Background", [](TreeBuilder& g) {
            Centred(g, {0, 0}, {1136, 640});
            g.Add<engine::Image>([](engine::Image& i) {
                 i.SetColor({0.1f, 0.12f, 0.18f, 1});
                 i.SetRaycastTarget(false);
             }).Add<BackGroundFusingScale>();
            g.Child("Stage", [](TreeBuilder& s) {
                Centred(s, {260, 0}, {560, 600});
                FusingStage::Build(s, "Background/Stage/");
            });
            g.Ref(&BackGroundFusingScale::m_RectFusingState, "Background/Stage");
        });
        // Paths count from the template root and name children added further down, so renaming a
        // child means changing its path here too. The scroll view object and the grid are two
        // references to one object.
        b.Ref(&FusingHeroScene::m_TabMngFaction, "TabFaction")
            .Ref(&FusingHeroScene::m_TabMngTypeFusing, "TabTypeFusing")
            .Ref(&FusingHeroScene::m_GoScrollView, "BoxHeroes/ScrollView")
            .Ref(&FusingHeroScene::m_PoolGrid, "BoxHeroes/ScrollView")
            .Ref(&FusingHeroScene::m_FusingStage, "Background/Stage")
            .Ref(&FusingHeroScene::m_GoPointHideBoxHero, "PointHideBoxHero")
            .Ref(&FusingHeroScene::m_GoBoxHeroes, "BoxHeroes")
            .Ref(&FusingHeroScene::m_TextTitle, "TextTitle")
            .Ref(&FusingHeroScene::m_ImgBackButton, "ButtonBack/Icon")
            .Ref(&FusingHeroScene::m_BtnTabWindClass, "TabFaction/TabForest")
            .Ref(&FusingHeroScene::m_BtnFuse, "Background/Stage/ButtonFuse")
            .Ref(&FusingHeroScene::m_PanelInfoFuseSS, "PanelInfoFuseSS");
        FrameTemplates::BindClick(b, "ButtonBack", &FusingHeroScene::ButtonBackClick);
        FrameTemplates::BindClick(b, "ButtonHelp", &FusingHeroScene::HelpClick);
        b.Link("ButtonHelp/Text", [](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetText(I2LanguagesHelper::GetTranslation("LBL_HELP"));
            return text != nullptr;
        });
        b.Child("ButtonBack", [](TreeBuilder& back) {
            Centred(back, {-520, 280}, {72, 64});
            // A face under the arrow: a bare tile would show its name under the glyph.
            back.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kCell); })
                .Add<engine::Button>();
            back.Child("Icon", [](TreeBuilder& icon) {
                Centred(icon, {0, 0}, {48, 48});
                Faces::Add(icon, Faces::kArrowLeft);
            });
        });
        ButtonChild(b, "ButtonHelp", {520, 280}, {72, 64}, "Text");
        TextChild(b, "TextTitle", {-280, 230}, {400, 40}, 28);
        TabTemplates::TabBarChild(
            b, "TabTypeFusing", {-280, 285}, {300, 56}, {130, 50},
            {{"TabNormal", FUSE_NORMAL, -70, "LBL_FUSING_NORMAL"}, {"TabSS", FUSE_SS, 70, "LBL_FUSING_SS"}});
        // The offsets rise in steps of 92, the same as the tab width, from -230 to 230, so the six
        // tabs stand side by side without overlap.
        TabTemplates::TabBarChild(b, "TabFaction", {-280, -280}, {560, 56}, {92, 56},
                                  {{"TabFortress", TAB_FORTRESS, -230, "LBL_FORTRESS"},
                                   {"TabAbyss", TAB_ABYSS, -138, "LBL_ABYSS"},
                                   {"TabForest", TAB_FOREST, -46, "LBL_FOREST"},
                                   {"TabShadow", TAB_SHADOW, 46, "LBL_SHADOW"},
                                   {"TabDark", TAB_DARK, 138, "LBL_DARK"},
                                   {"TabLight", TAB_LIGHT, 230, "LBL_LIGHT"}});
        // Lies beyond the left edge: the background reaches from -568 to 568, while the box, 540
        // wide and centred at -900, spans -1170 to -630 and is wholly outside.
        b.Child("PointHideBoxHero", [](TreeBuilder& p) { Centred(p, {-900, 0}, {10, 10}); });
        b.Child("BoxHeroes", [](TreeBuilder& box) {
            Centred(box, {-280, -20}, {540, 440});
            RevealTemplates::BuildScrollView(
                box, "BoxHeroes/ScrollView", {0, 0}, {540, 440}, RevealTemplates::ScrollAxis::Vertical,
                [](TreeBuilder& content) {
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                },
                [](TreeBuilder& view) {
                    // Start disables this image, so the frame is not drawn behind the heroes while
                    // the scene runs.
                    view.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kFrameBack); })
                        .Add<GridPoolGroup>([](GridPoolGroup& g) {
                            g.m_CellSize = {108, 108};
                            g.m_Spacing = {0, 0};
                            // Five cells of 108 without spacing make 540, exactly the width of the
                            // box. A change to the cell size, spacing or count has to keep that
                            // sum.
                            g.m_ConstraintCount = 5;
                            g.m_CellPrefabs = {engine::Resources::LoadTemplate(kCellPath)};
                        });
                    view.Ref(&GridPoolGroup::m_ScrollRect, "BoxHeroes/ScrollView");
                });
        });
        b.Child("PanelInfoFuseSS", [](TreeBuilder& p) {
            Centred(p, {-280, 230}, {400, 40});
            p.Add<PanelInfoFuseSS>().Add<TextCountdown>();
            TextChild(p, "TextCountdown", {-80, 0}, {240, 36}, 22);
            p.Child("GroupNumber", [](TreeBuilder& g) {
                Centred(g, {140, 0}, {100, 36});
                TextChild(g, "TextNumber", {0, 0}, {100, 36}, 22);
            });
            p.Ref(&PanelInfoFuseSS::m_countdowntime, "PanelInfoFuseSS")
                .Ref(&PanelInfoFuseSS::m_number, "PanelInfoFuseSS/GroupNumber/TextNumber")
                .Ref(&PanelInfoFuseSS::m_goNumber, "PanelInfoFuseSS/GroupNumber")
                .Ref(&TextCountdown::m_TextTime, "PanelInfoFuseSS/TextCountdown");
        });
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // Without a layout the scene stays empty.
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
