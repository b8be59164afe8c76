/*
 * Checks the text banner from JSON string to built scene: the parser turns the string into line
 * records, and the UI side clears a parent object and builds one child per record. The parsing
 * tests compare records, while the building tests read text, outline, background and padding back
 * from the children. Malformed fields fall back to defaults, and refused resource names also leave
 * a warning in the log. The line template has to be registered before anything is built, which the
 * fixture does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Outline.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "events/KvTextBannerData.h"
#include "events/KvTextBannerUI.h"

namespace {

using KvEvent::KvTextBannerData;
using KvEvent::KvTextBannerUI;

class KvTextBannerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        KvTextBannerUI::RegisterTemplate();
        parent = engine::SceneObject::CreateUi("Banner");
    }
    // Children follow banner order, so index 0 is the first JSON entry. The child is dereferenced
    // without a check, so assert the child count before calling this.
    KvTextBannerUI* Line(int i) const { return parent->GetChild(i)->Get<KvTextBannerUI>(); }
    engine::SceneObject* parent = nullptr;
};

TEST_F(KvTextBannerTest, BothShapesGiveTheSameLinesAndOddShapesGiveNone) {
    // The bare 7 is not an object; it is skipped and the entries on both sides survive.
    const std::string lines = R"([{"text": "One", "font": "Bold"}, 7, {"text": "Two"}])";
    // Two root shapes are accepted: an array of objects, and an array holding one string whose
    // text is itself such an array. The second case is therefore decoded twice, once for the
    // string and once for the objects in it. The remaining cases give an empty list.
    const struct {
        std::string banner;
        std::vector<std::string> texts;
    } cases[] = {
        {lines, {"One", "Two"}},
        {"[\"" + std::string(R"([{\"text\": \"One\"}, {\"text\": \"Two\"}])") + "\"]", {"One", "Two"}},
        {R"(["{\"text\": \"Solo\"}"])", {}},  // the inner root is an object, not an array
        {R"(["plain words"])", {}},
        {"[]", {}},
        {"", {}},
        {"{\"text\": \"x\"}", {}},
        {"not json", {}},
        {"[1, 2]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banner);
        const auto parsed = KvTextBannerData::ParseTextBannerData(c.banner);
        std::vector<std::string> texts;
        for (const auto& line : parsed) texts.push_back(line.m_TextBanner);
        EXPECT_EQ(texts, c.texts);
    }
    EXPECT_TRUE(log.Contains("-------- Style text banner 1"));
    EXPECT_TRUE(log.Contains("-------- Style text banner 2"));
    EXPECT_TRUE(log.Contains(" ------- Line 2:Two"));
}

TEST_F(KvTextBannerTest, PositionsPaddingAndColoursNeedTheirExactShape) {
    // Fields fail on their own without losing the line. In b, three position numbers give (0, 0)
    // and three padding numbers give none; in c, 1.5 becomes 0 while the 2 beside it is kept.
    const auto parsed = KvTextBannerData::ParseTextBannerData(R"([
        {"text": "a", "pos": [10, -20], "padding": [1, 2, 3, 4], "color_outline": "#FF8000"},
        {"text": "b", "pos": [1, 2, 3], "padding": [1, 2, 3], "color_outline": "FF8000"},
        {"text": "c", "pos": [1.5, 2], "padding": "1,2,3,4", "color_outline": "#zz0000"},
        {"text": "d"}])");
    ASSERT_EQ(parsed.size(), 4u);
    EXPECT_EQ(parsed[0].m_Pos, (engine::Vec2{10, -20}));
    EXPECT_EQ(parsed[0].m_Padding, (KvEvent::BannerPadding{1, 2, 3, 4}));
    EXPECT_EQ(parsed[1].m_Pos, (engine::Vec2{0, 0}));
    EXPECT_FALSE(parsed[1].m_Padding.has_value());
    EXPECT_EQ(parsed[2].m_Pos, (engine::Vec2{0, 2}));
    EXPECT_FALSE(parsed[2].m_Padding.has_value());
    // With and without "#": the same colour, never the no-outline grey.
    EXPECT_EQ(parsed[0].m_ColorOutline, parsed[1].m_ColorOutline);
    EXPECT_FLOAT_EQ(parsed[0].m_ColorOutline.g, 128.f / 255.f);
    EXPECT_FALSE(parsed[0].m_ColorOutline == KvTextBannerData::kNoOutline);
    // Bad hex digits and an absent colour end at the same constant, so one comparison tells that
    // no outline is wanted.
    EXPECT_EQ(parsed[2].m_ColorOutline, KvTextBannerData::kNoOutline);
    EXPECT_EQ(parsed[3].m_ColorOutline, KvTextBannerData::kNoOutline);
    EXPECT_EQ(KvTextBannerData::ParseHtmlColor("#808080"),
              (engine::Color{128 / 255.f, 128 / 255.f, 128 / 255.f, 1}));
    // The short form doubles each digit and takes the fourth as alpha: a becomes aa, which is 170.
    EXPECT_EQ(KvTextBannerData::ParseHtmlColor("#f00a"), (engine::Color{1, 0, 0, 170 / 255.f}));
    EXPECT_FALSE(KvTextBannerData::ParseHtmlColor("#12345").has_value());
}

TEST_F(KvTextBannerTest, LinesAreBuiltUnderTheClearedParent) {
    // A leftover child: without the clearing step the count below would be 5. The count is read
    // after a frame, so removal need not be immediate.
    engine::SceneObject::CreateUi("Old", parent);
    auto sprite = std::make_shared<engine::Sprite>();
    engine::Resources::Register<engine::Sprite>("Images/GameEvent/TextBanner/frame", sprite);
    // The raw string hands JSON two backslashes, which decode to one backslash followed by the
    // letter n. That pair and the br tag both have to become real line breaks.
    KvTextBannerUI::GenTextBanner(parent, R"([
        {"text": "A\\nB<br>C", "pos": [10, 20], "color_outline": "#FF0000"},
        {"text": "<color=red>Hot</color>", "background": "frame", "padding": [4, 5, 6, 7]},
        {"text": "x", "background": "frame", "padding": [4, 5, 6]},
        {"text": "y", "background": "missing"}])");
    RunFrames(1);
    ASSERT_EQ(parent->childCount(), 4);
    KvTextBannerUI* first = Line(0);
    EXPECT_EQ(first->m_TxtBanner->text(), "A\nB\nC");
    EXPECT_TRUE(first->m_Outline->enabled());
    EXPECT_EQ(first->m_Outline->effectColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(first->m_RectTransform->localPosition(), (engine::Vec3{10, 20, 0}));
    EXPECT_FALSE(first->m_ImageBgr->enabled());
    EXPECT_EQ(first->m_BgrLayout->padding(), engine::Padding{});
    // Operator text keeps its markup.
    EXPECT_EQ(Line(1)->m_TxtBanner->text(), "<color=red>Hot</color>");
    EXPECT_FALSE(Line(1)->m_Outline->enabled());
    EXPECT_TRUE(Line(1)->m_ImageBgr->enabled());
    EXPECT_EQ(Line(1)->m_ImageBgr->sprite(), sprite);
    EXPECT_EQ(Line(1)->m_BgrLayout->padding(), (engine::Padding{4, 5, 6, 7}));
    EXPECT_EQ(Line(2)->m_BgrLayout->padding(), engine::Padding{});
    // A name with no registered sprite leaves the image on with a null sprite, whereas a line
    // without a background has its image off.
    EXPECT_TRUE(Line(3)->m_ImageBgr->enabled());
    EXPECT_EQ(Line(3)->m_ImageBgr->sprite(), nullptr);

    // An empty banner clears the parent; no parent does nothing.
    KvTextBannerUI::GenTextBanner(parent, "");
    RunFrames(1);
    EXPECT_EQ(parent->childCount(), 0);
    KvTextBannerUI::GenTextBanner(nullptr, R"([{"text": "a"}])");
}

TEST_F(KvTextBannerTest, FontAndBackgroundNamesAreResourceKeys) {
    // Fonts are opaque to the client: a handle with a stand-in address.
    static const int kFontA = 0;
    static const int kFontB = 0;
    // Wraps the address of a static, with a deleter that does nothing because the static is not
    // heap memory. shared_ptr equality compares addresses, so separate calls with one tag give
    // equal handles and the two tags give unequal ones. The pointer must never be dereferenced.
    auto font = [](const int& tag) {
        return std::shared_ptr<const engine::Font>(reinterpret_cast<const engine::Font*>(&tag),
                                                   [](const engine::Font*) {});
    };
    engine::Resources::Register<KvTextBannerUI::FontHandle>(
        "Fonts/Bold", std::make_shared<KvTextBannerUI::FontHandle>(font(kFontA)));
    engine::Resources::Register<KvTextBannerUI::FontHandle>(
        "Fonts/NewFont/Thin", std::make_shared<KvTextBannerUI::FontHandle>(font(kFontB)));
    EXPECT_EQ(KvTextBannerUI::LoadFont("Bold"), font(kFontA));
    EXPECT_EQ(KvTextBannerUI::LoadFont("Thin"), font(kFontB));
    EXPECT_EQ(KvTextBannerUI::LoadFont("None"), nullptr);
    // The log is cleared for each name so that a warning left by the previous one cannot satisfy
    // the check.
    for (const char* name : {"../Bold", "/etc/passwd", "\\\\share\\x", "C:font", ".."}) {
        log.Clear();
        EXPECT_EQ(KvTextBannerUI::LoadFont(name), nullptr) << name;
        EXPECT_TRUE(
            log.Contains(engine::LogType::Warning, std::string("---- Refused banner font name: ") + name))
            << name;
    }
    KvTextBannerUI::GenTextBanner(parent, R"([{"text": "a", "font": "../Bold", "background": "../../x"},
        {"text": "b", "font": "Bold"}])");
    // Refused names cost the line its font and background, not its place, so both lines are built.
    ASSERT_EQ(parent->childCount(), 2);
    EXPECT_EQ(Line(0)->m_TxtBanner->font(), nullptr);  // the template's font
    EXPECT_FALSE(Line(0)->m_ImageBgr->enabled());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "---- Refused banner background name: ../../x"));
    EXPECT_EQ(Line(1)->m_TxtBanner->font(), font(kFontA));
}

TEST_F(KvTextBannerTest, ARecordMadeWithTheDefaultGreyHasNoOutline) {
    KvTextBannerUI* line = KvTextBannerUI::LoadPrefabText(
        KvTextBannerData("t", "", {1, 2}, KvTextBannerData::kNoOutline), parent);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->m_Outline->enabled());
    KvTextBannerData("t", "f", {1, 2}, KvTextBannerData::kNoOutline).PrintBannerData();
    for (const char* prefix : {"--- Text:t", "--- Font:f", "--- Pos:", "--- Color out:"})
        EXPECT_TRUE(log.Contains(prefix)) << prefix;
}

}  // namespace
