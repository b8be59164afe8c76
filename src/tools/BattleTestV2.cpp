/*
 * Runs a test battle between two team editors. Awake places the editors, Start registers the skill
 * description callbacks and starts a coroutine that puts the saved teams back, and the buttons
 * then act on both editors. The state they share is each editor's lstHeroBattle: the text filler
 * looks records up in it, and battle saves and sends it. The reply arrives in ProcessKEvent, which
 * hands it on for replay. An editor reference stays empty when its template could not be placed,
 * so code that uses the editors tests for that first.
 */
#include "tools/BattleTestV2.h"

#include <vector>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/SkillInfo.h"
#include "heroes/SkillTemplates.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "tools/BattleHeroTest.h"
#include "tools/BattleTestLayout.h"
#include "tools/BattleTestSaves.h"
#include "tools/BattleTestText.h"
#include "tools/ButtonSkillInforTest.h"
#include "tools/DevChannel.h"
#include "tools/PopupFormationTestV2.h"

engine::Ref<BattleTestV2> BattleTestV2::Instance;

namespace {

constexpr const char* kHelpTexts[] = {
    "Array body part của hero sẽ điền đầu tiên, cấu trúc: ID cách nhau bởi dấu phẩy, "
    "các hero cách nhau bởi dấu gạch ngang, 2 team cách nhau bởi dấu ngã. \n",
    "Body part có 9 phần tử định nghĩa như sau: [0] - faction, [1] - bodyColor, [2] -"
    " shirtID, [3] - Ear, [4] - Hat, [5] - Mouth, [6] - tail, [7] - eye, [8] - hand\n",
    "Array ID body part cách với Infor bằng dấu gạch chéo.\nArray infor của team 1 và"
    " team 2 ngăn cách bởi dấu ngã\n1 Array infor của 1 Hero có 18 phần tử ngăn cách "
    "bởi dấu phẩy\nGiữa 2 hero ngăn cách bởi dấu trừ\nForm: 6,157,5,205,85-6,157,5,20"
    "5,85~6,157,5,205,85-6,157,5,205,85/0,1,2,...-0,1,2,3,4...~0,1,2,3,4,5...-0,1,2,3"
    ",4,5...",
    "\nThứ tự điền phần tử của 1 array cho 1 hero để set infor cho hero như sau: \n[0"
    "] -- Level                                    [1] -- Star\n[2] -- Tier          "
    "                             [3] -- Công\n[4] -- Thủ                            "
    "           [5] -- Máu",
    "\n[6] -- Tốc độ                                [7] -- Nộ\n[8] -- Sát thương kỹ n"
    "ăng                        [9] -- Chính xác\n[10] -- Chặn                       "
    "                                      [11] -- Chí mạng\n[12] -- Sát thương chí m"
    "ạng                  [13] -- Phá giáp",
    "\n[14] -- Miễn chống                                          [15] -- Giảm sát t"
    "hương\n[16] -- Sát thương chuẩn                          [17] -- Max Máu\n\n",
};

// The two editors as the text format's target.
class EditorsTarget : public BattleTestText::Target {
public:
    // Borrows both editors for the length of one fill. Either pointer may be null; that side then
    // refuses heroes and has no records.
    EditorsTarget(PopupFormationTestV2* side1, PopupFormationTestV2* side2) : m_Sides{side1, side2} {}

    bool AddHero(int side, std::shared_ptr<HeroModel> model) override {
        // The text filler passes only side 0 or 1, so the index fits the two-element array.
        PopupFormationTestV2* editor = m_Sides[side];
        return editor && editor->OnHeroHeadFillToFormation(std::move(model));
    }
    BattleHeroTest* Record(int side, size_t k) override {
        PopupFormationTestV2* editor = m_Sides[side];
        // k is checked against the list as it stands now, so heroes added by the picture part of
        // the same text can be found by its statistics part.
        if (!editor || k >= editor->lstHeroBattle.size()) return nullptr;
        return editor->lstHeroBattle[k].get();
    }

private:
    PopupFormationTestV2* m_Sides[2];
};

// The side's records, then empty places up to a full team.
std::vector<const BattleHeroTest*> TeamToSend(const PopupFormationTestV2& editor) {
    // The pointers are borrowed from the editor's records and hold only while those records live.
    // A null stands for an empty place: two records give two pointers and four nulls.
    std::vector<const BattleHeroTest*> out;
    for (const auto& record : editor.lstHeroBattle) out.push_back(record.get());
    while (out.size() < static_cast<size_t>(BattleTestV2::kTeamSize)) out.push_back(nullptr);
    return out;
}

}  // namespace

