/*
 * Draws one consumable into engine components wired from outside and keeps the item so that a tap
 * can hand it to the click callback. SetItemConsumable fills only the picture and the count. The
 * mark and the grey tint are separate state, so a reused cell keeps them until SetCheckOrLock or
 * SetItemGrayScale is called again.
 */
#include "state/cells/ItemConsumableUI.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "state/items/ItemConsumable.h"

void ItemConsumableUI::SetItemConsumable(std::shared_ptr<ItemConsumable> item) {
    m_ItemConsumable = std::move(item);
    if (!m_ItemConsumable) return;
    if (m_ImgItem)
        m_ImgItem->SetSprite(ResourceHelper::LoadItemConsumableSprite(m_ItemConsumable->m_ItemKey));
    if (!m_TextNumber) return;
    const int64_t number = m_ItemConsumable->m_Number;
    // The limits meet without a gap: 999999 still goes through FormatK and 1000000 is the first
    // count to use FormatM.
    if (number < 0) {
        m_TextNumber->SetText("");
    } else if (number > 999999) {
        m_TextNumber->SetText(Utils::FormatM(number, false));
    } else {
        m_TextNumber->SetText(Utils::FormatK(number, false));
    }
}

void ItemConsumableUI::SetCheckOrLock(int typeCheck) {
    if (!m_ImageCheck) return;
    const char* picture = nullptr;
    switch (typeCheck) {
        case 0:
            picture = "Images/Common/icon_lock";
            break;
        case 1:
            // Hiding the holder leaves the old sprite in place, which is why the two picture cases
            // activate the holder again below.
            if (m_GoCheck) m_GoCheck->SetActive(false);
            return;
        case 2:
            picture = "Images/Common/stick_green_4";
            break;
        default:
            return;
    }
    if (m_GoCheck) m_GoCheck->SetActive(true);
    m_ImageCheck->SetSprite(Utils::createSprite(picture));
}

void ItemConsumableUI::SetItemGrayScale(bool on) {
    if (m_ImgItem) m_ImgItem->SetMaterial(on ? ResourceHelper::LoadMaterialGray() : nullptr);
}

void ItemConsumableUI::SetItemGrayScaleInScrollview(bool on) { SetItemGrayScale(on); }

void ItemConsumableUI::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(m_ItemConsumable);
}
