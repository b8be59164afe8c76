/*
 * Arranges two line-ups of six tool heroes, sends them to battle and keeps saved teams in a
 * workspace held by the server. Requests go out through Sender and their replies return through
 * ProcessKEvent: the status leads to the hero list, which restores the saved line-ups and wires
 * the panels. Handlers change m_Team, m_EnemyHeroes and m_MyListHeroes, then call UpDateUI or
 * SetUpPanels to redraw. Attacks are queued as they are sent so that replies can be matched in
 * order, and saving a team requires that the workspace has been read.
 */
#include "tools/ToolFormationDynamicV2.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>

#include "battle/record/ListBattleData.h"
#include "battle/ui/BoxAuraInBattle.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Ease.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/JsonRecord.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "formation/lineup/AuraNew.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"
#include "tools/ExtensionToolBattle.h"
#include "tools/HeroBattleToolData.h"
#include "tools/HeroModelTest.h"
#include "tools/HeroesBattleTool.h"
#include "tools/PanelHeroEquipmentToolBattleV2.h"
#include "tools/PanelHeroInfoToolBattleV2.h"
#include "tools/PanelImportCat.h"
#include "tools/PanelPickTeamToBattle.h"
#include "tools/PopupRelics.h"
#include "tools/PopupToolBattleTestRecordV2.h"
#include "tools/TestEditorTemplates.h"
#include "tools/ToolFormationHeroListV2.h"
#include "tools/ToolPanelFormationEnemyV2.h"
#include "tools/ToolPanelFormationV2.h"

namespace {

// Reply ids matched in ProcessKEvent. The older scene handles five of them with the same numbers:
// 820, 821, 822, 824 and 825.
constexpr int kStatus = 820, kAdd = 821, kAttack = 824, kList = 825, kSaveCache = 826, kGetCache = 827;
constexpr int kTreasures = 828, kRemove = 822;
// Asked one after another by AskWipe, which takes the number of confirmations from the array's
// length, so adding or removing a string changes how often the user must agree.
constexpr const char* kWipeQuestions[] = {
    "Chắc chắn không? Clear là mất hết đấy?",
    "Chắc chắn thật chưa hay là quen tay bấm nhầm?",
    "Không hối hận nha? Hỏi 3 lần rồi đấy?",
};

DataSender& Sender() { return *GameContext::GetIntance().dataSender; }

void PlaySelect() { SoundManager::GetInstance().PlaySoundByPath("_Sfx/select"); }

// Missing text gives a default set. Text that does not parse also gives a default set, assigned
// anew so that nothing a failed parse may have written is kept.
RelicTest ReadRelics(const char* key) {
    RelicTest relics;
    const std::string text = engine::SettingsStore::Current().GetString(key);
    if (!text.empty() && !engine::json::Record<RelicTest>::FromJson(text, relics)) relics = RelicTest();
    return relics;
}

// Builds a log line with an underscore before each id: "team 1 :" with the ids 5 and 0 gives "team
// 1 :_5_0".
std::string JoinIds(const char* head, const std::vector<int64_t>& ids) {
    std::string line = head;
    for (int64_t id : ids) line += "_" + std::to_string(id);
    return line;
}

// A negative id travels as an empty slot.
std::vector<int64_t> NoNegative(std::vector<int64_t> ids) {
    // Works on its own copy, so the line-up on the board keeps its values. Length and order are
    // kept because the position is the slot: {-1, 7, 0} becomes {0, 7, 0}.
    for (int64_t& id : ids) id = std::max<int64_t>(id, 0);
    return ids;
}

}  // namespace

// Builds the scene's object tree. Ref, Link and BindClick find children by name path, such as
// "SaveBox/ButtonSave", so renaming a child means changing each path that mentions it.
void ToolFormationDynamicV2::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // Starts inactive; RegisterSceneOf switches the instantiated copy on.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<ToolFormationDynamicV2>();
        // The top row lies above the hero list and on each side of the board's figures (the middle
        // 320 px), the bottom row below the list, and the relic buttons, the lock toggle and the aura
        // boxes in the side columns beside the list, so neither the list nor a figure covers them.
        for (const char* name : {"InputTeamId", "InputTeamName"}) {
            // With boxes 140 wide, the id field spans -470 to -330 and the name field -325 to
            // -185, which leaves 5 px between them. The Back button, 90 wide at -520, ends at
            // -475.
            const float x = std::string_view(name) == "InputTeamId" ? -400.f : -255.f;
            b.Child(name, [name, x](engine::TreeBuilder& in) {
                Centred(in, {x, kTopRow}, {140, 36});
                in.Add<engine::Image>([](engine::Image& box) {
                      Faces::Set(box, Faces::kField);
                  }).Add<engine::InputField>();
                TextChild(in, "Text", {0, 0}, {124, 32}, 20);
                in.Ref(&engine::InputField::textComponent, std::string(name) + "/Text");
            });
        }
        b.Child("ToggleLockAttribute", [](engine::TreeBuilder& t) {
            Centred(t, {-380, 240}, {36, 36});
            // A lock the tick shows over while the attributes are locked.
            Faces::Add(t, Faces::kLock, true);
            // Set without notifying, so no listener runs for the starting value. The tick below
            // starts inactive to match it.
            t.Add<engine::Toggle>([](engine::Toggle& toggle) { toggle.SetIsOnWithoutNotify(false); });
            t.Child("Tick", [](engine::TreeBuilder& tick) {
                tick.Active(false);
                Centred(tick, {0, 0}, {28, 28});
                Faces::Add(tick, Faces::kCheck);
            });
        });
        b.Ref(&ToolFormationDynamicV2::m_GoTick, "ToggleLockAttribute/Tick");
        b.Link("ToggleLockAttribute", [](engine::SceneObject* go) {
            auto* toggle = go->Get<engine::Toggle>();
            engine::Ref<ToolFormationDynamicV2> scene(go->FindInParents<ToolFormationDynamicV2>());
            if (!toggle || !scene) return false;
            // The new value is ignored; OnClickShowTick reads the toggle itself, so the tick
            // follows the same state that SendAttack reads. The listener holds a Ref and does
            // nothing once the scene is gone.
            toggle->onValueChanged.AddListener([scene](bool) {
                if (scene) scene->OnClickShowTick();
            });
            return true;
        });
        // The last three buttons of the top row are 90 wide with centres 94 apart, which leaves 4
        // px between neighbours. A wider button there needs the others moved.
        static const SceneButton kButtons[] = {
            {"ButtonBack", {-520, kTopRow}, "Back", &ToolFormationDynamicV2::BackClick, {90, 36}},
            {"ButtonShowSelectTeam",
             {218, kTopRow},
             "Save team",
             &ToolFormationDynamicV2::OnClickShowSelectTeam},
            {"ButtonPickTeam", {322, kTopRow}, "Teams", &ToolFormationDynamicV2::OnClickPickTeam, {90, 36}},
            {"ButtonClose", {416, kTopRow}, "Close", &ToolFormationDynamicV2::OnClickClose, {90, 36}},
            {"ButtonClearData",
             {510, kTopRow},
             "Clear",
             &ToolFormationDynamicV2::OnClickClearDataSeveCached,
             {90, 36}},
            {"ButtonRelics1", {-470, 240}, "Relics 1", &ToolFormationDynamicV2::OnClickShowRelics1},
            {"ButtonRelics2", {470, 240}, "Relics 2", &ToolFormationDynamicV2::OnClickShowRelics2},
            {"ButtonSwitch", {0, 0}, "Swap", &ToolFormationDynamicV2::OnClickSwitch},
            {"ButtonShowHeroList",
             {-440, kBottomRow},
             "Heroes",
             &ToolFormationDynamicV2::OnClickShowHeroList},
            {"ButtonHideHeroList", {-315, kBottomRow}, "Hide", &ToolFormationDynamicV2::OnClickHideHeroList},
            {"ButtonAttack", {-65, kBottomRow}, "Attack", &ToolFormationDynamicV2::AttackClick},
            {"ButtonAction", {65, kBottomRow}, "OK", &ToolFormationDynamicV2::ButtonActionClick},
            {"ButtonImportCat", {315, kBottomRow}, "Import", &ToolFormationDynamicV2::ImportCatClick},
            {"ButtonEquipment", {440, kBottomRow}, "Hero", &ToolFormationDynamicV2::EquipmentClick},
        };
        AddButtons(b, kButtons);
        AddAuraBoxes(b);
        // Starts hidden. OnClickShowSelectTeam opens and closes it, and OnClickSaveTeam closes it
        // as the save begins.
        b.Child("SaveBox", [](engine::TreeBuilder& box) {
            box.Active(false);
            Centred(box, {180, 240}, {200, 80});
            box.Add<engine::Image>([](engine::Image& panel) { Faces::Set(panel, Faces::kPanel); });
            ButtonChild(box, "ButtonSave", {0, 0}, {160, 56});
        });
        FrameTemplates::BindClick(b, "SaveBox/ButtonSave", &ToolFormationDynamicV2::OnClickSaveTeam);
        TestEditorTemplates::FixedCaption(b, "SaveBox/ButtonSave", "Save");
        b.Ref(&ToolFormationDynamicV2::m_GoSaveBox, "SaveBox");
        b.Ref(&ToolFormationDynamicV2::m_InputTeamId, "InputTeamId")
            .Ref(&ToolFormationDynamicV2::m_InputTeamName, "InputTeamName")
            .Ref(&ToolFormationDynamicV2::m_ToggleLockAttribute, "ToggleLockAttribute");
    });
}

