/*
 * Runs the bag screen, with pages for equipment, consumables, shards, artifacts and gems. Awake
 * teaches each grid how to fill its cells, then Start copies the lists of PlayerInventory into the
 * grids and opens the equipment page. A click on a cell opens a popup whose actions send requests
 * through m_DataSender, and the replies come back through ProcessKEvent, which refreshes the
 * grids. Two fields bridge a request and its reply: currIC holds the box whose choices were asked
 * for, and m_BonusModel holds a reward until it can be shown. RegisterScene builds the node tree
 * that the fields and clicks are wired to.
 */
#include "items/ItemListScene.h"

#include <algorithm>
#include <string>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/GateWayID.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "home/HubEntries.h"
#include "items/ItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "items/PopupSelectGameItem.h"
#include "items/PopupSellItem.h"
#include "items/PopupShowAllArtifact.h"
#include "items/PopupSummonShard.h"
#include "items/PopupUseItemConsume.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItemTickData.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/cells/ItemGemUI.h"
#include "state/cells/ItemShardUI.h"
#include "state/items/CollectionItemHelper.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroClass.h"

namespace {

// The pages' names: the tabs' captions and the title over the open page.
constexpr const char* kTabEquipment = "LBL_BAG_EQUIPMENT";
constexpr const char* kTabItems = "LBL_BAG_ITEMS";
constexpr const char* kTabShards = "LBL_BAG_SHARDS";
constexpr const char* kTabArtifacts = "LBL_BAG_ARTIFACTS";
constexpr const char* kTabGems = "LBL_BAG_GEMS";

constexpr const char* kHelpGemKey = "hero_inventor_gem";
// Interval between two checks for shards that can be merged.
constexpr float kShardCheckSeconds = 0.5f;
// Highest gem quality that may still be sold.
constexpr int kMaxSellQuality = 3;
constexpr float kHandScale = 0.5f;

// Wraps each shared pointer in a PoolItem. The cell fillers in Awake ask for the same shared_ptr
// type back, so the two have to change together.
template <class T>
std::vector<PoolItem> Items(const std::vector<std::shared_ptr<T>>& list) {
    return std::vector<PoolItem>(list.begin(), list.end());
}

// The items of list with at least one not in use.
template <class T>
std::vector<std::shared_ptr<T>> Unused(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> kept;
    // With 3 owned and 2 in use the item stays; with 2 owned and 2 in use it goes. Null entries
    // are dropped too.
    for (const auto& item : list)
        if (item && item->m_Number - item->m_NumberUsed >= 1) kept.push_back(item);
    return kept;
}

// The items of list with a number of at least one.
template <class T>
std::vector<std::shared_ptr<T>> Owned(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> kept;
    // Looks at the number alone, so pieces in use do not count against an item here. Null entries
    // are dropped.
    for (const auto& item : list)
        if (item && item->m_Number >= 1) kept.push_back(item);
    return kept;
}

// The one rule for what may be sold, shared by the select-all button and the Sell action of the
// gem popup: an NFT id below 1 and a quality of 3 or lower.
bool Sellable(const ItemGem& gem) {
    return gem.m_NftId < 1 && static_cast<int>(gem.m_Quality) <= kMaxSellQuality;
}

// Gives ACT_NONE when no tutorial step is running, so callers can compare ids without a null
// check.
int StepId() {
    auto step = TutorialManager::GetInstance().GetCurrentTutorialAction();
    return step ? step->m_ActionID : TutorialAction::ACT_NONE;
}

// The hero or shard key a shard step points at.
int StepShardKey(const TutorialAction& step) {
    // The two step types keep the key in different fields, so each is tried in turn; a step of
    // another type gives -1.
    if (auto* hero = dynamic_cast<const TutorialCombieShardHero*>(&step)) return hero->m_HeroId;
    if (auto* item = dynamic_cast<const TutorialCombieShardHeroNew*>(&step)) return item->m_ItemKey;
    return -1;
}

}  // namespace

ItemListScene::ItemListScene() = default;
ItemListScene::~ItemListScene() = default;

