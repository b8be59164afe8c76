// A new player's walk through the hub against the stand-in server, the client started as the program
// starts it: every button of the home hub, its fold-out menu, the town home and the world map answers
// (a screen, a toast, a request or an opened page), every popup a tap opens closes through its own
// close control, no area of the hub covers another with the menu open, and a claimed mail raises the
// gold count.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "StandInServer.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "frame/base/BasePopup.h"
#include "frame/popups/Toast.h"
#include "home/Home2Scene.h"
#include "home/HomeScene.h"
#include "home/PopupMailBox.h"
#include "home/WorldScene.h"
#include "kestrow/Startup.h"
#include "net/NetworkController.h"
#include "platform/ScriptedInAppPurchasing.h"
#include "requests/DataSender.h"
#include "state/DbFixture.h"
#include "state/context/GameContext.h"

namespace {

std::string PathOf(const engine::SceneObject* o) {
    std::string path = o->name();
    for (const engine::SceneObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// How a tap was answered.
struct Answer {
    bool screen = false;  // a popup or another scene
    bool toast = false;
    bool request = false;  // a game action or a web-service call left
    bool page = false;     // a page opened outside the client
    bool Any() const { return screen || toast || request || page; }
};

class HubWalkE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        kestrow::StartClient({});
        // The store answers at once, so the first-purchase button's loader leads to the pack shop.
        auto store = std::make_shared<platform::ScriptedInAppPurchasing>();
        ASSERT_TRUE(store->LoadScript(R"({"Store": {"initialize": "ok",
            "products": [{"id": "kestrow.pack.1", "price": "$0.99"}]}})"));
        platform::InAppPurchasing::Set(store);
        // The currencies the sample mails carry (the initial load fills the tables in the program).
        dbfixture::AddConsumable(1000, "Gem");
        dbfixture::AddConsumable(1001, "Gold");
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = "dev-session-1";
        context.m_Gold = 5000;  // the sample player's gold as the stand-in keeps it
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
    }
    // Lets every exchange in flight come back.
    void Quiet() {
        for (int i = 0; i < 40; ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void Enter(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        ASSERT_TRUE(Pump([&] { return engine::SceneManager::GetActiveScene().name() == scene; }));
        Quiet();
    }
    static std::vector<BasePopup*> OpenPopups() {
        std::vector<BasePopup*> open;
        for (BasePopup* p : engine::SceneObject::FindAll<BasePopup>())
            if (!p->sceneObject()->Get<Toast>() && p->sceneObject()->activeInHierarchy()) open.push_back(p);
        return open;
    }
    // The active, interactable buttons under root, by path; skipped: paths containing any of skip.
    static std::vector<std::string> ButtonsUnder(const std::string& root,
                                                 const std::vector<std::string>& skip) {
        std::vector<std::string> paths;
        engine::SceneObject* top = engine::SceneObject::Find(root);
        if (!top) return paths;
        for (engine::Button* b : top->FindAllInChildren<engine::Button>()) {
            if (!b->sceneObject()->activeInHierarchy() || !b->interactable()) continue;
            const std::string path = PathOf(b->sceneObject());
            if (std::none_of(skip.begin(), skip.end(),
                             [&](const std::string& s) { return path.find(s) != std::string::npos; }))
                paths.push_back(path);
        }
        return paths;
    }
    size_t RequestLines() const {
        size_t n = 0;
        for (const auto& line : log.Lines())
            n += line.text.find("\u25b2 Request action") != std::string::npos;
        return n;
    }
    // A button of a scrolled map off the screen: its content moved so the button is in the middle.
    void BringIntoView(const std::string& path) {
        engine::SceneObject* o = Find(path);
        if (!o) return;
        const engine::Vec2 c = CenterOf(path);
        const engine::Vec2 middle{engine::Screen::width() / 2.f, engine::Screen::height() / 2.f};
        if (c.x >= 0 && c.x <= 2 * middle.x && c.y >= 0 && c.y <= 2 * middle.y) return;
        for (engine::SceneObject* p = o->parent(); p && p->parent(); p = p->parent())
            if (p->name() == "Content" && p->parent()->name() == "Viewport") {
                engine::Transform* t = p->transform();
                t->SetAnchoredPosition(t->anchoredPosition() + (middle - c));
                RunFrames(1);
                return;
            }
    }
    // Taps the button at path in scene and closes what it opened; the scene is entered again after.
    Answer TapAndClose(const std::string& scene, const std::string& path) {
        Answer answer;
        std::set<const BasePopup*> before;
        for (BasePopup* p : OpenPopups()) before.insert(p);
        const int toasts = Toast::ShownCount();
        const size_t requests = RequestLines();
        const size_t pages = engine::Application::OpenedUrls().size();
        BringIntoView(path);
        if (!Pump([&] { return Click(path); }, 5)) {
            ADD_FAILURE() << path << " could not be tapped";
            return answer;
        }
        Quiet();
        answer.toast = Toast::ShownCount() > toasts;
        answer.request = RequestLines() > requests;
        answer.page = engine::Application::OpenedUrls().size() > pages;
        if (engine::SceneManager::GetActiveScene().name() != scene) {
            answer.screen = true;
            Enter(scene);
            return answer;
        }
        for (BasePopup* p : OpenPopups()) {
            if (before.count(p)) continue;
            answer.screen = true;
            CloseThroughItsOwnControl(p);
        }
        return answer;
    }
    void CloseThroughItsOwnControl(BasePopup* popup) {
        engine::Ref<BasePopup> ref(popup);
        const std::string name = PathOf(popup->sceneObject());
        std::string close;
        for (engine::Button* b : popup->sceneObject()->FindAllInChildren<engine::Button>()) {
            const std::string& n = b->sceneObject()->name();
            if (b->sceneObject()->activeInHierarchy() &&
                (n.find("Close") != std::string::npos || n == "ButtonBack")) {
                close = PathOf(b->sceneObject());
                break;
            }
        }
        ASSERT_FALSE(close.empty()) << name << " has no close control";
        RunFor(0.5f);
        ASSERT_TRUE(Pump([&] { return Click(close); }, 5)) << close;
        EXPECT_TRUE(Pump([&] { return !ref || !ref->sceneObject()->activeInHierarchy(); }, 5))
            << name << " did not close through " << close;
        Quiet();
    }
    // least: the buttons the scene shows at the least, so the walk cannot pass by finding none.
    void WalkEveryButton(const std::string& scene, const std::string& root,
                         const std::vector<std::string>& skip, size_t least) {
        const std::vector<std::string> buttons = ButtonsUnder(root, skip);
        ASSERT_GE(buttons.size(), least) << scene;
        for (const std::string& path : buttons) {
            SCOPED_TRACE(path);
            if (!engine::SceneObject::Find(path)) continue;  // a button only another state shows
            EXPECT_TRUE(TapAndClose(scene, path).Any()) << path << " answered nothing";
        }
    }

    e2e::StandInServer server;
};

TEST_F(HubWalkE2ETest, EveryButtonOfTheHubsAnswersAndEveryPopupClosesAgain) {
    Enter(Home2Scene::kSceneName);
    ASSERT_TRUE(Pump([] { return GameContext::GetIntance().m_UserFriend != nullptr; }));
    // The VIP button does nothing by its own rule; the menu button opens the menu, walked below.
    WalkEveryButton(Home2Scene::kSceneName, "Canvas", {"/ButtonVip", "/ButtonMenu", "(Clone)"}, 30);

    // The fold-out menu: its buttons lie clear of the hub's areas and each one answers.
    ASSERT_TRUE(Click("Canvas/ButtonMenu"));
    RunFor(0.5f);
    const std::string menu = "Canvas/PanelHomeMenu(Clone)/GroupMenu";
    ASSERT_NE(Find(menu), nullptr);
    const auto corners = Find(menu)->transform()->WorldCorners();
    for (const char* area : {"Canvas/ButtonShop", "Canvas/ButtonSummon", "Canvas/ButtonBreed",
                             "Canvas/PanelCenter/ButtonLuckySpin", "Canvas/ButtonShopIAP",
                             "Canvas/PanelBottomRight/ButtonWorld", "Canvas/Stage/Hero5"}) {
        const auto c = Find(area)->transform()->WorldCorners();
        EXPECT_TRUE(corners[2].x <= c[0].x || c[2].x <= corners[0].x || corners[2].y <= c[0].y ||
                    c[2].y <= corners[0].y)
            << "the menu covers " << area;
    }
    for (const std::string& path : ButtonsUnder(menu, {"/ButtonGroupFb"})) {
        SCOPED_TRACE(path);
        if (!Find(menu)) {
            ASSERT_TRUE(Click("Canvas/ButtonMenu"));
            RunFor(0.5f);
        }
        EXPECT_TRUE(TapAndClose(Home2Scene::kSceneName, path).Any()) << path << " answered nothing";
    }

    Enter(HomeScene::kSceneName);
    WalkEveryButton(HomeScene::kSceneName, "Canvas", {"/ButtonVip", "(Clone)"}, 20);
    // The town home keeps its side menu open.
    WalkEveryButton(HomeScene::kSceneName, "Canvas/PanelHomeMenu(Clone)/GroupMenu", {"/ButtonGroupFb"}, 4);

    Enter(WorldScene::kSceneName);
    WalkEveryButton(WorldScene::kSceneName, "Canvas", {"(Clone)"}, 8);
}

TEST_F(HubWalkE2ETest, AClaimedMailShowsItsRewardAndRaisesTheGold) {
    Enter(Home2Scene::kSceneName);
    ASSERT_TRUE(Pump([] { return GameContext::GetIntance().m_UserFriend != nullptr; }));
    const int64_t gold = GameContext::GetIntance().m_Gold;
    ASSERT_TRUE(Pump([&] { return Click("Canvas/PanelTopRight/ButtonMail"); }));
    auto* box = engine::SceneObject::FindFirst<PopupMailBox>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Pump([&] { return !box->m_LstMail.empty(); }));
    const std::string content = "Canvas/PopupMailBox(Clone)/Content/";
    RunFor(0.5f);
    ASSERT_TRUE(Pump([&] { return Click(content + "BoxMail/ButtonClaim"); }, 5));
    ASSERT_TRUE(Pump([&] { return GameContext::GetIntance().m_Gold > gold; }));
    // The first sample mail carries 500 gold; the reward reveal shows it.
    EXPECT_EQ(GameContext::GetIntance().m_Gold, gold + 500);
    EXPECT_TRUE(
        Pump([] { return engine::SceneObject::Find("Canvas/PopupShowBonusEffect(Clone)") != nullptr; }, 5));
}

TEST_F(HubWalkE2ETest, TheQuestRewardAddsToTheGoldTheServerKeeps) {
    Enter(Home2Scene::kSceneName);
    ASSERT_TRUE(Pump([] { return GameContext::GetIntance().m_UserFriend != nullptr; }));
    // The client's count drifted; the received form carries the server's total.
    GameContext::GetIntance().m_Gold = 1;
    NetworkController::GetInstance()->SendProtoPackage(262, nullptr);
    ASSERT_TRUE(Pump([] { return GameContext::GetIntance().m_Gold > 1; }));
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 5000 + 500);  // the kept gold of the sample player
}

}  // namespace
