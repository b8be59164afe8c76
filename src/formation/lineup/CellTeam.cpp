/*
 * Turns pointer input on a team cell into highlight changes and events that carry the cell itself.
 * The cell moves no heroes: whoever listens decides what a drag or drop means and passes new data
 * back through SetData. The isDragging flag ties a drag's start to its single end, whether that
 * comes from the pointer or from the cell being switched off.
 */
#include "formation/lineup/CellTeam.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/lineup/CellTeamData.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/HeroHeadUI.h"
#include "state/models/HeroModel.h"

void CellTeam::Awake() { lable = I2LanguagesHelper::GetTranslation("LBL_LINEUP"); }

void CellTeam::OnDisable() {
    if (isDragging) EndDrag();
}

void CellTeam::SetData(std::shared_ptr<CellTeamData> data) {
    m_data = std::move(data);
    // Shown first, so a cell that was never on screen has translated its caption word.
    sceneObject()->SetActive(true);
    if (m_LableTeamIndex) m_LableTeamIndex->SetText(lable + " " + std::to_string(indexTeam + 1));
    // One empty-slot hero serves all the heads left without a hero in this call.
    const auto empty = HeroModel::GenNullHeroModel();
    for (size_t i = 0; i < m_ListHeadUI.size(); ++i) {
        HeroHeadUI* head = m_ListHeadUI[i].get();
        if (!head) continue;
        // Missing data, a slot beyond the array and a null slot all end as the empty look.
        const HeroModel* hero = m_data && i < m_data->arHero.size() ? m_data->arHero[i].get() : nullptr;
        head->SetHeroModel(hero ? hero : empty.get(), false);
    }
}

void CellTeam::SetHighlight(bool on) {
    if (m_imgActive) m_imgActive->sceneObject()->SetActive(on);
}

void CellTeam::EndDrag() {
    SetHighlight(false);
    // Cleared before the event runs, so a listener that switches the cell off does not make
    // OnDisable end the drag a second time.
    isDragging = false;
    OnEndDragEvent.Invoke(this);
}

void CellTeam::OnBeginDrag(const engine::PointerEvent& /*e*/) {
    SetHighlight(true);
    isDragging = true;
    OnBeginDragEvent.Invoke(this);
}

void CellTeam::OnDrag(const engine::PointerEvent& /*e*/) { OnDragEvent.Invoke(this); }

void CellTeam::OnEndDrag(const engine::PointerEvent& /*e*/) { EndDrag(); }

void CellTeam::OnDrop(const engine::PointerEvent& /*e*/) { OnDropEvent.Invoke(this); }

void CellTeam::OnPointerClick(const engine::PointerEvent& e) {
    if (e.button == engine::PointerButton::Right) OnRightClickEvent.Invoke(this);
}

void CellTeam::OnPointerEnter(const engine::PointerEvent& /*e*/) {
    SetHighlight(true);
    OnPointerEnterEvent.Invoke(this);
}

void CellTeam::OnPointerExit(const engine::PointerEvent& /*e*/) {
    SetHighlight(false);
    OnPointerExitEvent.Invoke(this);
}
