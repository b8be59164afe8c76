/*
 * Shows a tab's number and state and reports a press with the tab's zero-based ID. Pressing does
 * not switch the look; the owner does that through On and Off.
 */
#include "formation/lineup/FormationButton.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Text.h"

void FormationButton::New(int id) {
    ID = id;
    if (txtNumber) txtNumber->SetText(std::to_string(id + 1));
}

void FormationButton::On() {
    if (imgeOn) imgeOn->SetActive(true);
    if (imgOff) imgOff->SetActive(false);
}

void FormationButton::Off() {
    if (imgeOn) imgeOn->SetActive(false);
    if (imgOff) imgOff->SetActive(true);
}

void FormationButton::Onclick() {
    if (callback) callback(ID);
}

void FormationButton::SetNotify(bool isShow) {
    if (notify) notify->SetActive(isShow);
}

std::unique_ptr<engine::Component> FormationButton::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<FormationButton>(*this);
    // Dropped so that a copy never answers presses with the template's callback.
    copy->callback = nullptr;
    // The copied references still name the template's objects until they are remapped to the
    // copy's.
    map.Remap(copy->txtNumber);
    map.Remap(copy->imgeOn);
    map.Remap(copy->imgOff);
    map.Remap(copy->notify);
    return copy;
}
