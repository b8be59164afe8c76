/*
 * Shows the trial's chests side by side with their offer counts and opens the shop of the one
 * clicked. A table of member pointers lets the same loops bind and draw every chest. LoadData
 * keeps its own list of chests, padded to kChests, and greys out those without offers. After a
 * purchase the shop sends an event, which is applied to that list and leads to a redraw. The
 * handler is registered in Start and removed in OnDestroy.
 */
#include "modes/trial/PopupTrialChest.h"

#include <any>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "modes/ModePictures.h"
#include "modes/trial/PopupShopChest.h"

namespace {

// Holds pointers to members, not to widgets, so a single constant table serves any popup instance
// through this->*.
struct ChestWidgets {
    engine::Ref<engine::Text> PopupTrialChest::*title;
    engine::Ref<engine::Text> PopupTrialChest::*count;
    engine::Ref<engine::SceneObject> PopupTrialChest::*button;
    engine::Ref<engine::Text> PopupTrialChest::*caption;
    void (PopupTrialChest::*open)();
};

// Row k belongs to lstDataChest[k] and to the node "Chest" with k + 1, so the row order matters.
// If kChests grows, a row must be added, because missing ones would hold null member pointers.
constexpr ChestWidgets kChestWidgets[PopupTrialChest::kChests] = {
    {&PopupTrialChest::titleChest1, &PopupTrialChest::turnNumberChest1, &PopupTrialChest::goChest1,
     &PopupTrialChest::txtGoChest1, &PopupTrialChest::Chest1ClickOpen},
    {&PopupTrialChest::titleChest2, &PopupTrialChest::turnNumberChest2, &PopupTrialChest::goChest2,
     &PopupTrialChest::txtGoChest2, &PopupTrialChest::Chest2ClickOpen},
    {&PopupTrialChest::titleChest3, &PopupTrialChest::turnNumberChest3, &PopupTrialChest::goChest3,
     &PopupTrialChest::txtGoChest3, &PopupTrialChest::Chest3ClickOpen},
};

// Caption colour of a chest without offers, used together with the grey button picture.
constexpr engine::Color kGreyText{0.28627452f, 0.25882354f, 0.28627452f, 1};

}  // namespace

PopupTrialChest* PopupTrialChest::ShowUp(const std::vector<DataChest>& lstDataChest) {
    auto* popup = ShowPopup<PopupTrialChest>(kTemplatePath);
    if (popup) popup->LoadData(lstDataChest);
    return popup;
}

void PopupTrialChest::Start() {
    BasePopup::Start();
    R7UIEventController::Instance().RegisterHandler(this);
}

void PopupTrialChest::OnDestroy() {
    R7UIEventController::Instance().RemoveHandler(this);
    BasePopup::OnDestroy();
}

// A null list and an empty one mean the same here: nothing to buy.
bool PopupTrialChest::HasOffers(const DataChest& chest) {
    return chest.lstDataOfOneChest && !chest.lstDataOfOneChest->empty();
}

void PopupTrialChest::LoadData(const std::vector<DataChest>& data) {
    // ProcessR7Event passes this very member as data; assigning a vector to itself leaves it
    // unchanged, and data is not read after this line. The copied entries still point to the same
    // offer lists as the caller's.
    lstDataChest = data;
    // A missing chest is drawn grey: it has no offers.
    while (lstDataChest.size() < kChests) {
        DataChest empty;
        // The level is the next position counted from 1: with two chests given, the size is 2 and
        // the added one gets level 3.
        empty.levelChest = static_cast<int64_t>(lstDataChest.size()) + 1;
        lstDataChest.push_back(std::move(empty));
    }
    for (size_t k = 0; k < kChests; ++k) {
        const ChestWidgets& w = kChestWidgets[k];
        const DataChest& chest = lstDataChest[k];
        const size_t offers = chest.lstDataOfOneChest ? chest.lstDataOfOneChest->size() : 0;
        if (auto& count = this->*w.count) count->SetText("x" + std::to_string(offers));
        // The count above is written for every chest, "x0" included; one that still has offers
        // keeps its current button and caption.
        if (HasOffers(chest)) continue;
        if (auto& button = this->*w.button)
            if (auto* image = button->Get<engine::Image>())
                image->SetSprite(Utils::createSprite(kGreyButton));
        if (auto& caption = this->*w.caption) caption->SetColor(kGreyText);
    }
}

void PopupTrialChest::OpenChest(size_t k) {
    // A grey button still receives clicks, and this test turns them into nothing. It also covers a
    // click before any data is loaded.
    if (k >= lstDataChest.size() || !HasOffers(lstDataChest[k])) return;
    // The shop gets the shared list itself, so what it erases also disappears from this popup's
    // entry.
    PopupShopChest::ShowPopup(lstDataChest[k].lstDataOfOneChest, lstDataChest[k].levelChest);
}

void PopupTrialChest::ProcessR7Event(const R7EventData& eventData) {
    // The event id is tested first, so other events never reach ApplyOpenedChest; the redraw
    // happens only when it reports true.
    if (eventData.m_EventId == R7EventId::BRAVE_NEW_OPEN_CHEST &&
        ApplyOpenedChest(eventData.m_EventData, lstDataChest))
        LoadData(lstDataChest);
}

void PopupTrialChest::ButtonCloseClick() { ClosePopup(); }

void PopupTrialChest::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupTrialChest>(
        kTemplatePath, {760, 460},
        [](engine::TreeBuilder& b) {
            for (size_t k = 0; k < kChests; ++k) {
                const ChestWidgets& w = kChestWidgets[k];
                // For k = 0 this gives "Content/Chest1/". The names must match the children built
                // in the second lambda, or the references and clicks find no node.
                const std::string at = "Content/Chest" + std::to_string(k + 1) + "/";
                b.Ref(w.title, at + "TextTitle")
                    .Ref(w.count, at + "TextCount")
                    .Ref(w.button, at + "ButtonOpen")
                    .Ref(w.caption, at + "ButtonOpen/Text");
                FrameTemplates::BindClick(b, at + "ButtonOpen", w.open);
                FrameTemplates::BindCaption(b, at + "ButtonOpen/Text", "LBL_BRAVE_TRIAL_OPEN");
            }
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupTrialChest::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            for (size_t k = 0; k < kChests; ++k)
                c.Child("Chest" + std::to_string(k + 1), [k](engine::TreeBuilder& g) {
                    // The centres fall at x = -240, 0 and 240; at a width of 220 this leaves a gap
                    // of 20 between neighbours.
                    Centred(g, {-240.f + 240.f * static_cast<float>(k), 0}, {220, 360});
                    TextChild(g, "TextTitle", {0, 150}, {200, 36}, 24);
                    ModePictures::Child(g, "ImageChest", {0, 40}, {160, 160}, "Images/BraveTrial/chest");
                    TextChild(g, "TextCount", {0, -70}, {200, 36}, 24);
                    ButtonChild(g, "ButtonOpen", {0, -140}, {180, 60}, "Text");
                });
            ButtonChild(c, "ButtonClose", {350, 200}, {56, 56});
        });
}
