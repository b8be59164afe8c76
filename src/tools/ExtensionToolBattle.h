#pragma once
// Static helpers the tool-battle screens share: typed id lists, released artifacts, amulet effect lines
// and the best equipment of a type.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "state/items/ItemModel.h"

class HeroModel;
class HeroSlotEquipment;
class HeroStoneModel;
class ItemArtifact;
class ItemEquipment;
class PointModel;

class ExtensionToolBattle {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    // The comma-separated pieces that read as 64-bit integers (blanks around and a sign allowed), in order.
    static std::vector<int64_t> ToListLong(std::string_view content);
    static List<ItemArtifact> GetRelease(const List<ItemArtifact>& artifacts);
    // The group of the amulet's effects holding this very line object, and the line's place in it; -1
    // when no group holds it.
    static int GetAmuletEffect(const HeroStoneModel& stone, const PointModel* point);
    static int GetAmuletIndex(const HeroStoneModel& stone, const PointModel* point);
    // The first of the type in the shared equipment order; null when none is of the type.
    static std::shared_ptr<ItemEquipment> GetEquipmentMax(const List<ItemEquipment>& equipments,
                                                          EquipmentType type);
    // A tool hero's piece in an equipment slot (the slot's own setter takes only the player's heroes):
    // with a hero the slot takes its id and class; the item view shows the item, without a count, and
    // hides when there is no hero or no item.
    static void SetItemEquipment(HeroSlotEquipment& slot, const HeroModel* hero,
                                 std::shared_ptr<ItemEquipment> item);
    static List<HeroStoneModel> GetListStoneLessThanLevel(const List<HeroStoneModel>& stones, int level);
};
