/*
 * Builds the interface pieces the item screens share and registers those screens' templates. The
 * builders add children to a tree under a full path from the root, because references are bound by
 * path while a child is named by the last part alone. ShowPanelWithScrollOff works later, on the
 * live objects, and relies on the nesting that the scroll view builder produces. RegisterAll ties
 * it together by registering the cell templates and then each popup and the list scene.
 */
#include "items/ItemTemplates.h"

#include <utility>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/TweenPopup.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemGemUI.h"

namespace ItemTemplates {

void BuildDropPanel(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position,
                    engine::Vec2 size) {
    // The child's name is what follows the last slash: "Content/PanelDrop" gives "PanelDrop".
    // Without a slash rfind returns npos, npos + 1 wraps to 0, and the whole string is the name.
    parent.Child(at.substr(at.rfind('/') + 1), [&](engine::TreeBuilder& panel) {
        // Built inactive, so the panel stays hidden until ShowPanelWithScrollOff activates it and
        // plays the tween.
        panel.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size).Active(false);
        panel.Add<engine::Image>();
        panel.Add<TweenPopup>([](TweenPopup& t) {
            t.m_TypeShow = TweenEnum::Scale;
            t.m_TypeHide = TweenEnum::Scale;
            t.duration = 0.2f;
        });
        panel.Ref(&TweenPopup::m_RectContent, at);
        // The view is 20 smaller than the panel each way, which leaves a margin of 10 on every
        // side: a 620 by 440 panel holds a 600 by 420 view.
        RevealTemplates::BuildScrollView(
            panel, at + "/ScrollView", {0, 0}, {size.x - 20, size.y - 20},
            RevealTemplates::ScrollAxis::Vertical, [](engine::TreeBuilder& content) {
                content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                // Rows are stretched to the content's width but keep their own height, so a row
                // template has to bring one.
                content.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) {
                    g.SetSpacing(8);
                    g.SetControlChildWidth(true);
                    g.SetControlChildHeight(false);
                    g.SetChildForceExpandWidth(true);
                    g.SetChildForceExpandHeight(false);
                });
                // The content starts with height 0 and grows with its rows, which gives the view
                // something to scroll: three rows of 64 with two gaps of 8 make 208.
                content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                    f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                });
            });
    });
}

void BuildItemGrid(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position,
                   engine::Vec2 size, const std::string& cellPath, int columns, engine::Vec2 cellSize) {
    RevealTemplates::BuildScrollView(
        parent, at, position, size, RevealTemplates::ScrollAxis::Vertical,
        [](engine::TreeBuilder& content) {
            content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
        },
        [at, cellPath, columns, cellSize](engine::TreeBuilder& list) {
            // The settings are captured by value, so the callback does not depend on this
            // function's arguments still being alive.
            list.Add<GridPoolGroup>([cellPath, columns, cellSize](GridPoolGroup& g) {
                g.m_CellSize = cellSize;
                g.m_Spacing = {0, 0};
                g.m_ConstraintCount = columns;
                g.m_CellPrefabs = {engine::Resources::LoadTemplate(cellPath)};
            });
            list.Ref(&GridPoolGroup::m_ScrollRect, at);
        });
}

void GameItemChild(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position) {
    parent.Child(at.substr(at.rfind('/') + 1), [&](engine::TreeBuilder& g) {
        ItemCellTemplates::BuildGameItem(g, at);
        DialogTemplates::Centred(g, position, {120, 120});
    });
}

