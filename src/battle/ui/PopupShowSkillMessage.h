#pragma once
// A short dialogue before a battle: speech bubbles on the left or the right between two hero figures,
// one line at a time, advanced by a tap or by itself after timePause seconds.
#include <functional>
#include <memory>
#include <vector>

#include "content/DbRows.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Canvas;
class CanvasSkeleton;
class SceneObject;
class Text;
}  // namespace engine

class PopupShowSkillMessage : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Campaign/PopupShowSkillMessage";
    static constexpr const char* kMessageSortingLayer = "BeyondCanvas";
    static constexpr int kMessageSortingOrder = 1000;
    // Red, green and blue of the figure that listens.
    static constexpr float kListenerTint = 160.f / 255.f;

    static PopupShowSkillMessage* ShowUp(std::vector<Message> lstMessage);

    void ShowMessage(std::vector<Message> lstMessage);
    void NextMessage();
    void ClosePopup() override;

    engine::Ref<engine::SceneObject> imgTitleLeft;
    engine::Ref<engine::SceneObject> imgTitleRight;
    engine::Ref<engine::SceneObject> imgMessageLeft;
    engine::Ref<engine::SceneObject> imgMessageRight;
    engine::Ref<engine::Text> titleLeft;
    engine::Ref<engine::Text> titleRight;
    engine::Ref<engine::Text> messageLeft;
    engine::Ref<engine::Text> messageRight;
    engine::Ref<engine::CanvasSkeleton> m_SkeletonGraphicLeft;
    engine::Ref<engine::CanvasSkeleton> m_SkeletonGraphicRight;
    engine::Ref<engine::Canvas> m_GoMessage;
    bool goToNextMessage = false;
    int index = 0;
    std::function<void()> cbCloseMessage;
    std::vector<Message> lstMessage;
    float timePause = 15;

private:
    engine::Routine ShowLines();
    void ShowLine(const Message& line);
    engine::RoutineHandle m_LineRoutine;
    bool m_Closing = false;
};
