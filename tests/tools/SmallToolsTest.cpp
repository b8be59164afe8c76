// The small developer tools: the palette sheet and its picture helpers, the gateway buttons, the font
// panel and the script panels of the test scene, and the scenes reachable by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "engine/Button.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "frame/gates/GateWayID.h"
#include "frame/texts/LanguageSources.h"
#include "heroes/PartCatUtilNew.h"
#include "lua/LuaBehaviour.h"
#include "state/context/Constants.h"
#include "tools/AutoPickMaterial.h"
#include "tools/CatPosePrint.h"
#include "tools/EquipScene.h"
#include "tools/GroupTestFont.h"
#include "tools/TestScene.h"
#include "tools/TestTeleport.h"
#include "tools/ToolGenImage.h"

namespace {

// Feeds small tables of inputs to ToolGenImage's static helpers and compares the results, then
// loads the tool scenes by name and reads their components. The picture tests share one idea: Px
// writes a pixel's own coordinates into its red and green, so a pixel read back tells which source
// position it came from. That holds while coordinates stay below 256, since they are cast to
// uint8_t. The scene tests run a few frames after LoadScene before they look for a component or
// press one of its buttons.
engine::Color32 Px(int x, int y) {
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255};
}

// Pushes the pixels row by row with x running fastest, so entry y * w + x holds Px(x, y). The crop
// and border tests rely on GetPixel32(x, y) reading the array in that same order.
std::shared_ptr<engine::Texture2D> Numbered(int w, int h) {
    auto tex = std::make_shared<engine::Texture2D>(w, h);
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(Px(x, y));
    tex->SetPixels32(pixels);
    return tex;
}

class SmallToolsTest : public ToolsFixture {};

// The match is exact about case, as "Hat" gives no part while "hat" does. A bare "eye" also gives
// none, although "eye_mask" belongs to the eye.
TEST_F(SmallToolsTest, LayerGroupsMapToTheirParts) {
    struct Case {
        const char* group;
        const char* part;
    };
    const Case cases[] = {
        {"eye_mask", "eye"},   {"eye", ""},          {"base_skin", "body"},    {"leg_2", "body"},
        {"shirt", "shirt"},    {"ear_right", "ear"}, {"mouth", "mouth"},       {"hat", "hat"},
        {"tail", "tail"},      {"weapon_back", "weapon"}, {"Hat", ""},         {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(ToolGenImage::GetPart(c.group), c.part);
    }
}

TEST_F(SmallToolsTest, CropTextureClipsToTheSource) {
    auto source = Numbered(100, 80);
    struct Case {
        int left, top, width, height;
        int outW, outH;  // 0: none
        int firstX, firstY;
    };
    // Worked on the 100 x 80 source: the first row asks for columns -10 to 39 and rows 70 to 89,
    // of which 0 to 39 and 70 to 79 exist, so 40 x 10 remain. The fourth ends at column -10 and
    // the fifth starts one past the last column, so nothing is left. In the last row left + width
    // is 4294966000, more than a 32-bit int can hold, and the answer must still be none.
    const Case cases[] = {
        {-10, 70, 50, 20, 40, 10, 0, 70},
        {10, 5, 20, 30, 20, 30, 10, 5},
        {90, 0, 50, 10, 10, 10, 90, 0},
        {-60, 0, 50, 10, 0, 0, 0, 0},
        {100, 0, 5, 5, 0, 0, 0, 0},
        {0, 0, 0, 10, 0, 0, 0, 0},
        {2147483000, 0, 2147483000, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.top));
        auto out = ToolGenImage::CropTexture(*source, c.left, c.top, c.width, c.height);
        // A crop with nothing left is a null pointer, not a texture of size zero, so the pixel
        // checks below must be skipped.
        if (c.outW == 0) {
            EXPECT_EQ(out, nullptr);
            continue;
        }
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->width(), c.outW);
        EXPECT_EQ(out->height(), c.outH);
        EXPECT_EQ(out->GetPixel32(0, 0), Px(c.firstX, c.firstY));
        // The far corner shows that the crop neither shifts nor scales: in the first row, pixel
        // (39, 9) of the result is (39, 79) of the source.
        EXPECT_EQ(out->GetPixel32(c.outW - 1, c.outH - 1), Px(c.firstX + c.outW - 1, c.firstY + c.outH - 1));
    }
}

