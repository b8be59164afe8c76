/*
 * Runs a scene where two team editors are filled by hand and sent off as a test battle. Awake
 * creates the editors, Start prepares data, sound and the skill box callbacks, and a coroutine
 * then puts the stored line-ups back. battle() gathers both editors' state, stores it and sends
 * it, while viewReplay() asks for a stored battle instead. The replies come back through
 * ProcessKEvent, which hands them to BattleTestSaves to be played with this scene as the place to
 * return to.
 */
#include "tools/BattleTest.h"

#include <charconv>
#include <vector>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Dropdown.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Toggle.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/SkillInfo.h"
#include "heroes/SkillTemplates.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "tools/BattleHeroTest.h"
#include "tools/BattleTestLayout.h"
#include "tools/BattleTestSaves.h"
#include "tools/ButtonSkillInforTest.h"
#include "tools/DevChannel.h"
#include "tools/PopupFormationTest.h"
#include "tools/PopupRelics.h"
#include "tools/RelicTest.h"

// Assigned in Start, not in Awake, so code that runs during the scene's Awake can't rely on it
// yet.
engine::Ref<BattleTest> BattleTest::Instance;

namespace {

constexpr const char* kLiveStreamScene = "LiveStream";

// A decimal 64-bit whole number with optional blanks around it and an optional sign.
bool ParseBattleId(std::string_view s, int64_t& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    // std::from_chars takes a leading minus but no plus, so the plus is dropped here: "+12" reads
    // as 12.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must fill the whole text and fit 64 bits. "12ab" fails although out already holds
    // 12, so callers may use out only when this returns true.
    return ec == std::errc() && end == s.data() + s.size();
}

// Copies the records in the editor's order and leaves out null entries, so the payload is built
// from plain values.
std::vector<BattleHeroTest> Values(const PopupFormationTest& editor) {
    std::vector<BattleHeroTest> out;
    for (const auto& record : editor.lstHeroBattle)
        if (record) out.push_back(*record);
    return out;
}

// A missing popup or a popup without a set yields a default RelicTest, so battle() has a set to
// store and send for both sides.
RelicTest RelicsOf(const PopupFormationTest& editor) {
    return editor.popupRelics && editor.popupRelics->relics ? *editor.popupRelics->relics : RelicTest();
}

void SendTestGame(int actionId, const pbdson::Message& payload) {
    DevChannel::Send(DevChannel::Server::TestGame, actionId, &payload);
}

}  // namespace

void BattleTest::RegisterTemplate() {
    using Button = BattleTestLayout::SceneButton<BattleTest>;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // The root is built inactive; BattleTestLayout::RegisterScene switches it on after it has
        // been instantiated and renamed.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<BattleTest>();
        using BattleTestLayout::kTopRow;
        static const Button kButtons[] = {
            {"ButtonBattle", {-460, 100}, "Battle", &BattleTest::battle},
        };
        static const Button kTopButtons[] = {
            {"ButtonTeam1", {-480, kTopRow}, "Team 1", &BattleTest::changeTeam1},
            {"ButtonTeam2", {-320, kTopRow}, "Team 2", &BattleTest::changeTeam2},
            {"ButtonReplay", {-160, kTopRow}, "Replay", &BattleTest::OnClickShowReplay},
            {"ButtonLiveStream", {160, kTopRow}, "Live", &BattleTest::loadLiveStream},
            {"ButtonLogin", {480, kTopRow}, "Login", &BattleTest::loadLogin},
        };
        BattleTestLayout::AddButtons<BattleTest>(b, kButtons);
        BattleTestLayout::AddButtons<BattleTest>(b, kTopButtons, "", BattleTestLayout::kRowButton);
        BattleTestLayout::ToolButton(b, 320);
        b.Child("ToggleDebug", [](engine::TreeBuilder& t) {
            DialogTemplates::Centred(t, {-460, 30}, {56, 56});
            t.Add<engine::Image>().Add<engine::Toggle>();
        });
        // Starts hidden, and showReplay switches it. The paths given inside this child still count
        // from the template's root, hence the "PopupReplay/" in front of them.
        b.Child("PopupReplay", [](engine::TreeBuilder& r) {
            r.Active(false);
            FrameTemplates::FullScreenImage(r, {0, 0, 0, 0.6f});
            BattleTestLayout::InputChild(r, "InputBattleId", "PopupReplay/InputBattleId", {0, 60}, {420, 60});
            r.Child("ToggleOld", [](engine::TreeBuilder& t) {
                DialogTemplates::Centred(t, {-180, -20}, {56, 56});
                t.Add<engine::Image>().Add<engine::Toggle>();
            });
            static const Button kReplayButtons[] = {
                {"ButtonView", {60, -100}, "View", &BattleTest::viewReplay},
                {"ButtonClose", {240, 140}, "Close", &BattleTest::OnClickHideReplay},
            };
            // The prefix makes the click and caption paths match where the buttons sit, for
            // example "PopupReplay/ButtonView/Text".
            BattleTestLayout::AddButtons<BattleTest>(r, kReplayButtons, "PopupReplay/");
        });
        SkillTemplates::SkillDescBoxChild(b, "BoxSkillDesc", {0, 120});
        // These paths must agree with the child names given above. The methods below test each of
        // these references before using it.
        b.Ref(&BattleTest::mDebug, "ToggleDebug")
            .Ref(&BattleTest::poupReplay, "PopupReplay")
            .Ref(&BattleTest::inputBattleId, "PopupReplay/InputBattleId")
            .Ref(&BattleTest::mOldInput, "PopupReplay/ToggleOld")
            .Ref(&BattleTest::m_GoSkillDesc, "BoxSkillDesc");
    });
}

