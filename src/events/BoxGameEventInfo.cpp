/*
 * Fills an event panel's header and keeps it running. Each SetInfo overload decides what the feat
 * shows, sets or clears the countdown and help button, and hides the reward and action buttons, so
 * their callback setters have to come after it. showGroupBtnVertical, stored first in each
 * overload, picks the button arrangement that later calls act on. Update counts m_TimeLeft down. A
 * purchase runs from SetDataBuyItem through ButtonBuyClick to the data sender, and the
 * EXCHANGE_BUY_HORN event makes ProcessKEvent refresh the popup. BuildChild creates the objects
 * and binds the references and clicks the rest relies on.
 */
#include "events/BoxGameEventInfo.h"

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/EventViews.h"
#include "events/PopupGameEvents.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

using EventViews::Show;

bool IsWholeNumber(const std::string& text) { return EventViews::WholeNumber(text).has_value(); }

void SetLabel(const engine::Ref<engine::SceneObject>& button, const std::string& label) {
    if (!button) return;
    if (auto* text = button->FindInChildren<engine::Text>(true)) text->SetText(label);
}

// The caption is the name of the text child, not the words shown: those arrive through BindCaption
// or SetLabel. An empty caption builds no text child, as for the help button.
void HiddenButton(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                  engine::Vec2 size, const std::string& caption) {
    parent.Child(name, [&](engine::TreeBuilder& bt) {
        DialogTemplates::Centred(bt, position, size);
        bt.Active(false).Add<engine::Image>().Add<engine::Button>();
        if (!caption.empty()) DialogTemplates::TextChild(bt, caption, {0, 0}, size, 24);
    });
}

}  // namespace