// The border is one pixel wide, so a 3 x 3 picture is the smallest that keeps anything: the single
// pixel at (1, 1).
TEST_F(SmallToolsTest, RemoveBorderLeavesOnlyTheInsideOfAThreeByThree) {
    auto source = Numbered(3, 3);
    auto out = ToolGenImage::RemoveBorder(*source);
    ASSERT_NE(out, nullptr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            // Cleared pixels are zero in all four channels, so a pixel that merely lost its alpha
            // would fail here.
            const engine::Color32 want = (x == 1 && y == 1) ? Px(1, 1) : engine::Color32{0, 0, 0, 0};
            EXPECT_EQ(out->GetPixel32(x, y), want);
        }
    // The source keeps its pixels.
    EXPECT_EQ(source->GetPixel32(0, 0), Px(0, 0));
}

TEST_F(SmallToolsTest, FourteenColoursStandInColumnsOfSix) {
    PartCatUtilNew& util = PartCatUtilNew::Instance();
    // Resizing with the first colour as filler gives exactly 14 entries whatever the list held. It
    // is done before the scene loads because the tool makes one copy per colour on loading.
    util.lstColorCat.resize(14, util.lstColorCat.front());
    engine::SceneManager::LoadScene(ToolGenImage::kSceneName);
    RunFrames(3);
    auto tools = engine::SceneObject::FindAll<ToolGenImage>();
    ASSERT_EQ(tools.size(), 1u);
    ToolGenImage* tool = tools[0];
    ASSERT_EQ(tool->m_Copies.size(), 14u);
    struct Case {
        int index;
        engine::Vec3 at;
    };
    // The column is index / 6 and the row index % 6, with x = -4.62 + 1.9 * column and y = 3.5 -
    // 1.8 * row. Index 13 is column 2, row 1, hence (-0.82, 1.7); index 5 is the last of the first
    // column and index 6 starts the second.
    const Case cases[] = {{0, {-4.62f, 3.5f, 0}}, {5, {-4.62f, 3.5f - 9.f, 0}}, {6, {-2.72f, 3.5f, 0}},
                          {12, {-0.82f, 3.5f, 0}}, {13, {-0.82f, 1.7f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const engine::Vec3 p = tool->m_Copies[static_cast<size_t>(c.index)]->transform()->position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4);
        EXPECT_NEAR(p.y, c.at.y, 1e-4);
        auto* painter = tool->m_Copies[static_cast<size_t>(c.index)]->Get<AutoPickMaterial>();
        ASSERT_NE(painter, nullptr);
        EXPECT_EQ(painter->color, c.index);
    }
    // goCat itself has to be off once the copies stand, or one more cat would show beside the
    // fourteen.
    EXPECT_FALSE(tool->goCat->activeSelf());
    // The rig's layer groups are entered into their parts.
    EXPECT_EQ(tool->mLstCatPart["body"].lstRenderGroup.count("head"), 1u);
    EXPECT_EQ(tool->mLstCatPart["body"].lstRenderGroup["head"].size(), 6u);
}

// Orders 2, 0, 2, 1 come back as children 1, 3, 0, 2. The two renderers of order 2 keep the order
// of their objects, so the sort must be stable, and the child without a renderer is left out
// rather than listed as null.
TEST_F(SmallToolsTest, RenderersOfChildrenAreOrderedBySortingOrder) {
    engine::SceneObject* group = engine::SceneObject::Create("group");
    const int orders[] = {2, 0, 2, 1};
    std::vector<engine::SpriteRenderer*> made;
    for (int order : orders) {
        auto* r = engine::SceneObject::Create("layer", group)->Add<engine::SpriteRenderer>();
        r->SetSortingOrder(order);
        made.push_back(r);
    }
    engine::SceneObject::Create("nothing", group);
    EXPECT_EQ(ToolGenImage::AddRenderLayerGroup(group),
              (std::vector<engine::SpriteRenderer*>{made[1], made[3], made[0], made[2]}));
}

TEST_F(SmallToolsTest, EveryGatewayHasALabelledButton) {
    engine::SceneManager::LoadScene(TestTeleport::kSceneName);
    RunFrames(3);
    auto screens = engine::SceneObject::FindAll<TestTeleport>();
    ASSERT_EQ(screens.size(), 1u);
    TestTeleport* screen = screens[0];
    ASSERT_EQ(static_cast<int>(screen->m_Buttons.size()), TeleportEx::kGateWayCount);
    // The button at index i belongs to the gateway whose enum value is i, so the ids have to run
    // from 0 without gaps. The label is read from the button's first child.
    for (int i = 0; i < TeleportEx::kGateWayCount; ++i) {
        const std::string name(TeleportEx::SceneNameOf(static_cast<TeleportEx::GateWayID>(i)));
        SCOPED_TRACE(name);
        engine::SceneObject* button = screen->m_Buttons[static_cast<size_t>(i)].get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetChild(0)->Get<engine::Text>()->text(), name);
    }
    // The object the buttons are modelled on stays hidden, so it does not stand among them as an
    // extra one.
    EXPECT_FALSE(screen->m_buttonTmp->activeSelf());
}