void BattleTest::RegisterScene() { BattleTestLayout::RegisterScene(kSceneName, kTemplatePath); }

void BattleTest::Awake() {
    BaseScene::Awake();
    // Creates one editor under this scene's object and names it. If the template can't be
    // instantiated, it logs the path and returns an empty Ref, which is why later code checks both
    // formations.
    auto place = [this](const char* name) -> engine::Ref<PopupFormationTest> {
        engine::SceneObject* o = engine::Instantiate(
            engine::Resources::LoadTemplate(PopupFormationTest::kTemplatePath), sceneObject());
        if (!o) {
            engine::Debug::LogError(std::string("BattleTest: no team editor ") +
                                    PopupFormationTest::kTemplatePath);
            return {};
        }
        o->SetName(name);
        return engine::Ref<PopupFormationTest>(o->Get<PopupFormationTest>());
    };
    mFormation1 = place("Formation1");
    mFormation2 = place("Formation2");
    // The replay box and the skill box sit above the editors.
    if (poupReplay) poupReplay->MoveToLast();
    // Moved after the replay box, so the skill box ends up last of all and is drawn over it.
    if (m_GoSkillDesc) m_GoSkillDesc->MoveToLast();
}

void BattleTest::Start() {
    DbManager& db = DbManager::GetInstance();
    // Loads the hero tables only if nothing has done so yet, as when this scene is the first one
    // opened.
    if (!db.HasInitDb()) {
        db.LoadHeroesDb();
        db.LoadDbHeroes();
    }
    GameContext& context = GameContext::GetIntance();
    context.m_SoundOn = SettingManager::GetSoundSetting();
    context.m_MusicOn = SettingManager::GetMusicSetting();
    if (context.m_MusicOn) SoundManager::GetInstance().PlayBackgroundMusicHome();
    // The test game server is a developer setting of its own; the player's server stays as it is.
    if (DevChannel::Address(DevChannel::Server::TestGame).empty())
        engine::Debug::LogWarning("BattleTest: no test game server set; battles are not sent");
    BaseScene::Start();
    // Shows the current flag without firing the toggle's change event. The flag itself is written
    // back only in battle().
    if (mDebug) mDebug->SetIsOnWithoutNotify(Constants::DEBUG_BATTLE);
    Instance = engine::Ref<BattleTest>(this);
    // The callbacks are handed over to a host outside this object, so they hold a Ref and test it
    // on each call instead of using a bare this.
    engine::Ref<BattleTest> self(this);
    ButtonSkillInforTest::SetDescHost(kSceneName, {[self](const SkillInfo& info) {
                                                       if (self) self->ShowPanelSkillDesc(info);
                                                   },
                                                   [self] {
                                                       if (self) self->HidePanelSkillDesc();
                                                   }});
    // Opens with team 1 on show and sets currentFormation, before the coroutine starts to fill the
    // editors.
    changeTeam1();
    StartCoroutine(RestoreLineUps());
}

engine::Routine BattleTest::RestoreLineUps() {
    // The editors set their boards up in their own first frame.
    co_await engine::NextFrame{};
    const engine::Ref<PopupFormationTest> editors[] = {mFormation1, mFormation2};
    size_t restored[2] = {0, 0};
    for (int side = 1; side <= 2; ++side) {
        const auto& editor = editors[side - 1];
        if (!editor) continue;
        // The slot comes from the record's own pos, which is also what SaveTeam builds the key
        // from, so each hero returns to the place it was saved from.
        for (auto& record : BattleTestSaves::LoadTeam(side)) editor->addHeroToFormation(record->pos, record);
        // Counted from the editor after the adding, so the log line tells what the editor holds,
        // not what was read from the store.
        restored[side - 1] = editor->lstHeroBattle.size();
    }
    engine::Debug::Log(std::string("BattleTest: team 1 back with ") + std::to_string(restored[0]) +
                       ", team 2 with " + std::to_string(restored[1]));
    for (int side = 1; side <= 2; ++side) {
        const auto& editor = editors[side - 1];
        if (!editor) continue;
        editor->petId = BattleTestSaves::LoadPet(side);
        // Set without notify: petId is already assigned, and the dropdown only has to show it.
        if (editor->mDropPet) editor->mDropPet->SetValueWithoutNotify(editor->petId);
        // LoadRelics returns a default set when nothing usable is stored, so from here on the
        // popup's relics pointer is not null.
        if (editor->popupRelics)
            editor->popupRelics->relics = std::make_shared<RelicTest>(BattleTestSaves::LoadRelics(side));
    }
}

