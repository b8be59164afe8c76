// The attached renderer draws a frame only when the scene would look different: an unchanged screen
// keeps its picture without drawing, and every kind of change that shows is drawn in its frame, by
// drawing again only the rectangles that changed, into the picture a full drawing gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Gradient.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Mask.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/Tween.h"
#include "engine/testing/UiBox.h"
#include "engine/testing/UiTesting.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"

namespace {

using engine::Color;
using engine::SceneObject;
using render::SceneRenderer;

// Neighbouring texels differ, so a shift, turn or flip changes the picture: texel (0, 0) is black
// and (3, 0) is white, and flipping in x swaps them. Each call makes its own texture, so changing
// the picture's pixels leaves the hero's alone.
std::shared_ptr<engine::Sprite> Checker() {
    auto tex = std::make_shared<engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, (x + y) % 2 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
    tex->Apply();
    return engine::Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f});
}

// Builds one scene with both kinds of drawing: a sprite and a line seen through the camera, and a
// canvas panel holding a picture and a label. SetUp attaches no renderer; each test opens its own
// DrawingScope once the scene stands.
class SceneRendererTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SceneObject* cam = SceneObject::Create("Camera");
        camera = cam->Add<engine::Camera>();
        camera->SetIsMain(true);
        // Half the visible height in world units: 640 px over 6.4 units is 100 px per unit. A test
        // that sets 2.0 zooms in to 160.
        camera->SetOrthographicSize(3.2f);
        cam->transform()->SetPosition({0, 0, -10});
        SceneObject* hero = SceneObject::Create("Hero");
        hero->Add<engine::SpriteRenderer>()->SetSprite(Checker());
        line = SceneObject::Create("Line")->Add<engine::LineRenderer>();
        line->SetPositions({{-1, -1, 0}, {1, -1, 0}});
        line->SetStartWidth(0.3f);
        line->SetEndWidth(0.3f);
        line->SetColorGradient(engine::Gradient::Between({1, 1, 0, 1}, {1, 1, 0, 1}));

        canvas = SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        panel = engine::testing::Box("Panel", canvas, {100, 100, 300, 200});
        panel->Add<engine::CanvasGroup>();
        image = engine::testing::Box("Picture", panel, {10, 10, 120, 120})->Add<engine::Image>();
        image->SetSprite(Checker());
        image->SetType(engine::Image::Type::Sliced);
        // The label spans x 60 to 210 and the picture 10 to 130, so they share a strip 70 px wide.
        // Without that overlap, changing the drawing order would change no pixel.
        label = engine::testing::Box("Label", panel, {60, 10, 150, 40})  // over the picture
                    ->Add<engine::Text>();
        label->SetText("Hub");
        label->SetFontSize(24);
    }

    // The picture kept is the one a fresh drawing of the scene gives.
    void ExpectCurrent(const std::string& what) {
        // Compares every pixel with no tolerance. DrawNow leaves both drawCount and lastDamage as
        // the last frame set them; the tests read these after this call and rely on it.
        EXPECT_EQ(SceneRenderer::lastFrame().pixels(), SceneRenderer::DrawNow().pixels()) << what;
    }

    // Pixels the last frame drew again.
    static int64_t Damaged() {
        // The upper edges are exclusive: x 10 to 20 by y 0 to 5 gives 50 pixels. Overlapping
        // rectangles would be counted twice.
        int64_t area = 0;
        for (const render::Clip& c : SceneRenderer::lastDamage())
            area += int64_t(c.x1 - c.x0) * (c.y1 - c.y0);
        return area;
    }

    engine::Camera* camera = nullptr;
    engine::LineRenderer* line = nullptr;
    SceneObject* canvas = nullptr;
    SceneObject* panel = nullptr;
    engine::Image* image = nullptr;
    engine::Text* label = nullptr;
};

}  // namespace

