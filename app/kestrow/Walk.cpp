#include "kestrow/Walk.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/EventSystem.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Physics2D.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UiGeometry.h"
#include "engine/WebRequest.h"
#include "frame/base/BasePopup.h"
#include "frame/base/BaseScene.h"
#include "home/Home2Scene.h"
#include "kestrow/Drawing.h"
#include "render/LayoutCheck.h"

namespace kestrow {

namespace {

int g_status = 0;

std::string Trim(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

constexpr std::string_view kDragMark = "drag ";
// Far past any screen's width; the pointer would leave every screen long before.
constexpr double kMaxDragPixels = 100000;

constexpr const char* kNoDragLine = "is no drag line (drag PATH DX [DY], finite numbers of pixels)";

// A whole word that is a finite number (a sign allowed) of at most kMaxDragPixels either way; nullopt
// otherwise, with why set.
std::optional<float> PixelsOf(std::string_view word, std::string& why) {
    // from_chars takes a minus sign only.
    if (word.size() > 1 && word[0] == '+' && word[1] != '-' && word[1] != '+') word.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) {
        why = kNoDragLine;
        return std::nullopt;
    }
    if (std::abs(v) > kMaxDragPixels) {
        why = "drags farther than " + std::to_string(static_cast<int>(kMaxDragPixels)) + " pixels";
        return std::nullopt;
    }
    return static_cast<float>(v);
}

// "drag PATH DX [DY]": the path and the pixels to move sideways and up (a path, then its last word or
// its last two words such numbers); nullopt otherwise, with why set when one is passed.
struct DragLine {
    std::string path;
    float dx = 0, dy = 0;
};
std::optional<DragLine> ParseDrag(std::string_view line, std::string* why = nullptr) {
    std::string reason = kNoDragLine;
    line.remove_prefix(kDragMark.size());
    const size_t last = line.rfind(' ');
    std::optional<float> lastNumber;
    if (last != std::string_view::npos && line.find_first_not_of(' ') < last)
        lastNumber = PixelsOf(line.substr(last + 1), reason);
    if (!lastNumber) {
        if (why) *why = reason;
        return std::nullopt;
    }
    const std::string_view head = line.substr(0, last);
    const size_t before = head.rfind(' ');
    if (before != std::string_view::npos && head.find_first_not_of(' ') < before) {
        // A word before the last that is a number is DX; one that is no number belongs to the path.
        std::string beforeWhy;
        if (const auto dx = PixelsOf(head.substr(before + 1), beforeWhy))
            return DragLine{std::string(head.substr(0, before)), *dx, *lastNumber};
        if (beforeWhy != kNoDragLine) {
            if (why) *why = beforeWhy;
            return std::nullopt;
        }
    }
    return DragLine{std::string(head), *lastNumber, 0};
}

// A line as it is echoed: control characters (a NUL, an escape sequence's ESC, the C1 controls) and
// bytes that are no UTF-8 shown as \xNN, so what a walk file or the screen holds cannot reach the
// terminal as commands, nor cut the line short.
std::string Shown(std::string_view text) {
    std::string out;
    auto escape = [&out](unsigned char c) {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The length of a well-formed UTF-8 sequence starting here (no overlong form, surrogate or
        // code point past U+10FFFF), 0 for none.
        size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        if (n && i + n <= text.size()) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            const bool secondOk = (c == 0xe0   ? c1 >= 0xa0
                                   : c == 0xed ? c1 <= 0x9f
                                   : c == 0xf0 ? c1 >= 0x90
                                   : c == 0xf4 ? c1 <= 0x8f
                                               : true) &&
                                  (c1 & 0xc0) == 0x80;
            bool ok = secondOk && !(c == 0xc2 && c1 <= 0x9f);  // U+0080-U+009F: the C1 controls
            for (size_t k = 2; k < n && ok; ++k)
                ok = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
            if (ok) {
                out.append(text.substr(i, n));
                i += n;
                continue;
            }
        }
        escape(c);
        ++i;
    }
    return out;
}

bool IsUnder(const engine::SceneObject* hit, const engine::SceneObject* target) {
    for (const engine::SceneObject* o = hit; o; o = o->parent())
        if (o == target) return true;
    return false;
}

// A world object (one outside every canvas, with a 2D collider at or under it) is tapped through the
// main camera where no clickable UI lies over it.
bool IsWorldObject(const engine::SceneObject* object) {
    for (const engine::SceneObject* o = object; o; o = o->parent())
        if (o->Get<engine::Canvas>()) return false;
    return object->Get<engine::Collider2D>() || object->FindInChildren<engine::Collider2D>();
}

engine::Vec2 ScreenPointOf(engine::SceneObject* object) {
    if (!object) return {};
    if (IsWorldObject(object)) {
        engine::Camera* camera = engine::Camera::Main();
        const auto* collider = object->Get<engine::Collider2D>();
        if (!collider) collider = object->FindInChildren<engine::Collider2D>();
        const engine::Vec2 c = collider->worldCenter();
        return camera ? camera->WorldToScreenPoint({c.x, c.y, collider->transform()->position().z}).xy()
                      : engine::Vec2{};
    }
    return engine::Ui::ScreenCenterOf(*object->transform());
}

// While a request is out the scene's loading panel takes every touch, as it takes a player's.
bool SceneLoadingUp() {
    const auto* scene = engine::SceneObject::FindFirst<BaseScene>();
    return scene && scene->IsLoadingShown();
}

// A request on its way, or the scene's loading panel up while one is.
bool WaitingOnServer() { return engine::WebRequest::InFlightCount() > 0 || SceneLoadingUp(); }

// Active, not a switched-off button, and what a touch at its centre reaches first.
bool Tappable(engine::SceneObject* object, engine::Vec2 at) {
    if (!object || !object->activeInHierarchy() || SceneLoadingUp()) return false;
    if (IsWorldObject(object)) {
        // Not under a button or other clickable UI, which the same press would reach.
        const auto hits = engine::EventSystem::RaycastAll(at);
        if (!hits.empty() && engine::EventSystem::FindReceiver<engine::ClickReceiver>(hits.front().object))
            return false;
        return IsUnder(engine::Physics2D::ObjectAtScreenPoint(at), object);
    }
    if (auto* button = object->Get<engine::Button>(); button && !button->interactable()) return false;
    const auto hits = engine::EventSystem::RaycastAll(at);
    return !hits.empty() && IsUnder(hits.front().object, object);
}

// The object a tap line names: the first found, or, where the same popup is open twice one above the
// other, the one of the same whole path that a touch at its centre reaches.
engine::SceneObject* FindToTap(const std::string& path) {
    engine::SceneObject* first = engine::SceneObject::Find(path);
    if (!first || Tappable(first, ScreenPointOf(first))) return first;
    const std::string whole = first->path();
    engine::SceneObject* found = first;
    for (engine::SceneObject* root : engine::SceneObject::AllRoots()) {
        root->Walk(false, [&](const engine::SceneObject& o) {
            if (&o == first || o.name() != first->name() || o.path() != whole) return true;
            auto* same = const_cast<engine::SceneObject*>(&o);
            if (!Tappable(same, ScreenPointOf(same))) return true;
            found = same;
            return false;
        });
        if (found != first) break;
    }
    return found;
}

// What kept a line's object from being tapped, for the give-up line: missing, inactive, or what a
// touch at its centre reaches first.
std::string WhyNotTappable(const std::string& path) {
    engine::SceneObject* object = engine::SceneObject::Find(path);
    if (!object) return " (no such object)";
    if (!object->activeInHierarchy()) return " (inactive)";
    if (SceneLoadingUp()) return " (a request is out: the scene's loading panel takes the touches)";
    const auto hits = engine::EventSystem::RaycastAll(ScreenPointOf(object));
    if (hits.empty()) return " (nothing under its centre)";
    return " (covered by " + hits.front().object->path() + ")";
}

class WalkDriver : public engine::Behaviour {
public:
    std::vector<std::string> m_Paths;