// Builds each table row as a button child, binds its click and sets its caption. The older scene
// uses it too, with its own table.
void ToolFormationDynamicV2::AddButtons(engine::TreeBuilder& b, std::span<const SceneButton> buttons) {
    for (const SceneButton& button : buttons) {
        DialogTemplates::ButtonChild(b, button.name, button.position, button.size, "Text");
        FrameTemplates::BindClick(b, button.name, button.click);
        // Copied into a string that the link function owns, so the caption does not depend on how
        // long the caller's table lives.
        const std::string caption = button.caption;
        b.Link(std::string(button.name) + "/Text", [caption](engine::SceneObject* go) {
            auto* text = go->Get<engine::Text>();
            if (!text) return false;
            text->SetText(caption);
            // A size smaller, so a two-word caption fits the low button.
            text->SetFontSize(20);
            return true;
        });
    }
}

void ToolFormationDynamicV2::RegisterScene() { RegisterSceneOf(kSceneName, kTemplatePath); }

namespace {

// Six faction icons in a row, each appended to the box's list.
template <class Box>
void AuraBox(engine::TreeBuilder& b, const char* name, engine::Vec2 position) {
    // A template because the two box types are used alike only by name: each must offer a
    // lstFaction list and an OnClickInformationNewAura method.
    b.Child(name, [&](engine::TreeBuilder& a) {
        DialogTemplates::Centred(a, position, {210, 40});
        a.Add<engine::Image>().Add<engine::Button>().Add<Box>();
        // The icon centres run -85, -51, -17, 17, 51, 85. At 30 px each they leave 4 px between
        // them and span -100 to 100, inside the box's 210.
        for (int i = 0; i < ToolFormationDynamicV2::kSlots; ++i) {
            const std::string icon = "Faction" + std::to_string(i);
            DialogTemplates::ImageChild(a, icon, {-85 + i * 34.f, 0}, {30, 30});
            a.Link(std::string(name) + "/" + icon, [owner = a.object()](engine::SceneObject* target) {
                auto* box = owner->Get<Box>();
                auto* image = target->Get<engine::Image>();
                if (!box || !image) return false;
                box->lstFaction.emplace_back(image);
                return true;
            });
        }
        FrameTemplates::BindClick(a, name, &Box::OnClickInformationNewAura);
    });
}

}  // namespace

// The boxes mirror each other at -460 and 460 but differ in type. UpDateUI therefore feeds them
// differently: AuraNew gets factions, BoxAuraInBattle gets them as integers.
void ToolFormationDynamicV2::AddAuraBoxes(engine::TreeBuilder& b) {
    AuraBox<AuraNew>(b, "AuraOwn", {-460, 150});
    AuraBox<BoxAuraInBattle>(b, "AuraEnemy", {460, 150});
    b.Ref(&ToolFormationDynamicV2::m_AuraOwn, "AuraOwn")
        .Ref(&ToolFormationDynamicV2::m_AuraEnemy, "AuraEnemy");
}

// Shared by both scenes, which differ here only in name and template. The builder keeps the bare
// templatePath pointer, so the text must live as long as the registration, as the class constants
// do.
void ToolFormationDynamicV2::RegisterSceneOf(const char* sceneName, const char* templatePath) {
    engine::SceneManager::Register(sceneName, [templatePath](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(templatePath);
        // Without a template the scene is left without its canvas and nothing else is done.
        if (!root) return;
        root->SetName("Canvas");
        // Needed because the templates of both scenes are built inactive.
        root->SetActive(true);
    });
}

void ToolFormationDynamicV2::Awake() {
    BaseScene::Awake();
    // A fresh store for each scene start. It must exist before the requests below, since OnStatus
    // and OnHeroList use it without a test.
    StaticData::m_ToolBattle = std::make_shared<HeroBattleToolData>();
    PlacePanels(ToolPanelFormationV2::kTemplatePath, ToolPanelFormationEnemyV2::kTemplatePath,
                ToolFormationHeroListV2::kTemplatePath);
    // Starts two independent chains. The status reply asks for the hero list, while the workspace
    // reply fills the saved teams; neither handler needs the other's result, so their order does
    // not matter.
    Sender().ToolBattleGetStatus();
    Sender().BattleToolGetDataCache();
    // The same keys that AttackClick writes, so the relic sets of the last single attack come back
    // when the scene starts.
    m_Relics1 = ReadRelics(kRelics1);
    m_Relics2 = ReadRelics(kRelics2);
    // Unlike the board panels of PlacePanels, whatever is placed here starts hidden and is opened
    // by a button.
    auto place = [this](const char* path) {
        engine::SceneObject* o = engine::Instantiate(engine::Resources::LoadTemplate(path), sceneObject());
        if (o) o->SetActive(false);
        return o;
    };
    if (auto* o = place(PanelPickTeamToBattle::kTemplatePath))
        m_PanelPickTeam = o->Get<PanelPickTeamToBattle>();
    // Each relic popup edits the scene's own set of its side; both live under the scene.
    for (auto [popup, relics] :
         {std::pair{&popupRelicsTeam_1, &m_Relics1}, std::pair{&popupRelicsTeam_2, &m_Relics2}})
        if (auto* o = place(PopupRelics::kTemplatePath)) {
            *popup = o->Get<PopupRelics>();
            // The empty deleter makes this a borrowed pointer: the relic sets are members of the
            // scene, and a popup letting go of its pointer must not delete them. As SendAttack
            // reads the same members, an edit in the popup counts from the next attack.
            if (*popup) (*popup)->relics = std::shared_ptr<RelicTest>(relics, [](RelicTest*) {});
        }
}