// Checks both teams, refreshes the records, stores them and only then sends. As storing comes
// before sending, the line-ups return at the next start whatever the server answers. If both teams
// are empty, only the message for team 1 appears.
void BattleTest::battle() {
    if (!mFormation1 || !mFormation2) return;
    if (mFormation1->lstHeroBattle.empty()) {
        Toast::ShowToast(kToastNoTeam1);
        return;
    }
    if (mFormation2->lstHeroBattle.empty()) {
        Toast::ShowToast(kToastNoTeam2);
        return;
    }
    // Must come before the saves and the payload, since both read lstHeroBattle and would
    // otherwise miss what UpdateTeam brings in.
    mFormation1->UpdateTeam();
    mFormation2->UpdateTeam();
    BattleTestSaves::SaveTeam(1, mFormation1->lstHeroBattle);
    BattleTestSaves::SaveTeam(2, mFormation2->lstHeroBattle);
    // Taken once per side, so the set that is stored and the set that is sent are the same.
    const RelicTest relics1 = RelicsOf(*mFormation1), relics2 = RelicsOf(*mFormation2);
    BattleTestSaves::SaveRelics(1, relics1);
    BattleTestSaves::SaveRelics(2, relics2);
    BattleTestSaves::SavePet(1, mFormation1->petId);
    BattleTestSaves::SavePet(2, mFormation2->petId);
    if (mDebug) Constants::DEBUG_BATTLE = mDebug->isOn();
    SendTestGame(DataSender::BATTLE_RELIC_TEST,
                 DataSender::TestBattlePayload(Values(*mFormation1), Values(*mFormation2), mFormation1->petId,
                                               mFormation2->petId, relics1, relics2));
}

// A text that parses as a whole number is sent as an id, and the toggle picks the replay kind;
// without a toggle the newer kind is used. Any other text goes out as typed in the string list of
// BATTLE_REPLAY_WITH_MONGO, where the toggle has no effect. So " 1205 " is sent as the number
// 1205, but "65ab12" as a string.
void BattleTest::viewReplay() {
    const int kind = mOldInput && mOldInput->isOn() ? kReplayOld : kReplayNew;
    const std::string text = inputBattleId ? inputBattleId->text() : std::string();
    int64_t id = 0;
    if (ParseBattleId(text, id))
        SendTestGame(kind == kReplayNew ? DataSender::BATTLE_TEST_REPLAY_NEW : DataSender::BATTLE_TEST_REPLAY,
                     DataSender::MakeCommonVector({id}, {}));
    else
        SendTestGame(DataSender::BATTLE_REPLAY_WITH_MONGO, DataSender::MakeCommonVector({}, {text}));
}

void BattleTest::showReplay(bool isShow) {
    if (poupReplay) poupReplay->SetActive(isShow);
}

// Switches which editor is active; the hidden one keeps its line-up, and battle() reads both
// whichever is on show.
void BattleTest::changeTeam1() {
    if (mFormation1) mFormation1->sceneObject()->SetActive(true);
    if (mFormation2) mFormation2->sceneObject()->SetActive(false);
    currentFormation = mFormation1;
}

void BattleTest::changeTeam2() {
    if (mFormation2) mFormation2->sceneObject()->SetActive(true);
    if (mFormation1) mFormation1->sceneObject()->SetActive(false);
    currentFormation = mFormation2;
}

void BattleTest::loadLogin() { TeleportEx::Teleport::To(TeleportEx::GateWayID::LoginScene); }

void BattleTest::loadLiveStream() { Utils::LoadScene(kLiveStreamScene); }

void BattleTest::ShowPanelSkillDesc(const SkillInfo& skillInfo) {
    if (!m_GoSkillDesc) return;
    m_GoSkillDesc->SetActive(true);
    if (auto* box = m_GoSkillDesc->Get<BoxSkillDesc>()) box->SetSkillData(skillInfo);
}

void BattleTest::HidePanelSkillDesc() {
    if (m_GoSkillDesc) m_GoSkillDesc->SetActive(false);
}

// The base class sees each event first. Replies carry the id of their request, and the five listed
// here are all read as the same kind of battle record. The result of ReplayBattle can be ignored,
// because it reports a bad reply itself.
void BattleTest::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::BATTLE_RELIC_TEST:
        case DataSender::BATTLE_REPLAY_WITH_MONGO:
        case DataSender::BATTLE_TEST_REPLAY_NEW:
        case DataSender::BATTLE_TEST:
        case DataSender::BATTLE_TEST_REPLAY:
            BattleTestSaves::ReplayBattle(data, kSceneName);
            break;
        default:
            break;
    }
}
