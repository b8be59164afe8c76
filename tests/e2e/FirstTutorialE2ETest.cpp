// A new player's first tutorial against the stand-in server over real HTTP: a guest login to a player
// at level 1 without a name, the game login and the initial load, the home hub, then every step of the
// tutorial the login starts (and the one it hands over to) tapped as a player taps them: Next on each
// speech box, the key hole wherever the pointer sits, on a driven clock. The campaign fight asks the
// server for the line-up rules (279) and the battle (304); the battle record the server returns plays
// in the real battle scene, whose result leads back to the campaign and the walk ends at the hub.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "BattleReplies.h"
#include "BuildPaths.h"
#include "GameServer.h"
#include "InProcessServer.h"
#include "Routes.h"
#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleScene.h"
#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/PopupBattleEnd.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "campaign/CampaignTemplates.h"
#include "content/BundleIntegrity.h"
#include "content/PanelLoadingAsset.h"
#include "content/ResourceHelper.h"
#include "engine/AudioClip.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/ImageFiles.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/SkeletonJson.h"
#include "engine/TextAsset.h"
#include "engine/Transform.h"
#include "engine/UiGeometry.h"
#include "engine/testing/UiTesting.h"
#include "formation/FormationTemplates.h"
#include "formation/ModePlay.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/HeroRuleModel.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/base/BaseScene.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/SceneLayout.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/settings/SettingsTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpriteTable.h"
#include "heroes/CanvasHeroPrefab.h"
#include "home/Home2Scene.h"
#include "home/HomeMenuTemplates.h"
#include "home/PopupRename.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"
#include "requests/DataSender.h"
#include "startup/BoxServers.h"
#include "startup/HandTutorial.h"
#include "startup/LoginScene.h"
#include "startup/PanelInitData.h"
#include "startup/PanelTutorial.h"
#include "startup/PanelTutorialKeyHole.h"
#include "startup/PopupSelectServer.h"
#include "startup/PopupTextInput.h"
#include "startup/SplashScene.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using Taps = std::vector<std::string>;

constexpr int kModePlay = 279;
constexpr int kCampaignBattle = 304;
constexpr int kRenameFree = 133;
constexpr const char* kNewName = "Kira";

