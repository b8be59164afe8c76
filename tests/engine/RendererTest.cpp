/*
 * Checks the order in which renderers are drawn, the properties set on a single renderer, and the
 * fallback for an unknown sorting layer. The fixture creates renderers with a layer and an order,
 * then reads the global draw order back as names, first drawn first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/SortingGroup.h"
#include "engine/SortingLayers.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class RendererTest : public engine::testing::EngineFixture {
protected:
    Renderer* Make(const std::string& name, SceneObject* parent, const std::string& layer, int order) {
        Renderer* r = SceneObject::Create(name, parent)->Add<Renderer>();
        r->SetSortingLayer(layer);
        r->SetSortingOrder(order);
        return r;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (Renderer* r : Renderer::DrawOrder()) names.push_back(r->name());
        return names;
    }
};

TEST_F(RendererTest, SortingGroupsOrderTheirSubtreeAsOne) {
    // The position in this list is the layer's rank, so whatever is in Character is drawn after
    // Default.
    SortingLayers::Define({"Default", "Character"});
    Make("Back", nullptr, "Default", 0);
    Make("Front", nullptr, "Character", 5);
    Make("Tie", nullptr, "Default", 0);  // equal keys: tree order

    // A hero: its parts sort inside the group, the group among the rest at (Character, 3).
    SceneObject* hero = SceneObject::Create("Hero");
    SortingGroup* group = hero->Add<SortingGroup>();
    group->SetSortingLayer("Character");
    group->SetSortingOrder(3);
    Make("Weapon", hero, "Character", 100);
    Make("Body", hero, "Default", 0);

    // Weapon's order of 100 counts only within the group. Outside it the group's 3 is compared
    // with Front's 5, so the whole hero comes before Front.
    EXPECT_THAT(Order(), ElementsAre("Back", "Tie", "Body", "Weapon", "Front"));

    group->SetSortingOrder(9);
    EXPECT_THAT(Order(), ElementsAre("Back", "Tie", "Front", "Body", "Weapon"));

    group->SetEnabled(false);  // parts sort on their own again
    // Body now ties with Back and Tie at (Default, 0) and follows them in tree order, while
    // Weapon's 100 puts it after Front's 5.
    EXPECT_THAT(Order(), ElementsAre("Back", "Tie", "Body", "Front", "Weapon"));
}

TEST_F(RendererTest, PropertyBlockOverridesByName) {
    Renderer* r = Make("R", nullptr, "Default", 0);
    // A property that was not set reads as no value rather than as 0.
    EXPECT_EQ(r->GetFloat("_FillPhase"), std::nullopt);
    r->SetFloat("_FillPhase", 0.5f);
    r->SetColor("_Color", Color(1, 0, 0, 1));
    EXPECT_EQ(r->GetFloat("_FillPhase"), 0.5f);
    EXPECT_EQ(r->GetColor("_Color"), Color(1, 0, 0, 1));
    r->ClearProperties();
    EXPECT_EQ(r->GetColor("_Color"), std::nullopt);
}

TEST_F(RendererTest, UnknownLayerIsDefault) {
    Renderer* r = Make("R", nullptr, "Nowhere", 0);
    EXPECT_EQ(r->sortingLayer(), "Default");
    // The warning is logged while the helper sets the layer, and the fixture's log has kept it.
    EXPECT_TRUE(log.Contains(LogType::Warning, "Nowhere"));
}

}  // namespace
