/*
 * Draws one tavern quest and turns taps on its buttons into server requests. SetQuestInfo stores
 * the shared quest and redraws the whole cell from it, and ReloadCell repeats that after the quest
 * object has changed. The action buttons leave the quest as it is and send its id through the data
 * sender, some of them after a question or a price popup. Build lays out the widgets and their
 * bindings under a path prefix, so the cell can be a template of its own or a part of a larger
 * one.
 */
#include "shop/tavern/CellTarvenQuest.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBuyConfirm.h"
#include "frame/popups/PopupMessage.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "requests/DataSender.h"
#include "shop/tavern/PopupTarvenQuest.h"
#include "shop/tavern/TarvenQuestInfo.h"
#include "shop/tavern/TarvenQuestStar.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace {

// Skips widgets that are not set, so the state code below can switch them without testing each
// one.
void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Looked up again for each request rather than kept; it can be null, so the callers test it.
DataSender* Sender() { return GameContext::GetIntance().dataSender.get(); }

// A yes/no question whose yes runs then.
void Ask(const char* key, std::function<void()> then) {
    // Only the yes button gets a callback, so answering no sends nothing.
    PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation(key),
                         I2LanguagesHelper::GetTranslation("LBL_HAVE"), std::move(then),
                         I2LanguagesHelper::GetTranslation("ACTION_NO"));
}

}  // namespace

void CellTarvenQuest::HideAllButtonAction() {
    // The list holds pointers to the members, which lets one loop reach all five references
    // without copying them.
    for (auto* go :
         {&m_GoButtonComplete, &m_GoButtonSpeedUp, &m_GoButtonCancel, &m_GoButtonLock, &m_GoButtonUnlock})
        Show(*go, false);
}

// Redraws everything from the quest, so one cell can show different quests in turn. A null quest
// is stored too, but the widgets then keep what they last showed.
void CellTarvenQuest::SetQuestInfo(std::shared_ptr<TarvenQuestInfo> questInfo) {
    m_QuestInfo = std::move(questInfo);
    if (!m_QuestInfo) return;
    const TarvenQuestInfo& q = *m_QuestInfo;
    if (m_GameItemUI) {
        if (q.m_RewardItem)
            m_GameItemUI->SetItem(ModelObject(q.m_RewardItem), false);
        else
            m_GameItemUI->HideAllItemUI();
    }
    if (m_QuestStar) m_QuestStar->SetQuestStar(q.m_QuestStar);
    Show(m_GoGroupTime, true);
    // Buttons, clock and slider are switched off first and each state turns on just its own. A
    // state the switch does not know therefore leaves them all hidden.
    HideAllButtonAction();
    Show(m_GoClock, false);
    Show(m_GoSlider, false);
    // The Slider component sits on the same object that is shown and hidden, so it is fetched from
    // there and may be null.
    engine::Slider* slider = m_GoSlider ? m_GoSlider->Get<engine::Slider>() : nullptr;
    switch (q.m_QuestState) {
        case TarvenQuestInfo::STATE_WAITING:
            // One of the two lock buttons shows, chosen by m_IsLocked. Both send the same switch
            // request, but the unlock button asks first.
            Show(q.m_IsLocked ? m_GoButtonLock : m_GoButtonUnlock, true);
            Show(m_GoClock, true);
            if (m_TextTimeClock) m_TextTimeClock->SetText(Utils::FormatHourFromSec(q.m_TimeTotal));
            // Empties the label, so that no countdown text from an earlier quest stands beside the
            // clock.
            if (m_TextCountdown) m_TextCountdown->SetText("");
            break;
        case TarvenQuestInfo::STATE_ON_PROCESS:
            Show(m_GoButtonCancel, true);
            if (m_TextGemSpeedUp) m_TextGemSpeedUp->SetText(std::to_string(q.m_GemSpeedUp));
            Show(m_GoSlider, true);
            // The share of time already spent: 900 of 3600 seconds gives 0.25. The casts prevent
            // integer division, which would give 0 until the end, and a total of 0 gives an empty
            // bar instead of a division by zero.
            if (slider)
                slider->SetValueWithoutNotify(q.m_TimeTotal > 0 ? static_cast<float>(q.m_TimeElapsed) /
                                                                      static_cast<float>(q.m_TimeTotal)
                                                                : 0.f);
            // Counts down what is left, so 900 seconds spent of 3600 starts it at 2700.
            if (m_TextCountdown) m_TextCountdown->SetCountdownTime(q.m_TimeTotal - q.m_TimeElapsed);
            break;
        case TarvenQuestInfo::STATE_COMPLETED:
            Show(m_GoButtonComplete, true);
            Show(m_GoSlider, true);
            // A finished quest shows a full bar whatever its elapsed time says.
            if (slider) slider->SetValueWithoutNotify(1.f);
            if (m_TextCountdown) m_TextCountdown->SetText(I2LanguagesHelper::GetTranslation("LBL_FINISH"));
            break;
        default:
            break;
    }
}

