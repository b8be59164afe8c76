// The price warning: its colour at the boundary, the answer-only check, and the counters it reads.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/FrameTestScene.h"
#include "frame/widgets/AutoWarningResource.h"
#include "state/context/GameContext.h"

namespace {

// Loads the scene for its canvas, under which each test places its own price label.
class AutoWarningResourceTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Load("Home2Scene");
    }
    // The label gets a text component either way. withText decides only whether the warning refers
    // to it, so a test can still look at the colour when the reference is empty.
    AutoWarningResource* MakeWarning(ResourceType type, bool withText = true) {
        engine::SceneObject* label = engine::SceneObject::CreateUi("Price", engine::SceneObject::Find("Canvas"));
        engine::Text* text = label->Add<engine::Text>();
        auto* warning = label->Add<AutoWarningResource>();
        warning->m_ResouceType = type;
        if (withText) warning->m_TextValue = engine::Ref<engine::Text>(text);
        return warning;
    }
    static GameContext& Ctx() { return GameContext::GetIntance(); }
};

TEST_F(AutoWarningResourceTest, TurnsRedBelowThePriceAndBackWithinATick) {
    Ctx().m_Gold = 499;
    AutoWarningResource* warning = MakeWarning(ResourceType::GOLD);
    // By default the check runs at once, so no frame is needed: 499 is below 500 and the text
    // turns red.
    warning->SetValueRequire(500);
    EXPECT_EQ(warning->m_TextValue->color(), AutoWarningResource::kWarningColor);
    // Having exactly the price is enough, because only a counter below it warns.
    Ctx().m_Gold = 500;
    RunFor(0.35f);
    EXPECT_EQ(warning->m_TextValue->color(), AutoWarningResource::kEnoughColor);
}

TEST_F(AutoWarningResourceTest, SetWithoutForcingWaitsForTheTick) {
    Ctx().m_Gem = 10;
    AutoWarningResource* warning = MakeWarning(ResourceType::GEM);
    RunFrames(1);  // started: 10 is not below 0
    EXPECT_EQ(warning->m_TextValue->color(), AutoWarningResource::kEnoughColor);
    // Passing false stores the new price of 11 but leaves the colour alone, although 10 is already
    // too little.
    warning->SetValueRequire(11, false);
    EXPECT_EQ(warning->m_TextValue->color(), AutoWarningResource::kEnoughColor);
    // Runs the check by hand instead of waiting for the tick, and the stored 11 now takes effect.
    warning->ForcCheckWarning();
    EXPECT_EQ(warning->m_TextValue->color(), AutoWarningResource::kWarningColor);
}

TEST_F(AutoWarningResourceTest, ReadsTheSameCountersAsTheLiveCounter) {
    // Types 28 to 31 read their session counters, not the no-counter value.
    struct Case {
        ResourceType type;
        // A pointer to member lets each row name the session field that its type must read.
        int64_t GameContext::*counter;
    };
    const Case cases[] = {
        {ResourceType::SEAL_BOOK_NORMAL, &GameContext::m_SealBookNormal},
        {ResourceType::SEAL_BOOK_DL, &GameContext::m_SealBookDL},
        {ResourceType::DA_NANG_DO, &GameContext::m_DaNangDo},
        {ResourceType::VUZIVADIDA_COIN, &GameContext::m_VuzivadidaCoin},
        {ResourceType::PELK, &GameContext::m_PelkToken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Ctx().*c.counter = 30;
        AutoWarningResource* warning = MakeWarning(c.type);
        // 30 against 30 is enough and 31 is not, which pins the value read to exactly 30.
        EXPECT_FALSE(warning->CheckWarning(30));
        EXPECT_TRUE(warning->CheckWarning(31));
    }
    AutoWarningResource* unknown = MakeWarning(static_cast<ResourceType>(0));
    // A type without a counter reads as -123, so a price of -123 is met and -122 is not.
    EXPECT_FALSE(unknown->CheckWarning(-123));
    EXPECT_TRUE(unknown->CheckWarning(-122));
}

TEST_F(AutoWarningResourceTest, WithoutATextAnswersFalseAndColoursNothing) {
    // With 0 gold a price of 1000 would warn, so the false below comes from the missing text.
    Ctx().m_Gold = 0;
    AutoWarningResource* warning = MakeWarning(ResourceType::GOLD, false);
    // Read through the object because the warning's own reference is empty.
    const engine::Color before = warning->sceneObject()->Get<engine::Text>()->color();
    EXPECT_FALSE(warning->CheckWarning(1000));
    warning->SetValueRequire(1000);
    RunFor(0.5f);
    EXPECT_EQ(warning->sceneObject()->Get<engine::Text>()->color(), before);
}

}  // namespace
