/*
 * Shows where an item can be obtained, as a titled popup with one row for each source. ShowUp
 * opens the popup and passes the item to SetData, which sets the title, fills the rows and then
 * plays the panel's show tween. RegisterTemplate has to run first, since ShowUp opens the popup by
 * the path registered there.
 */
#include "items/PopupInfoDropPosition.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/TweenPopup.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "items/ItemPositionController.h"
#include "items/ItemTemplates.h"
#include "state/items/ItemModel.h"

PopupInfoDropPosition* PopupInfoDropPosition::ShowUp(std::shared_ptr<ItemModel> item) {
    // Tested before opening, so a null item never leaves an empty popup on screen.
    if (!item) return nullptr;
    auto* popup = ShowPopup<PopupInfoDropPosition>(kTemplatePath);
    if (popup) popup->SetData(std::move(item));
    return popup;
}

void PopupInfoDropPosition::SetData(std::shared_ptr<ItemModel> item) {
    m_ItemData = std::move(item);
    if (!m_ItemData) return;
    if (m_Title)
        m_Title->SetText(I2LanguagesHelper::GetTranslation("MISC_2_CACH_NHAN") + " " +
                         m_ItemData->m_ItemName);
    // Loaded on first use and kept in the member, so a later SetData on this popup reuses it.
    if (!m_ItemPositon)
        m_ItemPositon = engine::Resources::LoadTemplate(ItemPositionController::kTemplatePath);
    engine::SceneObject* container =
        m_LayoutElementPosition ? m_LayoutElementPosition->sceneObject() : nullptr;
    // The rows are replaced before the panel appears, so the tween starts on the new list. With a
    // null container no rows are made, yet the panel is still shown.
    ItemPositionController::FillRows(container, m_ItemPositon, *m_ItemData);
    ItemTemplates::ShowPanelWithScrollOff(m_PanelDrop.get(), container);
}

void PopupInfoDropPosition::RegisterTemplate() {
    using namespace DialogTemplates;
    // SetData loads the row template by path, so it is registered together with the popup.
    ItemPositionController::RegisterTemplate();
    RegisterDialog<PopupInfoDropPosition>(
        kTemplatePath, {680, 560},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupInfoDropPosition::m_Title, "Content/TextTitle")
                .Ref(&PopupInfoDropPosition::m_PanelDrop, "Content/PanelDrop")
                .Ref(&PopupInfoDropPosition::m_LayoutElementPosition,
                     "Content/PanelDrop/ScrollView/Viewport/Content");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupInfoDropPosition::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 240}, {560, 50}, 28);
            ButtonChild(c, "ButtonClose", {310, 250}, {56, 56});
            // This path must match the references bound above: it names the panel and prefixes the
            // scroll content that receives the rows.
            ItemTemplates::BuildDropPanel(c, "Content/PanelDrop", {0, -30}, {620, 440});
        });
}
