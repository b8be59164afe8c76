/*
 * Runs a gold exchange of three options whose amounts, fees and availability come from the server.
 * Start requests the status, ProcessKEvent routes the reply to ShowStatus, and that fills the
 * three groups and starts the countdown that Update runs down. A click travels from
 * GroupHandOfMidas through itemClickCB to ReceiveClick and on to the server. The payout reply goes
 * to ShowReward, which requests the status again, so the display follows the server after each
 * payout. When a HomeScene tutorial is active, the close button stays locked until the reward
 * popup is closed.
 */
#include "shop/PopupHandOfMidas.h"

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/BaseScene.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "frame/utils/Utils.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

namespace {

// The notification id that ShowReward removes once a payout has arrived.
constexpr int kNotifyGoldExchange = 8;
constexpr engine::Vec2 kContentSize{840, 480};

}  // namespace

// ---- GroupHandOfMidas

void GroupHandOfMidas::SetData(int index, int value, int fee, bool enable) {
    // The zero-based position is kept here; ReceiveClick turns it into the server's number.
    indexItem = index;
    if (m_TextValue) m_TextValue->SetText(std::to_string(value));
    if (m_LabelButton)
        m_LabelButton->SetText(I2LanguagesHelper::GetTranslation(fee < 1 ? "LBL_FREE" : "LBL_BUY"));
    // A fee below 1 counts as free and changes the button label alone. The fee text is not touched
    // in that case, so it keeps whatever it held before.
    if (fee >= 1 && m_TextFee) m_TextFee->SetText(std::to_string(fee));
    SetEnable(enable);
}

// The two buttons are switched as opposites, so one of them shows at a time. The grey one has no
// click bound in Build.
void GroupHandOfMidas::SetEnable(bool enable) {
    if (m_ButtonReceive) m_ButtonReceive->SetActive(enable);
    if (m_ButtonGray) m_ButtonGray->SetActive(!enable);
}

void GroupHandOfMidas::ReceiveClick() {
    // Position 0 is reported as 1, position 1 as 2 and position 2 as 3. Without a callback, which
    // is the state before the first status reply, a click does nothing.
    if (itemClickCB) itemClickCB(indexItem + 1);
}

// The path must be the group's full path ending in a slash, because child names are appended to it
// directly.
void GroupHandOfMidas::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    Faces::Add(b, Faces::kCell);
    b.Add<GroupHandOfMidas>();
    b.Ref(&GroupHandOfMidas::m_TextValue, path + "TextValue")
        .Ref(&GroupHandOfMidas::m_TextFee, path + "ButtonReceive/TextFee")
        .Ref(&GroupHandOfMidas::m_LabelButton, path + "ButtonReceive/Label")
        .Ref(&GroupHandOfMidas::m_ButtonReceive, path + "ButtonReceive")
        .Ref(&GroupHandOfMidas::m_ButtonGray, path + "ButtonGray");
    TextChild(b, "TextValue", {0, 60}, {220, 44}, 28);
    // Both buttons get the same layout, so swapping them in SetEnable doesn't move anything. Just
    // the label and fee of ButtonReceive are bound, which means SetData never changes the texts of
    // ButtonGray.
    for (const char* name : {"ButtonReceive", "ButtonGray"})
        b.Child(name, [](engine::TreeBuilder& bt) {
            Centred(bt, {0, -100}, {200, 70});
            bt.Add<engine::Image>().Add<engine::Button>();
            TextChild(bt, "Label", {0, 12}, {200, 36}, 22);
            TextChild(bt, "TextFee", {0, -18}, {200, 30}, 18);
        });
    FrameTemplates::BindClick(b, path + "ButtonReceive", &GroupHandOfMidas::ReceiveClick);
}

// ---- PopupHandOfMidas

PopupHandOfMidas::Status PopupHandOfMidas::ReadStatus(const std::vector<int64_t>& v) {
    // The positions are fixed: free gold, seconds to wait, then gold, availability and fee for
    // each gem option. {500, 3600, 1000, 1, 20, 2000, 0, 50} gives 500 free gold in 3600 seconds,
    // 1000 gold for 20 available now, and 2000 gold for 50 not available.
    Status s;
    s.goldFree = static_cast<int32_t>(Utils::GetListValue(v, 0));
    s.secondsToFree = Utils::GetListValue(v, 1);
    s.goldGem0 = static_cast<int32_t>(Utils::GetListValue(v, 2));
    s.gem0Available = static_cast<int32_t>(Utils::GetListValue(v, 3)) > 0;
    s.feeGem0 = static_cast<int32_t>(Utils::GetListValue(v, 4));
    s.goldGem1 = static_cast<int32_t>(Utils::GetListValue(v, 5));
    s.gem1Available = static_cast<int32_t>(Utils::GetListValue(v, 6)) > 0;
    s.feeGem1 = static_cast<int32_t>(Utils::GetListValue(v, 7));
    return s;
}