// Places the board, the enemy board and the hero list from the paths given. The V2 component types
// are looked up on them, so the older scene's templates must carry components that can be found as
// those types. A pointer stays unset when its template gives no object, so later code tests each
// one before use.
void ToolFormationDynamicV2::PlacePanels(const char* formation, const char* enemy, const char* heroList) {
    auto place = [this](const char* path) {
        return engine::Instantiate(engine::Resources::LoadTemplate(path), sceneObject());
    };
    if (auto* o = place(formation)) m_PanelFormation = o->Get<ToolPanelFormationV2>();
    if (auto* o = place(enemy)) m_PanelFormationEnemy = o->Get<ToolPanelFormationEnemyV2>();
    if (auto* o = place(heroList)) {
        m_HeroList = o->Get<ToolFormationHeroListV2>();
        // Over the scene: its canvas's layer, its order plus the scene kind's offset.
        if (auto* own = sceneObject()->Get<engine::Canvas>()) {
            auto* canvas = o->Get<engine::Canvas>();
            // A list template without a canvas gets one here, together with a raycaster so that
            // the new canvas can take clicks of its own.
            if (!canvas) {
                canvas = o->Add<engine::Canvas>();
                o->Add<engine::GraphicRaycaster>();
            }
            canvas->SetOverrideSorting(true);
            canvas->SetSortingLayer(own->sortingLayer());
            // With a scene order of 10, the older scene's offset of 50 puts the list at 60. The
            // order takes effect because override sorting is switched on above.
            canvas->SetSortingOrder(own->sortingOrder() + HeroListOrderOffset());
        }
        // Read before any slide moves the list. SlideHeroList works out both ends of its path from
        // this position, so a later reading could make the list drift.
        m_HeroListHome = o->transform()->anchoredPosition();
        o->SetActive(false);
    }
}

void ToolFormationDynamicV2::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // BaseScene sees the event first, whatever its id; ids without a case below end there.
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case kStatus:
            OnStatus(data);
            break;
        case kList:
            OnHeroList(data);
            break;
        case kGetCache:
            OnWorkspace(data);
            break;
        case kTreasures:
            OnTreasures(data);
            break;
        case kAttack:
            OnAttack(data);
            break;
        case kSaveCache:
            // A save reply only confirms. The stored text comes back through the separate
            // workspace request that is sent right after each save.
            Toast::ShowToast("Success!");
            break;
        case kAdd:
            OnImported(data);
            break;
        case kRemove:
            OnRemoved();
            break;
        default:
            break;
    }
}

void ToolFormationDynamicV2::BackClick() { Utils::LoadHome2Scene(); }

void ToolFormationDynamicV2::OnClickClose() { Utils::LoadScene("Home2Scene"); }

// Hands the picker the current workspace at each opening. It is null when the stored text was
// empty or nothing has been read yet, so the picker has to accept that.
void ToolFormationDynamicV2::OnClickPickTeam() {
    if (!m_PanelPickTeam) return;
    m_PanelPickTeam->sceneObject()->SetActive(true);
    m_PanelPickTeam->InitDataCached(_mDataCache);
}

void ToolFormationDynamicV2::OnClickShowRelics1() {
    if (popupRelicsTeam_1) popupRelicsTeam_1->show(true);
}

void ToolFormationDynamicV2::OnClickShowRelics2() {
    if (popupRelicsTeam_2) popupRelicsTeam_2->show(true);
}

// The tick mirrors the toggle. A missing toggle counts as unlocked, as it does in SendAttack.
void ToolFormationDynamicV2::OnClickShowTick() {
    if (m_GoTick) m_GoTick->SetActive(m_ToggleLockAttribute && m_ToggleLockAttribute->isOn());
}

// The title is not used. Setting a callback replaces the earlier one; while none is set, the
// action button returns without counting heroes.
void ToolFormationDynamicV2::SetActionCallback(const std::string& /*titleAction*/,
                                               std::function<void(const HeroesTeam&)> cb) {
    m_ActionCallback = std::move(cb);
}

void ToolFormationDynamicV2::ButtonActionClick() {
    // The default rule: one team, no power limit.
    constexpr int64_t kPowerLimit = 0;
    constexpr int kTeams = 1;
    // With a limit of 0 only a negative power is stopped here.
    if (curPower < kPowerLimit) {
        Toast::ShowToast(fmt::format("Limit : {0}", kPowerLimit));
        return;
    }
    // With one team the last index is 0, so a currTeam of 0 goes straight on to the hand-over; a
    // higher kTeams would make the button step through the teams first.
    if (currTeam < kTeams - 1) {
        ++currTeam;
        UpDateUI();
        return;
    }
    if (!m_ActionCallback) return;
    const auto& slots = m_Team->m_LineUpHeroID;
    const unsigned int teamsWithHeroes =
        std::any_of(slots.begin(), slots.end(), [](int64_t id) { return id != 0; }) ? 1u : 0u;
    if (teamsWithHeroes >= m_minHero * kTeams) {
        // The callback gets a reference to the scene's own team, so it must copy what it wants to
        // keep. The scene object is destroyed only after it returns.
        m_ActionCallback(*m_Team);
        engine::Destroy(sceneObject());
    } else {
        Toast::ShowToast(
            I2LanguagesHelper::GetTranslationFormat("MSG_REQUIRE_HERO", {std::to_string(m_minHero)}));
    }
}

void ToolFormationDynamicV2::Treat(const std::string& wood) {
    engine::Debug::LogError("=================== TIME =================");
    const std::time_t now = std::time(nullptr);
    // The format gives 19 characters, as in "2000-01-31 08:05:09", and the terminator makes 20, so
    // the stamp fits in the 32 bytes.
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    engine::Debug::LogError(fmt::format("Treating {0} : {1}", wood, stamp));
}

// Collects the line-up's heroes in slot order, skipping empty slots and ids not in the hero list.
// The result can be shorter than six and its index is not the slot: with heroes only in slots 1
// and 4 it has two entries. It shows the toast for an empty result itself, so callers only need to
// test for empty.
ToolFormationDynamicV2::HeroList ToolFormationDynamicV2::LineUpToolHeroes() const {
    HeroList heroes;
    for (int64_t id : m_Team->m_LineUpHeroID)
        if (id > 0)
            if (auto hero = ToolHero(id)) heroes.push_back(hero);
    if (heroes.empty()) Toast::ShowToast("Number hero must be than 0 !");
    return heroes;
}

void ToolFormationDynamicV2::EquipmentClick() {
    const HeroList heroes = LineUpToolHeroes();
    if (!heroes.empty()) PanelHeroInfoToolBattleV2::ShowUp(heroes.front(), heroes);
}

