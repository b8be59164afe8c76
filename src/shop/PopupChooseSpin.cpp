/*
 * Offers two destinations as buttons, each passing a gateway id to HubEntries::Go, and a close
 * button that destroys the popup.
 */
#include "shop/PopupChooseSpin.h"

#include "engine/SceneObject.h"
#include "frame/gates/GateWayID.h"
#include "frame/popups/DialogTemplates.h"
#include "home/HubEntries.h"

namespace {
constexpr engine::Vec2 kContentSize{600, 360};
}

PopupChooseSpin* PopupChooseSpin::ShowUp() { return ShowPopup<PopupChooseSpin>(kTemplatePath); }

// Neither choice destroys the popup here; ButtonCloseClick is the one handler that does.
void PopupChooseSpin::CasinoClick() { HubEntries::Go(TeleportEx::GateWayID::LuckySpinScene); }
void PopupChooseSpin::SuperCasinoClick() { HubEntries::Go(TeleportEx::GateWayID::SuperLuckySpinScene); }
void PopupChooseSpin::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupChooseSpin::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupChooseSpin>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            // Each bound path is "Content/" plus a child name from the second builder below.
            // Renaming a button there means changing its path here too.
            FrameTemplates::BindClick(b, "Content/ButtonCasino", &PopupChooseSpin::CasinoClick);
            FrameTemplates::BindClick(b, "Content/ButtonSuperCasino", &PopupChooseSpin::SuperCasinoClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupChooseSpin::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            ButtonChild(c, "ButtonCasino", {-140, 0}, {240, 200});
            ButtonChild(c, "ButtonSuperCasino", {140, 0}, {240, 200});
            ButtonChild(c, "ButtonClose", {270, 150}, {56, 56});
        });
}