// The stand-in server with a sample player of data/devserver/player/.
class PlayerServer : public e2e::InProcessServer {
public:
    explicit PlayerServer(const std::string& playerFile) {
        devserver::Config config;
        config.dataDir = KESTROW_DATA_DIR;
        config.bundleKeyFile = std::string(KESTROW_TEST_DATA) + "/bundles/dev-signing-key.pem";
        config.playerFile = playerFile;
        devserver::AddGameServerRoutes(m_server, config);
        devserver::AddDevServerRoutes(m_server, config);
        m_server.set_logger([this](const httplib::Request& req, const httplib::Response&) {
            // Every game action asked for, with the numbers it carries (logged once answered).
            if (req.method == "PUT" && req.path.starts_with("/i/")) {
                auto request = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(
                    std::span(reinterpret_cast<const uint8_t*>(req.body.data()), req.body.size()));
                std::lock_guard lock(m_mutex);
                if (request)
                    for (const pbdson::PbAction& action : request->actions()) {
                        pbdson::CommonVector numbers;
                        if (action.data())
                            if (auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(
                                    std::span(*action.data())))
                                numbers = std::move(*v);
                        m_asked.emplace_back(action.actionId(), std::move(numbers));
                    }
            }
        });
        Start();
    }
    ~PlayerServer() { Stop(); }
    // The texts of every request of the action, in order.
    std::vector<std::vector<std::string>> AskedTexts(int actionId) const {
        std::lock_guard lock(m_mutex);
        std::vector<std::vector<std::string>> found;
        for (const auto& [id, numbers] : m_asked)
            if (id == actionId) found.push_back(numbers.aString());
        return found;
    }
    // The numbers of every request of the action, in order.
    std::vector<std::vector<int64_t>> Asked(int actionId) const {
        std::lock_guard lock(m_mutex);
        std::vector<std::vector<int64_t>> found;
        for (const auto& [id, numbers] : m_asked)
            if (id == actionId) found.push_back(numbers.aLong());
        return found;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<int, pbdson::CommonVector>> m_asked;
};

// ---- The walk.

std::string PathOf(const SceneObject* go) {
    std::string path = go->name();
    for (const SceneObject* p = go->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

class FirstTutorialE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        server = std::make_unique<PlayerServer>(PlayerFile());
        const std::string resources = (std::string(KESTROW_DATA_DIR) + "/resources");
        engine::ImageFiles::AddFolder(resources);
        engine::SkeletonJson::AddFolder(resources);
        engine::AudioClip::AddFolder(resources);
        engine::TextFiles::AddFolder(resources);
        SpriteTable::InstallLoader();
        std::ifstream key(std::string(KESTROW_TEST_DATA) + "/bundles/dev-public-key.hex");
        std::string hex;
        key >> hex;
        engine::SettingsStore::Current().SetString(BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY, hex);
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        SettingsTemplates::RegisterAll();
        PopupTextInput::RegisterTemplate();
        PopupSelectServer::RegisterTemplate();
        PanelLoadingAsset::RegisterTemplate();
        PanelInitData::RegisterTemplate();
        PanelTutorial::RegisterTemplate();
        PopupRename::RegisterTemplate();
        HandTutorial::RegisterTemplates();
        HomeMenuTemplates::RegisterAll();
        ResourceHelper::RegisterBuiltInMaterials();
        BattleScreenTemplates::RegisterAll();
        BattleHero::RegisterTemplate();
        BattlePet::RegisterTemplate();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        ItemCellTemplates::RegisterAll();
        FormationTemplates::RegisterAll();
        SplashScene::RegisterScene();
        LoginScene::RegisterScene();
        Home2Scene::RegisterScene();
        BattleScene::RegisterScene();
        CampaignTemplates::RegisterAll();
        BoxServers::Reset();
        DataSender& sender = *GameContext::GetIntance().dataSender;
        sender.URL_SERVER_LOGIN = server->url() + "/";
        sender.URL_REQUEST_LIST_ASSET = server->url() + "/pack5";
        sender.URL_REQUEST_CHECK_DUMMY = server->url() + "/sub";
    }
    void TearDown() override {
        BoxServers::Reset();
        UiFixture::TearDown();
        server.reset();
    }

    // Driven frames with short real pauses, until done or the real-time limit.
    bool Pump(const std::function<bool()>& done, int seconds = 30) {
        return EngineFixture::Pump(done, seconds, 300);
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
    static int Step() {
        auto step = TutorialManager::GetInstance().GetCurrentTutorialAction();
        return step ? step->m_ActionID : -1;
    }

    // Splash, guest login, bundles, the preselected server, the game login and the initial load.
    void ReachHub() {
        engine::SceneManager::LoadScene(SplashScene::SCENE_NAME);
        ASSERT_TRUE(
            Pump([] { return Scene() == LoginScene::SCENE_NAME && SceneObject::Find("Canvas/BoxLogin"); }));
        GameContext::GetIntance().dataSender->LoginNow();
        ASSERT_TRUE(Pump([] {
            SceneObject* box = SceneObject::Find("Canvas/BoxServers");
            return box && box->activeInHierarchy();
        }));
        LoginScene::Instance->m_BoxServers->Get<BoxServers>()->ButtonEnterClick();
        ASSERT_TRUE(Pump([] { return Scene() == "Home2Scene"; }));
    }

    // The object takes a tap at its centre: nothing (a loading block, a popup) lies over it.
    static bool OnTop(const SceneObject* go) {
        const auto hits = engine::EventSystem::RaycastAll(engine::Ui::ScreenCenterOf(*go->transform()));
        if (hits.empty()) return false;
        for (const SceneObject* o = hits.front().object; o; o = o->parent())
            if (o == go) return true;
        return false;
    }

    // What a player can tap next: a speech box's Next, a key hole (not a see-through hint) or the
    // continue of the battle result; empty while there is nothing to tap.
    std::string Tappable(std::string* label) const {
        for (auto* panel : SceneObject::FindAll<PanelTutorial>())
            if (panel->m_GoButtonNext && panel->m_GoButtonNext->activeInHierarchy() &&
                OnTop(panel->m_GoButtonNext.get())) {
                *label = "next";
                return PathOf(panel->m_GoButtonNext.get());
            }
        if (auto* rename = SceneObject::FindFirst<PopupRename>())
            if (rename->m_GoButtonSaveFree && rename->m_GoButtonSaveFree->activeInHierarchy() &&
                OnTop(rename->m_GoButtonSaveFree.get())) {
                *label = "name";
                return PathOf(rename->m_GoButtonSaveFree.get());
            }
        for (auto* hole : SceneObject::FindAll<PanelTutorialKeyHole>())
            if (!hole->touchDownClose && hole->m_Button && hole->m_Button->IsInteractable() &&
                OnTop(hole->m_Button->sceneObject())) {
                // The step and the control the pointer sits on.
                *label = std::to_string(Step()) + "@" + hole->sceneObject()->parent()->name();
                return PathOf(hole->m_Button->sceneObject());
            }
        if (auto* end = SceneObject::FindFirst<PopupBattleEnd>())
            if (end->m_GoContinue && end->m_GoContinue->activeInHierarchy() && end->clickContinue &&
                OnTop(end->clickContinue->sceneObject())) {
                *label = "continue";
                return PathOf(end->clickContinue->sceneObject());
            }
        return {};
    }

    // Taps until the tutorial is over (a scene that ends it early ends the walk too); the taps made.
    Taps Walk() {
        Taps taps;
        TutorialManager& manager = TutorialManager::GetInstance();
        while (taps.size() <= 60) {
            if (manager.IsTutorialCompleted()) {
                EXPECT_TRUE(Pump([] { return Scene() == "Home2Scene"; })) << "it ended in " << Scene();
                return taps;
            }
            std::string label, path;
            if (!Pump([&] { return !(path = Tappable(&label)).empty() || manager.IsTutorialCompleted(); })) {
                ADD_FAILURE() << "nothing to tap at step " << Step() << " in " << Scene();
                return taps;
            }
            if (path.empty()) continue;
            // Let the box slide in and the pointer settle, as a player waits to see them.
            RunFor(0.5f);
            path = Tappable(&label);
            if (path.empty()) continue;
            if (label == "name") SceneObject::FindFirst<PopupRename>()->m_InputName->SetText(kNewName);
            if (!Click(path)) {
                std::string under;
                for (const auto& hit :
                     engine::EventSystem::RaycastAll(engine::Ui::ScreenCenterOf(*Find(path)->transform())))
                    under += " " + PathOf(hit.object);
                ADD_FAILURE() << "could not tap " << path << " (" << label << "); under the tap:" << under;
                return taps;
            }
            taps.push_back(label);
            // The name goes to the server; a player waits for its answer to close the box rather than
            // tapping save again, however slow the answer.
            if (label == "name" && !Pump([] { return !SceneObject::FindFirst<PopupRename>(); })) {
                ADD_FAILURE() << "the rename box stays after its save";
                return taps;
            }
        }
        ADD_FAILURE() << "the walk does not end";
        return taps;
    }

    virtual std::string PlayerFile() const { return "newplayer.json"; }

    std::unique_ptr<PlayerServer> server;
};

TEST_F(FirstTutorialE2ETest, ANewPlayerIsLedFromTheFirstStepToTheLastAgainstTheServersReplies) {
    ReachHub();
    if (HasFatalFailure()) return;

    // The game login's answer: a new player, so the set-name tutorial is current.
    const GameContext& context = GameContext::GetIntance();
    EXPECT_EQ(context.m_UserId, 43);
    EXPECT_EQ(context.m_PlayerLevel, 1);
    EXPECT_EQ(context.m_ScreenName, "");
    EXPECT_EQ(TutorialManager::GetInstance().currentTutorialKey, TutorialManager::TUT_SET_NAME);

    const Taps taps = Walk();
    EXPECT_EQ(taps, (Taps{// Tutorial 2: the greeting and the name, which the server takes; then tutorial 3.
                          "next", "name",
                          // Tutorial 3 at the hub, then the campaign.
                          "next", "104@ButtonCampaign", "next", "105@ButtonBattle", "105@ButtonShowHero",
                          "next", "106@item_0", "106@item_1", "106@item_2", "107@ButtonAction",
                          // The battle scene pauses at once for the speech and the speed button.
                          "next", "108@ButtonSpeed",
                          // The replay plays out; its result leads back to the campaign.
                          "continue", "next", "2@ButtonBack"}));
    EXPECT_EQ(Scene(), "Home2Scene");
    EXPECT_TRUE(TutorialManager::GetInstance().IsTutorialCompleted());
    // The name went to the server (a first name, so with the empty old one) and is the player's now.
    EXPECT_EQ(server->AskedTexts(kRenameFree), (std::vector<std::vector<std::string>>{{kNewName, ""}}));
    EXPECT_EQ(context.m_ScreenName, kNewName);
    // The fight went to the server and its record was played.
    using Requests = std::vector<std::vector<int64_t>>;
    EXPECT_EQ(server->Asked(kModePlay), (Requests{{static_cast<int64_t>(ModePlay::MODE_CAMPAIGN), 1}}));
    // The line-up the player placed through the real picker: its three heroes in the order tapped,
    // then three empty slots and no pet, as the popup handed it over in the server form.
    const Requests fights = server->Asked(kCampaignBattle);
    ASSERT_EQ(fights.size(), 1u);
    ASSERT_EQ(fights[0].size(), 7u);
    EXPECT_EQ(std::set<int64_t>(fights[0].begin(), fights[0].begin() + 3),
              (std::set<int64_t>{2001, 2002, 2003}));
    const std::vector<int64_t> lineUp{fights[0][0], fights[0][1], fights[0][2], 0, 0, 0, 0};
    EXPECT_EQ(server->Asked(kCampaignBattle), (Requests{lineUp}));
    // The stored lists are whole for the next run.
    EXPECT_EQ(TutorialManager::GetInstance().m_DicTutData.at(2).size(), 3u);
    EXPECT_EQ(TutorialManager::GetInstance().m_DicTutData.at(3).size(), 17u);
}

// The sample player has a name and level 10: the login starts no tutorial and the hub runs none.
class ReturningPlayerE2ETest : public FirstTutorialE2ETest {
protected:
    std::string PlayerFile() const override { return "player.json"; }
};

TEST_F(ReturningPlayerE2ETest, APlayerWithANameGetsNoTutorial) {
    ReachHub();
    if (HasFatalFailure()) return;
    EXPECT_EQ(GameContext::GetIntance().m_ScreenName, "player");
    // The hub's start requests answered (the notification's goes out after them and is answered last),
    // then the hub's own time to start anything.
    ASSERT_TRUE(Pump([&] { return log.Contains("\u25bc Response action= 114"); }));
    RunFor(2.0f);
    EXPECT_TRUE(TutorialManager::GetInstance().IsTutorialCompleted());
    EXPECT_EQ(SceneObject::FindFirst<PanelTutorial>(), nullptr);
    for (auto* hole : SceneObject::FindAll<PanelTutorialKeyHole>())
        EXPECT_TRUE(hole->touchDownClose) << "only see-through hints, no key hole";
}

TEST(BattleRepliesTest, AnswersAStoredRecordByActionAndRefusesWhatDoesNotDecode) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("kestrow-battles-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "game");
    fs::create_directories(root / "battles");
    fs::copy_file(fs::path(KESTROW_DATA_DIR) / "devserver/battles/304.pb", root / "battles/304.pb");
    std::ofstream(root / "battles/217.pb", std::ios::binary) << "not a record\xff\xff";
    std::ofstream(root / "battles/581.pb", std::ios::binary);  // an empty record decodes: no battles

    std::ifstream in(root / "battles/304.pb", std::ios::binary);
    const std::vector<uint8_t> stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(stored.empty());
    const struct {
        int actionId;
        bool answered;
    } cases[] = {{304, true}, {217, false}, {581, true}, {353, false}, {0, false}, {-304, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actionId);
        auto payload = devserver::BattleReplies::Payload(root / "game", c.actionId);
        EXPECT_EQ(payload.has_value(), c.answered);
        if (c.actionId == 304 && payload) {
            EXPECT_EQ(*payload, stored);
        }
    }
    EXPECT_FALSE(devserver::BattleReplies::Payload({}, 304)) << "no fixtures folder, no answers";
    fs::remove_all(root);
}

}  // namespace
