// The small buttons of the battle test screens: the skill button's toggle, grey off picture and level
// mark, its description shown on the scene that is open while it is held, and the saved-team mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/PointerEvents.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/widgets/ToggleScript.h"
#include "tools/ButtonSaveTeam.h"
#include "tools/ButtonSkillInforTest.h"

namespace {

// Builds a skill button from a small template and drives it by its own methods: SetSkillInfo for
// what it shows, the pointer calls for its description. The description goes to handlers
// registered by scene name, and the button picks the pair by the scene that is open, so that test
// opens empty scenes under chosen names and logs the calls. The saved-team mark is put together by
// hand from two plain objects.
constexpr const char* kButtonPath = "Test/ButtonSkillInforTest";

class TestScreenButtonsTest : public ToolsFixture {
protected:
    // The base set-up comes first because the button is placed on its canvas. The template must be
    // registered before LoadTemplate asks for it.
    void SetUp() override {
        ToolsFixture::SetUp();
        engine::Templates::Register(kButtonPath, [](engine::TreeBuilder& b) {
            b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
            ButtonSkillInforTest::Build(b, "");
        });
        button = engine::Instantiate(engine::Resources::LoadTemplate(kButtonPath), canvas)->Get<ButtonSkillInforTest>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // toggle without checking it.
        ASSERT_NE(button->m_Toggle.get(), nullptr);
    }
    // The name carries the level, so a logged description shows which skill reached the handler:
    // level 2 reads "Skill 2".
    static SkillInfo Skill(bool active, int level) {
        SkillInfo info(1, 7);
        info.m_Active = active;
        info.m_SkillLevel = level;
        info.m_SkillName = "Skill " + std::to_string(level);
        return info;
    }
    // The scene is registered empty since the tests need nothing but its name. Loading it takes
    // the objects of the scene before with it, so a pointer such as button is stale afterwards.
    void OpenScene(const std::string& name) {
        engine::SceneManager::Register(name, [](engine::SceneBuilder&) {});
        engine::SceneManager::LoadScene(name);
        RunFrames(1);
    }

    ButtonSkillInforTest* button = nullptr;
};

TEST_F(TestScreenButtonsTest, TheSkillButtonShowsItsStateAndLevel) {
    struct Case {
        bool active;
        int level;
        bool on;
        bool levelShown;
        const char* levelText;
    };
    // Level 1 shows no mark, higher levels show their number, whether the skill is active or not.
    // The rows run on one button, so each must also undo what the row before it left on.
    const Case cases[] = {{true, 1, true, false, ""}, {false, 2, false, true, "2"}, {true, 3, true, true, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        button->SetSkillInfo(Skill(c.active, c.level));
        EXPECT_EQ(button->m_Toggle->m_IsOn, c.on);
        EXPECT_EQ(button->m_ImageIconOn->sceneObject()->activeSelf(), c.on);
        EXPECT_EQ(button->m_ImageIconOff->sceneObject()->activeSelf(), !c.on);
        EXPECT_EQ(button->m_GoLevel->activeSelf(), c.levelShown);
        if (c.levelShown) {
            EXPECT_EQ(button->m_TextLevel->text(), c.levelText);
        }
        EXPECT_NE(button->m_ImageIconOff->material(), nullptr) << "the off picture is grey";
    }
}

TEST_F(TestScreenButtonsTest, HoldingTheButtonShowsTheDescriptionOnTheOpenBattleTestScene) {
    std::vector<std::string> seen;
    // Both hosts write to one list with their scene's name in front, so a call to the wrong host
    // shows up as a wrong line rather than a missing one.
    for (const char* scene : {ButtonSkillInforTest::kSceneV1, ButtonSkillInforTest::kSceneV2})
        ButtonSkillInforTest::SetDescHost(
            scene, {[&seen, scene](const SkillInfo& info) { seen.push_back(std::string(scene) + " show " + info.m_SkillName); },
                    [&seen, scene] { seen.push_back(std::string(scene) + " hide"); }});
    struct Case {
        const char* scene;
        const char* host;
    };
    // A scene that is neither of the two battle test scenes falls back to the V2 host, as the last
    // row shows.
    const Case cases[] = {{"BattleTest", "BattleTest"}, {"BattleTestV2", "BattleTestV2"}, {"Elsewhere", "BattleTestV2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        OpenScene(c.scene);
        // Cleared after the scene has opened, so the list holds just what this press caused.
        seen.clear();
        // The scene load took the fixture's canvas with it.
        button = engine::Instantiate(engine::Resources::LoadTemplate(kButtonPath), nullptr)->Get<ButtonSkillInforTest>();
        button->SetSkillInfo(Skill(true, 2));
        button->OnPointerDown(engine::PointerEvent{});
        button->OnPointerUp(engine::PointerEvent{});
        EXPECT_EQ(seen, (std::vector<std::string>{std::string(c.host) + " show Skill 2", std::string(c.host) + " hide"}));
    }
}

TEST_F(TestScreenButtonsTest, TheSavedTeamMarkShowsTheTickOnlyForATeamWithHeroes) {
    engine::SceneObject* go = engine::SceneObject::CreateUi("Mark", canvas);
    auto* mark = go->Add<ButtonSaveTeam>();
    mark->m_GoNull = engine::SceneObject::CreateUi("Null", go);
    mark->m_GoTick = engine::SceneObject::CreateUi("Tick", go);
    struct Case {
        std::vector<int> heroes;
        bool tick;
    };
    // The same mark takes the rows in turn, and the final empty team checks that a tick once shown
    // goes off again.
    const Case cases[] = {{{}, false}, {{5}, true}, {{1, 2, 3}, true}, {{}, false}};
    for (const Case& c : cases) {
        mark->SetInforButton(c.heroes);
        EXPECT_EQ(mark->m_GoTick->activeSelf(), c.tick);
        EXPECT_EQ(mark->m_GoNull->activeSelf(), !c.tick);
    }
}

}  // namespace
