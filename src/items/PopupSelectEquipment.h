#pragma once
// Picks one equipment piece of the caller's list; a tapped piece is offered in the detail popup.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
}
class GridPoolGroup;
class ItemEquipment;

class PopupSelectEquipment : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/PopupSelectEquipment";
    using List = std::vector<std::shared_ptr<ItemEquipment>>;

    // Keeps the caller's list itself; the caller then sets m_ItemSelectedCb.
    static PopupSelectEquipment* ShowUp(std::shared_ptr<List> lstEquipment);
    static void RegisterTemplate();

    void Start() override;
    void SetItemDidSelectCallback(std::function<void(std::shared_ptr<ItemEquipment>)> cb) {
        m_ItemSelectedCb = std::move(cb);
    }
    void ButtonCloseClick();
    void OnItemClick(std::shared_ptr<ItemEquipment> item);

    engine::Ref<GridPoolGroup> m_PoolEquipment;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    engine::Ref<engine::SceneObject> m_GroupItems;
    engine::Ref<engine::SceneObject> m_GroupNoItems;
    std::function<void(std::shared_ptr<ItemEquipment>)> m_ItemSelectedCb;
    std::shared_ptr<List> m_LstItemEquipment = std::make_shared<List>();
};