    void Update() override {
        const float dt = engine::Time::unscaledDeltaTime();
        // Before the popups: what the tap opened prints after it.
        if (m_Confirming) ConfirmTap();
        PrintNewPopups();
        if (m_Releasing) {
            engine::Input::FeedRelease();
            m_Releasing = false;
            m_Confirming = true;
            return;
        }
        // The layout check reads the screen the last step reached before the next step changes it.
        if (LayoutCheckPending()) return;
        if (!m_AtHub) {
            m_HubShownFor = AtHub() ? m_HubShownFor + dt : 0;
            m_AtHub = m_HubShownFor > kLook;
            // A road that never gets there (a login refused each time, a load that does not end) ends
            // the walk rather than leaving it waiting.
            m_BeforeHub += dt;
            if (!m_AtHub && m_BeforeHub > kHubDeadline && !m_Done) {
                m_Done = true;
                g_status = 1;
                std::fprintf(stderr, "walk: the home hub was not reached within %d s\n",
                             static_cast<int>(kHubDeadline));
                engine::Application::Quit();
            }
            return;
        }
        if (m_Next >= m_Paths.size()) {
            m_Settle += dt;
            if (m_Settle > kLook && !m_Done) {
                m_Done = true;
                std::printf("walk: done\n");
                std::fflush(stdout);
                engine::Application::Quit();
            }
            return;
        }
        const std::string& path = m_Paths[m_Next];
        // Time the client spends waiting on the server, or showing something that still moves (a spin,
        // a reveal, a panel sliding in), is not held against a line: a slow or loaded machine gets there
        // later, which is no reason to give up. A line that waits past kHang, all included, is given up
        // all the same.
        if (!WaitingOnServer() && !ScreenMoves()) m_Waited += dt;
        m_WaitedInAll += dt;
#ifdef KESTROW_DEV_TOOLS
        if (path.starts_with(kSceneLine)) {
            const std::string name = path.substr(std::string_view(kSceneLine).size());
            std::printf("walk: scene %s\n", Shown(name).c_str());
            std::fflush(stdout);
            engine::SceneManager::LoadScene(name);
            NextLine();
            return;
        }
#endif
        if (path.starts_with(kCheckLine)) {
            const std::string name = path.substr(std::string_view(kCheckLine).size());
            std::printf("walk: check %s\n", Shown(name).c_str());
            std::fflush(stdout);
            AskForCheck(name);
            NextLine();
            return;
        }
        if (path.starts_with(kTextLine)) {
            if (ReadText(path.substr(std::string_view(kTextLine).size()), dt)) return;
        } else if (path.starts_with(kDragLine)) {
            if (Drag(path.substr(std::string_view(kDragLine).size()), dt)) return;
        } else if (const size_t eq = path.find(kTypeMark); eq != std::string::npos) {
            if (TypeWhenShown(path.substr(0, eq), path.substr(eq + std::string_view(kTypeMark).size()), dt))
                return;
        } else if (TapWhenShown(path, dt)) {
            return;
        }
        if ((m_Waited > kTimeout || m_WaitedInAll > kHang) && !m_Done) {
            m_Done = true;
            g_status = 1;
            std::fprintf(stderr, "walk: not found: %s%s\n", Shown(path).c_str(),
                         Shown(WhyNotTappable(ObjectPathOf(path))).c_str());
            engine::Application::Quit();
        }
    }

private:
    // Whether the screen changed since the frame before: a tween moving it, or a shown element in
    // another place.
    bool ScreenMoves() {
        render::ScreenState now = render::TakeScreenState();
        const bool moves = !now.moving.empty() || !render::FirstMoved(m_LastScreen, now).empty();
        m_LastScreen = std::move(now);
        return moves;
    }