// Wires the grids before Start gives them data, because a grid needs its fill function to turn an
// item into a cell. It also sets up the check behind the shard notice.
void ItemListScene::Awake() {
    BaseScene::Awake();
    // The callbacks below outlive this call, so they hold a Ref to the scene and test it before
    // use.
    engine::Ref<ItemListScene> self(this);
    // Adds the shared null checks around a page's own fill function. A page without a grid is
    // skipped.
    auto bind = [self](GridPoolGroup* grid, auto fill) {
        if (grid)
            grid->howToUseCellData([self, fill](engine::SceneObject* go, const PoolItem& data) {
                if (go && self) fill(*self, *go, data);
            });
    };
    bind(m_PoolEquipment.get(), [](ItemListScene& scene, engine::SceneObject& go, const PoolItem& data) {
        auto* cell = go.Get<ItemEquipmentUI>();
        // Yields a pointer to the stored shared pointer; a cell without the right component or
        // data is left as it is.
        const auto* item = data.As<std::shared_ptr<ItemEquipment>>();
        if (!cell || !item) return;
        cell->SetItemEquipment(*item, true);
        engine::Ref<ItemListScene> s(&scene);
        // The cell hands its item to the callback, so the callback captures only the scene and
        // stays right when the cell is filled with another item.
        cell->SetClickCallback([s](std::shared_ptr<ItemEquipment> i) {
            if (s) s->OnEquipmentClick(std::move(i));
        });
    });
    bind(m_PoolConsumable.get(), [](ItemListScene& scene, engine::SceneObject& go, const PoolItem& data) {
        auto* cell = go.Get<ItemConsumableUI>();
        const auto* item = data.As<std::shared_ptr<ItemConsumable>>();
        if (!cell || !item) return;
        cell->SetItemConsumable(*item);
        engine::Ref<ItemListScene> s(&scene);
        cell->SetClickCallback([s](std::shared_ptr<ItemConsumable> i) {
            if (s) s->OnConsumableClick(std::move(i));
        });
    });
    bind(m_PoolShard.get(), [](ItemListScene& scene, engine::SceneObject& go, const PoolItem& data) {
        auto* cell = go.Get<ItemShardUI>();
        const auto* item = data.As<std::shared_ptr<ItemShard>>();
        if (!cell || !item) return;
        cell->SetItemShard(*item, true, true);
        engine::Ref<ItemListScene> s(&scene);
        cell->SetClickCallback([s](std::shared_ptr<ItemShard> i) {
            if (s) s->OnShardClick(std::move(i));
        });
    });
    bind(m_PoolArtifact.get(), [](ItemListScene& scene, engine::SceneObject& go, const PoolItem& data) {
        auto* cell = go.Get<ItemArtifactUI>();
        const auto* item = data.As<std::shared_ptr<ItemArtifact>>();
        if (!cell || !item) return;
        cell->SetItemArtifact(*item, true);
        engine::Ref<ItemListScene> s(&scene);
        cell->SetClickCallback([s](std::shared_ptr<ItemArtifact> i) {
            if (s) s->OnArtifactClick(std::move(i));
        });
    });
    bind(m_PoolGem.get(), [](ItemListScene& scene, engine::SceneObject& go, const PoolItem& data) {
        auto* cell = go.Get<ItemGemUI>();
        const auto* item = data.As<std::shared_ptr<ItemGem>>();
        if (!cell || !item) return;
        cell->SetItemGem(*item);
        // The check mark mirrors m_Selected, which this class sets to 1 for ticked and -1 for
        // cleared. A changed mark shows only once the cell is filled again.
        if (cell->m_GoCheck) cell->m_GoCheck->SetActive((*item)->m_Selected > 0);
        engine::Ref<ItemListScene> s(&scene);
        cell->SetClickCallback([s](std::shared_ptr<ItemGem> i) {
            if (s) s->OnGemClick(std::move(i));
        });
    });
    // Checks twice a second whether a shard can be merged and shows or hides the notice to match.
    m_TimerCheckShard = std::make_unique<ActionRepeatTimer>(kShardCheckSeconds, [self] {
        if (self && self->m_GoNotifyShard)
            self->m_GoNotifyShard->SetActive(PlayerInventory::GetInstance().HasShardToMerge());
    });
    // Runs the check once now, so the notice need not wait for the first half second.
    m_TimerCheckShard->CallTheDelegate();
}

// The data has to be loaded before OnTabActive is called, since that ends in FilterGems, which
// reads the gem list LoadData fills.
void ItemListScene::Start() {
    BaseScene::Start();
    if (m_TabItems) {
        // One listener serves four tab bars; this id comes back as the first argument of
        // OnTabActive and tells them apart.
        m_TabItems->m_TabId = TAB_ITEM;
        m_TabItems->m_Listener = static_cast<ITabListener*>(this);
    }
    for (auto [tab, id] : {std::pair{m_TabSortingGemClass.get(), TAB_GEM_CLASS_SORT},
                           std::pair{m_TabSortingGemType.get(), TAB_GEM_TYPE_SORT},
                           std::pair{m_TabSortingGemQuality.get(), TAB_GEM_QUALITY_SORT}}) {
        if (!tab) continue;
        tab->m_TabId = id;
        tab->m_Listener = static_cast<ITabListener*>(this);
        // The gem filters start with no button chosen, and a chosen one may be switched off again,
        // which leaves that filter open.
        tab->SetTabActive(-1);
        tab->m_AllowAllTabOff = true;
    }
    LoadData();
    LoadCurrentTutorial();
    // The page is opened by a direct call, so it appears even without a tab bar; the bar is then
    // set to the same button.
    OnTabActive(TAB_ITEM, TAB_BUTTON_EQUIPMENT);
    if (m_TabItems) m_TabItems->SetTabActive(TAB_BUTTON_EQUIPMENT);
}

void ItemListScene::Update() {
    // The timer advances only by the frame time passed in here.
    if (m_TimerCheckShard) m_TimerCheckShard->UpdateTimer(engine::Time::deltaTime());
}

// With FILTER_ZERO_ITEM on, the shown list is a filtered copy and sorting leaves the inventory
// alone. With it off, list refers to the inventory's own vector, so sorting reorders the inventory
// itself.
void ItemListScene::BuildEquipment(bool sort) {
    auto& inventory = PlayerInventory::GetInstance().m_LstItemEquipment;
    if (FILTER_ZERO_ITEM) m_ShownEquipment = Unused(inventory);
    auto& list = FILTER_ZERO_ITEM ? m_ShownEquipment : inventory;
    if (sort) CollectionItemHelper::SortListEquipment(list);
    // Copied after the sort, so that the grid gets the sorted order.
    if (!FILTER_ZERO_ITEM) m_ShownEquipment = list;
    // Remembered so that ReloadScrollShard can tell whether the inventory holds more items than
    // the grid shows.
    currentCountItemEquipment = static_cast<int>(m_ShownEquipment.size());
    if (m_PoolEquipment) m_PoolEquipment->setAdapter(Items(m_ShownEquipment), true);
}

