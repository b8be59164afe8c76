/*
 * Lists items under a title in one of two dialogs, a row that scrolls sideways or a grid that
 * scrolls down. ShowUp picks the template by item count and hands over to LoadItem, which fills
 * the container and, if asked, centres content narrower than its view. RegisterTemplate describes
 * both dialogs through RegisterList, so they share one component, the same refs and the same close
 * click, and LoadItem works on either.
 */
#include "frame/popups/PopupShowGameItems.h"

#include <functional>

#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "state/cells/GameItem.h"

PopupShowGameItems* PopupShowGameItems::ShowUp(const std::string& title,
                                               const std::vector<ModelObject>& lstObjectItemModel,
                                               bool forceContentCenter) {
    // Six items still get the row, seven the grid.
    const bool large = static_cast<int>(lstObjectItemModel.size()) >= kLargeFrom;
    PopupShowGameItems* popup = ShowPopup<PopupShowGameItems>(large ? kTemplatePathLarge : kTemplatePath);
    if (popup) popup->LoadItem(title, lstObjectItemModel, forceContentCenter);
    return popup;
}

void PopupShowGameItems::LoadItem(const std::string& title,
                                  const std::vector<ModelObject>& lstObjectItemModel,
                                  bool forceContentCenter) {
    if (m_TextTitle) m_TextTitle->SetText(title);
    auto cellTemplate = Utils::LoadPrefab(GameItem::kTemplatePath);
    engine::SceneObject* container = m_TransformContainer ? m_TransformContainer->sceneObject() : nullptr;
    // Cells are added to what the container already holds; nothing is removed first, so call this
    // once per popup.
    for (const ModelObject& item : lstObjectItemModel)
        RevealTemplates::MakeCell(cellTemplate, container, item);

    engine::ScrollView* scroll = m_GoScrollView ? m_GoScrollView->Get<engine::ScrollView>() : nullptr;
    if (!forceContentCenter || !scroll) return;
    // The widths are only right once the new cells are laid out.
    engine::Canvas::UpdateAll();
    engine::Transform* view = scroll->viewport ? scroll->viewport.get() : scroll->transform();
    engine::Transform* content = scroll->content.get();
    if (!content) return;
    const float viewWidth = view->rect().width;
    const float contentWidth = content->rect().width;
    // The row hangs from the view's left edge, so moving it right by half the spare width centres
    // it. Three cells take 3 * 110 + 2 * 10 = 350 of 600, which gives x = 125. Equal widths count
    // as full and keep scrolling on.
    if (viewWidth > contentWidth) {
        scroll->SetEnabled(false);
        content->SetAnchoredPosition({(viewWidth - contentWidth) * 0.5f, 0});
    } else {
        scroll->SetEnabled(true);
    }
}

namespace {

// A dialog with a title, the list's scroll view and a close control; content sets up the list.
void RegisterList(const char* path, engine::Vec2 panelSize, engine::Vec2 viewSize,
                  RevealTemplates::ScrollAxis axis, std::function<void(engine::TreeBuilder&)> content) {
    // The second lambda captures by value, so the builder owns its copies of the sizes, the axis
    // and content and does not depend on this call's arguments living on.
    DialogTemplates::RegisterDialog<PopupShowGameItems>(
        path, panelSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupShowGameItems::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupShowGameItems::m_GoScrollView, "Content/ScrollView")
                .Ref(&PopupShowGameItems::m_TransformContainer, "Content/ScrollView/Viewport/Content");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupShowGameItems::ClosePopup);
        },
        [=](engine::TreeBuilder& c) {
            // Positions are measured from the panel's centre. For the 680 x 320 panel the title
            // lies at y = 160 - 40 = 120, 580 wide, and the close control at (310, 130), 30 in
            // from the top right corner.
            DialogTemplates::TextChild(c, "TextTitle", {0, panelSize.y / 2 - 40}, {panelSize.x - 100, 50},
                                       30);
            RevealTemplates::BuildScrollView(c, "Content/ScrollView", {0, -20}, viewSize, axis, content);
            DialogTemplates::ButtonChild(c, "ButtonClose", {panelSize.x / 2 - 30, panelSize.y / 2 - 30},
                                         {56, 56});
        });
}

constexpr engine::Vec2 kCellSize{110, 110};
constexpr float kSpacing = 10;

}  // namespace

void PopupShowGameItems::RegisterTemplate() {
    // One row from the left edge, as wide as its cells.
    RegisterList(kTemplatePath, {680, 320}, {600, 130}, RevealTemplates::ScrollAxis::Horizontal,
                 [](engine::TreeBuilder& content) {
                     // The pivot is on the left edge, so the row widens to the right as cells come
                     // in.
                     content.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, kCellSize.y});
                     RevealTemplates::RowOfCells(content, kSpacing);
                 });
    // Rows of six from the top-left corner, scrolling down.
    RegisterList(kTemplatePathLarge, {960, 560}, {860, 420}, RevealTemplates::ScrollAxis::Vertical,
                 [](engine::TreeBuilder& content) {
                     content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
                     content.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
                         g.SetCellSize(kCellSize);
                         g.SetSpacing({kSpacing, kSpacing});
                         g.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
                         // Six columns take 6 * 110 + 5 * 10 = 710 of the view's 860.
                         g.SetConstraintCount(6);
                     });
                     content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                         // The content starts at size 0; fitting the width as well gives LoadItem
                         // a real width to compare with the view.
                         f.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                         f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                     });
                 });
}
