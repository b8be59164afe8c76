/*
 * Lists the rewards of a BonusModel as item cells in a scrolling grid under a title. ShowUp opens
 * the popup and SetBonusModel creates the cells at once, while Start only adjusts the scroll
 * view's look. Closing by the button runs an optional callback and destroys the popup.
 */
#include "frame/popups/PopupShowBonus.h"

#include <utility>
#include <vector>

#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

PopupShowBonus* PopupShowBonus::ShowUp(const std::string& title,
                                       std::shared_ptr<const BonusModel> bonusModel) {
    PopupShowBonus* popup = ShowPopup<PopupShowBonus>(kTemplatePath);
    // An absent bonusModel still leaves an open popup, with the title and the list untouched.
    if (popup) popup->SetBonusModel(title, std::move(bonusModel));
    return popup;
}

void PopupShowBonus::Start() {
    BasePopup::Start();
    if (!m_GoScrolView) return;
    // Only the picture component is disabled; the object stays active, so the list inside it still
    // shows.
    if (auto* image = m_GoScrolView->Get<engine::Image>()) image->SetEnabled(false);
}

void PopupShowBonus::SetBonusModel(const std::string& title, std::shared_ptr<const BonusModel> bonusModel) {
    if (!bonusModel) return;
    if (m_TextTitle) m_TextTitle->SetText(title);
    // Loaded once and shared by all the cells of this call.
    auto cellTemplate = Utils::LoadPrefab(GameItem::kTemplatePath);
    engine::SceneObject* content = m_TransformContent ? m_TransformContent->sceneObject() : nullptr;
    // Nothing here removes earlier cells, so this is meant to be called once per popup; a second
    // call would add its rewards after the first ones.
    for (const ModelObject& item : bonusModel->ToListModelObject(false))
        RevealTemplates::MakeCell(cellTemplate, content, item);
}

// The callback runs while the popup still exists. ShowUp takes no callback, so a caller sets
// m_CloseClickCb on the popup it returns.
void PopupShowBonus::ButtonCloseClick() {
    if (m_CloseClickCb) m_CloseClickCb();
    engine::Destroy(sceneObject());
}

void PopupShowBonus::RegisterTemplate() {
    DialogTemplates::RegisterDialog<PopupShowBonus>(
        kTemplatePath, {900, 560},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupShowBonus::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupShowBonus::m_GoScrolView, "Content/ScrollView")
                .Ref(&PopupShowBonus::m_TransformContent, "Content/ScrollView/Viewport/Content");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupShowBonus::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            DialogTemplates::TextChild(c, "TextTitle", {0, 235}, {700, 50}, 30);
            RevealTemplates::BuildScrollView(
                c, "Content/ScrollView", {0, -10}, {820, 400}, RevealTemplates::ScrollAxis::Vertical,
                [](engine::TreeBuilder& content) {
                    // Pinned to the top edge with stretched width and no height of its own; the
                    // fitter below supplies the height, so the list grows downwards.
                    content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                    content.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
                        // Six cells take 6 x 110 + 5 x 20 = 760 units and fit the 820 width of the
                        // scroll view; seven would need 890.
                        g.SetCellSize({110, 110});
                        g.SetSpacing({20, 20});
                        g.SetChildAlignment(engine::TextAnchor::UpperCenter);
                        g.SetPadding({0, 0, 10, 10});
                    });
                    content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                        // Only the vertical fit is set, as the width comes from the anchors.
                        f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                    });
                });
            DialogTemplates::ButtonChild(c, "ButtonClose", {420, 250}, {56, 56});
        });
}
