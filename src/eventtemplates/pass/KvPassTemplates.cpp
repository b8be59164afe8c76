// The built-in templates of the campaign-pass panel (its row and reward item) and of the growth-fund
// panel (its banner with two tabs and its tier row).
#include <string>

#include "engine/ContentSizeFitter.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/KvTemplateParts.h"
#include "eventtemplates/pass/KvBannerGrowthFund.h"
#include "eventtemplates/pass/KvCellDauDanhTrangReward.h"
#include "eventtemplates/pass/KvCellGrowthFundEventV2.h"
#include "eventtemplates/pass/KvDauDanhTrangEvent.h"
#include "eventtemplates/pass/KvDauDanhTrangItem.h"
#include "eventtemplates/pass/KvGrowthFundEventV2.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"

namespace KvEventTemplates {

namespace {

using DialogTemplates::ButtonChild;
using DialogTemplates::Centred;
using DialogTemplates::ImageChild;
using DialogTemplates::TextChild;
using engine::TreeBuilder;
using RevealTemplates::ScrollAxis;

constexpr engine::Vec2 kRowSize{660, 220};
// Only the pass row uses this strip size; the growth-fund row passes a narrower one to leave room
// for its button.
constexpr engine::Vec2 kRewardRow{600, 110};

// The row background with its layout size.
void RowRoot(TreeBuilder& b) {
    // Anchor and pivot are both at the top centre, so the row hangs down from the top edge of its
    // parent.
    b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, kRowSize).Add<engine::Image>();
    // The size is repeated as a preferred size so that a layout group in the parent can reserve
    // the room for it.
    b.Add<engine::LayoutElement>([](engine::LayoutElement& e) {
        e.SetPreferredWidth(kRowSize.x);
        e.SetPreferredHeight(kRowSize.y);
    });
}

// Builds the horizontal reward strip used by both kinds of row. The height is fixed by the caller,
// while the content starts with no width and grows with its children.
void RewardScroll(TreeBuilder& b, engine::Vec2 position, engine::Vec2 size) {
    RevealTemplates::BuildScrollView(
        b, "ScrollRewards", position, size, ScrollAxis::Horizontal, [size](TreeBuilder& content) {
            content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, size.y});
            content.Add<engine::HorizontalLayoutGroup>(
                [](engine::HorizontalLayoutGroup& g) { g.SetSpacing(6); });
            // The fitted width is what makes the strip scroll. Five pass items of 100 with gaps of
            // 6 need 524 and fit into 600; six need 630 and overflow.
            content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                f.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
            });
        });
}

void Slider(TreeBuilder& b, engine::Vec2 position, engine::Vec2 size) {
    // The Ref calls of both rows look the bar up by this name, so a rename has to be made there
    // too.
    b.Child("SliderProgress", [=](TreeBuilder& s) {
        Centred(s, position, size);
        s.Add<engine::Image>().Add<engine::Slider>();
        FrameTemplates::ProgressBarFill(s, "SliderProgress");
    });
}

// Registers from the inside out: reward item, row, panel. Each builder loads the template
// registered before it, so the order holds whenever a builder runs.
void RegisterCampaignPass() {
    engine::Templates::Register(KvDauDanhTrangItem::kTemplatePath, [](TreeBuilder& b) {
        using I = KvDauDanhTrangItem;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}).Add<I>();
        b.Add<engine::LayoutElement>([](engine::LayoutElement& e) {
            e.SetPreferredWidth(100);
            e.SetPreferredHeight(100);
        });
        // The lock has the full size of the item, so a tap anywhere on a locked reward reaches it.
        // The tick is a smaller image toward a corner and comes later, which puts it on top.
        ButtonChild(b, "Lock", {0, 0}, {100, 100});
        ImageChild(b, "Tick", {30, -30}, {40, 40});
        b.Ref(&I::m_GoClickLock, "Lock").Ref(&I::m_GoTickCollected, "Tick");
        // The click is bound to the same object that SetLock switches, so the toast can appear
        // only while the lock is active.
        FrameTemplates::BindClick(b, "Lock", &I::OnLockClick);
    });
    engine::Templates::Register(KvCellDauDanhTrangReward::kTemplatePath, [](TreeBuilder& b) {
        using C = KvCellDauDanhTrangReward;
        RowRoot(b);
        b.Add<C>([](C& c) {
            // The row keeps the template rather than an instance; SetCellData instantiates it once
            // per reward.
            c.m_PrefabRewardItem = engine::Resources::LoadTemplate(KvDauDanhTrangItem::kTemplatePath);
        });
        TextChild(b, "TextTitle", {-100, 80}, {440, 40}, 24);
        TextChild(b, "TextProgress", {220, 80}, {180, 36}, 20);
        Slider(b, {0, 50}, {600, 18});
        RewardScroll(b, {0, -40}, kRewardRow);
        // m_TfRewards must point at the scroll view's inner content, because the cell clears all
        // children of that object. Pointing it at ScrollRewards would remove the viewport as well.
        b.Ref(&C::m_SliderProgress, "SliderProgress")
            .Ref(&C::m_TextProgress, "TextProgress")
            .Ref(&C::m_TextTitle, "TextTitle")
            .Ref(&C::m_TfRewards, "ScrollRewards/Viewport/Content")
            .Ref(&C::m_ScrollRect, "ScrollRewards");
    });
    engine::Templates::Register(KvDauDanhTrangEvent::kTemplatePath, [](TreeBuilder& b) {
        using P = KvDauDanhTrangEvent;
        // Anchors from corner to corner with a zero size stretch the panel over its whole parent.
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<P>([](P& p) {
            p.m_PrefabCellItem = engine::Resources::LoadTemplate(KvCellDauDanhTrangReward::kTemplatePath);
        });
        KvTemplateParts::StackedScroll(b);
        // The path has to match the hierarchy that StackedScroll has just built, so this comes
        // after it.
        b.Ref(&P::m_TfScrollContent, "Scroll/Viewport/Content");
    });
}

