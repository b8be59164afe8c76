#pragma once
// A worn stone's information: its cell, name and the effect the server reports (236), with up to two
// actions the caller gives.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class HeroStoneModel;
class HeroStoneUI;

class PopupHeroStoneInfo : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupHeroStoneInfo";
    using Action = std::function<void()>;

    static PopupHeroStoneInfo* ShowUp(int64_t heroId, std::shared_ptr<HeroStoneModel> stone);
    static void RegisterTemplate();

    void SetStone(int64_t heroId, std::shared_ptr<HeroStoneModel> stone);
    // A button shows with its title when the title is not blank; each closes the popup, then acts.
    void SetAction(const std::string& title1, Action action1, const std::string& title2, Action action2);
    void HideActions();
    void ButtonAction1Click();
    void ButtonAction2Click();
    void ButtonCloseClick() { ClosePopup(); }
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<HeroStoneUI> m_HeroStoneUI;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextInfo;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Transform> m_TransformImageBgr;
    engine::Ref<engine::SceneObject> m_GoButtonAction1;
    engine::Ref<engine::SceneObject> m_GoButtonAction2;
    engine::Ref<engine::Text> m_TextAction1;
    engine::Ref<engine::Text> m_TextAction2;
    std::shared_ptr<HeroStoneModel> m_HeroStone;
    Action m_Action1Cb;
    Action m_Action2Cb;

private:
    void RunAction(Action action);
};
