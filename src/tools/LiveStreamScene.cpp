/*
 * Runs the live-stream viewer: the settings popup supplies two user ids and a battle type,
 * requests go out through DevChannel, and the replies come back through ProcessKEvent. A profile
 * reply fills one of the two team panels, and a battle reply opens the battle scene. The selection
 * and both profiles are static, so a newly started scene can show them again. The second half
 * builds the scene's template in code and registers it, which has to happen before the scene can
 * be loaded.
 */
#include "tools/LiveStreamScene.h"

#include <string>

#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/PopupId.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroHome2.h"
#include "heroes/PlayerAvatar.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "state/context/GameContext.h"
#include "tools/DevChannel.h"
#include "tools/LiveSteamTeam.h"
#include "tools/PopupSettingLive.h"
#include "tools/TestEditorTemplates.h"

namespace {

constexpr const char* kSceneBack = "BattleTest";
constexpr const char* kToastBadId = "Error!";
constexpr const char* kToastUnreadable = "The live-stream reply could not be read";

// Packs the numbers into one vector whose order is the message's layout, so callers must keep the
// type first and the user ids after it.
void Send(int actionId, std::vector<int64_t> values) {
    pbdson::CommonVector v;
    v.aLong() = std::move(values);
    DevChannel::Send(DevChannel::Server::LiveStream, actionId, &v);
}

}  // namespace

// Shared by all instances and kept when the scene object goes away; Start reads them to restore
// the panels.
std::shared_ptr<pbdson::PbUser> LiveStreamScene::pUser1;
std::shared_ptr<pbdson::PbUser> LiveStreamScene::pUser2;
int LiveStreamScene::currentMode = 0;
int LiveStreamScene::userID1 = 0;
int LiveStreamScene::userID2 = 0;

// Registered as a shutdown hook in RegisterScene, so profiles and ids do not outlast the engine
// run.
void LiveStreamScene::ResetStatics() {
    pUser1.reset();
    pUser2.reset();
    currentMode = 0;
    userID1 = 0;
    userID2 = 0;
}

// Sends one request per user, and each answer arrives as its own event. ProcessKEvent sorts them
// by user id and not by order of arrival.
void LiveStreamScene::LiveStreamInfor(int type, int user1, int user2) {
    Send(LIVE_STREAM_INFOR, {type, user1});
    Send(LIVE_STREAM_INFOR, {type, user2});
}

void LiveStreamScene::LiveStreamBattle(int type, int user1, int user2) {
    Send(LIVE_STREAM_BATTLE, {type, user1, user2});
}

void LiveStreamScene::Start() {
    BaseScene::Start();
    DbManager& db = DbManager::GetInstance();
    // The scene may be the first one to need hero data, so it loads the tables itself when nobody
    // has done so; LiveSteamTeam looks up its models there.
    if (!db.HasInitDb()) {
        db.LoadHeroesDb();
        db.LoadDbHeroes();
    }
    GameContext& context = GameContext::GetIntance();
    context.m_SoundOn = SettingManager::GetSoundSetting();
    context.m_MusicOn = SettingManager::GetMusicSetting();
    if (context.m_MusicOn) SoundManager::GetInstance().PlayBackgroundMusicHome();
    // The live-stream server is the tools' own link (DevChannel): the game server's address stays.
    if (pUser1) {
        // A restored view starts at the first team, whichever team was shown before, because the
        // team index is not kept.
        if (team1) team1->ShowData(0, pUser1);
        if (team2 && pUser2) team2->ShowData(0, pUser2);
        if (mode) mode->SetActive(currentMode == 1);
    }
}

void LiveStreamScene::ShowSetting() {
    PopupSettingLive* popup = PopupSettingLive::ShowUp();
    if (!popup) return;
    // The callback can outlive both the scene and the popup, so it holds Refs and tests them. The
    // popup is destroyed only when OnSetTeam accepts the input; after a bad id it stays open for
    // correction.
    engine::Ref<LiveStreamScene> self(this);
    engine::Ref<engine::SceneObject> shown(popup->sceneObject());
    PopupSettingLive::SetClickCallback(
        [self, shown](int index, const std::string& user1, const std::string& user2) {
            if (self && self->OnSetTeam(index, user1, user2) && shown) engine::Destroy(shown.get());
        });
}

