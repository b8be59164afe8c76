#pragma once
// One slot of the floor view: where it stands, its data, which look it shows and what object it holds.
#include <memory>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "modes/labyrinth/MFHero.h"
#include "modes/labyrinth/MFRowData.h"
#include "modes/labyrinth/MFSlotData.h"

namespace engine {
class SceneObject;
}
class MFPotion;
class MFSlotObjectSortable;

// What stands on a slot.
enum class MFSlotObjectKind { None, PotionSupport, PotionHeal, PotionRevine, Enemy };

// With a view object (the "Prefabs/Vuzivadida/MFSlot" template: "SlotNormal", "SlotActive",
// "SlotInactive", "Container", "ClickBox") the slot shows its look and object there; the boss tags go
// under the tag container.
class MFSlot {
public:
    enum class Look { Normal, Active, Inactive };
    static constexpr float TIME_COUNT_A_CLICK = 0.16f;
    // The template of each object kind; empty for none.
    static const char* TemplateOf(MFSlotObjectKind kind);

    void SetView(engine::SceneObject* go, engine::SceneObject* tagContainer);
    engine::SceneObject* View() const { return m_Go.get(); }
    // What stands on the slot now, or none.
    MFSlotObjectSortable* SlotObject();

    // The object a slot type shows.
    static MFSlotObjectKind ObjectKindOf(MFSlotObjectType type);
    // Boss-tag picture of an enemy type: 5 -> 1, 6 -> 2, 8 -> 3, 1 -> 4; 0 otherwise.
    static int TagNumberOf(MFSlotObjectType type);
    // Active when the slot can be entered; else inactive when passed; else normal.
    static Look LookOf(const MFSlotData& data);

    // Keeps the data, sets the look and loads the object without the spawn effect.
    void SetSlotData(std::shared_ptr<MFSlotData> slotData);
    // Sets the look from the new data; a new type replaces the object (with the spawn effect).
    void UpdateSlotData(std::shared_ptr<MFSlotData> newSlotData);
    // Drops the object, shows the inactive look and forgets the data; stepped on: an enemy there dies.
    void ClearSlotItems(bool playerCharacterStepInThisSlot);

    engine::Vec2 m_Position{0, 0};
    Look m_Look = Look::Normal;
    MFSlotObjectKind m_ObjectKind = MFSlotObjectKind::None;
    // The current object arrived with its spawn effect.
    bool m_ObjectSpawnedWithEffect = false;
    // The last object removed played its death (stepped on).
    bool m_LastObjectDied = false;
    // Draw order of the object, given by the floor's sort.
    int m_SortingOrder = 0;
    std::shared_ptr<MFSlotData> _slotData;

    std::unique_ptr<MFHero> m_Figure;
    engine::Ref<MFPotion> m_Potion;

private:
    void LoadObjectOfSlot(const MFSlotData& slotData, bool playEffectSpawn);
    void DestroyObject(bool stepped);
    void ShowLook();

    engine::Ref<engine::SceneObject> m_Go;
    engine::Ref<engine::SceneObject> m_TagContainer;
};

class MFRow {
public:
    std::vector<MFSlot> m_ListMFSlot;
    // Updates each slot view that has an entry in the row data.
    void UpdateRowData(const MFRowData& rowData);
};
