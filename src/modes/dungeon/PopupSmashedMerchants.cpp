/*
 * Offers a choice of three merchants and opens the shop of the one tapped. A single table ties
 * each button's name, merchant id, click handler and position together. RegisterTemplate reads it
 * once to bind clicks and once to build the buttons, so the paths agree.
 */
#include "modes/dungeon/PopupSmashedMerchants.h"

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "modes/dungeon/DungeonMerchantMen.h"
#include "modes/dungeon/DungeonTemplates.h"
#include "modes/dungeon/PopupSmashedShop.h"

PopupSmashedMerchants* PopupSmashedMerchants::ShowUp() {
    return ShowPopup<PopupSmashedMerchants>(kTemplatePath);
}

// The handlers open the shop without closing this popup.
void PopupSmashedMerchants::ButtonMerchant1Click() { PopupSmashedShop::ShowUp(MERCHANT_BEANS); }

void PopupSmashedMerchants::ButtonMerchant2Click() { PopupSmashedShop::ShowUp(MERCHANT_BIG_EYE); }

void PopupSmashedMerchants::ButtonMerchant3Click() { PopupSmashedShop::ShowUp(MERCHANT_TOOTH_DECAY); }

void PopupSmashedMerchants::RegisterTemplate() {
    using namespace DialogTemplates;
    struct Door {
        const char* name;
        int merchantId;
        void (PopupSmashedMerchants::*click)();
        float x;
    };
    // Static storage lets the captureless lambdas below read the table. The id here only selects
    // the caption, while the handler passes its own constant, so a changed row must keep the two
    // in step.
    static constexpr Door kDoors[] = {
        {"ButtonMerchant1", MERCHANT_BEANS, &PopupSmashedMerchants::ButtonMerchant1Click, -200},
        {"ButtonMerchant2", MERCHANT_BIG_EYE, &PopupSmashedMerchants::ButtonMerchant2Click, 0},
        {"ButtonMerchant3", MERCHANT_TOOTH_DECAY, &PopupSmashedMerchants::ButtonMerchant3Click, 200},
    };
    RegisterDialog<PopupSmashedMerchants>(
        kTemplatePath, {700, 360},
        [](engine::TreeBuilder& b) {
            for (const Door& door : kDoors)
                FrameTemplates::BindClick(b, std::string("Content/") + door.name, door.click);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSmashedMerchants::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            for (const Door& door : kDoors) {
                ButtonChild(c, door.name, {door.x, 0}, {180, 200}, "Text");
                // The label is the merchant's name key from DungeonMerchantMen, looked up by id.
                DungeonTemplates::Caption(c, std::string("Content/") + door.name + "/Text",
                                          DungeonMerchantMen::NameKeyOf(door.merchantId));
            }
            ButtonChild(c, "ButtonClose", {320, 150}, {56, 56});
        });
}
