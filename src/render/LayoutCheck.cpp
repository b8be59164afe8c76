#include "render/LayoutCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/PointerEvents.h"
#include "engine/RawImage.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ScrollView.h"
#include "engine/Selectable.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextUtf8.h"
#include "engine/Time.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/WebRequest.h"
#include "engine/World.h"
#include "render/SceneRenderer.h"

namespace render {
// A namespace of its own: these sources compile in batches, beside the renderer's own helpers.
namespace layout {
namespace {

constexpr float kInf = 1e9f;
constexpr float kSlack = 1.f;        // pixels an element may pass a limit by
constexpr float kOverlapSide = 2.f;  // shared pixels two controls may have on each side

struct Box {
    float x0 = -kInf, y0 = -kInf, x1 = kInf, y1 = kInf;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
    Box Intersect(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Inside(const Box& limit, float slack) const {
        return x0 >= limit.x0 - slack && y0 >= limit.y0 - slack && x1 <= limit.x1 + slack &&
               y1 <= limit.y1 + slack;
    }
    bool Covers(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
};

Box ScreenBox() {
    return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

std::string Num(float v) { return std::to_string(static_cast<long>(std::lround(v))); }

// "x0,y0 WxH"
std::string Describe(const Box& b) {
    return Num(b.x0) + "," + Num(b.y0) + " " + Num(b.w()) + "x" + Num(b.h());
}

engine::Canvas* CanvasOf(const engine::SceneObject* o) {
    for (; o; o = o->parent())
        if (engine::Canvas* c = o->Get<engine::Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

// The local rectangle r of t on the screen (bounds of its corners), through the canvas's camera.
Box ScreenBoxOf(const engine::Transform& t, engine::Rect r, const engine::Camera* camera) {
    Box b{kInf, kInf, -kInf, -kInf};
    for (engine::Vec2 c : {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.width, r.y},
                           engine::Vec2{r.x, r.y + r.height}, engine::Vec2{r.x + r.width, r.y + r.height}}) {
        const engine::Vec3 world = t.TransformPoint({c.x, c.y, 0});
        const engine::Vec2 p = camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    return b;
}

Box RectBoxOf(const engine::SceneObject& o) {
    const engine::Canvas* canvas = CanvasOf(&o);
    return ScreenBoxOf(*o.transform(), o.transform()->rect(), canvas ? canvas->eventCamera() : nullptr);
}

// Drawn nine-sliced: a face that stretches round what it holds.
bool NineSliced(const engine::Image& image) {
    const auto& sprite = image.activeSprite();
    if (image.type() != engine::Image::Type::Sliced || !sprite) return false;
    const engine::Sprite::Border b = sprite->border();
    return b.left > 0 || b.right > 0 || b.top > 0 || b.bottom > 0;
}

bool Shown(const engine::Graphic& g) {
    if (!g.isActiveAndEnabled() || !g.transform()->IsRect() || !g.canvas() || g.drawnAlpha() <= 0)
        return false;
    const auto* mask = g.sceneObject()->Get<engine::Mask>();
    return !(mask && mask->enabled() && !mask->showMaskGraphic());
}

bool IsControl(const engine::SceneObject& o) {
    for (engine::Component* c : o.components()) {
        if (!dynamic_cast<engine::Selectable*>(c) && !dynamic_cast<engine::ClickReceiver*>(c)) continue;
        if (engine::EventSystem::IsLiveReceiver(*c)) return true;
    }
    return false;
}

// A button, toggle or other click receiver: what a player taps to go on (a slider or a field is not).
bool TakesClicks(const engine::SceneObject& o) {
    for (engine::Component* c : o.components())
        if (dynamic_cast<engine::ClickReceiver*>(c) && engine::EventSystem::IsLiveReceiver(*c)) return true;
    return false;
}

bool Interactable(const engine::SceneObject& o) {
    for (engine::Selectable* s : o.GetAll<engine::Selectable>())
        if (s->isActiveAndEnabled()) return s->IsInteractable();
    return true;
}

std::string WithoutClone(std::string name) {
    if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
    return name;
}

std::string Quoted(const std::string& text) {
    std::u32string cps = engine::utf8::Decode(text);
    std::string out;
    constexpr size_t kMost = 40;
    for (size_t i = 0; i < cps.size() && i < kMost; ++i)
        engine::utf8::Append(out, cps[i] == U'\n' ? U'/' : cps[i]);
    return "\"" + out + (cps.size() > kMost ? "...\"" : "\"");
}

float WidthOf(std::u32string_view s, float size, const engine::Font* font) {
    float w = 0;
    for (char32_t cp : s) w += engine::TextMetrics::Advance(cp, size, font);
    return w;
}

// The words of a name: "ButtonClose" -> button, close; "BtnOK" -> btn, ok; "Button_Back" -> button, back.
std::vector<std::string> NameWords(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalpha(c)) {
            flush();
            continue;
        }
        const bool upper = std::isupper(c);
        const bool prevLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        const bool nextLower = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
        const bool prevUpper = i > 0 && std::isupper(static_cast<unsigned char>(name[i - 1]));
        if (upper && (prevLower || (prevUpper && nextLower))) flush();
        word.push_back(static_cast<char>(std::tolower(c)));
    }
    flush();
    return words;
}

bool HasClosingWord(const std::string& name) {
    static const std::unordered_set<std::string> kWords = {
        "close",   "back", "exit", "cancel",   "quit",   "ok",    "yes",   "no",
        "confirm", "done", "skip", "continue", "return", "leave", "later", "x"};
    for (const std::string& w : NameWords(name))
        if (kWords.count(w)) return true;
    return false;
}

// One limit an element must lie inside: the screen, a mask, or a viewport across its scroll axes.
struct Limit {
    Box box;   // unlimited along the axes a scroll view below it scrolls
    Box rect;  // the limiting rectangle itself
    const char* kind;
    const engine::SceneObject* by;  // null: the screen
};

struct Limits {
    std::vector<Limit> hard;  // nearest first
    Box scroll;               // the viewport along the axes scrolled; unlimited elsewhere
};

struct Element {
    Element(const engine::SceneObject* o, Box b) : object(o), box(b) {}

    const engine::SceneObject* object = nullptr;
    Box box;      // what is measured: the rectangle, or a text's ink
    Box visible;  // the part inside every limit
    int drawIndex = -1;
    bool shaded = false;
};

class Checker {
public:
    explicit Checker(const LayoutScope& scope) : m_scope(scope) {
        m_drawOrder = engine::EventSystem::DrawOrder();
        for (size_t i = 0; i < m_drawOrder.size(); ++i) m_drawIndex[m_drawOrder[i]] = static_cast<int>(i);
        for (engine::ScrollView* s : engine::SceneObject::FindAll<engine::ScrollView>()) {
            if (!s->isActiveAndEnabled()) continue;
            const engine::Transform* view = s->viewport ? s->viewport.get() : s->transform();
            if (view) m_viewports[view->sceneObject()] = s;
        }
        for (const engine::SceneObject* p : scope.popups)
            if (p) m_popups.insert(p);
        m_scene = engine::SceneManager::GetActiveScene().name();
    }

    std::vector<LayoutFinding> Run() {
        for (engine::SceneObject* root : engine::SceneObject::AllRoots()) Visit(*root);
        DropCaptionsShownFromAbove();
        CheckOverlaps();
        CheckWaysOut();
        return std::move(m_findings);
    }

private:
    void Visit(const engine::SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        if (o.transform()->IsRect() && CanvasOf(&o)) {
            if (IsControl(o)) VisitControl(o);
            if (const auto* text = o.Get<engine::Text>(); text && Shown(*text)) VisitText(*text);
            if (const auto* image = o.Get<engine::Image>(); image && Shown(*image)) VisitPicture(*image);
            if (m_viewports.count(&o)) VisitViewport(o);
        }
        for (int i = 0; i < o.childCount(); ++i) Visit(*o.GetChild(i));
    }

    // The popup the object is under (null: the scene's own).
    const engine::SceneObject* OwnerOf(const engine::SceneObject* o) const {
        for (; o; o = o->parent())
            if (m_popups.count(o)) return o;
        return nullptr;
    }

    std::string ScreenOf(const engine::SceneObject& o) const {
        const engine::SceneObject* owner = OwnerOf(&o);
        return owner ? m_scene + " > " + WithoutClone(owner->name()) : m_scene;
    }

    void Add(const engine::SceneObject& o, std::string kind, std::string paths, std::string numbers) {
        m_findings.push_back({ScreenOf(o), std::move(kind), std::move(paths), std::move(numbers)});
    }

    Limits LimitsOf(const engine::SceneObject& o) const {
        Limits limits;
        bool scrolledX = false, scrolledY = false;
        auto across = [&](Box b) {
            if (scrolledX) b.x0 = -kInf, b.x1 = kInf;
            if (scrolledY) b.y0 = -kInf, b.y1 = kInf;
            return b;
        };
        for (const engine::SceneObject* a = o.parent(); a; a = a->parent()) {
            if (!a->transform()->IsRect()) continue;
            if (auto it = m_viewports.find(a); it != m_viewports.end()) {
                const Box view = RectBoxOf(*a);
                const engine::ScrollView& s = *it->second;
                limits.hard.push_back({across(view), view, "outside viewport", a});
                if (s.horizontal() && !scrolledX) {
                    limits.scroll.x0 = view.x0, limits.scroll.x1 = view.x1;
                    limits.hard.back().box.x0 = -kInf, limits.hard.back().box.x1 = kInf;
                    scrolledX = true;
                }
                if (s.vertical() && !scrolledY) {
                    limits.scroll.y0 = view.y0, limits.scroll.y1 = view.y1;
                    limits.hard.back().box.y0 = -kInf, limits.hard.back().box.y1 = kInf;
                    scrolledY = true;
                }
                continue;
            }
            if (const auto* mask = a->Get<engine::Mask>(); mask && mask->enabled())
                limits.hard.push_back({across(RectBoxOf(*a)), RectBoxOf(*a), "outside mask", a});
        }
        limits.hard.push_back({across(ScreenBox()), ScreenBox(), "off screen", nullptr});
        return limits;
    }

    bool UnderOneOf(const engine::SceneObject& o,
                    const std::unordered_set<const engine::SceneObject*>& set) const {
        for (const engine::SceneObject* a = o.parent(); a; a = a->parent())
            if (set.count(a)) return true;
        return false;
    }

    // Places the element against its limits; false when it is scrolled away. What lies on a control
    // already named outside its limits is not named again.
    bool Place(Element& e, const std::string& what) {
        const Limits limits = LimitsOf(*e.object);
        if (e.box.Intersect(limits.scroll).empty()) return false;
        e.visible = e.box.Intersect(limits.scroll);
        bool reported = UnderOneOf(*e.object, m_outside);
        if (reported) m_outside.insert(e.object);
        for (const Limit& limit : limits.hard) {
            if (!reported && !e.box.Inside(limit.box, kSlack)) {
                reported = true;
                m_outside.insert(e.object);
                std::string numbers = what + " " + Describe(e.box) + "; ";
                if (limit.by) {
                    numbers +=
                        std::string(limit.kind == std::string("outside mask") ? "mask " : "viewport ") +
                        limit.by->path() + " " + Describe(limit.rect);
                } else {
                    numbers += "screen " + Describe(ScreenBox());
                }
                const Box inside = e.box.Intersect(limit.box);
                numbers += inside.empty() ? ", none of it inside"
                                          : ", " + Num(inside.w()) + "x" + Num(inside.h()) + " inside";
                Add(*e.object, limit.kind, e.object->path(), numbers);
            }
            e.visible = e.visible.Intersect(limit.box);
        }
        return true;
    }

    // A tap at the centre of the visible part first hits something of another popup, or passes through
    // a full-screen shade, drawn above the element (a menu's box on its own shade hides what lies under
    // both); or the element lies on a control that is shaded.
    bool Shaded(const Element& e) {
        if (UnderOneOf(*e.object, m_shaded)) return true;
        const bool shaded = ShadedAtCentre(e);
        if (shaded) m_shaded.insert(e.object);
        return shaded;
    }
    bool ShadedAtCentre(const Element& e) const {
        if (e.visible.empty()) return false;
        const engine::Vec2 centre{(e.visible.x0 + e.visible.x1) / 2, (e.visible.y0 + e.visible.y1) / 2};
        const auto hits = engine::EventSystem::RaycastAll(centre);
        for (size_t i = 0; i < hits.size(); ++i) {
            const engine::SceneObject* hit = hits[i].object;
            if (!hit || hit == e.object || hit->IsChildOf(e.object) || e.object->IsChildOf(hit)) return false;
            const auto at = m_drawIndex.find(hits[i].graphic);
            if (at == m_drawIndex.end() || at->second <= e.drawIndex) return false;
            if (RectBoxOf(*hit).Covers(ScreenBox())) return true;
            if (i == 0 && OwnerOf(hit) != OwnerOf(e.object)) return true;
        }
        return false;
    }

    // What says something of itself: a text with words, a picture that is not a face (a nine-sliced
    // panel, tab or frame says nothing itself), a skeleton.
    static bool Tells(const engine::Graphic& g) {
        if (const auto* text = dynamic_cast<const engine::Text*>(&g))
            return text->displayedText().find_first_not_of(" \t\n") != std::string::npos;
        if (const auto* image = dynamic_cast<const engine::Image*>(&g)) {
            const auto& sprite = image->activeSprite();
            return sprite && sprite->texture() && !NineSliced(*image);
        }
        if (const auto* raw = dynamic_cast<const engine::RawImage*>(&g)) return raw->texture() != nullptr;
        if (const auto* skeleton = dynamic_cast<const engine::CanvasSkeleton*>(&g))
            return skeleton->skeleton() != nullptr;
        return false;
    }

    // The topmost shown graphic at or below the object, whether one takes taps, and what it shows.
    struct Looks {
        int drawIndex = -1;
        bool shown = false, takesTaps = false, caption = false, picture = false;
    };
    Looks LooksOf(const engine::SceneObject& o) const {
        Looks looks;
        o.Walk(false, [&](const engine::SceneObject& c) {
            for (engine::Graphic* g : c.GetAll<engine::Graphic>()) {
                if (!Shown(*g)) continue;
                looks.shown = true;
                looks.takesTaps = looks.takesTaps || g->raycastTarget();
                if (auto it = m_drawIndex.find(g); it != m_drawIndex.end())
                    looks.drawIndex = std::max(looks.drawIndex, it->second);
                if (dynamic_cast<const engine::Text*>(g)) {
                    looks.caption = looks.caption || Tells(*g);
                    continue;
                }
                looks.picture = looks.picture || Tells(*g);
                // A tile's caption reads only where no face drawn over it hides it.
                if (const auto* image = dynamic_cast<const engine::Image*>(g))
                    looks.caption = looks.caption || ((m_scope.drawsCaption ? m_scope.drawsCaption(*image)
                                                                            : !TileCaption(*image).empty()) &&
                                                      !CoveredBelow(c));
            }
            return true;
        });
        return looks;
    }

    // Whether a shown graphic below o (one of its faces) covers o's whole rectangle.
    static bool CoveredBelow(const engine::SceneObject& o) {
        const Box box = RectBoxOf(o);
        bool covered = false;
        o.Walk(false, [&](const engine::SceneObject& c) {
            if (covered) return false;
            if (&c == &o) return true;
            for (const engine::Graphic* g : c.GetAll<engine::Graphic>())
                if (Shown(*g) && RectBoxOf(c).Covers(box)) covered = true;
            return !covered;
        });
        return covered;
    }

    // A shown image draws a picture, or it is a plain tile of its own (a button or toggle whose content
    // names no picture, captioned by the caption rule) or a plain shade over the whole screen; anything
    // else is drawn as a hatched placeholder, which a player cannot read.
    void VisitPicture(const engine::Image& image) {
        const auto& sprite = image.activeSprite();
        if (sprite && sprite->texture()) return;
        const engine::SceneObject& o = *image.sceneObject();
        const bool named = sprite || image.spriteNamed();
        if (!named && (o.Get<engine::Button>() || o.Get<engine::Toggle>())) return;
        Element e{&o, RectBoxOf(o)};
        if (e.box.w() <= 0 || e.box.h() <= 0) return;
        if (!named && e.box.Covers(ScreenBox())) return;
        // Seen at all: inside its limits somewhere, and not under a popup above it.
        const Limits limits = LimitsOf(o);
        e.visible = e.box.Intersect(limits.scroll);
        for (const Limit& limit : limits.hard) e.visible = e.visible.Intersect(limit.box);
        if (e.visible.empty()) return;
        if (auto it = m_drawIndex.find(&image); it != m_drawIndex.end()) e.drawIndex = it->second;
        if (Shaded(e)) return;
        Add(o, "no picture", o.path(),
            "box " + Describe(e.box) + (named ? ", a picture named and not loaded" : ", no picture given"));
    }

    void VisitControl(const engine::SceneObject& o) {
        const Looks looks = LooksOf(o);
        if (!looks.shown && !looks.takesTaps) return;
        Element e{&o, RectBoxOf(o)};
        if (e.box.w() <= 0 || e.box.h() <= 0) return;
        e.drawIndex = looks.drawIndex;
        // Placed first: a control scrolled away or under a popup is not looked at.
        const size_t before = m_findings.size();
        if (!Place(e, "control")) return;
        e.shaded = Shaded(e);
        if (e.shaded) m_findings.resize(before);
        const bool button = o.Get<engine::Button>() || o.Get<engine::Toggle>();
        if (looks.shown && button && !e.shaded && !looks.caption && !looks.picture) {
            Add(o, "no caption", o.path(),
                "box " + Describe(e.box) + ", a control that shows nothing: no shown text or picture");
            m_captionless.push_back({m_findings.size() - 1, e});
        }
        if (looks.shown && button && !e.shaded) CheckTileCaption(o, e);
        if (looks.takesTaps) m_controls.push_back(e);
        if (looks.shown) m_shownControls.push_back(e);
    }

    // A plain tile's caption (its name in words) that does not fit the tile even at the smallest size is
    // cut at both ends.
    void CheckTileCaption(const engine::SceneObject& o, const Element& e) {
        if (m_scope.drawsCaption) return;
        const auto* image = o.Get<engine::Image>();
        if (!image || !Shown(*image) || CoveredBelow(o)) return;
        const std::string caption = TileCaption(*image);
        if (caption.empty() || CaptionFits(caption, static_cast<int>(e.box.w()), static_cast<int>(e.box.h())))
            return;
        Add(o, "clipped", o.path(),
            "box " + Describe(e.box) + ", its tile caption \"" + caption + "\" does not fit the tile");
    }

    void VisitViewport(const engine::SceneObject& o) {
        Element e{&o, RectBoxOf(o)};
        if (e.box.w() <= 0 || e.box.h() <= 0) return;
        Place(e, "viewport");
    }

    void VisitText(const engine::Text& text) {
        const std::string shown = text.displayedText();
        if (shown.find_first_not_of(" \t\n") == std::string::npos) return;
        const engine::SceneObject& o = *text.sceneObject();
        const engine::Rect r = text.transform()->rect();
        const float size = static_cast<float>(text.fontSize());
        const engine::Font* font = text.font().get();
        const bool wrap = text.horizontalOverflow() == engine::HorizontalWrapMode::Wrap && r.width > 0;
        const std::vector<std::string> lines = text.LayoutLines(wrap ? r.width : 0);
        const float lineHeight = engine::TextMetrics::LineHeight(size) * text.lineSpacing();
        if (lines.empty() || lineHeight <= 0) return;
        const bool truncate = text.verticalOverflow() == engine::VerticalWrapMode::Truncate;
        size_t count = lines.size();
        if (truncate)
            count = std::min(count, static_cast<size_t>(std::floor((r.height + 1e-3f) / lineHeight)));

        // What is wrong with the text itself, the worst first.
        const std::string box = "font " + Num(size) + ", box " + Num(r.width) + "x" + Num(r.height);
        std::string kind, numbers;
        if (wrap) {
            std::u32string widest;
            float widestWidth = 0;
            const std::u32string all = engine::utf8::Decode(shown);
            size_t start = 0;
            while (start <= all.size()) {
                size_t end = all.find_first_of(U" \n", start);
                if (end == std::u32string::npos) end = all.size();
                const std::u32string_view word = std::u32string_view(all).substr(start, end - start);
                if (const float w = WidthOf(word, size, font); w > widestWidth) {
                    widestWidth = w;
                    widest = word;
                }
                start = end + 1;
            }
            if (widestWidth > r.width + kSlack) {
                kind = "wraps inside a word";
                numbers = Quoted(shown) + ": " + Quoted(engine::utf8::Encode(widest)) + " is " +
                          Num(widestWidth) + " wide; " + box;
            }
        } else {
            float widest = 0;
            for (const std::string& line : lines)
                widest = std::max(widest, WidthOf(engine::utf8::Decode(line), size, font));
            if (widest > r.width + kSlack) {
                kind = "runs past its box";
                numbers = Quoted(shown) + ": " + Num(widest) + " wide; " + box;
            }
        }
        const float needed = static_cast<float>(lines.size()) * lineHeight;
        if (kind.empty() && truncate && count < lines.size()) {
            kind = "clipped";
            std::string seen;
            for (size_t i = 0; i < count; ++i) seen += (i ? "/" : "") + lines[i];
            numbers = Quoted(shown) + " shows " + std::to_string(count) + " of " +
                      std::to_string(lines.size()) + " lines" + (count ? " (" + Quoted(seen) + ")" : "") +
                      ", needs " + Num(needed) + " high; " + box;
        } else if (kind.empty() && !truncate && needed > r.height + lineHeight / 2) {
            kind = "runs past its box";
            numbers = Quoted(shown) + ": " + std::to_string(lines.size()) + " lines, " + Num(needed) +
                      " high; " + box;
        }

        // Its ink: the shown lines placed by the alignment in its box.
        float inkWidth = 0;
        for (size_t i = 0; i < count; ++i)
            inkWidth = std::max(inkWidth, WidthOf(engine::utf8::Decode(lines[i]), size, font));
        const float inkHeight = static_cast<float>(count) * lineHeight;
        const int anchor = static_cast<int>(text.alignment());
        const int column = anchor % 3, row = anchor / 3;
        const float x = column == 0   ? r.x
                        : column == 1 ? r.x + (r.width - inkWidth) / 2
                                      : r.x + r.width - inkWidth;
        const float top = row == 0   ? r.y + r.height
                          : row == 1 ? r.y + (r.height + inkHeight) / 2
                                     : r.y + inkHeight;
        const engine::Canvas* canvas = CanvasOf(&o);
        Element e{&o, ScreenBoxOf(*text.transform(), {x, top - inkHeight, inkWidth, inkHeight},
                                  canvas ? canvas->eventCamera() : nullptr)};
        if (auto it = m_drawIndex.find(&text); it != m_drawIndex.end()) e.drawIndex = it->second;
        if (count == 0) e.box = RectBoxOf(o);
        // Placed first: a text scrolled away is not looked at.
        const size_t before = m_findings.size();
        if (!Place(e, "text")) return;
        if (Shaded(e)) {
            m_findings.resize(before);
            return;
        }
        if (!kind.empty()) Add(o, kind, o.path(), numbers);
    }

    // A control that shows nothing of its own may carry what another object draws over it (a figure
    // standing on a slot card): a graphic drawn above it that tells something and lies on it, its
    // centre on the control and at least half of it within the control's box, is what it shows.
    void DropCaptionsShownFromAbove() {
        if (m_captionless.empty()) return;
        std::vector<std::pair<int, Box>> telling;
        for (size_t i = 0; i < m_drawOrder.size(); ++i) {
            const engine::Graphic* g = m_drawOrder[i];
            if (!g || !Shown(*g) || !Tells(*g)) continue;
            const engine::SceneObject& o = *g->sceneObject();
            if (o.transform()->IsRect() && CanvasOf(&o))
                telling.emplace_back(static_cast<int>(i), RectBoxOf(o));
        }
        std::vector<size_t> shown;
        for (const Captionless& c : m_captionless) {
            const Box& box = c.control.box;
            for (const auto& [index, b] : telling) {
                if (index <= c.control.drawIndex || b.empty()) continue;
                const float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
                if (cx < box.x0 || cx > box.x1 || cy < box.y0 || cy > box.y1) continue;
                const Box on = b.Intersect(box);
                if (on.empty() || on.w() * on.h() * 2 < b.w() * b.h()) continue;
                shown.push_back(c.finding);
                break;
            }
        }
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            m_findings.erase(m_findings.begin() + static_cast<std::ptrdiff_t>(*it));
    }

    void CheckOverlaps() {
        const Box screen = ScreenBox();
        std::vector<const Element*> live;
        for (const Element& e : m_controls)
            if (!e.shaded && !e.visible.empty() && !e.box.Covers(screen)) live.push_back(&e);
        // A pair named once, by its outermost controls: what lies on them overlaps along with them.
        std::set<std::pair<const engine::SceneObject*, const engine::SceneObject*>> named;
        auto namedAbove = [&](const engine::SceneObject* a, const engine::SceneObject* b) {
            for (const engine::SceneObject* x = a; x; x = x->parent())
                for (const engine::SceneObject* y = b; y; y = y->parent())
                    if ((x != a || y != b) && named.count({x, y})) return true;
            return false;
        };
        for (size_t i = 0; i < live.size(); ++i) {
            for (size_t j = i + 1; j < live.size(); ++j) {
                const Element& a = *live[i];
                const Element& b = *live[j];
                if (a.object->IsChildOf(b.object) || b.object->IsChildOf(a.object)) continue;
                if (namedAbove(a.object, b.object)) continue;
                const Box shared = a.visible.Intersect(b.visible);
                if (shared.w() <= kOverlapSide || shared.h() <= kOverlapSide) continue;
                const float areaA = a.visible.w() * a.visible.h(), areaB = b.visible.w() * b.visible.h();
                if (a.visible.Covers(b.visible) && areaB * 4 <= areaA) continue;
                if (b.visible.Covers(a.visible) && areaA * 4 <= areaB) continue;
                named.insert({a.object, b.object});
                Add(*b.object, "overlap", a.object->path() + " and " + b.object->path(),
                    Describe(a.visible) + " and " + Describe(b.visible) + " share " + Num(shared.w()) + "x" +
                        Num(shared.h()));
            }
        }
    }

    void CheckWaysOut() {
        const Box screen = ScreenBox();
        for (const engine::SceneObject* popup : m_scope.popups) {
            if (!popup || !popup->activeInHierarchy()) continue;
            std::vector<const Element*> mine;
            for (const Element& e : m_shownControls)
                if ((e.object == popup || e.object->IsChildOf(popup)) && TakesClicks(*e.object))
                    mine.push_back(&e);
            if (mine.empty()) continue;
            // A control on the popup's root: a tap on it (its shade) closes it.
            bool out = IsControl(*popup);
            for (const Element* e : mine)
                out = out || (Interactable(*e->object) && !e->visible.empty() &&
                              (HasClosingWord(e->object->name()) || e->box.Covers(screen)));
            if (out) continue;
            std::string names;
            for (size_t i = 0; i < mine.size() && i < 6; ++i)
                names += (i ? ", " : "") + mine[i]->object->name();
            if (mine.size() > 6) names += ", ...";
            Add(*popup, "no way out", popup->path(),
                std::to_string(mine.size()) + " controls (" + names + "), none closes it and no shade");
        }
    }

    const LayoutScope& m_scope;
    std::string m_scene;
    std::vector<engine::Graphic*> m_drawOrder;
    std::unordered_map<const engine::Graphic*, int> m_drawIndex;
    std::unordered_map<const engine::SceneObject*, const engine::ScrollView*> m_viewports;
    std::unordered_set<const engine::SceneObject*> m_popups;
    std::unordered_set<const engine::SceneObject*> m_outside, m_shaded;
    std::vector<Element> m_controls, m_shownControls;
    struct Captionless {
        size_t finding;  // its "no caption" in m_findings
        Element control;
    };
    std::vector<Captionless> m_captionless;
    std::vector<LayoutFinding> m_findings;
};

// What a canvas shows that still changes: the first object a finite tween moves or fades (empty: none),
// and the objects of tweens that repeat forever.
std::string ChangingTween(std::unordered_set<const engine::SceneObject*>& forever) {
    std::string first;
    for (const engine::Tweens::Changing& c : engine::Tweens::ChangingNow()) {
        if (!c.object || !c.object->activeInHierarchy() || !CanvasOf(c.object)) continue;
        if (c.forever)
            forever.insert(c.object);
        else if (first.empty())
            first = c.object->path();
    }
    return first;
}

bool ShowsSomething(const engine::SceneObject& o) {
    if (IsControl(o)) return true;
    for (const engine::Graphic* g : o.GetAll<engine::Graphic>())
        if (Shown(*g)) return true;
    return false;
}

// Where every shown element lies, in tree order; what lies under skip is left out. going names the first
// shown object destroyed this frame (it is still drawn until the frame ends).
void CollectPlaces(const engine::SceneObject& o, const std::unordered_set<const engine::SceneObject*>& skip,
                   std::vector<ScreenState::Place>& out, std::string& going) {
    if (!o.activeInHierarchy() || skip.count(&o)) return;
    if (going.empty() && engine::detail::World::DestroyMarked(o) && CanvasOf(&o)) going = o.path();
    if (o.transform()->IsRect() && CanvasOf(&o) && ShowsSomething(o)) {
        const Box b = RectBoxOf(o);
        out.push_back({&o, std::lround(b.x0), std::lround(b.y0), std::lround(b.x1), std::lround(b.y1)});
    }
    for (int i = 0; i < o.childCount(); ++i) CollectPlaces(*o.GetChild(i), skip, out, going);
}

}  // namespace
}  // namespace layout

std::string LayoutFinding::Key() const { return screen + " | " + kind + " | " + paths; }

std::string LayoutFinding::Line() const { return Key() + " | " + numbers; }

std::vector<LayoutFinding> CheckLayout(const LayoutScope& scope) { return layout::Checker(scope).Run(); }

ScreenState TakeScreenState() {
    ScreenState state;
    std::unordered_set<const engine::SceneObject*> forever;
    state.moving = layout::ChangingTween(forever);
    if (state.moving.empty() && engine::WebRequest::InFlightCount() > 0)
        state.moving = "a request to the server";
    std::string going;
    for (engine::SceneObject* root : engine::SceneObject::AllRoots())
        layout::CollectPlaces(*root, forever, state.places, going);
    // A popup that closes is still drawn on the frame it is destroyed: the screen settles after it goes.
    if (state.moving.empty() && !going.empty()) state.moving = going;
    return state;
}

namespace {

// A screen state as one number: the places, what lies there and the texts it shows (its objects must
// still be there).
size_t StateKey(const ScreenState& state) {
    size_t key = state.places.size();
    auto mix = [&key](size_t v) { key ^= v + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2); };
    for (const ScreenState::Place& p : state.places) {
        mix(std::hash<const void*>()(p.object));
        mix(std::hash<std::string>()(p.object->name()));
        for (long v : {p.x0, p.y0, p.x1, p.y1}) mix(std::hash<long>()(v));
        if (const auto* text = p.object->Get<engine::Text>())
            mix(std::hash<std::string>()(text->displayedText()));
    }
    return key;
}

}  // namespace

std::string FirstMoved(const ScreenState& before, const ScreenState& now) {
    for (size_t i = 0; i < now.places.size(); ++i)
        if (i >= before.places.size() || !(before.places[i] == now.places[i]))
            return now.places[i].object->path();
    return before.places.size() > now.places.size() ? "an element that went away" : std::string();
}

LayoutCheckRecorder::LayoutCheckRecorder(std::string file, Watcher watcher, Scope scope, float settleSeconds)
    : m_file(std::move(file)),
      m_watcher(std::move(watcher)),
      m_scope(std::move(scope)),
      m_settle(settleSeconds) {
    m_listener = SceneRenderer::AddFrameListener([this](const Picture&) { OnFrame(); });
    m_sceneHandler = engine::SceneManager::sceneLoaded().AddListener([this](engine::Scene scene) {
        m_due.push_back({engine::Time::unscaledTimeAsDouble() + m_settle, scene.name()});
    });
}

LayoutCheckRecorder::~LayoutCheckRecorder() {
    SceneRenderer::RemoveFrameListener(m_listener);
    engine::SceneManager::sceneLoaded().RemoveListener(m_sceneHandler);
}

void LayoutCheckRecorder::OnFrame() {
    const double now = engine::Time::unscaledTimeAsDouble();
    if (m_watcher)
        for (std::string& name : m_watcher()) m_due.push_back({now + m_settle, std::move(name)});
    std::erase_if(m_due, [&](const Due& d) {
        if (d.at > now + 1e-9) return false;
        if (m_settling.empty()) {
            m_settlingSince = now;
            m_settlingSteps = true;
        }
        m_settling.push_back(d.name);
        m_settlingSteps = m_settlingSteps && d.step;
        return true;
    });
    if (m_settling.empty()) return;
    // Settled: nothing asked of the server, nothing tweened, and every shown element where it was on
    // the frame before.
    ScreenState state = TakeScreenState();
    std::string moving = state.moving;
    if (moving.empty() && !m_taken) moving = "the first look";
    if (moving.empty()) moving = FirstMoved(m_last, state);
    m_last = std::move(state);
    m_taken = true;
    const double waited = now - m_settlingSince;
    if (!moving.empty() && waited < kMostWait) return;
    // A step that leaves the screen as a check already saw it needs no check of its own.
    const bool seen = !m_states.insert(StateKey(m_last)).second;
    if (seen && m_settlingSteps && moving.empty()) {
        m_settling.clear();
        m_last = {};
        m_taken = false;
        return;
    }
    std::vector<LayoutFinding> findings = CheckLayout(m_scope ? m_scope() : LayoutScope{});
    if (!moving.empty()) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", waited);
        findings.push_back({engine::SceneManager::GetActiveScene().name(), "not settled", moving,
                            std::string("still moving after ") + seconds + " s"});
    }
    Write(m_settling, findings);
    m_settling.clear();
    m_last = {};
    m_taken = false;
}

void LayoutCheckRecorder::AskAfterStep(std::string what) {
    m_due.push_back({engine::Time::unscaledTimeAsDouble() + kStepSettle, "after " + what, true});
}

void LayoutCheckRecorder::Write(const std::vector<std::string>& names,
                                const std::vector<LayoutFinding>& findings) {
    ++m_checks;
    std::string text;
    for (const std::string& name : names) text += "# checked " + name + "\n";
    std::vector<std::string> keys;
    for (const LayoutFinding& f : findings)
        if (!m_keys.count(f.Key()) && std::find(keys.begin(), keys.end(), f.Key()) == keys.end()) {
            keys.push_back(f.Key());
            text += f.Line() + "\n";
        }
    // Opened without blocking, and written only when it is a regular file: a pipe or a device put there
    // since the start cannot hold the run. The write and the close are both checked (a full disk).
    std::string error;
    const int fd = ::open(m_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    bool ok = fd >= 0;
    if (!ok) error = engine::Files::WriteErrorText(errno);
    struct stat st {};
    if (ok && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        error = "not a regular file";
        ok = false;
    }
    ok = ok && engine::Files::WriteAll(fd, text.data(), text.size(), error);
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        error = engine::Files::WriteErrorText(errno);
        ok = false;
    }
    if (!ok) {
        m_failed = true;
        engine::Debug::LogError("layout check: cannot write " + m_file + ": " + error);
        return;
    }
    m_keys.insert(keys.begin(), keys.end());
}

}  // namespace render
