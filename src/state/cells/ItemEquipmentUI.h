#pragma once
// The equipment view of an item cell: icon, quality frame, stars, the animated border of the best pieces,
// the class icon and the count of unworn pieces. Also the frame sprites and grey materials shared by
// the views.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "state/models/HeroClass.h"

namespace engine {
class Graphic;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ItemEquipment;

// Sets "bgr_equipment_<suffix>" on bgr and "border_equipment_<suffix>" on border (atlas "ItemInfo");
// a null image is skipped.
void SetItemFrameSprites(engine::Image* bgr, engine::Image* border, int suffix);
// The grey material of the form on graphic ("Shaders/Mat_GreyScale" in ordinary cells,
// "Shaders/Mat_GreyScale_1" in scroll views), or no material when off; a null graphic is skipped.
void SetItemGrayMaterial(engine::Graphic* graphic, bool on, bool inScrollview);

class ItemEquipmentUI : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(std::shared_ptr<ItemEquipment>)>;

    // None shows the empty icon and no stars, count or class icon, and keeps the frame.
    void SetItemEquipment(std::shared_ptr<ItemEquipment> item, bool showItemNumber);
    // No item: the empty icon, empty count, no stars, the grey frame.
    void SetEmpty();
    // Qualities 2..6 have their own frame; any other quality the first one.
    void LoadBorderAndBackground(int quality);
    // Makes the class icon on first use; UNKNOWN hides it.
    void LoadItemClazzIcon(HeroClass clazz);
    // Background and item picture.
    void SetItemGrayScale(bool on);
    void SetItemGrayScaleInScrollview(bool on);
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
    engine::Ref<engine::SceneObject> m_GoIconClass;  // made on first use

private:
    void ShowStars(int count);
};
