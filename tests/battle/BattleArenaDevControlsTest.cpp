// The developer controls of the battle: the made-up effect lists, the test events they make, the
// battle one event a press, pause and resume, and the frame counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleScreensFixture.h"
#include "battle/record/BattleData.h"
#include "battle/record/BattleEvent.h"
#include "battle/record/HeroBattleEffect.h"
#include "battle/replay/BattleArena.h"
#include "battle/replay/BattleScene.h"
#include "battle/ui/PopupBattleEnd.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "state/context/Constants.h"

namespace {

// "team:slot:id[data,...]" per effect, in order.
std::string Describe(const std::vector<HeroBattleEffect>& effects) {
    // Each effect ends with a space, the last one too, so expected strings need the trailing
    // space. Team 2, slot 0, effect 3 with data 100 and -200 gives "2:0:3[100,-200] ", and an
    // effect without data keeps its empty brackets.
    std::string out;
    for (const auto& e : effects) {
        out += std::to_string(e.m_TeamId) + ":" + std::to_string(e.m_SlotIndex) + ":" +
               std::to_string(e.m_EffectId) + "[";
        for (size_t i = 0; i < e.m_EffectData.size(); ++i)
            out += (i ? "," : "") + std::to_string(e.m_EffectData[i]);
        out += "] ";
    }
    return out;
}

class BattleArenaDevControlsTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        BattleScene::RegisterScene();
        // Cleared so that a test which finds the flag set knows that opening the battle did it.
        Constants::DEBUG_BATTLE = false;
    }
    BattleScene* OpenDeveloperRun() {
        // Without a record the scene opens as a developer run. The pointer is static, so it has to
        // be cleared before the scene loads.
        StaticData::m_ListBattleData = nullptr;
        Load(BattleScene::kSceneName);
        auto* scene = engine::SceneObject::Find("Scene")->Get<BattleScene>();
        arena = scene->m_BattleArena.get();
        // Replaces the step that turns an event into actions. The event is copied into the list
        // and no actions are returned, so tests see what the controls produce without any of it
        // being played.
        arena->m_GenChainAction = [this](BattleArena&, const BattleEvent& e) {
            events.push_back(e);
            return BattleAction::ActionList{};
        };
        return scene;
    }
    BattleArena* arena = nullptr;
    std::vector<BattleEvent> events;
};

// With one target the hit point loss is followed by effect 62, whose sign follows the flag. With
// two targets only the losses are listed, one for each target in order.
TEST_F(BattleArenaDevControlsTest, TheEffectListBuildersGiveTheirEffectsPerTarget) {
    BattleArena a;
    const std::vector<HeroFieldInfo> one{{2, 0}}, two{{1, 0}, {1, 2}};
    const struct {
        std::vector<HeroBattleEffect> made;
        const char* expected;
    } cases[] = {
        {a.GenListHpLostEff(one, true), "2:0:3[100,-200] 2:0:62[] "},
        {a.GenListHpLostEff(one, false), "2:0:3[100,-200] 2:0:-62[] "},
        {a.GenListHpLostEff(two, true), "1:0:3[100,-200] 1:2:3[100,-200] "},
        {a.GenListDebuffRageEff(two), "1:0:5[100,-199] 1:2:5[100,-199] "},
        {a.AddListBattleVFXEffect(50, one, true), "2:0:-50[] "},
        {a.AddListBattleVFXEffect(3, one, false), "2:0:3[500,200] "},
        {a.GenListHpLostToDeathEff(one), "2:0:3[0,-2000,2] "},
        {a.GenListHpLostEffNoBattleEffect(one), "2:0:3[100,-200] 2:0:3[100,-400] 2:0:0[] "},
        {a.GenListRageBuffEff(one), "2:0:5[500,200] "},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(c.made), c.expected);

    // The chosen id takes the place of 62 and brings the data -100. In the list without a battle
    // effect the id stays 0, yet the same data is attached.
    a.m_SkillEffectTest = 12;  // a buff or debuff id carries data
    EXPECT_EQ(Describe(a.GenListHpLostEff(one, false)), "2:0:3[100,-200] 2:0:-12[-100] ");
    EXPECT_EQ(Describe(a.GenListHpLostEffNoBattleEffect(one)),
              "2:0:3[100,-200] 2:0:3[100,-400] 2:0:0[-100] ");
    // 19 and 20 pin the upper end of the range: 19 still counts as a buff or debuff, 20 no longer
    // does.
    EXPECT_TRUE(BattleArena::IsSkillEffectTypeBuffDebuff(19));
    EXPECT_FALSE(BattleArena::IsSkillEffectTypeBuffDebuff(20));
}