// Consumables are not sorted; they keep the order of the inventory.
void ItemListScene::BuildConsumable() {
    const auto& inventory = PlayerInventory::GetInstance().m_LstItemConsumable;
    m_ShownConsumable = FILTER_ZERO_ITEM ? Owned(inventory) : inventory;
    currentCountItemConsumable = static_cast<int>(m_ShownConsumable.size());
    if (m_PoolConsumable) m_PoolConsumable->setAdapter(Items(m_ShownConsumable), true);
}

// Follows the same copy-or-reference scheme as BuildEquipment, but keeps items by number alone and
// sorts on each call.
void ItemListScene::BuildShard() {
    auto& inventory = PlayerInventory::GetInstance().m_LstItemShard;
    if (FILTER_ZERO_ITEM) m_ShownShard = Owned(inventory);
    auto& list = FILTER_ZERO_ITEM ? m_ShownShard : inventory;
    CollectionItemHelper::SortListShard(list);
    if (!FILTER_ZERO_ITEM) m_ShownShard = list;
    currentCountItemShard = static_cast<int>(m_ShownShard.size());
    if (m_PoolShard) m_PoolShard->setAdapter(Items(m_ShownShard), true);
}

// Stores no count, because ReloadScrollShard rebuilds the artifacts each time instead of comparing
// sizes. Without sort the list keeps the order it has in the inventory.
void ItemListScene::BuildArtifact(bool sort) {
    auto& inventory = PlayerInventory::GetInstance().m_LstItemArtifact;
    if (FILTER_ZERO_ITEM) m_ShownArtifact = Unused(inventory);
    auto& list = FILTER_ZERO_ITEM ? m_ShownArtifact : inventory;
    if (sort) CollectionItemHelper::SortListArtifact(list);
    if (!FILTER_ZERO_ITEM) m_ShownArtifact = list;
    if (m_PoolArtifact) m_PoolArtifact->setAdapter(Items(m_ShownArtifact), true);
}

void ItemListScene::BuildGems(bool sort) {
    // Drops gems in use whatever FILTER_ZERO_ITEM says. The list is a copy, so sorting it leaves
    // the inventory's order alone, but its pointers are shared, so a tick set on a gem here is set
    // on the inventory's gem as well.
    lstGem = Unused(PlayerInventory::GetInstance().m_LstItemGem);
    currentCountItemGem = static_cast<int>(lstGem.size());
    if (sort) CollectionItemHelper::SortListGem(lstGem);
    ShowGems(lstGem);
}

// Refills the five grids from the inventory. The gem grid gets the unfiltered list at this point;
// Start and OnGemList follow with OnTabActive, which applies the filters again.
void ItemListScene::LoadData() {
    BuildEquipment(true);
    BuildConsumable();
    BuildShard();
    BuildArtifact(true);
    BuildGems(true);
}

void ItemListScene::ShowGems(const List<ItemGem>& gems) {
    if (m_PoolGem) m_PoolGem->setAdapter(Items(gems), true);
}

// Overwrites the title that ShowPage set with the name of a gem set. OnTabActive passes -1 when
// the chosen button is outside 1 to 15.
void ItemListScene::SetTitleForPanelGem(int setType) {
    if (m_textTitle) m_textTitle->SetText(DbManager::GetInstance().GetSetGemNameById(setType));
}

// Hides the five groups, then shows the one whose id matches. An unknown id leaves them all hidden
// and the title as it was.
void ItemListScene::ShowPage(int buttonTabId) {
    for (auto* group : {m_GroupEquipment.get(), m_GroupConsumable.get(), m_GroupShard.get(),
                        m_GroupArtifact.get(), m_GroupGem.get()})
        if (group) group->SetActive(false);
    struct Page {
        int id;
        const char* title;
        engine::SceneObject* group;
    };
    const Page pages[] = {{TAB_BUTTON_EQUIPMENT, kTabEquipment, m_GroupEquipment.get()},
                          {TAB_BUTTON_CONSUMABLE, kTabItems, m_GroupConsumable.get()},
                          {TAB_BUTTON_SHARD, kTabShards, m_GroupShard.get()},
                          {TAB_BUTTON_ARTIFACT, kTabArtifacts, m_GroupArtifact.get()},
                          {TAB_BUTTON_GEM, kTabGems, m_GroupGem.get()}};
    for (const Page& page : pages) {
        if (page.id != buttonTabId) continue;
        if (m_textTitle) m_textTitle->SetText(I2LanguagesHelper::GetTranslation(page.title));
        if (page.group) page.group->SetActive(true);
        // The gem page trades the list background and the heroes button for its help button; the
        // other pages do the reverse.
        const bool gem = page.id == TAB_BUTTON_GEM;
        if (m_GoButtonDictArtifact) m_GoButtonDictArtifact->SetActive(page.id == TAB_BUTTON_ARTIFACT);
        if (m_GoImageBgrList) m_GoImageBgrList->SetActive(!gem);
        if (m_GoButtonHeroHead) m_GoButtonHeroHead->SetActive(!gem);
        if (m_GoHelpGem) m_GoHelpGem->SetActive(gem);
        // Opening the shard page is what completes this tutorial step; the hand shown for it
        // carries no callback of its own.
        if (page.id == TAB_BUTTON_SHARD && StepId() == TutorialAction::ACT_SCENE_BAG_OPEN_TAB_SHARD)
            DoneTutorialAction();
    }
}