    // On to the next line, with its waits from nothing.
    void NextLine() {
        ++m_Next;
        m_Waited = m_WaitedInAll = m_ShownFor = 0;
    }

    // The object a line names: without its "text " or drag mark, its typed text or its drag distance.
    static std::string ObjectPathOf(const std::string& line) {
        if (line.starts_with(kTextLine)) return line.substr(std::string_view(kTextLine).size());
        if (line.starts_with(kDragLine)) return ParseDrag(line).value_or(DragLine{}).path;
        return line.substr(0, line.find(kTypeMark));
    }

    static constexpr float kLook = 0.5f;
    static constexpr float kSeen = 0.3f;
    static constexpr float kTimeout = 10.f;
    static constexpr float kHang = 120.f;
    static constexpr float kHubDeadline = 120.f;
    static constexpr const char* kCloneSuffix = "(Clone)";
    static constexpr const char* kTextLine = "text ";
    static constexpr const char* kCheckLine = "check ";
    static constexpr const char* kDragLine = "drag ";
#ifdef KESTROW_DEV_TOOLS
    static constexpr const char* kSceneLine = "scene ";
#endif
    static constexpr const char* kTypeMark = " = ";
    static constexpr int kDragSteps = 8;

    // True once the object's centre at has stayed in one place for kSeen, so an opening animation has
    // placed it.
    bool StoodStill(engine::Vec2 at, float dt) {
        const bool still =
            m_ShownFor > 0 && std::abs(at.x - m_LastAt.x) < 0.5f && std::abs(at.y - m_LastAt.y) < 0.5f;
        m_ShownFor = still ? m_ShownFor + dt : dt;
        m_LastAt = at;
        return m_ShownFor >= kSeen;
    }

