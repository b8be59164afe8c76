/*
 * Shows a gem, or an empty slot, in an item cell and passes the held gem to the click callback.
 * SetItemGem switches between the NFT pieces and the plain picture, then picks the frame by
 * quality through the helper shared with the equipment cells.
 */
#include "state/ItemGemUI.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/SpineObject.h"
#include "frame/UtilsScene.h"
#include "state/ItemEquipmentUI.h"
#include "state/ItemGem.h"

void ItemGemUI::SetItemGem(std::shared_ptr<ItemGem> item) {
    m_ItemGem = std::move(item);
    if (m_ImageItem) m_ImageItem->sceneObject()->SetActive(true);
    if (!m_ItemGem) return;
    const ItemGem& gem = *m_ItemGem;
    // A positive id selects the NFT look; zero and negative ids select the plain picture.
    const bool nft = gem.m_NftId > 0;
    if (m_ImageNFT) m_ImageNFT->sceneObject()->SetActive(nft);
    if (m_ImageItem) m_ImageItem->sceneObject()->SetActive(!nft);
    if (m_SpineObject) m_SpineObject->sceneObject()->SetActive(nft);
    LoadBorderAndBackground(static_cast<int>(gem.m_Quality));
}

void ItemGemUI::SetEmpty() {
    if (m_ImageBgr) m_ImageBgr->SetSprite(Utils::LoadSprite("ItemInfo", "bgr_equipment_2"));
    if (m_ImageItem) m_ImageItem->SetSprite(Utils::LoadSprite("HeroInfo", "slot_gem"));
    if (m_ImageBorder) m_ImageBorder->SetSprite(Utils::LoadSprite("ItemInfo", "border_equipment_2"));
}

void ItemGemUI::LoadBorderAndBackground(int quality) {
    // Quality 4 gives suffix 4 and quality 1 gives 11, while 0 or 7 falls back to 1.
    int suffix = 1;
    if (quality == 1) {
        suffix = 11;
    } else if (quality >= 2 && quality <= 6) {
        suffix = quality;
    }
    SetItemFrameSprites(m_ImageBgr.get(), m_ImageBorder.get(), suffix);
}

void ItemGemUI::SetScale(float x, float y, float z) {
    transform()->SetLocalScale({x, y, z});
}

void ItemGemUI::SetCheck(bool check) {
    if (m_GoCheck) m_GoCheck->SetActive(check);
}

void ItemGemUI::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(m_ItemGem);
}