// Useful because the quest is shared by pointer: PopupTarvenQuest changes the state of the
// tutorial quest in place, and this redraw makes the change visible.
void CellTarvenQuest::ReloadCell() { SetQuestInfo(m_QuestInfo); }

// Gives 0 when the cell has no quest.
int CellTarvenQuest::GetQuestId() const { return m_QuestInfo ? m_QuestInfo->m_QuestId : 0; }

void CellTarvenQuest::OnQuestClick() {
    if (!m_QuestInfo) return;
    // Taken from the running label, because m_TimeElapsed does not advance in this code. The
    // popup's countdown thus starts where the cell's stands.
    const int left = m_TextCountdown ? m_TextCountdown->GetTimeLeft() : 0;
    PopupTarvenQuest::ShowUp(left, m_QuestInfo);
}

void CellTarvenQuest::ButtonLockClick() {
    if (auto* sender = Sender()) sender->TarvenSwitchLockQuest(GetQuestId());
}

void CellTarvenQuest::ButtonUnlockClick() {
    // The id is copied now and captured by value, so the answer applies to the quest that was
    // asked about even if the cell shows another by then, and the callback does not need the cell.
    const int id = GetQuestId();
    Ask("MSG_CELL_TARVEN_QUEST_UNLOCK_CLICK", [id] {
        if (auto* sender = Sender()) sender->TarvenSwitchLockQuest(id);
    });
}

void CellTarvenQuest::ButtonSpeedUpClick() {
    if (!m_QuestInfo) return;
    const int id = GetQuestId();
    // Read once, so the question's text and the popup's price cannot differ.
    const int price = m_QuestInfo->m_GemSpeedUp;
    auto* popup = PopupBuyConfirm::ShowUp(
        I2LanguagesHelper::GetTranslationFormat("MSG_CELL_TARVEN_QUEST_SPEED_CLICK", {std::to_string(price)}),
        I2LanguagesHelper::GetTranslation("LBL_FINISH"), price, ShopCurrencyType::GEM);
    if (!popup) return;
    // The request goes out from the confirm callback; opening the popup sends nothing by itself.
    popup->SetConfirmCallback([id] {
        if (auto* sender = Sender()) sender->TarvenSpeedUpQuest(id);
    });
}

void CellTarvenQuest::ButtonCompletedClick() {
    // The tutorial's own quest is not the server's: its step asks for the board instead.
    if (GetQuestId() == TarvenQuestInfo::kTutorialQuestId) return;
    if (auto* sender = Sender()) sender->TarvenCompleteQuest(GetQuestId());
}

void CellTarvenQuest::ButtonCancelClick() {
    const int id = GetQuestId();
    Ask("MSG_DELETE_QUEST", [id] {
        if (auto* sender = Sender()) sender->TarvenCancelQuest(id);
    });
}

