/*
 * Draws the scene into a Picture in software and, from frame to frame, redraws just the regions
 * that changed. DrawFrame, which Attach hands to the engine, lists what is drawn in drawing order
 * with a digest per item, compares that list with the last one and turns the differences into
 * rectangles to redraw. This works while three paths agree: what the drawing functions read must
 * enter the digest, and what they write must lie inside the bounds. One static State holds the
 * picture, both lists and the listeners. DrawInto and DrawNow draw the whole scene elsewhere and
 * leave that state alone.
 */
#include "render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Attachment.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Mask.h"
#include "engine/RawImage.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Skeleton.h"
#include "engine/SortingGroup.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TextUtf8.h"
#include "engine/Texture2D.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/WorldSkeleton.h"
#include "render/Fonts.h"

namespace render {

using engine::Color;
using engine::Color32;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Rgba kBackground{24, 26, 32, 255};
constexpr float kWorldSkeletonUnit = 0.01f;  // skeleton units per world unit: 100 per unit, as sprites

// One thing a frame drew: its identity (only compared, never followed after its frame), a digest of
// what it draws and the pixels it may cover.
struct Drawn {
    // The address of the graphic or renderer. Damage matches the items of two frames by it, and
    // reads nothing but key, digest and bounds from the older list, whose objects may be gone by
    // then.
    const void* key = nullptr;
    engine::Graphic* graphic = nullptr;  // this frame's; null for a world renderer
    // Set together with camera when graphic is null; BoundsOf and Redraw pick the drawing path by
    // graphic and then follow both of these.
    engine::Renderer* renderer = nullptr;
    const engine::Camera* camera = nullptr;
    uint64_t digest = 0;
    // Filled in after the digest: measured for new and changed items, taken over from the last
    // frame for the others, so unchanged texts are not laid out again.
    Clip bounds;
};

struct State {
    bool attached = false;
    Picture last;
    bool valid = false;  // last holds a drawing of what `drawn` lists
    // The two lists swap places at the end of each frame, so their memory is used again instead of
    // allocated anew.
    std::vector<Drawn> drawn, next;
    std::unordered_map<const void*, size_t> index;  // drawn's keys, built when the order differs
    // One flag for each entry of drawn, set once an item of the new frame has claimed it; entries
    // left at 0 are gone from the scene.
    std::vector<char> matched;
    std::vector<Clip> damage;
    uint64_t drawCount = 0;
    std::vector<std::pair<uint64_t, std::function<void(const Picture&)>>> listeners;
    // Raised before use, so the first listener gets id 1 and a caller can keep 0 for "no
    // listener".
    uint64_t nextId = 0;
};

State& S() {
    static State s;
    return s;
}

// ---- geometry -------------------------------------------------------------------------------------

// The smallest rectangle holding both; an empty one adds nothing.
Clip Union(const Clip& a, const Clip& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// An empty rectangle is caught first because two negative sides would multiply to a positive area:
// -2 by -3 would count as 6 pixels. The sides are widened to 64 bits before the product.
int64_t Area(const Clip& c) { return c.empty() ? 0 : int64_t(c.x1 - c.x0) * int64_t(c.y1 - c.y0); }

// Rectangles that merely share an edge do not overlap, as the upper ends are exclusive.
bool Overlap(const Clip& a, const Clip& b) { return !a.Intersect(b).empty(); }

// What a walk up from a graphic finds, kept while the tree stays the same (World::TreeVersion: shape,
// active and enabled flags, components): its nearest enabled canvas and the masks at or above it.
// The graphics drawn, told apart once (a dynamic cast costs a compare of type names each frame).
enum class Kind : uint8_t { Other, Image, RawImage, Text, Skeleton };

// Holds plain pointers, good only while the tree version they were collected under stands. Masks
// and groups are stored whatever their enabled flag says, so the readers test it themselves.
struct Chain {
    engine::Canvas* canvas = nullptr;
    std::vector<std::pair<const engine::SceneObject*, engine::Mask*>> masks;  // nearest first
    std::vector<std::pair<int, const engine::CanvasGroup*>> groups;           // by level up, nearest first
    Kind kind = Kind::Other;
};

// The first cast that succeeds decides. A graphic of another class becomes Other, which is listed
// in a frame but draws nothing and has empty bounds.
Kind KindOf(const engine::Graphic& g) {
    if (dynamic_cast<const engine::Image*>(&g)) return Kind::Image;
    if (dynamic_cast<const engine::RawImage*>(&g)) return Kind::RawImage;
    if (dynamic_cast<const engine::Text*>(&g)) return Kind::Text;
    if (dynamic_cast<const engine::CanvasSkeleton*>(&g)) return Kind::Skeleton;
    return Kind::Other;
}

const Chain& ChainOf(const engine::Graphic& g) {
    static uint64_t version = 0;
    static std::unordered_map<const engine::Graphic*, Chain> chains;
    // A new tree version drops the whole map, since objects behind the stored pointers may have
    // been destroyed or moved to another parent. References returned earlier end here too; mere
    // insertions leave them good, as an unordered_map does not move its elements.
    if (version != engine::detail::World::TreeVersion()) {
        chains.clear();
        version = engine::detail::World::TreeVersion();
    }
    auto [it, added] = chains.try_emplace(&g);
    if (added) {
        it->second.kind = KindOf(g);
        // Counts steps up from the graphic: 0 is its own object, 1 the parent. DrawnAlpha needs it
        // to tell where a group that ignores its parents cuts the chain off.
        int level = 0;
        for (const engine::SceneObject* o = g.sceneObject(); o; o = o->parent(), ++level) {
            // The walk goes upwards and keeps the first enabled canvas it meets, which is the
            // nearest one.
            if (engine::Canvas* c = o->Get<engine::Canvas>(); c && c->enabled() && !it->second.canvas)
                it->second.canvas = c;
            for (engine::Mask* m : o->GetAll<engine::Mask>()) it->second.masks.emplace_back(o, m);
            for (engine::CanvasGroup* cg : o->GetAll<engine::CanvasGroup>())
                it->second.groups.emplace_back(level, cg);
        }
    }
    return it->second;
}

// The camera a canvas graphic is seen through (null: world units are screen pixels).
engine::Camera* CameraOf(const Chain& chain) { return chain.canvas ? chain.canvas->eventCamera() : nullptr; }

Vec2 ToScreen(Vec3 world, const engine::Camera* camera) {
    return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

// The local rectangle r of transform t on the screen.
Quad QuadOf(const engine::Transform& t, engine::Rect r, const engine::Camera* camera) {
    // Maps three corners; the fourth follows from them, so the result is a parallelogram whatever
    // the camera does. With rotation or mirroring in the transform, the axes simply point
    // elsewhere.
    Vec2 bl = ToScreen(t.TransformPoint({r.x, r.y, 0}), camera);
    Vec2 tl = ToScreen(t.TransformPoint({r.x, r.y + r.height, 0}), camera);
    Vec2 br = ToScreen(t.TransformPoint({r.x + r.width, r.y, 0}), camera);
    return Quad::FromCorners(bl, tl, br);
}

// A sub-rectangle of a quad, in its 0..1 coordinates.
Quad SubQuad(const Quad& q, float u0, float v0, float u1, float v1) {
    // Both axes shrink along with the origin's shift: (0, 0.25, 1, 0.75) gives the middle half of
    // the height at full width.
    return {q.origin + q.uAxis * u0 + q.vAxis * v0, q.uAxis * (u1 - u0), q.vAxis * (v1 - v0)};
}

Clip MaskClip(const engine::Graphic& g, const Chain& chain, const engine::Camera* camera,
              bool& hiddenByMask) {
    // Starts from a rectangle far larger than a screen, so a graphic without masks is not clipped
    // here. The limits stay well inside int, and a width of 2^29 still fits.
    Clip clip{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28};
    hiddenByMask = false;
    for (const auto& [o, m] : chain.masks) {
        if (!m->enabled() || !o->transform()->IsRect()) continue;
        // Hides the graphic only when the mask sits on its own object and asks for that; a mask
        // further up clips its children but does not hide them.
        if (o == g.sceneObject() && !m->showMaskGraphic()) hiddenByMask = true;
        Quad q = QuadOf(*o->transform(), o->transform()->rect(), camera);
        // Pixels whose centres lie inside the mask's rectangle.
        Clip b = q.Bounds();
        const Vec2 pts[] = {q.origin, q.origin + q.uAxis + q.vAxis};
        float x0 = std::min(pts[0].x, pts[1].x), x1 = std::max(pts[0].x, pts[1].x);
        float y0 = std::min(pts[0].y, pts[1].y), y1 = std::max(pts[0].y, pts[1].y);
        // An upright mask has its edges rounded to whole pixels: from 10.4 to 20.6 it lets pixels
        // 10 to 20 through. A turned one keeps the bounding box taken above.
        if (q.uAxis.y == 0 && q.vAxis.x == 0)
            b = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                 static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
        clip = clip.Intersect(b);
    }
    return clip;
}

// ---- pictures -------------------------------------------------------------------------------------

// Nearest texel of a texture at (tx, ty) texture pixels (clamped).
struct Sampler {
    // Borrowed from the texture, which must outlive the sampler. Call ok() before At: with a size
    // of zero, or a pixel array of another length, At would index outside the array.
    const std::vector<Color32>* pixels = nullptr;
    int width = 0, height = 0;

    explicit Sampler(const engine::Texture2D& t)
        : pixels(&t.GetPixels32()), width(t.width()), height(t.height()) {}
    Color32 At(float tx, float ty) const {
        // The cast cuts off the fraction, and the clamp catches positions on the far edge: at
        // width 64 a tx of 64 reads texel 63.
        int x = std::clamp(static_cast<int>(tx), 0, width - 1);
        int y = std::clamp(static_cast<int>(ty), 0, height - 1);
        return (*pixels)[static_cast<size_t>(y * width + x)];
    }
    bool ok() const {
        return pixels && width > 0 && height > 0 && pixels->size() == size_t(width) * size_t(height);
    }
};

// The weights add up to 1, so white gives 1 and black 0. The label and caption code compares the
// result with 0.5 to choose dark or light letters.
float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

void DrawLabel(Picture& pic, const std::string& label, const Quad& q, const Clip& clip, Color under,
               float alpha);

// Stand-in for a picture the content lacks: its colour in a darker shade (texts drawn over where the
// art would be stay readable), faint stripes, a frame and the object's name, so the screen reads
// before its art exists.
constexpr float kPlaceholderShade = 0.5f, kStripeShade = 0.46f;

void DrawPlaceholder(Picture& pic, const Quad& q, const Clip& clip, Color colour, float alpha,
                     const std::string& label) {
    if (alpha <= 0) return;
    // Takes the colour's own alpha in through ToRgba, so the alpha passed to this function must
    // not hold it already; the image paths divide it out first.
    auto shade = [&](float k) { return ToRgba({colour.r * k, colour.g * k, colour.b * k, colour.a}, alpha); };
    const Rgba base = shade(kPlaceholderShade), stripe = shade(kStripeShade);
    // The bands follow screen coordinates rather than the quad's, 10 pixels wide along x + y. A
    // region redrawn alone thus continues the pattern around it without a seam.
    auto stripeAt = [&](int x, int y) { return ((x + y) / 10) & 1; };
    if (auto pixels = Picture::PixelsOf(q)) {
        // Axis-aligned: whole runs of one band at a time.
        const Clip c = pixels->Intersect(clip).Intersect(pic.scissor());
        // FillSpan does no clipping of its own, so the range was cut to the clip and the scissor
        // beforehand; the scissor also keeps it inside the picture.
        for (int y = c.y0; y < c.y1; ++y)
            for (int x = c.x0; x < c.x1;) {
                // Ends the run where x + y reaches the next multiple of 10: at x + y = 23 it is 7
                // pixels long. The second remainder keeps the result in 0 to 9 for negative sums
                // as well.
                int run = std::min(c.x1, x + 10 - ((x + y) % 10 + 10) % 10);
                if (run <= x) run = x + 1;
                pic.FillSpan(y, x, run, stripeAt(x, y) ? stripe : base);
                x = run;
            }
    } else {
        pic.FillQuad(q, clip, [&](float, float, int x, int y) { return stripeAt(x, y) ? stripe : base; });
    }
    Clip box = q.Bounds();
    const bool fullScreen = box.x0 <= 0 && box.y0 <= 0 && box.x1 >= pic.width() && box.y1 >= pic.height();
    if (fullScreen) return;  // backgrounds and dimmers: no frame, no label over the whole screen
    pic.Outline(box, clip, ToRgba({colour.r * 0.8f, colour.g * 0.8f, colour.b * 0.8f, 1}, alpha * colour.a));
    DrawLabel(pic, label, q, clip,
              {colour.r * kPlaceholderShade, colour.g * kPlaceholderShade, colour.b * kPlaceholderShade, 1},
              alpha * colour.a);
}

// ---- tiles ----------------------------------------------------------------------------------------

// A button's or toggle's image whose content names no picture is a tile, not a missing picture.
bool IsTile(const engine::Image& img) {
    if (img.activeSprite() || img.spriteNamed()) return false;
    // Looks on the image's own object alone. An icon below a button is therefore no tile, and
    // draws as a placeholder when it has no picture.
    const engine::SceneObject* o = img.sceneObject();
    return o->Get<engine::Button>() || o->Get<engine::Toggle>();
}

// A text at or below o that shows something.
bool ShowsText(const engine::SceneObject& o) {
    // Blank or fully transparent texts do not count, so a tile whose text is still empty gets its
    // name written on it until the text is filled in.
    for (const engine::Text* t : o.FindAllInChildren<engine::Text>())
        if (t->isActiveAndEnabled() && t->text().find_first_not_of(" \t\n") != std::string::npos &&
            t->drawnAlpha() > 0)
            return true;
    return false;
}

// A picture of a child drawn over the tile's middle, where its name would be written (the arrow of a
// back button): that picture is what the tile shows. A mark at a corner (a red dot) is not.
bool ShowsPictureAtCentre(const engine::SceneObject& o) {
    // The lowest and highest value of the four corners along one axis. It holds for turned
    // rectangles too, where no fixed corner is the leftmost.
    auto span = [](const std::array<engine::Vec3, 4>& c, float engine::Vec3::*axis) {
        float lo = c[0].*axis, hi = lo;
        for (const engine::Vec3& v : c) lo = std::min(lo, v.*axis), hi = std::max(hi, v.*axis);
        return std::pair{lo, hi};
    };
    const auto corners = o.transform()->WorldCorners();
    const auto [x0, x1] = span(corners, &engine::Vec3::x);
    const auto [y0, y1] = span(corners, &engine::Vec3::y);
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    for (const engine::Image* i : o.FindAllInChildren<engine::Image>()) {
        // The search includes o itself, and the tile's own image would always cover its own
        // centre, so it is left out.
        if (i->sceneObject() == &o || !i->isActiveAndEnabled() || i->drawnAlpha() <= 0) continue;
        const auto& sprite = i->activeSprite();
        // A nine-sliced picture is a panel's face rather than a symbol, so it does not replace the
        // name.
        if (!sprite || !sprite->texture() || i->type() == engine::Image::Type::Sliced) continue;
        const auto c = i->transform()->WorldCorners();
        const auto [ix0, ix1] = span(c, &engine::Vec3::x);
        const auto [iy0, iy1] = span(c, &engine::Vec3::y);
        if (cx >= ix0 && cx <= ix1 && cy >= iy0 && cy <= iy1) return true;
    }
    return false;
}

}  // namespace

// Makes readable words from an object name. "BtnShopOpen(Clone)" loses the suffix, then "Btn", and
// becomes "Shop Open"; "level2_HPBar" becomes "level 2 HP Bar".
std::string CaptionOfName(std::string_view name) {
    if (name.ends_with("(Clone)")) name.remove_suffix(7);
    auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A word that says it is a button, at either end.
    for (std::string_view word : {"Button", "Btn"}) {
        // A lower-case letter after the word means it is part of a longer one, so "Buttons" stays
        // whole. A name that is nothing but the word is kept too, as removing it would leave no
        // caption. The break sees to it that at most one such word is removed.
        if (name.size() > word.size() && name.starts_with(word) && !isLower(name[word.size()])) {
            name.remove_prefix(word.size());
            break;
        }
        if (name.size() > word.size() && name.ends_with(word)) {
            name.remove_suffix(word.size());
            break;
        }
    }
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_' || c == '-' || c == ' ') {
            // A run of separators becomes one space, and separators at the start vanish because
            // out is still empty.
            if (!out.empty() && out.back() != ' ') out.push_back(' ');
            continue;
        }
        if (i > 0 && !out.empty() && out.back() != ' ') {
            const char p = name[i - 1];
            const bool next = i + 1 < name.size() && isLower(name[i + 1]);
            // A space goes before a capital that follows a small letter or a digit, before the
            // last capital of a run when a small letter comes next ("HPBar" splits before the B,
            // not before the P), and wherever digits and other characters meet.
            if ((isUpper(c) && (isLower(p) || isDigit(p) || (isUpper(p) && next))) ||
                (isDigit(c) && !isDigit(p)) || (!isDigit(c) && isDigit(p)))
                out.push_back(' ');
        }
        out.push_back(c);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Empty when the image is no tile, or when a text or a centred picture already tells what it is.
// The answer depends on objects below the image, so DigestGraphic adds it to the digest: a child's
// text that appears must redraw the tile.
std::string TileCaption(const engine::Image& image) {
    if (!IsTile(image)) return {};
    const engine::SceneObject& o = *image.sceneObject();
    return ShowsText(o) || ShowsPictureAtCentre(o) ? std::string() : CaptionOfName(o.name());
}

namespace {

void DrawCaption(Picture& pic, const std::string& caption, const Clip& box, const Clip& clip, Color under,
                 float alpha);

// Its colour in the placeholder's shade (texts drawn over it stay readable), a lighter frame and its
// caption: a plain button until its art exists.
void DrawTile(Picture& pic, const engine::Image& img, const Quad& q, const Clip& clip, float alpha) {
    // The fill gets the colour's alpha through ToRgba. The frame and the caption are given opaque
    // colours and get it multiplied into their alpha instead, so the three fade together.
    const Color c = img.color();
    const Color under{c.r * kPlaceholderShade, c.g * kPlaceholderShade, c.b * kPlaceholderShade, 1};
    pic.FillQuad(q, clip, ToRgba({under.r, under.g, under.b, c.a}, alpha));
    const Clip box = q.Bounds();
    if (box.x0 <= 0 && box.y0 <= 0 && box.x1 >= pic.width() && box.y1 >= pic.height())
        return;  // a shade to tap: no frame, no caption over the whole screen
    pic.Outline(box, clip, ToRgba({c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1}, alpha * c.a));
    DrawCaption(pic, TileCaption(img), box, clip, under, alpha * c.a);
}

struct ImageMapping {
    float sx, sy, sw, sh;  // sprite rectangle, texture pixels
};

// Sprite pixel x for a position along one axis of a sliced image: borders kept, the middle stretched.
float SliceAxis(float pos, float size, float b0, float b1, float spriteSize, float pxPerLocal) {
    float l0 = b0 / pxPerLocal, l1 = b1 / pxPerLocal;
    // When both borders are longer than the image, they shrink by the same factor until they just
    // fill it: two of 10 in a size of 10 become 5 each, and no middle is left.
    if (l0 + l1 > size && l0 + l1 > 0) {
        float k = size / (l0 + l1);
        l0 *= k;
        l1 *= k;
    }
    if (pos < l0) return l0 > 0 ? pos / l0 * b0 : 0;
    if (pos > size - l1) return l1 > 0 ? spriteSize - (size - pos) / l1 * b1 : spriteSize;
    float mid = size - l0 - l1;
    return mid > 0 ? b0 + (pos - l0) / mid * (spriteSize - b0 - b1) : b0;
}

// Radial fill: whether (x, y) (local units, centre c) lies in the filled sweep.
bool InRadial(const engine::Image& img, float x, float y, float w, float h) {
    using FM = engine::Image::FillMethod;
    // Keeps the origin within the four entries of the tables below. Directions in them have y
    // pointing up, and each start is where a clockwise sweep begins.
    const int origin = img.fillOrigin() & 3;
    Vec2 centre, start;
    float sweep = 2 * std::numbers::pi_v<float>;
    if (img.fillMethod() == FM::Radial360) {
        // Origins 0 to 3 start at the bottom, right, top and left of the centre.
        static constexpr Vec2 kStart[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        centre = {w / 2, h / 2};
        start = kStart[origin];
    } else if (img.fillMethod() == FM::Radial180) {
        // The centre sits in the middle of the bottom, left, top or right edge. From the bottom
        // edge the sweep starts pointing left and runs clockwise over the top to the right.
        static constexpr Vec2 kCentre[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr Vec2 kStart[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        centre = {kCentre[origin].x * w, kCentre[origin].y * h};
        start = kStart[origin];
        sweep = std::numbers::pi_v<float>;
    } else {
        // The centre is a corner: lower left, upper left, upper right, lower right. From the lower
        // left the sweep runs from straight up to the right, a quarter turn across the rectangle.
        static constexpr Vec2 kCentre[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr Vec2 kStart[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        centre = {kCentre[origin].x * w, kCentre[origin].y * h};
        start = kStart[origin];
        sweep = std::numbers::pi_v<float> / 2;
    }
    Vec2 d{x - centre.x, y - centre.y};
    if (!img.fillClockwise()) {
        // Counter-clockwise sweeps start where the clockwise one ends.
        float a = -sweep;
        // Turns the start clockwise by the whole sweep. For a half circle on the bottom edge, left
        // becomes right, and the sweep then runs back over the same area.
        start = {start.x * std::cos(a) - start.y * std::sin(a),
                 start.x * std::sin(a) + start.y * std::cos(a)};
    }
    // The cross and dot products give the signed angle from start to the point, positive
    // counter-clockwise. Starting at the top, a point right of the centre gives -90 degrees;
    // negated for a clockwise fill it is 90, so the point shows once fillAmount reaches 0.25.
    float ccw = std::atan2(start.x * d.y - start.y * d.x, start.x * d.x + start.y * d.y);
    float angle = img.fillClockwise() ? -ccw : ccw;
    // atan2 returns at most half a turn to either side, so negative angles are wrapped to measure
    // the full way round.
    if (angle < 0) angle += 2 * std::numbers::pi_v<float>;
    // The small allowance keeps pixels at the very end of the sweep from dropping out through
    // rounding.
    return angle <= img.fillAmount() * sweep + 1e-4f;
}

bool InFill(const engine::Image& img, float u, float v, float w, float h) {
    using FM = engine::Image::FillMethod;
    const float a = img.fillAmount();
    // A full image skips the angle test, so rounding at the seam cannot leave a hole in it.
    if (a >= 1) return true;
    switch (img.fillMethod()) {
        case FM::Horizontal:
            // The lowest bit of the origin picks the side that fills first. At 0.3, origin 0 shows
            // u below 0.3 and origin 1 shows u from 0.7 up; the vertical case does the same from
            // bottom or top.
            return (img.fillOrigin() & 1) ? u >= 1 - a : u < a;
        case FM::Vertical:
            return (img.fillOrigin() & 1) ? v >= 1 - a : v < a;
        default:
            // Passes local units rather than 0 to 1, so that angles are measured in the
            // rectangle's true proportions.
            return InRadial(img, u * w, v * h, w, h);
    }
}

void DrawImage(Picture& pic, const engine::Image& img, const Quad& full, const Clip& clip, float alpha) {
    const auto& sprite = img.activeSprite();
    const engine::Transform& t = *img.transform();
    const engine::Rect r = t.rect();
    // The tile test comes before the placeholder, as a tile has no sprite either. A sprite that is
    // there but has no texture goes to the placeholder, even on a button.
    if (!sprite && IsTile(img)) return DrawTile(pic, img, full, clip, alpha / std::max(img.color().a, 1e-6f));
    if (!sprite || !sprite->texture()) {
        DrawPlaceholder(pic, full, clip, img.color(), alpha / std::max(img.color().a, 1e-6f),
                        img.sceneObject()->name());
        return;
    }
    Sampler tex(*sprite->texture());
    if (!tex.ok()) return;
    const engine::Rect sr = sprite->rect();
    const Color tint = img.color();
    const float a = alpha / std::max(tint.a, 1e-6f);  // drawnAlpha already holds the colour's alpha
    using T = engine::Image::Type;
    Quad q = full;
    if (img.preserveAspect() && (img.type() == T::Simple || img.type() == T::Filled) && r.width > 0 &&
        r.height > 0) {
        // Shrinks the longer mismatch and centres the rest: a sprite of 200 x 100 in a square box
        // has aspect 2 against 1, so hFrac is 0.5 and the picture fills v from 0.25 to 0.75.
        float aspect = sr.width / sr.height, boxAspect = r.width / r.height;
        if (aspect > boxAspect) {
            float hFrac = boxAspect / aspect;
            q = SubQuad(full, 0, (1 - hFrac) / 2, 1, (1 + hFrac) / 2);
        } else {
            float wFrac = aspect / boxAspect;
            q = SubQuad(full, (1 - wFrac) / 2, 0, (1 + wFrac) / 2, 1);
        }
    }
    // Texture pixels per local unit: 200 pixels per unit give 2, so a border of 20 pixels is 10
    // units wide on the screen rectangle.
    const float pxPerLocal = sprite->pixelsPerUnit() / 100.f;  // native size = px x 100 / ppu
    const Rgba k = ToRgba(tint, a);
    switch (img.type()) {
        case T::Sliced: {
            auto b = sprite->border();
            // preserveAspect does not apply to this type, so q is still the whole rectangle and u
            // * r.width is a true position in it.
            pic.FillQuad(q, clip, [&](float u, float v) {
                float x = SliceAxis(u * r.width, r.width, b.left, b.right, sr.width, pxPerLocal);
                float y = SliceAxis(v * r.height, r.height, b.bottom, b.top, sr.height, pxPerLocal);
                return Tint(tex.At(sr.x + x, sr.y + y), k);
            });
            break;
        }
        case T::Tiled: {
            // The size of one repeat in local units: a sprite 64 pixels wide at 200 pixels per
            // unit repeats after 32. The first copy starts in the lower-left corner, and the last
            // ones are cut at the far edges.
            const float tw = sr.width / pxPerLocal, th = sr.height / pxPerLocal;
            pic.FillQuad(q, clip, [&](float u, float v) {
                float x = std::fmod(u * r.width, tw) / tw, y = std::fmod(v * r.height, th) / th;
                return Tint(tex.At(sr.x + x * sr.width, sr.y + y * sr.height), k);
            });
            break;
        }
        case T::Filled:
            pic.FillQuad(q, clip, [&](float u, float v) {
                // The fill hides pixels and does not squeeze the picture: u and v keep pointing at
                // the same texels. The colour returned has alpha 0, which FillQuad takes as "leave
                // this pixel".
                if (!InFill(img, u, v, r.width, r.height)) return Rgba{0, 0, 0, 0};
                return Tint(tex.At(sr.x + u * sr.width, sr.y + v * sr.height), k);
            });
            break;
        case T::Simple:
            pic.FillQuad(q, clip, [&](float u, float v) {
                return Tint(tex.At(sr.x + u * sr.width, sr.y + v * sr.height), k);
            });
            break;
    }
}

void DrawRawImage(Picture& pic, const engine::RawImage& img, const Quad& q, const Clip& clip, float alpha) {
    const Color tint = img.color();
    const float a = alpha / std::max(tint.a, 1e-6f);
    if (!img.texture()) {
        DrawPlaceholder(pic, q, clip, tint, a, img.sceneObject()->name());
        return;
    }
    Sampler tex(*img.texture());
    if (!tex.ok()) return;
    const engine::Rect uv = img.uvRect();
    const Rgba k = ToRgba(tint, a);
    pic.FillQuad(q, clip, [&](float u, float v) {
        float tu = uv.x + u * uv.width, tv = uv.y + v * uv.height;
        // Wraps into 0 to 1, so a uvRect that reaches past the texture repeats it: 1.25 becomes
        // 0.25, and -0.25 becomes 0.75.
        tu -= std::floor(tu);
        tv -= std::floor(tv);
        return Tint(tex.At(tu * tex.width, tv * tex.height), k);
    });
}

// ---- texts ----------------------------------------------------------------------------------------

struct Style {
    Color colour;
    float size = 14;
    bool bold = false, italic = false;
    FontStyle face() const {
        return bold && italic ? FontStyle::BoldItalic
               : bold         ? FontStyle::Bold
               : italic       ? FontStyle::Italic
                              : FontStyle::Regular;
    }
};

struct StyledChar {
    char32_t cp;
    Style style;
};

// Takes a name or #rgb, #rgba, #rrggbb or #rrggbbaa, in either case and with or without quotes. A
// character beyond ASCII becomes '?', which matches nothing, so the result is nullopt.
std::optional<Color> ParseColour(std::u32string_view value) {
    std::string v;
    for (char32_t c : value)
        if (c != U'"' && c != U'\'')
            v.push_back(static_cast<char>(c < 128 ? std::tolower(static_cast<int>(c)) : '?'));
    if (!v.empty() && v[0] == '#') {
        std::string hex = v.substr(1);
        if (hex.size() == 3 || hex.size() == 4) {
            std::string wide;
            // Doubles each digit of the short form: "f80" becomes "ff8800", and the channels then
            // read 1, 0.53 and 0.
            for (char c : hex) wide += std::string(2, c);
            hex = wide;
        }
        // Checked before std::stoi sees the digits, as that throws on text it cannot read.
        if ((hex.size() != 6 && hex.size() != 8) ||
            hex.find_first_not_of("0123456789abcdef") != std::string::npos)
            return std::nullopt;
        auto byte = [&](size_t i) {
            return static_cast<float>(std::stoi(hex.substr(i, 2), nullptr, 16)) / 255.f;
        };
        return Color{byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.f};
    }
    static const std::map<std::string, Color> kNames = {
        {"aqua", {0, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"darkblue", {0, 0, 0.63f, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"maroon", {0.5f, 0, 0, 1}},
        {"navy", {0, 0, 0.5f, 1}},
        {"olive", {0.5f, 0.5f, 0, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"red", {1, 0, 0, 1}},
        {"silver", {0.75f, 0.75f, 0.75f, 1}},
        {"teal", {0, 0.5f, 0.5f, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
    };
    auto it = kNames.find(v);
    if (it == kNames.end()) return std::nullopt;
    return it->second;
}

// The displayed characters with their styles. The tags understood are the engine's (Text): the same
// characters remain as Text::LayoutLines lays out.
std::vector<StyledChar> StyledText(const engine::Text& text) {
    std::u32string s = engine::utf8::Decode(text.text());
    std::vector<StyledChar> out;
    out.reserve(s.size());
    // The bottom entry is the text's own style and is never popped, so stack.back() is valid
    // throughout. Each opening tag pushes a full copy of the current style with one thing changed,
    // and closing it brings the rest back unchanged.
    std::vector<Style> stack{{text.color(), static_cast<float>(text.fontSize())}};
    for (size_t i = 0; i < s.size();) {
        if (text.richText() && s[i] == U'<') {
            size_t close = s.find(U'>', i);
            if (close != std::u32string::npos) {
                std::u32string_view body(s.data() + i + 1, close - i - 1);
                Style next = stack.back();
                bool known = true, pop = false;
                // This tag writes a literal '<' and leaves the stack alone.
                if (body == U"lt") {
                    out.push_back({U'<', stack.back()});
                    i = close + 1;
                    continue;
                }
                if (body == U"b")
                    next.bold = true;
                else if (body == U"i")
                    next.italic = true;
                else if (body == U"/b" || body == U"/i" || body == U"/color" || body == U"/size")
                    pop = true;
                else if (body.size() > 6 && body.starts_with(U"color=")) {
                    // A colour that cannot be read changes nothing, but the style is still pushed,
                    // so the closing tag has an entry of its own to remove.
                    if (auto c = ParseColour(body.substr(6))) next.colour = *c;
                } else if (body.size() > 5 && body.starts_with(U"size=")) {
                    std::string n;
                    for (char32_t c : body.substr(5))
                        if (c >= U'0' && c <= U'9') n.push_back(static_cast<char>(c));
                    // At most four digits are accepted, which keeps std::stoi within range;
                    // otherwise the size stays as it was.
                    if (!n.empty() && n.size() < 5) next.size = static_cast<float>(std::stoi(n));
                } else {
                    // An unknown tag is not swallowed: its '<' is added below as an ordinary
                    // character, and the rest follows one by one.
                    known = false;
                }
                if (known) {
                    if (pop) {
                        // Removes the innermost style, whichever tag opened it. A closing tag with
                        // nothing open is swallowed without touching the text's own style.
                        if (stack.size() > 1) stack.pop_back();
                    } else {
                        stack.push_back(next);
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        out.push_back({s[i], stack.back()});
        ++i;
    }
    return out;
}

// One glyph's coverage blended in colour, its first row just above top (rows go up the picture) and its
// first column at gx; what falls outside clip is skipped.
void BlitGlyph(Picture& pic, const Glyph& g, int gx, int top, const Clip& clipIn, Rgba colour) {
    // Picture::Blend leaves staying inside the scissor to its caller, so the scissor is joined to
    // the clip here.
    const Clip clip = clipIn.Intersect(pic.scissor());
    for (int row = 0; row < g.height; ++row) {
        // The coverage rows run from the top down while y grows upwards: with top = 50, row 0
        // lands on y = 49.
        const int y = top - 1 - row;
        if (y < clip.y0 || y >= clip.y1) continue;
        for (int col = 0; col < g.width; ++col) {
            const int xx = gx + col;
            if (xx < clip.x0 || xx >= clip.x1) continue;
            if (uint8_t cov = g.coverage[static_cast<size_t>(row * g.width + col)])
                pic.Blend(xx, y, colour, cov);
        }
    }
}

struct TextBox {
    const Quad& quad;
    float width, height;  // local units of the rectangle
    // Maps a local position, measured from the lower-left corner, along the quad's axes, so the
    // pens of a turned text follow its baseline. It needs a width and height above zero, which
    // ForEachGlyph checks first.
    Vec2 at(float x, float y) const {
        return quad.origin + quad.uAxis * (x / width) + quad.vAxis * (y / height);
    }
    // Screen pixels per local unit, taken along the vertical axis: a box 40 units high that covers
    // 80 pixels gives 2.
    float pixelScale() const { return std::hypot(quad.vAxis.x, quad.vAxis.y) / height; }
};

// Calls fn(glyph, x, top, style) for each glyph a text draws, x its first column and top the row just
// above its first (rows go up the picture), in drawing order.
template <typename OnGlyph>
void ForEachGlyph(const engine::Text& text, const Quad& q, OnGlyph&& fn) {
    // Drawing and measuring both go through this function, so the bounds of a text cover just the
    // glyphs that DrawTextLines places. Change the placement here, not in one of the callers.
    const engine::Rect r = text.transform()->rect();
    if (r.width <= 0 || r.height <= 0 || text.text().empty()) return;
    const bool wrap = text.horizontalOverflow() == engine::HorizontalWrapMode::Wrap;
    std::vector<std::string> lines = text.LayoutLines(wrap ? r.width : 0);
    std::vector<StyledChar> chars = StyledText(text);
    // Split the styled characters along the laid-out lines (wrapping drops one space per break).
    std::vector<std::vector<StyledChar>> styled;
    size_t p = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        std::u32string l = engine::utf8::Decode(lines[li]);
        // Steps over the character at which the line was broken: a newline, or the one space that
        // wrapping took away. For "ab cd" broken into "ab" and "cd", p stands on the space and
        // moves to the c. A line that itself begins with a space keeps it.
        if (li > 0 && p < chars.size() &&
            (chars[p].cp == U'\n' || (chars[p].cp == U' ' && (l.empty() || l[0] != U' '))))
            ++p;
        std::vector<StyledChar> out;
        for (char32_t cp : l) {
            // The styles follow the laid-out line character by character. One that does not match
            // gets the text's plain style and leaves p in place, so the line is still drawn
            // complete.
            if (p < chars.size() && chars[p].cp == cp)
                out.push_back(chars[p++]);
            else
                out.push_back({cp, {text.color(), static_cast<float>(text.fontSize())}});
        }
        styled.push_back(std::move(out));
    }
    const float size = static_cast<float>(text.fontSize());
    const float lineHeight = engine::TextMetrics::LineHeight(size) * text.lineSpacing();
    size_t count = styled.size();
    // Keeps whole lines only: a height of 50 holds two lines of 20. The small allowance saves a
    // line that fits exactly from being lost to rounding.
    if (text.verticalOverflow() == engine::VerticalWrapMode::Truncate && lineHeight > 0)
        count = std::min(count, static_cast<size_t>(std::floor((r.height + 1e-3f) / lineHeight)));
    const float total = static_cast<float>(count) * lineHeight;
    const int anchor = static_cast<int>(text.alignment());
    // The nine alignments count row by row from the upper left: 4 gives column 1 and row 1, the
    // middle of the box.
    const int column = anchor % 3, row = anchor / 3;  // 0 left/upper .. 2 right/lower
    // The local height of the first line's upper edge. In a box 100 high with 40 of text it is 100
    // for upper, 70 for middle and 40 for lower alignment.
    float top = row == 0 ? r.height : row == 1 ? (r.height + total) / 2 : total;
    TextBox box{q, r.width, r.height};
    const float k = box.pixelScale();
    for (size_t i = 0; i < count; ++i) {
        float w = 0;
        // Measured at the local size, not at the pixel size, so the alignment does not shift with
        // the canvas scale.
        for (const StyledChar& c : styled[i]) w += Fonts::Advance(c.cp, c.style.size, c.style.face());
        float x = column == 0 ? 0 : column == 1 ? (r.width - w) / 2 : r.width - w;
        const float lineTop = top - static_cast<float>(i) * lineHeight;
        for (const StyledChar& c : styled[i]) {
            const float adv = Fonts::Advance(c.cp, c.style.size, c.style.face());
            // Glyphs are made at the size they have on the screen, never below one pixel, instead
            // of being scaled afterwards.
            const int px = std::max(1, static_cast<int>(std::lround(c.style.size * k)));
            if (const Glyph* g = Fonts::GetGlyph(c.cp, px, c.style.face())) {
                Vec2 pen = box.at(x, lineTop);
                // Centres the glyph's box in its line: with a line of 20 pixels and a glyph 16
                // high, the glyph begins 2 pixels below the line's top.
                const float yTop = pen.y - (lineHeight * k - static_cast<float>(g->height)) / 2;
                fn(*g, static_cast<int>(std::lround(pen.x)), static_cast<int>(std::lround(yTop)), c.style);
            }
            // Moves on even when there was no glyph to draw, so the following characters stay
            // where the width measured above expects them.
            x += adv;
        }
    }
}

void DrawTextLines(Picture& pic, const engine::Text& text, const Quad& q, const Clip& clipIn, float alpha) {
    const Clip clip = clipIn.Intersect(pic.full());
    if (clip.empty()) return;
    // The alpha passed in holds the text colour's own, but a colour tag brings an alpha of its
    // own. Dividing leaves the common factor: a drawn alpha of 0.25 on a text of 0.5 gives 0.5,
    // which an opaque tagged colour then takes.
    const float colourAlpha = text.color().a > 0 ? alpha / text.color().a : 0;
    ForEachGlyph(text, q, [&](const Glyph& g, int gx, int top, const Style& style) {
        BlitGlyph(pic, g, gx, top, clip, ToRgba(style.colour, colourAlpha));
    });
}

// The pixels a text's glyphs cover.
Clip TextBounds(const engine::Text& text, const Quad& q) {
    // Built from the glyphs and not from the rectangle, because lines may run past their box. It
    // starts empty, which Union ignores.
    Clip b{0, 0, 0, 0};
    ForEachGlyph(text, q, [&](const Glyph& g, int gx, int top, const Style&) {
        const Clip glyph{gx, top - g.height, gx + g.width, top};
        b = Union(b, glyph);
    });
    return b;
}

// The placeholder's name in its top-left corner, small, where centred captions do not go.
void DrawLabel(Picture& pic, const std::string& label, const Quad& q, const Clip& clipIn, Color under,
               float alpha) {
    if (label.empty() || alpha <= 0 || !Fonts::IsOpen()) return;
    Clip box = q.Bounds();
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    // A box this small has no room for a readable name, so it is left with its stripes and frame.
    if (w < 24 || h < 14) return;
    // A quarter of the height, held between 9 and 12 pixels: a box 40 high gets 10.
    const int px = std::clamp(h / 4, 9, 12);
    const Clip clip =
        clipIn.Intersect({box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1}).Intersect(pic.full());
    Rgba colour = Luminance(under) > 0.5f ? Rgba{20, 20, 20, 255} : Rgba{240, 240, 240, 255};
    // At most 170 of 255, so the name stays fainter than the texts drawn around it.
    colour.a = static_cast<uint8_t>(std::clamp(alpha, 0.f, 1.f) * 170);
    float x = static_cast<float>(box.x0) + 4;
    const int top = box.y1 - 2;
    for (char32_t c : engine::utf8::Decode(label)) {
        if (const Glyph* g = Fonts::GetGlyph(c, px)) {
            const int gx = static_cast<int>(std::lround(x));
            BlitGlyph(pic, *g, gx, top, clip, colour);
        }
        x += Fonts::Advance(c, static_cast<float>(px));
    }
}

// One line of a caption: its width at px pixels, bold.
float CaptionWidth(std::u32string_view line, int px) {
    float w = 0;
    for (char32_t c : line) w += Fonts::Advance(c, static_cast<float>(px), FontStyle::Bold);
    return w;
}

int CaptionLineHeight(int px) {
    // Uses the height of one capital's glyph for the line, and the pixel size itself when the font
    // gives no glyph.
    const Glyph* g = Fonts::GetGlyph(U'A', px, FontStyle::Bold);
    return g ? g->height : px;
}

}  // namespace

CaptionLayout LayOutCaption(std::string_view caption, int w, int h) {
    constexpr int kMargin = 3, kSmallest = 8;
    // Without a caption, enough room or fonts, the layout has no lines, and DrawCaption then draws
    // nothing.
    if (caption.empty() || w <= 2 * kMargin || h < kSmallest || !Fonts::IsOpen()) return {};
    const std::u32string text = engine::utf8::Decode(caption);
    std::vector<std::u32string> one{text}, two;
    size_t split = std::u32string::npos;
    // Finds the space nearest the middle, comparing doubled distances to stay in whole numbers.
    // "Open the big door" has 17 characters and spaces at 4, 8 and 12 with distances 9, 1 and 7,
    // so it splits into "Open the" and "big door". On a tie the earlier space stays.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == U' ' &&
            (split == std::u32string::npos ||
             std::abs(2 * int(i) - int(text.size())) < std::abs(2 * int(split) - int(text.size()))))
            split = i;
    if (split != std::u32string::npos) two = {text.substr(0, split), text.substr(split + 1)};
    auto fits = [&](const std::vector<std::u32string>& lines, int px) {
        // Leaves one pixel above and below for the frame; the width test leaves kMargin on both
        // sides.
        if (CaptionLineHeight(px) * static_cast<int>(lines.size()) > h - 2) return false;
        for (const auto& l : lines)
            if (CaptionWidth(l, px) > static_cast<float>(w - 2 * kMargin)) return false;
        return true;
    };
    // Two fifths of the height, held between 8 and 22 pixels: a tile 40 high starts trying at 16.
    const int largest = std::clamp(h * 2 / 5, kSmallest, 22);
    for (int size = largest; size >= kSmallest; --size) {
        // One line is preferred at each size, but two lines at a larger size win over one line at
        // a smaller one, as the size drops only after both have failed.
        if (fits(one, size)) return {one, size, true};
        if (!two.empty() && fits(two, size)) return {two, size, true};
    }
    // Nothing fitted: one line at the smallest size, marked as not fitting. CaptionFits reports
    // this, and DrawCaption cuts the line at the box.
    return {one, kSmallest, false};
}

bool CaptionFits(std::string_view caption, int w, int h) {
    // Nothing is written in these cases, so nothing can be cut off either.
    if (caption.empty() || !Fonts::IsOpen()) return true;
    return LayOutCaption(caption, w, h).fits;
}

namespace {

// The caption centred in box, bold, on one line or two (split at the space nearest its middle) at the
// largest size that fits inside the box's margins; at the smallest size what does not fit is cut at
// the box.
void DrawCaption(Picture& pic, const std::string& caption, const Clip& box, const Clip& clipIn, Color under,
                 float alpha) {
    if (caption.empty() || alpha <= 0 || !Fonts::IsOpen()) return;
    const CaptionLayout layout = LayOutCaption(caption, box.x1 - box.x0, box.y1 - box.y0);
    if (layout.lines.empty()) return;
    const std::vector<std::u32string>* lines = &layout.lines;
    const int px = layout.px, w = box.x1 - box.x0, h = box.y1 - box.y0;
    const Clip clip =
        clipIn.Intersect({box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1}).Intersect(pic.full());
    Rgba colour = Luminance(under) > 0.5f ? Rgba{20, 20, 20, 255} : Rgba{245, 245, 245, 255};
    colour.a = static_cast<uint8_t>(std::clamp(alpha, 0.f, 1.f) * 255);
    const int lh = CaptionLineHeight(px), count = static_cast<int>(lines->size());
    // The upper edge of the first line, with the block centred: one line of 16 in a height of 40
    // gives (40 + 16 + 1) / 2 = 28, so the glyphs fill 12 to 27 and leave 12 pixels on both sides.
    int top = box.y0 + (h + lh * count + 1) / 2;
    for (const std::u32string& line : *lines) {
        float x = static_cast<float>(box.x0) + (static_cast<float>(w) - CaptionWidth(line, px)) / 2;
        for (char32_t c : line) {
            if (const Glyph* g = Fonts::GetGlyph(c, px, FontStyle::Bold))
                BlitGlyph(pic, *g, static_cast<int>(std::lround(x)), top, clip, colour);
            x += Fonts::Advance(c, static_cast<float>(px), FontStyle::Bold);
        }
        // y grows upwards, so the next line lies lower by one line height.
        top -= lh;
    }
}

// ---- skeletons and world sprites ------------------------------------------------------------------

// Calls fn(slot, attachment, quad) for each slot's region in draw order: the attachment's rectangle on
// its bone, mapped by toScreen from skeleton space.
template <typename ToScreen, typename OnSlot>
void ForEachSlot(const engine::Skeleton& skeleton, ToScreen&& toScreen, OnSlot&& fn) {
    const auto& bones = skeleton.bones();
    for (const engine::Slot& slot : skeleton.slots()) {
        const engine::Attachment* att = slot.attachment.get();
        // Slots with no attachment or with a bone index out of range are passed over.
        // DigestSkeleton applies the same test; change both together, or a slot could be drawn
        // without entering the digest.
        if (!att || slot.bone < 0 || static_cast<size_t>(slot.bone) >= bones.size()) continue;
        const engine::Bone& bone = bones[static_cast<size_t>(slot.bone)];
        const float rad = att->rotation * std::numbers::pi_v<float> / 180.f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        // Takes a corner as -0.5 to 0.5 around the attachment's centre, scales it to size, turns
        // it by the attachment's rotation, moves it to its place on the bone, and then applies the
        // bone's matrix and position. toScreen gets the result in skeleton space.
        auto corner = [&](float cx, float cy) {
            float lx = cx * att->width * att->scaleX, ly = cy * att->height * att->scaleY;
            float bx = att->x + lx * cs - ly * sn, by = att->y + lx * sn + ly * cs;
            return toScreen(bone.a * bx + bone.b * by + bone.worldX, bone.c * bx + bone.d * by + bone.worldY);
        };
        fn(slot, *att, Quad::FromCorners(corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, -0.5f)));
    }
}

// Each slot's attachment picture on its region.
template <typename ToScreen>
void DrawSkeleton(Picture& pic, const engine::Skeleton& skeleton, Color tint, float alpha, const Clip& clip,
                  ToScreen&& toScreen) {
    ForEachSlot(skeleton, toScreen,
                [&](const engine::Slot& slot, const engine::Attachment& att, const Quad& q) {
                    // The colours of tint, skeleton, slot and attachment multiply. Their alphas go
                    // into a instead, and c is left opaque so that ToRgba does not count them
                    // twice.
                    Color c{tint.r * skeleton.color().r * slot.color.r * att.color.r,
                            tint.g * skeleton.color().g * slot.color.g * att.color.g,
                            tint.b * skeleton.color().b * slot.color.b * att.color.b, 1};
                    const float a = alpha * skeleton.color().a * slot.color.a * att.color.a;
                    if (!att.sprite || !att.sprite->texture()) {
                        DrawPlaceholder(pic, q, clip, c, a, att.path.empty() ? att.name : att.path);
                        return;
                    }
                    Sampler tex(*att.sprite->texture());
                    if (!tex.ok()) return;
                    const engine::Rect sr = att.sprite->rect();
                    const engine::Rect uv = att.uvRect;
                    const Rgba k = ToRgba(c, a);
                    pic.FillQuad(q, clip, [&](float u, float v) {
                        // uvRect is the part of the sprite to show, in 0 to 1 of its rectangle,
                        // and is mapped onto the texture through that rectangle.
                        float su = uv.x + u * uv.width, sv = uv.y + v * uv.height;
                        return Tint(tex.At(sr.x + su * sr.width, sr.y + sv * sr.height), k);
                    });
                });
}

template <typename ToScreen>
Clip SkeletonBounds(const engine::Skeleton& skeleton, ToScreen&& toScreen) {
    // Goes over the same quads that DrawSkeleton fills, whatever their alpha, so the bounds can be
    // larger than the visible picture but not smaller.
    Clip b{0, 0, 0, 0};
    ForEachSlot(skeleton, toScreen, [&](const engine::Slot&, const engine::Attachment&, const Quad& q) {
        b = Union(b, q.Bounds());
    });
    return b;
}

// How a graphic is drawn: none when it is not (inactive, not on a rectangle, transparent, hidden by
// its own mask).
struct Placement {
    // Includes the graphic's own colour alpha; code that applies the colour as a tint has to
    // divide it out first.
    float alpha = 0;
    engine::Camera* camera = nullptr;
    Clip clip;
    Kind kind = Kind::Other;
};

// Graphic::drawnAlpha from the groups the chain found: the enabled ones at and above the graphic, up to
// the level of one that ignores its parents.
float DrawnAlpha(const engine::Graphic& g, const Chain& chain) {
    // Groups of 0.5 at level 0, 0.8 at level 2 ignoring its parents, and 0.5 at level 3 give 0.4:
    // the one at level 3 lies beyond the cut. Another enabled group at level 2 itself would still
    // count.
    float groups = 1;
    int last = INT_MAX;
    for (const auto& [level, group] : chain.groups) {
        if (level > last) break;
        if (!group->enabled()) continue;
        groups *= group->alpha();
        if (group->ignoreParentGroups()) last = level;
    }
    return g.color().a * g.renderAlpha() * groups;
}

std::optional<Placement> PlacementOf(const engine::Graphic& g) {
    // The one place that decides whether a graphic shows. Drawing, bounds and digest all ask here,
    // so they cannot disagree on it.
    if (!g.isActiveAndEnabled() || !g.transform()->IsRect()) return std::nullopt;
    const Chain& chain = ChainOf(g);
    Placement p;
    p.alpha = DrawnAlpha(g, chain);
    if (p.alpha <= 0) return std::nullopt;
    p.camera = CameraOf(chain);
    p.kind = chain.kind;
    bool hidden = false;
    p.clip = MaskClip(g, chain, p.camera, hidden);
    if (hidden) return std::nullopt;
    return p;
}

void DrawGraphic(Picture& pic, engine::Graphic& g) {
    const auto placement = PlacementOf(g);
    if (!placement) return;
    const float alpha = placement->alpha;
    engine::Camera* camera = placement->camera;
    const Clip clip = placement->clip.Intersect(pic.full());
    if (clip.empty()) return;
    const engine::Transform& t = *g.transform();
    const Quad q = QuadOf(t, t.rect(), camera);
    // The kind was found by a dynamic cast of this same object, which is what the static casts
    // below rely on.
    switch (placement->kind) {
        case Kind::Image:
            DrawImage(pic, static_cast<engine::Image&>(g), q, clip, alpha);
            break;
        case Kind::RawImage:
            DrawRawImage(pic, static_cast<engine::RawImage&>(g), q, clip, alpha);
            break;
        case Kind::Text:
            DrawTextLines(pic, static_cast<engine::Text&>(g), q, clip, alpha);
            break;
        case Kind::Skeleton:
            if (const auto* skeleton = static_cast<engine::CanvasSkeleton&>(g).skeleton()) {
                const float a = alpha / std::max(g.color().a, 1e-6f);
                // DrawSkeleton reads the tint's red, green and blue but not its alpha, so the
                // value handed over has to contain it.
                DrawSkeleton(pic, *skeleton, g.color(), a * g.color().a, clip, [&](float x, float y) {
                    return ToScreen(t.TransformPoint({x, y, 0}), camera);
                });
            }
            break;
        case Kind::Other:
            break;
    }
}

// A line's segments on the screen: fn(quad, s0, s1, wa, wb, wmax) for each, the quad a band across the
// segment as wide as its wider end, s0 and s1 its ends' places along the whole line (0..1), wa and wb its
// ends' widths in pixels.
template <typename OnSegment>
void ForEachSegment(const engine::LineRenderer& line, const engine::Camera& camera, OnSegment&& fn) {
    const auto& positions = line.positions();
    if (positions.size() < 2) return;
    const engine::Transform& t = *line.transform();
    std::vector<Vec2> pts;
    // The distance on the screen from the first point to each point; dividing by the last entry
    // gives a place between 0 and 1.
    std::vector<float> along{0};
    pts.reserve(positions.size());
    for (const Vec3& p : positions) {
        const Vec3 world = line.useWorldSpace() ? p : t.TransformPoint(p);
        pts.push_back(ToScreen(world, &camera));
        if (pts.size() > 1) along.push_back(along.back() + (pts.back() - pts[pts.size() - 2]).magnitude());
    }
    const float total = along.back();
    // Points that all fall on one pixel position have no direction to draw along, and the division
    // below would be by zero.
    if (total <= 0) return;
    // Screen pixels per world unit at the line's first point.
    const Vec3 first = line.useWorldSpace() ? positions[0] : t.TransformPoint(positions[0]);
    // Measures how far one world unit along x reaches on the screen. The whole line uses this one
    // scale.
    const float unit = (ToScreen(first + Vec3(1, 0, 0), &camera) - ToScreen(first, &camera)).magnitude();
    const float w0 = line.startWidth() * unit, w1 = line.endWidth() * unit;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec2 a = pts[i], d = pts[i + 1] - a;
        const float length = d.magnitude();
        if (length <= 0) continue;
        const float s0 = along[i] / total, s1 = along[i + 1] / total;
        // Widths follow the place along the whole line, not the segment: from 10 to 20 pixels, a
        // segment covering the second half has wa = 15 and wb = 20.
        const float wa = w0 + (w1 - w0) * s0, wb = w0 + (w1 - w0) * s1, wmax = std::max(wa, wb);
        if (wmax <= 0) continue;
        // Perpendicular to the segment and as long as its wider end. Starting the quad half of it
        // to one side puts the segment itself at v = 0.5.
        const Vec2 n(-d.y / length * wmax, d.x / length * wmax);
        fn(Quad{a - n * 0.5f, d, n}, s0, s1, wa, wb, wmax);
    }
}

// Each segment a band across its length: the width and colour at a pixel follow its place along the
// whole line.
void DrawLine(Picture& pic, const engine::LineRenderer& line, const engine::Camera& camera) {
    const engine::Gradient& gradient = line.colorGradient();
    ForEachSegment(line, camera, [&](const Quad& q, float s0, float s1, float wa, float wb, float wmax) {
        pic.FillQuad(q, pic.full(), [&](float u, float v) {
            // Half the width at this place, as a share of the band: with ends of 15 and 20 it is
            // 0.375 at u = 0, so v from 0.125 to 0.875 is drawn and the rest left out.
            const float half = 0.5f * (wa + (wb - wa) * u) / wmax;
            if (std::fabs(v - 0.5f) > half) return Rgba{0, 0, 0, 0};
            return ToRgba(gradient.Evaluate(s0 + (s1 - s0) * u), 1);
        });
    });
}

// A world sprite's picture on the screen.
Quad SpriteQuad(const engine::SpriteRenderer& sr, const engine::Sprite& sprite,
                const engine::Camera& camera) {
    const engine::Transform& t = *sr.transform();
    const Vec2 size = sprite.worldSize(), pivot = sprite.pivot();
    // The pivot is a fraction of the size, and the object's position lies on it: a width of 2 with
    // pivot 0.25 runs from -0.5 to 1.5.
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y, x1 = x0 + size.x, y1 = y0 + size.y;
    // Swapping the ends makes the quad's axis run backwards, so the picture is mirrored while its
    // rectangle stays in place.
    if (sr.flipX()) std::swap(x0, x1);
    if (sr.flipY()) std::swap(y0, y1);
    return Quad::FromCorners(ToScreen(t.TransformPoint({x0, y0, 0}), &camera),
                             ToScreen(t.TransformPoint({x0, y1, 0}), &camera),
                             ToScreen(t.TransformPoint({x1, y0, 0}), &camera));
}

void DrawRenderer(Picture& pic, engine::Renderer& r, const engine::Camera& camera) {
    const engine::Transform& t = *r.transform();
    if (auto* line = dynamic_cast<engine::LineRenderer*>(&r)) return DrawLine(pic, *line, camera);
    if (auto* sr = dynamic_cast<engine::SpriteRenderer*>(&r)) {
        const auto& sprite = sr->sprite();
        if (!sprite) return;
        const Quad q = SpriteQuad(*sr, *sprite, camera);
        const Color tint = sr->color();
        if (!sprite->texture()) {
            DrawPlaceholder(pic, q, pic.full(), tint, 1, sprite->name());
            return;
        }
        Sampler tex(*sprite->texture());
        if (!tex.ok()) return;
        const engine::Rect rect = sprite->rect();
        const Rgba k = ToRgba(tint, 1);
        pic.FillQuad(q, pic.full(), [&](float u, float v) {
            return Tint(tex.At(rect.x + u * rect.width, rect.y + v * rect.height), k);
        });
    } else if (auto* ws = dynamic_cast<engine::WorldSkeleton*>(&r); ws && ws->skeleton()) {
        DrawSkeleton(pic, *ws->skeleton(), Color::white(), 1, pic.full(), [&](float x, float y) {
            return ToScreen(t.TransformPoint({x * kWorldSkeletonUnit, y * kWorldSkeletonUnit, 0}), &camera);
        });
    }
}

// ---- where a drawing goes -------------------------------------------------------------------------

// The pixels DrawGraphic may write for g (each drawing call stays inside its quads' bounds and its clip).
Clip GraphicBounds(const engine::Graphic& g, const Clip& screen) {
    // Keep this in step with DrawGraphic. Redraw passes over an item whose bounds miss the region,
    // so a pixel drawn outside them would be erased and not drawn again.
    const auto placement = PlacementOf(g);
    if (!placement) return {};
    const Clip clip = placement->clip.Intersect(screen);
    if (clip.empty()) return {};
    const engine::Transform& t = *g.transform();
    const Quad q = QuadOf(t, t.rect(), placement->camera);
    Clip b;
    switch (placement->kind) {
        case Kind::Image:
        case Kind::RawImage:
            b = q.Bounds();
            break;
        case Kind::Text:
            // A text is measured by its glyphs, since overflowing lines leave the rectangle.
            b = TextBounds(static_cast<const engine::Text&>(g), q);
            break;
        case Kind::Skeleton:
            if (const auto* skeleton = static_cast<const engine::CanvasSkeleton&>(g).skeleton())
                b = SkeletonBounds(*skeleton, [&](float x, float y) {
                    return ToScreen(t.TransformPoint({x, y, 0}), placement->camera);
                });
            break;
        case Kind::Other:
            break;
    }
    return b.Intersect(clip);
}

Clip RendererBounds(const engine::Renderer& r, const engine::Camera& camera, const Clip& screen) {
    const engine::Transform& t = *r.transform();
    // Stays empty for a renderer with nothing to show; MergeDamage later drops such rectangles.
    Clip b;
    if (auto* line = dynamic_cast<const engine::LineRenderer*>(&r)) {
        ForEachSegment(*line, camera,
                       [&](const Quad& q, float, float, float, float, float) { b = Union(b, q.Bounds()); });
    } else if (auto* sr = dynamic_cast<const engine::SpriteRenderer*>(&r)) {
        if (sr->sprite()) b = SpriteQuad(*sr, *sr->sprite(), camera).Bounds();
    } else if (auto* ws = dynamic_cast<const engine::WorldSkeleton*>(&r); ws && ws->skeleton()) {
        b = SkeletonBounds(*ws->skeleton(), [&](float x, float y) {
            return ToScreen(t.TransformPoint({x * kWorldSkeletonUnit, y * kWorldSkeletonUnit, 0}), &camera);
        });
    }
    return b.Intersect(screen);
}

struct SortKey {
    int layer, order;
};

// ---- what a frame would draw --------------------------------------------------------------------

// A digest of every input DrawScene reads, taken in the same order with the same early outs: while it
// stays the same the last picture is still right and the frame is not drawn again. Pictures enter by
// identity and their textures' pixel versions; texts by their characters.
class Digest {
public:
    // Scalars and structs of floats only: padding bytes would make the digest vary.
    template <typename T>
    void Add(const T& value) {
        // An address alone would miss a picture whose content changes in place, so pointers are
        // refused here and have to come with their contents.
        static_assert(!std::is_pointer_v<T>, "pictures go through AddSprite and AddTexture");
        static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T> ||
                      std::is_same_v<T, Color> || std::is_same_v<T, Vec2> || std::is_same_v<T, engine::Rect>);
        Bytes(&value, sizeof(T));
    }
    template <typename... T>
    void AddAll(const T&... values) {
        (Add(values), ...);
    }
    void Add(std::string_view text) {
        // The length goes in first, so that "ab" followed by "c" does not feed the same bytes as
        // "a" followed by "bc".
        Add(text.size());
        Bytes(text.data(), text.size());
    }
    void Add(const Quad& q) {
        Add(q.origin);
        Add(q.uAxis);
        Add(q.vAxis);
    }
    void AddTexture(const engine::Texture2D* texture) {
        Add(reinterpret_cast<uintptr_t>(texture));
        // The version catches pixels that were rewritten while the texture object stayed the same.
        if (texture) Add(texture->version());
    }
    void AddSprite(const engine::Sprite* sprite) {
        Add(reinterpret_cast<uintptr_t>(sprite));
        if (!sprite) return;
        const auto b = sprite->border();
        AddAll(sprite->rect(), sprite->pivot(), sprite->pixelsPerUnit(), b.left, b.bottom, b.right, b.top);
        // The name counts because a world sprite without a texture is drawn as a placeholder that
        // shows it.
        Add(std::string_view(sprite->name()));
        AddTexture(sprite->texture().get());
    }
    uint64_t value() const { return m_hash; }

private:
    // Eight bytes a step (a frame digests every graphic on the screen); a short tail is tagged with
    // its length.
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; n >= 8; p += 8, n -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            Mix(w);
        }
        if (n) {
            uint64_t w = 0;
            std::memcpy(&w, p, n);
            Mix(w ^ (uint64_t(n) << 59));
        }
    }
    void Mix(uint64_t w) {
        // Each step builds on the hash so far, so the order of the values matters as well as the
        // values. The shift below carries the well-mixed high bits of the product down to the low
        // ones.
        m_hash = (m_hash ^ w) * 0x9e3779b97f4a7c15ull;
        m_hash ^= m_hash >> 29;
    }
    uint64_t m_hash = 0xcbf29ce484222325ull;
};

void DigestSkeleton(Digest& d, const engine::Skeleton& skeleton) {
    d.Add(skeleton.color());
    const auto& bones = skeleton.bones();
    for (const engine::Slot& slot : skeleton.slots()) {
        const engine::Attachment* att = slot.attachment.get();
        if (!att || slot.bone < 0 || static_cast<size_t>(slot.bone) >= bones.size()) continue;
        const engine::Bone& b = bones[static_cast<size_t>(slot.bone)];
        d.Add(reinterpret_cast<uintptr_t>(att));  // identity; what it shows follows
        // The bone's matrix and position are in here, so an animation that moves a bone changes
        // the digest without the skeleton having to report it.
        d.AddAll(b.a, b.b, b.c, b.d, b.worldX, b.worldY, slot.color);
        d.AddAll(att->x, att->y, att->rotation, att->scaleX, att->scaleY, att->width, att->height, att->color,
                 att->uvRect);
        d.Add(std::string_view(att->path.empty() ? att->name : att->path));
        d.AddSprite(att->sprite.get());
    }
}

// False when g is not drawn.
bool DigestGraphic(Digest& d, const engine::Graphic& g) {
    // Returning false keeps the graphic out of the frame's list. If it was drawn last time, Damage
    // finds its old entry unclaimed and redraws the place it leaves.
    const auto placement = PlacementOf(g);
    if (!placement) return false;
    const engine::Transform& t = *g.transform();
    d.Add(reinterpret_cast<uintptr_t>(&g));
    d.Add(placement->alpha);
    d.Add(placement->clip);
    // The quad on the screen stands for the whole chain of transforms and the camera: a move of a
    // parent shows here without being looked at on its own.
    d.Add(QuadOf(t, t.rect(), placement->camera));
    // Needed besides the quad: line breaks and slice borders follow the local size, which can
    // change while the place on the screen stays the same.
    d.Add(t.rect());
    d.Add(g.color());
    switch (placement->kind) {
        case Kind::Image: {
            const auto& image = static_cast<const engine::Image&>(g);
            d.AddSprite(image.activeSprite().get());
            // Without a sprite, the object's name and the tile's caption are part of the drawing,
            // so they are digested just in this case.
            if (!image.activeSprite()) {
                d.Add(std::string_view(g.sceneObject()->name()));
                const bool tile = IsTile(image);
                d.Add(tile);
                if (tile) d.Add(std::string_view(TileCaption(image)));
            }
            d.AddAll(image.type(), image.fillMethod(), image.fillOrigin(), image.fillClockwise(),
                     image.fillAmount(), image.preserveAspect());
            break;
        }
        case Kind::RawImage: {
            const auto& raw = static_cast<const engine::RawImage&>(g);
            d.AddTexture(raw.texture().get());
            d.Add(raw.uvRect());
            if (!raw.texture()) d.Add(std::string_view(g.sceneObject()->name()));
            break;
        }
        case Kind::Text: {
            const auto& text = static_cast<const engine::Text&>(g);
            d.Add(std::string_view(text.text()));
            d.Add(reinterpret_cast<uintptr_t>(text.font().get()));
            d.AddAll(text.fontSize(), text.alignment(), text.richText(), text.horizontalOverflow(),
                     text.verticalOverflow(), text.lineSpacing());
            break;
        }
        case Kind::Skeleton:
            if (const auto* skeleton = static_cast<const engine::CanvasSkeleton&>(g).skeleton())
                DigestSkeleton(d, *skeleton);
            break;
        case Kind::Other:
            break;
    }
    return true;
}

void DigestRenderer(Digest& d, const engine::Renderer& r, const engine::Camera& camera) {
    const engine::Transform& t = *r.transform();
    d.Add(reinterpret_cast<uintptr_t>(&r));
    // The unit square seen through the camera: its corner and two sides change with the position,
    // rotation and scale of the object and with the camera's view.
    d.Add(QuadOf(t, {0, 0, 1, 1}, &camera));
    if (auto* line = dynamic_cast<const engine::LineRenderer*>(&r)) {
        // A line enters by its count of changes, which is cheaper than going through its points.
        d.Add(line->changeCount());
    } else if (auto* sr = dynamic_cast<const engine::SpriteRenderer*>(&r)) {
        d.AddSprite(sr->sprite().get());
        d.AddAll(sr->color(), sr->flipX(), sr->flipY());
    } else if (auto* ws = dynamic_cast<const engine::WorldSkeleton*>(&r); ws && ws->skeleton()) {
        DigestSkeleton(d, *ws->skeleton());
    }
}

// Walks what is drawn in drawing order: the world's renderers merged with the canvases' graphics.
template <typename OnRenderer, typename OnGraphic>
void WalkScene(OnRenderer&& onRenderer, OnGraphic&& onGraphic) {
    std::vector<engine::Renderer*> world;
    engine::Camera* main = engine::Camera::Main();
    // Without a main camera the world has no place on the screen, so the list stays empty and main
    // is not followed below.
    if (main)
        for (engine::Renderer* r : engine::Renderer::DrawOrder())
            if (r->isActiveAndEnabled()) world.push_back(r);
    // A renderer sorts against the canvases by its outermost sorting group, as Renderer::DrawOrder
    // sorts it among renderers.
    auto keyOf = [](engine::Renderer* r) {
        SortKey key{r->sortingLayerIndex(), r->sortingOrder()};
        // Goes up to the root and lets each enabled group overwrite the one before, so the
        // outermost decides.
        for (const engine::SceneObject* o = r->sceneObject(); o; o = o->parent())
            if (auto* g = o->Get<engine::SortingGroup>(); g && g->enabled())
                key = {g->sortingLayerIndex(), g->sortingOrder()};
        return key;
    };
    size_t next = 0;
    auto flushUpTo = [&](const SortKey* limit) {
        while (next < world.size()) {
            SortKey k = keyOf(world[next]);
            // Stops at the first renderer that belongs above the canvas, by layer and then by
            // order. With equal keys the renderer is drawn first and the canvas lies over it.
            if (limit && (k.layer > limit->layer || (k.layer == limit->layer && k.order > limit->order)))
                break;
            onRenderer(*world[next], *main);
            ++next;
        }
    };
    for (engine::Graphic* g : engine::EventSystem::DrawOrder()) {
        engine::Canvas* canvas = g->canvas();
        if (!canvas) continue;
        engine::Canvas* domain = canvas->sortingCanvas();
        if (domain->renderMode() == engine::RenderMode::Overlay) {
            // An overlay canvas lies above the whole world, so the renderers still waiting are
            // drawn before it.
            flushUpTo(nullptr);
        } else {
            SortKey k{domain->sortingLayerIndex(), domain->sortingOrder()};
            flushUpTo(&k);
        }
        onGraphic(*g);
    }
    // Draws the renderers that sort above the last canvas, or all of them when there was no canvas
    // graphic.
    flushUpTo(nullptr);
}

void DrawScene(Picture& pic) {
    pic.Fill(kBackground);
    WalkScene([&](engine::Renderer& r, const engine::Camera& camera) { DrawRenderer(pic, r, camera); },
              [&](engine::Graphic& g) { DrawGraphic(pic, g); });
}

// The rectangles to redraw: ones that overlap or nearly touch become one (as do all of very many), and
// most of the screen becomes the whole screen.
void MergeDamage(std::vector<Clip>& rects, const Clip& screen) {
    constexpr int64_t kSlack = 32 * 32;  // pixels drawn twice is cheaper than a rectangle more
    constexpr size_t kMost = 64, kKept = 16;
    for (Clip& r : rects) r = r.Intersect(screen);
    std::erase_if(rects, [](const Clip& r) { return r.empty(); });
    // Very many rectangles are joined straight away, as the passes below compare each pair.
    if (rects.size() > kMost) {
        Clip all;
        for (const Clip& r : rects) all = Union(all, r);
        rects = {all};
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const Clip u = Union(rects[i], rects[j]);
                // Joins two when the union adds at most 1024 pixels: two of 10 x 10 with a gap of
                // 5 cost 250 instead of 200, and become one.
                if (Area(u) > Area(rects[i]) + Area(rects[j]) + kSlack) continue;
                rects[i] = u;
                rects.erase(rects.begin() + static_cast<ptrdiff_t>(j));
                merged = true;
                // The grown rectangle may now reach one that was already passed, so the search
                // over j begins again right after i.
                j = i;
            }
    }
    while (rects.size() > kKept) {
        // The pair whose union adds the fewest pixels.
        size_t bi = 0, bj = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const int64_t extra = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (extra < best) best = extra, bi = i, bj = j;
            }
        rects[bi] = Union(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<ptrdiff_t>(bj));
    }
    int64_t total = 0;
    for (const Clip& r : rects) total += Area(r);
    // From three quarters of the screen on, one full redraw is chosen: on 1000 x 800 that is
    // 600000 pixels, with overlapping parts counted twice.
    if (total * 4 >= Area(screen) * 3) rects = {screen};
}

Clip BoundsOf(const Drawn& d, const Clip& screen) {
    return d.graphic ? GraphicBounds(*d.graphic, screen) : RendererBounds(*d.renderer, *d.camera, screen);
}

// The region's pixels drawn again from the background up: what covers them, in drawing order.
void Redraw(Picture& pic, const std::vector<Drawn>& items, const Clip& region) {
    // The fill erases the region, so unchanged items that touch it are drawn again as well. The
    // scissor protects the pixels around it, where translucent items would otherwise be blended a
    // second time. The bounds of the items have to be set before this call.
    pic.SetScissor(region);
    pic.Fill(kBackground);
    for (const Drawn& d : items) {
        if (!Overlap(d.bounds, region)) continue;
        if (d.graphic)
            DrawGraphic(pic, *d.graphic);
        else
            DrawRenderer(pic, *d.renderer, *d.camera);
    }
    pic.ClearScissor();
}

// The pixels that differ from the last frame's: those of what came, went or changed (its old and new
// places), and of what now comes before something it used to come after.
std::vector<Clip> Damage(State& s, std::vector<Drawn>& now, const Clip& screen) {
    std::vector<Clip> rects;
    const std::vector<Drawn>& before = s.drawn;
    s.matched.assign(before.size(), 0);
    bool indexed = false;
    size_t latest = 0;
    bool any = false;
    for (size_t i = 0; i < now.size(); ++i) {
        Drawn& d = now[i];
        size_t j = before.size();
        // The usual case is an item in the same position as last frame, found without a lookup.
        // The index is built at the first item that has moved, at most once a call.
        if (i < before.size() && before[i].key == d.key && !s.matched[i]) {
            j = i;
        } else {
            if (!indexed) {
                s.index.clear();
                for (size_t k = 0; k < before.size(); ++k) s.index.emplace(before[k].key, k);
                indexed = true;
            }
            // An entry already claimed is not used again, so a key that appears twice counts as
            // new the second time.
            if (auto it = s.index.find(d.key); it != s.index.end() && !s.matched[it->second]) j = it->second;
        }
        if (j == before.size()) {
            d.bounds = BoundsOf(d, screen);
            rects.push_back(d.bounds);
            continue;
        }
        s.matched[j] = 1;
        const Drawn& old = before[j];
        // A changed item damages its old place, which must be cleared, and its new one, which must
        // be drawn.
        if (old.digest != d.digest) {
            d.bounds = BoundsOf(d, screen);
            rects.push_back(old.bounds);
            rects.push_back(d.bounds);
        } else {
            d.bounds = old.bounds;
            // Drawn after something it was drawn before: where the two meet, the order shows.
            if (any && j < latest) rects.push_back(d.bounds);
        }
        if (!any || j > latest) latest = j;
        any = true;
    }
    for (size_t k = 0; k < before.size(); ++k)
        if (!s.matched[k]) rects.push_back(before[k].bounds);
    return rects;
}

void DrawFrame() {
    State& s = S();
    const Clip screen{0, 0, engine::Screen::width(), engine::Screen::height()};
    bool full = !s.valid;
    // A new screen size brings a fresh picture, and nothing of the old one can be kept.
    if (s.last.width() != screen.x1 || s.last.height() != screen.y1) {
        s.last = Picture(screen.x1, screen.y1);
        full = true;
    }
    std::vector<Drawn>& now = s.next;
    now.clear();
    WalkScene(
        [&](engine::Renderer& r, const engine::Camera& camera) {
            Digest d;
            DigestRenderer(d, r, camera);
            now.push_back({&r, nullptr, &r, &camera, d.value(), {}});
        },
        [&](engine::Graphic& g) {
            Digest d;
            if (DigestGraphic(d, g)) now.push_back({&g, &g, nullptr, nullptr, d.value(), {}});
        });
    if (full) {
        // A full redraw needs the bounds too: Redraw chooses items by them, and the next frame
        // takes them over for what has not changed.
        for (Drawn& d : now) d.bounds = BoundsOf(d, screen);
        s.damage = {screen};
    } else {
        s.damage = Damage(s, now, screen);
        MergeDamage(s.damage, screen);
    }
    for (const Clip& region : s.damage) Redraw(s.last, now, region);
    if (!s.damage.empty()) ++s.drawCount;
    // Comes after the redraw, which still reads now (that is, s.next); from here on drawn
    // describes what s.last shows.
    std::swap(s.drawn, s.next);
    s.valid = true;
    // The calls go through a copy, so a listener may add or remove listeners meanwhile; that takes
    // effect with the next frame. They are called even when nothing was redrawn, in which case
    // lastDamage is empty.
    auto listeners = s.listeners;
    for (auto& [id, fn] : listeners)
        if (fn) fn(s.last);
}

void InstallMetrics() {
    engine::TextMetrics::Install(
        [](char32_t cp, float size, const engine::Font*) { return Fonts::Advance(cp, size); });
}

bool EnsureFonts() { return Fonts::IsOpen() || Fonts::Open(Fonts::DefaultFolder()); }

}  // namespace

bool SceneRenderer::Attach() {
    // Checked first, so that a failure leaves the engine and its text metrics as they were.
    if (!EnsureFonts()) return false;
    InstallMetrics();
    engine::Engine::AttachRenderer(DrawFrame);
    S().attached = true;
    return true;
}

// Does nothing unless attached. It gives back the engine's own metrics and drops the kept frame,
// so that after another Attach the first frame is drawn whole. Listeners, their ids and the draw
// count stay.
void SceneRenderer::Detach() {
    if (!S().attached) return;
    engine::Engine::DetachRenderer();
    engine::TextMetrics::Reset();
    S().attached = false;
    S().last = Picture();
    S().valid = false;
    S().drawn.clear();
    S().next.clear();
    S().damage.clear();
}

bool SceneRenderer::attached() { return S().attached; }

// Works without Attach, and neither reads nor changes the frame that DrawFrame keeps.
Picture SceneRenderer::DrawNow() {
    Picture pic(engine::Screen::width(), engine::Screen::height());
    DrawInto(pic);
    return pic;
}

void SceneRenderer::DrawInto(Picture& picture) {
    EnsureFonts();
    // The scene is drawn over the whole picture; a scissor set by the caller is cleared and not
    // put back.
    picture.ClearScissor();
    DrawScene(picture);
}

// Refers to the live picture: the next frame draws into it, and Detach replaces it with an empty
// one. Copy it to keep it.
const Picture& SceneRenderer::lastFrame() { return S().last; }

const std::vector<Clip>& SceneRenderer::lastDamage() { return S().damage; }

// Counts the frames that redrew something; frames without damage leave it as it is.
uint64_t SceneRenderer::drawCount() { return S().drawCount; }

uint64_t SceneRenderer::AddFrameListener(std::function<void(const Picture&)> fn) {
    uint64_t id = ++S().nextId;
    S().listeners.emplace_back(id, std::move(fn));
    return id;
}

void SceneRenderer::RemoveFrameListener(uint64_t id) {
    // An id that is unknown or already removed changes nothing.
    std::erase_if(S().listeners, [id](const auto& l) { return l.first == id; });
}

}  // namespace render
