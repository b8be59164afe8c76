/*
 * Decides from the shown hero, the inventory and the player's currencies which notice objects are
 * switched on. SetHeroModel stores the hero and checks at once; after that Update feeds a timer
 * whose callback runs CheckForNotification again. Each rule is a const method that only answers
 * yes or no, while CheckForNotification alone touches the scene objects. The breakthrough and
 * awakening rules run once per SetHeroModel, guarded by _needCheckFusingCondition, so later
 * changes to materials or currency don't alter those two notices until the hero is set again.
 */
#include "heroes/info/HeroNotificationChecker.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "heroes/EpicEquipment.h"
#include "heroes/HeroMaxLevel.h"
#include "heroes/info/HeroAwakenData.h"
#include "heroes/info/PanelHeroGem.h"
#include "state/context/GameContext.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"
#include "state/models/FusingHeroSet.h"
#include "state/models/HeroModel.h"
#include "state/models/UpgradeHeroData.h"

namespace {

constexpr int kLevelSpecialEquip = 140;
constexpr int kLevelGem = 100;

// An unset notice object is skipped, so a screen may leave out those it doesn't show.
void Switch(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool Taken(const std::vector<int64_t>& taken, int64_t id) {
    return std::find(taken.begin(), taken.end(), id) != taken.end();
}

std::array<int64_t, 4> GemSlots(const HeroModel& hero) {
    return {hero.m_GemSlot1Key, hero.m_GemSlot2Key, hero.m_GemSlot3Key, hero.m_GemSlot4Key};
}

}  // namespace

HeroNotificationChecker::HeroNotificationChecker()
    : m_ActionRepeatTimer(INTERVAL_CHECK, [this] { CheckForNotification(); }) {}

// Delegating to the default constructor binds the timer callback to the new object; the assignment
// then copies the rest.
HeroNotificationChecker::HeroNotificationChecker(const HeroNotificationChecker& other)
    : HeroNotificationChecker() {
    *this = other;
}

HeroNotificationChecker& HeroNotificationChecker::operator=(const HeroNotificationChecker& other) {
    if (this == &other) return *this;
    m_GoNotifyPoint = other.m_GoNotifyPoint;
    m_GoNotifySuit = other.m_GoNotifySuit;
    m_GoNotifyBreakThrough = other.m_GoNotifyBreakThrough;
    m_GoNotifyEnable = other.m_GoNotifyEnable;
    m_GoNotifyAwaken = other.m_GoNotifyAwaken;
    m_GoNotifyGem = other.m_GoNotifyGem;
    m_GoNotifySpecialEquip = other.m_GoNotifySpecialEquip;
    // Only the elapsed time is copied. Copying the whole timer would bring along a callback that
    // holds the other checker's this pointer, and it would then check the wrong object or a
    // destroyed one.
    m_ActionRepeatTimer.mCountTime = other.m_ActionRepeatTimer.mCountTime;
    _heroModel = other._heroModel;
    _needCheckFusingCondition = other._needCheckFusingCondition;
    return *this;
}

// Null is allowed: every rule is then false and the notices go off.
void HeroNotificationChecker::SetHeroModel(std::shared_ptr<HeroModel> hm) {
    _heroModel = std::move(hm);
    _needCheckFusingCondition = true;
    CheckForNotification();
}

void HeroNotificationChecker::Update(float deltaTime) { m_ActionRepeatTimer.UpdateTimer(deltaTime); }

void HeroNotificationChecker::CheckForNotification() {
    Switch(m_GoNotifyPoint, ShouldMakeNotificationOnHeroPoint());
    Switch(m_GoNotifySuit, ShouldMakeNotificationOnHeroSuit());
    if (_needCheckFusingCondition) {
        _needCheckFusingCondition = false;
        Switch(m_GoNotifyBreakThrough, ShouldMakeNotificationOnHeroBreakThroughProgress());
        Switch(m_GoNotifyAwaken, ShouldMakeNotificationOnHeroAwakenProgress());
    }
    Switch(m_GoNotifySpecialEquip, ShouldMakeNotificationOnSpecialEquip());
    Switch(m_GoNotifyGem, ShouldMakeNotificationOnHeroGem());
}

// Two kinds of upgrade share this notice. Below m_MaxLevel the next level costs spirit; at
// m_MaxLevel the next step is a tier, paid in promotion stones, as long as m_MaxTier isn't
// reached. Both costs come from the row of the next level: a hero at level 40 with m_MaxLevel 40
// reads the tier cost in row 41. At the star's own level limit there is nothing to buy.
bool HeroNotificationChecker::ShouldMakeNotificationOnHeroPoint() const {
    if (!_heroModel) return false;
    const HeroModel& hero = *_heroModel;
    if (hero.m_Level >= HeroModel::GetMaxLevelByStar(hero.m_Star)) return false;
    auto row = DbManager::GetInstance().GetLevelUpgradeRequirement(hero.m_Level + 1);
    if (!row) return false;
    const GameContext& context = GameContext::GetIntance();
    if (hero.m_Level < hero.m_MaxLevel) return context.m_Spirit >= row->m_SpiritCost;
    if (hero.m_Tier >= hero.m_MaxTier) return false;
    return context.m_PromotionStone >= row->m_TierUpgradeStoneCost;
}

bool HeroNotificationChecker::ShouldMakeNotificationOnHeroSuit() const {
    if (!_heroModel) return false;
    const HeroModel& hero = *_heroModel;
    struct Slot {
        int key;
        EquipmentType type;
    };
    const std::array<Slot, 4> slots{{{hero.m_ArmorKey, EquipmentType::ARMOR},
                                     {hero.m_WeaponKey, EquipmentType::WEAPON},
                                     {hero.m_AccessoryKey, EquipmentType::ACCESSORY},
                                     {hero.m_ShoesKey, EquipmentType::SHOES}}};
    const PlayerInventory& inventory = PlayerInventory::GetInstance();
    // A key below 1 means the slot is empty. One empty slot with an unused item of its type is
    // enough; better items for filled slots don't count.
    for (const Slot& slot : slots)
        if (slot.key < 1 && inventory.CountUnusedItemEquipmentByType(slot.type) > 0) return true;
    return false;
}

std::vector<int64_t> HeroNotificationChecker::FindHeroModelInListByStarAndFaction(
    const std::vector<std::shared_ptr<HeroModel>>& heroes, int star, int faction,
    const std::vector<int64_t>& taken) {
    // The star must match exactly in either case; UNKNOWN lifts only the faction condition.
    const bool anyFaction = faction == static_cast<int>(HeroFaction::UNKNOWN);
    std::vector<int64_t> ids;
    for (const auto& hero : heroes) {
        if (!hero || hero->m_Star != star || Taken(taken, hero->m_HeroId)) continue;
        if (anyFaction || static_cast<int>(hero->m_Faction) == faction) ids.push_back(hero->m_HeroId);
    }
    return ids;
}

std::vector<int64_t> HeroNotificationChecker::FindHeroModelInListByHeroKey(
    const std::vector<std::shared_ptr<HeroModel>>& heroes, int64_t heroKey,
    const std::vector<int64_t>& taken) {
    std::vector<int64_t> ids;
    for (const auto& hero : heroes)
        if (hero && hero->m_HeroKey == heroKey && !Taken(taken, hero->m_HeroId))
            ids.push_back(hero->m_HeroId);
    return ids;
}

// Only 4 and 5 star heroes have a breakthrough here. The hero's key leads to the key of its next
// form, and that to a recipe, whose slots are then filled in order from the inventory without
// changing it.
bool HeroNotificationChecker::ShouldMakeNotificationOnHeroBreakThroughProgress() const {
    if (!_heroModel) return false;
    const HeroModel& hero = *_heroModel;
    const DbManager& db = DbManager::GetInstance();
    int targetKey = 0;
    if (hero.m_Star == 4)
        targetKey = db.GetKeyHero5StarFromHero4Star(hero.m_HeroKey);
    else if (hero.m_Star == 5)
        targetKey = db.GetKeyHero6StarFromHero5Star(hero.m_HeroKey);
    else
        return false;
    if (targetKey <= 0) {
        engine::Debug::Log("------ Break check: Cannot find hero fusing using this hero: " +
                           std::to_string(hero.m_HeroKey));
        return false;
    }
    auto recipe = db.GetFusingHeroSet(targetKey);
    if (!recipe) return false;
    const auto& heroes = PlayerInventory::GetInstance().GetListHeroModel(false);
    std::vector<int64_t> taken;
    for (size_t i = 0; i < recipe->m_LstFusingSlotData.size(); ++i) {
        const FusingHeroSlotData& slot = recipe->m_LstFusingSlotData[i];
        // A slot without a hero key asks for a star and faction instead of copies of one hero.
        const bool bySlotStar = slot.m_HeroKey < 1;
        auto found = bySlotStar ? FindHeroModelInListByStarAndFaction(
                                      heroes, slot.m_HeroStar, static_cast<int>(slot.m_HeroFaction), taken)
                                : FindHeroModelInListByHeroKey(heroes, slot.m_HeroKey, taken);
        // The size is cast to int because, compared as unsigned, a negative m_NumberRequire would
        // turn into a huge number.
        if (static_cast<int>(found.size()) < slot.m_NumberRequire) {
            const std::string number = std::to_string(i + 1);
            if (bySlotStar)
                engine::Debug::LogError("------- Condition Break " + number + ":Not found enough hero");
            else
                engine::Debug::Log("------- Condition Break " + number + ":Not found enough hero copy");
            return false;
        }
        // Only as many heroes as the slot needs are reserved, so one hero can't serve two slots.
        // If slot 1 needs 2 and finds ids 11, 12 and 13, then 11 and 12 are taken and 13 stays
        // free for slot 2. The max keeps the end of the range from falling before its start.
        taken.insert(taken.end(), found.begin(), found.begin() + std::max(0, slot.m_NumberRequire));
    }
    return true;
}

bool HeroNotificationChecker::ShouldMakeNotificationOnHeroAwakenProgress() const {
    if (!_heroModel) return false;
    const HeroModel& hero = *_heroModel;
    if (!hero.m_IsHeroNFT) return false;
    const DbManager& db = DbManager::GetInstance();
    const auto& rows = db.m_ListHeroMaxLevelData;
    // The top star is read from the last row, so the table must end with its highest star. An
    // empty table gives -1, which makes the test below refuse every hero.
    const int highestStar = !rows.empty() && rows.back() ? rows.back()->m_Star : -1;
    if (hero.m_Star < 5 || hero.m_Star >= highestStar) {
        engine::Debug::LogError("------------ Max Star: " + std::to_string(highestStar));
        return false;
    }
    const GameContext& context = GameContext::GetIntance();
    // Stars 5 and 6 use the built-in sets: going from 5 to 6 needs 1000 promotion stones, from 6
    // to 7 needs 2000. From star 7 on, the cost comes from the max-level row of the target star
    // and is paid in m_HeroUpgradeStone2.
    if (hero.m_Star <= 6) {
        const AwakenConditionSet* set = HeroAwakenData::GetInstance().GetSetAwakenCondition(hero.m_Star + 1);
        return set && context.m_PromotionStone >= set->m_PromotionStoneCost;
    }
    auto row = db.GetMaxLevelByStar(hero.m_Star + 1);
    if (!row) {
        engine::Debug::LogWarning("------------ Awaken check: no max-level row for star " +
                                  std::to_string(hero.m_Star + 1));
        return false;
    }
    return context.m_HeroUpgradeStone2 >= row->m_Cost;
}

// The flags are the ones stored in the hero's epic record; nothing is worked out here. A hero
// without a record gets no notice.
bool HeroNotificationChecker::ShouldMakeNotificationOnSpecialEquip() const {
    if (!_heroModel || _heroModel->m_Level < kLevelSpecialEquip) return false;
    const auto& epic = _heroModel->epicEquipment;
    return epic && (epic->haveNotifyEnhanceATK || epic->haveNotifyUpgradeATK ||
                    epic->haveNotifyEnhanceArmor || epic->haveNotifyUpgradeArmor);
}

bool HeroNotificationChecker::ShouldMakeNotificationOnHeroGem() const {
    if (!_heroModel || _heroModel->m_Level < kLevelGem) return false;
    const HeroModel& hero = *_heroModel;
    // A worn gem the inventory lacks is an empty slot; a gem worn by any hero is not free.
    auto slots = GemSlots(hero);
    if (std::all_of(slots.begin(), slots.end(),
                    [](int64_t id) { return PanelHeroGem::FindGem(id) != nullptr; }))
        return false;
    // Lit when at least one slot is open and a free gem of the hero's own class exists.
    for (const auto& gem : PlayerInventory::GetInstance().m_LstItemGem)
        if (gem && gem->m_Class == hero.m_Class && PanelHeroGem::IsGemFree(*gem)) return true;
    return false;
}
