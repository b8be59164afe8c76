/*
 * Checks that a material keeps its values under property names, with floats apart from colours,
 * and that a material registered under a resource path comes back from a typed load.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/testing/EngineFixture.h"

namespace {

class MaterialTest : public engine::testing::EngineFixture {};

TEST_F(MaterialTest, PropertiesAreSetOrAbsentByName) {
    engine::Material material("Mat_Glow");
    EXPECT_EQ(material.name(), "Mat_Glow");
    EXPECT_FALSE(material.GetFloat("_FillPhase"));
    EXPECT_FALSE(material.HasProperty("_FillPhase"));
    material.SetFloat("_FillPhase", 0.5f);
    material.SetColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(material.GetFloat("_FillPhase"), 0.5f);
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_EQ(material.GetColor("_Color")->r, 1);
    // A float and a colour of one name are different properties.
    EXPECT_FALSE(material.GetColor("_FillPhase"));
}

TEST_F(MaterialTest, LoadedByPathAsItsOwnType) {
    auto material = std::make_shared<engine::Material>("Mat_GreyScale");
    engine::Resources::Register("Shaders/Mat_GreyScale", material);
    // Comparing the shared pointers shows that the load hands out the registered object itself,
    // not an equal copy.
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Shaders/Mat_GreyScale"), material);
    // A path with nothing registered yields null.
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Shaders/Missing"), nullptr);
}

}  // namespace
