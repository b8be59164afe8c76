/*
 * Shows a titled list of item cells that can each carry a mark, in a dialog as high as its list
 * needs. ShowUp opens it, and Init sets the title, picks the list's height and creates one cell
 * per entry from the template stored under kTickCellPath. RegisterTemplate stores that cell
 * template beside the dialog itself, and both use BuildTickCell. The height set in Init takes
 * effect through the layout parts built here: the list's layout element feeds the panel's vertical
 * group and size fitter.
 */
#include "frame/popups/PopupShowTickItems.h"

#include "engine/Button.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "state/cells/GameItem.h"
#include "state/cells/GameItemTick.h"
#include "state/cells/GameItemTickData.h"
#include "state/cells/ItemCellTemplates.h"

void PopupShowGameItemSpecial::ShowUp(const std::string& title,
                                      const std::vector<std::shared_ptr<GameItemTickData>>& lstItem) {
    if (auto* popup = ShowPopup<PopupShowGameItemSpecial>(kTemplatePath)) popup->Init(title, lstItem);
}

void PopupShowGameItemSpecial::Init(const std::string& title,
                                    const std::vector<std::shared_ptr<GameItemTickData>>& lstItem) {
    if (m_title) m_title->SetText(title);
    const int count = static_cast<int>(lstItem.size());
    // The list has two heights and no more; entries beyond the taller one are reached by
    // scrolling, and the panel follows the chosen height.
    if (m_layout) m_layout->SetPreferredHeight(count < kRowsFrom ? kHeightOneRow : kHeightRows);
    // The cell's components cannot be copied from the scene, so each entry's cell is built afresh from
    // the stored form of the template's own.
    auto cellTemplate = Utils::LoadPrefab(kTickCellPath);
    // By now the title and height are set, so without the cell template the popup stays open with
    // an empty list.
    if (!cellTemplate) return;
    engine::SceneObject* parent = m_tfRewards ? m_tfRewards->sceneObject() : nullptr;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* go = engine::Instantiate(cellTemplate, parent);
        GameItemTick* cell = go ? go->Get<GameItemTick>() : nullptr;
        if (cell) cell->SetItem(lstItem[i], i);
    }
}

namespace {

// The tick cell at path `at` from the template root ("" for the root): the item cell, its mark (tick
// or lock, hidden until set) and a tap on the whole.
void BuildTickCell(engine::TreeBuilder& b, const std::string& at) {
    // Refs are looked up from the template's root, so the prefix differs by use: an empty path
    // gives "GameItem", while "Content/GameItemTick" gives "Content/GameItemTick/GameItem".
    const std::string prefix = at.empty() ? "" : at + "/";
    b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    b.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
    b.Add<engine::Button>().Add<GameItemTick>();
    b.Ref(&GameItemTick::m_GameItemUI, prefix + "GameItem").Ref(&GameItemTick::m_GoTick, prefix + "Tick");
    FrameTemplates::BindClick(b, at, &GameItemTick::OnClickPreview);
    b.Child("GameItem",
            [&](engine::TreeBuilder& cell) { ItemCellTemplates::BuildGameItem(cell, prefix + "GameItem"); });
    b.Child("Tick", [](engine::TreeBuilder& tick) {
        // Anchor and pivot sit in the bottom right corner, so the mark stays 6 in from both edges
        // when the grid makes the 100 wide cell 110.
        tick.Rect({1, 0}, {1, 0}, {1, 0}, {-6, 6}, {48, 48}).Active(false);
        DialogTemplates::ImageChild(tick, "Image", {0, 0}, {48, 48});
    });
}

// For children of the dialog's vertical group, which reads the height from the layout element.
void PreferredHeight(engine::TreeBuilder& b, float height) {
    b.Add<engine::LayoutElement>([height](engine::LayoutElement& e) { e.SetPreferredHeight(height); });
}

}  // namespace

void PopupShowGameItemSpecial::RegisterTemplate() {
    engine::Templates::Register(kTickCellPath, [](engine::TreeBuilder& b) { BuildTickCell(b, ""); });
    // The height is given as 0 because the size fitter below works it out.
    DialogTemplates::RegisterDialog<PopupShowGameItemSpecial>(
        kTemplatePath, {880, 0},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupShowGameItemSpecial::m_title, "Content/TextTitle")
                .Ref(&PopupShowGameItemSpecial::m_layout, "Content/ScrollView")
                .Ref(&PopupShowGameItemSpecial::m_tfRewards, "Content/ScrollView/Viewport/Content")
                .Ref(&PopupShowGameItemSpecial::m_GameItem, "Content/GameItemTick");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupShowGameItemSpecial::ClosePopup);
        },
        [](engine::TreeBuilder& c) {
            // The panel grows with the list: the title above, the list as high as its layout element says.
            c.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) {
                // The side padding leaves 880 - 2 * 40 = 800, the list's width. In height the
                // panel comes to 20 + 50 + 10 + 30 = 110 plus the list.
                g.SetPadding({40, 40, 20, 30});
                g.SetSpacing(10);
                g.SetChildForceExpandHeight(false);
            });
            c.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
            });
            c.Child("TextTitle", [](engine::TreeBuilder& t) {
                t.Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(30);
                    text.SetAlignment(engine::TextAnchor::MiddleCenter);
                    text.SetRaycastTarget(false);
                });
                PreferredHeight(t, 50);
            });
            // The last argument adds the layout element that m_layout points to; Init overwrites
            // its starting height.
            RevealTemplates::BuildScrollView(
                c, "Content/ScrollView", {0, 0}, {800, kHeightOneRow}, RevealTemplates::ScrollAxis::Vertical,
                [](engine::TreeBuilder& content) {
                    // Stretched across the view's width and hung from its top; only the height
                    // comes from the fitter.
                    content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                    content.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
                        g.SetCellSize({110, 110});
                        g.SetSpacing({10, 10});
                        g.SetChildAlignment(engine::TextAnchor::UpperCenter);
                        g.SetPadding({0, 0, 5, 5});
                    });
                    content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                        f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                    });
                },
                [](engine::TreeBuilder& view) { PreferredHeight(view, kHeightOneRow); });
            // A hidden cell of the dialog's own, held by m_GameItem; Init builds the listed cells
            // from kTickCellPath and not from this one.
            c.Child("GameItemTick", [](engine::TreeBuilder& cell) {
                BuildTickCell(cell, "Content/GameItemTick");
                cell.Active(false);
            });
            c.Child("ButtonClose", [](engine::TreeBuilder& close) {
                close.Rect({1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {56, 56});
                // Left out of the vertical group, which would otherwise stack it below the list
                // instead of leaving it in the corner.
                close.Add<engine::Image>().Add<engine::Button>().Add<engine::LayoutElement>(
                    [](engine::LayoutElement& e) { e.SetIgnoreLayout(true); });
            });
        });
}