// Receives the clicks of the page bar and the three gem filter bars. A filter bar only stores its
// choice; the gem list itself is worked out by FilterGems at the end.
void ItemListScene::OnTabActive(int tabId, int buttonTabId) {
    switch (tabId) {
        case TAB_ITEM:
            ShowPage(buttonTabId);
            break;
        case TAB_GEM_CLASS_SORT:
            // Button ids 1 to 5 are cast straight to the class, so button 3 gives the class with
            // value 3. Other ids, such as -1, give UNKNOWN. The quality bar follows the same rule.
            sortByGemClass = buttonTabId >= 1 && buttonTabId <= 5 ? static_cast<HeroClass>(buttonTabId)
                                                                  : HeroClass::UNKNOWN;
            break;
        case TAB_GEM_TYPE_SORT:
            // Stored unchanged: FilterGems takes 0 or less as no set filter, while the title is
            // limited to sets 1 to 15.
            sortBySetGemType = buttonTabId;
            SetTitleForPanelGem(buttonTabId >= 1 && buttonTabId <= 15 ? buttonTabId : -1);
            break;
        case TAB_GEM_QUALITY_SORT:
            sortByGemQuality = buttonTabId >= 1 && buttonTabId <= 5
                                   ? static_cast<EquipmentQuality>(buttonTabId)
                                   : EquipmentQuality::UNKNOWN;
            break;
        default:
            break;
    }
    // Runs after a page change as well, so switching pages also clears the ticks.
    FilterGems();
}

// Rebuilds lstGemFilterNew from lstGem, keeping the gems that pass the three filters together:
// with set 4 and class 2 chosen, a gem of set 4 and class 1 is dropped.
void ItemListScene::FilterGems() {
    lstGemFilterNew.clear();
    for (const auto& gem : lstGem) {
        if (sortBySetGemType > 0 && gem->m_SetType != sortBySetGemType) continue;
        // A stored class value above 998 turns this test off, and a quality value above 9998 turns
        // off the next one.
        if (static_cast<int>(sortByGemClass) <= 998 && gem->m_Class != sortByGemClass) continue;
        if (static_cast<int>(sortByGemQuality) <= 9998 && gem->m_Quality != sortByGemQuality) continue;
        lstGemFilterNew.push_back(gem);
    }
    // Makes the next press of select-all tick rather than clear.
    selectAll = 1;
    // Only gems that pass the filters are cleared. A hidden gem may keep an old tick, but selling
    // reads the filtered list alone, and the tick is cleared when the gem comes back into view.
    for (const auto& gem : lstGemFilterNew)
        if (gem->m_NftId < 1) gem->m_Selected = -1;
    ShowGems(lstGemFilterNew);
    engine::Debug::Log("------------ Gem Count All: " + std::to_string(lstGem.size()));
    engine::Debug::Log("------------ Gem Count After Sort: " + std::to_string(lstGemFilterNew.size()));
}

void ItemListScene::ButtonBackClick() { Utils::LoadHome2Scene(PopupId::PopupNone); }

void ItemListScene::ButtonHeroesClick() { HubEntries::Go(TeleportEx::GateWayID::HeroListNewScene); }

void ItemListScene::ButtonDictArtifactClick() { PopupShowAllArtifact::ShowUp(); }

void ItemListScene::ButtonHelpGem() { PopupHelp::showYourselfWithKey(kHelpGemKey); }

// Works as a toggle: selectAll at 1 means this press ticks and sets it to -1, so the next press
// clears. Only the filtered gems are touched, and NFT gems are passed over both ways.
void ItemListScene::ButtonSelectAllGem() {
    const bool tick = selectAll > 0;
    selectAll = tick ? -1 : 1;
    for (const auto& gem : lstGemFilterNew) {
        if (gem->m_NftId >= 1) continue;
        if (!tick)
            gem->m_Selected = -1;
        else if (Sellable(*gem))
            gem->m_Selected = 1;
    }
    // Fills the cells again, since the check marks are drawn only during a fill.
    ShowGems(lstGemFilterNew);
}

void ItemListScene::ButtonSellGemAll() {
    engine::Ref<ItemListScene> self(this);
    PopupMessage::ShowUp(
        "Do you really want to sell all non-nft gem item?", "OK",
        [self] {
            if (!self || !self->m_DataSender) return;
            // The ids are gathered when the player confirms, not when the popup opens. They cover
            // the ticked gems among the filtered ones, not the whole bag.
            std::vector<int64_t> ids;
            for (const auto& gem : self->lstGemFilterNew)
                if (gem->m_Selected >= 1) ids.push_back(gem->GemId());
            self->m_DataSender->SellGem(ids);
        },
        I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
}

void ItemListScene::OnEquipmentClick(std::shared_ptr<ItemEquipment> item) {
    if (!item) return;
    engine::Debug::Log("------ Click on item: " + std::to_string(item->m_ItemKey));
    PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
}

void ItemListScene::OnArtifactClick(std::shared_ptr<ItemArtifact> item) {
    if (!item) return;
    engine::Debug::Log("------ Click on item: " + std::to_string(item->m_ItemKey));
    PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
}

// Shows the gem's details for each gem, and adds a Sell action only where Sellable allows it. The
// sale needs a second confirmation, and its result arrives as GEM_SELL.
void ItemListScene::OnGemClick(std::shared_ptr<ItemGem> item) {
    if (!item) return;
    engine::Debug::Log("------ Click on item: " + std::to_string(item->m_ItemKey));
    PopupItemInfo* popup = PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
    if (!popup || !Sellable(*item)) return;
    engine::Ref<ItemListScene> self(this);
    // The id is copied out, so the callbacks need not hold the gem itself.
    const int64_t id = item->GemId();
    popup->SetAction("Sell", [self, id] {
        PopupMessage::ShowUp(
            "Do you really want to sell this gem?", "OK",
            [self, id] {
                if (self && self->m_DataSender) self->m_DataSender->SellGem(id);
            },
            I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
    });
}

void ItemListScene::OnConsumableClick(std::shared_ptr<ItemConsumable> item) {
    if (!item) return;
    engine::Debug::Log("------ Click on item: " + std::to_string(item->m_ItemKey));
    if (item->m_TypeConsume == ItemConsumable::TYPE_CONSUME_CHOOSE_ONE) {
        // The choices of such a box come from the server, so no details open yet. The box is
        // remembered here, and OnChoiceList opens its popup when ITEM_SPECIAL_LIST arrives.
        currIC = item;
        if (m_DataSender) m_DataSender->GetListItemSpecial(item->m_ItemKey);
    } else if (PopupItemInfo* popup = PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN)) {
        // Only items of this type get a Use action; the rest show their details alone.
        if (item->m_TypeConsume == ItemConsumable::TYPE_CONSUME_USE_DIRECTLY)
            popup->SetAction(I2LanguagesHelper::GetTranslation("LBL_USE"),
                             [item] { PopupUseItemConsume::ShowUp(item); });
    }
    // Reached by choose-one boxes as well. A price below 1 means the item cannot be sold.
    if (item->m_SellPrice < 1) return;
    // A second popup above the first, for the sale.
    if (PopupItemInfo* sell = PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN))
        sell->SetAction(I2LanguagesHelper::GetTranslation("LBL_SELL"), [item] {
            PopupSellItem::ShowUp(item, item->m_Number, ShopCurrencyType::GOLD, item->m_SellPrice);
        });
}

