// The software renderer: off the frame unless attached, the font's metrics while attached, and what
// lands on which pixel: drawing order as hits see it, canvas-group alpha, masks, tinted, sliced and
// filled sprites, placeholders for missing pictures, plain tiles for buttons without art, colour tags,
// world sprites through the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/RawImage.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonJson.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/Toggle.h"
#include "engine/testing/UiBox.h"
#include "engine/testing/UiTesting.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::SceneObject;

SceneObject* Canvas() {
    SceneObject* o = SceneObject::CreateUi("Canvas");
    o->Add<engine::Canvas>();
    o->Add<engine::GraphicRaycaster>();
    return o;
}

using engine::testing::Box;

engine::Image* Solid(const std::string& name, SceneObject* parent, engine::Rect r, Color c,
                     std::shared_ptr<engine::Sprite> sprite) {
    auto* image = Box(name, parent, r)->Add<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(c);
    return image;
}

// A sprite of one white texel per pixel, except the given border ring in black.
std::shared_ptr<engine::Sprite> WhiteSprite(int size = 8, int ring = 0) {
    auto tex = std::make_shared<engine::Texture2D>(size, size);
    std::vector<Color32> px(static_cast<size_t>(size * size), Color32{255, 255, 255, 255});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (x < ring || y < ring || x >= size - ring || y >= size - ring)
                px[static_cast<size_t>(y * size + x)] = {0, 0, 0, 255};
    tex->SetPixels32(px);
    tex->Apply();
    return engine::Sprite::Create(tex, {0, 0, float(size), float(size)}, {0.5f, 0.5f});
}

