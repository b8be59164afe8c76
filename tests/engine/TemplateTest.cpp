/*
 * Covers building scene trees from registered templates and copying live scene objects. A builder
 * function is registered under a path, Resources::LoadTemplate finds it by that path, and
 * Instantiate turns it into a new tree placed under an optional parent. The components in these
 * trees report back in two ways: probes append their lifecycle calls to the fixture's journal, and
 * Popup stores what it saw during Awake. Warnings are read from the log that comes with the engine
 * fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LifecycleProbe.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using lifecycle_test::Journal;
using lifecycle_test::Probe;
using ::testing::ElementsAre;

namespace {

class TemplateTest : public engine::testing::EngineFixture {
protected:
    // Registered builders hold a bare pointer to this, so it has to live as long as a test may
    // instantiate them; a fixture member does.
    Journal journal;
};

// Has no Clone override, unlike Link below, and the copying test depends on that: a Popup is left
// out of the copy with a warning.
struct Popup : Behaviour {
    Ref<SceneObject> m_GoContent;
    Ref<Probe> m_OkProbe;
    int m_Value = 0;
    // What Awake saw: the tree is whole, wired and attached.
    std::string parentAtAwake;
    bool wiredAtAwake = false;
    void Awake() override {
        // Broken is instantiated with no parent given, so the pointer is tested before its name is
        // read.
        parentAtAwake = sceneObject()->parent() ? sceneObject()->parent()->name() : "";
        wiredAtAwake = m_GoContent && m_OkProbe;
    }
};

// A copyable component: Clone copies it and remaps its handles.
struct Link : Component {
    Ref<SceneObject> target;
    int value = 0;
    std::unique_ptr<Component> Clone(CloneMap& map) const override {
        // The copy constructor carries over value and target alike, so at this point the copy's
        // target is still the source's. Remap then redirects it if it refers to something inside
        // the copied tree; a handle to an object outside stays as it was.
        auto copy = std::make_unique<Link>(*this);
        map.Remap(copy->target);
        return copy;
    }
};

void RegisterPopup(Journal* journal) {
    // The pointer is captured by value here and in the nested builders, so they stay usable after
    // RegisterPopup has returned.
    Templates::Register("Prefabs/Common/PopupMessage", [journal](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<Popup>([](Popup& p) { p.m_Value = 7; });
        // Both paths name children that are declared further down, so wiring has to wait until the
        // tree is built. A path starts at the object that holds the component, and a Ref to a
        // component type picks that component on the object found.
        b.Ref(&Popup::m_GoContent, "Content");
        b.Ref(&Popup::m_OkProbe, "Content/ButtonOk");
        b.Child("Content", [journal](TreeBuilder& c) {
            c.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {600, 300});
            c.Child("ButtonOk", [journal](TreeBuilder& ok) { ok.Add<Probe>(Probe::Into(journal, "ok")); });
            c.Child("Hint",
                    [journal](TreeBuilder& h) { h.Active(false).Add<Probe>(Probe::Into(journal, "hint")); });
        });
    });
}

TEST_F(TemplateTest, InstantiateBuildsTheWholeTreeThenRunsTheLifecycle) {
    RegisterPopup(&journal);
    auto tpl = Resources::LoadTemplate("Prefabs/Common/PopupMessage");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->name(), "PopupMessage");
    // Loading alone builds nothing that runs: no probe has written to the journal yet.
    EXPECT_TRUE(journal.empty());

    auto* canvas = SceneObject::CreateUi("Canvas");
    SceneObject* popup = Instantiate(tpl, canvas);
    ASSERT_NE(popup, nullptr);
    // The name comes from the last segment of the template path, with "(Clone)" added.
    EXPECT_EQ(popup->path(), "Canvas/PopupMessage(Clone)");
    auto* p = popup->Get<Popup>();
    EXPECT_EQ(p->m_Value, 7);
    EXPECT_EQ(p->parentAtAwake, "Canvas");
    EXPECT_TRUE(p->wiredAtAwake);
    EXPECT_EQ(p->m_GoContent.get(), popup->FindChild("Content"));
    EXPECT_EQ(popup->FindChild("Content")->transform()->anchoredPosition(), Vec2(0, 40));
    // The inactive child was never awoken.
    EXPECT_THAT(journal, ElementsAre("ok.Awake", "ok.OnEnable"));
    EXPECT_FALSE(popup->FindChild("Content/Hint")->activeSelf());

    // Each instantiation is a fresh tree.
    SceneObject* second = Instantiate(tpl, canvas);
    // Handles are wired per tree, so the second popup points at its own Content and not at the
    // first one's.
    EXPECT_NE(second->Get<Popup>()->m_GoContent.get(), p->m_GoContent.get());
}

TEST_F(TemplateTest, AMissingTemplateIsNullWithAWarning) {
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Common/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Prefabs/Common/Nothing"));
    // A null template gives a null object, so the result of a failed load can be passed straight
    // on.
    EXPECT_EQ(Instantiate(std::shared_ptr<const Template>()), nullptr);
}

TEST_F(TemplateTest, AWiringToAMissingPathWarnsAndLeavesTheFieldNull) {
    Templates::Register("Prefabs/Broken", [](TreeBuilder& b) {
        b.Add<Popup>();
        b.Ref(&Popup::m_GoContent, "Nowhere");
    });
    // A wiring that fails does not stop the build: the object is returned and just the one field
    // stays null.
    SceneObject* o = Instantiate(Resources::LoadTemplate("Prefabs/Broken"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "Broken(Clone)");
    EXPECT_FALSE(o->Get<Popup>()->m_GoContent);
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"Nowhere\""));
}

TEST_F(TemplateTest, InstantiatingWithAWorldPlacement) {
    // The name set in the builder wins over the path, which gives "Spark(Clone)" and not
    // "Effect(Clone)".
    Templates::Register("Prefabs/Effect", [](TreeBuilder& b) { b.Name("Spark").Position({1, 2, 0}); });
    auto* parent = SceneObject::Create("Battle");
    parent->transform()->SetLocalPosition({100, 0, 0});
    auto tpl = Resources::LoadTemplate("Prefabs/Effect");
    // By default the template's position is local to the parent, so x is 100 + 1 = 101. With the
    // flag set it is kept as a world position, and x stays 1 under the same parent.
    EXPECT_EQ(Instantiate(tpl, parent)->transform()->position(), Vec3(101, 2, 0));
    EXPECT_EQ(Instantiate(tpl, parent, true)->transform()->position(), Vec3(1, 2, 0));
    // An explicit placement is in world space too and replaces the template's own position; the
    // angle is in degrees about z.
    SceneObject* placed = Instantiate(tpl, Vec3(50, 60, 0), 90.f, parent);
    EXPECT_EQ(placed->name(), "Spark(Clone)");
    EXPECT_EQ(placed->transform()->position(), Vec3(50, 60, 0));
    EXPECT_NEAR(placed->transform()->eulerAngles().z, 90, 1e-3);
}

TEST_F(TemplateTest, CopyingAnInSceneObjectRemapsHandlesIntoTheCopy) {
    auto* outside = SceneObject::Create("Outside");
    auto* cell = SceneObject::Create("Cell");
    auto* icon = SceneObject::Create("Icon", cell);
    icon->SetActive(false);
    auto* toIcon = cell->Add<Link>();
    toIcon->target = icon;
    toIcon->value = 5;
    auto* toOutside = icon->Add<Link>();
    toOutside->target = outside;
    cell->Add<Popup>();  // cannot be cloned

    auto* list = SceneObject::Create("List");
    SceneObject* copy = Instantiate(*cell, list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->path(), "List/Cell(Clone)");
    SceneObject* copiedIcon = copy->FindChild("Icon");
    ASSERT_NE(copiedIcon, nullptr);
    EXPECT_FALSE(copiedIcon->activeSelf());
    EXPECT_EQ(copy->Get<Link>()->value, 5);
    // The two links show both sides of remapping: the one that pointed at the source's Icon now
    // points at the copied Icon, while the one that pointed at Outside still does.
    EXPECT_EQ(copy->Get<Link>()->target.get(), copiedIcon);
    EXPECT_EQ(copiedIcon->Get<Link>()->target.get(), outside);
    EXPECT_EQ(copy->Get<Popup>(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Popup on Cell cannot be cloned"));
}

}  // namespace
