#pragma once
// An on-screen log window for testers: once turned on it stays across scenes and shows the log's
// information lines and errors (with their traces) as rows of text. Warnings and asserts are not
// shown; while paused, lines are dropped, not kept for later.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Ref.h"

namespace engine {
class Canvas;
class ScrollView;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class KvConsole : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/_UI/KvConsole";
    static constexpr const char* kObjectName = "KvConsole";

    // Makes the console from its template, with no parent and kept across scene loads, unless an
    // object named "KvConsole" exists.
    static void TurnOn();
    static void RegisterTemplate();

    // Set by the template.
    engine::Ref<engine::Canvas> m_CanvasConsole;
    engine::Ref<engine::ScrollView> m_ScrolRect;
    engine::Ref<engine::Transform> m_TfTextLogContainer;
    engine::Ref<engine::Text> m_TextRecordStatus;
    // The template row: a text object of the console, kept inactive.
    engine::Ref<engine::SceneObject> m_GoPrefabTextLog;
    bool _recordLogOn = true;
    std::string _strBuilderLog;

    // Destroys every row.
    void ButtonClearClick();
    // Pauses or resumes the recording.
    void ButtonStopContinueClick();
    // "Stop" while recording, "Cont" while paused.
    void CheckRecordStatus();
    // The log listener: while recording, one row per information line or error.
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ScrollToEnd();

    engine::Debug::ListenerId m_LogListener = 0;
    // A row being made may log; those lines are not rows.
    bool m_InHandleLog = false;
};
