#pragma once
// The layout check: reads the live scene tree (rectangles, fonts, texts; no pixels) and names what does
// not fit the screen or reads badly. Run it over the tour:
//   kestrow --walk FILE --layout-check OUT [--language Vietnamese]   (findings appended to OUT)
//
// Coordinates are screen pixels from the lower-left corner; a box is "x0,y0 WxH". The rules:
// - Shown: active, enabled, under an enabled canvas, drawn with an alpha above 0. A control is an
//   object with an enabled Selectable or click receiver; it takes taps when a raycast-target graphic at
//   or below it is shown. A text is a Text whose shown text is not blank.
// - Limits: every shown control and text lies inside the screen and inside every Mask above it. Under a
//   scroll view, along the axes it scrolls, its viewport replaces every limit further up (the viewport is
//   checked itself as an element of its own); an element wholly outside the viewport along such an axis
//   is scrolled away and not looked at. A text is measured by the ink of its shown lines (its alignment
//   in its box), a control by its rectangle. One pixel of slack.
// - Shaded: a control or text is under a popup above it, and not looked at, when what a tap at the
//   centre of its visible part hits first is neither it, nor above or below it, and is a graphic that
//   covers the whole screen (a shade or blocker) or belongs to another popup.
// - Overlap: two controls that take taps and are not shaded overlap when their visible rectangles
//   share more than 2 x 2 pixels, except when one is above the other in the tree (a caption, a red
//   dot or a marker set on it), one covers the whole screen (a shade that closes the popup), or one
//   lies wholly inside the other with at most a quarter of its area (a badge or a corner button set on
//   it by design).
// - Texts: with wrapping, no word is wider than the box (it would break inside the word); the lines fit
//   the box's height when it truncates (else lines are dropped), and overflow it by less than half a
//   line when it does not; without wrapping, the widest line fits the width. Measured with the engine's
//   own text metrics (TextMetrics: the real font while the renderer is attached) at the text's size.
// - Captions: every shown Button and Toggle shows a caption (a shown text at or below it) or a picture
//   (an image with a texture not drawn nine-sliced, which is a face; a raw image with a texture; a
//   skeleton) at or below it, or a caption the
//   renderer draws on it (a plain tile's name in words, TileCaption; LayoutScope::drawsCaption replaces
//   that rule). A tile's drawn caption that does not fit the tile at the smallest size the renderer
//   writes (CaptionFits) is clipped.
// - Ways out: every popup that shows a button (a click receiver) has a way out: a control on its root (a tap
// on the popup
//   or its shade), or a shown control below it whose
//   name has a closing word (Close, Back, Exit, Cancel, Quit, Ok, Yes, No, Confirm, Done, Skip,
//   Continue, Return, Leave, Later), or one that covers the whole screen (a tap on its shade).
// - An overlap is named once, by the outermost controls of the pair.
// A finding reads "SCREEN | KIND | PATHS | NUMBERS"; SCREEN is the active scene and, for an object
// under a popup, " > " and the popup's name. Its key (the line without NUMBERS) is what a list of known
// findings holds: numbers follow texts and data, the places do not.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace render {

struct LayoutFinding {
    std::string screen;
    std::string kind;  // off screen, outside mask, outside viewport, overlap, clipped, wraps inside a word,
                       // runs past its box, no caption, no way out, not settled
    std::string paths;
    std::string numbers;

    std::string Key() const;
    std::string Line() const;
};

struct LayoutScope {
    // The popups open now (their roots): the screen of what lies under them, shades and ways out.
    std::vector<const engine::SceneObject*> popups;
    // Whether the renderer draws a caption on this image; unset: the renderer's own rule (TileCaption).
    std::function<bool(const engine::Image&)> drawsCaption;
};

// Every finding of the scene as it stands, in tree order.
std::vector<LayoutFinding> CheckLayout(const LayoutScope& scope);

// What the screen shows where, for telling whether it still changes: every shown element's place (whole
// pixels, tree order), the subtrees that a tween repeating forever moves left out; moving names the first
// object a finite tween moves or fades, or a request to the server that is out (empty: neither).
struct ScreenState {
    struct Place {
        const engine::SceneObject* object;
        long x0, y0, x1, y1;
        bool operator==(const Place&) const = default;
    };
    std::vector<Place> places;
    std::string moving;
};
ScreenState TakeScreenState();
// The path of the first element whose place differs between two takes (empty: none); only now's objects
// are read, as one of before's may be gone.
std::string FirstMoved(const ScreenState& before, const ScreenState& now);

// Runs the check at the moments the screenshot recorder takes its pictures: each scene load and each
// name the watcher reports, once settleSeconds of real time have passed and the screen has settled: no
// request out, no tween moving, scaling, turning or fading what a canvas shows (one that repeats forever,
// a pulse or a blink, is let be and what it moves is not compared), and every shown element in the same
// place on two frames in a row. A screen still moving after kMostWait is checked all the same, with a
// "not settled" finding naming what moved. Appends each finding not yet written in this run (by key) to
// file, after a line "# checked NAME" for each moment. Needs the renderer attached
// (SceneRenderer::Attach).
class LayoutCheckRecorder {
public:
    using Watcher = std::function<std::vector<std::string>()>;
    using Scope = std::function<LayoutScope()>;

    LayoutCheckRecorder(std::string file, Watcher watcher, Scope scope, float settleSeconds = 0.5f);
    ~LayoutCheckRecorder();
    LayoutCheckRecorder(const LayoutCheckRecorder&) = delete;
    LayoutCheckRecorder& operator=(const LayoutCheckRecorder&) = delete;

    // Checks the screen a walk's step reached (a tap, a drag, typing) once it has settled, as "# checked
    // after WHAT"; a screen state already checked in this run (every shown element in the same place) is
    // not checked again.
    void AskAfterStep(std::string what);

    // How many checks ran, and the findings written so far.
    int checks() const { return m_checks; }
    size_t written() const { return m_keys.size(); }
    // A check's findings could not be written (logged; the findings of later checks are still tried).
    bool failed() const { return m_failed; }
    // A moment is due or waiting for the screen to settle: a walk holds its next step meanwhile, so
    // what is checked is the screen its last step reached.
    bool Pending() const { return !m_due.empty() || !m_settling.empty(); }

private:
    struct Due {
        double at;
        std::string name;
        bool step = false;
    };
    static constexpr double kMostWait = 8;
    static constexpr double kStepSettle = 0.1;

    void OnFrame();
    // Appends the findings of the moments named, each noted in the file ("# checked NAME").
    void Write(const std::vector<std::string>& names, const std::vector<LayoutFinding>& findings);

    std::string m_file;
    Watcher m_watcher;
    Scope m_scope;
    float m_settle;
    std::vector<Due> m_due;
    std::vector<std::string> m_settling;  // due moments waiting for the screen to stand still
    bool m_settlingSteps = true;          // all of them only steps of a walk
    std::set<size_t> m_states;            // the screen states checked, by their places
    double m_settlingSince = 0;
    ScreenState m_last;
    bool m_taken = false;
    std::set<std::string> m_keys;
    int m_checks = 0;
    bool m_failed = false;
    uint64_t m_listener = 0;
    uint64_t m_sceneHandler = 0;
};

}  // namespace render
