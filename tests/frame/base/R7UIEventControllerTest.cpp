/*
 * Covers the event bus that hands an id and an optional payload to its registered handlers. The
 * handlers write to one shared journal, and the tests compare it as a whole, so a wrong order, a
 * missing delivery and an extra one all show up. Several tests change things in the middle of a
 * delivery: handlers are added, removed or destroyed, throw, or send another event. Screen
 * handlers register when they start and leave when they are destroyed, so those tests run frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"

namespace {

// Every delivery, as "name:id", in one shared order.
using Journal = std::vector<std::string>;

// Writes its journal entry before it runs the hook. An event sent from the hook therefore appears
// after the entry that caused it, and a hook that throws still leaves its entry.
struct Handler : IR7UIEventHandler {
    Handler(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
    void ProcessR7Event(const R7EventData& e) override {
        journal.push_back(name + ":" + std::to_string(e.m_EventId));
        if (onEvent) onEvent(e);
    }
    std::string name;
    Journal& journal;
    std::function<void(const R7EventData&)> onEvent;
};

// A screen that listens while it lives, as the screens do.
struct ScreenHandler : engine::Behaviour, IR7UIEventHandler {
    void Start() override { R7UIEventController::Instance().RegisterHandler(this); }
    // The bus holds plain pointers, so a screen must leave it before its memory goes.
    void OnDestroy() override { R7UIEventController::Instance().RemoveHandler(this); }
    void ProcessR7Event(const R7EventData& e) override {
        // The journal is set only after the component has been added, so it can still be null.
        if (journal) journal->push_back("screen:" + std::to_string(e.m_EventId));
    }
    Journal* journal = nullptr;
};

class R7UIEventControllerTest : public engine::testing::EngineFixture {
protected:
    R7UIEventController& bus = R7UIEventController::Instance();
    Journal journal;
};

TEST_F(R7UIEventControllerTest, EveryHandlerHearsEveryEventInRegistrationOrderOnce) {
    Handler a("a", journal), b("b", journal);
    bus.RegisterHandler(&b);
    bus.RegisterHandler(&a);
    // Registering b again changes nothing: it keeps its first place and hears each event once. The
    // null below is ignored as well, which leaves a count of 2.
    bus.RegisterHandler(&b);
    bus.RegisterHandler(nullptr);
    EXPECT_EQ(bus.handlerCount(), 2u);
    bus.SendR7Event(R7EventId::SETTING_SOUND);
    bus.SendR7Event(R7EventId::CLOSE_AURA_NEW);
    EXPECT_EQ(journal, (Journal{"b:29", "a:29", "b:27", "a:27"}));
}

TEST_F(R7UIEventControllerTest, AnEventWithNoHandlerDoesNothing) {
    bus.SendR7Event(R7EventId::GAME_FAKE, std::vector<int64_t>{1});
    Handler a("a", journal);
    // Removing a handler that was never registered is allowed and has no effect.
    bus.RemoveHandler(&a);
    EXPECT_EQ(bus.handlerCount(), 0u);
    EXPECT_TRUE(journal.empty());
}

TEST_F(R7UIEventControllerTest, BothConstantsOfIdOneAreOneEventToEveryReceiver) {
    Handler allStars("allstars", journal);
    int acted = 0;
    allStars.onEvent = [&](const R7EventData& e) {
        // The two constants share one value, so this test matches both events and the count
        // reaches 2. A receiver cannot tell which constant the sender used.
        if (e.m_EventId == R7EventId::ALLSTAR_BET) ++acted;
    };
    bus.RegisterHandler(&allStars);
    bus.SendR7Event(R7EventId::ALLSTAR_BET);
    bus.SendR7Event(R7EventId::TUU_QUAN_CLICK_ACCEPT);
    EXPECT_EQ(acted, 2);
}

TEST_F(R7UIEventControllerTest, ThePayloadReachesTheReceiverAsSent) {
    Handler a("a", journal);
    std::vector<int64_t> got;
    bool empty = false;
    a.onEvent = [&](const R7EventData& e) {
        // The pointer form of any_cast gives null for an empty payload or another type instead of
        // throwing, so the second event leaves the copied values alone.
        if (auto* values = std::any_cast<std::vector<int64_t>>(&e.m_EventData)) got = *values;
        if (e.m_EventId == R7EventId::AURA_NEW) empty = !e.m_EventData.has_value();
    };
    bus.RegisterHandler(&a);
    bus.SendR7Event(R7EventId::SHOW_BONUS_GIFT_ON_HOME_2_SCENE, std::vector<int64_t>{1, 1000, 5});
    bus.SendR7Event(R7EventId::AURA_NEW);
    EXPECT_EQ(got, (std::vector<int64_t>{1, 1000, 5}));
    EXPECT_TRUE(empty);
}

TEST_F(R7UIEventControllerTest, AHandlerAddedDuringDeliveryHearsOnlyTheNextEvent) {
    Handler a("a", journal), late("late", journal);
    // Runs for both events, but the second registration is a duplicate and is ignored, so
    // "late:21" appears once.
    a.onEvent = [&](const R7EventData&) { bus.RegisterHandler(&late); };
    bus.RegisterHandler(&a);
    bus.SendR7Event(20);
    bus.SendR7Event(21);
    EXPECT_EQ(journal, (Journal{"a:20", "a:21", "late:21"}));
}

TEST_F(R7UIEventControllerTest, AHandlerRemovedDuringDeliveryIsNotCalledAgain) {
    Handler a("a", journal), b("b", journal), c("c", journal);
    // a removes itself and b; c still hears the event.
    a.onEvent = [&](const R7EventData&) {
        bus.RemoveHandler(&a);
        bus.RemoveHandler(&b);
    };
    for (Handler* h : {&a, &b, &c}) bus.RegisterHandler(h);
    bus.SendR7Event(22);
    bus.SendR7Event(23);
    // For event 22, b is skipped although it was registered when the sending began, and c keeps
    // its turn although two entries before it went away. Event 23 finds only c.
    EXPECT_EQ(journal, (Journal{"a:22", "c:22", "c:23"}));
}

TEST_F(R7UIEventControllerTest, AScreenDestroyedByAnEarlierHandlerIsSkipped) {
    Handler closer("closer", journal);
    auto* screen = engine::SceneObject::Create("Popup")->Add<ScreenHandler>();
    screen->journal = &journal;
    // Registered before the frame in which the screen starts, so closer comes first and can
    // destroy the screen before its turn.
    bus.RegisterHandler(&closer);
    RunFrames(1);  // the screen registers when it starts
    closer.onEvent = [&](const R7EventData&) {
        if (engine::SceneObject* popup = engine::SceneObject::Find("Popup")) engine::DestroyImmediate(popup);
    };
    bus.SendR7Event(R7EventId::CLOSE_AURA_NEW);
    EXPECT_EQ(journal, (Journal{"closer:27"}));
    // Destroying the screen ran its OnDestroy, which took it off the bus in the middle of the
    // delivery; only closer is left.
    EXPECT_EQ(bus.handlerCount(), 1u);
}

TEST_F(R7UIEventControllerTest, AScreenMarkedForDestructionHearsNoMoreEvents) {
    auto* screen = engine::SceneObject::Create("Popup")->Add<ScreenHandler>();
    screen->journal = &journal;
    RunFrames(1);
    bus.SendR7Event(25);
    engine::Destroy(screen->sceneObject());
    // Sent before any frame has completed the destruction. The mark alone must be enough to keep
    // the event from the screen.
    bus.SendR7Event(26);
    RunFrames(1);
    bus.SendR7Event(27);
    EXPECT_EQ(journal, (Journal{"screen:25"}));
    EXPECT_EQ(bus.handlerCount(), 0u);
}

TEST_F(R7UIEventControllerTest, AnEventSentDuringDeliveryIsDeliveredWholeFirst) {
    Handler trial("trial", journal), scene("scene", journal);
    trial.onEvent = [&](const R7EventData& e) {
        // Reacts to the first id only, so the nested event does not send yet another one.
        if (e.m_EventId == R7EventId::BRAVE_NEW_HEALING) bus.SendR7Event(R7EventId::BRAVE_NEW_TRIAL);
    };
    bus.RegisterHandler(&trial);
    bus.RegisterHandler(&scene);
    bus.SendR7Event(R7EventId::BRAVE_NEW_HEALING);
    // The nested 25 reaches both handlers before the outer 20 goes on, so scene hears 25 before
    // 20. Receivers cannot rely on hearing events in the order they were sent.
    EXPECT_EQ(journal, (Journal{"trial:20", "trial:25", "scene:25", "scene:20"}));
}

TEST_F(R7UIEventControllerTest, AThrowingHandlerIsLoggedAndTheNextOneStillHears) {
    Handler bad("bad", journal), good("good", journal);
    bad.onEvent = [](const R7EventData&) { throw std::runtime_error("broken screen"); };
    bus.RegisterHandler(&bad);
    bus.RegisterHandler(&good);
    bus.SendR7Event(30);
    // An exception ends only the handler that threw it; the bus logs its text and carries on with
    // the next handler.
    EXPECT_EQ(journal, (Journal{"bad:30", "good:30"}));
    EXPECT_TRUE(log.Contains("broken screen"));
}

TEST_F(R7UIEventControllerTest, ShutdownEmptiesTheBus) {
    Handler a("a", journal);
    bus.RegisterHandler(&a);
    engine::Engine::Shutdown();
    // Asks for the instance again instead of using the fixture's reference, which was taken before
    // the shutdown.
    EXPECT_EQ(R7UIEventController::Instance().handlerCount(), 0u);
}

}  // namespace