TEST_F(SmallToolsTest, TheTestSceneOpensBothScriptPanelsAndTheFontPanel) {
    engine::SceneManager::LoadScene(TestScene::kSceneName);
    RunFrames(3);
    auto scenes = engine::SceneObject::FindAll<TestScene>();
    ASSERT_EQ(scenes.size(), 1u);
    TestScene* scene = scenes[0];
    EXPECT_FALSE(scene->m_GroupTestFont->activeSelf());

    scene->ButtonTestClick();
    scene->ButtonTestNguoiCA();
    RunFrames(2);
    auto panels = engine::SceneObject::FindAll<LuaBehaviour>();
    ASSERT_EQ(panels.size(), 2u);
    for (LuaBehaviour* lua : panels) EXPECT_TRUE(lua->env());
    // Closing the first panel must leave the second alone, which the count of one below checks.
    // The frame in between lets the closed panel go before the search.
    engine::SceneObject* close = panels[0]->sceneObject()->FindChild("ButtonClose");
    ASSERT_NE(close, nullptr);
    close->Get<engine::Button>()->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindAll<LuaBehaviour>().size(), 1u);

    scene->ButtonShowFontClick();
    RunFrames(1);
    ASSERT_TRUE(scene->m_GroupTestFont->activeSelf());
    auto* font = scene->m_GroupTestFont->Get<GroupTestFont>();
    ASSERT_NE(font, nullptr);
    font->ButtonSetSizeClick();
    EXPECT_EQ(font->m_TextTest->fontSize(), GroupTestFont::kTestFontSize);
    // Set beforehand so that the change seen below comes from the click: starting from VI,
    // ButtonViClick leaves EN.
    Constants::DEFAULT_LANGUAGE = Language::VI;
    font->ButtonViClick();
    EXPECT_EQ(Constants::DEFAULT_LANGUAGE, Language::EN);
}

TEST_F(SmallToolsTest, TheToolScenesLoadByName) {
    // The scenes are loaded one over another without a reset, so each must also come up after the
    // one before it has been left.
    for (const char* name : {EquipScene::kSceneName, ToolGenImage::kSceneName, CatPosePrint::kSceneName,
                             TestTeleport::kSceneName, TestScene::kSceneName}) {
        SCOPED_TRACE(name);
        engine::SceneManager::LoadScene(name);
        RunFrames(2);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), name);
    }
}

}  // namespace
