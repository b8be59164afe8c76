/*
 * Exercises the object tree: names and paths, search, sibling order, parenting, activation,
 * destruction, component lookup and weak references. Tests build small trees with
 * SceneObject::Create and mostly read the result at once, because structural changes apply
 * immediately. Destruction is the exception: Destroy only marks its target, and a frame has to run
 * before a Ref to it turns false.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LifecycleProbe.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using lifecycle_test::Journal;
using lifecycle_test::Probe;
using ::testing::ElementsAre;

namespace {

class SceneObjectTest : public engine::testing::EngineFixture {
protected:
    Journal journal;  // outlives the objects: the fixture's TearDown destroys them
};

// Two empty components that differ only in type, so a lookup can tell them apart by nothing else.
struct Marker : Component {};
struct OtherMarker : Component {};

// Lists the direct children in sibling order, which lets the order tests compare whole lists.
std::vector<std::string> Names(const SceneObject* parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent->childCount(); ++i) names.push_back(parent->GetChild(i)->name());
    return names;
}

TEST_F(SceneObjectTest, PathAndFindChildFollowExactNamesActiveOrNot) {
    auto* canvas = SceneObject::Create("Canvas");
    auto* popup = SceneObject::Create("PopupMessage", canvas);
    auto* ok = SceneObject::Create("ButtonOk", popup);
    // Switched off before the lookups, which shows that path and FindChild ignore the active
    // state, unlike Find.
    popup->SetActive(false);
    EXPECT_EQ(ok->path(), "Canvas/PopupMessage/ButtonOk");
    EXPECT_EQ(canvas->FindChild("PopupMessage/ButtonOk"), ok);
    EXPECT_EQ(canvas->FindChild("PopupMessage"), popup);
    EXPECT_EQ(canvas->FindChild("ButtonOk"), nullptr);  // not a direct child
    EXPECT_EQ(canvas->FindChild("popupmessage"), nullptr);
}

TEST_F(SceneObjectTest, FindTakesTheFirstActiveMatchOverSceneRootsThenPersistentRoots) {
    struct Case {
        const char* query;
        const char* expectedPath;  // null: no match
    };
    // Created first and under the same name, so creation order cannot be what lets the scene's
    // Canvas win.
    auto* persistent = SceneObject::Create("Canvas");
    DontDestroyOnLoad(persistent);
    SceneObject::Create("Dropdown List", persistent);
    auto* scene = SceneObject::Create("Canvas");
    auto* hidden = SceneObject::Create("Hidden", scene);
    hidden->SetActive(false);
    // The inner Create returns the new parent. Panel is made before Other, so its Label is the one
    // a bare "Label" query meets first.
    SceneObject::Create("Label", SceneObject::Create("Panel", scene));
    SceneObject::Create("Label", SceneObject::Create("Other", scene));

    const Case cases[] = {
        {"Canvas", "Canvas"},  // the scene's comes first
        {"Dropdown List", "Canvas/Dropdown List"},
        {"Label", "Canvas/Panel/Label"},  // depth first, children in order
        {"Other/Label", "Canvas/Other/Label"},
        {"/Canvas/Panel", "Canvas/Panel"},
        {"/Panel", nullptr},  // a leading slash starts at a root
        {"Hidden", nullptr},  // inactive objects are not found
        {"Missing", nullptr},
    };
    for (const Case& c : cases) {
        SceneObject* found = SceneObject::Find(c.query);
        if (!c.expectedPath) {
            EXPECT_EQ(found, nullptr) << c.query;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.query;
        EXPECT_EQ(found->path(), c.expectedPath) << c.query;
    }
    // Both canvases give the path "Canvas/Dropdown List", so only the parent pointer proves which
    // tree the match came from.
    EXPECT_EQ(SceneObject::Find("Dropdown List")->parent(), persistent);
}

TEST_F(SceneObjectTest, SiblingOrderMoves) {
    auto* parent = SceneObject::Create("P");
    auto* a = SceneObject::Create("a", parent);
    SceneObject::Create("b", parent);
    auto* c = SceneObject::Create("c", parent);
    a->MoveToLast();
    EXPECT_THAT(Names(parent), ElementsAre("b", "c", "a"));
    c->MoveToFirst();
    EXPECT_THAT(Names(parent), ElementsAre("c", "b", "a"));
    // The index is the place in the resulting list: from c, b, a the object a lands at 1, giving
    // c, a, b.
    a->SetSiblingIndex(1);
    EXPECT_THAT(Names(parent), ElementsAre("c", "a", "b"));
    EXPECT_EQ(a->siblingIndex(), 1);
    // An index past the end is clamped to the last place, 2 among three children.
    a->SetSiblingIndex(99);
    EXPECT_EQ(a->siblingIndex(), 2);
}

TEST_F(SceneObjectTest, DestroyingChildrenThenDetachingEmptiesTheParentAtOnce) {
    auto* parent = SceneObject::Create("List");
    std::vector<Ref<SceneObject>> cells;
    for (const char* n : {"c1", "c2"}) cells.emplace_back(SceneObject::Create(n, parent));
    // Counting upwards works because Destroy leaves the children attached until the frame ends.
    // Were they removed at once, the indices would shift and c2 would be skipped.
    for (int i = 0; i < parent->childCount(); ++i) Destroy(parent->GetChild(i));
    // Detaching turns the cells into roots without cancelling their pending destruction, so the
    // parent can be refilled in the same frame.
    parent->DetachChildren();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_TRUE(cells[0]);
    EXPECT_EQ(cells[0]->parent(), nullptr);
    RunFrames(1);
    EXPECT_FALSE(cells[0]);
    EXPECT_FALSE(cells[1]);
}

TEST_F(SceneObjectTest, ReparentingKeepsLocalOrWorldPlacement) {
    auto* a = SceneObject::Create("A");
    a->transform()->SetLocalPosition({100, 0, 0});
    auto* b = SceneObject::Create("B");
    b->transform()->SetLocalPosition({10, 20, 0});
    auto* c = SceneObject::Create("C");
    c->transform()->SetLocalPosition({10, 20, 0});
    // By default the local position is kept and the object moves on screen: 100 + 10 = 110 across.
    b->SetParent(a);
    // With true the world position is kept and the local one recomputed: 10 - 100 = -90 across.
    c->SetParent(a, true);
    EXPECT_EQ(b->transform()->position(), Vec3(110, 20, 0));
    EXPECT_EQ(c->transform()->position(), Vec3(10, 20, 0));
    EXPECT_EQ(c->transform()->localPosition(), Vec3(-90, 20, 0));
    // B already sits under A, so accepting this would close a loop. The call leaves A a root and
    // logs an error.
    a->SetParent(b);  // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "SetParent"));
}

TEST_F(SceneObjectTest, ReparentingUnderAnInactiveParentDeactivates) {
    auto* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    auto* o = SceneObject::Create("O");
    o->Add<Probe>(&journal, "o");
    // The object was active when the probe was added, so Awake and OnEnable have already run.
    // Moving it under an inactive parent adds OnDisable, while its own active flag stays set.
    o->SetParent(hidden);
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_TRUE(o->activeSelf());
    EXPECT_THAT(journal, ElementsAre("o.Awake", "o.OnEnable", "o.OnDisable"));
}

TEST_F(SceneObjectTest, ComponentLookupsByType) {
    auto* root = SceneObject::Create("Root");
    auto* child = SceneObject::Create("Child", root);
    auto* hidden = SceneObject::Create("Hidden", root);
    hidden->SetActive(false);
    auto* onRoot = root->Add<Marker>();
    auto* onChild = child->Add<Marker>();
    auto* onHidden = hidden->Add<Marker>();
    auto* other = child->Add<OtherMarker>();

    EXPECT_EQ(root->Get<Marker>(), onRoot);
    EXPECT_EQ(root->Get<OtherMarker>(), nullptr);
    EXPECT_EQ(root->FindInChildren<OtherMarker>(), other);
    EXPECT_EQ(root->FindInChildren<Marker>(), onRoot);  // self first
    // Inactive objects are left out unless the argument is true. Results come parent first, then
    // children in order.
    EXPECT_EQ(root->FindAllInChildren<Marker>(), (std::vector<Marker*>{onRoot, onChild}));
    EXPECT_EQ(root->FindAllInChildren<Marker>(true), (std::vector<Marker*>{onRoot, onChild, onHidden}));
    EXPECT_EQ(child->FindInParents<Marker>(), onChild);
    EXPECT_EQ(child->FindInParents<OtherMarker>(), other);
    EXPECT_EQ(hidden->FindInChildren<Marker>(), nullptr);  // inactive itself
    // The search over all objects skips inactive ones too, so onHidden is missing.
    EXPECT_EQ(SceneObject::FindAll<Marker>(), (std::vector<Marker*>{onRoot, onChild}));
    EXPECT_EQ(SceneObject::FindFirst<OtherMarker>(), other);
    EXPECT_EQ(child->Get<Transform>(), child->transform());
}

TEST_F(SceneObjectTest, RefsFollowTheLifeOfTheirTarget) {
    auto* o = SceneObject::Create("A");
    auto* m = o->Add<Marker>();
    Ref<Component> asComponent(m);
    Ref<Marker> marker(m);
    Ref<Marker> empty;
    // As gives a typed reference when the target is of that type and an empty one otherwise.
    EXPECT_EQ(asComponent.As<Marker>().get(), m);
    EXPECT_EQ(asComponent.As<OtherMarker>().get(), nullptr);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(marker == m);
    Destroy(o);
    // Between Destroy and the end of the frame the target still exists: the reference stays true
    // and only IsDestroying tells that it is going away.
    EXPECT_TRUE(marker.IsDestroying());
    EXPECT_TRUE(marker);
    RunFrames(1);
    EXPECT_FALSE(marker);
    EXPECT_FALSE(asComponent);
    EXPECT_EQ(marker.get(), nullptr);
}

TEST_F(SceneObjectTest, ReceiversAreCalledByNameWithTheirArgument) {
    // Registers its receivers in Awake, which runs inside Add because the object is active, so
    // they are ready for the calls that follow.
    struct Host : Behaviour {
        std::vector<std::string> got;
        void Awake() override {
            // std::get asks for exactly this type, so caller and receiver must agree on what the
            // argument holds.
            AddReceiver("OnHit", [this](const ReceiverArg& a) { got.push_back(std::get<std::string>(a)); });
            AddReceiver("OnCount",
                        [this](const ReceiverArg& a) { got.push_back(std::to_string(std::get<int>(a))); });
        }
    };
    auto* o = SceneObject::Create("Figure");
    auto* h = o->Add<Host>();
    // The literal is wrapped in std::string because that is the type the OnHit receiver takes out.
    o->CallReceiver("OnHit", std::string("left"));
    o->CallReceiver("OnCount", 3);
    EXPECT_THAT(h->got, ElementsAre("left", "3"));
    // Checked before the failing call, so the single warning counted below belongs to the missing
    // name.
    EXPECT_FALSE(log.Contains(LogType::Warning, "CallReceiver"));
    o->CallReceiver("OnMissing");
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no receiver \"OnMissing\" on Figure"));
}

TEST_F(SceneObjectTest, DontDestroyOnLoadMakesAPersistentRoot) {
    auto* parent = SceneObject::Create("Scene");
    auto* o = SceneObject::Create("Network", parent);
    DontDestroyOnLoad(o);
    EXPECT_TRUE(log.Contains(LogType::Warning, "had a parent"));
    EXPECT_EQ(o->parent(), nullptr);
    EXPECT_TRUE(o->isPersistent());
    EXPECT_FALSE(parent->isPersistent());
    // The object has left the scene's roots, and its former parent stays behind as the only one.
    EXPECT_TRUE(SceneManager::GetActiveScene().roots() == std::vector<SceneObject*>{parent});
}

}  // namespace
