#pragma once
// Beside a drop-down: puts its open list on a chosen sorting layer and closes the list on a touch
// outside both the drop-down and the list.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Dropdown.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

class DropdownSolution : public engine::Behaviour, public engine::ClickReceiver {
public:
    void Awake() override;
    void OnPointerClick(const engine::PointerEvent& e) override;
    void Update() override;

    engine::Dropdown* self() const { return m_DropDown.get(); }
    // The open list (null when closed).
    engine::SceneObject* getDropDownList() const { return dropdownList.get(); }

    std::string m_SortingLayer = "Default";
    engine::Ref<engine::Dropdown> m_DropDown;
    engine::Ref<engine::SceneObject> dropdownList;
};
