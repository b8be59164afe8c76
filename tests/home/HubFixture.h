/*
 * Gives hub tests a ready game: builders for reply payloads, quests and heroes, and a fixture that
 * registers the templates, loads the hub and plays the server. A test puts its quests, heroes and
 * campaign level in place, calls Enter(), then clicks buttons or hands over replies with
 * Deliver(). Both end in Settle(), which answers the open requests so that the hub is idle when
 * the test looks at it. Outcomes are read from the toasts, the log, the sent actions and the
 * scripted publisher SDK. Quests, heroes and player data live in singletons, so they must be set
 * before the step that reads them.
 */
#pragma once
// The home hub against the real network controller over a scripted transport: the hub's templates,
// a small static-data set (the function switches, a few home quests), heroes, and helpers to enter the
// hub and hand it server replies.
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingsTemplates.h"
#include "guild/PopupFriendController.h"
#include "heroes/info/PanelHeroInfo.h"
#include "home/BonusOnlineController.h"
#include "home/Home2Scene.h"
#include "home/HubEntries.h"
#include "home/PanelHomeMenu.h"
#include "lua/LuaHotFix.h"
#include "net/proto/Envelope.h"
#include "platform/PublisherSdk.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupShop.h"
#include "shop/PopupSpendPelk.h"
#include "startup/HandTutorial.h"
#include "startup/HomeQuest.h"
#include "startup/PanelNewFeatureIntro.h"
#include "startup/PopupEventRaid.h"
#include "startup/PopupLevelUp.h"
#include "startup/PopupTextInput.h"
#include "startup/TutorialManager.h"
#include "startup/TutorialStory.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/ConfigFunction.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace hubtest {

// Serialized payload for replies that are one flat vector, such as 261 and 430, where the position
// of a number gives its meaning.
inline engine::Bytes Vector(std::vector<int64_t> longs, std::vector<std::string> texts = {}) {
    pbdson::CommonVector v;
    v.aLong() = std::move(longs);
    v.aString() = std::move(texts);
    return NetworkController::Selialize(v);
}

// Serialized payload for replies made of several vectors, such as 307. Its parts come from
// Longs(), which leaves them unserialized.
inline engine::Bytes List(std::vector<pbdson::CommonVector> vectors) {
    pbdson::ListCommonVector list;
    list.aVector() = std::move(vectors);
    return NetworkController::Selialize(list);
}

inline pbdson::CommonVector Longs(std::vector<int64_t> longs) {
    pbdson::CommonVector v;
    v.aLong() = std::move(longs);
    return v;
}

// The characters as they are, with no message wrapped around them.
inline engine::Bytes Text(const std::string& text) { return engine::Bytes(text.begin(), text.end()); }

// The title is made from the id, so quest 14 is called "Quest title 14", and tests compare shown
// texts with that. The kind goes into m_TemplateId. The status is left alone; a test that needs
// one sets it or delivers it.
inline std::shared_ptr<HomeQuest> Quest(int id, int kind, std::vector<int64_t> data = {},
                                        std::string desc = "") {
    auto q = std::make_shared<HomeQuest>();
    q->m_QuestId = id;
    q->m_TemplateId = kind;
    q->m_ListData = std::move(data);
    q->m_Title = "Quest title " + std::to_string(id);
    q->m_Desc = desc;
    return q;
}

// Mind the order, since the arguments are all numbers: Hero(62, 5, 10, 7) is hero 62 with power 5,
// key 10 and level 7. The maximum level is not set here.
inline std::shared_ptr<HeroModel> Hero(int64_t id, int64_t power, int key = 10, int level = 1) {
    auto h = std::make_shared<HeroModel>();
    h->m_HeroId = id;
    h->m_HeroKey = key;
    h->m_HeroName = "H" + std::to_string(id);
    h->mp_PowerFromServer = power;
    h->m_Level = level;
    return h;
}

