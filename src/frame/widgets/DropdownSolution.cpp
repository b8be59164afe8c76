#include "frame/widgets/DropdownSolution.h"

#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/UiGeometry.h"

void DropdownSolution::Awake() {
    if (!m_DropDown) m_DropDown = sceneObject()->Get<engine::Dropdown>();
}

void DropdownSolution::OnPointerClick(const engine::PointerEvent&) {
    dropdownList = engine::SceneObject::Find("Dropdown List");
    if (!dropdownList) return;
    if (auto* canvas = dropdownList->Get<engine::Canvas>()) canvas->SetSortingLayer(m_SortingLayer);
}

void DropdownSolution::Update() {
    if (!dropdownList || !engine::Input::PrimaryHeld()) return;
    const engine::Vec2 p = engine::Input::PointerPosition();
    if (m_DropDown && engine::Ui::RectContainsScreenPoint(*m_DropDown->transform(), p)) return;
    if (engine::Ui::RectContainsScreenPoint(*dropdownList->transform(), p)) return;
    engine::Destroy(dropdownList.get());
    dropdownList.reset();
}