void FilterBar(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position,
               const std::string& prefix, int count, FilterIcon icon, float tabWidth) {
    const float width = tabWidth;
    const engine::Vec2 tab{width, width};
    parent.Child(at.substr(at.rfind('/') + 1), [&](engine::TreeBuilder& bar) {
        // Each tab takes its width plus a gap of 2, so 15 tabs of 48 need a bar 750 wide.
        DialogTemplates::Centred(bar, position, {(width + 2) * static_cast<float>(count), width});
        bar.Add<TabManager>();
        for (int id = 1; id <= count; ++id) {
            const std::string name = prefix + std::to_string(id);
            const std::string path = at + "/" + name;
            bar.Child(name, [&](engine::TreeBuilder& t) {
                // Offsets are taken from the bar's centre, with (count + 1) / 2 as the middle id.
                // For 5 tabs of 48, ids 1, 3 and 5 land at -100, 0 and 100. Dividing by 2.f keeps
                // the half step of an even count: 4 tabs start at -75.
                DialogTemplates::Centred(t, {(static_cast<float>(id) - (count + 1) / 2.f) * (width + 2), 0},
                                         tab);
                TabTemplates::TabChild(bar, t, path, id, tab);
                // The filter's own picture says what the tab keeps: a class, a gem set, a quality.
                t.Child("Icon", [&](engine::TreeBuilder& i) {
                    DialogTemplates::Centred(i, {0, 0}, {width - 12, width - 12});
                    i.Add<engine::Image>([sprite = icon(id)](engine::Image& image) {
                        // The icon covers most of the tab, so it must not catch the tap meant for
                        // the tab beneath it.
                        image.SetRaycastTarget(false);
                        image.SetSprite(sprite);
                    });
                });
            });
        }
    });
}

void GemFilterBars(engine::TreeBuilder& parent, const std::string& typeAt, const std::string& qualityAt,
                   engine::Vec2 typePosition, engine::Vec2 qualityPosition, float tabWidth) {
    // The ids run from 1 to the count given here, and each one is passed to the sprite loader, so
    // the counts must stay within what the loaders know.
    FilterBar(parent, typeAt, typePosition, "Type", 15, &ResourceHelper::LoadItemGemSprite, tabWidth);
    FilterBar(parent, qualityAt, qualityPosition, "Quality", 5, &ResourceHelper::LoadFrameQualitySpriteHead,
              tabWidth);
}

void ShowPanelWithScrollOff(engine::SceneObject* panel, engine::SceneObject* container) {
    if (!panel) return;
    panel->SetActive(true);
    // Climbs from the content through the viewport to the scroll view. If either parent is
    // missing, the panel is still shown and no scrolling is switched off.
    engine::SceneObject* view = container && container->parent() ? container->parent()->parent() : nullptr;
    engine::ScrollView* scroll = view ? view->Get<engine::ScrollView>() : nullptr;
    // The callback below runs once the tween is done, when the view may be gone, so it holds a Ref
    // and tests it.
    engine::Ref<engine::ScrollView> scrollRef(scroll);
    if (scroll) scroll->SetEnabled(false);
    auto* tween = panel->Get<TweenPopup>();
    if (!tween) {
        // Without a tween no callback would ever switch scrolling back on, so it is done here.
        if (scroll) scroll->SetEnabled(true);
        return;
    }
    tween->onShow([scrollRef](const std::any&) {
        if (scrollRef) scrollRef->SetEnabled(true);
    });
}

}  // namespace ItemTemplates

#include "items/ItemListScene.h"
#include "items/PopupInfoDropPosition.h"
#include "items/PopupItemInfo.h"
#include "items/PopupSelectArtifact.h"
#include "items/PopupSelectEquipment.h"
#include "items/PopupSelectGameItem.h"
#include "items/PopupSelectGem.h"
#include "items/PopupSellItem.h"
#include "items/PopupShowAllArtifact.h"
#include "items/PopupSummonShard.h"
#include "items/PopupUseItemConsume.h"

void ItemTemplates::RegisterAll() {
    // BuildItemGrid loads its cell by path, so a cell template has to be registered before a grid
    // that uses it is built.
    engine::Templates::Register(kArtifactCellPath,
                                [](engine::TreeBuilder& b) { ItemCellTemplates::BuildArtifactView(b, ""); });
    engine::Templates::Register(kGemCellPath,
                                [](engine::TreeBuilder& b) { ItemCellTemplates::BuildGemView(b, ""); });
    // This call also registers the source row template, which therefore has no line of its own
    // here.
    PopupInfoDropPosition::RegisterTemplate();
    PopupItemInfo::RegisterTemplate();
    PopupSellItem::RegisterTemplate();
    PopupUseItemConsume::RegisterTemplate();
    PopupSummonShard::RegisterTemplate();
    PopupSelectEquipment::RegisterTemplate();
    PopupSelectArtifact::RegisterTemplate();
    PopupSelectGem::RegisterTemplate();
    PopupSelectGameItem::RegisterTemplate();
    PopupShowAllArtifact::RegisterTemplate();
    ItemListScene::RegisterScene();
}