// Both ids are parsed before anything is sent or stored, so one bad id leaves the earlier
// selection in force.
bool LiveStreamScene::OnSetTeam(int typeIndex, const std::string& user1, const std::string& user2) {
    const auto id1 = DialogTemplates::ParseNumber(user1);
    const auto id2 = DialogTemplates::ParseNumber(user2);
    if (!id1 || !id2) {
        engine::Debug::LogWarning("---- Live stream: a user id is not a number: \"" + user1 + "\", \"" +
                                  user2 + "\"");
        Toast::ShowToast(kToastBadId);
        return false;
    }
    // The popup's index counts from 0 and the message's type from 1. Index 1 is sent as type 2,
    // currentMode keeps 1, and Fight adds the 1 again, so both messages carry the same type.
    LiveStreamInfor(typeIndex + 1, *id1, *id2);
    currentMode = typeIndex;
    userID1 = *id1;
    userID2 = *id2;
    if (mode) mode->SetActive(typeIndex != 0);
    return true;
}

void LiveStreamScene::ChangeTeam(int indexTeam) {
    if (team1) team1->ChangeTeam(indexTeam);
    if (team2) team2->ChangeTeam(indexTeam);
}

// Uses the ids and mode of the last accepted selection; before any selection these are all 0.
void LiveStreamScene::Fight() { LiveStreamBattle(currentMode + 1, userID1, userID2); }

void LiveStreamScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId == LIVE_STREAM_INFOR) {
        auto user = NetworkController::ParsePb<pbdson::PbUser>(data);
        if (!user) {
            engine::Debug::LogError("---- Live stream: a profile reply that does not decode");
            Toast::ShowToast(kToastUnreadable);
            return;
        }
        engine::Debug::Log("UserID = " + std::to_string(user->id()));
        for (int32_t pet : user->teamPet()) engine::Debug::Log(std::to_string(pet));
        std::shared_ptr<pbdson::PbUser> shared(std::move(user));
        // The reply does not say which side it is for, so the id decides: a match with userID1
        // fills the first panel, any other id the second. The profile is also stored in the
        // static, for the next Start.
        if (shared->id() == userID1) {
            pUser1 = shared;
            if (team1) team1->ShowData(0, shared);
        } else {
            pUser2 = shared;
            if (team2) team2->ShowData(0, shared);
        }
        return;
    }
    if (eventId == LIVE_STREAM_BATTLE) {
        auto result = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
        // A message that does not decode and one that ListBattleData rejects both end as a null
        // list, so a single check covers the two cases.
        std::shared_ptr<ListBattleData> list = result ? ListBattleData::Parse(*result, true) : nullptr;
        if (!list) {
            engine::Debug::LogError("---- Live stream: a battle reply that does not decode");
            Toast::ShowToast(kToastUnreadable);
            return;
        }
        Utils::LoadBattleScene(list, kSceneName, PopupId::PopupNone);
    }
}

void LiveStreamScene::Back() { Utils::LoadScene(kSceneBack); }

namespace {

// Builds one side's panel, centred at x, with its six figures. The at argument is the panel's path
// from the template root: Child takes a bare name, while Link and Ref are given full paths such as
// "Team1/Hero0/GroupHero", so at must equal the name of the child being built.
void BuildTeam(engine::TreeBuilder& t, const std::string& at, float x) {
    using namespace DialogTemplates;
    Centred(t, {x, 0}, {520, 560});
    t.Add<engine::Image>([](engine::Image& panel) { Faces::Set(panel, Faces::kPanel); }).Add<LiveSteamTeam>();
    TextChild(t, "TextName", {60, 240}, {360, 44}, 26);
    PlayerAvatar::BuildChild(t, at + "/PlayerAvatar/", {-180, 240}, 90);
    // The default avatar until a live game names the team's player.
    t.Link(at + "/PlayerAvatar/ImageAvatar", [](engine::SceneObject* go) {
        auto* image = go->Get<engine::Image>();
        if (image) image->SetSprite(Utils::createSprite("Images/Common/avatar_default"));
        return image != nullptr;
    });
    for (int i = 0; i < LiveSteamTeam::kHeroesPerTeam; ++i) {
        const std::string name = "Hero" + std::to_string(i);
        const std::string hero = at + "/" + name;
        t.Child(name, [&](engine::TreeBuilder& h) {
            // Two columns of three: the first three heroes stand at x 120, the others at -120,
            // with rows at y 120, -30 and -180. Hero 4 gets x -120 and y -30.
            Centred(h, {(i < 3 ? 120.f : -120.f), 120 - (i % 3) * 150.f}, {160, 130});
            h.Add<HeroHome2>();
            h.Child("GroupHero", [&](engine::TreeBuilder& g) {
                g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                g.Child("Figure", [&](engine::TreeBuilder& f) {
                    Centred(f, {0, 0}, {120, 70});
                    CanvasHero::Build(f, hero + "/GroupHero/Figure/", false);
                });
                TextChild(g, "TextName", {0, -52}, {160, 24}, 18);
                TextChild(g, "TextLevel", {10, 52}, {100, 24}, 18);
            });
            h.Ref(&HeroHome2::m_GroupHero, hero + "/GroupHero")
                .Ref(&HeroHome2::m_CanvasHero, hero + "/GroupHero/Figure")
                .Ref(&HeroHome2::m_TextHeroName, hero + "/GroupHero/TextName")
                .Ref(&HeroHome2::m_TextLevel, hero + "/GroupHero/TextLevel");
        });
        // Wired by hand because the target is an element of the lstHero array, which a pointer to
        // member cannot name. The index is captured by value, as the loop variable is gone once
        // the loop ends; false reports a missing component.
        t.Link(hero, [owner = t.object(), i](engine::SceneObject* target) {
            auto* team = owner->Get<LiveSteamTeam>();
            auto* figure = target->Get<HeroHome2>();
            if (!team || !figure) return false;
            team->lstHero[static_cast<size_t>(i)] = engine::Ref<HeroHome2>(figure);
            return true;
        });
    }
    t.Ref(&LiveSteamTeam::mName, at + "/TextName").Ref(&LiveSteamTeam::m_AvatarUser, at + "/PlayerAvatar");
}

}  // namespace

