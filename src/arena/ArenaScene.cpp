/*
 * Runs the arena hub: it asks the server for the arenas' states and, when not yet known, their
 * descriptions, and shows both as the replies arrive through ProcessKEvent. The status reply fills
 * the state and countdown numbers, from which ShowStatus picks the visible boxes and captions. A
 * one-second timer, driven from Update, counts those numbers down locally. The click handlers
 * check the campaign level first and then the same numbers before opening an arena. A tutorial
 * step that arrives before the first status reply is stored and replayed after it.
 */
#include "arena/ArenaScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "arena/ArenaNumbers.h"
#include "arena/ArenaType.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupTopPlayer.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "home/HubEntries.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "state/context/MiscData.h"
#include "state/context/StaticData.h"

namespace {

using ArenaNumbers::Int32;

using TeleportEx::GateWayID;

// The help JSON's keys and the MiscData fields they fill, in box order.
struct Description {
    const char* key;
    std::string* field;
};
// ShowDescriptions pairs row i with the text of box i, so the rows must keep the order of the Box
// enum. The fields are static, so the texts outlast the scene.
const std::array<Description, ArenaScene::BOX_COUNT> kDescriptions = {{
    {"thachdau", &MiscData::m_ThachDauDesc},
    {"thachdaunewbie", &MiscData::m_DonDauNewbieDesc},
    {"liendau", &MiscData::m_LienDauDesc},
    {"liendaunewbie", &MiscData::m_LienDauNewbieDesc},
    {"vodau", &MiscData::m_VoDau},
}};

// The numbers kept from the status vector: each arena's countdown at its index of the type table, and
// its state just before it (the crystal crown's own state is not read).
struct StatusField {
    ArenaType type;
    int ArenaScene::*state;
    int ArenaScene::*countdown;
};
// Rows may stand in any order, because OnStatus looks up each index by type. The all-stars arena
// has no row, so its countdown keeps its initial 0.
constexpr StatusField kStatusFields[] = {
    {ArenaType::CRYSTAL_CROWN, nullptr, &ArenaScene::m_CountdownCrystal},
    {ArenaType::TRIAL_OF_CHAMPION, &ArenaScene::m_StatusTrial, &ArenaScene::m_CountdownTrial},
    {ArenaType::CRYSTAL_CROWN_NEWBIE, &ArenaScene::m_StatusCrystalNewbie,
     &ArenaScene::m_CountdownCrystalNewbie},
    {ArenaType::TRIAL_OF_NEWBIE, &ArenaScene::m_StatusTrialNewbie, &ArenaScene::m_CountdownTrialNewbie},
};

constexpr float kHandScale = 0.5f;

// An unset label is skipped, so the callers need not check which parts a layout has.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

bool ButtonShown(const engine::Ref<engine::Button>& button) {
    // The whole parent chain counts: a button that is active itself is still not shown when its
    // box is switched off.
    return button && button->sceneObject()->activeInHierarchy();
}

void ShowNotOpen() { Toast::ShowToast(I2LanguagesHelper::GetTranslation(ArenaScene::kNotOpenKey)); }

// The cleared level the arena needs, or its requirement toast.
bool PassesLevel(int level) {
    // The comparison is strict: for level 28 the last campaign level id must be 29 or more.
    if (StaticData::m_LastCampaignLevelId > level) return true;
    Toast::ShowToast(Utils::GetTextRequireClearCampagin(level));
    return false;
}

std::string Caption(bool ends) {
    return I2LanguagesHelper::GetTranslation(ends ? "LBL_END_AFTER" : "LBL_OPEN_AFTER") + ":";
}

}  // namespace

// Defined here and not in the header, where ActionRepeatTimer is only declared: destroying the
// unique_ptr needs the complete type.
ArenaScene::ArenaScene() = default;
ArenaScene::~ArenaScene() = default;

// The order must follow the Box enum, since ShowTimes uses the position as the box index. The
// pointers lead into this object and are meant for immediate use only.
std::array<int*, ArenaScene::BOX_COUNT> ArenaScene::Countdowns() {
    return {&m_CountdownCrystal, &m_CountdownCrystalNewbie, &m_CountdownTrial, &m_CountdownTrialNewbie,
            &m_CountdownAllStars};
}

