#pragma once
// The forge: pieces of equipment that can be made from other pieces, in four tabs by type; the box
// shows the chosen piece's recipe and sends the forging (252). Whether enough material is held for
// one piece is kept here by item key, never on the shared static records.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class SceneObject;
}  // namespace engine
class BoxForge;
class GridPoolGroup;
class ItemEquipment;
class TabManager;

class ForgeScene : public BaseScene, public ITabListener {
public:
    static constexpr const char* kSceneName = "ForgeScene";
    static constexpr const char* kLayoutPath = "Prefabs/Forge/ForgeScene";
    static constexpr const char* kHelpKey = "help_blacksmith";
    static constexpr int ITEM_FORGE = 252;
    static constexpr int TAB_BUTTON_WEAPON = 1;
    static constexpr int TAB_BUTTON_ARMOR = 2;
    static constexpr int TAB_BUTTON_SHOES = 3;
    static constexpr int TAB_BUTTON_ACCESSORY = 4;
    static constexpr float kBlockSeconds = 1.5f;
    static constexpr float kRewardAfter = 0.5f;
    static constexpr float kButtonBackAfter = 1.3f;
    using List = std::vector<std::shared_ptr<ItemEquipment>>;

    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnTabActive(int tabId, int buttonTabId) override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void InitListEquipmentData();
    void OnItemEquipmentClick(std::shared_ptr<ItemEquipment> itemOutput);
    // Marks every piece of the list (1 when the held unworn material makes one piece, else 0); true
    // when any is marked 1.
    bool CheckForEquipmentHasEnoughMatterial(const List& list);
    static void RemoveItemCannotBeForged(List& list);
    void CheckTabNotification();
    // The can-forge mark of an item key: 1, 0, or -1 when not marked.
    int CanForgeMark(int itemKey) const;
    void ButtonBackClick();
    void HelpClick();

    engine::Ref<TabManager> m_TabItems;
    engine::Ref<GridPoolGroup> m_PoolEquipment;
    engine::Ref<BoxForge> m_BoxForge;
    engine::Ref<engine::SceneObject> m_GoSrollEquipment;
    engine::Ref<engine::SceneObject> m_GoButtonForge;
    engine::Ref<engine::SceneObject> m_GoNotifyWeapon;
    engine::Ref<engine::SceneObject> m_GoNotifyArmor;
    engine::Ref<engine::SceneObject> m_GoNotifyShoes;
    engine::Ref<engine::SceneObject> m_GoNotifyAccessory;
    List m_LstWeapon;
    List m_LstArmor;
    List m_LstShoes;
    List m_LstAccessory;
    std::shared_ptr<ItemEquipment> m_CurrentOutputItemEquipment;
    bool m_HasWeaponCanBeForge = false;
    bool m_HasArmorCanBeForge = false;
    bool m_HasShoesCanBeForge = false;
    bool m_HasAccessoryCanBeForge = false;
    int m_CurrentButtonTab = -1;

private:
    // The list and flag of a tab; null for an id that is no tab.
    List* ListOfTab(int buttonTabId);
    bool* FlagOfTab(int buttonTabId);

    std::unordered_map<int, int> m_CanForge;
};