void ToolFormationDynamicV2::ImportCatClick() {
    PanelImportCat* panel = PanelImportCat::ShowUp();
    if (!panel) return;
    // The callback uses nothing of the scene, so it needs no Ref. The reply to this request comes
    // back as kAdd.
    panel->Action(
        [](const std::string& content) { Sender().ToolBattleAdd(ExtensionToolBattle::ToListLong(content)); });
}

void ToolFormationDynamicV2::ShowHeroList(float delay) { StartCoroutine(SlideHeroList(delay, true)); }

void ToolFormationDynamicV2::HideHeroList(float delay) { StartCoroutine(SlideHeroList(delay, false)); }

// Runs after the delay, or at the end of the frame when the delay is zero or less, so the list
// never changes within the caller's own step.
engine::Routine ToolFormationDynamicV2::SlideHeroList(float delay, bool show) {
    if (delay > 0)
        co_await engine::WaitForSeconds{delay};
    else
        co_await engine::WaitForEndOfFrame{};
    // Tested after the wait, because the list is used only from here on.
    if (!m_HeroList) co_return;
    engine::SceneObject* box = m_HeroList->sceneObject();
    engine::Transform* t = box->transform();
    const engine::Vec2 marker{m_HeroListHome.x + kHeroListMarker.x, m_HeroListHome.y + kHeroListMarker.y};
    if (show) {
        box->SetActive(true);
        // The list is put at the marker at each showing, so the slide starts from the same place
        // wherever an earlier slide left it.
        t->SetAnchoredPosition(marker);
        engine::tween::AnchoredMove(t, m_HeroListHome, kSlideTime).SetEase(engine::Ease::OutBack);
    } else {
        engine::tween::AnchoredMove(t, marker, kSlideTime);
        box->SetActive(false);
    }
}

void ToolFormationDynamicV2::OnClickShowSelectTeam() {
    // Flips between shown and hidden: -1 becomes 1 and 1 becomes -1. Any other value below 1
    // counts as hidden.
    select = select < 1 ? 1 : -1;
    if (m_GoSaveBox) m_GoSaveBox->SetActive(select == 1);
}

void ToolFormationDynamicV2::GetListHeroesFormSever() { Sender().ToolBattleGetHeroes(); }

// Only the first row is used. The hero list is requested from here, so a reply that is unreadable,
// empty or refused by SetStatus stops the start-up chain and no heroes are asked for.
void ToolFormationDynamicV2::OnStatus(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!list || list->aVector().empty()) {
        engine::Debug::LogError("Tool Battle Status without numbers");
        return;
    }
    const auto& status = list->aVector()[0];
    // Stands before the log line because that line reads the row's first two numbers without a
    // test and relies on the row having been accepted.
    if (!StaticData::m_ToolBattle->SetStatus(status)) return;
    engine::Debug::Log("Tool Battle Status " + std::to_string(status.aLong()[0]) + " ------- " +
                       std::to_string(status.aLong()[1]));
    GetListHeroesFormSever();
}

// Completes the start-up: stores the heroes, restores both saved line-ups and wires the panels.
// m_MyListHeroes has to be set before the enemy loop, as ToolHero searches it.
void ToolFormationDynamicV2::OnHeroList(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::PbListHero>(data);
    if (!list) return;
    StaticData::m_ToolBattle->BattleTestListAdd(*list);
    m_MyListHeroes = StaticData::m_ToolBattle->m_Heroes;
    // The saved team is assigned into the object m_Team points to, and the pointer itself stays,
    // so a holder of the same pointer sees the new slots.
    const HeroesBattleTool saved = SettingManager::GetHeroesBattleTool();
    *m_Team = saved.team_1;
    m_EnemyHeroes.clear();
    // Each saved slot gives one entry, with a null model where the hero is unknown, so an index
    // into m_EnemyHeroes remains a slot number.
    for (int64_t id : saved.team_2.m_LineUpHeroID) {
        auto hero = ToolHero(id);
        m_EnemyHeroes.push_back(hero ? hero : HeroModel::GenNullHeroModel());
    }
    // Restores the team id and name as well, because the next team save takes both from these
    // fields.
    if (m_InputTeamId) m_InputTeamId->SetText(std::to_string(saved.team1Id));
    if (m_InputTeamName) m_InputTeamName->SetText(saved.team1Name);
    engine::Debug::LogError(JoinIds("team 1 ", m_Team->m_LineUpHeroID));
    engine::Debug::LogError(JoinIds("Team 2 ", Side2()));
    SetUpPanels();
}

// Takes in the stored workspace. Empty text is a valid answer and means no saved teams: the cache
// becomes null and counts as read. Text that parses replaces the cache. Text that does not parse
// leaves both the cache and the read flag as they were.
void ToolFormationDynamicV2::OnWorkspace(const engine::Bytes* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // A reply that does not decode says nothing of the server's workspace: it is no empty one.
    if (!v) {
        engine::Debug::LogWarning("Tool workspace: an unreadable reply; the workspace is kept");
        return;
    }
    const std::string text = v->aString().empty() ? std::string() : v->aString()[0];
    engine::Debug::LogError("============ String Cached: " + text);
    if (text.empty()) {
        dataCache.reset();
        StaticData::m_DataCachedRead = true;
    } else if (auto parsed = DataCacheToServe::FromStoredText(text)) {
        dataCache = std::make_shared<DataCacheToServe>(std::move(*parsed));
        StaticData::m_DataCachedRead = true;
    }
    // After this both names and the copy in StaticData point to one object, so a team that
    // OnTreasures adds through _mDataCache is seen by the other holders too.
    _mDataCache = dataCache;
    // A hero panel that is already open would otherwise go on working with the previous cache.
    if (PanelHeroInfoToolBattleV2* panel = PanelHeroInfoToolBattleV2::Instance)
        if (panel->m_PanelHeroEquipment) panel->m_PanelHeroEquipment->InitDataCached(dataCache);
    StaticData::m_DataCachedToServe = dataCache;
}

// The gate before a save. A save sends the whole workspace text, so writing before the stored one
// was read would replace teams that were never loaded. When it refuses, it asks for the workspace
// again, so a later try can pass once the reply is in.
bool ToolFormationDynamicV2::WorkspaceRead() {
    if (StaticData::m_DataCachedRead) return true;
    Toast::ShowToast(I2LanguagesHelper::GetTranslation(DataCacheToServe::kToastNotRead));
    Sender().BattleToolGetDataCache();
    return false;
}

// Only starts the save. It closes the box, requires a read workspace and asks for the treasures of
// the line-up; OnTreasures builds and stores the team when they arrive.
void ToolFormationDynamicV2::OnClickSaveTeam() {
    select = -1;
    if (m_GoSaveBox) m_GoSaveBox->SetActive(false);
    if (!WorkspaceRead()) return;
    Sender().BattleToolGetTreasureInfo(m_Team->m_LineUpHeroID);
}

