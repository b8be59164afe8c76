#pragma once
// The software renderer of the scene. Attached, it draws in each frame (phase 11, after the layouts)
// what would look different from the last drawn picture, into a picture of the screen's size kept from
// frame to frame, and installs the real font's advances as the engine's text metrics; detached, nothing
// is drawn and the headless metrics are back.
//
// Each frame digests what every graphic and world renderer would draw (its transform, colours, text,
// canvas group alpha, camera, mask, picture and its pixels' version, skeleton pose) and keeps the pixels it
// may cover. What came, went, changed or changed places in the drawing order damages its old and new
// rectangles; only those (merged) are drawn again, each from the background up with everything that
// covers it, so the picture is the one a full drawing gives. An unchanged scene draws nothing.
//
// Drawing order: the world's renderers (sprites, world skeletons, lines: Renderer::DrawOrder, through the
// main camera) merged by (sorting layer, order) with the Camera and World canvases (each through its
// camera), then the Overlay canvases: the canvases' graphics come from EventSystem::DrawOrder, so
// what is drawn on top is what a click hits. Canvas groups' alpha, masks (clipping to the masks'
// screen rectangles), images (simple, sliced, tiled, filled), raw images, texts in DejaVu Sans
// (size, colour, alignment, wrapping and truncation, <color>, <size>, <b>, <i>) and canvas skeletons
// (their slots' current attachments) are drawn. An image or attachment without a picture is drawn
// as a labelled, hatched placeholder of its size; a button's or toggle's image whose content names no
// picture at all (Image::spriteNamed) is a plain tile in a shade of its colour, captioned with its
// object's name in words unless a text of its own shows.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "render/Picture.h"

namespace engine {
class Image;
}

namespace render {

// An object's name in words, as a tile's caption: "ButtonSweepAll" -> "Sweep All", "Tab10" -> "Tab 10".
std::string CaptionOfName(std::string_view name);
// What the tile drawn for image writes over itself: its object's name in words, unless a text at or
// below it shows; empty too when image is not drawn as a tile. A tile over the whole screen (a shade
// to tap) writes nothing.
std::string TileCaption(const engine::Image& image);

// How the renderer lays a tile's caption out in a box of w x h pixels: centred, bold, on one line or two
// (split at the space nearest its middle) at the largest size that fits inside the box's margins; fits
// is false when even the smallest size does not, and the caption is then cut at the box. No lines for
// an empty caption, a box too small to write in, or without the fonts.
struct CaptionLayout {
    std::vector<std::u32string> lines;
    int px = 0;
    bool fits = false;
};
CaptionLayout LayOutCaption(std::string_view caption, int w, int h);
// Whether the caption fits a box of w x h pixels (true without the fonts, which measure it).
bool CaptionFits(std::string_view caption, int w, int h);

class SceneRenderer {
public:
    // Opens the fonts (Fonts::DefaultFolder unless open), installs the text metrics and attaches to
    // the frame loop. False (nothing attached) when the fonts cannot be opened.
    static bool Attach();
    static void Detach();
    static bool attached();

    // Draws the current scene now into a picture of the screen's size (opens the fonts when needed,
    // without attaching).
    static Picture DrawNow();
    static void DrawInto(Picture& picture);
    // The last frame's picture while attached (empty before the first).
    static const Picture& lastFrame();
    // How many times an attached frame drew the scene; a frame that would draw the same picture does not.
    static uint64_t drawCount();
    // The rectangles the last attached frame drew again (pixels, lower-left origin); none when it drew
    // nothing, the whole screen on its first frame.
    static const std::vector<Clip>& lastDamage();

    // fn runs after each attached frame, drawn or not; ids remove them.
    static uint64_t AddFrameListener(std::function<void(const Picture&)> fn);
    static void RemoveFrameListener(uint64_t id);
};

}  // namespace render
