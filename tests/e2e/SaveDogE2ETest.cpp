// The draw-a-line game opened by content: a placeholder row naming the play field opens it in the Lua
// feature scene; played with the pointer driver over the engine's own bodies and casts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "frame/base/FrameTemplates.h"
#include "lua/LuaHotFix.h"
#include "lua/LuaPlaceholder.h"
#include "lua/LuaPlaceholderInfo.h"
#include "lua/savedog/GameSaveDogControll.h"
#include "lua/savedog/Line.h"
#include "lua/savedog/SDPopupEndGame.h"
#include "lua/savedog/SaveDogTemplates.h"
#include "state/context/StaticData.h"

namespace {

class SaveDogE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        LuaTemplates::RegisterAll();
    }

    engine::Vec2 Screen(engine::Vec2 world) const {
        return engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0}).xy();
    }
    static SDPopupEndGame* Popup() {
        for (auto* p : engine::SceneObject::FindAll<SDPopupEndGame>())
            if (!engine::Ref<SDPopupEndGame>(p).IsDestroying()) return p;
        return nullptr;
    }
    std::vector<std::string> GameLog() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.text.starts_with("GameSaveDog: ") && !line.text.starts_with("GameSaveDog: hit"))
                out.push_back(line.text);
        return out;
    }
};

TEST_F(SaveDogE2ETest, APlaceholderRowOpensThePlayFieldWhichPlaysToItsEndPopup) {
    auto row = std::make_shared<LuaPlaceholderInfo>();
    row->m_Name = "Save the dog";
    row->m_Status = 1;
    row->m_PathRes = SaveDogTemplates::kPlayField;
    StaticData::m_LuaPlaceHolderInfo = row;
    engine::SceneManager::LoadScene(LuaScene::kSceneName);
    RunFrames(3);
    auto* game = engine::SceneObject::FindFirst<GameSaveDogControll>();
    ASSERT_TRUE(game);
    EXPECT_FALSE(IsActive("ButtonBack"));
    EXPECT_EQ(GameSaveDogControll::mainGameState, GameSaveDogState::waitDraw);

    // A tap: no stroke, play starts, an enemy reaches the character.
    PressAt(Screen({3, 3}));
    RunFrames(1);
    Release();
    RunFrames(1);
    EXPECT_EQ(GameSaveDogControll::mainGameState, GameSaveDogState::onPlayIdle);
    ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; }, 64 * 12));
    EXPECT_EQ(Popup()->textState->text(), "LOSE");
    EXPECT_FALSE(Popup()->buttonNextLevel->sceneObject()->activeInHierarchy());

    // Replay, by the pointer.
    ASSERT_TRUE(Click(Popup()->buttonReplay->sceneObject()->path()));
    RunFrames(1);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(GameSaveDogControll::mainGameState, GameSaveDogState::waitDraw);

    // A stroke drawn under the character: play starts with the stroke falling.
    PressAt(Screen({-2, -1}));
    RunFrames(1);
    for (int i = 1; i <= 20; ++i) {
        MoveTo(Screen({-2 + 0.2f * float(i), -1.2f}));
        RunFrames(1);
    }
    Release();
    RunFrames(1);
    EXPECT_EQ(GameSaveDogControll::mainGameState, GameSaveDogState::onPlayIdle);
    auto lines = engine::SceneObject::FindAll<Line>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GE(lines[0]->pointsCount, 10);
    const float startY = lines[0]->transform()->position().y;
    // The countdown, each value as it first shows: the first play's countdown, stopped by its end,
    // never counts along.
    std::vector<std::string> counts;
    auto countdown = [&] {
        const std::string shown = game->textCountTime->text();
        if (shown != " " && (counts.empty() || counts.back() != shown)) counts.push_back(shown);
    };
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        countdown();
    }
    EXPECT_LT(lines[0]->transform()->position().y, startY);
    ASSERT_TRUE(RunUntil(
        [&] {
            countdown();
            return Popup() != nullptr;
        },
        64 * 12));
    // The enemies reach the character six seconds in; the countdown went one a second until then.
    EXPECT_EQ(Popup()->textState->text(), "LOSE");
    EXPECT_EQ(counts, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4"}));
    EXPECT_EQ(GameLog(), (std::vector<std::string>{"GameSaveDog: level 1, state waitDraw",
                                                   "GameSaveDog: state onPlayIdle", "GameSaveDog: LOSE",
                                                   "GameSaveDog: level 1, state waitDraw",
                                                   "GameSaveDog: state onPlayIdle", "GameSaveDog: LOSE"}));
}

}  // namespace