void ArenaScene::Start() {
    BaseScene::Start();
    // No box before the first status reply.
    for (auto& box : m_GoBox) SetActive(box, false);
    if (m_DataSender) m_DataSender->ArenaStatus();
    for (int i = 0; i < BOX_COUNT; ++i) {
        SetText(m_TextCaption[i], "");
        SetText(m_TextTime[i], "");
    }
    // The timer's callback holds a checked reference instead of a bare this, so a tick after the
    // scene is gone does nothing.
    engine::Ref<ArenaScene> self(this);
    m_TimerCountdown = std::make_unique<ActionRepeatTimer>(1.0f, [self] {
        if (self) self->CountdownTick();
    });
    LoadCurrentTutorial();
    // The first description stands for all five: once it is filled, the texts from earlier in the
    // run are shown and no new request is sent.
    if (MiscData::m_ThachDauDesc.empty()) {
        if (m_DataSender) m_DataSender->RequestHelpText(kHelpKey);
    } else {
        ShowDescriptions();
    }
}

// The timer does not run by itself; without this call the countdowns would stand still.
void ArenaScene::Update() {
    if (m_TimerCountdown) m_TimerCountdown->UpdateTimer(engine::Time::deltaTime());
}

void ArenaScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId == DataSender::REQUEST_HELP_TEXT)
        OnHelpText(data);
    else if (eventId == DataSender::ARENA_STATUS)
        OnStatus(data);
}

void ArenaScene::OnHelpText(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    // The JSON is the second string of the reply. If it is empty, the descriptions stay as they
    // are.
    const std::string text = Utils::GetListValue(reply->aString(), 1);
    if (text.empty()) return;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the warning below.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Debug::LogWarning("---- Arena help text is not an object");
        return;
    }
    for (const Description& d : kDescriptions) {
        auto it = json.find(d.key);
        // A key that is missing or not a string leaves its old text in place, so a partial reply
        // updates only what it carries.
        if (it != json.end() && it->is_string()) *d.field = it->get<std::string>();
    }
    ShowDescriptions();
}

void ArenaScene::OnStatus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // A reply that cannot be parsed is treated as an empty message, so the boxes are still set up.
    // It is a named local because v refers into the chosen message for the rest of the method.
    pbdson::CommonVector empty;
    const auto& v = (reply ? *reply : empty).aLong();
    // Values beyond 32 bits are held at the limit: 3000000000 becomes 2147483647 instead of
    // wrapping to a negative number.
    auto at = [&v](int index) { return Int32(Utils::GetListValue(v, index)); };
    for (const StatusField& f : kStatusFields) {
        const int index = GetArenaTypeInfo(f.type).countdownIndex;
        // For a countdownIndex of 3, the state would come from index 2 and the countdown from
        // index 3.
        if (f.state) this->*f.state = at(index - 1);
        this->*f.countdown = at(index);
    }
    ShowStatus();
    // Must be set before the replay below, or ReciveTutorial would store the step again instead of
    // showing it.
    m_DataLoaded = true;
    // A step that came before the boxes were shown points at them now.
    if (auto step = std::move(m_PendingTutorial)) ReciveTutorial(step);
}

// The two crystal boxes share one switch, the newbie state: 1 shows the newbie box, 0 the normal
// one, and any other value, such as the initial -1, neither. The trial boxes each follow their own
// state, and the all-stars box is shown regardless.
void ArenaScene::ShowStatus() {
    SetActive(m_GoBox[CRYSTAL_NEWBIE], m_StatusCrystalNewbie == 1);
    SetActive(m_GoBox[CRYSTAL], m_StatusCrystalNewbie == 0);
    SetActive(m_GoBox[TRIAL_NEWBIE], m_StatusTrialNewbie == 1);
    SetActive(m_GoBox[TRIAL], m_StatusTrial == 1);
    SetActive(m_GoBox[ALL_STARS], true);

    SetText(m_TextCaption[CRYSTAL], Caption(true));
    SetText(m_TextCaption[CRYSTAL_NEWBIE], Caption(true));
    SetText(m_TextCaption[TRIAL], Caption(m_StatusTrial == 1));
    SetText(m_TextCaption[TRIAL_NEWBIE], Caption(m_StatusTrialNewbie == 1));
    ShowTimes();

    SetActive(m_GoButtonTopLast[CRYSTAL], true);
    SetActive(m_GoButtonTopLast[TRIAL], true);
    SetActive(m_GoButtonTopLast[CRYSTAL_NEWBIE], false);
    SetActive(m_GoButtonTopLast[TRIAL_NEWBIE], false);

    // The descriptions are toggled under the same conditions as their boxes, so a change to one
    // set of conditions needs the same change in the other.
    auto showDesc = [this](Box box, bool show) {
        if (m_TextDesc[box]) m_TextDesc[box]->sceneObject()->SetActive(show);
    };
    showDesc(CRYSTAL, m_StatusCrystalNewbie == 0);
    showDesc(CRYSTAL_NEWBIE, m_StatusCrystalNewbie == 1);
    showDesc(TRIAL, m_StatusTrial == 1);
    showDesc(TRIAL_NEWBIE, m_StatusTrialNewbie == 1);
}

