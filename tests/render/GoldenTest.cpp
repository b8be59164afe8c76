// Screens compared with stored pictures, with a tolerance (fonts and rounding may move a few
// pixels). Refresh the pictures after an intended change of the drawing with:
//   KESTROW_UPDATE_GOLDEN=1 ctest -R Golden
// A failed comparison leaves "<name>.png.actual.png" beside the golden picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuildPaths.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/testing/UiBox.h"
#include "engine/testing/UiTesting.h"
#include "frame/popups/PopupMessage.h"
#include "frame/settings/FeedbackTemplates.h"
#include "render/Screenshot.h"

namespace {

using engine::Color;
using engine::SceneObject;

// Draws four small screens and compares each with a stored picture. The fixture makes an empty
// canvas, a test fills it through the box, panel and label helpers, and ExpectGolden takes the
// screenshot and does the comparison. A name passed to ExpectGolden is also the file name under
// this folder, so renaming one means renaming its picture. Sizes, colours, texts and the time run
// before a screenshot are all part of what is compared, so changing one calls for new pictures.
const std::string kGolden = std::string(KESTROW_TEST_DATA) + "/golden/";

using engine::testing::Box;

// Returns the text component so that a caller can set more on it, as the story text does with its
// colour.
engine::Text* Label(const std::string& name, SceneObject* parent, engine::Rect r, const std::string& text,
                    int size, engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
    auto* t = Box(name, parent, r)->Add<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(anchor);
    return t;
}

// Returns the image, not its object; children are hung on it through sceneObject().
engine::Image* Panel(const std::string& name, SceneObject* parent, engine::Rect r, Color c) {
    auto* image = Box(name, parent, r)->Add<engine::Image>();
    image->SetColor(c);
    return image;
}

// A 64 x 64 picture: a colour wheel of four quadrants with a white diagonal.
std::shared_ptr<engine::Sprite> Quadrants() {
    auto tex = std::make_shared<engine::Texture2D>(64, 64);
    std::vector<engine::Color32> px(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            engine::Color32 c =
                x < 32 ? (y < 32 ? engine::Color32{220, 60, 60, 255} : engine::Color32{60, 200, 90, 255})
                       : (y < 32 ? engine::Color32{60, 90, 220, 255} : engine::Color32{230, 200, 40, 255});
            // The diagonal is set after the quadrant colour and wins over it. It takes in offsets
            // from -2 to 2, five pixels across a row: at x 10, y 12 is white and y 13 is red
            // again.
            if (std::abs(x - y) < 3) c = {255, 255, 255, 255};
            // Pixels are stored row by row, so x 3, y 2 goes to index 131.
            px[static_cast<size_t>(y * 64 + x)] = c;
        }
    tex->SetPixels32(px);
    tex->Apply();
    return engine::Sprite::Create(tex, {0, 0, 64, 64}, {0.5f, 0.5f});
}

class GoldenTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A failure here returns before the canvas is made, and the test body, which would use the
        // null pointer, is not run.
        ASSERT_TRUE(drawing.ok()) << "no DejaVu fonts";
        canvas = SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
    }

    void ExpectGolden(const std::string& name) {
        auto shot = render::testing::Screenshot();
        auto result = render::testing::MatchesGolden(*shot, kGolden + name + ".png");
        EXPECT_TRUE(result.ok) << result.message;
    }

    // As a member it is in place before SetUp and lasts through the whole test, so texts are laid
    // out and drawn under the same scope.
    render::testing::DrawingScope drawing;
    SceneObject* canvas = nullptr;
};

TEST_F(GoldenTest, PopupOverAScene) {
    FeedbackTemplates::RegisterAll();
    Panel("Background", canvas, {0, 0, 1136, 640}, {0.18f, 0.32f, 0.42f, 1});
    Panel("TopBar", canvas, {0, 560, 1136, 80}, {0.9f, 0.75f, 0.35f, 1});
    Label("TextGold", canvas, {24, 570, 400, 60}, "Gold 12,500", 28);
    for (int i = 0; i < 4; ++i) {
        auto* b = Panel("ButtonMode" + std::to_string(i), canvas, {60.f + 260.f * float(i), 60, 220, 90},
                        {0.55f, 0.8f, 0.55f, 1});
        // The rectangle counts from the button's own corner, so this label covers the whole button
        // wherever it stands.
        Label("Text", b->sceneObject(), {0, 0, 220, 90}, "Mode " + std::to_string(i + 1), 26,
              engine::TextAnchor::MiddleCenter);
    }
    PopupMessage::ShowUp("The daily reward is ready. Collect it now?", "Collect", {}, "Later", {}, "Reward");
    // A fixed second passes before the picture, so each run compares the popup at the same moment.
    RunFor(1.0f);
    ExpectGolden("popup_over_scene");
}