// Builds a team record from its arguments alone, with row i belonging to slot i. Returns null
// after logging when there are too few rows or the id is not a number. Heroes missing from the
// list do not fail the save.
std::shared_ptr<TeamCachedInfor> ToolFormationDynamicV2::BuildSavedTeam(const pbdson::ListCommonVector& rows,
                                                                        const std::vector<int64_t>& slots,
                                                                        std::string_view idText,
                                                                        const std::string& name,
                                                                        const HeroList& toolHeroes) {
    // Each slot needs its own row, because the loop below indexes the rows by slot. Surplus rows
    // are ignored.
    if (rows.aVector().size() < slots.size()) {
        engine::Debug::LogError("Team save: the treasure rows do not cover the line-up");
        return nullptr;
    }
    for (const auto& row : rows.aVector()) {
        const auto& n = row.aLong();
        // This test guards only the log line, which reads index 3. Shorter rows are still accepted
        // and filled up with zeros below.
        if (n.size() >= 4)
            engine::Debug::Log("============ NFT ID: " + std::to_string(n[0]) + " - Treasure ID: " +
                               std::to_string(n[1]) + " - Treasure Index: " + std::to_string(n[3]));
    }
    int teamId = 0;
    const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), teamId);
    // The whole text must be one int: "12" passes, while "12a", " 12", an empty field and a number
    // too large for int are refused. Comparing end with the end of the text is what catches
    // trailing characters.
    if (idText.empty() || error != std::errc() || end != idText.data() + idText.size()) {
        engine::Debug::LogError("Team save: the team id is not a number: " + std::string(idText));
        return nullptr;
    }
    auto team = std::make_shared<TeamCachedInfor>();
    team->m_TeamId = teamId;
    team->m_TeamName = name;
    // Supplies the genes, faction and artifact key for a slot whose hero is not found, so the team
    // keeps one record for each slot.
    const HeroModel blank;
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& n = rows.aVector()[i].aLong();
        // Reads a missing number as 0: for a row of {55, 7, 8}, at(1) is 7, at(2) is 8 and at(3)
        // is 0.
        auto at = [&n](size_t k) { return k < n.size() ? static_cast<int>(n[k]) : 0; };
        const int64_t id = slots[i];
        auto found = std::find_if(toolHeroes.begin(), toolHeroes.end(),
                                  [id](const auto& h) { return h && h->m_HeroId == id; });
        const HeroModel& h = found != toolHeroes.end() ? **found : blank;
        // The arguments are positional, with the genes as ear, hat, mouth, eye, tail, weapon.
        // AddLoadTeam sends them in another order, so neither list can be copied from the other.
        // The id comes from the slot and is kept even when the hero was not found.
        team->m_ListHeroModelTest.emplace_back(id, h.genEar, h.genHat, h.genMouth, h.genEye, h.genTail,
                                               h.genWeapon, h.m_Faction, at(1), at(2), at(3),
                                               h.m_ArtifactKey);
    }
    return team;
}

// Second half of a team save: builds the team, puts it into the workspace and sends the whole
// workspace back. The read check is repeated because this is the step that replaces the stored
// text.
void ToolFormationDynamicV2::OnTreasures(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!list || !WorkspaceRead()) return;
    auto team = BuildSavedTeam(*list, m_Team->m_LineUpHeroID, m_InputTeamId ? m_InputTeamId->text() : "",
                               m_InputTeamName ? m_InputTeamName->text() : "",
                               m_MyListHeroes ? *m_MyListHeroes : HeroList{});
    if (!team) return;
    const int teamId = team->m_TeamId;
    // An empty stored text leaves no cache object, so the first team saved starts a new one.
    if (!_mDataCache) _mDataCache = std::make_shared<DataCacheToServe>();
    auto& teams = *_mDataCache->m_ListTeamCached;
    // Team ids stay unique this way: with teams 3 and 5 stored, saving 5 replaces the second entry
    // and saving 8 adds a third.
    auto same = std::find_if(teams.begin(), teams.end(),
                             [teamId](const auto& t) { return t && t->m_TeamId == teamId; });
    if (same != teams.end())
        *same = team;
    else
        teams.push_back(team);
    // Copies, so later edits in the relic popups do not reach the stored sets. Side 1 goes in
    // before side 2.
    _mDataCache->m_ListRelicsCached->push_back(std::make_shared<RelicTest>(m_Relics1));
    _mDataCache->m_ListRelicsCached->push_back(std::make_shared<RelicTest>(m_Relics2));
    Sender().BattleToolSaveData(_mDataCache->ToStoredText());
    // Asked after the save, so the reply brings back the workspace as the server now holds it and
    // OnWorkspace renews the local copies.
    Sender().BattleToolGetDataCache();
}

// Sends one battle with the line-ups on the board. Relic sets and line-ups are also stored
// locally, since the reply loads another scene, and Awake and OnHeroList read them back when this
// scene starts again.
void ToolFormationDynamicV2::AttackClick() {
    const std::vector<int64_t> side1 = Side1(), side2 = Side2();
    typeBattle = TYPE_BATTLE_ONE;
    const std::string relics1 = engine::json::Record<RelicTest>::ToJson(m_Relics1);
    const std::string relics2 = engine::json::Record<RelicTest>::ToJson(m_Relics2);
    engine::Debug::LogError("Json Relic 1: " + relics1);
    engine::Debug::LogError("Json Relic 2: " + relics2);
    engine::SettingsStore::Current().SetString(kRelics1, relics1);
    engine::SettingsStore::Current().SetString(kRelics2, relics2);
    // A single battle belongs to no result group. OnAttack loads it directly and does not read the
    // -1.
    SendAttack(side1, side2, {TYPE_BATTLE_ONE, -1});
    // A new record, not an edit of the saved one, so it carries the two line-ups while the team id
    // and name take their starting values.
    HeroesBattleTool saved;
    saved.team_1.m_LineUpHeroID = side1;
    saved.team_2.m_LineUpHeroID = side2;
    SettingManager::SaveHeroesBattleTool(saved);
}

// Sends the own line-up against each given team m_CountBattle times: four teams with a count of 3
// make 12 attacks. Null teams are skipped.
void ToolFormationDynamicV2::AttackAllTeam1(const std::vector<std::shared_ptr<TeamCachedInfor>>& lstTeam,
                                            int groupId) {
    m_GroupId = groupId;
    // Empties the group before the first attack, so the list does not mix results of an earlier
    // batch with this one.
    if (auto* list = StaticData::BattleDataToolGroup(groupId)) list->clear();
    const std::vector<int64_t> side1 = Side1();
    for (const auto& team : lstTeam) {
        if (!team) continue;
        std::vector<int64_t> side2;
        for (const HeroModelTest& record : team->m_ListHeroModelTest) side2.push_back(record.heroId);
        typeBattle = TYPE_BATTLE_ALL;
        for (int i = 0; i < m_CountBattle; ++i) SendAttack(side1, side2, {TYPE_BATTLE_ALL, groupId});
    }
    HeroesBattleTool saved;
    saved.team_1.m_LineUpHeroID = side1;
    // A batch has no single enemy line-up to restore, so six empty slots are saved. The id and
    // name are those of the team last imported.
    saved.team_2.m_LineUpHeroID.assign(kSlots, 0);
    saved.team1Id = m_CurrTeamClicked.m_TeamId;
    saved.team1Name = m_CurrTeamClicked.m_TeamName;
    SettingManager::SaveHeroesBattleTool(saved);
}