TEST_F(SceneRendererTest, AnUnchangedScreenIsNotDrawnAgainAndEachChangeThatShowsIs) {
    render::testing::DrawingScope drawing;
    ASSERT_TRUE(drawing.ok());
    RunFrames(1);
    // The counter belongs to the class, not to this test's scope, so the checks compare
    // differences from a value read here.
    const uint64_t first = SceneRenderer::drawCount();
    EXPECT_GE(first, 1u);
    RunFrames(30);
    EXPECT_EQ(SceneRenderer::drawCount(), first) << "nothing changed";
    ExpectCurrent("idle");

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes are not undone: each case starts from the scene the one before it left. The
    // label, for instance, must change its text and take part in the reordering before it is
    // hidden.
    const std::vector<Case> cases = {
        {"a transform",
         [&] {
             panel->transform()->SetAnchoredPosition({20, 30});
         }},
        {"a graphic's colour",
         [&] {
             image->SetColor({1, 0, 0, 1});
         }},
        {"a text", [&] { label->SetText("Hub!"); }},
        {"a canvas group", [&] { panel->Get<engine::CanvasGroup>()->SetAlpha(0.5f); }},
        {"a picture's pixels, not yet applied",
         [&] {
             // Texel (0, 0) was black, so white shows there, as red under the tint set two cases
             // earlier. The change has to be noticed without a call to Apply.
             image->sprite()->texture()->SetPixel(0, 0, {1, 1, 1, 1});
         }},
        {"a sprite's border",
         [&] {
             // The sprite is changed in place behind the image's back: the image still holds the
             // same pointer, so comparing pointers would miss this. The border shows because SetUp
             // made the image sliced.
             std::const_pointer_cast<engine::Sprite>(image->sprite())->SetBorder({1, 1, 1, 1});
         }},
        {"an image's type", [&] { image->SetType(engine::Image::Type::Tiled); }},
        {"the drawing order", [&] { image->sceneObject()->MoveToLast(); }},
        {"an object leaving", [&] { label->sceneObject()->SetActive(false); }},
        {"the camera", [&] { camera->SetOrthographicSize(2.0f); }},
        {"a world sprite", [&] { SceneObject::Find("Hero")->Get<engine::SpriteRenderer>()->SetFlipX(true); }},
        {"a line's point",
         [&] {
             line->SetPosition(1, {1, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        const uint64_t before = SceneRenderer::drawCount();
        // A copy, because the next frame draws into the kept picture and the comparison needs the
        // pixels from before the change.
        const std::vector<uint32_t> picture = SceneRenderer::lastFrame().pixels();
        c.change();
        RunFrames(1);
        // One draw for one change. The check below proves that the change really shows, and the
        // idle frames after it that it is not taken for new again.
        EXPECT_EQ(SceneRenderer::drawCount(), before + 1) << c.what;
        EXPECT_NE(SceneRenderer::lastFrame().pixels(), picture) << c.what;
        ExpectCurrent(c.what);
        RunFrames(5);
        EXPECT_EQ(SceneRenderer::drawCount(), before + 1) << c.what << ", then nothing";
    }

    // A change undone within the frame draws nothing.
    const uint64_t before = SceneRenderer::drawCount();
    // The picture is already red from the colour case, so green and then red ends where it began.
    // What counts is the state at the frame, not the calls to setters; a different colour in that
    // case must be repeated here.
    image->SetColor({0, 1, 0, 1});
    image->SetColor({1, 0, 0, 1});
    RunFrames(1);
    EXPECT_EQ(SceneRenderer::drawCount(), before);
}

TEST_F(SceneRendererTest, ARunningTweenIsDrawnEveryFrameUntilItEnds) {
    render::testing::DrawingScope drawing;
    ASSERT_TRUE(drawing.ok());
    RunFrames(2);
    const uint64_t before = SceneRenderer::drawCount();
    engine::tween::LocalMoveX(panel->transform(), 400, 10 / 64.f);
    RunFrames(10);
    // One of the ten frames may pass without a draw, which leaves room for a frame in which the
    // panel does not move.
    EXPECT_GE(SceneRenderer::drawCount(), before + 9);
    ExpectCurrent("mid-tween");
    RunFrames(3);
    const uint64_t ended = SceneRenderer::drawCount();
    RunFrames(10);
    EXPECT_EQ(SceneRenderer::drawCount(), ended);
    ExpectCurrent("after the tween");
}

TEST_F(SceneRendererTest, RedrawingOnlyWhatChangedGivesTheFullPictureThroughAScriptedSequence) {
    render::testing::DrawingScope drawing;
    ASSERT_TRUE(drawing.ok());
    // A masked list of rows and a text that overflows its box, beside the fixture's panel.
    SceneObject* list = engine::testing::Box("List", canvas, {600, 100, 200, 150});
    list->Add<engine::Image>()->SetColor({0.2f, 0.3f, 0.4f, 1});
    list->Add<engine::Mask>();
    // The content is 400 px high in a window of 150 and starts 100 px below it, so rows 2 to 4
    // show and the others are cut away by the mask.
    SceneObject* content = engine::testing::Box("Content", list, {0, -100, 200, 400});
    for (int i = 0; i < 8; ++i) {
        auto* row = engine::testing::Box("Row", content, {10, i * 50.f, 180, 40})->Add<engine::Image>();
        row->SetColor({0.1f * i, 0.8f, 0.5f, 1});
    }
    auto* wide = engine::testing::Box("Wide", canvas, {600, 400, 40, 30})->Add<engine::Text>();
    wide->SetText("spills far past its box");
    wide->SetFontSize(20);
    // The glyphs run far beyond the box of 40 x 30. Damage taken from the box alone would leave
    // old letters standing when the text changes.
    wide->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    RunFrames(1);
    ExpectCurrent("the first frame");
    const int64_t screen = int64_t(engine::Screen::width()) * engine::Screen::height();
    EXPECT_EQ(Damaged(), screen) << "the first frame is drawn whole";

    // Shared by reference between the steps that open, fade and destroy the popup, so these must
    // keep their order, and no step after the closing may use it.
    SceneObject* popup = nullptr;
    // Where small is false, the size of the damage is not checked, only the resulting picture.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool small;      // a change of a small part of the screen redraws well under a tenth of it
        int frames = 1;  // a destroyed object is drawn until the end of its frame
    };
    // Each step redraws parts of the picture the earlier steps left, so a wrong pixel outside the
    // new damage would still be there to fail a later comparison.
    const std::vector<Step> steps = {
        {"nothing", [] {}, true},
        {"a picture moving",
         [&] {
             panel->transform()->SetAnchoredPosition({107, 103});
         },
         false},
        {"a picture turned",
         [&] {
             // A turned picture reaches beyond its box: a square of 120 px turned by 17 degrees
             // needs about 150 px each way, and all of that has to be redrawn.
             image->transform()->SetLocalEulerAngles({0, 0, 17});
         },
         false},
        {"an object appearing over the turned picture",
         [&] {
             // Only a small patch of the turned picture is drawn again beneath the dot, and it
             // must give the same texels there as a full drawing.
             engine::testing::Box("Dot", panel, {70, 70, 12, 12})
                 ->Add<engine::Image>()
                 ->SetColor({1, 0, 1, 1});
         },
         true},
        {"a text changing", [&] { label->SetText("Hub of heroes"); }, true},
        {"an overflowing text changing", [&] { wide->SetText("spills even further past its box"); }, true},
        {"a masked list scrolling",
         [&] {
             // From -100 to -83 the window moves from content heights 100 to 250 down to 83 to
             // 233, so a strip of row 1 comes into view. All rows move, but the damage has to stay
             // within the limit, which the 30000 px of the window do.
             content->transform()->SetAnchoredPosition({0, -83});
         },
         true},
        {"a popup opening",
         [&] {
             popup = SceneObject::CreateUi("Popup", canvas);
             popup->transform()->SetAnchorMin({0, 0});
             popup->transform()->SetAnchorMax({1, 1});
             popup->transform()->SetSizeDelta({0, 0});
             auto* c = popup->Add<engine::Canvas>();
             c->SetOverrideSorting(true);
             c->SetSortingOrder(10);
             popup->Add<engine::CanvasGroup>();
             // Black at 0.6 leaves 0.4 of whatever lies beneath. When the label under it changes,
             // the dimmer has to be blended again exactly once over the redrawn part; twice would
             // leave 0.16 and show as a dark patch.
             popup->Add<engine::Image>()->SetColor({0, 0, 0, 0.6f});  // the dimmer
             engine::testing::Box("Box", popup, {400, 200, 300, 200})
                 ->Add<engine::Image>()
                 ->SetSprite(Checker());
             auto* title = engine::testing::Box("Title", popup, {420, 330, 260, 40})->Add<engine::Text>();
             title->SetText("A <color=#ff0000>popup</color>");
             title->SetFontSize(22);
         },
         false},
        {"a text under the popup's dimmer", [&] { label->SetText("Hub"); }, true},
        {"the popup's alpha", [&] { popup->Get<engine::CanvasGroup>()->SetAlpha(0.5f); }, false},
        {"the popup closing", [&] { engine::Destroy(popup); }, false, 2},
        {"an object disappearing", [&] { SceneObject::Find("Panel/Dot")->SetActive(false); }, true},
        {"the drawing order", [&] { image->sceneObject()->MoveToLast(); }, true},
        {"a canvas group's alpha", [&] { panel->Get<engine::CanvasGroup>()->SetAlpha(0.4f); }, false},
        {"a world sprite turning",
         [&] {
             SceneObject::Find("Hero")->transform()->SetLocalEulerAngles({0, 0, 30});
         },
         false},
        {"a line's point",
         [&] {
             line->SetPosition(1, {1.5f, 0.5f, 0});
         },
         false},
        {"the camera", [&] { camera->SetOrthographicSize(2.5f); }, false},
    };
    for (const Step& step : steps) {
        step.change();
        RunFrames(step.frames);
        ExpectCurrent(step.what);
        // The limit is a tenth of 1136 x 640, that is 72704 pixels.
        if (step.small) {
            EXPECT_LT(Damaged(), screen / 10) << step.what;
        }
    }
    // A frame without changes also renews lastDamage: it reports nothing rather than the camera
    // step's rectangles.
    RunFrames(1);
    EXPECT_EQ(Damaged(), 0) << "an unchanged frame draws nothing";

    // A picture moving across the others every frame.
    engine::tween::LocalMoveX(image->transform(), 500, 6 / 64.f);
    for (int i = 0; i < 8; ++i) {
        RunFrames(1);
        ExpectCurrent("mid-tween, frame " + std::to_string(i));
    }
}
