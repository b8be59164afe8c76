#pragma once
// The equipment view of an item cell: quality frame, stars, the animated border of the best pieces and
// the count of unworn pieces. Also the frame sprites shared by the equipment, artifact and gem views.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ItemEquipment;

// Sets "bgr_equipment_<suffix>" on bgr and "border_equipment_<suffix>" on border (atlas "ItemInfo");
// a null image is skipped.
void SetItemFrameSprites(engine::Image* bgr, engine::Image* border, int suffix);

class ItemEquipmentUI : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(std::shared_ptr<ItemEquipment>)>;

    void SetItemEquipment(std::shared_ptr<ItemEquipment> item, bool showItemNumber);
    // No item: empty count, no stars, the grey frame.
    void SetEmpty();
    // Qualities 2..6 have their own frame; any other quality the first one.
    void LoadBorderAndBackground(int quality);
    // Replaces the count text (rich-text coloured counts).
    void SetTextNumberCorlor(const std::string& textNumbCorlor);
    void SetCheck(bool check);
    void SetClickCallback(ClickCallback callback) { m_ClickCallback = std::move(callback); }
    // Calls the callback with the item shown, when one is set.
    void OnItemClick();

    engine::Ref<engine::Image> m_ImgBgr;
    engine::Ref<engine::Image> m_ImgItem;
    engine::Ref<engine::Image> m_ImgBorder;  // may be absent
    engine::Ref<engine::SceneObject> m_GoCheck;
    engine::Ref<engine::SceneObject> m_SpineBoder;  // may be absent
    engine::Ref<engine::Text> m_TextNumber;
    std::vector<engine::Ref<engine::SceneObject>> m_ListGoStar;
    std::shared_ptr<ItemEquipment> m_ItemEquipment;
    ClickCallback m_ClickCallback;

private:
    void ShowStars(int count);
};