// The one place where attacks are sent. Each request adds one entry to the queue, and OnAttack
// removes one for each reply, so an attack sent another way would shift the matching for all that
// follow.
void ToolFormationDynamicV2::SendAttack(const std::vector<int64_t>& side1, const std::vector<int64_t>& side2,
                                        SentAttack sent) {
    // The lock goes out inverted: locked sends 0, unlocked sends 1. Without a toggle the attack
    // counts as unlocked.
    const bool locked = m_ToggleLockAttribute && m_ToggleLockAttribute->isOn();
    Sender().ToolBattleAttackV2(side1, side2, locked ? 0 : 1, m_Relics1, m_Relics2);
    m_SentAttacks.push_back(sent);
}

void ToolFormationDynamicV2::OnAttack(const engine::Bytes* data) {
    // The reply answers the oldest attack still waiting, single or batch.
    SentAttack sent{typeBattle == TYPE_BATTLE_ONE ? TYPE_BATTLE_ONE : TYPE_BATTLE_ALL, m_GroupId};
    // The entry is removed before the reply is parsed, so an unreadable reply still uses up its
    // own. With attacks A and B waiting and a broken reply to A, the next reply is still matched
    // to B. With an empty queue the type and group set last are used.
    if (!m_SentAttacks.empty()) {
        sent = m_SentAttacks.front();
        m_SentAttacks.pop_front();
    }
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) {
        engine::Debug::LogError("Tool battle: an attack reply that is no battle record");
        return;
    }
    auto battle = ListBattleData::Parse(*record, true);
    // A single battle leaves this scene for the replay, so it returns before the batch handling.
    if (sent.type == TYPE_BATTLE_ONE) {
        engine::Debug::Log("=============== battel id: " + std::to_string(record->battleId()));
        Utils::LoadBattleScene(battle, kSceneName);
        return;
    }
    engine::Debug::Log("=============== battle team 1 id: " + std::to_string(record->battleId()));
    // Filed under the group noted at sending, which stays right even if another batch has changed
    // m_GroupId since. Without such a group the record is dropped.
    if (auto* list = StaticData::BattleDataToolGroup(sent.group)) list->push_back(battle);
    Toast::ShowToast("Success!");
    // Started for each batch reply; the routine itself sees to it that one popup opens.
    StartCoroutine(ShowRecordsLater());
}

// The delay gives further replies of the batch time to arrive. The first routine to finish waiting
// opens the popup, and those that follow find it and end. The group shown is the one of the
// current log tab, which need not be the group that just got a result.
engine::Routine ToolFormationDynamicV2::ShowRecordsLater() {
    co_await engine::WaitForSeconds{kRecordsDelay};
    if (engine::SceneObject::FindFirst<PopupToolBattleTestRecordV2>()) co_return;
    if (auto* records = StaticData::BattleDataToolGroup(StaticData::m_CurrentTabLogBattleAllTest))
        PopupToolBattleTestRecordV2::ShowUp(*records, StaticData::m_ListTeamCachedInfo);
}

// A linear search by id that returns null when the list is not loaded or the id is not in it.
// Callers have to handle null, which most line-up code treats as an empty slot.
std::shared_ptr<HeroModel> ToolFormationDynamicV2::ToolHero(int64_t id) const {
    if (!m_MyListHeroes) return nullptr;
    for (const auto& hero : *m_MyListHeroes)
        if (hero && hero->m_HeroId == id) return hero;
    return nullptr;
}

std::vector<int64_t> ToolFormationDynamicV2::Side1() const { return NoNegative(m_Team->m_LineUpHeroID); }

// A null entry becomes 0, and NoNegative turns a negative id into 0. The result is as long as
// m_EnemyHeroes, so a cleared enemy side gives an empty list and not six zeros.
std::vector<int64_t> ToolFormationDynamicV2::Side2() const {
    std::vector<int64_t> ids;
    for (const auto& hero : m_EnemyHeroes) ids.push_back(hero ? hero->m_HeroId : 0);
    return NoNegative(std::move(ids));
}

// Loads a saved team in two steps. It notes the ids and the team, saves the line-up and asks the
// server for heroes not in the list; AddLoadTeam then finishes, at once or from OnImported.
// m_NewListIDHero and m_CurrTeamClicked carry the team across that wait.
void ToolFormationDynamicV2::ImportTeamToFormation(const TeamCachedInfor& team) {
    m_NewListIDHero.clear();
    for (const HeroModelTest& record : team.m_ListHeroModelTest) m_NewListIDHero.push_back(record.heroId);
    // A saved team of any length fills the six slots: extra records are dropped, missing ones empty.
    if (m_NewListIDHero.size() > static_cast<size_t>(kSlots)) m_NewListIDHero.resize(kSlots);
    m_CurrTeamClicked = team;
    if (m_InputTeamId) m_InputTeamId->SetText(std::to_string(team.m_TeamId));
    if (m_InputTeamName) m_InputTeamName->SetText(team.m_TeamName);
    // Gathered before the list is padded, so the padding zeros are not requested. For a team of
    // four records with only hero 9 unknown, missing holds just 9, and the padding then adds two
    // zeros.
    std::vector<int64_t> missing;
    for (int64_t id : m_NewListIDHero)
        if (!ToolHero(id)) missing.push_back(id);
    m_NewListIDHero.resize(kSlots, 0);
    // Saved before the reload that AddLoadTeam asks, so the next scene restores this line-up.
    HeroesBattleTool saved;
    saved.team_1.m_LineUpHeroID = m_NewListIDHero;
    saved.team_2.m_LineUpHeroID = Side2();
    saved.team1Id = team.m_TeamId;
    saved.team1Name = team.m_TeamName;
    SettingManager::SaveHeroesBattleTool(saved);
    // With nothing to fetch no kAdd reply would come, so the import has to finish here.
    if (missing.empty())
        AddLoadTeam();
    else
        Sender().ToolBattleAdd(missing);
}

// Handles the heroes added by a request. They must be in m_MyListHeroes before AddLoadTeam runs,
// since its panel set-up looks heroes up through ToolHero.
void ToolFormationDynamicV2::OnImported(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::PbListHero>(data);
    if (!list) return;
    StaticData::m_ToolBattle->BattleTestListAdd(*list);
    m_MyListHeroes = StaticData::m_ToolBattle->m_Heroes;
    if (m_HeroList) {
        m_HeroList->m_Heroes = m_MyListHeroes;
        m_HeroList->LoadListHero();
    }
    AddLoadTeam();
}

// Sends the saved equipment and genes for each hero of the imported team, then shows the line-up
// and reloads the scene. The ids and the records run in the same order, so index i means the same
// hero in both.
void ToolFormationDynamicV2::AddLoadTeam() {
    const auto& records = m_CurrTeamClicked.m_ListHeroModelTest;
    for (size_t i = 0; i < m_NewListIDHero.size(); ++i) {
        const int64_t id = m_NewListIDHero[i];
        engine::Debug::Log("======== ID HERO: " + std::to_string(id));
        // Ids beyond the records are the padding added by ImportTeamToFormation, so nothing after
        // this point has data to send.
        if (i >= records.size()) break;
        const HeroModelTest& r = records[i];
        // Equipment goes out only when the record has both an artifact and an amulet; with one of
        // them at 0 neither is sent. The genes below are sent in either case.
        if (r.artifactId != 0 && r.amuletId != 0)
            Sender().ToolBattleEuip(id, r.artifactId, r.amuletId, r.amuletEffect, r.amuletIndex);
        else
            engine::Debug::Log("Hero ID: " + std::to_string(id) + " chua co bao vat!");
        // The list is positional: hat, eye, mouth, weapon, ear, tail, then the faction as a
        // number.
        Sender().BattleToolChangeGenHero(id, {r.genHat, r.genEye, r.genMouth, r.genWeapon, r.genEar,
                                              r.genTail, Utils::ParseFactionToInt(r.faction)});
    }
    m_Team->m_LineUpHeroID = m_NewListIDHero;
    engine::Debug::Log(JoinIds("team 1 :", m_NewListIDHero));
    SetUpPanels();
    HideHeroList(0);
    // Comes last, after the changes have been sent. The reloaded scene asks for the status and the
    // hero list again instead of keeping the local copies.
    Utils::LoadScene(kSceneName);
}

