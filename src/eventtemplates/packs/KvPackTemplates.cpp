// The built-in templates of the pack panels: the pack value panel and its pack cell, the one pack panel
// and the month card panel.
#include <string>

#include "engine/ContentSizeFitter.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/KvTemplateParts.h"
#include "eventtemplates/packs/KvCellPackValue.h"
#include "eventtemplates/packs/KvMonthCardEvent.h"
#include "eventtemplates/packs/KvOnePackEvent.h"
#include "eventtemplates/packs/KvPackValueEvent.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"

namespace KvEventTemplates {

namespace {

using DialogTemplates::ButtonChild;
using DialogTemplates::Centred;
using DialogTemplates::ImageChild;
using DialogTemplates::TextChild;
using engine::TreeBuilder;
using RevealTemplates::ScrollAxis;

// Used for both the cell's own rect and the preferred size it reports to a layout, so the two
// cannot drift apart.
constexpr engine::Vec2 kCellSize{660, 200};

// A horizontal row of item cells at that place; at is its path from the template's root (its last
// part names it), which its scroll view's references go by.
void RewardRow(TreeBuilder& b, const std::string& at, engine::Vec2 position, engine::Vec2 size) {
    // Builds the scroll view with its cells' parent inside it; callers reach that parent as the
    // given path plus "/Viewport/Content".
    RevealTemplates::BuildScrollView(b, at, position, size, ScrollAxis::Horizontal,
                                     [size](TreeBuilder& content) {
                                         // Pinned to the top left corner with the row's full
                                         // height and no width yet, as there are no cells at this
                                         // point. The height follows the caller: 110 in the pack
                                         // cell, 120 in the one pack panel.
                                         content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, size.y});
                                         // The item wrappers keep their own size; an item is drawn a little
                                         // larger than its wrapper, hence the room at the row's ends.
                                         RevealTemplates::RowOfCells(content, 6, 4);
                                     });
}

// Child names and the path strings below form one contract: renaming a node means changing each
// Ref, caption and click path that mentions it.
void RegisterCell() {
    engine::Templates::Register(KvCellPackValue::kTemplatePath, [](TreeBuilder& b) {
        using C = KvCellPackValue;
        b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, kCellSize);
        Faces::Add(b, Faces::kCell, true);
        b.Add<C>();
        // Lets a parent layout group give the cell its 660 by 200 when it stacks several of them.
        b.Add<engine::LayoutElement>([](engine::LayoutElement& e) {
            e.SetPreferredWidth(kCellSize.x);
            e.SetPreferredHeight(kCellSize.y);
        });
        RewardRow(b, "ScrollRewards", {-90, 10}, {420, 110});
        // Shares x -90 and width 420 with the reward row above it, so the left column has to be
        // moved in both places.
        b.Child("GroupVip", [](TreeBuilder& g) {
            Centred(g, {-90, -75}, {420, 30});
            TextChild(g, "TextVipCap", {-60, 0}, {200, 30}, 18);
            // The path starts at the template's root although the builder here is already inside
            // GroupVip. The caption is bound to a language key, so the cell component needs no
            // reference to it; only the number beside it is filled per pack.
            FrameTemplates::BindCaption(g, "GroupVip/TextVipCap", "LBL_KV_PACK_VIP_EXP");
            TextChild(g, "TextVipExp", {100, 0}, {120, 30}, 20);
        });
        TextChild(b, "TextNumbBuy", {220, 55}, {200, 32}, 20);
        ButtonChild(b, "ButtonAction", {220, -20}, {200, 64}, "TextAction");
        // The rewards reference is the scroll view's inner content, where items are placed, while
        // m_ScrollRect is the scroll view itself.
        b.Ref(&C::m_TextVipExp, "GroupVip/TextVipExp")
            .Ref(&C::m_TextNumbBuy, "TextNumbBuy")
            .Ref(&C::m_TextAction, "ButtonAction/TextAction")
            .Ref(&C::m_TfRewards, "ScrollRewards/Viewport/Content")
            .Ref(&C::m_ScrollRect, "ScrollRewards");
        FrameTemplates::BindClick(b, "ButtonAction", &C::ButtonActionClick);
    });
}

