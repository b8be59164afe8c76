// The live counter: what it shows per type and format, when it rewrites, its icon and its "+".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "engine/testing/LogCapture.h"
#include "frame/FrameTestScene.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/AutoUpdateResource.h"
#include "state/context/GameContext.h"

namespace {

// Loads a scene that has a canvas and supplies a small icon atlas, so counters can be built in
// code and started by running a frame.
class AutoUpdateResourceTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Load("Home2Scene");
        auto atlas = std::make_shared<engine::SpriteAtlas>("IconCurrency");
        // Just these two sprites exist, so a counter can show an icon only if its type leads to
        // one of these names.
        for (const char* name : {"icon_gold", "icon_leaf"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->SetName(name);
            atlas->Add(sprite);
        }
        engine::Resources::Register("SpriteAtlas/IconCurrency", atlas);
    }

    // A label with a text and an icon carrying a counter of that type and format (started next frame).
    AutoUpdateResource* MakeCounter(ResourceType type, AutoUpdateResource::FormatType format) {
        // The canvas is looked up by name, so the scene must be loaded before a counter is made.
        engine::SceneObject* label =
            engine::SceneObject::CreateUi("Counter", engine::SceneObject::Find("Canvas"));
        engine::Text* text = label->Add<engine::Text>();
        engine::SceneObject* icon = engine::SceneObject::CreateUi("Icon", label);
        AutoUpdateResource* counter = label->Add<AutoUpdateResource>();
        // The fields are filled before the next frame because the counter uses them when it
        // starts.
        counter->m_ResouceType = type;
        counter->m_FormatType = format;
        counter->m_TextValue = engine::Ref<engine::Text>(text);
        counter->m_iconField = engine::Ref<engine::Image>(icon->Add<engine::Image>());
        return counter;
    }
    static GameContext& Ctx() { return GameContext::GetIntance(); }
};

TEST_F(AutoUpdateResourceTest, ShowsTheCounterInItsFormat) {
    using F = AutoUpdateResource::FormatType;
    struct Case {
        ResourceType type;
        F format;
        std::string expected;
    };
    // Set before the counters start, since the test looks at the text after a single frame.
    Ctx().m_Gold = 1234567;
    Ctx().m_SealBookDL = 42;
    Ctx().m_RuvoIngame = 7;
    // The GOLD rows with a special format take their expected text from Utils, so they check which
    // formatter is chosen and not its output. Types without a counter, here 0 and 99, read as
    // -123, and that number still goes through the chosen format.
    const Case cases[] = {
        {ResourceType::GOLD, F::THREE_DOT, Utils::FormatThreeDot(1234567)},
        {ResourceType::GOLD, F::K, Utils::FormatK(1234567, false)},
        {ResourceType::GOLD, F::M, Utils::FormatM(1234567, false)},
        {ResourceType::GOLD, F::NORMAL, "1234567"},
        {ResourceType::SEAL_BOOK_DL, F::NORMAL, "42"},
        {ResourceType::COIN_RUVO, F::NORMAL, "7"},
        {static_cast<ResourceType>(0), F::NORMAL, "-123"},
        {static_cast<ResourceType>(99), F::THREE_DOT, Utils::FormatThreeDot(-123)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        AutoUpdateResource* counter = MakeCounter(c.type, c.format);
        RunFrames(1);
        EXPECT_EQ(counter->m_TextValue->text(), c.expected);
        // Removed at once, so each case runs with a single counter in the scene.
        engine::DestroyImmediate(counter->sceneObject());
    }
}

TEST_F(AutoUpdateResourceTest, RewritesOnlyWhenTheValueChanges) {
    Ctx().m_Gold = 100;
    AutoUpdateResource* counter = MakeCounter(ResourceType::GOLD, AutoUpdateResource::FormatType::NORMAL);
    RunFrames(1);
    ASSERT_EQ(counter->m_TextValue->text(), "100");
    // Text changed behind the counter's back stays while the value does not change.
    counter->m_TextValue->SetText("scribble");
    // Long enough for the counter to check again, as the 0.35 second wait below shows. The
    // scribble therefore survives because 100 is still 100, not because no check took place.
    RunFor(0.5f);
    EXPECT_EQ(counter->m_TextValue->text(), "scribble");
    Ctx().m_Gold = 150;
    // The counter checks at intervals and not necessarily on every frame, so the test allows it
    // time to notice 150.
    RunFor(0.35f);
    EXPECT_EQ(counter->m_TextValue->text(), "150");
}

TEST_F(AutoUpdateResourceTest, IconComesFromTheTable) {
    // This local capture hides the fixture's own log, which the next test uses. It is created
    // before the counters so that it catches what they write while starting.
    engine::testing::LogCapture log;
    AutoUpdateResource* gold = MakeCounter(ResourceType::GOLD, AutoUpdateResource::FormatType::NORMAL);
    AutoUpdateResource* leaf = MakeCounter(ResourceType::LEAF_PELK, AutoUpdateResource::FormatType::NORMAL);
    AutoUpdateResource* heart = MakeCounter(ResourceType::HEART, AutoUpdateResource::FormatType::NORMAL);
    AutoUpdateResource* unknown =
        MakeCounter(static_cast<ResourceType>(0), AutoUpdateResource::FormatType::NORMAL);
    RunFrames(1);
    ASSERT_TRUE(gold->m_iconField->sprite());
    EXPECT_EQ(gold->m_iconField->sprite()->name(), "icon_gold");
    ASSERT_TRUE(leaf->m_iconField->sprite());
    EXPECT_EQ(leaf->m_iconField->sprite()->name(), "icon_leaf");
    // Neither HEART nor the raw 0 gets a sprite, and an icon without a sprite is an accepted
    // result. The log check below does not tell which counter wrote the line.
    EXPECT_FALSE(heart->m_iconField->sprite());
    EXPECT_FALSE(unknown->m_iconField->sprite());
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Them o day "));
}

TEST_F(AutoUpdateResourceTest, PlusOpensTheExchangeOfGoldAndGems) {
    // No frame has run, so the click is handled by a counter that has not started yet. For HEART
    // it opens neither popup and logs no warning.
    MakeCounter(ResourceType::HEART, AutoUpdateResource::FormatType::NORMAL)->AddClick();
    EXPECT_EQ(CountOf<PopupHandOfMidas>() + CountOf<PopupSpendPelk>(), 0);
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, HubEntries::kNotAvailableLog));
    // Gold opens the gold exchange, gems the token swap.
    MakeCounter(ResourceType::GOLD, AutoUpdateResource::FormatType::NORMAL)->AddClick();
    // The count was 0 above, so this popup comes from the GOLD click.
    EXPECT_EQ(CountOf<PopupHandOfMidas>(), 1);
    MakeCounter(ResourceType::GEM, AutoUpdateResource::FormatType::NORMAL)->AddClick();
    EXPECT_EQ(CountOf<PopupSpendPelk>(), 1);
}

TEST_F(AutoUpdateResourceTest, WithoutATextNothingIsRead) {
    AutoUpdateResource* counter = MakeCounter(ResourceType::GOLD, AutoUpdateResource::FormatType::NORMAL);
    // Cleared before the first frame, so the counter never has a text to write to.
    counter->m_TextValue = {};
    RunFor(0.5f);
    // -999 is the value held before any read. It differs from the -123 of types without a counter,
    // so it shows that no read took place.
    EXPECT_EQ(counter->m_CurrentValue, -999);
}

}  // namespace