    // "PATH DX [DY]": presses the shown object's centre, moves the pointer DX screen pixels sideways
    // and DY up over a few frames and releases; true while the line is being done.
    bool Drag(const std::string& line, float dt) {
        // The file was checked when read: every drag line has its numbers.
        const DragLine drag = ParseDrag(std::string(kDragMark) + line).value_or(DragLine{});
        if (m_DragStep == 0) {
            engine::SceneObject* object = engine::SceneObject::Find(drag.path);
            const engine::Vec2 at = ScreenPointOf(object);
            if (!Tappable(object, at)) {
                m_ShownFor = 0;
                return false;
            }
            // Still for a moment first, like a tap.
            if (!StoodStill(at, dt)) return true;
            m_DragFrom = at;
            engine::Input::FeedPress(m_DragFrom);
            m_DragStep = 1;
            return true;
        }
        if (m_DragStep <= kDragSteps) {
            const float t = static_cast<float>(m_DragStep) / kDragSteps;
            engine::Input::FeedMove({m_DragFrom.x + drag.dx * t, m_DragFrom.y + drag.dy * t});
            ++m_DragStep;
            return true;
        }
        engine::Input::FeedRelease();
        std::printf("walk: drag %s\n", Shown(line).c_str());
        std::fflush(stdout);
        AskForStepCheck("drag " + line);
        m_DragStep = 0;
        NextLine();
        return true;
    }

    // Prints the object's text once it has been shown still for a moment; true when the line is done or
    // still waiting on a shown object.
    bool ReadText(const std::string& path, float dt) {
        engine::SceneObject* object = engine::SceneObject::Find(path);
        if (!object || !object->activeInHierarchy()) {
            m_ShownFor = 0;
            return false;
        }
        m_ShownFor += dt;
        if (m_ShownFor < kSeen) return true;
        const engine::Text* text = object->Get<engine::Text>();
        if (!text) text = object->FindInChildren<engine::Text>();
        std::printf("walk: text %s = %s\n", Shown(path).c_str(), text ? Shown(text->text()).c_str() : "");
        std::fflush(stdout);
        NextLine();
        return true;
    }

    // Types text into the input field at path once it is tappable and has stood still: focus, the
    // characters, end of the edit. True when the line is done or waiting.
    bool TypeWhenShown(const std::string& path, const std::string& text, float dt) {
        engine::SceneObject* object = engine::SceneObject::Find(path);
        auto* field = object ? object->Get<engine::InputField>() : nullptr;
        const engine::Vec2 at = ScreenPointOf(object);
        if (!field || !field->interactable() || !Tappable(object, at)) {
            m_ShownFor = 0;
            return false;
        }
        if (!StoodStill(at, dt)) return true;
        std::printf("walk: type %s = %s\n", Shown(path).c_str(), Shown(text).c_str());
        std::fflush(stdout);
        field->ActivateInputField();
        field->Type(text);
        field->DeactivateInputField();
        AskForStepCheck("typing in " + path);
        NextLine();
        return true;
    }

