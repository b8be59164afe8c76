// The spin chooser, reached as scripts reach it: ShowUp opens it, and its two choices take the lucky
// spin's gateway (always open) and the super spin's (level 80 or VIP above 2).
#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "lua/LuaEnv.h"
#include "shop/LuckySpinScene.h"
#include "shop/PopupChooseSpin.h"
#include "shop/ShopTestSupport.h"
#include "shop/SuperLuckySpinScene.h"
#include "state/context/GameContext.h"

namespace {

class PopupChooseSpinTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        PopupChooseSpin::RegisterTemplate();
        LuckySpinScene::RegisterScene();
        SuperLuckySpinScene::RegisterScene();
        // {0} takes the level and {1} the VIP level, which makes the refusal below read "Level 80
        // or VIP 3".
        UseWords({{"MSG_REQUIRE_VIP_OR_LEVEL", "Level {0} or VIP {1}"}});
    }
    // Runs the script in an environment of its own and gives a scene change three frames to
    // finish. The name is returned as a copy, so it can be compared after later scene changes.
    std::string SceneAfter(const char* script) {
        auto env = LuaEnv::Create();
        EXPECT_TRUE(env->Run(script, "choose")) << script;
        RunFrames(3);
        return std::string(engine::SceneManager::GetActiveScene().name());
    }
};

TEST_F(PopupChooseSpinTest, ScriptsOpenItAndItsChoicesTakeTheGateways) {
    auto env = LuaEnv::Create();
    ASSERT_TRUE(env->Run("chooser = PopupChooseSpin.ShowUp()", "open"));
    RunFrames(1);
    ASSERT_NE(engine::SceneObject::FindFirst<PopupChooseSpin>(), nullptr);

    // Both conditions of the super spin fail here, so the scene must stay as it was.
    GameContext::GetIntance().m_PlayerLevel = 10;
    GameContext::GetIntance().m_LevelVIP = 0;
    const std::string before(engine::SceneManager::GetActiveScene().name());
    EXPECT_EQ(SceneAfter("PopupChooseSpin.ShowUp():SuperCasinoClick()"), before);
    EXPECT_EQ(Toast::LastText(), "Level 80 or VIP 3");
    // The same level 10 is enough for the lucky spin, which has no such check.
    EXPECT_EQ(SceneAfter("PopupChooseSpin.ShowUp():CasinoClick()"), LuckySpinScene::kSceneName);
    // Exactly 80 passes while VIP is still 0: one condition is enough.
    GameContext::GetIntance().m_PlayerLevel = 80;
    EXPECT_EQ(SceneAfter("PopupChooseSpin.ShowUp():SuperCasinoClick()"), SuperLuckySpinScene::kSceneName);
}

}  // namespace