class HubFixture : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        FrameTemplates::RegisterAll();
        SettingsTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        PopupLevelUp::RegisterTemplate();
        PopupShowBonusEffect::RegisterTemplate();
        PopupShop::RegisterTemplate();
        PopupSpendPelk::RegisterTemplate();
        PopupHandOfMidas::RegisterTemplate();
        PopupFriendController::RegisterTemplate();
        PopupTextInput::RegisterTemplate();
        PopupEventRaid::RegisterTemplate();
        PanelNewFeatureIntro::RegisterTemplate();
        HandTutorial::RegisterTemplates();
        TutorialStory::RegisterTemplate();
        BonusOnlineController::RegisterTemplate();
        Home2Scene::RegisterScene();
        PanelHomeMenu::RegisterTemplate();
        PanelHeroInfo::RegisterTemplate();
        DbManager& db = DbManager::GetInstance();
        for (int id : {3, 5, 6})
            db.m_ListConfigFunction.push_back(std::make_shared<ConfigFunction>(id, "f", 0));
        // The fixture keeps its own pointer to the scripted SDK, so tests can read the recorded
        // calls after the game has made them.
        sdk = std::make_shared<platform::ScriptedPublisherSdk>();
        platform::PublisherSdk::Set(sdk);
        GameContext& context = GameContext::GetIntance();
        context.m_ScreenName = "Alba";
        context.m_PlayerLevel = 12;
        context.m_LevelVIP = 3;
    }

    void TearDown() override {
        // The SDK is held globally, so it is taken out again; otherwise the next test would start
        // with this one's script and its calls.
        platform::PublisherSdk::Set(nullptr);
        ServerFeedbackFixture::TearDown();
    }
    // The publisher SDK calls of one method, in order.
    std::vector<platform::ScriptedPublisherSdk::Call> SdkCalls(const std::string& method) const {
        // The matches are copied, so the result does not grow when more calls are made later.
        std::vector<platform::ScriptedPublisherSdk::Call> out;
        for (const auto& c : sdk->calls)
            if (c.method == method) out.push_back(c);
        return out;
    }

    // Appends to the shared table and replaces nothing. A loop that reuses a quest id must clear
    // the list before each case.
    void AddQuests(std::vector<std::shared_ptr<HomeQuest>> quests) {
        for (auto& q : quests) DbManager::GetInstance().m_ListHomeQuest.push_back(std::move(q));
    }
    void AddHeroes(const std::vector<std::shared_ptr<HeroModel>>& heroes) {
        for (const auto& h : heroes) PlayerInventory::GetInstance().AddHeroModel(h);
    }

    // Loads the hub, lets its starts run and answers its first requests with nothing.
    void Enter() {
        engine::SceneManager::LoadScene(Home2Scene::kSceneName);
        RunFrames(2);
        Settle();
    }
    // Every open exchange answered with an empty reply, so no loading panel waits on the server.
    void Settle() {
        // One frame first, so that requests just asked for are open when the replies go out. There
        // is a single round of answers: what the replies themselves cause to be sent in the two
        // frames after it stays open until the next Settle().
        RunFrames(1);
        for (size_t index : http->Pending()) http->Reply(index, 200, nettest::ResponseBytes({}));
        RunFrames(2);
    }
    // A server reply dispatched, then the exchanges it caused answered.
    void Deliver(int eventId, engine::Bytes data) {
        // The class name is needed: this method hides the base one, and a plain call would call
        // itself without end.
        ServerFeedbackFixture::Deliver(eventId, std::move(data));
        Settle();
    }
    Home2Scene* Hub() const { return engine::SceneObject::FindFirst<Home2Scene>(); }
    // Looks at the latest toast only; a message followed by another toast is no longer found. The
    // count is checked first because there may have been no toast yet.
    bool ToastSaid(const std::string& text) const {
        return Toast::ShownCount() > 0 && Toast::LastText() == text;
    }
    // Wants both the log line and the toast. A false result therefore means that at least one is
    // absent; use NotAvailableLogged() where the log alone matters.
    bool NotAvailableShown(const std::string& what) const {
        return NotAvailableLogged(what) && ToastSaid(HubEntries::ComingSoonText());
    }
    bool NotAvailableLogged(const std::string& what) const {
        return log.Contains(engine::LogType::Warning, "---- Feature not available yet: " + what);
    }
    template <class T>
    static int CountOf() {
        return static_cast<int>(engine::SceneObject::FindAll<T>().size());
    }

    std::shared_ptr<platform::ScriptedPublisherSdk> sdk;
    // Counts over everything sent so far, across several Enter() calls too. Tests that care about
    // one step take the count before it and compare.
    size_t SentCount(int actionId) const {
        size_t n = 0;
        // The comparison is worth 0 or 1, so adding it up counts the matches.
        for (const auto& s : SentActions()) n += s.id == actionId;
        return n;
    }
};

}  // namespace hubtest