void CellTarvenQuest::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    b.Add<engine::Image>().Add<engine::Button>().Add<CellTarvenQuest>();
    // References want the path without its closing slash: "List/Cell/" becomes "List/Cell", while
    // an empty path stays empty and means the template root.
    b.Ref(&CellTarvenQuest::m_BtnCell, path.empty() ? "" : path.substr(0, path.size() - 1))
        .Ref(&CellTarvenQuest::m_GameItemUI, path + "Reward/GameItem")
        .Ref(&CellTarvenQuest::m_QuestStar, path + "QuestStar")
        .Ref(&CellTarvenQuest::m_GoButtonComplete, path + "ButtonComplete")
        .Ref(&CellTarvenQuest::m_GoButtonSpeedUp, path + "ButtonSpeedUp")
        .Ref(&CellTarvenQuest::m_TextGemSpeedUp, path + "ButtonSpeedUp/TextGem")
        .Ref(&CellTarvenQuest::m_GoButtonCancel, path + "ButtonCancel")
        .Ref(&CellTarvenQuest::m_GoButtonLock, path + "ButtonLock")
        .Ref(&CellTarvenQuest::m_GoButtonUnlock, path + "ButtonUnlock")
        .Ref(&CellTarvenQuest::m_GoClock, path + "GroupTime/Clock")
        .Ref(&CellTarvenQuest::m_TextTimeClock, path + "GroupTime/Clock/TextTime")
        .Ref(&CellTarvenQuest::m_GoGroupTime, path + "GroupTime")
        .Ref(&CellTarvenQuest::m_GoSlider, path + "GroupTime/Slider")
        .Ref(&CellTarvenQuest::m_TextCountdown, path + "GroupTime/TextCountdown");
    FrameTemplates::BindClick(b, path.empty() ? "" : path.substr(0, path.size() - 1),
                              &CellTarvenQuest::OnQuestClick);
    struct Click {
        const char* name;
        void (CellTarvenQuest::*method)();
    };
    // Names are relative to the cell and get the prefix in the loop below. Each must match a
    // button built further down.
    static constexpr Click kClicks[] = {
        {"ButtonComplete", &CellTarvenQuest::ButtonCompletedClick},
        {"ButtonSpeedUp", &CellTarvenQuest::ButtonSpeedUpClick},
        {"ButtonCancel", &CellTarvenQuest::ButtonCancelClick},
        {"ButtonLock", &CellTarvenQuest::ButtonLockClick},
        {"ButtonUnlock", &CellTarvenQuest::ButtonUnlockClick},
    };
    for (const Click& click : kClicks) FrameTemplates::BindClick(b, path + click.name, click.method);
    // The item cell centres itself in its parent.
    b.Child("Reward", [&path](TreeBuilder& r) {
        Centred(r, {-250, 0}, {100, 100});
        // The item cell binds its own references from the template root, so it is handed the full
        // path and not just its name.
        r.Child("GameItem",
                [&path](TreeBuilder& g) { ItemCellTemplates::BuildGameItem(g, path + "Reward/GameItem"); });
    });
    b.Child("QuestStar", [&path](TreeBuilder& s) {
        Centred(s, {-150, 30}, {80, 40});
        s.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); }).Add<TarvenQuestStar>();
        s.Ref(&TarvenQuestStar::m_ImageBackground, path + "QuestStar");
    });
    b.Child("GroupTime", [&path](TreeBuilder& g) {
        Centred(g, {0, -20}, {240, 60});
        // Clock and Slider share the same place in the group; SetQuestInfo shows one of them at
        // most.
        g.Child("Clock", [](TreeBuilder& c) {
            Centred(c, {0, 0}, {240, 40});
            TextChild(c, "TextTime", {0, 0}, {200, 36}, 22);
        });
        g.Child("Slider", [&path](TreeBuilder& s) {
            Centred(s, {0, 0}, {220, 24});
            Faces::Add(s, Faces::kBarBack, true);
            s.Add<engine::Slider>();
            FrameTemplates::ProgressBarFill(s, path + "GroupTime/Slider");
            // The fill object comes from ProgressBarFill, so this styling has to follow that call.
            // The result tells whether an image was there to style.
            s.Link(path + "GroupTime/Slider/FillArea/Fill", [](engine::SceneObject* fill) {
                auto* image = fill->Get<engine::Image>();
                if (image) Faces::Set(*image, Faces::kBarFill);
                return image != nullptr;
            });
        });
        g.Child("TextCountdown", [&path](TreeBuilder& t) {
            Centred(t, {0, 24}, {200, 30});
            t.Add<engine::Text>([](engine::Text& text) {
                text.SetFontSize(20);
                text.SetAlignment(engine::TextAnchor::MiddleCenter);
                text.SetRaycastTarget(false);
            });
            t.Add<TextCountdown>();
            // The countdown writes to the Text on its own object, hence the path of that same
            // object.
            t.Ref(&TextCountdown::m_TextTime, path + "GroupTime/TextCountdown");
        });
    });
    ButtonChild(b, "ButtonComplete", {220, 0}, {120, 56}, "Text");
    // A size smaller, so its caption takes at most two lines of the button in both languages.
    b.Link(path + "ButtonComplete/Text", [](engine::SceneObject* target) {
        auto* text = target->Get<engine::Text>();
        if (text) text->SetFontSize(20);
        return text != nullptr;
    });
    // Its text is the gem price that SetQuestInfo writes, which is why the caption table below has
    // no entry for it.
    ButtonChild(b, "ButtonSpeedUp", {220, 30}, {120, 48}, "TextGem");
    ButtonChild(b, "ButtonCancel", {220, -30}, {120, 48}, "Text");
    ButtonChild(b, "ButtonLock", {300, 30}, {56, 56});
    ButtonChild(b, "ButtonUnlock", {300, 30}, {56, 56});
    struct Caption {
        const char* name;
        const char* key;
    };
    static constexpr Caption kCaptions[] = {{"ButtonComplete/Text", "LBL_COMPLETE"},
                                            {"ButtonCancel/Text", "LBL_CANCEL"}};
    for (const Caption& caption : kCaptions) FrameTemplates::BindCaption(b, path + caption.name, caption.key);
}

void CellTarvenQuest::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {680, 130});
        // Here the cell is the root itself, so the prefix is empty.
        Build(b, "");
    });
}