PopupHandOfMidas* PopupHandOfMidas::ShowUp() { return ShowPopup<PopupHandOfMidas>(kTemplatePath); }

void PopupHandOfMidas::Start() {
    BasePopup::Start();
    // The groups get their numbers and click callbacks when this reply arrives, not before.
    if (auto sender = GameContext::GetIntance().dataSender) sender->GetMidasStatus();
    LoadCurrentTutorial();
}

void PopupHandOfMidas::Update() {
    if (timeCountdown <= 0) return;
    const int64_t passed = Timer::calculatingTimePass(timeCountdown.TimeNow());
    // Less than one whole second leaves timeCountdown untouched, so the text is rewritten about
    // once a second instead of each frame.
    if (passed < 1) return;
    timeCountdown = timeCountdown - passed;
    ShowTime();
    // Runs once per countdown, because the check at the top of Update returns from then on until a
    // new status sets a positive time.
    if (timeCountdown <= 0) {
        for (const auto& group : m_GroupHandOfMidas)
            if (group) group->SetEnable(true);
        if (m_TimeCountdown) m_TimeCountdown->SetActive(false);
    }
}

void PopupHandOfMidas::ShowTime() {
    if (m_TextTime)
        m_TextTime->SetText(
            Timer::calculatingTimeDisplay(std::max<int64_t>(0, timeCountdown.Time()), "hh/mm/ss"));
}

void PopupHandOfMidas::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::HAND_OF_MIDAS_STATUS)
        ShowStatus(data);
    else if (eventId == DataSender::HAND_OF_MIDAS_RECEIVE)
        ShowReward(data);
}

void PopupHandOfMidas::ShowStatus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // An unreadable or empty reply is logged and leaves the earlier display as it was.
    if (!reply || reply->aLong().empty()) {
        engine::Debug::LogError("data invalid!");
        return;
    }
    const Status s = ReadStatus(reply->aLong());
    // The server's value replaces the local countdown, so any drift ends with each status reply.
    timeCountdown = TimeStruct(s.secondsToFree);
    if (m_TimeCountdown) m_TimeCountdown->SetActive(timeCountdown > 0);
    if (timeCountdown > 0) ShowTime();
    struct Option {
        int gold;
        int fee;
        bool active;
    };
    // The order matches m_GroupHandOfMidas and the server's numbering. The free option passes fee
    // 0 to get the free label, and its availability follows from the waiting time, since the reply
    // has no flag for it.
    const Option options[] = {{s.goldFree, 0, s.secondsToFree <= 0},
                              {s.goldGem0, s.feeGem0, s.gem0Available},
                              {s.goldGem1, s.feeGem1, s.gem1Available}};
    for (int i = 0; i < 3; ++i) {
        GroupHandOfMidas* group = m_GroupHandOfMidas[static_cast<size_t>(i)].get();
        if (!group) continue;
        group->SetData(i, options[i].gold, options[i].fee, options[i].active);
        // The index arrives with 1 already added, so it goes to the server unchanged. The popup is
        // reached through a Ref tested at click time, not through a bare this.
        group->itemClickCB = [self = engine::Ref<PopupHandOfMidas>(this)](int index) {
            if (self) self->ReceiveClick(index);
        };
    }
}

void PopupHandOfMidas::ShowReward(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    auto bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
    PopupShowBonusEffect* shown = PopupShowBonusEffect::ShowUp(bonus);
    // Takes away the tutorial hand that TutorialTextCompleted placed on the collect point. Walking
    // by index relies on Destroy not shortening the child list during the loop.
    if (m_GoPointHandCollect)
        for (int i = 0; i < m_GoPointHandCollect->childCount(); ++i)
            engine::Destroy(m_GoPointHandCollect->GetChild(i));
    NotificationManager::Instance().RemoveNotifyId(kNotifyGoldExchange);
    // The payout changes what is on offer, so the status is fetched again rather than worked out
    // locally.
    if (auto sender = GameContext::GetIntance().dataSender) sender->GetMidasStatus();
    if (!m_OnTutorial || !shown) return;
    // The tutorial step counts as done when the player closes the reward, not when the reply
    // arrives. The close button locked by TurnOffAllUI is then released and the hand moves to it.
    shown->m_CloseClickCb = [self = engine::Ref<PopupHandOfMidas>(this)] {
        if (!self) return;
        TutorialManager::GetInstance().SetCurrentTutorialCompleted();
        if (self->m_GoButtonClose)
            if (auto* button = self->m_GoButtonClose->Get<engine::Button>()) button->SetInteractable(true);
        if (self->m_GoPointHandClose) HandTutorial::LoadHand(self->m_GoPointHandClose->transform(), true, 2);
    };
}

