#pragma once
// One headline button of the event host's list: the event's icon, name and time left in a selected
// and an unselected look, and its notice dot. The record is the host's; the host's one-second tick keeps
// its time current, so a cell bound again later shows the time of that moment.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class KvEventHeadlineInfo;
class TextCountdown;

class KvButtonHeadlineEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvButtonHeadlineEvent";
    static void RegisterTemplate();

    void SetEventHeadlineInfo(KvEventHeadlineInfo* headlineInfo);
    void SetOn(bool isOn);
    void OnClick();

    engine::Ref<engine::SceneObject> m_GoTabOn;
    engine::Ref<engine::SceneObject> m_GoTabOff;
    engine::Ref<engine::SceneObject> m_GoNotify;
    engine::Ref<engine::Image> m_ImageIcon;
    engine::Ref<engine::Text> m_TextNameOn;
    engine::Ref<engine::Text> m_TextNameOff;
    engine::Ref<engine::Text> m_TextTimeOn;
    engine::Ref<engine::Text> m_TextTimeOff;
    engine::Ref<TextCountdown> m_CountdownTextOn;
    engine::Ref<TextCountdown> m_CountdownTextOff;

    int m_EventId = -1;
    KvEventHeadlineInfo* m_HeadlineInfo = nullptr;
    std::function<void(int)> m_ButtonClickCallback;
};