void RegisterPackValue() {
    engine::Templates::Register(KvPackValueEvent::kTemplatePath, [](TreeBuilder& b) {
        using P = KvPackValueEvent;
        // Anchors from 0 to 1 with zero offset and size stretch the panel over its whole parent,
        // as in the two panels below.
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<P>();
        KvTemplateParts::StackedScroll(b);
        // StackedScroll creates these nodes, so this path depends on the names it uses. The
        // content is left without a banner or cells here: the panel instantiates both into it when
        // the first detail arrives.
        b.Ref(&P::m_TfScrollContent, "Scroll/Viewport/Content");
    });
}

void RegisterOnePack() {
    engine::Templates::Register(KvOnePackEvent::kTemplatePath, [](TreeBuilder& b) {
        using P = KvOnePackEvent;
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<P>();
        // Everything visible sits under this one node so that the panel can hide or show it with a
        // single SetActive on m_GoContent.
        b.Child("Content", [](TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            ImageChild(c, "ImageBgr", {0, 60}, {680, 560});
            // An empty holder: the text lines are generated into it from the detail, and the
            // layout group stacks them from the top centre.
            c.Child("TextBanner", [](TreeBuilder& t) {
                Centred(t, {0, 250}, {640, 120});
                t.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) {
                    g.SetChildAlignment(engine::TextAnchor::UpperCenter);
                });
            });
            // The path carries the "Content/" prefix because it counts from the root, unlike the
            // child names around it, which are relative to c.
            RewardRow(c, "Content/ScrollRewards", {0, -120}, {600, 120});
            TextChild(c, "TextLimit", {0, -205}, {400, 32}, 22);
            ButtonChild(c, "ButtonAction", {0, -270}, {240, 72}, "TextAction");
        });
        b.Ref(&P::m_GoContent, "Content")
            .Ref(&P::m_ImageBgr, "Content/ImageBgr")
            .Ref(&P::m_ParrentTextBanner, "Content/TextBanner")
            .Ref(&P::m_TextLimit, "Content/TextLimit")
            .Ref(&P::m_TextAction, "Content/ButtonAction/TextAction")
            .Ref(&P::m_TfRewards, "Content/ScrollRewards/Viewport/Content")
            .Ref(&P::m_ScrollRect, "Content/ScrollRewards");
        // The click goes to the panel's own method, which decides between the sold-out toast and
        // the payment.
        FrameTemplates::BindClick(b, "Content/ButtonAction", &P::ButtonActionClick);
    });
}

// There is no common content node here: the price box and the button are separate references
// because the panel hides just those two until its detail arrives, leaving picture and text holder
// active.
void RegisterMonthCard() {
    engine::Templates::Register(KvMonthCardEvent::kTemplatePath, [](TreeBuilder& b) {
        using P = KvMonthCardEvent;
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<P>();
        ImageChild(b, "ImageBgr", {0, 60}, {680, 560});
        b.Child("TextBanner", [](TreeBuilder& t) {
            Centred(t, {0, 250}, {640, 120});
            t.Add<engine::VerticalLayoutGroup>(
                [](engine::VerticalLayoutGroup& g) { g.SetChildAlignment(engine::TextAnchor::UpperCenter); });
        });
        b.Child("BoxPrice", [](TreeBuilder& p) {
            Centred(p, {0, -190}, {300, 44});
            // The box is decoration only, so its image is kept out of hit testing and does not
            // swallow touches.
            p.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
            TextChild(p, "TextPrice", {0, 0}, {280, 40}, 24);
        });
        ButtonChild(b, "ButtonAction", {0, -270}, {240, 72}, "TextAction");
        // m_GoButtonAction and m_ImageButton name the same node on purpose: one switches the
        // object and reaches its Button, the other swaps the sprite on its Image.
        b.Ref(&P::m_ImageBgr, "ImageBgr")
            .Ref(&P::m_ParrentTextBanner, "TextBanner")
            .Ref(&P::m_GoBoxPrice, "BoxPrice")
            .Ref(&P::m_TextPrice, "BoxPrice/TextPrice")
            .Ref(&P::m_GoButtonAction, "ButtonAction")
            .Ref(&P::m_ImageButton, "ButtonAction")
            .Ref(&P::m_TextAction, "ButtonAction/TextAction");
        FrameTemplates::BindClick(b, "ButtonAction", &P::ActionClick);
    });
}

}  // namespace

// The cell has to be registered as well as the panels, because the pack value panel loads it by
// its path when the first detail arrives and shows no cells if that yields nothing.
void RegisterPackPanels() {
    RegisterCell();
    RegisterPackValue();
    RegisterOnePack();
    RegisterMonthCard();
}

}  // namespace KvEventTemplates