void PopupHandOfMidas::ReceiveClick(int index) {
    if (auto sender = GameContext::GetIntance().dataSender) sender->ReceiveMidas(index);
}

void PopupHandOfMidas::ButtonCloseClick() {
    if (m_OnTutorial)
        if (BaseScene* scene = GameContext::GetIntance().m_CurrentScene.get()) scene->LoadCurrentTutorial();
    engine::Destroy(sceneObject());
}

void PopupHandOfMidas::LoadCurrentTutorial() {
    const TutorialData* tutorial = TutorialManager::GetInstance().GetCurrentTutorialData();
    // Outside a HomeScene tutorial m_OnTutorial stays false and the close button is never locked.
    if (!tutorial || tutorial->m_SceneName != "HomeScene") return;
    m_OnTutorial = true;
    TurnOffAllUI();
    // A step without text has no text to finish, so its completion is run directly and the hand
    // still appears.
    if (tutorial->IsEmptyText()) TutorialTextCompleted(tutorial->m_TutorialId);
}

void PopupHandOfMidas::SetUpUIForTutorial(int /*tutId*/) { TurnOffAllUI(); }

void PopupHandOfMidas::TutorialTextCompleted(int tutId) {
    engine::Debug::Log("------ Tut text done :" + std::to_string(tutId));
    if (tutId == kTutorialGold && m_GoPointHandCollect)
        HandTutorial::LoadHand(m_GoPointHandCollect->transform(), true, 2);
}

void PopupHandOfMidas::TurnOffAllUI() {
    if (m_GoButtonClose)
        if (auto* button = m_GoButtonClose->Get<engine::Button>()) button->SetInteractable(false);
}

void PopupHandOfMidas::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupHandOfMidas>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupHandOfMidas::m_TextTime, "Content/TimeCountdown/TextTime")
                .Ref(&PopupHandOfMidas::m_TimeCountdown, "Content/TimeCountdown")
                .Ref(&PopupHandOfMidas::m_GoButtonClose, "Content/ButtonClose")
                .Ref(&PopupHandOfMidas::m_GoPointHandClose, "Content/ButtonClose/PointHand")
                .Ref(&PopupHandOfMidas::m_GoPointHandCollect, "Content/PointHandCollect");
            const char* groups[] = {"GroupFree", "GroupGem0", "GroupGem1"};
            for (size_t i = 0; i < 3; ++i)
                b.Link(std::string("Content/") + groups[i], [root = b.object(), i](engine::SceneObject* t) {
                    auto* popup = root->Get<PopupHandOfMidas>();
                    auto* group = t->Get<GroupHandOfMidas>();
                    if (!popup || !group) return false;
                    popup->m_GroupHandOfMidas[i] = engine::Ref<GroupHandOfMidas>(group);
                    return true;
                });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupHandOfMidas::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            const char* groups[] = {"GroupFree", "GroupGem0", "GroupGem1"};
            for (int i = 0; i < 3; ++i)
                c.Child(groups[i], [&](engine::TreeBuilder& g) {
                    // The factor i - 1 puts the groups at x = -260, 0 and 260.
                    Centred(g, {static_cast<float>(i - 1) * 260.0f, 0}, {240, 300});
                    GroupHandOfMidas::Build(g, std::string("Content/") + groups[i] + "/");
                });
            // This is the centre of the free group's button: the group sits at x = -260 and its
            // button 100 below the middle.
            c.Child("PointHandCollect", [](engine::TreeBuilder& p) { Centred(p, {-260, -100}, {1, 1}); });
            c.Child("TimeCountdown", [](engine::TreeBuilder& t) {
                Centred(t, {-260, 170}, {220, 40});
                TextChild(t, "TextTime", {0, 0}, {220, 40}, 22);
            });
            c.Child("ButtonClose", [](engine::TreeBuilder& bt) {
                Centred(bt, {390, 210}, {56, 56});
                bt.Add<engine::Image>().Add<engine::Button>();
                bt.Child("PointHand", [](engine::TreeBuilder& p) { Centred(p, {0, 0}, {1, 1}); });
            });
        });
}
