/*
 * Turns an equipment item into icon, frame, stars, class icon and count, each drawn by a small
 * helper that skips components that are not wired. SetItemEquipment is the main path and stores
 * the item first, so OnItemClick later passes on exactly what was set last. The two free functions
 * at the top carry the frame and grey-tint rules and are called by the gem and shard views too.
 * Grey tint and check mark are not part of an item change; callers reset them when a cell is
 * reused.
 */
#include "state/cells/ItemEquipmentUI.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/utils/UtilsScene.h"
#include "state/items/IconItemClazz.h"
#include "state/items/ItemEquipment.h"

namespace {
constexpr int kQualityRed = static_cast<int>(EquipmentQuality::RED);
constexpr int kEmptyIconKey = -1;
constexpr engine::Vec2 kClassIconPosition{29, 29};
}  // namespace

void SetItemFrameSprites(engine::Image* bgr, engine::Image* border, int suffix) {
    const std::string number = std::to_string(suffix);
    // Suffix 3, for example, loads "bgr_equipment_3" and "border_equipment_3", so background and
    // border stay a matching pair.
    if (bgr) bgr->SetSprite(Utils::LoadSprite("ItemInfo", "bgr_equipment_" + number));
    if (border) border->SetSprite(Utils::LoadSprite("ItemInfo", "border_equipment_" + number));
}

void SetItemGrayMaterial(engine::Graphic* graphic, bool on, bool inScrollview) {
    if (!graphic) return;
    if (!on) {
        graphic->SetMaterial(nullptr);
        return;
    }
    graphic->SetMaterial(inScrollview ? ResourceHelper::LoadMaterialGrayInScrollview()
                                      : ResourceHelper::LoadMaterialGray());
}

void ItemEquipmentUI::SetItemEquipment(std::shared_ptr<ItemEquipment> item, bool showItemNumber) {
    m_ItemEquipment = std::move(item);
    if (m_ImgItem) m_ImgItem->sceneObject()->SetActive(true);
    if (!m_ItemEquipment) {
        if (m_ImgItem) m_ImgItem->SetSprite(ResourceHelper::LoadItemEquipmentSprite(kEmptyIconKey));
        ShowStars(0);
        if (m_TextNumber) m_TextNumber->SetText("");
        LoadItemClazzIcon(HeroClass::UNKNOWN);
        return;
    }
    const ItemEquipment& equipment = *m_ItemEquipment;
    if (m_ImgItem) m_ImgItem->SetSprite(ResourceHelper::LoadItemEquipmentSprite(equipment.m_ItemKey));
    if (m_TextNumber) {
        // m_Number only decides whether a count appears, and a negative one hides it; the figure
        // printed is GetNumberUnused.
        const bool show = showItemNumber && equipment.m_Number >= 0;
        m_TextNumber->SetText(show ? std::to_string(equipment.GetNumberUnused()) : "");
    }
    const int quality = static_cast<int>(equipment.m_Quality);
    LoadBorderAndBackground(quality);
    // Both conditions must hold: a red piece with 6 stars gets the animated border, a red one with
    // 5 does not. SetActive runs in both cases, so a reused cell loses the border of its former
    // item.
    if (m_SpineBoder) m_SpineBoder->SetActive(quality == kQualityRed && equipment.m_Star > 5);
    ShowStars(equipment.m_Star);
    LoadItemClazzIcon(equipment.GetDedicatedHeroClass());
}

void ItemEquipmentUI::SetEmpty() {
    m_ItemEquipment.reset();
    if (m_TextNumber) m_TextNumber->SetText("");
    if (m_ImgItem) m_ImgItem->SetSprite(ResourceHelper::LoadItemEquipmentSprite(kEmptyIconKey));
    ShowStars(0);
    LoadBorderAndBackground(static_cast<int>(EquipmentQuality::GRAY));
}

void ItemEquipmentUI::LoadItemClazzIcon(HeroClass clazz) {
    IconItemClazz::ShowOn(m_GoIconClass, sceneObject(), clazz, kClassIconPosition);
}

void ItemEquipmentUI::SetItemGrayScale(bool on) {
    SetItemGrayMaterial(m_ImgBgr.get(), on, false);
    SetItemGrayMaterial(m_ImgItem.get(), on, false);
}

void ItemEquipmentUI::SetItemGrayScaleInScrollview(bool on) {
    SetItemGrayMaterial(m_ImgBgr.get(), on, true);
    SetItemGrayMaterial(m_ImgItem.get(), on, true);
}

void ItemEquipmentUI::LoadBorderAndBackground(int quality) {
    // Quality 4 gives suffix 4, while 0, 1 and 7 all give 1, so an unexpected quality still asks
    // for a numbered frame.
    const int suffix = quality >= 2 && quality <= 6 ? quality : 1;
    SetItemFrameSprites(m_ImgBgr.get(), m_ImgBorder.get(), suffix);
}

void ItemEquipmentUI::SetTextNumberCorlor(const std::string& textNumbCorlor) {
    if (m_TextNumber) m_TextNumber->SetText(textNumbCorlor);
}

void ItemEquipmentUI::SetCheck(bool check) {
    if (m_GoCheck) m_GoCheck->SetActive(check);
}

void ItemEquipmentUI::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(m_ItemEquipment);
}

void ItemEquipmentUI::ShowStars(int count) {
    for (size_t i = 0; i < m_ListGoStar.size(); ++i) {
        // The index is cast to int because comparing a negative count as unsigned would light
        // every star. A count of 3 lights indexes 0 to 2, 0 lights none, and a count above the
        // list size lights them all.
        if (m_ListGoStar[i]) m_ListGoStar[i]->SetActive(static_cast<int>(i) < count);
    }
}
