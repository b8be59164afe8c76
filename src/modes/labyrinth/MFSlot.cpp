/*
 * Turns a slot's data into a look and an object on the floor, and replaces or removes that object
 * as new data arrives. SetSlotData fills a slot the first time, UpdateSlotData compares the new
 * data with the stored data, and ClearSlotItems empties the slot; the first two go through
 * LoadObjectOfSlot and all three remove through DestroyObject. The state fields are kept even
 * without a view, but objects are made only when there is one. A view that arrives after the data
 * therefore needs SetSlotData called again.
 */
#include "modes/labyrinth/MFSlot.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "modes/labyrinth/MFBossTag.h"
#include "modes/labyrinth/MFFloorTemplates.h"
#include "modes/labyrinth/MFPotion.h"
#include "modes/labyrinth/MFRowData.h"
#include "state/models/HeroModel.h"

namespace {

constexpr const char* kBossTagPath = "Prefabs/Vuzivadida/MFBossTag";
// The red ring under an enemy figure, apart from the player's.
constexpr const char* kEnemyBasePath = "Images/Vuzivadida/shadow_enemy";

}  // namespace

const char* MFSlot::TemplateOf(MFSlotObjectKind kind) {
    switch (kind) {
        case MFSlotObjectKind::PotionSupport:
            return "Prefabs/Vuzivadida/MFPotionSupport";
        case MFSlotObjectKind::PotionHeal:
            return "Prefabs/Vuzivadida/MFPotionHeal";
        case MFSlotObjectKind::PotionRevine:
            return "Prefabs/Vuzivadida/MFPotionRevine";
        case MFSlotObjectKind::Enemy:
            return "Prefabs/Vuzivadida/MFHero";
        default:
            return "";
    }
}

void MFSlot::SetView(engine::SceneObject* go, engine::SceneObject* tagContainer) {
    m_Go = engine::Ref<engine::SceneObject>(go);
    m_TagContainer = engine::Ref<engine::SceneObject>(tagContainer);
    // Only the stored look is caught up here; no object is loaded.
    ShowLook();
}

// At most one of the two is set, as the old object is dropped before another is loaded. The slot
// keeps hold of the object, so use the pointer only until the slot's next change.
MFSlotObjectSortable* MFSlot::SlotObject() {
    if (m_Figure) return m_Figure.get();
    return m_Potion.get();
}

void MFSlot::ShowLook() {
    if (!m_Go) return;
    struct Shown {
        const char* name;
        Look look;
    };
    // Exactly one look matches, so switching on its child also switches the other two off.
    for (const Shown& s : {Shown{"SlotNormal", Look::Normal}, Shown{"SlotActive", Look::Active},
                           Shown{"SlotInactive", Look::Inactive}})
        if (engine::SceneObject* child = m_Go->FindChild(s.name)) child->SetActive(m_Look == s.look);
}

void MFSlot::DestroyObject(bool stepped) {
    if (m_Figure) m_Figure->DestroySlotObject(stepped);
    if (m_Potion) m_Potion->DestroySlotObject(stepped);
    // The slot lets go at once, although a potion's scene object lives on for its fade; a new
    // object can already stand here meanwhile.
    m_Figure.reset();
    m_Potion = nullptr;
}

MFSlotObjectKind MFSlot::ObjectKindOf(MFSlotObjectType type) {
    switch (type) {
        case MFSlotObjectType::ITEM_CALL_SUPPORT:
            return MFSlotObjectKind::PotionSupport;
        case MFSlotObjectType::ITEM_HEAL:
            return MFSlotObjectKind::PotionHeal;
        case MFSlotObjectType::ITEM_REVINE:
            return MFSlotObjectKind::PotionRevine;
        // All enemy types share one kind and one template; TagNumberOf is what tells them apart on
        // the boss tag.
        case MFSlotObjectType::ENEMY_BOSS:
        case MFSlotObjectType::ENEMY_MINION_1:
        case MFSlotObjectType::ENEMY_MINION_2:
        case MFSlotObjectType::ENEMY_MINI_BOSS:
            return MFSlotObjectKind::Enemy;
        default:
            return MFSlotObjectKind::None;
    }
}

int MFSlot::TagNumberOf(MFSlotObjectType type) {
    switch (type) {
        case MFSlotObjectType::ENEMY_MINION_1:
            return 1;
        case MFSlotObjectType::ENEMY_MINION_2:
            return 2;
        case MFSlotObjectType::ENEMY_MINI_BOSS:
            return 3;
        case MFSlotObjectType::ENEMY_BOSS:
            return 4;
        default:
            return 0;
    }
}

MFSlot::Look MFSlot::LookOf(const MFSlotData& data) {
    if (data.m_CanMoveTo) return Look::Active;
    if (data.m_SlotObjectType == MFSlotObjectType::ITEM_PASSED) return Look::Inactive;
    return Look::Normal;
}

