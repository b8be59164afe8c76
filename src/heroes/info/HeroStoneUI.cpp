/*
 * Draws a stone cell from its model: the type picks the picture, background and frame, and the
 * star count decides how many star objects are active. SetStone also keeps the model, which
 * OnItemClick hands to the registered callback.
 */
#include "heroes/info/HeroStoneUI.h"

#include <array>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroStoneModel.h"

namespace {

struct TypeLook {
    int type;
    HeroStoneUI::Look look;
};

constexpr std::array<TypeLook, 6> kLooks{{
    {2, {"bgr_equipment_2", "border_equipment_2"}},
    {3, {"bgr_equipment_3", "border_equipment_3"}},
    {4, {"bgr_equipment_4", "border_equipment_4"}},
    {5, {"bgr_equipment_5", "border_equipment_5"}},
    {6, {"bgr_equipment_6", "border_equipment_6"}},
    {7, {"bgr_equipment_11", "border_equipment_5"}},
}};
// Used for a type outside the table, such as 1 or 8. Type 7 shares this background but has the
// frame of type 5.
constexpr HeroStoneUI::Look kOtherLook{"bgr_equipment_11", "border_equipment_11"};

}  // namespace

HeroStoneUI::Look HeroStoneUI::LookOfType(int stoneType) {
    for (const auto& entry : kLooks) {
        if (entry.type == stoneType) return entry.look;
    }
    return kOtherLook;
}

void HeroStoneUI::SetStone(std::shared_ptr<HeroStoneModel> stone) {
    m_Stone = std::move(stone);
    // A null stone leaves the previous pictures and stars in place, while a press now passes null
    // to the callback.
    if (!m_Stone) return;
    if (m_ImageStone) m_ImageStone->SetSprite(ResourceHelper::LoadHeroStoneSprite(m_Stone->m_StoneType));
    const Look look = LookOfType(m_Stone->m_StoneType);
    if (m_ImageBgr) m_ImageBgr->SetSprite(Utils::LoadSprite("ItemInfo", look.background));
    if (m_ImageFrame) m_ImageFrame->SetSprite(Utils::LoadSprite("ItemInfo", look.frame));
    // With three stars, indexes 0 to 2 are switched on and the rest off, which also clears stars
    // left by an earlier stone. A count above the list's size simply lights them all.
    for (size_t i = 0; i < m_ListGoStar.size(); ++i) {
        if (m_ListGoStar[i]) m_ListGoStar[i]->SetActive(static_cast<int>(i) < m_Stone->m_Star);
    }
}

void HeroStoneUI::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(m_Stone);
}