bool Near(Color32 a, Color32 b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class RenderTest : public engine::testing::UiFixture {
protected:
    Color32 At(int x, int y) { return render::testing::Screenshot()->GetPixel32(x, y); }
};

TEST_F(RenderTest, NothingIsAttachedUnlessAskedAndTheHeadlessMetricsHold) {
    EXPECT_FALSE(engine::Engine::HasRenderer());
    EXPECT_FLOAT_EQ(engine::TextMetrics::Advance(U'W', 20), 10);
    {
        render::testing::DrawingScope drawing;
        ASSERT_TRUE(drawing.ok());
        EXPECT_TRUE(engine::Engine::HasRenderer());
        // DejaVu's own widths: a W is wider than an i.
        EXPECT_GT(engine::TextMetrics::Advance(U'W', 20), engine::TextMetrics::Advance(U'i', 20) * 2);
        RunFrames(1);
        EXPECT_EQ(render::SceneRenderer::lastFrame().width(), 1136);
    }
    EXPECT_FALSE(engine::Engine::HasRenderer());
    EXPECT_FLOAT_EQ(engine::TextMetrics::Advance(U'W', 20), 10);
    RunFrames(1);
    EXPECT_EQ(render::SceneRenderer::lastFrame().width(), 0);
}

TEST_F(RenderTest, WhatIsDrawnOnTopIsWhatTheClickHits) {
    SceneObject* canvas = Canvas();
    auto sprite = WhiteSprite();
    // The later sibling is on top, unless an override canvas sorts the earlier one above it.
    Solid("Low", canvas, {100, 100, 200, 200}, {1, 0, 0, 1}, sprite);
    Solid("High", canvas, {150, 150, 200, 200}, {0, 0, 1, 1}, sprite);
    RunFrames(1);
    EXPECT_TRUE(Near(At(200, 200), {0, 0, 255, 255}));
    EXPECT_EQ(engine::EventSystem::RaycastAll({200, 200}).front().object->name(), "High");

    auto* c = Find("Canvas/Low")->Add<engine::Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(5);
    Find("Canvas/Low")->Add<engine::GraphicRaycaster>();
    RunFrames(1);
    EXPECT_TRUE(Near(At(200, 200), {255, 0, 0, 255}));
    EXPECT_EQ(engine::EventSystem::RaycastAll({200, 200}).front().object->name(), "Low");
}

TEST_F(RenderTest, GroupAlphaMasksTintsAndFills) {
    SceneObject* canvas = Canvas();
    auto sprite = WhiteSprite();
    // Half-transparent group over black.
    Solid("Back", canvas, {0, 0, 1136, 640}, {0, 0, 0, 1}, sprite);
    auto* group = Solid("Faded", canvas, {10, 10, 100, 100}, {1, 1, 1, 1}, sprite)->sceneObject();
    group->Add<engine::CanvasGroup>()->SetAlpha(0.5f);
    // A mask clips a child twice its size.
    auto* mask = Solid("Mask", canvas, {200, 10, 100, 100}, {0, 1, 0, 1}, sprite)->sceneObject();
    mask->Add<engine::Mask>()->SetShowMaskGraphic(false);
    Solid("Wide", mask, {0, 0, 200, 100}, {1, 1, 0, 1}, sprite);
    // A half horizontal fill from the left.
    auto* fill = Solid("Fill", canvas, {400, 10, 100, 100}, {1, 0, 1, 1}, sprite);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.5f);
    // A sliced sprite keeps its 2 px black ring at the edges of a big rectangle.
    auto ringed = WhiteSprite(8, 2);
    auto* sliced = Solid("Sliced", canvas, {600, 10, 100, 100}, {1, 1, 1, 1}, ringed);
    ringed->SetBorder({2, 2, 2, 2});
    sliced->SetType(engine::Image::Type::Sliced);
    RunFrames(1);
    auto shot = render::testing::Screenshot();
    auto px = [&](int x, int y) { return shot->GetPixel32(x, y); };
    EXPECT_TRUE(Near(px(50, 50), {128, 128, 128, 255}));
    EXPECT_TRUE(Near(px(250, 50), {255, 255, 0, 255}));  // inside the mask
    EXPECT_TRUE(Near(px(350, 50), {0, 0, 0, 255}));      // the child past the mask's edge
    EXPECT_TRUE(Near(px(420, 50), {255, 0, 255, 255}));
    EXPECT_TRUE(Near(px(480, 50), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(px(601, 50), {0, 0, 0, 255}));  // the ring stays 2 px wide
    EXPECT_TRUE(Near(px(604, 50), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(px(650, 108), {0, 0, 0, 255}));
}

TEST_F(RenderTest, ARawImageShowsItsUvWindowOfTheTexture) {
    SceneObject* canvas = Canvas();
    auto tex = std::make_shared<engine::Texture2D>(2, 1);
    tex->SetPixels32({{255, 0, 0, 255}, {0, 0, 255, 255}});
    tex->Apply();
    auto* raw = Box("Video", canvas, {100, 100, 100, 50})->Add<engine::RawImage>();
    raw->SetTexture(tex);
    RunFrames(1);
    EXPECT_TRUE(Near(At(110, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(190, 120), {0, 0, 255, 255}));
    raw->SetUvRect({0.5f, 0, 0.5f, 1});  // the right half stretched over the whole rectangle
    RunFrames(1);
    EXPECT_TRUE(Near(At(110, 120), {0, 0, 255, 255}));
    raw->SetTexture(nullptr);  // no texture yet: a placeholder, not nothing
    RunFrames(1);
    EXPECT_FALSE(Near(At(110, 120), {24, 26, 32, 255}));
}

TEST_F(RenderTest, AMissingPictureIsALabelledPlaceholderOfItsSize) {
    render::testing::DrawingScope drawing;
    SceneObject* canvas = Canvas();
    Solid("ButtonOk", canvas, {100, 100, 200, 60}, {0.2f, 0.4f, 0.8f, 1}, nullptr);
    RunFrames(1);
    auto shot = render::testing::Screenshot();
    // A darker shade of its colour fills the rectangle (stripes every other band), nothing outside it.
    Color32 inside = shot->GetPixel32(105, 105);
    EXPECT_NEAR(inside.b, 102, 15);
    EXPECT_LT(inside.r, inside.b);
    EXPECT_TRUE(Near(shot->GetPixel32(98, 105), {24, 26, 32, 255}));
    // The name is written in its top-left corner in a light colour.
    int light = 0;
    for (int x = 100; x < 200; ++x)
        for (int y = 140; y < 160; ++y)
            if (shot->GetPixel32(x, y).r > 150) ++light;
    EXPECT_GT(light, 20);
}

// Light pixels (caption glyphs over a dark tile) in a rectangle of the picture.
int LightPixels(const engine::Texture2D& shot, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (shot.GetPixel32(x, y).r > 150) ++n;
    return n;
}

// How many different colours a row of the picture shows between x0 and x1.
size_t ColoursAlong(const engine::Texture2D& shot, int y, int x0, int x1) {
    std::vector<Color32> seen;
    for (int x = x0; x < x1; ++x) {
        Color32 c = shot.GetPixel32(x, y);
        if (std::none_of(seen.begin(), seen.end(), [&](Color32 s) { return Near(s, c, 0); }))
            seen.push_back(c);
    }
    return seen.size();
}

// A button image that no content gave a picture: on the object itself, never SetSprite.
engine::Image* BareButton(const std::string& name, SceneObject* parent, engine::Rect r) {
    SceneObject* o = Box(name, parent, r);
    o->Add<engine::Image>()->SetColor({0.2f, 0.4f, 0.8f, 1});
    o->Add<engine::Button>();
    return o->Get<engine::Image>();
}

TEST(CaptionOfName, SaysTheObjectsNameInWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"ButtonCampaign", "Campaign"},
        {"ButtonSweepAll", "Sweep All"},
        {"BtnClose", "Close"},
        {"CloseButton", "Close"},
        {"Tab10", "Tab 10"},
        {"ButtonVIPShop", "VIP Shop"},
        {"ButtonOk(Clone)", "Ok"},
        {"item_0", "item 0"},
        {"Button", "Button"},
        {"Buttonhole", "Buttonhole"},
        {"ButtonX2", "X 2"},
        {"Button_Back", "Back"},
        {"ButtonSummonOrb", "Summon Orb"},
        {"", ""},
    };
    for (const auto& [name, words] : cases) EXPECT_EQ(render::CaptionOfName(name), words) << name;
}

TEST_F(RenderTest, AButtonWithoutArtIsAPlainTileCaptionedByItsOwnTextWhenOneShows) {
    render::testing::DrawingScope drawing;
    SceneObject* canvas = Canvas();
    engine::Image* tile = BareButton("ButtonCampaign", canvas, {100, 100, 200, 60});
    auto* caption = Box("Text", tile->sceneObject(), {0, 40, 200, 20})->Add<engine::Text>();
    caption->SetText("Go");
    caption->SetFontSize(14);
    RunFrames(1);
    auto shot = render::testing::Screenshot();
    // One shade of its colour, no stripes, inside its rectangle only.
    EXPECT_EQ(ColoursAlong(*shot, 110, 102, 198), 1u);
    EXPECT_NEAR(shot->GetPixel32(150, 110).b, 102, 15);
    EXPECT_TRUE(Near(shot->GetPixel32(98, 110), {24, 26, 32, 255}));
    // Its own text shows (top band); the object's name is written nowhere else.
    EXPECT_GT(LightPixels(*shot, 100, 140, 300, 160), 10);
    EXPECT_EQ(LightPixels(*shot, 101, 101, 299, 139), 0);
    // A toggle without art is a tile as well.
    SceneObject* toggle = Box("TabForest", canvas, {400, 100, 200, 60});
    toggle->Add<engine::Image>()->SetColor({0.2f, 0.4f, 0.8f, 1});
    toggle->Add<engine::Toggle>();
    RunFrames(1);
    EXPECT_EQ(ColoursAlong(*render::testing::Screenshot(), 105, 402, 498), 1u);
}

// A picture drawn over the tile's middle (a back button's arrow) is its content: its name is not written
// under it. A mark at a corner (a red dot) leaves the name.
TEST_F(RenderTest, ATileWithAPictureOverItsMiddleIsNotCaptionedWithItsName) {
    SceneObject* canvas = Canvas();
    engine::Image* back = BareButton("ButtonBack", canvas, {100, 100, 72, 64});
    engine::Image* arrow = Solid("Icon", back->sceneObject(), {12, 8, 48, 48}, {1, 1, 1, 1}, WhiteSprite());
    engine::Image* mail = BareButton("ButtonMail", canvas, {300, 100, 120, 64});
    Solid("Dot", mail->sceneObject(), {100, 44, 20, 20}, {1, 0, 0, 1}, WhiteSprite());
    RunFrames(1);
    EXPECT_EQ(render::TileCaption(*back), "");
    EXPECT_EQ(render::TileCaption(*mail), "Mail");
    // Hidden, the picture says nothing: the name comes back.
    arrow->sceneObject()->SetActive(false);
    EXPECT_EQ(render::TileCaption(*back), "Back");
}

TEST_F(RenderTest, AButtonWithoutArtOrTextIsCaptionedWithItsNameInWordsFittedInsideIt) {
    render::testing::DrawingScope drawing;
    ASSERT_TRUE(drawing.ok());
    SceneObject* canvas = Canvas();
    engine::Image* sweep = BareButton("ButtonSweepAll", canvas, {100, 100, 200, 60});
    Box("Text", sweep->sceneObject(), {0, 0, 200, 60})->Add<engine::Text>()->SetText("  ");  // shows nothing
    BareButton("ButtonSummonOrb", canvas, {400, 100, 60, 30});  // too narrow for the largest size
    RunFrames(1);
    auto shot = render::testing::Screenshot();
    // Centred: the middle band holds the words, the top-left corner (the placeholder's label) none.
    EXPECT_GT(LightPixels(*shot, 150, 115, 250, 145), 40);
    EXPECT_EQ(LightPixels(*shot, 101, 150, 140, 159), 0);
    // The narrow one's caption keeps off its edges: the size is fitted down, not cut.
    EXPECT_GT(LightPixels(*shot, 400, 100, 460, 130), 15);
    EXPECT_EQ(LightPixels(*shot, 401, 101, 402, 129), 0);
    EXPECT_EQ(LightPixels(*shot, 458, 101, 459, 129), 0);
}

TEST_F(RenderTest, AShadeToTapWithoutArtIsDimmedButNotCaptioned) {
    render::testing::DrawingScope drawing;
    SceneObject* canvas = Canvas();
    SceneObject* shade = Box("ButtonShade", canvas, {0, 0, 1136, 640});
    shade->Add<engine::Image>()->SetColor({1, 1, 1, 1});
    shade->Add<engine::Button>();
    RunFrames(1);
    auto shot = render::testing::Screenshot();
    EXPECT_TRUE(Near(shot->GetPixel32(568, 320), {128, 128, 128, 255}));
    EXPECT_EQ(ColoursAlong(*shot, 320, 400, 736), 1u);
}

TEST_F(RenderTest, ATilesCaptionFollowsItsTextAsFramesAreDrawnAgain) {
    render::testing::DrawingScope drawing;
    SceneObject* canvas = Canvas();
    engine::Image* tile = BareButton("ButtonSweepAll", canvas, {100, 100, 200, 60});
    auto* text = Box("Text", tile->sceneObject(), {0, 40, 200, 20})->Add<engine::Text>();
    text->SetText("Sweep");
    RunFrames(2);
    EXPECT_EQ(LightPixels(*render::testing::Screenshot(), 150, 115, 250, 135), 0);
    // The text hidden: only the tile's own drawing changes, and the kept frame shows the caption.
    text->sceneObject()->SetActive(false);
    RunFrames(1);
    const render::Picture& kept = render::SceneRenderer::lastFrame();
    EXPECT_EQ(kept.pixels(), render::SceneRenderer::DrawNow().pixels());
    EXPECT_GT(LightPixels(*kept.ToTexture(), 150, 115, 250, 145), 40);
}

TEST_F(RenderTest, AButtonWhosePictureWasNamedButDidNotLoadKeepsTheHatch) {
    render::testing::DrawingScope drawing;
    SceneObject* canvas = Canvas();
    // A named picture that does not resolve, on a button; a plain image that names none.
    engine::Image* unresolved = BareButton("ButtonCampaign", canvas, {100, 100, 200, 60});
    unresolved->SetSprite(engine::Resources::TryLoad<engine::Sprite>("Images/Hub/no_such_picture"));
    ASSERT_EQ(unresolved->sprite(), nullptr);
    Box("Banner", canvas, {400, 100, 200, 60})->Add<engine::Image>()->SetColor({0.2f, 0.4f, 0.8f, 1});
    RunFrames(1);
    auto shot = render::testing::Screenshot();
    for (int x0 : {100, 400}) {
        EXPECT_EQ(ColoursAlong(*shot, 110, x0 + 2, x0 + 98), 2u) << x0;       // base and stripe
        EXPECT_GT(LightPixels(*shot, x0, 140, x0 + 200, 160), 20) << x0;      // the name, top left
        EXPECT_EQ(LightPixels(*shot, x0 + 60, 110, x0 + 200, 135), 0) << x0;  // nothing centred
    }
}

TEST_F(RenderTest, ColourTagsPaintTheirWords) {
    render::testing::DrawingScope drawing;
    SceneObject* canvas = Canvas();
    auto* text = Box("Label", canvas, {0, 0, 600, 60})->Add<engine::Text>();
    text->SetFontSize(40);
    text->SetColor({1, 1, 1, 1});
    text->SetText("<color=#ff0000>RRRR</color><color=lime>GGGG</color>");
    RunFrames(1);
    auto shot = render::testing::Screenshot();
    const float half = engine::TextMetrics::Advance(U'R', 40) * 4;
    int red = 0, green = 0, wrong = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 600; ++x) {
            Color32 c = shot->GetPixel32(x, y);
            if (c.r > 150 && c.g < 80) (x < half ? red : wrong)++;
            if (c.g > 150 && c.r < 80) (x >= half - 2 ? green : wrong)++;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(green, 100);
    EXPECT_EQ(wrong, 0);
}

TEST_F(RenderTest, WorldSpritesAreSeenThroughTheMainCamera) {
    SceneObject* cam = SceneObject::Create("Camera");
    auto* camera = cam->Add<engine::Camera>();
    camera->SetIsMain(true);
    camera->SetOrthographicSize(3.2f);  // 640 px high: 100 px per unit
    cam->transform()->SetPosition({0, 0, -10});
    SceneObject* hero = SceneObject::Create("Hero");
    auto* sr = hero->Add<engine::SpriteRenderer>();
    sr->SetSprite(WhiteSprite(100));  // 1 x 1 unit
    sr->SetColor({0, 1, 1, 1});
    hero->transform()->SetPosition({1, 0, 0});
    RunFrames(1);
    auto shot = render::testing::Screenshot();
    EXPECT_TRUE(Near(shot->GetPixel32(568 + 100, 320), {0, 255, 255, 255}));
    EXPECT_TRUE(Near(shot->GetPixel32(568 + 160, 320), {24, 26, 32, 255}));
    EXPECT_TRUE(Near(shot->GetPixel32(568, 320), {24, 26, 32, 255}));

    // A camera canvas at order 5 covers the screen: the sprite shows above it only with a higher order.
    SceneObject* ui = Canvas();
    auto* uiCanvas = ui->Get<engine::Canvas>();
    uiCanvas->SetRenderMode(engine::RenderMode::Camera);
    uiCanvas->SetWorldCamera(camera);
    uiCanvas->SetSortingOrder(5);
    auto* cover = SceneObject::CreateUi("Cover", ui);
    cover->transform()->SetAnchorMin({0, 0});
    cover->transform()->SetAnchorMax({1, 1});
    cover->transform()->SetSizeDelta({0, 0});
    cover->Add<engine::Image>()->SetSprite(WhiteSprite());
    RunFrames(1);
    EXPECT_TRUE(Near(render::testing::Screenshot()->GetPixel32(668, 320), {255, 255, 255, 255}));
    sr->SetSortingOrder(10);
    RunFrames(1);
    EXPECT_TRUE(Near(render::testing::Screenshot()->GetPixel32(668, 320), {0, 255, 255, 255}));
    EXPECT_TRUE(Near(render::testing::Screenshot()->GetPixel32(100, 100), {255, 255, 255, 255}));
}

TEST_F(RenderTest, ACanvasSkeletonShowsItsSlotsCurrentAttachments) {
    auto data = engine::SkeletonJson::Read(R"({
      "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"},
                {"name": "weapon", "bone": "hand", "attachment": "dagger"}],
      "skins": [{"name": "default", "attachments": {
        "body": {"body": {"width": 60, "height": 80}},
        "weapon": {"dagger": {"width": 20, "height": 20}, "spear": {"width": 20, "height": 120}}}}],
      "animations": [{"name": "Idle", "duration": 1}]
    })",
                                           "hero");
    ASSERT_TRUE(data);
    SceneObject* canvas = Canvas();
    auto* sk = Box("Hero", canvas, {500, 300, 10, 10})->Add<engine::CanvasSkeleton>();
    sk->SetSkeletonData(data);
    sk->Initialize();
    sk->SetColor({1, 0.5f, 0, 1});
    RunFrames(1);
    // Placeholders of the attachments' sizes around their bones (the object's pivot is its lower-left).
    auto shot = render::testing::Screenshot();
    auto drawn = [&](int x, int y) { return !Near(shot->GetPixel32(x, y), {24, 26, 32, 255}); };
    EXPECT_TRUE(drawn(500, 300));  // body centre
    EXPECT_TRUE(drawn(500 - 28, 300 + 38));
    EXPECT_FALSE(drawn(500 - 34, 300));  // past the body's half width
    EXPECT_TRUE(drawn(600, 300));        // the dagger on the hand bone
    EXPECT_FALSE(drawn(600, 340));
    sk->skeleton()->SetAttachment("weapon", "spear");
    RunFrames(1);
    shot = render::testing::Screenshot();
    EXPECT_TRUE(drawn(600, 350));  // the spear reaches up 60
    EXPECT_FALSE(drawn(600, 365));
}

}  // namespace
