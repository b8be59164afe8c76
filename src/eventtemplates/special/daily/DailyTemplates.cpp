// The built-in templates of the gift-sock, harvest-day and roll-call panels of the special popup, and
// of their list rows.
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/special/daily/CellEventHarvestDay.h"
#include "eventtemplates/special/daily/CellRollCall.h"
#include "eventtemplates/special/daily/PanelEventHarvestDay.h"
#include "eventtemplates/special/daily/PanelEventRollCall.h"
#include "eventtemplates/special/daily/PanelEventXmaxGift.h"
#include "eventtemplates/special/daily/QuestItemController.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"

namespace KvEventTemplates {

namespace {

using DialogTemplates::ButtonChild;
using DialogTemplates::Centred;
using DialogTemplates::ImageChild;
using DialogTemplates::TextChild;
using engine::TreeBuilder;

constexpr engine::Vec2 kHarvestCell{660, 330};
constexpr engine::Vec2 kRollCallCell{660, 150};
constexpr engine::Vec2 kRewardRow{240, 110};

void Stretched(TreeBuilder& b) { b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

// A row of item cells laid out side by side from the left.
void ItemRow(TreeBuilder& b, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    b.Child(name, [=](TreeBuilder& row) {
        Centred(row, position, size);
        row.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
            g.SetSpacing(6);
            g.SetChildAlignment(engine::TextAnchor::MiddleLeft);
        });
    });
}

// A cover over a reward row, hidden until the row says otherwise; a button cover takes the touch.
void Cover(TreeBuilder& b, const std::string& name, engine::Vec2 position, engine::Vec2 size, bool button) {
    b.Child(name, [=](TreeBuilder& c) {
        Centred(c, position, size);
        c.Add<engine::Image>([button](engine::Image& i) {
            i.SetColor({0, 0, 0, 0.45f});
            i.SetRaycastTarget(button);
        });
        if (button) c.Add<engine::Button>();
        c.Active(false);
    });
}

void RegisterXmaxGift() {
    engine::Templates::Register(PanelEventXmaxGift::kTemplatePath, [](TreeBuilder& b) {
        using P = PanelEventXmaxGift;
        Stretched(b);
        b.Add<P>();
        ImageChild(b, "ImgBgr", {0, 0}, {680, 640});
        ButtonChild(b, "ButtonHelp", {300, 280}, {64, 64}, "Text");
        b.Ref(&P::m_ImgBgr, "ImgBgr");
        FrameTemplates::BindCaption(b, "ButtonHelp/Text", "LBL_HELP");
        FrameTemplates::BindClick(b, "ButtonHelp", &P::HelpClick);
    });
}

void RegisterHarvestDay() {
    engine::Templates::Register(CellEventHarvestDay::kTemplatePath, [](TreeBuilder& b) {
        using C = CellEventHarvestDay;
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, kHarvestCell).Add<engine::Image>().Add<C>();
        b.Child("Quests", [](TreeBuilder& q) {
            Centred(q, {-110, 0}, {420, 310});
            q.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) {
                g.SetSpacing(6);
                g.SetChildAlignment(engine::TextAnchor::UpperCenter);
            });
            // The step row every shown step is copied from.
            q.Child("QuestItem", [](TreeBuilder& row) {
                row.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {420, 70});
                row.Add<QuestItemController>();
                TextChild(row, "TextDesc", {0, 18}, {400, 30}, 20);
                row.Child("Slider", [](TreeBuilder& s) {
                    Centred(s, {0, -18}, {400, 22});
                    s.Add<engine::Image>().Add<engine::Slider>();
                    FrameTemplates::ProgressBarFill(s, "Quests/QuestItem/Slider");
                });
                TextChild(row, "TextSum", {0, -18}, {400, 22}, 16);
                row.Ref(&QuestItemController::m_TextDesc, "Quests/QuestItem/TextDesc")
                    .Ref(&QuestItemController::m_SumDesc, "Quests/QuestItem/TextSum")
                    .Ref(&QuestItemController::m_Slider, "Quests/QuestItem/Slider");
            });
        });
        ItemRow(b, "GroupReward", {220, 0}, kRewardRow);
        b.Ref(&C::m_TfQuest, "Quests")
            .Ref(&C::m_GoQuestItem, "Quests/QuestItem")
            .Ref(&C::m_GroupReWard, "GroupReward");
    });
    engine::Templates::Register(PanelEventHarvestDay::kTemplatePath, [](TreeBuilder& b) {
        using P = PanelEventHarvestDay;
        Stretched(b);
        b.Add<P>();
        ImageChild(b, "ImgTitle", {0, 270}, {680, 120});
        TextChild(b, "TextTitle", {0, 270}, {640, 60}, 26);
        VerticalPoolGroupTemplates::ListChild(b, "ListQuest", {0, -60}, {680, 520}, kHarvestCell,
                                              CellEventHarvestDay::kTemplatePath);
        b.Ref(&P::m_TextTiltle, "TextTitle").Ref(&P::m_ImgTiltle, "ImgTitle").Ref(&P::m_PoolItem, "ListQuest");
    });
}

