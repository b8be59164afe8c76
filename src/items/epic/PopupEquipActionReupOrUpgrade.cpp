/*
 * Fills a small dialog from the caller's text, icon and star count, and ties each button to one
 * callback followed by closing. ShowUp stores both callbacks and the click handlers pass theirs to
 * Run. RegisterTemplate supplies the layout under kTemplatePath, the same key ShowUp opens, so it
 * has to run before the first ShowUp.
 */
#include "items/epic/PopupEquipActionReupOrUpgrade.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/info/InfoTabWidgets.h"
#include "items/CurvedItem.h"

PopupEquipActionReupOrUpgrade* PopupEquipActionReupOrUpgrade::ShowUp(
    const std::string& content, std::function<void()> cbUpgrade, std::function<void()> cbReup, int star,
    std::shared_ptr<const engine::Sprite> sprite) {
    auto* popup = ShowPopup<PopupEquipActionReupOrUpgrade>(kTemplatePath);
    if (!popup) return nullptr;
    popup->m_CbUpgrade = std::move(cbUpgrade);
    popup->m_CbReup = std::move(cbReup);
    if (popup->m_TextContent) popup->m_TextContent->SetText(content);
    if (popup->m_ImgIcon) popup->m_ImgIcon->SetSprite(std::move(sprite));
    if (popup->m_Stars) popup->m_Stars->SetStar(star);
    return popup;
}

// The action is a reference to a member of this popup, so it runs before Destroy. An empty one is
// skipped and the button only closes.
void PopupEquipActionReupOrUpgrade::Run(const std::function<void()>& action) {
    if (action) action();
    engine::Destroy(sceneObject());
}

void PopupEquipActionReupOrUpgrade::ButtonUpgradeClick() { Run(m_CbUpgrade); }

void PopupEquipActionReupOrUpgrade::ButtonReupClick() { Run(m_CbReup); }

void PopupEquipActionReupOrUpgrade::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupEquipActionReupOrUpgrade>(
        kTemplatePath, {520, 420},
        [](engine::TreeBuilder& b) {
            // These paths must match the child names built under Content below; a rename has to be
            // made on both sides.
            b.Ref(&PopupEquipActionReupOrUpgrade::m_TextContent, "Content/TextContent")
                .Ref(&PopupEquipActionReupOrUpgrade::m_ImgIcon, "Content/Icon")
                .Ref(&PopupEquipActionReupOrUpgrade::m_Stars, "Content/Stars");
            FrameTemplates::BindClick(b, "Content/ButtonUpgrade",
                                      &PopupEquipActionReupOrUpgrade::ButtonUpgradeClick);
            FrameTemplates::BindClick(b, "Content/ButtonReup",
                                      &PopupEquipActionReupOrUpgrade::ButtonReupClick);
        },
        [](engine::TreeBuilder& c) {
            ImageChild(c, "Icon", {0, 110}, {120, 120});
            c.Child("Stars", [](engine::TreeBuilder& s) {
                Centred(s, {0, 30}, {300, 40});
                CurvedItem::Build(s);
            });
            TextChild(c, "TextContent", {0, -40}, {460, 60});
            // With centres at -120 and 120 and a width of 200, the buttons' inner edges are at -20
            // and 20, which leaves a gap of 40.
            ButtonChild(c, "ButtonUpgrade", {-120, -150}, {200, 64}, "Text");
            ButtonChild(c, "ButtonReup", {120, -150}, {200, 64}, "Text");
        });
}