TEST_F(GoldenTest, ScrollList) {
    Panel("Background", canvas, {0, 0, 1136, 640}, {0.12f, 0.12f, 0.16f, 1});
    auto* scrollImage = Panel("Scroll", canvas, {318, 70, 500, 500}, {0.3f, 0.3f, 0.36f, 1});
    SceneObject* scrollObject = scrollImage->sceneObject();
    SceneObject* viewport = Box("Viewport", scrollObject, {10, 10, 480, 480});
    // The mask still cuts the rows to the viewport, but the viewport's own image is not painted,
    // leaving the panel behind it visible.
    viewport->Add<engine::Mask>()->SetShowMaskGraphic(false);
    viewport->Add<engine::Image>();
    // Twelve rows at a step of 90 make the content 1080 high in a viewport of 480, which leaves
    // 600 to scroll.
    SceneObject* content = Box("Content", viewport, {0, 0, 480, 12 * 90});
    auto* ct = content->transform();
    // Anchors and pivot all move to the upper left corner, so position 0,0 puts the top of the
    // list at the top of the viewport.
    ct->SetAnchorMin({0, 1});
    ct->SetAnchorMax({0, 1});
    ct->SetPivot({0, 1});
    ct->SetAnchoredPosition({0, 0});
    for (int i = 0; i < 12; ++i) {
        // Heights count from the bottom, so the index is turned round to put the first row on top:
        // row 0 stands at 995 and row 11 at 5. Rows are 80 high, which leaves 10 between them.
        auto* row = Panel("Row" + std::to_string(i), content, {0, float(12 - 1 - i) * 90 + 5, 480, 80},
                          i % 2 ? Color{0.5f, 0.6f, 0.9f, 1} : Color{0.9f, 0.6f, 0.5f, 1});
        Label("Name", row->sceneObject(), {16, 0, 300, 80}, "Hero number " + std::to_string(i + 1), 24);
        Label("Level", row->sceneObject(), {330, 0, 134, 80}, "Lv " + std::to_string(10 * (i + 1)), 22,
              engine::TextAnchor::MiddleRight);
    }
    auto* scroll = scrollObject->Add<engine::ScrollView>();
    scroll->content = engine::Ref<engine::Transform>(ct);
    scroll->viewport = engine::Ref<engine::Transform>(viewport->transform());
    scroll->SetHorizontal(false);
    // Without inertia the list does not glide on after the drag, so the picture does not depend on
    // how long it would take to stop.
    scroll->SetInertia(false);
    // Lets the scroll view take up its content and viewport before the drag begins.
    RunFrames(2);
    // Scrolled part of the way down: rows cut by the viewport's edges.
    Drag("Canvas/Scroll/Viewport/Content/Row2", {0, 215}, 5);
    scroll->StopMovement();
    RunFrames(2);
    ExpectGolden("scroll_list");
}

TEST_F(GoldenTest, TextWithColourTags) {
    Panel("Background", canvas, {0, 0, 1136, 640}, {0.1f, 0.1f, 0.12f, 1});
    auto* t = Label("Story", canvas, {100, 120, 936, 400},
                    "The <color=#ff5050>red dragon</color> guards the <b>old gate</b>. Bring "
                    "<color=#50c8ff>three blue keys</color> and <color=yellow><size=44>gold</size></color> "
                    "to pass. <i>Mind the wind.</i>",
                    34, engine::TextAnchor::UpperCenter);
    // Sets the colour of the text outside the colour tags; the tagged words keep their own.
    t->SetColor({0.92f, 0.92f, 0.92f, 1});
    Label("Right", canvas, {100, 40, 936, 60}, "right aligned, <color=lime>green</color> end", 28,
          engine::TextAnchor::LowerRight);
    ExpectGolden("text_colour_tags");
}

TEST_F(GoldenTest, MaskedImage) {
    Panel("Background", canvas, {0, 0, 1136, 640}, {0.2f, 0.2f, 0.2f, 1});
    SceneObject* frame = Box("Frame", canvas, {368, 120, 400, 400});
    frame->Add<engine::Image>()->SetColor({0.9f, 0.9f, 0.9f, 1});
    // The picture spans -100 to 400 across and 50 to 550 upwards in a frame of 400 by 400. The
    // mask cuts its left and top, and a strip 50 high at the bottom shows the frame's own pale
    // image.
    frame->Add<engine::Mask>();
    // The picture is larger than its frame and shifted: the mask cuts it.
    auto* image = Box("Picture", frame, {-100, 50, 500, 500})->Add<engine::Image>();
    image->SetSprite(Quadrants());
    // This image and the next are children of the canvas, not of the frame, so the mask does not
    // touch them.
    auto* tinted = Box("Tinted", canvas, {60, 120, 200, 200})->Add<engine::Image>();
    tinted->SetSprite(Quadrants());
    tinted->SetColor({1, 1, 1, 0.5f});
    auto* radial = Box("Radial", canvas, {876, 120, 200, 200})->Add<engine::Image>();
    radial->SetSprite(Quadrants());
    // The fill amount matters only for the filled type. Fill method and origin stay at the image's
    // defaults, so the stored picture depends on those as well.
    radial->SetType(engine::Image::Type::Filled);
    radial->SetFillAmount(0.7f);
    ExpectGolden("masked_image");
}

}  // namespace