    // Taps the object once it is tappable and has stood still; true when the line is done or waiting.
    bool TapWhenShown(const std::string& path, float dt) {
        engine::SceneObject* object = FindToTap(path);
        const engine::Vec2 at = ScreenPointOf(object);
        if (Tappable(object, at)) {
            if (!StoodStill(at, dt)) return true;
            // The click goes where the press and the release both land; what the press reaches now.
            const auto hits = engine::EventSystem::RaycastAll(at);
            m_TapExpected =
                IsWorldObject(object) || hits.empty()
                    ? nullptr
                    : engine::EventSystem::FindReceiver<engine::ClickReceiver>(hits.front().object);
            engine::EventSystem::ClearLastTargets();
            engine::Input::FeedPress(at);
            m_Releasing = true;
            return true;
        }
        m_ShownFor = 0;
        return false;
    }

    // The frame after the release: the tap counts when its click reached the object. A loading panel
    // that came up between the press and the release (a request of the screen's own) takes the release,
    // as it would a player's; the walk then taps again once the object can be tapped.
    void ConfirmTap() {
        m_Confirming = false;
        const std::string& path = m_Paths[m_Next];
        if (m_TapExpected && engine::EventSystem::lastClickTarget() != m_TapExpected) {
            std::printf("walk: the tap on %s did not reach it; tapping again\n", Shown(path).c_str());
            std::fflush(stdout);
            m_ShownFor = 0;
            return;
        }
        std::printf("walk: tap %s\n", Shown(path).c_str());
        std::fflush(stdout);
        AskForStepCheck("tap " + path);
        NextLine();
    }

    static bool AtHub() {
        return engine::SceneManager::GetActiveScene().name() == Home2Scene::kSceneName &&
               engine::SceneObject::FindFirst<Home2Scene>() != nullptr;
    }

    void PrintNewPopups() {
        std::set<const BasePopup*> now;
        for (BasePopup* popup : engine::SceneObject::FindAll<BasePopup>()) {
            now.insert(popup);
            if (!m_Popups.count(popup)) {
                std::string name = popup->sceneObject()->name();
                if (name.ends_with(kCloneSuffix))
                    name.resize(name.size() - std::string_view(kCloneSuffix).size());
                std::printf("popup: %s\n", name.c_str());
                std::fflush(stdout);
            }
        }
        m_Popups = std::move(now);
    }

    size_t m_Next = 0;
    bool m_AtHub = false, m_Releasing = false, m_Confirming = false, m_Done = false;
    const engine::SceneObject* m_TapExpected = nullptr;  // identity only: the click may close it
    float m_HubShownFor = 0, m_BeforeHub = 0, m_Waited = 0, m_WaitedInAll = 0, m_ShownFor = 0, m_Settle = 0;
    engine::Vec2 m_LastAt, m_DragFrom;
    int m_DragStep = 0;
    std::set<const BasePopup*> m_Popups;
    render::ScreenState m_LastScreen;
};

}  // namespace

std::optional<std::vector<std::string>> ReadWalkFile(const std::string& file, std::string& why) {
    // A regular file of at most 1 MiB: a device or a huge file is never read.
    const auto bytes = engine::Files::ReadRegular(file, 1u << 20, why);
    if (!bytes) return std::nullopt;
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    std::vector<std::string> paths;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        if (std::string reason; line.starts_with(kDragMark) && !ParseDrag(line, &reason)) {
            why = file + ":" + std::to_string(number) + ": \"" + Shown(line) + "\" " + reason;
            return std::nullopt;
        }
        paths.push_back(line);
    }
    if (paths.empty()) {
        why = file + " names no object path";
        return std::nullopt;
    }
    return paths;
}

void StartWalk(std::vector<std::string> paths) {
    engine::SceneObject* go = engine::SceneObject::Create("Walk");
    go->Add<WalkDriver>()->m_Paths = std::move(paths);
    engine::DontDestroyOnLoad(go);
}

int WalkStatus() { return g_status; }

}  // namespace kestrow