void ItemListScene::OnShardClick(std::shared_ptr<ItemShard> item) {
    if (!item) return;
    engine::Debug::Log("------ Click on item: " + std::to_string(item->m_ItemKey));
    auto step = TutorialManager::GetInstance().GetCurrentTutorialAction();
    // During this tutorial step the details are skipped and the summon popup opens directly.
    if (step && dynamic_cast<TutorialCombieShardHero*>(step.get())) {
        PopupSummonShard::ShowUp(item, true);
        return;
    }
    PopupItemInfo* popup = PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
    // Too few shards leave the popup without an action: 30 owned with 50 required shows details
    // only, while exactly 50 is enough.
    if (!popup || item->m_Number < item->m_RequireToMerge) return;
    const int type = item->m_ShardType;
    const char* title = type == ItemShard::TYPE_SHARD_ARTIFACT || type == ItemShard::TYPE_SHARD_GEM
                            ? "Recruit"
                        : type == ItemShard::TYPE_SHARD_HERO ? "Summon"
                                                             : "";
    popup->SetAction(title, [item, type] {
        PopupSummonShard* summon = PopupSummonShard::ShowUp(item, false);
        // The cap covers shard types from TYPE_SHARD_HERO to TYPE_SHARD_GEM. It only lowers the
        // popup's limit; a limit at or below kSummonAtOnce stays as it is.
        if (!summon || type < ItemShard::TYPE_SHARD_HERO || type > ItemShard::TYPE_SHARD_GEM) return;
        if (summon->m_Limit > kSummonAtOnce) {
            summon->m_Limit = kSummonAtOnce;
            summon->SetItemNumber(kSummonAtOnce);
        }
    });
}

// Handles the replies to this screen's requests, after the base class has seen the event. A reply
// that cannot be parsed is dropped without changing the grids.
void ItemListScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::ITEM_SUMMON: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply) return;
            m_BonusModel = BonusModel::ParseBonusReceived(reply->aLong(), true);
            // A reward with heroes waits for a fresh hero list, and HERO_LIST then shows it.
            // Without heroes, or without a parsed bonus, ShowBonus runs at once.
            if (m_BonusModel && !m_BonusModel->m_LstBonusHero.empty()) {
                if (m_DataSender) m_DataSender->HeroRequestList();
            } else {
                ShowBonus();
            }
            break;
        }
        case DataSender::HERO_LIST:
            // Uses the bonus kept in m_BonusModel, as this reply's own data is not read here.
            ShowBonus();
            break;
        case DataSender::ITEM_SPECIAL_LIST:
            OnChoiceList(data);
            break;
        case DataSender::ITEM_GEM_LIST:
            OnGemList(data);
            break;
        case DataSender::GEM_SELL: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply) return;
            PopupShowBonusEffect::ShowUp(BonusModel::ParseBonusReceived(reply->aLong(), true));
            LoadData();
            // The grids are reloaded at once, and the gem list is then asked for anew; OnGemList
            // replaces the inventory's gems when it arrives.
            if (m_DataSender) m_DataSender->ItemGemRequestList();
            break;
        }
        default:
            break;
    }
}