// Pads a single digit: 7 gives "07", while 12 stays "12".
std::string BoxGameEventInfo::formatHourNumber(int64_t value) {
    return value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

void BoxGameEventInfo::SetInfo(const std::string& eventTitle, int64_t timeLeft, const std::string& timeDesc,
                               const std::string& featDescText, const std::string& pathIconFeat,
                               const std::string& strDesc, bool showGrBtnVertical) {
    (void)eventTitle;
    showGroupBtnVertical = showGrBtnVertical;
    // The feat needs showFeat as well as a text or an icon. SetShowGoFeat only stores the flag, so
    // it has to be called before SetInfo to count.
    Show(m_GoFeat, showFeat && (!featDescText.empty() || !pathIconFeat.empty()));
    // The image behind the feat is drawn only for a plain number; a worded text stands without it.
    if (m_GoFeat)
        if (auto* bgr = m_GoFeat->Get<engine::Image>()) bgr->SetEnabled(IsWholeNumber(featDescText));
    if (m_TextFeat) {
        Show(m_TextFeat, !featDescText.empty());
        if (!featDescText.empty()) m_TextFeat->SetText(featDescText);
    }
    if (m_ImageFeat) {
        Show(m_ImageFeat, !pathIconFeat.empty());
        if (!pathIconFeat.empty()) m_ImageFeat->SetSprite(PopupGameEvents::LoadEventSprite(pathIconFeat));
    }
    SetTimeAndButtons(timeLeft, timeDesc, strDesc);
}

void BoxGameEventInfo::SetInfo(const std::string& eventTitle, int64_t timeLeft, const std::string& timeDesc,
                               std::shared_ptr<BonusModel> featReward, const std::string& pathIconFeat,
                               const std::string& strDesc, bool showGrBtnVertical) {
    (void)eventTitle;
    showGroupBtnVertical = showGrBtnVertical;
    // A null reward counts as an empty list. Only the first item in order feeds the counter.
    const auto items =
        featReward ? featReward->ToListItemModelByOrder() : std::vector<std::shared_ptr<ItemModel>>{};
    Show(m_GoFeat, showFeat && (!items.empty() || !pathIconFeat.empty()));
    if (m_TextFeat) {
        Show(m_TextFeat, !items.empty());
        if (!items.empty())
            m_TextFeat->SetText(
                std::to_string(BonusModel::GetNumberItemInInventory(ModelObject(items.front()))));
    }
    if (m_ImageFeat) {
        Show(m_ImageFeat, !pathIconFeat.empty());
        if (!pathIconFeat.empty()) m_ImageFeat->SetSprite(PopupGameEvents::LoadEventSprite(pathIconFeat));
    }
    SetTimeAndButtons(timeLeft, timeDesc, strDesc);
}

void BoxGameEventInfo::SetInfo(const std::string& strDescLoop, bool showGrBtnVertical) {
    showGroupBtnVertical = showGrBtnVertical;
    // This overload shows its text in the feat's place even when showFeat is false.
    Show(m_GoFeat, !strDescLoop.empty());
    if (!strDescLoop.empty()) {
        Show(m_TextFeat, true);
        if (m_TextFeat) m_TextFeat->SetText(strDescLoop);
        Show(m_ImageFeat, false);
    }
    // Hiding the label below is not enough: Update would show m_TextTime again while time
    // remained.
    m_TimeLeft = 0;
    Show(m_TextTime, false);
    Show(m_TextTimeDesc, false);
    Show(m_TextTitle, false);
    Show(m_GoButtonHelp, false);
    Show(m_GoButtonHelpVer, false);
    HideRewardAndAction();
}

void BoxGameEventInfo::SetTimeAndButtons(int64_t timeLeft, const std::string& timeDesc,
                                         const std::string& strDesc) {
    m_TimeLeft = timeLeft;
    const bool counting = m_TimeLeft > 0;
    Show(m_TextTime, counting);
    Show(m_TextTimeDesc, counting);
    if (counting) {
        if (m_TextTime) m_TextTime->SetText(CountdownText(m_TimeLeft.time));
        if (m_TextTimeDesc) m_TextTimeDesc->SetText(timeDesc);
    }
    m_Desc = strDesc;
    if (m_GoButtonHelp || m_GoButtonHelpVer) {
        // Both help buttons are hidden first, so switching arrangement leaves no second one
        // visible. The vertical one is used when asked for and present; otherwise the horizontal
        // one stands in. An empty strDesc leaves both hidden.
        Show(m_GoButtonHelp, false);
        Show(m_GoButtonHelpVer, false);
        if (!strDesc.empty()) {
            if (showGroupBtnVertical && m_GoButtonHelpVer)
                Show(m_GoButtonHelpVer, true);
            else
                Show(m_GoButtonHelp, true);
        }
    }
    Show(m_TextTitle, false);
    HideRewardAndAction();
}

// After this a callback setter has to show its button again. The stored callbacks are kept, and
// the vertical group itself follows showGroupBtnVertical.
void BoxGameEventInfo::HideRewardAndAction() {
    Show(m_GoButtonReward, false);
    Show(m_GoButtonRewardVer, false);
    Show(m_GoButtonAction, false);
    Show(m_GoButtonActionVer, false);
    Show(m_GroupVertical, showGroupBtnVertical);
}

// Zero and negative input share one text, so a countdown that overshoots on a late frame shows no
// negative time. Hours run on past a day: 90000 seconds is 25 hours.
std::string BoxGameEventInfo::CountdownText(int64_t seconds) {
    if (seconds <= 0) return "00:00:00";
    return Timer::calculatingTimeDisplay(seconds, "hh/mm/ss", "", "", "");
}

void BoxGameEventInfo::SetFeatValue(int64_t number) {
    if (m_TextFeat) m_TextFeat->SetText(std::to_string(number));
}

void BoxGameEventInfo::SetBackground(const std::string& path) {
    EventViews::ShowEventPicture(m_ImageBgr, path, PopupGameEvents::LoadEventSprite(path), Faces::kPanel);
}

void BoxGameEventInfo::SetDataBuyItem(std::shared_ptr<BonusModel> featReward, const std::string& url,
                                      int eventId, const std::string& textNumberHornBuy, int maxItem,
                                      const std::string& arrCostBuyFeat) {
    if (!m_BtnAddFeat) return;
    // An empty url hides the buy button and returns before the purchase fields are touched.
    if (url.empty()) {
        m_BtnAddFeat->SetActive(false);
        return;
    }
    featDesc = std::move(featReward);
    exchangeUrl = url;
    evenId = eventId;
    m_textNumberHornBuy = textNumberHornBuy;
    m_MaxItem = maxItem;
    m_ArrCostBuyFeat = arrCostBuyFeat;
    m_BtnAddFeat->SetActive(true);
}

// Shows the button of the current arrangement only, so it has to follow SetInfo, which chooses the
// arrangement and hides this button. An empty callback still shows it, but a click then does
// nothing.
void BoxGameEventInfo::SetRewardClickCallback(std::function<void()> cb) {
    if (!showGroupBtnVertical && m_GoButtonReward)
        m_GoButtonReward->SetActive(true);
    else if (showGroupBtnVertical && m_GoButtonRewardVer)
        m_GoButtonRewardVer->SetActive(true);
    m_RewardClickCallback = std::move(cb);
}

void BoxGameEventInfo::SetActionClickCallback(std::function<void()> cb, const std::string& label) {
    // An empty label keeps the present caption. Any other goes to both arrangements, so the
    // caption is right whichever one a later SetInfo picks.
    if (!label.empty()) {
        SetLabel(m_GoButtonAction, label);
        SetLabel(m_GoButtonActionVer, label);
    }
    if (!showGroupBtnVertical && m_GoButtonAction)
        m_GoButtonAction->SetActive(true);
    else if (showGroupBtnVertical && m_GoButtonActionVer)
        m_GoButtonActionVer->SetActive(true);
    m_ActionClickCallback = std::move(cb);
}

void BoxGameEventInfo::ButtonRewardClick() {
    if (m_RewardClickCallback) m_RewardClickCallback();
}

void BoxGameEventInfo::ButtonActionClick() {
    if (m_ActionClickCallback) m_ActionClickCallback();
}

void BoxGameEventInfo::ButtonHelpClick() { PopupHelp::showYourself(m_Desc); }

void BoxGameEventInfo::ButtonBuyClick() {
    if (exchangeUrl.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_YOU_HAVE_RUN_OUT_OF_BUY"));
        return;
    }
    // The cost is kept as JSON text and parsed at each click; when it yields no item, no popup
    // opens.
    auto price = ResourceHelper::ConvertJsonArrayToOneItemConsumable(m_ArrCostBuyFeat);
    if (!price) return;
    // A limit of -1 is replaced by the popup's own no-limit value, and the result is stored back
    // in the member.
    if (m_MaxItem == -1) m_MaxItem = PopupBuyItem::kNoLimit;
    const int64_t owned = PlayerInventory::GetInstance().GetNumberItemConsumable(price->m_ItemKey);
    PopupBuyItem* popup =
        PopupBuyItem::ShowUp(featDesc ? *featDesc : BonusModel{}, price->m_Number, owned,
                             ResourceHelper::LoadItemConsumableSprite(price->m_ItemKey), m_MaxItem);
    if (!popup) return;
    // The callback runs after this method has returned, so it carries a Ref and tests it before
    // use. The url and event id are read when the callback runs, not when the popup opens, so a
    // SetDataBuyItem in between changes what is sent.
    engine::Ref<BoxGameEventInfo> self(this);
    popup->SetBuyClickCallback([self](int number) {
        if (self && self->m_DataSender)
            self->m_DataSender->RequestBuyHorn(number, self->exchangeUrl, self->evenId);
    });
}

void BoxGameEventInfo::Update() {
    if (!m_TextTime) return;
    if (m_TimeLeft <= 0) {
        Show(m_TextTime, false);
        return;
    }
    Show(m_TextTime, true);
    const int64_t pass = Timer::calculatingTimePass(m_TimeLeft.timeNow);
    // Less than a whole second leaves count and text alone. With 65 left and 1 passed, the text
    // becomes "00:01:04". A pass larger than the remainder makes the count negative, which
    // CountdownText prints as zero and the next Update hides.
    if (pass < 1) return;
    m_TimeLeft = m_TimeLeft - pass;
    m_TextTime->SetText(CountdownText(m_TimeLeft.time));
}

void BoxGameEventInfo::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::EXCHANGE_BUY_HORN) return;
    // The event can arrive when no popup is found, hence the test.
    if (PopupGameEvents* host = PopupGameEvents::Find()) host->RefreshEvent();
}

