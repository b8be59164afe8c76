/*
 * Picks entries out of shared item lists, locates amulet lines, parses id lists and fills an
 * equipment slot. The list functions skip null entries and return new vectors that share the same
 * objects, so a change made through a result shows in the source list too. Both amulet lookups go
 * through FindLine, which knows a line by its address and not its contents, so the pointer must
 * point into that stone's own m_Effects; a copy with equal values is not found.
 */
#include "tools/ExtensionToolBattle.h"

#include <charconv>

#include "engine/SceneObject.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/HeroSlotEquipment.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/CollectionItemHelper.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemEquipment.h"
#include "state/models/HeroModel.h"

namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Group and line of the point inside the amulet; {-1, -1} when absent.
std::pair<int, int> FindLine(const HeroStoneModel& stone, const PointModel* point) {
    if (!stone.m_Effects || !point) return {-1, -1};
    // The second line of the first group gives {0, 1}.
    for (size_t g = 0; g < stone.m_Effects->size(); ++g) {
        const auto& lines = (*stone.m_Effects)[g].m_PointModels;
        for (size_t i = 0; i < lines.size(); ++i)
            if (&lines[i] == point) return {static_cast<int>(g), static_cast<int>(i)};
    }
    return {-1, -1};
}

}  // namespace

// Pieces that do not parse are left out silently, so the result can be shorter than the input:
// "12, +5,x,,7" gives 12, 5, 7.
std::vector<int64_t> ExtensionToolBattle::ToListLong(std::string_view content) {
    std::vector<int64_t> out;
    size_t start = 0;
    // With <=, the empty piece after a trailing comma is visited too; start then moves past the
    // size and the loop ends.
    while (start <= content.size()) {
        size_t comma = content.find(',', start);
        if (comma == std::string_view::npos) comma = content.size();
        std::string_view piece = TrimBlanks(content.substr(start, comma - start));
        // from_chars accepts a minus sign but no plus sign.
        if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
        int64_t value = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be used up, so "12a" is dropped, as is a number too large for 64
        // bits.
        if (!piece.empty() && ec == std::errc() && end == piece.data() + piece.size()) out.push_back(value);
        start = comma + 1;
    }
    return out;
}

ExtensionToolBattle::List<ItemArtifact> ExtensionToolBattle::GetRelease(const List<ItemArtifact>& artifacts) {
    List<ItemArtifact> out;
    for (const auto& a : artifacts)
        if (a && a->m_Release == 1) out.push_back(a);
    return out;
}

int ExtensionToolBattle::GetAmuletEffect(const HeroStoneModel& stone, const PointModel* point) {
    return FindLine(stone, point).first;
}

int ExtensionToolBattle::GetAmuletIndex(const HeroStoneModel& stone, const PointModel* point) {
    return FindLine(stone, point).second;
}

std::shared_ptr<ItemEquipment> ExtensionToolBattle::GetEquipmentMax(const List<ItemEquipment>& equipments,
                                                                    EquipmentType type) {
    List<ItemEquipment> ofType;
    for (const auto& e : equipments)
        if (e && e->m_Type == type) ofType.push_back(e);
    if (ofType.empty()) return nullptr;
    // Sorts the filtered copy, so the caller's list keeps its order.
    CollectionItemHelper::SortListEquipment(ofType);
    return ofType.front();
}

ExtensionToolBattle::List<HeroStoneModel> ExtensionToolBattle::GetListStoneLessThanLevel(
    const List<HeroStoneModel>& stones, int level) {
    List<HeroStoneModel> out;
    // The bound is inclusive and tested against m_StoneId: with level 3, id 3 stays and id 4 drops
    // out.
    for (const auto& s : stones)
        if (s && s->m_StoneId <= level) out.push_back(s);
    return out;
}

void ExtensionToolBattle::SetItemEquipment(HeroSlotEquipment& slot, const HeroModel* hero,
                                           std::shared_ptr<ItemEquipment> item) {
    // Without a hero the slot keeps its earlier id, class and item; only the view is hidden. A
    // hero with a null item does clear the stored item.
    if (hero) {
        slot.m_HeroId = hero->m_HeroId;
        slot.m_HeroClazz = hero->m_Class;
        slot.m_ItemEquipment = item;
        slot.m_ItemKeyCheckedForBetter = HeroSlotEquipment::kNotChecked;
    }
    const bool shown = hero && item;
    if (slot.m_GoItemEquipment) slot.m_GoItemEquipment->SetActive(shown);
    if (shown && slot.m_EquipmentUI) slot.m_EquipmentUI->SetItemEquipment(item, false);
}
