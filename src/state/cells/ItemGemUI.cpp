/*
 * Shows a gem in one of two ways, as a still set picture or, for gems with an NFT id, as a looping
 * skeleton animation. SetItemGem stores the gem, picks the way, then loads the class icon and the
 * quality frame. Frame sprites and grey materials come from the helpers of the equipment view, so
 * a change there shows here as well.
 */
#include "state/cells/ItemGemUI.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/IconItemClazz.h"
#include "state/items/ItemGem.h"

namespace {

constexpr int kEmptySetType = -1;
constexpr engine::Vec2 kClassIconPosition{-36, 36};
constexpr engine::Vec2 kClassIconSize{30, 33};
// Ordered by set type, not by the number in the name: the first entry belongs to set type 1.
// Inserting or sorting entries would give gems another set's animation.
constexpr const char* kGemSpineAnimations[] = {"Blue3", "Blue15", "Blue13", "Blue2",  "Blue14",
                                               "Blue",  "Blue4",  "Blue6",  "Blue7",  "Blue8",
                                               "Blue9", "Blue10", "Blue5",  "Blue11", "Blue12"};

}  // namespace

const char* ItemGemUI::GemSpineAnimation(int setType) {
    const int index = setType - 1;
    // The size is taken from the table, so the range grows with it. Set type 1 gives "Blue3", 15
    // gives "Blue12", and 0 or 16 gives the empty string.
    if (index < 0 || index >= static_cast<int>(std::size(kGemSpineAnimations))) return "";
    return kGemSpineAnimations[index];
}

void ItemGemUI::SetItemGem(std::shared_ptr<ItemGem> item) {
    m_ItemGem = std::move(item);
    // An NFT gem shown earlier may have left the still picture hidden, so it is switched on before
    // the branches decide.
    if (m_ImageItem) m_ImageItem->sceneObject()->SetActive(true);
    if (!m_ItemGem) {
        if (m_ImageItem) m_ImageItem->SetSprite(ResourceHelper::LoadItemGemSprite(kEmptySetType));
        return;
    }
    const ItemGem& gem = *m_ItemGem;
    const bool nft = gem.m_NftId > 0;
    if (m_ImageNFT) m_ImageNFT->sceneObject()->SetActive(nft);
    if (nft) {
        if (m_ImageItem) m_ImageItem->sceneObject()->SetActive(false);
        if (m_SpineObject) m_SpineObject->PlayAnimationLoop(GemSpineAnimation(gem.m_SetType));
    } else {
        if (m_ImageItem) m_ImageItem->SetSprite(ResourceHelper::LoadItemGemSprite(gem.m_SetType));
        if (m_SpineObject) m_SpineObject->sceneObject()->SetActive(false);
    }
    LoadItemClassIcon(gem.m_Class);
    LoadBorderAndBackground(static_cast<int>(gem.m_Quality));
}

void ItemGemUI::SetEmpty() {
    if (m_ImageBgr) m_ImageBgr->SetSprite(Utils::LoadSprite("ItemInfo", "bgr_equipment_2"));
    if (m_ImageItem) m_ImageItem->SetSprite(Utils::LoadSprite("HeroInfo", "slot_gem"));
    if (m_ImageBorder) m_ImageBorder->SetSprite(Utils::LoadSprite("ItemInfo", "border_equipment_2"));
}

void ItemGemUI::LoadBorderAndBackground(int quality) {
    int suffix = 1;
    if (quality == 1) {
        // Quality 1 takes suffix 11 here, whereas the equipment view gives the same quality suffix
        // 1; the two mappings can't be merged. Quality 5 gives 5, and 0 or 7 falls back to 1.
        suffix = 11;
    } else if (quality >= 2 && quality <= 6) {
        suffix = quality;
    }
    SetItemFrameSprites(m_ImageBgr.get(), m_ImageBorder.get(), suffix);
}

void ItemGemUI::LoadItemClassIcon(HeroClass clazz) {
    IconItemClazz::ShowOn(m_GoIconClass, sceneObject(), clazz, kClassIconPosition, kClassIconSize);
}

void ItemGemUI::SetItemGrayScale(bool on) {
    SetItemGrayMaterial(m_ImageBgr.get(), on, false);
    SetItemGrayMaterial(m_ImageItem.get(), on, false);
}

void ItemGemUI::SetItemGrayScaleInScrollview(bool on) {
    SetItemGrayMaterial(m_ImageBgr.get(), on, true);
    SetItemGrayMaterial(m_ImageItem.get(), on, true);
}

// Scales the view's own transform, so its child objects grow or shrink along with it.
void ItemGemUI::SetScale(float x, float y, float z) { transform()->SetLocalScale({x, y, z}); }

void ItemGemUI::SetCheck(bool check) {
    if (m_GoCheck) m_GoCheck->SetActive(check);
}

void ItemGemUI::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(m_ItemGem);
}