// Merges a box's own rewards with those sent by the server and offers them for a choice. The first
// vector holds the encoded rewards and one string per reward, the second one flag per reward.
void ItemListScene::OnChoiceList(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // The box is known only from currIC, set by the click that sent the request; without it the
    // reply has no use.
    if (!reply || !currIC) return;
    const auto& vectors = reply->aVector();
    if (vectors.size() < 2) {
        engine::Debug::Log("LstCommovecter thieu");
        return;
    }
    const auto& rewards = vectors[0];
    const auto& flags = vectors[1].aLong();
    // Flags and strings are read with one index further down, so their counts must agree.
    if (flags.size() != rewards.aString().size()) {
        engine::Debug::Log("Count of ListCommovector 1 != listcommonvecter 2 ");
        return;
    }
    std::vector<ModelObject> serverRewards;
    if (!rewards.aLong().empty() && !rewards.aString().empty()) {
        if (auto preview = BonusModel::ParseBonusPreview(rewards.aLong()))
            serverRewards = preview->ToListModelObject(false);
        // Completes the check for the loop below: rewards, flags and strings now have equal
        // length. A preview that fails to parse leaves no rewards and stops here as well.
        if (serverRewards.size() != flags.size()) {
            engine::Debug::Log("Thieu stage of bonus");
            return;
        }
    }
    auto list = std::make_shared<std::vector<std::shared_ptr<GameItemTickData>>>();
    if (currIC->m_BonusPreview) {
        const auto own = currIC->m_BonusPreview->ToListModelObject(false);
        engine::Debug::Log("Number item in db: " + std::to_string(own.size()));
        // The box's own rewards go in first, without flag or string. With 2 of them, the server's
        // first reward lands at position 2.
        for (const auto& object : own) list->push_back(std::make_shared<GameItemTickData>(0, object));
    }
    engine::Debug::Log("Number item in sever: " + std::to_string(serverRewards.size()));
    // Only a flag of exactly 1 counts as set.
    for (size_t i = 0; i < serverRewards.size(); ++i)
        list->push_back(
            std::make_shared<GameItemTickData>(0, serverRewards[i], flags[i] == 1, rewards.aString()[i]));
    currIC->m_BonusPreviewSpecial = list;

    PopupItemInfo* popup = PopupItemInfo::ShowUp(currIC, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
    if (!popup) return;
    engine::Ref<ItemListScene> self(this);
    // Copied, because a click on another box replaces currIC while this popup's callbacks still
    // refer to this one.
    auto box = currIC;
    // Using the box takes three steps: Use opens the amount popup, the amount opens the picker
    // over the merged list, and the pick sends box key, amount and index to the server.
    popup->SetAction(I2LanguagesHelper::GetTranslation("LBL_USE"), [self, box, list] {
        PopupUseItemConsume::ShowUp(box, [self, box, list](int number) {
            PopupSelectGameItem* picker = PopupSelectGameItem::ShowUp(*list, number);
            if (!picker) return;
            picker->m_ItemPickedCb = [self, box, number](int index) {
                if (self && self->m_DataSender)
                    self->m_DataSender->ItemConsumableUsed2(box->m_ItemKey, number, index);
            };
        });
    });
}

// Replaces the inventory's gems, then reloads the grids from it, in that order, or they would show
// the old gems. The gem page opens whichever page was showing, and the chosen gem filters stay in
// force.
void ItemListScene::OnGemList(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    PlayerInventory::GetInstance().SetItemGemModels(ItemGem::FromGemList(*reply));
    LoadData();
    OnTabActive(TAB_ITEM, TAB_BUTTON_GEM);
    if (m_TabItems) m_TabItems->SetTabActive(TAB_BUTTON_GEM);
}

void ItemListScene::ShowBonus() {
    // Refreshes the grids first, so they are up to date behind the reward popup.
    ReloadScrollShard();
    PopupShowBonusEffect* popup = PopupShowBonusEffect::ShowUp(m_BonusModel);
    if (!popup || StepId() != TutorialAction::ACT_CLICK_CLOSE_POPUP_REWARD) return;
    engine::Ref<ItemListScene> self(this);
    // In the reward step of the tutorial, closing the popup is what moves the tutorial on.
    popup->m_CloseClickCb = [self] {
        if (self) self->DoneTutorialAction();
    };
}

// Refreshes the grids after a reward at the least cost. A grid showing fewer items than the
// inventory holds is rebuilt: 8 shown against 9 held means a rebuild. Otherwise only its visible
// cells are filled again. Items filtered out as used up also make the inventory larger, so they
// too lead to a rebuild.
void ItemListScene::ReloadScrollShard() {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    if (m_PoolShard) m_PoolShard->reloadDataToVisibleCell();
    if (currentCountItemConsumable < static_cast<int>(inventory.m_LstItemConsumable.size()))
        BuildConsumable();
    else if (m_PoolConsumable)
        m_PoolConsumable->reloadDataToVisibleCell();
    // No count is kept for artifacts, so they are rebuilt each time, without sorting.
    BuildArtifact(false);
    if (currentCountItemGem < static_cast<int>(inventory.m_LstItemGem.size())) {
        BuildGems(true);
    } else if (m_PoolGem) {
        m_PoolGem->reloadDataToVisibleCell();
    }
    if (currentCountItemEquipment < static_cast<int>(inventory.m_LstItemEquipment.size())) {
        // Rebuilt from unused pieces whatever FILTER_ZERO_ITEM says.
        m_ShownEquipment = Unused(inventory.m_LstItemEquipment);
        currentCountItemEquipment = static_cast<int>(m_ShownEquipment.size());
        if (m_PoolEquipment) m_PoolEquipment->setAdapter(Items(m_ShownEquipment), true);
    } else if (m_PoolEquipment) {
        m_PoolEquipment->reloadDataToVisibleCell();
    }
    if (currentCountItemShard < static_cast<int>(inventory.m_LstItemShard.size()))
        BuildShard();
    else if (m_PoolShard)
        m_PoolShard->reloadDataToVisibleCell();
}

// Gives only the cells active in the grid at the moment, so the tutorial can point only at a shard
// that has a cell; without a grid the list is empty.
std::vector<engine::SceneObject*> ItemListScene::ShardCells() const {
    return m_PoolShard ? m_PoolShard->getListGoCellActive() : std::vector<engine::SceneObject*>{};
}

// Places the tutorial hand for the steps that belong to this screen. Some steps finish through the
// done callback given to the hand, others through the action the player then takes.
void ItemListScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct) return;
    engine::Ref<ItemListScene> self(this);
    auto done = [self] {
        if (self) self->DoneTutorialAction();
    };
    // Does nothing when the target is null or has no Button of its own, so the cases below can
    // pass on lookups that may fail.
    auto hand = [](engine::SceneObject* target, float rotation, std::function<void()> cb) {
        if (auto* button = target ? target->Get<engine::Button>() : nullptr)
            HandTutorial::LoadHandWithAction(button, rotation, kHandScale, std::move(cb), true);
    };
    switch (tutAct->m_ActionID) {
        case TutorialAction::ACT_BACK_SCENE:
            hand(m_GoButtonBack.get(), -120, done);
            break;
        case TutorialAction::ACT_SCENE_BAG_OPEN_TAB_SHARD:
            // No callback is passed, since ShowPage completes this step once the shard page opens.
            if (m_BtnTabShard) hand(m_BtnTabShard->sceneObject(), 0, {});
            break;
        case TutorialAction::ACT_SCENE_BAG_COMBIE_SHARD_HEROES: {
            const int key = StepShardKey(*tutAct);
            for (engine::SceneObject* go : ShardCells()) {
                auto* cell = go->Get<ItemShardUI>();
                if (!cell || !cell->m_ItemShard) continue;
                engine::Debug::Log(std::to_string(cell->m_ItemShard->m_ShardType) + " " +
                                   std::to_string(cell->m_ItemShard->m_ItemKey));
                if (cell->m_ItemShard->m_ShardType == ItemShard::TYPE_SHARD_HERO &&
                    cell->m_ItemShard->m_ItemKey == key) {
                    hand(go, 0, {});
                    // Leaves at the first match, which also skips the reset below.
                    return;
                }
            }
            // Without a cell for the wanted hero shard the step has nothing to point at, so the
            // tutorial is reset.
            TutorialManager::GetInstance().Reset();
            break;
        }
        case TutorialAction::ACT_SUMMON_HERO_SHARD_1: {
            const int key = StepShardKey(*tutAct);
            for (engine::SceneObject* go : ShardCells()) {
                auto* cell = go->Get<ItemShardUI>();
                if (!cell || !cell->m_ItemShard) continue;
                engine::Debug::LogError("Item key: " + std::to_string(cell->m_ItemShard->m_ItemKey));
                // Compares the key alone, not the shard type, and leaves the tutorial running when
                // nothing matches.
                if (cell->m_ItemShard->m_ItemKey == key) hand(go, 0, done);
            }
            break;
        }
        case TutorialAction::ACT_SUMMON_HERO_SHARD_2:
        // Both steps point into an open popup and differ only in the popup's name and the path of
        // its button. The popup is searched among the canvas's children by its instance name, so
        // renaming its template or button would leave the step without a hand.
        case TutorialAction::ACT_SUMMON_HERO_SHARD_3: {
            const bool info = tutAct->m_ActionID == TutorialAction::ACT_SUMMON_HERO_SHARD_2;
            engine::SceneObject* canvas = m_Canvas ? m_Canvas->sceneObject() : sceneObject();
            for (int i = 0; i < canvas->childCount(); ++i) {
                engine::SceneObject* child = canvas->GetChild(i);
                if (child->name() != (info ? "PopupItemInfo(Clone)" : "PopupSummonShard(Clone)")) continue;
                hand(child->FindChild(info ? "Content/PanelButton/ButtonAction1" : "Content/ButtonSummon"), 0,
                     done);
            }
            break;
        }
        default:
            break;
    }
}

