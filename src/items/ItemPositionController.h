#pragma once
// One where-to-get-it row: the source's text, and a tap that takes the player there.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "items/DropPosironFactory.h"
#include "state/items/ItemModel.h"

namespace engine {
class SceneObject;
class Template;
class Text;
}  // namespace engine

class ItemPositionController : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/ItemPosition";
    static void RegisterTemplate();

    // Keeps the values and shows the entry of the id; only the id changes what the row shows and does.
    void InitItem(int typePosition, int star, bool checkNghe, EquipmentQuality quality);
    void ItemClick();

    // Destroys the rows under container and adds one row per source id of the item, in list order
    // (duplicates included); equipment rows carry its star, dedicated class and quality.
    static void FillRows(engine::SceneObject* container, const std::shared_ptr<const engine::Template>& row,
                         const ItemModel& item);

    engine::Ref<engine::Text> m_Title;
    DropPositionType m_TypePosition = DropPositionType::NONE;
    bool checkNgheEqui = false;
    EquipmentQuality quality = EquipmentQuality::UNKNOWN;
    int starEqui = -1;
    std::unique_ptr<DropPositon> pos;
};
