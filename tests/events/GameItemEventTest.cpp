#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/EngineFixture.h"
#include "events/GameItemEvent.h"
#include "state/models/ModelObject.h"

namespace {

class GameItemEventTest : public engine::testing::EngineFixture {};

TEST_F(GameItemEventTest, AnEventItemCellShowsItsItemMarkAndLine) {
    engine::SceneObject* root = engine::SceneObject::CreateUi("Item");
    auto* cell = root->Add<GameItemEvent>();
    engine::SceneObject* done = engine::SceneObject::CreateUi("Done", root);
    engine::SceneObject* label = engine::SceneObject::CreateUi("Desc", root);
    label->SetActive(false);
    cell->m_GroupDoneEvent = done;
    cell->m_TextDesc = label->Add<engine::Text>();
    cell->SetActiveGroupDoneEvent(false);
    EXPECT_FALSE(done->activeSelf());
    cell->SetDesc("x2");
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(cell->m_TextDesc->text(), "x2");
    cell->FillData(ModelObject(), false);  // no cell wired: nothing happens
}

}  // namespace