// Asks first and sends only on OK. The id is remembered because OnRemoved is given no data that
// names the deleted hero.
void ToolFormationDynamicV2::RemoveHeroClick(int64_t heroId) {
    engine::Ref<ToolFormationDynamicV2> self(this);
    PopupMessage::ShowUp("Are you sure to delete Hero " + std::to_string(heroId) + " ?", "OK",
                         [self, heroId] {
                             if (!self) return;
                             Sender().ToolBattleRemove(heroId);
                             self->IdOfHeroRemove = heroId;
                         },
                         "Cancel", {});
}

void ToolFormationDynamicV2::RemoveAllHeroesClick() {
    engine::Ref<ToolFormationDynamicV2> self(this);
    PopupMessage::ShowUp("Are you sure delete all hero ?", "Ok",
                         [self] {
                             if (!self || !self->m_MyListHeroes) return;
                             // A filled lstHeroesRemove is also how OnRemoved recognises that all
                             // heroes were deleted.
                             for (const auto& hero : *self->m_MyListHeroes)
                                 if (hero) self->lstHeroesRemove.push_back(hero->m_HeroId);
                             Sender().ToolBattleRemove(self->lstHeroesRemove);
                         },
                         "Cancel", {});
}

// Applies a confirmed deletion to the saved line-ups, the hero list and the hero count. A single
// deletion is told by IdOfHeroRemove, where -1 means none, and a full one by a filled
// lstHeroesRemove.
void ToolFormationDynamicV2::OnRemoved() {
    HeroesBattleTool saved = SettingManager::GetHeroesBattleTool();
    auto& team1 = saved.team_1.m_LineUpHeroID;
    auto& team2 = saved.team_2.m_LineUpHeroID;
    auto& status = StaticData::m_ToolBattle->mStatus;
    if (IdOfHeroRemove != -1) {
        // Slots are set to 0 and not erased, so the other heroes keep their places. The loop runs
        // over team 1, hence the extra size test for team 2.
        for (size_t i = 0; i < team1.size(); ++i) {
            if (team1[i] == IdOfHeroRemove) team1[i] = 0;
            if (i < team2.size() && team2[i] == IdOfHeroRemove) team2[i] = 0;
        }
        const int64_t removed = IdOfHeroRemove;
        auto it = std::find_if(m_MyListHeroes->begin(), m_MyListHeroes->end(),
                               [removed](const auto& h) { return h && h->m_HeroId == removed; });
        if (it != m_MyListHeroes->end()) m_MyListHeroes->erase(it);
        if (status) status->SetNumberHero(status->NumberHero() - 1);
        // Once the last hero is gone this scene offers to wipe the workspace too. The older scene
        // answers false in AsksWipeWhenEmpty and skips the question.
        if (m_MyListHeroes->empty() && AsksWipeWhenEmpty()) OnClickClearDataSeveCached();
    }
    if (!lstHeroesRemove.empty()) {
        m_MyListHeroes->clear();
        lstHeroesRemove.clear();
        if (status) status->SetNumberHero(0);
        std::fill(team1.begin(), team1.end(), 0);
        std::fill(team2.begin(), team2.end(), 0);
    }
    SettingManager::SaveHeroesBattleTool(saved);
    if (m_HeroList) m_HeroList->LoadListHero();
}

void ToolFormationDynamicV2::OnClickClearDataSeveCached() { AskWipe(0); }

// Each OK opens the next question: steps 0 and 1 call this again, and at step 2 the test 3 < 3
// fails and the wipe is sent. Close has no callback, so it ends the chain at any step.
void ToolFormationDynamicV2::AskWipe(size_t step) {
    engine::Ref<ToolFormationDynamicV2> self(this);
    PopupMessage::ShowUp(kWipeQuestions[step], "OK",
                         [self, step] {
                             if (!self) return;
                             if (step + 1 < std::size(kWipeQuestions)) {
                                 self->AskWipe(step + 1);
                                 return;
                             }
                             // The wipe is the save of an empty workspace. Reading it back
                             // afterwards lets OnWorkspace renew the local copies.
                             Sender().BattleToolSaveData(DataCacheToServe().ToStoredText());
                             Sender().BattleToolGetDataCache();
                         },
                         "Close", {});
}

// Swaps the sides. Both new line-ups are built before either is assigned, because each is made
// from the other's old content.
void ToolFormationDynamicV2::OnClickSwitch() {
    HeroesTeam team;
    // An enemy side that is shorter than six or holds null entries gives 0 in those slots.
    for (size_t i = 0; i < static_cast<size_t>(kSlots); ++i)
        team.m_LineUpHeroID[i] =
            i < m_EnemyHeroes.size() && m_EnemyHeroes[i] ? m_EnemyHeroes[i]->m_HeroId : 0;
    HeroList enemy;
    // One entry for each own slot, with a null model for an empty slot or unknown hero, so the
    // places survive the swap.
    for (int64_t id : m_Team->m_LineUpHeroID) {
        auto hero = ToolHero(id);
        enemy.push_back(hero ? hero : HeroModel::GenNullHeroModel());
    }
    *m_Team = team;
    m_EnemyHeroes = std::move(enemy);
    engine::Debug::Log(JoinIds("team 1 :", m_Team->m_LineUpHeroID));
    engine::Debug::Log(JoinIds("team 2 :", Side2()));
    SetUpPanels();
    if (m_HeroList) m_HeroList->sceneObject()->SetActive(false);
}

