/*
 * Shared steps for panels that consume heroes as material: build and number the slots, list the
 * heroes that may go in, check what was put in, and finally remove the used heroes. The slots
 * themselves hold the state, as ids in m_LstMaterialHeroId, and these functions only read or
 * number them. IdsOutsideSlot tells slots apart by m_SlotIndex, so NumberSlots has to run first.
 */
#include "heroes/info/HeroMaterialPanels.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/DialogTemplates.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace HeroMaterialPanels {

// A null slot is skipped without using up an index: from 1, the list {A, null, B} gives A 1 and B
// 2.
void NumberSlots(const Slots& slots, int firstIndex, std::function<std::vector<int64_t>(int)> delegate) {
    int index = firstIndex;
    for (const auto& slot : slots) {
        if (!slot) continue;
        slot->m_SlotIndex = index++;
        slot->m_FunctionGetListHeroIdNeedFilter = delegate;
    }
}

// Hidden slots count here too, unlike in CollectMetSlots and DeleteMaterialHeroes.
std::vector<int64_t> IdsOutsideSlot(const Slots& slots, int slotIndexNotCountIn, const HeroModel* hero) {
    std::vector<int64_t> ids;
    for (const auto& slot : slots) {
        if (!slot || slot->m_SlotIndex == slotIndexNotCountIn) continue;
        ids.insert(ids.end(), slot->m_LstMaterialHeroId.begin(), slot->m_LstMaterialHeroId.end());
    }
    if (hero) ids.push_back(hero->m_HeroId);
    return ids;
}

// Ids are appended, so the caller passes an empty list to get only these. On false the list still
// holds the ids of the slots that were met. Without a visible slot the result is true.
bool CollectMetSlots(const Slots& slots, std::vector<int64_t>& ids) {
    bool allMet = true;
    for (const auto& slot : slots) {
        if (!slot || !slot->sceneObject()->activeInHierarchy()) continue;
        if (slot->IsHeroFillInMetTheRequirement()) {
            ids.insert(ids.end(), slot->m_LstMaterialHeroId.begin(), slot->m_LstMaterialHeroId.end());
        } else {
            engine::Debug::Log("------ Slot " + std::to_string(slot->m_SlotIndex) +
                               " not matched requirement");
            // The loop goes on after a failure so that each unmet slot gets its own log line.
            allMet = false;
        }
    }
    return allMet;
}

std::vector<std::shared_ptr<ItemModel>> DeleteMaterialHeroes(const Slots& slots, const HeroModel* hero) {
    std::vector<int64_t> ids;
    for (const auto& slot : slots)
        if (slot && slot->sceneObject()->activeInHierarchy())
            ids.insert(ids.end(), slot->m_LstMaterialHeroId.begin(), slot->m_LstMaterialHeroId.end());
    if (hero) ids.push_back(hero->m_HeroId);
    auto& inventory = PlayerInventory::GetInstance();
    std::vector<std::shared_ptr<ItemModel>> returned;
    for (int64_t id : ids)
        if (auto owned = inventory.GetHeroModelById(id)) {
            // Equipment is taken off while the hero can still be looked up by id; the removal
            // below therefore comes last.
            auto items = owned->ReturnEquipmentAndArtifact();
            returned.insert(returned.end(), items.begin(), items.end());
        }
    inventory.RemoveHeroModels(ids);
    return returned;
}

std::vector<std::shared_ptr<HeroModel>> FillableHeroes(const HeroModel& hero) {
    std::vector<std::shared_ptr<HeroModel>> list;
    for (const auto& owned : PlayerInventory::GetInstance().GetListHeroModel(true))
        if (owned && owned->m_Faction == hero.m_Faction && !owned->IsHeroLock() &&
            owned->m_HeroId != hero.m_HeroId)
            list.push_back(owned);
    return list;
}

// A required key of 1 or more decides alone, and star and faction are then ignored. Otherwise the
// star must be equal and the faction too, unless the requirement's faction is UNKNOWN. Without a
// required model nothing fits, even if a key is set. The entries of list must not be null, which
// holds for what FillableHeroes returns.
std::vector<std::shared_ptr<HeroModel>> FitSlot(const HeroMaterialSlot& slot,
                                                const std::vector<std::shared_ptr<HeroModel>>& list) {
    std::vector<std::shared_ptr<HeroModel>> fit;
    const HeroModel* req = slot.m_HeroModelRequire.get();
    if (!req) return fit;
    for (const auto& hero : list) {
        if (slot.m_HeroKeyRequire >= 1) {
            if (hero->m_HeroKey != slot.m_HeroKeyRequire) continue;
        } else if (hero->m_Star != req->m_Star ||
                   (req->m_Faction != HeroFaction::UNKNOWN && hero->m_Faction != req->m_Faction)) {
            continue;
        }
        fit.push_back(hero);
    }
    return fit;
}

engine::SceneObject* InstantiatePanel(const char* path, engine::SceneObject* parent) {
    auto tpl = engine::Resources::LoadTemplate(path);
    if (!tpl) {
        engine::Debug::LogError(std::string("---- Panel template missing: ") + path);
        return nullptr;
    }
    return engine::Instantiate(tpl, parent ? parent : CanvasHelper::GetCanvas());
}

void BuildSlotRow(engine::TreeBuilder& parent, const std::string& at, int count) {
    // The child takes the last part of the path: "Panel/Row" gives "Row". Without a slash, rfind
    // returns npos, and adding 1 wraps to 0, so the whole string is used.
    parent.Child(at.substr(at.rfind('/') + 1), [&](engine::TreeBuilder& row) {
        // 150 per slot covers the 140 wide slot and the spacing of 10: three slots need 3 * 140 +
        // 2 * 10 = 440 of the 450.
        DialogTemplates::Centred(row, {0, -40}, {150.f * count, 170});
        row.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
            g.SetSpacing(10);
            g.SetChildForceExpandWidth(false);
            g.SetChildForceExpandHeight(false);
            g.SetControlChildWidth(false);
            g.SetControlChildHeight(false);
        });
        for (int i = 1; i <= count; ++i) {
            const std::string name = "Slot" + std::to_string(i);
            row.Child(name, [&](engine::TreeBuilder& s) {
                DialogTemplates::Centred(s, {0, 0}, {140, 160});
                // The slot is given its full path from the root, such as "Panel/Row/Slot1", not
                // just its own name.
                HeroMaterialSlot::Build(s, at + "/" + name);
            });
        }
    });
}

}  // namespace HeroMaterialPanels