void RegisterRollCall() {
    engine::Templates::Register(CellRollCall::kTemplatePath, [](TreeBuilder& b) {
        using C = CellRollCall;
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, kRollCallCell).Add<engine::Image>().Add<C>();
        TextChild(b, "TextTitle", {-250, 0}, {140, 60}, 22);
        b.Child("Reward1", [](TreeBuilder& r) {
            Centred(r, {-40, 0}, kRewardRow);
            ItemRow(r, "Bonus", {0, 0}, kRewardRow);
            Cover(r, "CoverReceived", {0, 0}, kRewardRow, false);
        });
        b.Child("Reward2", [](TreeBuilder& r) {
            Centred(r, {200, 0}, kRewardRow);
            ItemRow(r, "Bonus", {0, 0}, kRewardRow);
            Cover(r, "CoverReceived", {0, 0}, kRewardRow, false);
            // The lock takes the touch and says how to unlock.
            Cover(r, "Lock", {0, 0}, kRewardRow, true);
            Cover(r, "TagLock", {90, 40}, {40, 40}, false);
        });
        b.Ref(&C::m_TextTitle, "TextTitle")
            .Ref(&C::m_TfRewardContainer2, "Reward2")
            .Ref(&C::m_TfBonusContainer1, "Reward1/Bonus")
            .Ref(&C::m_TfBonusContainer2, "Reward2/Bonus")
            .Ref(&C::m_GoCoverReceived1, "Reward1/CoverReceived")
            .Ref(&C::m_GoCoverReceived2, "Reward2/CoverReceived")
            .Ref(&C::m_GoLockBonus2, "Reward2/Lock")
            .Ref(&C::m_GoTagLockBonus2, "Reward2/TagLock");
        FrameTemplates::BindClick(b, "Reward2/Lock", &C::Bonus2LockedCoverClick);
    });
    engine::Templates::Register(PanelEventRollCall::kTemplatePath, [](TreeBuilder& b) {
        using P = PanelEventRollCall;
        Stretched(b);
        b.Add<P>();
        b.Child("BoxTop", [](TreeBuilder& top) {
            Centred(top, {0, 240}, {680, 180});
            ImageChild(top, "ImgBanner", {0, 0}, {680, 180});
            TextChild(top, "TextVipExp", {-220, -60}, {160, 40}, 22);
            ButtonChild(top, "ButtonHelp", {300, 60}, {56, 56}, "Text");
            ButtonChild(top, "ButtonPurchase", {200, -60}, {200, 64}, "Text");
        });
        b.Child("ScrollContainer", [](TreeBuilder& s) {
            Centred(s, {0, -90}, {680, 460});
            VerticalPoolGroupTemplates::ListChild(s, "ScrollContainer/ListDays", {0, 0}, {680, 460}, kRollCallCell,
                                                  CellRollCall::kTemplatePath);
        });
        b.Ref(&P::m_GoBoxTop, "BoxTop")
            .Ref(&P::m_GoScrollContainer, "ScrollContainer")
            .Ref(&P::m_ImgTopBanner, "BoxTop/ImgBanner")
            .Ref(&P::m_TextVipExp, "BoxTop/TextVipExp")
            .Ref(&P::m_TextButtonAction, "BoxTop/ButtonPurchase/Text")
            .Ref(&P::m_ImageButtonPurchase, "BoxTop/ButtonPurchase")
            .Ref(&P::m_PoolItem, "ScrollContainer/ListDays");
        FrameTemplates::BindCaption(b, "BoxTop/ButtonHelp/Text", "LBL_HELP");
        FrameTemplates::BindClick(b, "BoxTop/ButtonHelp", &P::ButtonHelpClick);
        FrameTemplates::BindClick(b, "BoxTop/ButtonPurchase", &P::ButtonPurchaseClick);
    });
}

}  // namespace

void RegisterDailyPanels() {
    RegisterXmaxGift();
    RegisterHarvestDay();
    RegisterRollCall();
}

}  // namespace KvEventTemplates
