/*
 * Fills an artifact cell from one ItemArtifact and passes taps on to a callback. SetItemArtifact
 * keeps the item, then sets each part that is linked; a null item is stored but leaves the earlier
 * picture standing. The kept item is what OnItemClick hands over, null included.
 */
#include "state/cells/ItemArtifactUI.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/utils/Utils.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/ItemArtifact.h"

void ItemArtifactUI::SetItemArtifact(std::shared_ptr<ItemArtifact> item, bool showItemNumber) {
    m_ItemEquipment = std::move(item);
    if (!m_ItemEquipment) return;
    ItemArtifact& artifact = *m_ItemEquipment;
    // Runs before m_FactionActiveHero is read below; keep that order.
    artifact.SetHeroFactionActive();
    if (m_ImgHeroFaction) {
        const bool known = artifact.m_FactionActiveHero != HeroFaction::UNKNOWN;
        m_ImgHeroFaction->sceneObject()->SetActive(known);
        if (known) {
            if (auto sprite = ResourceHelper::LoadFactionSprite(artifact.m_FactionActiveHero, 0))
                m_ImgHeroFaction->SetSprite(std::move(sprite));
        }
    }
    if (m_ImgItem) {
        m_ImgItem->sceneObject()->SetActive(true);
        m_ImgItem->SetSprite(ResourceHelper::LoadItemArtifactSprite(artifact.m_ItemKey));
    }
    if (m_TextNumber) {
        // The sign of m_Number decides whether a count shows, but the figure comes from
        // GetNumberUnused.
        const bool show = showItemNumber && artifact.m_Number >= 0;
        m_TextNumber->SetText(show ? Utils::FormatThreeDot(artifact.GetNumberUnused()) : "");
    }
    const int type = static_cast<int>(artifact.m_Type);
    LoadBorderAndBackground(type);
    if (m_SpineBorder) m_SpineBorder->SetActive(type == static_cast<int>(ArtifactType::RED));
    // With m_Star 3, stars 0, 1 and 2 go on and the rest off, which also clears a reused cell.
    for (size_t i = 0; i < m_ListGoStar.size(); ++i) {
        if (m_ListGoStar[i]) m_ListGoStar[i]->SetActive(static_cast<int>(i) < artifact.m_Star);
    }
}

void ItemArtifactUI::LoadBorderAndBackground(int type) {
    // Type 4 keeps suffix 4; 1 or 7 falls back to 11.
    const int suffix = type >= 2 && type <= 6 ? type : 11;
    SetItemFrameSprites(m_ImgBgr.get(), m_ImgBorder.get(), suffix);
}

void ItemArtifactUI::SetItemGrayScale(bool on) { SetItemGrayMaterial(m_ImgItem.get(), on, false); }

void ItemArtifactUI::SetItemGrayScaleInScrollview(bool on) { SetItemGrayMaterial(m_ImgItem.get(), on, true); }

void ItemArtifactUI::SetCheck(bool check) {
    if (m_GoCheck) m_GoCheck->SetActive(check);
}

void ItemArtifactUI::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(m_ItemEquipment);
}