// Registers the screen's template and the scene that creates it. The paths used for fields, clicks
// and captions have to match the names given to the children built below them.
void ItemListScene::RegisterScene() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // Describes one page through member pointers, so that a single loop can wire and build the
    // five pages.
    struct Page {
        const char* group;
        engine::Ref<engine::SceneObject> ItemListScene::*groupField;
        engine::Ref<GridPoolGroup> ItemListScene::*grid;
        const char* cell;
    };
    // Static, because the layout function uses the table without capturing it and may run after
    // this method has returned.
    static const Page kPages[] = {
        {"GroupEquipment", &ItemListScene::m_GroupEquipment, &ItemListScene::m_PoolEquipment,
         ItemCellTemplates::kEquipmentUIPath},
        {"GroupConsumable", &ItemListScene::m_GroupConsumable, &ItemListScene::m_PoolConsumable,
         ItemCellTemplates::kConsumableUIPath},
        {"GroupShard", &ItemListScene::m_GroupShard, &ItemListScene::m_PoolShard,
         ItemCellTemplates::kShardUIPath},
        {"GroupArtifact", &ItemListScene::m_GroupArtifact, &ItemListScene::m_PoolArtifact,
         ItemTemplates::kArtifactCellPath},
        {"GroupGem", &ItemListScene::m_GroupGem, &ItemListScene::m_PoolGem, ItemTemplates::kGemCellPath},
    };
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        // The root is built inactive; the scene function at the end turns it on once the template
        // has been instantiated.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<ItemListScene>();
        b.Ref(&ItemListScene::m_Canvas, "")
            .Ref(&ItemListScene::m_TabItems, "TabItems")
            .Ref(&ItemListScene::m_TabSortingGemClass, "GroupGem/TabClass")
            .Ref(&ItemListScene::m_TabSortingGemType, "GroupGem/TabType")
            .Ref(&ItemListScene::m_TabSortingGemQuality, "GroupGem/TabQuality")
            .Ref(&ItemListScene::m_GoButtonBack, "ButtonBack")
            .Ref(&ItemListScene::m_GoButtonHeroHead, "ButtonHeroHead")
            .Ref(&ItemListScene::m_TransformContentShard, "GroupShard/ScrollView/Viewport/Content")
            .Ref(&ItemListScene::m_textTitle, "TextTitle")
            .Ref(&ItemListScene::m_GoNotifyShard, "NotifyShard")
            .Ref(&ItemListScene::m_GoButtonDictArtifact, "ButtonDictArtifact")
            .Ref(&ItemListScene::m_GoImageBgrList, "ImageBgrList")
            .Ref(&ItemListScene::m_BtnTabShard, "TabItems/TabShard")
            .Ref(&ItemListScene::m_GoHelpGem, "ButtonHelpGem");
        // The grid component is looked up on the ScrollView node inside each page's group.
        for (const Page& page : kPages)
            b.Ref(page.groupField, page.group).Ref(page.grid, std::string(page.group) + "/ScrollView");
        FrameTemplates::BindClick(b, "ButtonBack", &ItemListScene::ButtonBackClick);
        FrameTemplates::BindClick(b, "ButtonHeroHead", &ItemListScene::ButtonHeroesClick);
        FrameTemplates::BindClick(b, "ButtonDictArtifact", &ItemListScene::ButtonDictArtifactClick);
        FrameTemplates::BindClick(b, "ButtonHelpGem", &ItemListScene::ButtonHelpGem);
        FrameTemplates::BindClick(b, "GroupGem/ButtonSelectAll", &ItemListScene::ButtonSelectAllGem);
        FrameTemplates::BindClick(b, "GroupGem/ButtonSellAll", &ItemListScene::ButtonSellGemAll);

        b.Child("ImageBgrList", [](TreeBuilder& i) {
            Centred(i, {0, -60}, {1040, 480});
            Faces::Add(i, Faces::kPanel);
        });
        TextChild(b, "TextTitle", {0, 290}, {500, 50}, 30);
        // The top row's buttons, each captioned with what it opens.
        struct TopButton {
            const char* name;
            float x;
            const char* key;
        };
        for (const TopButton& top :
             {TopButton{"ButtonBack", -510, "LBL_BACK"}, TopButton{"ButtonHeroHead", 515, "LBL_HEROES"},
              TopButton{"ButtonDictArtifact", 410, "LBL_BAG_ARTIFACT_LIST"},
              TopButton{"ButtonHelpGem", 300, "LBL_HELP"}}) {
            ButtonChild(b, top.name, {top.x, 280}, {96, 56}, "Text");
            FrameTemplates::BindCaption(b, std::string(top.name) + "/Text", top.key);
            // Reports false when the node has no Text component.
            b.Link(std::string(top.name) + "/Text", [](engine::SceneObject* target) {
                auto* text = target->Get<engine::Text>();
                if (text) text->SetFontSize(18);
                return text != nullptr;
            });
        }
        // The button ids given here are the ones ShowPage matches, and the caption keys double as
        // the page titles.
        TabTemplates::TabBarChild(b, "TabItems", {0, 220}, {800, 60}, {150, 56},
                                  {{"TabEquipment", TAB_BUTTON_EQUIPMENT, -320, kTabEquipment},
                                   {"TabConsumable", TAB_BUTTON_CONSUMABLE, -160, kTabItems},
                                   {"TabShard", TAB_BUTTON_SHARD, 0, kTabShards},
                                   {"TabArtifact", TAB_BUTTON_ARTIFACT, 160, kTabArtifacts},
                                   {"TabGem", TAB_BUTTON_GEM, 320, kTabGems}});
        // The notice sits on the shard tab's corner.
        b.Child("NotifyShard", [](TreeBuilder& n) {
            Centred(n, {65, 240}, {20, 20});
            // Stays hidden until the check set up in Awake finds a shard to merge.
            n.Active(false);
            Faces::Add(n, Faces::kDot);
        });
        for (const Page& page : kPages) {
            const bool gem = page.grid == &ItemListScene::m_PoolGem;
            b.Child(page.group, [&](TreeBuilder& g) {
                // Each group fills the screen and starts hidden; ShowPage turns one of them on.
                g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
                // The gem grid is 280 high instead of 460 and sits lower. Its top edge is at -10
                // rather than 170, which leaves room for the filter bars at 170, 115 and 60.
                ItemTemplates::BuildItemGrid(g, std::string(page.group) + "/ScrollView",
                                             {0, gem ? -150.f : -60.f}, {1000, gem ? 280.f : 460.f},
                                             page.cell, 8);
                if (!gem) return;
                ItemTemplates::FilterBar(g, "GroupGem/TabClass", {0, 170}, "Class", 5, [](int id) {
                    // Uses the same cast from button id to class as OnTabActive, so the icon shows
                    // the class the button filters by.
                    return ResourceHelper::LoadClassSprite(static_cast<HeroClass>(id));
                });
                ItemTemplates::GemFilterBars(g, "GroupGem/TabType", "GroupGem/TabQuality", {0, 115}, {0, 60});
                ButtonChild(g, "ButtonSelectAll", {-200, -285}, {200, 50}, "Text");
                ButtonChild(g, "ButtonSellAll", {200, -285}, {200, 50}, "Text");
                FrameTemplates::BindCaption(g, "GroupGem/ButtonSelectAll/Text", "LBL_BAG_SELECT_ALL");
                FrameTemplates::BindCaption(g, "GroupGem/ButtonSellAll/Text", "LBL_BAG_SELL_ALL");
            });
        }
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // Without an instance the scene is left empty.
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
