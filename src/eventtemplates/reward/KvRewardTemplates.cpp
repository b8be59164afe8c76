// The built-in templates of the accumulated-reward panel and its three tier cells, and of the gift-code
// panel.
#include <string>

#include "engine/ContentSizeFitter.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/KvTemplateParts.h"
#include "eventtemplates/reward/KvAccumulatedEvent.h"
#include "eventtemplates/reward/KvCellAccumulated.h"
#include "eventtemplates/reward/KvGiftCodeEvent.h"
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

// The widths are tied together: measured from the cell's centre, the reward row at x -90 covers
// -300 to 120, and the 200-wide column at x 220 covers 120 to 320, inside the half width of 330. A
// wider row would run under the buttons and limit texts.
constexpr engine::Vec2 kCellSize{660, 200};
constexpr engine::Vec2 kRewardRow{420, 110};

// The parts every tier cell has: its background, title and reward row.
void CellBase(TreeBuilder& b) {
    using B = KvCellAccumulatedBase;
    // Anchor and pivot are both at the top centre, so the cell hangs down from its parent's top
    // edge.
    b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, kCellSize);
    Faces::Add(b, Faces::kCell, true);
    // States the cell's size as a preferred size too, for a parent that lays out its children.
    b.Add<engine::LayoutElement>([](engine::LayoutElement& e) {
        e.SetPreferredWidth(kCellSize.x);
        e.SetPreferredHeight(kCellSize.y);
    });
    TextChild(b, "TextTitle", {-90, 70}, {460, 40}, 24);
    RevealTemplates::BuildScrollView(b, "ScrollRewards", {-90, -20}, kRewardRow, ScrollAxis::Horizontal,
                                     [](TreeBuilder& content) {
                                         // The content starts with no width, since that depends on
                                         // how many items a tier has; its height is the row's.
                                         content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, kRewardRow.y});
                                         // The item wrappers keep their own size: they carry nothing that
                                         // gives a preferred one. An item is drawn a little larger than its
                                         // wrapper, hence the room at the row's start.
                                         RevealTemplates::RowOfCells(content, 8, 4);
                                     });
    // The paths start at the cell's root and must match the child names above. Binding through the
    // base's members lets one function serve all three cell types.
    b.Ref(&B::m_TextTitle, "TextTitle")
        .Ref(&B::m_TfRewards, "ScrollRewards/Viewport/Content")
        .Ref(&B::m_ScrollRectReward, "ScrollRewards");
}

void RegisterCells() {
    engine::Templates::Register(KvCellAccumulatedProgress::kTemplatePath, [](TreeBuilder& b) {
        using C = KvCellAccumulatedProgress;
        // The concrete cell carries the base fields that CellBase binds.
        b.Add<C>();
        CellBase(b);
        b.Child("SliderProgress", [](TreeBuilder& s) {
            Centred(s, {-90, -82}, {420, 22});
            s.Add<engine::Image>().Add<engine::Slider>();
            // The path is given from the cell's root, although the builder here is already the
            // slider's own.
            FrameTemplates::ProgressBarFill(s, "SliderProgress");
            KvTemplateParts::BarFaces(s, "SliderProgress");
        });
        // Same place and size as the slider, so the progress text lies over the bar.
        TextChild(b, "TextProgress", {-90, -82}, {420, 22}, 18);
        // The status text and the button share one spot. SetCellData keeps them from showing
        // together: it blanks the status while the tier is open and hides the button once it is
        // reached.
        TextChild(b, "TextStatus", {220, 0}, {200, 48}, 22);
        ButtonChild(b, "ButtonAction", {220, 0}, {200, 64}, "TextAction");
        // The caption is a child of the button, so hiding m_GoButtonAction hides both.
        b.Ref(&C::m_SliderProgress, "SliderProgress")
            .Ref(&C::m_TextProgress, "TextProgress")
            .Ref(&C::m_TextStatus, "TextStatus")
            .Ref(&C::m_TextAction, "ButtonAction/TextAction")
            .Ref(&C::m_GoButtonAction, "ButtonAction");
        FrameTemplates::BindClick(b, "ButtonAction", &C::ButtonActionClick);
    });
    engine::Templates::Register(KvCellAccumulatedLimit::kTemplatePath, [](TreeBuilder& b) {
        using C = KvCellAccumulatedLimit;
        b.Add<C>();
        CellBase(b);
        // Caption and value are stacked around the centre line: 2 to 38 above it, -38 to -2 below.
        TextChild(b, "TextLimitCap", {220, 20}, {200, 36}, 20);
        TextChild(b, "TextLimit", {220, -20}, {200, 36}, 22);
        b.Ref(&C::m_TextLimitCap, "TextLimitCap").Ref(&C::m_TextLimit, "TextLimit");
    });
    engine::Templates::Register(KvCellAccumulatedPurchase::kTemplatePath, [](TreeBuilder& b) {
        using C = KvCellAccumulatedPurchase;
        b.Add<C>();
        CellBase(b);
        // Placed higher than in the limit cell to make room for the button: the caption covers 44
        // to 76, the limit 9 to 41 and the button -72 to -8.
        TextChild(b, "TextLimitCap", {220, 60}, {200, 32}, 20);
        TextChild(b, "TextLimit", {220, 25}, {200, 32}, 22);
        ButtonChild(b, "ButtonAction", {220, -40}, {200, 64}, "TextAction");
        b.Ref(&C::m_TextLimitCap, "TextLimitCap")
            .Ref(&C::m_TextLimit, "TextLimit")
            .Ref(&C::m_TextAction, "ButtonAction/TextAction");
        // Nothing hides this button, whatever the tier's action; ButtonActionClick itself decides
        // whether the store opens.
        FrameTemplates::BindClick(b, "ButtonAction", &C::ButtonActionClick);
    });
}