std::string BattleTestV2::HelpText() {
    std::string text;
    // The pieces carry their own line breaks, so they are joined with nothing between them.
    for (const char* piece : kHelpTexts) text += piece;
    return text;
}

void BattleTestV2::RegisterTemplate() {
    using Button = BattleTestLayout::SceneButton<BattleTestV2>;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<BattleTestV2>();
        static const Button kButtons[] = {
            {"ButtonBattle", {0, -250}, "Battle", &BattleTestV2::battle},
            {"ButtonSetInfor", {290, 230}, "Fill", &BattleTestV2::SaveDataHero},
            {"ButtonHelp", {450, 230}, "?", &BattleTestV2::OnHelpClick},
        };
        using BattleTestLayout::kTopRow;
        static const Button kTopButtons[] = {
            {"ButtonRemoveAll", {-480, kTopRow}, "Remove all", &BattleTestV2::OnClickRemoveAllHero},
            {"ButtonLogin", {480, kTopRow}, "Login", &BattleTestV2::loadLogin},
        };
        BattleTestLayout::AddButtons<BattleTestV2>(b, kButtons);
        BattleTestLayout::AddButtons<BattleTestV2>(b, kTopButtons, "", BattleTestLayout::kRowButton);
        BattleTestLayout::ToolButton(b, 320);
        BattleTestLayout::InputChild(b, "InputSetInforHero", "InputSetInforHero", {-160, 230}, {720, 52});
        SkillTemplates::SkillDescBoxChild(b, "BoxSkillDesc", {0, 120});
        // The references are found by child name, so these strings must match the names given to
        // the two children above.
        b.Ref(&BattleTestV2::m_InputSetInforHero, "InputSetInforHero")
            .Ref(&BattleTestV2::m_GoSkillDesc, "BoxSkillDesc");
    });
}

void BattleTestV2::RegisterScene() { BattleTestLayout::RegisterScene(kSceneName, kTemplatePath); }

void BattleTestV2::Awake() {
    BaseScene::Awake();
    auto place = [this](const char* name, float x) -> engine::Ref<PopupFormationTestV2> {
        engine::SceneObject* o = engine::Instantiate(
            engine::Resources::LoadTemplate(PopupFormationTestV2::kTemplatePath), sceneObject());
        // A failed copy leaves this side's reference empty, and the scene goes on with the other
        // editor.
        if (!o) {
            engine::Debug::LogError(std::string("BattleTestV2: no team editor ") +
                                    PopupFormationTestV2::kTemplatePath);
            return {};
        }
        o->SetName(name);
        // Both sides on show at once: each at half size on its own half of the screen.
        o->transform()->SetLocalScale({0.5f, 0.5f, 1});
        if (o->transform()->IsRect()) o->transform()->SetAnchoredPosition({x, 0});
        return engine::Ref<PopupFormationTestV2>(o->Get<PopupFormationTestV2>());
    };
    mFormation1 = place("Formation1", -284);
    mFormation2 = place("Formation2", 284);
    // The editors have just been added as children after the description box, so the box is moved
    // to the end to come after both again.
    if (m_GoSkillDesc) m_GoSkillDesc->MoveToLast();
}

void BattleTestV2::Start() {
    DbManager& db = DbManager::GetInstance();
    // The hero database is loaded only when nothing has loaded it before, which lets the scene
    // also be the first one opened.
    if (!db.HasInitDb()) db.LoadHeroesDb();
    GameContext& context = GameContext::GetIntance();
    context.m_SoundOn = SettingManager::GetSoundSetting();
    context.m_MusicOn = SettingManager::GetMusicSetting();
    if (context.m_MusicOn) SoundManager::GetInstance().PlayBackgroundMusicHome();
    // A missing address is only reported: filling the editors and saving the teams need no server.
    if (DevChannel::Address(DevChannel::Server::TestGame).empty())
        engine::Debug::LogWarning("BattleTestV2: no test game server set; battles are not sent");
    engine::Debug::Log(std::string("MODE Mainnet: ") +
                       (StaticData::m_IsMainNetBattleTest ? "True" : "False"));
    BaseScene::Start();
    Instance = engine::Ref<BattleTestV2>(this);
    // The callbacks stay in a static map after this scene closes, so they hold a reference that is
    // tested on each call instead of a bare this.
    engine::Ref<BattleTestV2> self(this);
    ButtonSkillInforTest::SetDescHost(kSceneName, {[self](const SkillInfo& info) {
                                                       if (self) self->ShowPanelSkillDesc(info);
                                                   },
                                                   [self] {
                                                       if (self) self->HidePanelSkillDesc();
                                                   }});
    StartCoroutine(RestoreLineUps());
}

