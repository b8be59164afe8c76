/*
 * Declares a tab that reports a click by its id and leaves the choice of the selected tab to its
 * owner, who then calls turnOn or turnOff.
 */
#pragma once
// One tab of the friends popup: its id, its label and the on/off images.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

class TabFriend : public engine::Behaviour {
public:
    void Start() override;

    void setData(int id, std::string name);
    void reloadTabName();
    void setSprite(std::shared_ptr<engine::Sprite> on, std::shared_ptr<engine::Sprite> off);
    void turnOn();
    void turnOff();
    void onClick();
    // Replaces the earlier callback, so one listener at a time is served; an empty function makes
    // clicks do nothing.
    void onClickCallback(std::function<void(int)> callback) { m_Callback = std::move(callback); }
    bool isOn() const;

    int tabId = 0;
    std::string tabName;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Image> m_ImgOn;
    engine::Ref<engine::Image> m_ImgOff;

private:
    std::function<void(int)> m_Callback;
};