void RegisterAccumulated() {
    engine::Templates::Register(KvAccumulatedEvent::kTemplatePath, [](TreeBuilder& b) {
        using P = KvAccumulatedEvent;
        // Anchors at opposite corners with zero size and offset make the panel fill its parent.
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<P>();
        KvTemplateParts::StackedScroll(b);
        // This is the node that ParseEventDetail empties and refills, so nothing lasting should be
        // put under it.
        b.Ref(&P::m_TfScrollContent, "Scroll/Viewport/Content");
    });
}

void RegisterGiftCode() {
    engine::Templates::Register(KvGiftCodeEvent::kTemplatePath, [](TreeBuilder& b) {
        using P = KvGiftCodeEvent;
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<P>();
        // Within the event host's detail area (860 x 540): the picture above, the code and its button below.
        ImageChild(b, "ImageBackground", {0, 90}, {680, 360});
        b.Child("GroupGiftCode", [](TreeBuilder& g) {
            // The group covers -270 to -90 vertically and the picture -90 to 270, so they meet
            // without overlapping and together use the full height of 540.
            Centred(g, {0, -180}, {520, 180});
            g.Child("InputGiftCode", [](TreeBuilder& in) {
                // Within the group's half height of 90, the field covers 13 to 77 and the button
                // below it -81 to -9.
                Centred(in, {0, 45}, {480, 64});
                Faces::Add(in, Faces::kField, true);
                in.Add<engine::InputField>();
                TextChild(in, "Text", {0, 0}, {460, 64}, 24);
                // The path runs from the panel's root, not from the nested builder; renaming the
                // group or the field means changing it here too.
                in.Ref(&engine::InputField::textComponent, "GroupGiftCode/InputGiftCode/Text");
            });
            ButtonChild(g, "ButtonAction", {0, -45}, {240, 72}, "Text");
            // A fixed localised caption, unlike the tier buttons, whose captions come with the
            // detail.
            FrameTemplates::BindCaption(g, "GroupGiftCode/ButtonAction/Text", "LBL_GIFT_CODE_REDEEM");
        });
        // InitContent and ParseEventDetail switch the picture and the group separately, hence a
        // reference to each.
        b.Ref(&P::m_ImageBackground, "ImageBackground")
            .Ref(&P::m_GroupGiftCode, "GroupGiftCode")
            .Ref(&P::m_InputGiftCode, "GroupGiftCode/InputGiftCode");
        FrameTemplates::BindClick(b, "GroupGiftCode/ButtonAction", &P::OnButtonActionClick);
    });
}

}  // namespace

// Has to run before any of these paths is loaded: without its cell template, the accumulated panel
// stops after the banner.
void RegisterRewardPanels() {
    RegisterCells();
    RegisterAccumulated();
    RegisterGiftCode();
}

}  // namespace KvEventTemplates