void LiveStreamScene::RegisterScene() {
    using namespace DialogTemplates;
    PopupSettingLive::RegisterTemplate();
    // The static initialiser runs once per process, so calling RegisterScene again does not add a
    // second shutdown hook.
    static const bool hooked = (engine::Engine::OnShutdown(&LiveStreamScene::ResetStatics), true);
    (void)hooked;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // The template is built inactive; the scene builder below switches the instance on after
        // naming it.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<LiveStreamScene>();
        b.Child("Team1", [](engine::TreeBuilder& t) { BuildTeam(t, "Team1", -290); });
        b.Child("Team2", [](engine::TreeBuilder& t) { BuildTeam(t, "Team2", 290); });
        b.Child("Mode", [](engine::TreeBuilder& m) {
            Centred(m, {0, 290}, {200, 40});
            // Hidden at first. Start and OnSetTeam show it when the chosen index is 1, which is
            // the type 2 named in its caption.
            m.Active(false);
            m.Add<engine::Text>([](engine::Text& text) {
                text.SetText("Battle type 2");
                text.SetFontSize(24);
                text.SetAlignment(engine::TextAnchor::MiddleCenter);
            });
        });
        TestEditorTemplates::CaptionButton(b, "ButtonSetting", {-420, -290}, {160, 52}, "Players");
        // Buttons at x -200, -80 and 40. Names and captions count from 1, while the index passed
        // to ChangeTeam counts from 0, so "Team 1" shows entries 0 to 5.
        for (int i = 0; i < 3; ++i)
            TestEditorTemplates::CaptionButton(b, "ButtonTeam" + std::to_string(i + 1),
                                               {-200.f + 120.f * static_cast<float>(i), -290}, {110, 52},
                                               "Team " + std::to_string(i + 1));
        TestEditorTemplates::CaptionButton(b, "ButtonFight", {220, -290}, {160, 52}, "Fight");
        TestEditorTemplates::CaptionButton(b, "ButtonBack", {420, -290}, {160, 52}, "Back");
        b.Ref(&LiveStreamScene::team1, "Team1")
            .Ref(&LiveStreamScene::team2, "Team2")
            .Ref(&LiveStreamScene::mode, "Mode");
        FrameTemplates::BindClick(b, "ButtonSetting", &LiveStreamScene::ShowSetting);
        FrameTemplates::BindClick(b, "ButtonFight", &LiveStreamScene::Fight);
        FrameTemplates::BindClick(b, "ButtonBack", &LiveStreamScene::Back);
        // Linked by hand and not through BindClick, because the handler needs the button's index
        // besides the scene.
        for (int i = 0; i < 3; ++i)
            b.Link("ButtonTeam" + std::to_string(i + 1), [i](engine::SceneObject* go) {
                auto* button = go->Get<engine::Button>();
                engine::Ref<LiveStreamScene> scene(go->FindInParents<LiveStreamScene>());
                if (!button || !scene) return false;
                // Captures the Ref and the index by value, so a click after the scene is destroyed
                // finds an empty Ref and does nothing.
                button->onClick.AddListener([scene, i] {
                    if (scene) scene->ChangeTeam(i);
                });
                return true;
            });
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        // Instantiates by path, so the template registered above must exist under kTemplatePath by
        // the time the scene is built; a null result leaves the scene empty.
        engine::SceneObject* root = scene.Instantiate(kTemplatePath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
