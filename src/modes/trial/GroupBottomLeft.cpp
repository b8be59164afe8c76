/*
 * Keeps three blessing counters in step with the turn event and opens an explanation for the one
 * clicked. ProcessR7Event stores each number in its turn field as well as showing it, and ShowInfo
 * reads that field when it fills the popup. Both go through kCounters, whose row number is also
 * the blessing's index and its place in the event's list.
 */
#include "modes/trial/GroupBottomLeft.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "modes/trial/Blessings.h"
#include "modes/trial/InformationBraveTrail.h"
#include "modes/trial/PopupInfomation.h"

namespace {

// One row of pointers to members, so a single loop can serve three sets of separately named
// fields. A new row must keep the same position as its blessing and its number in the event.
struct Counter {
    engine::Ref<engine::Text> GroupBottomLeft::*text;
    engine::Ref<engine::SceneObject> GroupBottomLeft::*on;
    engine::Ref<engine::SceneObject> GroupBottomLeft::*off;
    engine::Ref<engine::SceneObject> GroupBottomLeft::*parent;
    int GroupBottomLeft::*turns;
};

// In the order of kBlessings.
constexpr Counter kCounters[] = {
    {&GroupBottomLeft::numberTurnRage, &GroupBottomLeft::iconStrength, &GroupBottomLeft::iconStrengthOff,
     &GroupBottomLeft::goRage, &GroupBottomLeft::turnRage},
    {&GroupBottomLeft::numberTurnRock, &GroupBottomLeft::iconHealth, &GroupBottomLeft::iconHealthOff,
     &GroupBottomLeft::goRock, &GroupBottomLeft::turnRock},
    {&GroupBottomLeft::numberTurnStorm, &GroupBottomLeft::iconSpeed, &GroupBottomLeft::iconSpeedOff,
     &GroupBottomLeft::goStorm, &GroupBottomLeft::turnStorm},
};

}  // namespace

void GroupBottomLeft::Awake() {
    MonoEventHandler::Awake();
    R7UIEventController::Instance().RegisterHandler(this);
}

void GroupBottomLeft::OnDestroy() {
    // The controller was given this object in Awake and must let go of it before it is destroyed.
    R7UIEventController::Instance().RemoveHandler(this);
    MonoEventHandler::OnDestroy();
}

void GroupBottomLeft::ProcessR7Event(const R7EventData& eventData) {
    if (eventData.m_EventId != R7EventId::BRAVE_NEW_NUMBER_TURN_IN_SCENE) return;
    const auto* v = std::any_cast<std::vector<int>>(&eventData.m_EventData);
    // A list shorter than the table is dropped whole, so the counters are never updated in part.
    if (!v || v->size() < std::size(kCounters)) return;
    for (size_t i = 0; i < std::size(kCounters); ++i) {
        const Counter& c = kCounters[i];
        const int turns = (*v)[i];
        this->*c.turns = turns;
        if (auto& text = this->*c.text) text->SetText(std::to_string(turns));
        // One turn left still shows the lit icon; 0 switches to the off icon.
        if (auto& on = this->*c.on) on->SetActive(turns >= 1);
        if (auto& off = this->*c.off) off->SetActive(turns < 1);
    }
}

void GroupBottomLeft::ShowInfo(size_t blessing) {
    if (blessing >= kBlessings.size()) return;
    // The popup still open goes first, so two explanations never stand side by side.
    for (auto& popup : lstInf)
        if (popup) engine::Destroy(popup->sceneObject());
    const Blessing& b = kBlessings[blessing];
    InformationBraveTrail data;
    data.title = I2LanguagesHelper::GetTranslation(b.titleKey);
    data.desc1 = I2LanguagesHelper::GetTranslation(b.infoKey1);
    data.desc2 = I2LanguagesHelper::GetTranslation(b.infoKey2);
    data.urlSkeleton = kBlessingSkeleton;
    data.nameAni = b.animation;
    data.turn = this->*kCounters[blessing].turns;
    data.nameAtlas = kBlessingAtlas;
    data.nameImage = b.greySprite;
    PopupInfomation* popup = PopupInfomation::ShowUp(data, (this->*kCounters[blessing].parent).get());
    // Cleared before the null test, so a failed ShowUp leaves no entry for the popup just
    // destroyed.
    lstInf.clear();
    if (!popup) return;
    lstInf.emplace_back(popup);
    // The callback holds a Ref and tests it, since the click may come when this object is gone.
    engine::Ref<GroupBottomLeft> self(this);
    popup->cbClick = [self] {
        if (self) self->lstInf.clear();
    };
}