void ArenaScene::ShowDescriptions() {
    for (int i = 0; i < BOX_COUNT; ++i) SetText(m_TextDesc[i], *kDescriptions[i].field);
}

void ArenaScene::ShowTimes() {
    auto countdowns = Countdowns();
    for (int i = 0; i < BOX_COUNT; ++i) SetText(m_TextTime[i], Utils::FormatHourFromSec(*countdowns[i]));
}

// Until the first status reply the time texts stay blank, as Start left them. A countdown that
// reaches 0 stays there, and the click handlers then treat that arena as not open.
void ArenaScene::CountdownTick() {
    if (!m_DataLoaded) return;
    for (int* countdown : Countdowns())
        if (*countdown > 0) --*countdown;
    ShowTimes();
}

void ArenaScene::OnButtonDonDauClick() {
    if (!PassesLevel(kCrystalLevel)) return;
    // The red dot goes as soon as the level check passes, before the countdown is looked at, so it
    // is also cleared when the toast follows.
    NotificationManager::Instance().RemoveNotifyId(kCrystalRedDotId);
    SetActive(m_GoRedDotLeague, false);
    if (m_CountdownCrystal < 1)
        ShowNotOpen();
    else
        HubEntries::Go(GateWayID::CrystalCrownScene);
}

void ArenaScene::OnButtonDonDauNewbieClick() {
    if (!PassesLevel(kCrystalLevel)) return;
    if (m_CountdownCrystalNewbie < 1)
        ShowNotOpen();
    else
        HubEntries::Go(GateWayID::CrystalCrownNewbieScene);
}

void ArenaScene::OnButtonLienDauClick() {
    if (!PassesLevel(kTrialLevel)) return;
    // A positive countdown alone is not enough: with state 0 it is captioned as the time until
    // opening, so the state has to be checked as well.
    if (m_StatusTrial != 0 && m_CountdownTrial > 0)
        HubEntries::Go(GateWayID::TrialOfChampionScene);
    else
        ShowNotOpen();
}

void ArenaScene::OnButtonLienDauNewbieClick() {
    if (!PassesLevel(kTrialLevel)) return;
    if (m_StatusTrialNewbie != 0 && m_CountdownTrialNewbie > 0)
        HubEntries::Go(GateWayID::TrialOfNewbieScene);
    else
        ShowNotOpen();
}

void ArenaScene::OnButtonVoDauClick() { Toast::ShowToast("Coming soon"); }

void ArenaScene::ButtonBackClick() { Utils::LoadWorldScene(PopupId::PopupNone); }

void ArenaScene::ButtonTopLastCrystalClick() {
    PopupTopPlayer::ShowUp(PopupTopPlayer::TOP_CRYSTAL_CROWN_LAST_SEASON);
}

void ArenaScene::ButtonTopLastTrialClick() {
    PopupTopPlayer::ShowUp(PopupTopPlayer::TOP_TRIAL_CHAMPION_LAST_SEASON);
}

void ArenaScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    // The base class sees every step, also those that are ignored or postponed below.
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct) return;
    const int action = tutAct->m_ActionID;
    const bool pointsAtBox = action == TutorialAction::ACT_ALLSTAR_GO ||
                             action == TutorialAction::ACT_ARENA_GO ||
                             action == TutorialAction::ACT_OPEN_TRIAL;
    if (!pointsAtBox) return;
    // Before the status reply every box is hidden, so the choice between the normal and newbie buttons
    // waits for it.
    if (!m_DataLoaded) {
        m_PendingTutorial = tutAct;
        return;
    }
    engine::Button* target = nullptr;
    switch (action) {
        case TutorialAction::ACT_ALLSTAR_GO:
            target = m_Button[ALL_STARS].get();
            break;
        case TutorialAction::ACT_ARENA_GO:
            // Only one of the two crystal boxes can be visible at a time, so the hand goes to the
            // normal button when it is shown and to the newbie one otherwise. The trial case below
            // chooses the same way.
            target =
                ButtonShown(m_Button[CRYSTAL]) ? m_Button[CRYSTAL].get() : m_Button[CRYSTAL_NEWBIE].get();
            break;
        case TutorialAction::ACT_OPEN_TRIAL:
            target = ButtonShown(m_Button[TRIAL]) ? m_Button[TRIAL].get() : m_Button[TRIAL_NEWBIE].get();
            break;
        default:
            return;
    }
    if (!target) return;
    // The tutorial step is completed from the hand's callback, not here. The callback checks its
    // reference first, as the scene may be gone by the time it runs.
    HandTutorial::LoadHandWithAction(
        target, 0, kHandScale,
        [self = engine::Ref<ArenaScene>(this)] {
            if (self) self->DoneTutorialAction();
        },
        true);
}
