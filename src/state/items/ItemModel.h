#pragma once
// The base of everything the player can own or be given other than heroes and pets: consumables,
// equipment, gems, shards, artifacts, avatars, avatar frames and VIP experience. Static tables hold
// one template per key; inventories and rewards hold clones with their own counts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Numbers are stored in the static tables and sent by the server.
enum class EquipmentType : int { ACCESSORY = 1, SHOES = 2, ARMOR = 3, WEAPON = 4, UNKNOWN = 9999 };
enum class EquipmentQuality : int {
    GRAY = 1,
    GREEN = 2,
    BLUE = 3,
    PURPLE = 4,
    ORANGE = 5,
    RED = 6,
    UNKNOWN = 9999
};
enum class ArtifactType : int { BLUE = 1, YELLOW = 2, PURPLE = 3, GREEN = 4, ORANGE = 5, RED = 6, NONE = 7 };

class ItemModel {
public:
    virtual ~ItemModel() = default;

    int m_ItemKey = -1;  // for an avatar: the avatar id
    int m_SellPrice = -1;
    std::string m_ItemName;
    std::string m_ItemDesc;
    std::string m_Note;     // shown under one reward cell by event screens
    std::string m_TagInfo;  // appended to the description by item-information views
    int m_ExtraTag = -1;    // selection marker: 1 chosen, -1 not; some screens keep an index here
    // Where the item can be obtained. Shared by clones.
    std::shared_ptr<std::vector<int>> m_DropPosition = std::make_shared<std::vector<int>>();

    // "Item model: " + key.
    virtual std::string ToString() const;
    // Member-wise copy: lists and preview objects stay shared with this item.
    virtual std::shared_ptr<ItemModel> Clone() const = 0;
    // 0 here; stackable kinds give their m_Number.
    virtual int64_t GetNumber() const;
    virtual std::string GetFullDesc() const = 0;

protected:
    ItemModel() = default;
    ItemModel(const ItemModel&) = default;
    ItemModel& operator=(const ItemModel&) = default;
};

// Clone() typed as the item's own class.
template <class T>
std::shared_ptr<T> CloneOf(const T& item) {
    return std::static_pointer_cast<T>(item.Clone());
}
