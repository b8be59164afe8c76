#pragma once
// One event tab of the event lists: name, icon, countdown, notice mark and on/off look. The entry is
// shared with the list that owns it, so every tab of one entry counts down together.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class GameEventInfo;

class ButtonTabEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/ButtonTabEvent";
    static constexpr const char* kDefaultIcon = "Images/Common/icon_gem";

    static void RegisterTemplate();

    void SetEventInfo(std::shared_ptr<GameEventInfo> eventInfo);
    void SetOn(bool isOn);
    void OnClick();
    void Update() override;

    engine::Ref<engine::SceneObject> m_TabOn;
    engine::Ref<engine::SceneObject> m_TabOff;
    engine::Ref<engine::SceneObject> m_Notify;
    engine::Ref<engine::Image> m_ImageIcon;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextTimeCountdown;

    int m_EventId = -1;
    std::shared_ptr<GameEventInfo> m_EventInfo;
    std::function<void(int)> m_TabClickCallback;
};