engine::Routine BattleTestV2::RestoreLineUps() {
    // The editors set their boards up in their own first frame.
    co_await engine::NextFrame{};
    const engine::Ref<PopupFormationTestV2> editors[] = {mFormation1, mFormation2};
    size_t restored[2] = {0, 0};
    for (int side = 1; side <= 2; ++side) {
        const auto& editor = editors[side - 1];
        if (!editor) continue;
        // Each record goes to its own pos and not to the next free slot, so gaps survive: heroes
        // saved in slots 0 and 4 come back to 0 and 4.
        for (auto& record : BattleTestSaves::LoadTeam(side)) editor->addHeroToFormation(record->pos, record);
        // Counted from the editor's list and not from the loaded records, so the log tells what
        // the editor took in.
        restored[side - 1] = editor->lstHeroBattle.size();
    }
    engine::Debug::Log(std::string("BattleTestV2: team 1 back with ") + std::to_string(restored[0]) +
                       ", team 2 with " + std::to_string(restored[1]));
}

void BattleTestV2::battle() {
    if (!mFormation1 || !mFormation2) return;
    if (mFormation1->lstHeroBattle.empty()) {
        Toast::ShowToast(kToastNoTeam1);
        return;
    }
    if (mFormation2->lstHeroBattle.empty()) {
        Toast::ShowToast(kToastNoTeam2);
        return;
    }
    // Both editors are updated before either list is read, because the saves and the payload below
    // are taken from those same lists.
    mFormation1->UpdateTeam();
    mFormation2->UpdateTeam();
    // Saved ahead of the sending, so the line-ups come back at the next start even when no reply
    // arrives.
    BattleTestSaves::SaveTeam(1, mFormation1->lstHeroBattle);
    BattleTestSaves::SaveTeam(2, mFormation2->lstHeroBattle);
    const pbdson::BigListCommonVector payload =
        DataSender::TestBattleV2Payload(TeamToSend(*mFormation1), TeamToSend(*mFormation2));
    DevChannel::Send(DevChannel::Server::TestGame, DataSender::BATTLE_TEST_V2, &payload);
}

void BattleTestV2::loadLogin() { TeleportEx::Teleport::To(TeleportEx::GateWayID::LoginScene); }

// Called through the host callback registered in Start when a skill button is pressed;
// HidePanelSkillDesc is its counterpart on release.
void BattleTestV2::ShowPanelSkillDesc(const SkillInfo& skillInfo) {
    if (!m_GoSkillDesc) return;
    m_GoSkillDesc->SetActive(true);
    if (auto* box = m_GoSkillDesc->Get<BoxSkillDesc>()) box->SetSkillData(skillInfo);
}

void BattleTestV2::HidePanelSkillDesc() {
    if (m_GoSkillDesc) m_GoSkillDesc->SetActive(false);
}

void BattleTestV2::OnClickRemoveAllHero() {
    if (mFormation1) mFormation1->OnClickRemoveHero();
    if (mFormation2) mFormation2->OnClickRemoveHero();
}

// Both editors are emptied before the text is looked at, so an empty input clears the teams too.
// The clearing matters because new heroes need free slots and statistics are matched by position
// from 0: leftover heroes would take up places and shift that count. A text that fails partway
// leaves the heroes filled so far and gets no success toast; the reason is in the log.
void BattleTestV2::SaveDataHero() {
    OnClickRemoveAllHero();
    const std::string text = m_InputSetInforHero ? m_InputSetInforHero->text() : std::string();
    if (text.empty()) {
        Toast::ShowToast(kToastEmptyText);
        return;
    }
    EditorsTarget target(mFormation1.get(), mFormation2.get());
    if (BattleTestText::Fill(text, target)) Toast::ShowToast(kToastFilled);
}

void BattleTestV2::OnHelpClick() { PopupHelp::showYourself(HelpText()); }

void BattleTestV2::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base class gets each event first. The battle reply carries the same id as the request
    // sent in battle, and other ids get no further handling here.
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId == DataSender::BATTLE_TEST_V2) BattleTestSaves::ReplayBattle(data, kSceneName);
}