void BoxGameEventInfo::BuildChild(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    // The prefix is the header's place in the panel's template, and an empty path must not produce
    // a leading slash. With "Top/BoxGameEventInfo" the counter text lies at
    // "Top/BoxGameEventInfo/GoFeat/TextFeat".
    const std::string at = path.empty() ? "" : path + "/";
    b.Child("BoxGameEventInfo", [&](engine::TreeBuilder& box) {
        box.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 220}).Add<BoxGameEventInfo>();
        // These paths repeat the child names given below, so a renamed child has to be renamed
        // here, in the caption bindings and in the click bindings too.
        box.Ref(&BoxGameEventInfo::m_ImageBgr, at + "ImageBgr")
            .Ref(&BoxGameEventInfo::m_TextTitle, at + "TextTitle")
            .Ref(&BoxGameEventInfo::m_TextTime, at + "TextTime")
            .Ref(&BoxGameEventInfo::m_TextTimeDesc, at + "TextTimeDesc")
            .Ref(&BoxGameEventInfo::m_GoFeat, at + "GoFeat")
            .Ref(&BoxGameEventInfo::m_ImageFeat, at + "GoFeat/ImageFeat")
            .Ref(&BoxGameEventInfo::m_TextFeat, at + "GoFeat/TextFeat")
            .Ref(&BoxGameEventInfo::m_BtnAddFeat, at + "GoFeat/ButtonAddFeat")
            .Ref(&BoxGameEventInfo::m_GoButtonHelp, at + "ButtonHelp")
            .Ref(&BoxGameEventInfo::m_GoButtonReward, at + "ButtonReward")
            .Ref(&BoxGameEventInfo::m_GoButtonAction, at + "ButtonAction")
            .Ref(&BoxGameEventInfo::m_GroupVertical, at + "GroupVertical")
            .Ref(&BoxGameEventInfo::m_GoButtonHelpVer, at + "GroupVertical/ButtonHelp")
            .Ref(&BoxGameEventInfo::m_GoButtonRewardVer, at + "GroupVertical/ButtonReward")
            .Ref(&BoxGameEventInfo::m_GoButtonActionVer, at + "GroupVertical/ButtonAction");
        box.Child("ImageBgr", [](engine::TreeBuilder& bgr) {
            Centred(bgr, {0, 0}, {720, 220});
            Faces::Add(bgr, Faces::kPanel);
        });
        TextChild(box, "TextTitle", {0, 80}, {500, 40}, 30);
        TextChild(box, "TextTimeDesc", {-230, -80}, {200, 30}, 20);
        TextChild(box, "TextTime", {-50, -80}, {160, 30}, 22);
        // Hidden until a fill names a feat; its buy-more button until a panel sells the feat.
        box.Child("GoFeat", [](engine::TreeBuilder& feat) {
            feat.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 80}, {200, 44});
            feat.Active(false).Add<engine::Image>([](engine::Image& i) {
                i.SetRaycastTarget(false);
                Faces::Set(i, Faces::kTag);
            });
            ImageChild(feat, "ImageFeat", {-80, 0}, {40, 40});
            TextChild(feat, "TextFeat", {0, 0}, {120, 40}, 22);
            feat.Child("ButtonAddFeat", [](engine::TreeBuilder& bt) {
                Centred(bt, {80, 0}, {40, 40});
                bt.Active(false).Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kPlus); });
                bt.Add<engine::Button>();
            });
        });
        // Hidden until a fill or a callback setter shows them; side by side when both show.
        HiddenButton(box, "ButtonHelp", {320, 80}, {56, 56}, "");
        HiddenButton(box, "ButtonReward", {110, -80}, {150, 56}, "Text");
        HiddenButton(box, "ButtonAction", {265, -80}, {150, 56}, "Text");
        // Hidden until a fill asks for the vertical arrangement.
        box.Child("GroupVertical", [](engine::TreeBuilder& group) {
            group.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {160, 200});
            group.Active(false);
            ButtonChild(group, "ButtonHelp", {0, 70}, {56, 56});
            ButtonChild(group, "ButtonReward", {0, 0}, {150, 56}, "Text");
            ButtonChild(group, "ButtonAction", {0, -70}, {150, 56}, "Text");
        });
        // Only the reward captions are bound to a translation key; the action caption comes from
        // SetActionClickCallback.
        FrameTemplates::BindCaption(b, at + "ButtonReward/Text", "LBL_REWARD");
        FrameTemplates::BindCaption(b, at + "GroupVertical/ButtonReward/Text", "LBL_REWARD");
    });
    FrameTemplates::BindClick(b, at + "GoFeat/ButtonAddFeat", &BoxGameEventInfo::ButtonBuyClick);
    // The empty prefix reaches the horizontal buttons and the other one their vertical twins, so
    // both arrangements share the same handlers.
    for (const char* group : {"", "GroupVertical/"}) {
        FrameTemplates::BindClick(b, at + group + "ButtonHelp", &BoxGameEventInfo::ButtonHelpClick);
        FrameTemplates::BindClick(b, at + group + "ButtonReward", &BoxGameEventInfo::ButtonRewardClick);
        FrameTemplates::BindClick(b, at + group + "ButtonAction", &BoxGameEventInfo::ButtonActionClick);
    }
}
