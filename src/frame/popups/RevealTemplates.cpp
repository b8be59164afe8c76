/*
 * Holds the pieces the reward popups share, at two different moments. BuildScrollView and
 * RowOfCells run while a template is being described and add nodes and components to the builder
 * they are given, and RowOfCells can lay out the node that BuildScrollView passes to its content
 * callback. MakeCell works later, on a finished template, and turns it into a live cell. No state
 * is kept here.
 */
#include "frame/popups/RevealTemplates.h"

#include "engine/ContentSizeFitter.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/popups/PopupFullScreenEffect.h"
#include "frame/popups/PopupShowBonus.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupShowBonusEffect2.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/popups/PopupShowTickItems.h"
#include "state/cells/GameItem.h"

namespace RevealTemplates {

void RegisterAll() {
    PopupShowBonusEffect::RegisterTemplate();
    PopupShowBonusEffect2::RegisterTemplate();
    PopupShowBonus::RegisterTemplate();
    PopupShowGameItems::RegisterTemplate();
    PopupShowGameItemSpecial::RegisterTemplate();
    PopupFullScreenEffect::RegisterTemplate();
}

GameItem* MakeCell(const std::shared_ptr<const engine::Template>& cellTemplate, engine::SceneObject* parent,
                   const ModelObject& item) {
    // A null template gives up silently, and the check has to come first because the error text
    // below reads the template's path.
    if (!cellTemplate) return nullptr;
    engine::SceneObject* go = engine::Instantiate(cellTemplate, parent);
    GameItem* cell = go ? go->Get<GameItem>() : nullptr;
    if (!cell) {
        engine::Debug::LogError("---- Item cell template without its GameItem: " + cellTemplate->path());
        return nullptr;
    }
    cell->SetItem(item, false);
    return cell;
}

void RowOfCells(engine::TreeBuilder& content, float spacing, float ends) {
    content.Add<engine::HorizontalLayoutGroup>([spacing, ends](engine::HorizontalLayoutGroup& g) {
        engine::Padding padding;
        padding.left = ends;
        padding.right = ends;
        g.SetPadding(padding);
        g.SetSpacing(spacing);
        g.SetChildAlignment(engine::TextAnchor::MiddleLeft);
        g.SetControlChildWidth(false);
        g.SetControlChildHeight(false);
        g.SetChildForceExpandWidth(false);
        g.SetChildForceExpandHeight(false);
    });
    // The node's width follows from the row: three cells 100 wide with spacing 10 and ends 20 make
    // 20 + 100 + 10 + 100 + 10 + 100 + 20 = 360.
    content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
        f.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    });
}

void BuildScrollView(engine::TreeBuilder& b, const std::string& at, engine::Vec2 position, engine::Vec2 size,
                     ScrollAxis axis, const std::function<void(engine::TreeBuilder& content)>& content,
                     const std::function<void(engine::TreeBuilder& view)>& extra) {
    // The node's name is what follows the last slash: "Panel/List" gives "List". Without a slash
    // rfind returns npos, npos + 1 wraps to 0 and the whole string is the name.
    b.Child(at.substr(at.rfind('/') + 1), [&](engine::TreeBuilder& view) {
        view.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        // Clear: it only catches drags; taps go up to the popup's own button.
        view.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
        view.Add<engine::ScrollView>([axis](engine::ScrollView& s) {
            s.SetHorizontal(axis == ScrollAxis::Horizontal);
            s.SetVertical(axis == ScrollAxis::Vertical);
        });
        // References take full paths from the template root, unlike Child, which takes a bare
        // name. Both paths must keep matching the "Viewport" and "Content" children made below.
        view.Ref(&engine::ScrollView::viewport, at + "/Viewport");
        view.Ref(&engine::ScrollView::content, at + "/Viewport/Content");
        view.Child("Viewport", [&](engine::TreeBuilder& viewport) {
            viewport.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
            viewport.Add<engine::Mask>();
            viewport.Child("Content", content);
        });
        // The default is an empty function, and calling one would throw. It runs after the
        // viewport is added, so its own children follow the viewport.
        if (extra) extra(view);
    });
}

}  // namespace RevealTemplates
