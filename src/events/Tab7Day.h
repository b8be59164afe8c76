#pragma once
// One day tab of the seven-day popup: "Day n", the day's name and icon, an on and an off look.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class GameEventInfo;

class Tab7Day : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/SpecialEvent/Tab7Day";
    static void RegisterTemplate();

    void InitData(std::shared_ptr<GameEventInfo> data);
    void SetOn(bool isOn);
    void TabClick();

    engine::Ref<engine::Text> m_LabelDay;
    engine::Ref<engine::Text> m_LabelEvent;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::SceneObject> m_TabOn;
    engine::Ref<engine::SceneObject> m_TabOff;
    engine::Ref<engine::SceneObject> m_LabelOn;
    engine::Ref<engine::SceneObject> m_LabelOff;
    engine::Ref<engine::SceneObject> m_Notify;
    std::function<void(int)> ItemClickCb;
    std::shared_ptr<GameEventInfo> m_Data;
};