TEST_F(BattleArenaDevControlsTest, PetButtonsMakeTheirEventsAndSideButtonsNeedASelectedHero) {
    BattleScene* scene = OpenDeveloperRun();
    EXPECT_TRUE(Constants::DEBUG_BATTLE);
    EXPECT_TRUE(Find("Canvas/GroupButtonTestSkill")->activeSelf());
    scene->ButtonTest1Click();  // no side, no selected hero: nothing
    scene->ButtonTest3Click();
    EXPECT_TRUE(events.empty());
    // The second pet button acts for team 2, so its targets and effects belong to team 1, here
    // slots 0 and 2.
    EXPECT_TRUE(Click("Canvas/GroupButtonTestSkill/ButtonPet2"));
    // Exactly one event also guards the access to the first element below.
    ASSERT_EQ(events.size(), 1u);
    const BattleEvent& e = events[0];
    EXPECT_EQ(e.m_HeroFieldInfoAction.m_TeamId, 2);
    EXPECT_EQ(e.m_HeroFieldInfoAction.m_SlotIndex, HeroFieldInfo::PET_SLOT);
    EXPECT_EQ(e.m_SkillIndex, 1);
    ASSERT_EQ(e.m_LstHeroFieldInfoTarget.size(), 2u);
    EXPECT_EQ(e.m_LstHeroFieldInfoTarget[1].m_SlotIndex, 2);
    ASSERT_EQ(e.m_ChainListEffect.CountNumOfListEffect(), 1);
    EXPECT_EQ(Describe(e.m_ChainListEffect.m_ListOfListEffect[0]), "1:0:3[100,-200] 1:2:3[100,-200] ");
}

TEST_F(BattleArenaDevControlsTest, NextTurnPlaysOneEventAPressThenEndsTheBattle) {
    OpenDeveloperRun();
    auto battle = std::make_shared<BattleData>();
    // Two default events are enough, because the replaced chain step only records them. Round 9
    // marks the second one, which proves that the presses advance through the list.
    battle->m_LstBattleEvent.resize(2);
    battle->m_LstBattleEvent[1].m_BattleRound = 9;
    arena->m_LstBattleData = {battle};
    arena->m_CurrentBattleData = battle;
    EXPECT_TRUE(Click("Canvas/ButtonNextTurn"));
    EXPECT_TRUE(Click("Canvas/ButtonNextTurn"));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].m_BattleRound, 9);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "---- Battle turn: 2/2"));
    // Playing the last event does not end the battle yet. Only the third press, which finds no
    // event left, opens the popup, and the index stays at 2.
    EXPECT_TRUE(engine::SceneObject::FindAll<PopupBattleEnd>().empty());
    EXPECT_TRUE(Click("Canvas/ButtonNextTurn"));
    EXPECT_EQ(engine::SceneObject::FindAll<PopupBattleEnd>().size(), 1u);
    EXPECT_EQ(arena->m_BattleEventIdx, 2);
}

TEST_F(BattleArenaDevControlsTest, StopFreezesAndResumeRunsAtNormalSpeed) {
    BattleScene* scene = OpenDeveloperRun();
    // Starts at 3 to show that resuming does not restore the earlier speed but sets 1.
    engine::Time::SetTimeScale(3);
    EXPECT_TRUE(Click("Canvas/GroupButtonTestSkill/BtnStop"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(scene->BtnStop->activeSelf());
    EXPECT_TRUE(scene->BtnResume->activeSelf());
    EXPECT_TRUE(Click("Canvas/GroupButtonTestSkill/BtnResume"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(scene->BtnStop->activeSelf());
    EXPECT_FALSE(scene->BtnResume->activeSelf());
}

TEST_F(BattleArenaDevControlsTest, TheFrameCounterShowsTheFramesOfEachSecond) {
    BattleScene* scene = OpenDeveloperRun();
    // Has to come before the scale is set, or the end of loading would overwrite it.
    RunFor(1);  // the loading ends and sets the replay speed
    engine::Time::SetTimeScale(1);
    RunFrames(1);
    scene->m_TextFps->SetText("");
    // Both counters are cleared together, so the measured second starts here and not somewhere in
    // the frames already run.
    scene->m_CountFrame = 0;
    scene->m_CountTime = 0;
    // A frame is 1/64 s, which floating point holds exactly, so 64 of them add up to 1 without
    // rounding. The counter needs more than one second, so the 65th frame triggers the text, is
    // counted in it and resets the count.
    RunFrames(64);  // exactly one second: not past it yet
    EXPECT_EQ(scene->m_TextFps->text(), "");
    RunFrames(1);
    EXPECT_EQ(scene->m_TextFps->text(), "FPS: 65");
    EXPECT_EQ(scene->m_CountFrame, 0);
}

}  // namespace