// Hands the current heroes, line-ups and callbacks to the panels and redraws. It runs again after
// each import or swap, so m_Team, m_EnemyHeroes and m_MyListHeroes must be set before the call.
void ToolFormationDynamicV2::SetUpPanels() {
    engine::Debug::Log("Init      --------------------------------- " +
                       std::to_string(m_MyListHeroes ? m_MyListHeroes->size() : 0));
    // The callbacks hold a Ref and test it, so one that a panel calls after the scene is gone does
    // nothing.
    engine::Ref<ToolFormationDynamicV2> self(this);
    if (m_PanelFormationEnemy) {
        // The panel has a list of its own, so a change to m_EnemyHeroes does not reach it by
        // itself. That is why the clear callback below empties both.
        m_PanelFormationEnemy->lstHeroModel = m_EnemyHeroes;
        if (m_EnemyHeroes.empty())
            m_PanelFormationEnemy->Hide();
        else
            m_PanelFormationEnemy->ShowEnemy();
    }
    if (m_PanelFormation) {
        m_PanelFormation->m_AllowRemoveHero = true;
        m_PanelFormation->m_LstAllHeroes = m_MyListHeroes;
        m_PanelFormation->SetMaxHero(kSlots);
        m_PanelFormation->SetHeroRemoveCallback([self](int64_t heroId, int slotIndex) {
            if (self) self->HeroRemoveFromFormation(heroId, slotIndex);
        });
    }
    if (m_PanelPickTeam) {
        // A second "import" is refused by the picker, so the first one stays.
        m_PanelPickTeam->AddAction("import", [self](std::shared_ptr<TeamCachedInfor> team) {
            if (self && team) self->ImportTeamToFormation(*team);
        });
        m_PanelPickTeam->SetCallBackBattleAll(
            [self](const PanelPickTeamToBattle::TeamList& teams, int groupId) {
                if (self) self->AttackAllTeam1(teams, groupId);
            });
    }
    if (m_HeroList) {
        m_HeroList->m_Heroes = m_MyListHeroes;
        m_HeroList->SetHeroClickCallback([self](std::shared_ptr<HeroModel> hero) {
            if (self) self->OnHeroHeadClick(std::move(hero));
        });
        m_HeroList->SetRemoveHeroClick([self](std::shared_ptr<HeroModel> hero) {
            if (self && hero) self->RemoveHeroClick(hero->m_HeroId);
        });
        m_HeroList->SetCallBackRemoveClick([self] {
            if (!self) return;
            // Filled with 0 and not cleared, because the line-up must keep its slots: other code
            // indexes it by slot number.
            std::fill(self->m_Team->m_LineUpHeroID.begin(), self->m_Team->m_LineUpHeroID.end(), 0);
            self->m_EnemyHeroes.clear();
            if (self->m_PanelFormationEnemy) {
                self->m_PanelFormationEnemy->lstHeroModel.clear();
                self->m_PanelFormationEnemy->ShowEnemy();
            }
            self->UpDateUI();
        });
        m_HeroList->SetCallBackRemoveAllHeroes([self] {
            if (self) self->RemoveAllHeroesClick();
        });
        m_HeroList->SetCallBackImportClick([self] {
            if (self) self->ImportCatClick();
        });
        // Called once the heroes and the callbacks are in place.
        m_HeroList->LoadListHero();
    }
    UpDateUI();
    if (m_HeroList) m_HeroList->SetContentToFirst();
}

// Redraws the factions, auras, own board and list marks from m_Team and m_EnemyHeroes. Code that
// changes a slot has to call it, or the panels go on showing the old state.
void ToolFormationDynamicV2::UpDateUI() {
    for (size_t i = 0; i < lstHeroFaction1.size(); ++i) {
        auto hero = i < m_Team->m_LineUpHeroID.size() ? ToolHero(m_Team->m_LineUpHeroID[i]) : nullptr;
        lstHeroFaction1[i] = hero ? hero->m_Faction : HeroFaction::UNKNOWN;
    }
    if (m_AuraOwn) {
        const auto& slots = m_Team->m_LineUpHeroID;
        // The count goes by slot ids and not by factions, so a hero missing from the list still
        // counts although its faction is UNKNOWN.
        m_AuraOwn->SetData(
            lstHeroFaction1,
            static_cast<int>(std::count_if(slots.begin(), slots.end(), [](int64_t id) { return id > 0; })));
    }
    if (m_PanelFormation) m_PanelFormation->SetHeroFomation(m_Team);
    if (m_HeroList) {
        // Rebuilt from the slots each time, so a hero that has left the line-up also loses its
        // mark on the reload.
        m_HeroList->lstHeroSelectd.clear();
        for (int64_t id : m_Team->m_LineUpHeroID)
            if (id > 0) m_HeroList->lstHeroSelectd.push_back(id);
        m_HeroList->ReLoad();
    }
    // The enemy factions; a line-up shorter than the six slots keeps what was shown.
    if (!m_EnemyHeroes.empty() && m_EnemyHeroes.size() < static_cast<size_t>(kSlots)) {
        engine::Debug::LogError("Enemy line-up of " + std::to_string(m_EnemyHeroes.size()) +
                                " heroes: the enemy aura is kept");
        return;
    }
    std::vector<HeroFaction> factions(kSlots, HeroFaction::UNKNOWN);
    for (size_t i = 0; i < m_EnemyHeroes.size() && i < factions.size(); ++i)
        if (m_EnemyHeroes[i] && !m_EnemyHeroes[i]->IsNullHeroModel())
            factions[i] = m_EnemyHeroes[i]->m_Faction;
    lstHeroFaction2 = std::move(factions);
    if (m_AuraEnemy) {
        std::vector<int> codes;
        for (HeroFaction f : lstHeroFaction2) codes.push_back(static_cast<int>(f));
        // The enemy count is all or nothing: six known factions give 6, while five known and one
        // UNKNOWN give 0.
        const bool full = std::none_of(lstHeroFaction2.begin(), lstHeroFaction2.end(),
                                       [](HeroFaction f) { return f == HeroFaction::UNKNOWN; });
        m_AuraEnemy->SetData(codes, full ? kSlots : 0);
    }
}

// A click on a hero in the list toggles it: one in the line-up is taken out, another goes into the
// free slot the board names.
void ToolFormationDynamicV2::OnHeroHeadClick(std::shared_ptr<HeroModel> hero) {
    if (!hero) return;
    auto& slots = m_Team->m_LineUpHeroID;
    const int64_t id = hero->m_HeroId;
    int slot = -1;
    if (std::find(slots.begin(), slots.end(), id) != slots.end()) {
        if (m_PanelFormation && m_PanelFormation->RemoveHeroFromFormation(id)) {
            PlaySelect();
            // Searched again after the board's call, which may already have emptied the slot
            // through the remove callback. Only a slot that still holds the hero is set to 0.
            auto it = std::find(slots.begin(), slots.end(), id);
            if (it != slots.end()) *it = 0;
        }
        UpDateUI();
    } else {
        slot = m_PanelFormation ? m_PanelFormation->GetFreeSlot() : -1;
        // Covers a missing board, which gives -1, a full one, and an index outside the line-up, so
        // the write below stays in range.
        if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) {
            Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_FULL_HERO_FORMATION"));
        } else {
            PlaySelect();
            // A hero that is no longer in the tool list is not placed, though the redraw still
            // runs.
            if (ToolHero(id)) slots[static_cast<size_t>(slot)] = id;
            UpDateUI();
        }
    }
    engine::Debug::Log("Click hero : " + std::to_string(id) + " -- Slot free :" + std::to_string(slot));
}

// Called by the board when a hero is taken off it. The slot is emptied only if it still holds that
// hero: if slot 2 now holds 9, a call for hero 7 in slot 2 leaves the 9 alone.
void ToolFormationDynamicV2::HeroRemoveFromFormation(int64_t heroId, int slotIndex) {
    PlaySelect();
    auto& slots = m_Team->m_LineUpHeroID;
    if (slotIndex >= 0 && static_cast<size_t>(slotIndex) < slots.size() &&
        slots[static_cast<size_t>(slotIndex)] == heroId)
        slots[static_cast<size_t>(slotIndex)] = 0;
    UpDateUI();
}