// Follows the same order as the pass: the banner and the tier row come before the panel that loads
// them.
void RegisterGrowthFund() {
    engine::Templates::Register(KvBannerGrowthFund::kTemplatePath, [](TreeBuilder& b) {
        using B = KvBannerGrowthFund;
        b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {860, 240}).Add<B>();
        b.Add<engine::LayoutElement>([](engine::LayoutElement& e) {
            e.SetPreferredWidth(860);
            e.SetPreferredHeight(240);
        });
        ImageChild(b, "ImageBanner", {0, 0}, {860, 240});
        // Only a placed holder without a text component; the banner receives it through
        // m_ParrentTextBanner.
        b.Child("TextBanner", [](TreeBuilder& t) { Centred(t, {-150, 40}, {520, 100}); });
        ButtonChild(b, "ButtonAction", {300, -60}, {180, 56}, "TextAction");
        b.Child("GroupTab", [](TreeBuilder& g) {
            Centred(g, {-200, -90}, {400, 56});
            // Paths are written from the template root even inside the GroupTab child, hence the
            // "GroupTab/" prefix here and in the caption bindings. The tabs are 180 wide at -95
            // and 95, so they cover -185 to -5 and 5 to 185 with a gap of 10.
            TabTemplates::TabBarChild(g, "GroupTab/TabBar", {0, 0}, {400, 56}, {180, 52},
                                      {{"Tab1", B::TAB_1, -95}, {"Tab2", B::TAB_2, 95}});
            // The captions are separate texts added after the tab bar so that they draw over it.
            // Their offsets and sizes repeat those of the tabs and must change with them.
            TextChild(g, "TextTab1", {-95, 0}, {180, 52}, 20);
            TextChild(g, "TextTab2", {95, 0}, {180, 52}, 20);
            FrameTemplates::BindCaption(g, "GroupTab/TextTab1", "LBL_GROWTH_FUND_TAB_1");
            FrameTemplates::BindCaption(g, "GroupTab/TextTab2", "LBL_GROWTH_FUND_TAB_2");
        });
        b.Ref(&B::m_GroupTab, "GroupTab")
            .Ref(&B::m_GoButtonAction, "ButtonAction")
            .Ref(&B::m_ImageBanner, "ImageBanner")
            .Ref(&B::m_TextAction, "ButtonAction/TextAction")
            .Ref(&B::m_TabMng, "GroupTab/TabBar")
            .Ref(&B::m_ParrentTextBanner, "TextBanner");
        FrameTemplates::BindClick(b, "ButtonAction", &B::ButtonActionClick);
    });
    engine::Templates::Register(KvCellGrowthFundEventV2::kTemplatePath, [](TreeBuilder& b) {
        using C = KvCellGrowthFundEventV2;
        RowRoot(b);
        b.Add<C>();
        TextChild(b, "TextTitle", {-90, 80}, {460, 40}, 24);
        // A width of 420 centred at -90 runs from -300 to 120. The button, 180 wide at 230, starts
        // at 140, which leaves a gap of 20.
        RewardScroll(b, {-90, -5}, {420, 110});
        Slider(b, {-90, -85}, {420, 22});
        // Takes the same rectangle as the bar and is added after it, so the text is drawn on top
        // of the fill.
        TextChild(b, "TextProgress", {-90, -85}, {420, 22}, 18);
        // The status caption and the button share one place. The cell empties the caption while
        // the button is active and hides the button otherwise, so the two don't overlap.
        TextChild(b, "TextStatus", {230, 0}, {180, 48}, 22);
        ButtonChild(b, "ButtonAction", {230, 0}, {180, 64}, "TextAction");
        b.Ref(&C::m_TextTitle, "TextTitle")
            .Ref(&C::m_TfRewards, "ScrollRewards/Viewport/Content")
            .Ref(&C::m_ScrollRectReward, "ScrollRewards")
            .Ref(&C::m_SliderProgress, "SliderProgress")
            .Ref(&C::m_TextProgress, "TextProgress")
            .Ref(&C::m_TextStatus, "TextStatus")
            .Ref(&C::m_GoButtonAction, "ButtonAction")
            .Ref(&C::m_TextAction, "ButtonAction/TextAction");
        FrameTemplates::BindClick(b, "ButtonAction", &C::ButtonActionClick);
    });
    engine::Templates::Register(KvGrowthFundEventV2::kTemplatePath, [](TreeBuilder& b) {
        using P = KvGrowthFundEventV2;
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<P>([](P& p) {
            // Both templates are stored on the panel; it instantiates the banner once and the row
            // as often as the longest fund shown so far needs.
            p.m_PrefabBanner = engine::Resources::LoadTemplate(KvBannerGrowthFund::kTemplatePath);
            p.m_PrefabCell = engine::Resources::LoadTemplate(KvCellGrowthFundEventV2::kTemplatePath);
        });
        KvTemplateParts::StackedScroll(b);
        b.Ref(&P::m_TfScrollContent, "Scroll/Viewport/Content");
    });
}

}  // namespace

// Has to run before either panel is loaded by its template path. The two groups load none of each
// other's templates, so their order here is free.
void RegisterPassPanels() {
    RegisterCampaignPass();
    RegisterGrowthFund();
}

}  // namespace KvEventTemplates
