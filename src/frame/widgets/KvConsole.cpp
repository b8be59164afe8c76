#include "frame/widgets/KvConsole.h"

#include <charconv>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/FrameTemplates.h"
#include "frame/utils/UtilsScene.h"

namespace {

// Above every popup and loading overlay: testers read it over anything.
constexpr int kConsoleSortingOrder = 32000;
constexpr float kButtonBarHeight = 60;
// Rows are this much narrower than the console.
constexpr float kRowMargin = 40;

std::string NumberText(float value) {
    char buf[32];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

}  // namespace

void KvConsole::TurnOn() {
    if (engine::SceneObject::Find(kObjectName)) return;
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, nullptr);
    if (!go) return;
    go->SetName(kObjectName);
    engine::DontDestroyOnLoad(go);
}

void KvConsole::Start() {
    ButtonClearClick();
    CheckRecordStatus();
    float w = m_CanvasConsole ? m_CanvasConsole->transform()->rect().width : 0;
    engine::Debug::Log("--------- WConsole:" + NumberText(w));
    if (engine::SceneObject* row = m_GoPrefabTextLog.get()) {
        engine::Vec2 size = row->transform()->sizeDelta();
        engine::Debug::Log("--------- SizeDelta:(" + NumberText(size.x) + ", " + NumberText(size.y) + ")");
        row->transform()->SetSizeDelta({w - kRowMargin, size.y});
        row->SetActive(false);
    }
    engine::DontDestroyOnLoad(sceneObject());
}

void KvConsole::OnEnable() {
    engine::Ref<KvConsole> self(this);
    m_LogListener = engine::Debug::AddListener(
        [self](const std::string& text, const std::string& trace, engine::LogType type) {
            if (self) self->HandleLog(text, trace, type);
        });
}

void KvConsole::OnDisable() {
    if (m_LogListener) engine::Debug::RemoveListener(m_LogListener);
    m_LogListener = 0;
}

void KvConsole::ButtonClearClick() {
    engine::Transform* container = m_TfTextLogContainer.get();
    if (!container) return;
    engine::SceneObject* rows = container->sceneObject();
    for (int i = 0; i < rows->childCount(); ++i) engine::Destroy(rows->GetChild(i));
}

void KvConsole::ButtonStopContinueClick() {
    _recordLogOn = !_recordLogOn;
    CheckRecordStatus();
}

void KvConsole::CheckRecordStatus() {
    if (m_TextRecordStatus) m_TextRecordStatus->SetText(_recordLogOn ? "Stop" : "Cont");
}

void KvConsole::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
    if (!_recordLogOn || m_InHandleLog) return;
    if (type == engine::LogType::Error || type == engine::LogType::Exception) {
        _strBuilderLog += "=================\n";
        _strBuilderLog += stackTrace;
        _strBuilderLog += '\n';
        _strBuilderLog += logString;
    } else if (type == engine::LogType::Info) {
        _strBuilderLog += logString;
    } else {
        return;
    }
    engine::SceneObject* source = m_GoPrefabTextLog.get();
    engine::Transform* container = m_TfTextLogContainer.get();
    if (source && container) {
        m_InHandleLog = true;
        engine::SceneObject* row = engine::Instantiate(*source, container->sceneObject());
        row->SetActive(true);
        if (auto* text = row->Get<engine::Text>()) text->SetText(_strBuilderLog);
        m_InHandleLog = false;
    }
    _strBuilderLog.clear();
    StartCoroutine(ScrollToEnd());
}

engine::Routine KvConsole::ScrollToEnd() {
    co_await engine::NextFrame{};
    // The rows' layout first, so the end is where the newest row is.
    if (m_TfTextLogContainer) engine::Layout::RebuildNow(m_TfTextLogContainer.get());
    if (m_ScrolRect) m_ScrolRect->SetNormalizedPosition({0, 0});
}

void KvConsole::RegisterTemplate() {
    using engine::TreeBuilder;
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>([](engine::Canvas& c) {
            c.SetOverrideSorting(true);
            c.SetSortingOrder(kConsoleSortingOrder);
        });
        b.Add<engine::GraphicRaycaster>().Add<KvConsole>();
        b.Ref(&KvConsole::m_CanvasConsole, "");
        b.Ref(&KvConsole::m_ScrolRect, "ScrollView");
        b.Ref(&KvConsole::m_TfTextLogContainer, "ScrollView/Viewport/Content");
        b.Ref(&KvConsole::m_TextRecordStatus, "ButtonStopContinue/Text");
        b.Ref(&KvConsole::m_GoPrefabTextLog, "TextLog");

        // The rows scroll below a bar with the two buttons.
        b.Child("ScrollView", [](TreeBuilder& view) {
            view.Rect({0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -kButtonBarHeight});
            view.Add<engine::Image>([](engine::Image& i) { i.SetColor({0, 0, 0, 0.6f}); });
            view.Add<engine::ScrollView>([](engine::ScrollView& s) { s.SetHorizontal(false); });
            view.Ref(&engine::ScrollView::content, "ScrollView/Viewport/Content");
            view.Ref(&engine::ScrollView::viewport, "ScrollView/Viewport");
            view.Child("Viewport", [](TreeBuilder& viewport) {
                viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                viewport.Add<engine::Mask>();
                viewport.Child("Content", [](TreeBuilder& content) {
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                    content.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) {
                        g.SetPadding({kRowMargin / 2, kRowMargin / 2, 0, 0});
                        g.SetControlChildWidth(false);
                        g.SetChildForceExpandWidth(false);
                        g.SetChildForceExpandHeight(false);
                    });
                    content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                        f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                    });
                });
            });
        });
        auto button = [](const char* caption) {
            return [caption](TreeBuilder& button) {
                button.Add<engine::Image>().Add<engine::Button>();
                button.Child("Text", [caption](TreeBuilder& text) {
                    text.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    text.Add<engine::Text>([caption](engine::Text& t) {
                        t.SetText(caption);
                        t.SetColor(engine::Color::black());
                        t.SetAlignment(engine::TextAnchor::MiddleCenter);
                    });
                });
            };
        };
        b.Child("ButtonClear", [&](TreeBuilder& clear) {
            clear.Rect({0, 1}, {0, 1}, {0, 1}, {10, -5}, {120, kButtonBarHeight - 10});
            button("Clear")(clear);
        });
        b.Child("ButtonStopContinue", [&](TreeBuilder& toggle) {
            toggle.Rect({0, 1}, {0, 1}, {0, 1}, {140, -5}, {120, kButtonBarHeight - 10});
            button("Stop")(toggle);
        });
        FrameTemplates::BindClick(b, "ButtonClear", &KvConsole::ButtonClearClick);
        FrameTemplates::BindClick(b, "ButtonStopContinue", &KvConsole::ButtonStopContinueClick);

        // The template row, outside the rows so that clearing leaves it.
        b.Child("TextLog", [](TreeBuilder& row) {
            row.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 40});
            row.Add<engine::Text>([](engine::Text& t) {
                t.SetFontSize(20);
                t.SetColor(engine::Color::white());
            });
        });
    });
}
