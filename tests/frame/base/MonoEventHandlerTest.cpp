// Server-event components: when they register, that each gets every action once, and what destroying
// one during a dispatch does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/testing/EngineFixture.h"
#include "frame/base/MonoEventHandler.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "state/context/GameContext.h"

using engine::LogType;
using engine::SceneObject;

namespace {

// Stores the id before it runs the hook, so an id is recorded even if the hook then destroys
// something. Nothing in the object is touched after the hook returns.
class Listener : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes*) override {
        got.push_back(eventId);
        if (onEvent) onEvent(eventId);
    }
    std::vector<int> got;
    std::function<void(int)> onEvent;
};

class MonoEventHandlerTest : public engine::testing::EngineFixture {
protected:
    Listener* Make(const std::string& name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent)->Add<Listener>();
    }
    // Queues all ids first and then runs a single frame, so they are dispatched together. A
    // controller must already exist, which is why the tests make a listener or a controller before
    // calling this.
    void Receive(std::initializer_list<int> ids) {
        for (int id : ids) {
            pbdson::PbAction a;
            a.set_actionId(id);
            NetworkController::GetInstance()->QueueReceivedAction(std::move(a));
        }
        RunFrames(1);
    }
};

TEST_F(MonoEventHandlerTest, RegistersOnceWhenCreatedAndTakesTheCatalogue) {
    Listener* l = Make("A");  // its creation makes the session, and with it the controller
    ASSERT_NE(NetworkController::GetInstance(), nullptr);
    EXPECT_TRUE(l->m_HasAddToListEventListener);
    EXPECT_EQ(l->m_DataSender, GameContext::GetIntance().dataSender);
    RunFrames(1);  // Start runs and must not add it again
    Receive({1, 2});
    EXPECT_EQ(l->got, (std::vector<int>{1, 2}));
}

TEST_F(MonoEventHandlerTest, RegistersWhenStartedIfThereWasNoControllerAtCreation) {
    // A session whose controller could not be made.
    engine::Templates::Register(NetworkController::kTemplatePath, [](engine::TreeBuilder&) {});
    // The empty template registered above leaves creation without a controller, so the listener
    // cannot register yet.
    Listener* l = Make("A");
    EXPECT_FALSE(l->m_HasAddToListEventListener);
    // The controller appears only after the listener was created; the listener's Start in the next
    // frame is its second chance to register.
    SceneObject::Create("Network")->Add<NetworkController>();
    RunFrames(1);
    // The flag stays false although the listener is now registered and hears action 7 below. It
    // therefore tells only of registration at creation, and code must not read it as "is
    // registered".
    EXPECT_FALSE(l->m_HasAddToListEventListener);
    Receive({7});
    EXPECT_EQ(l->got, std::vector<int>{7});
}

TEST_F(MonoEventHandlerTest, ComponentNeverRegisteredLogsWhenDestroyed) {
    engine::Templates::Register(NetworkController::kTemplatePath, [](engine::TreeBuilder&) {});
    Listener* l = Make("A");
    SceneObject::Create("Network")->Add<NetworkController>();
    // Destruction comes before the first frame, so Start never runs and the removal finds no
    // entry, which is logged as an error.
    engine::Destroy(l->sceneObject());  // before its Start could register it
    RunFrames(1);
    EXPECT_TRUE(log.Contains(LogType::Error, "----- ERROR: NetEventHandler not in list"));
}

TEST_F(MonoEventHandlerTest, TwoOfOneClassEachGetEveryActionInRegistrationOrder) {
    std::vector<std::string> order;
    Listener* a = Make("A");
    Listener* b = Make("B");
    a->onEvent = [&](int id) { order.push_back("A" + std::to_string(id)); };
    b->onEvent = [&](int id) { order.push_back("B" + std::to_string(id)); };
    Receive({1, 2});
    // Dispatch goes action by action and not listener by listener: both hear 1 before either hears
    // 2.
    EXPECT_EQ(order, (std::vector<std::string>{"A1", "B1", "A2", "B2"}));
}

TEST_F(MonoEventHandlerTest, DestroyedComponentGetsNothingMore) {
    Listener* a = Make("A");
    engine::Destroy(a->sceneObject());
    RunFrames(1);
    Listener* b = Make("B");
    Receive({3});
    EXPECT_EQ(b->got, std::vector<int>{3});
    // No error in the log means that the destroyed listener was found in the list and taken out.
    EXPECT_FALSE(log.Contains(LogType::Error, "NetEventHandler not in list"));
}

TEST_F(MonoEventHandlerTest, DestroyedDuringAnActionGetsNothingAfterItAndTheOthersStillRun) {
    // The same expectations must hold whether the victim is only marked for destruction or is gone
    // before the hook returns.
    struct Case {
        const char* name;
        void (*destroy)(SceneObject*);
    };
    const Case cases[] = {
        {"deferred", [](SceneObject* o) { engine::Destroy(o); }},
        {"immediate", [](SceneObject* o) { engine::DestroyImmediate(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listener* killer = Make("Killer");
        Listener* victim = Make("Victim");
        Listener* other = Make("Other");
        std::vector<int> victimGot;  // outside the victim, which may be gone when it is read
        victim->onEvent = [&victimGot](int id) { victimGot.push_back(id); };
        engine::Ref<Listener> victimRef(victim);
        auto destroy = c.destroy;
        // The killer registered first, so it acts while action 1 is still on its way to the
        // others. It holds a reference and not a bare pointer, because the victim can vanish while
        // the hook lives on.
        killer->onEvent = [victimRef, destroy](int id) {
            if (id == 1 && victimRef) destroy(victimRef->sceneObject());
        };
        Receive({1, 2, 3});
        // Whether the victim still hears action 1 is left open, but 2 and 3 must not reach it.
        // That matters for the deferred case, as all three actions arrive in one frame.
        EXPECT_TRUE(victimGot.empty() || victimGot == std::vector<int>{1});
        // This listener comes right after the victim, so it would be the one skipped if removal
        // shifted the list under the running loop.
        EXPECT_EQ(other->got, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(killer->got, (std::vector<int>{1, 2, 3}));
        EXPECT_FALSE(victimRef);
        // The survivors are removed before the next case, or they would go on listening beside its
        // new listeners.
        engine::DestroyImmediate(killer->sceneObject());
        engine::DestroyImmediate(other->sceneObject());
    }
}

TEST_F(MonoEventHandlerTest, DisabledStaysRegisteredAndNeverActiveIsNotRegistered) {
    Listener* disabled = Make("Disabled");
    disabled->SetEnabled(false);
    SceneObject* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    // Its parent is inactive, so its creation step does not run and it is never registered.
    Listener* inactive = Make("Inactive", hidden);
    Receive({4});
    EXPECT_EQ(disabled->got, std::vector<int>{4});
    EXPECT_TRUE(inactive->got.empty());
    EXPECT_FALSE(inactive->m_HasAddToListEventListener);
    engine::Destroy(hidden);
    RunFrames(1);
    // A component that was never active was never due to register, so destroying it logs no error,
    // unlike one that was active without a controller.
    EXPECT_FALSE(log.Contains(LogType::Error, "NetEventHandler not in list"));
}

}  // namespace