void MFSlot::SetSlotData(std::shared_ptr<MFSlotData> slotData) {
    _slotData = std::move(slotData);
    if (!_slotData) return;
    m_Look = LookOf(*_slotData);
    ShowLook();
    // Set again (the view given after the data): the old object goes first.
    DestroyObject(false);
    LoadObjectOfSlot(*_slotData, false);
}

void MFSlot::UpdateSlotData(std::shared_ptr<MFSlotData> newSlotData) {
    if (!newSlotData) return;
    m_Look = LookOf(*newSlotData);
    ShowLook();
    // The same type keeps the object as it stands, so a status that merely opens the slot changes
    // only the look. After ClearSlotItems there is no stored data, so any new data loads afresh.
    if (!_slotData || _slotData->m_SlotObjectType != newSlotData->m_SlotObjectType) {
        // An empty slot keeps the flag: when ClearSlotItems has just killed an enemy, the kind is
        // already None and the flag stays true through the next update.
        if (m_ObjectKind != MFSlotObjectKind::None) m_LastObjectDied = false;
        DestroyObject(false);
        m_ObjectKind = MFSlotObjectKind::None;
        LoadObjectOfSlot(*newSlotData, true);
    }
    _slotData = std::move(newSlotData);
}

void MFSlot::ClearSlotItems(bool playerCharacterStepInThisSlot) {
    // The kind must be read before it is reset below. Stepping on an enemy gives true and on a
    // potion false, while clearing an already empty slot leaves the earlier answer alone.
    if (m_ObjectKind != MFSlotObjectKind::None)
        m_LastObjectDied = playerCharacterStepInThisSlot && m_ObjectKind == MFSlotObjectKind::Enemy;
    DestroyObject(playerCharacterStepInThisSlot);
    m_ObjectKind = MFSlotObjectKind::None;
    m_ObjectSpawnedWithEffect = false;
    m_Look = Look::Inactive;
    ShowLook();
    _slotData = nullptr;
}

void MFSlot::LoadObjectOfSlot(const MFSlotData& slotData, bool playEffectSpawn) {
    // The kind and the spawn flag are set before the container is looked for, so a slot without a
    // view still reports what it holds.
    m_ObjectKind = ObjectKindOf(slotData.m_SlotObjectType);
    m_ObjectSpawnedWithEffect = playEffectSpawn && m_ObjectKind != MFSlotObjectKind::None;
    engine::SceneObject* container = m_Go ? m_Go->FindChild("Container") : nullptr;
    if (!container || m_ObjectKind == MFSlotObjectKind::None) return;
    engine::SceneObject* object = MFFloorTemplates::Make(TemplateOf(m_ObjectKind), container);
    if (!object) return;
    object->transform()->SetLocalPosition({0, 0, 0});
    // Potions are components of their template, so the slot only refers to them; an enemy needs an
    // MFHero, which the slot creates and owns.
    if (m_ObjectKind != MFSlotObjectKind::Enemy) {
        m_Potion = engine::Ref<MFPotion>(object->Get<MFPotion>());
        if (m_Potion && playEffectSpawn) m_Potion->PlayEffectSpawn();
        return;
    }
    // The figure stands where its container puts it: its position first, then the view it moves.
    m_Figure = std::make_unique<MFHero>();
    m_Figure->SetPosition(object->transform()->position().xy());
    m_Figure->SetView(object);
    m_Figure->FaceLeft();
    m_Figure->SetBase(kEnemyBasePath);
    // The first hero known to the hero table stands for the whole line-up. With an empty list no
    // hero key is set.
    if (!slotData.m_ListHeroModel.empty() && slotData.m_ListHeroModel.front())
        m_Figure->SetHeroKey(slotData.m_ListHeroModel.front()->m_HeroKey);
    if (playEffectSpawn) m_Figure->PlayEffectSpawn();
    // Without a tag container the enemy still stands on the slot, just without its tag.
    if (!m_TagContainer) return;
    engine::SceneObject* tag = MFFloorTemplates::Make(kBossTagPath, m_TagContainer.get());
    if (!tag) return;
    m_Figure->m_GoTagBoss = engine::Ref<engine::SceneObject>(tag);
    // The tag is tied to the figure's "PointTag" child, or to the figure's own transform where the
    // template has none.
    engine::SceneObject* point = object->FindChild("PointTag");
    if (auto* boss = tag->Get<MFBossTag>())
        boss->SetTagInfo(point ? point->transform() : object->transform(),
                         TagNumberOf(slotData.m_SlotObjectType), slotData.m_StagePower);
}

void MFRow::UpdateRowData(const MFRowData& rowData) {
    // The shorter list sets the limit: with three slots and two entries, slots 0 and 1 are updated
    // and slot 2 stays as it was. A null entry also leaves its slot unchanged.
    for (size_t i = 0; i < m_ListMFSlot.size() && i < rowData.m_ListSlotData.size(); ++i)
        m_ListMFSlot[i].UpdateSlotData(rowData.m_ListSlotData[i]);
}
