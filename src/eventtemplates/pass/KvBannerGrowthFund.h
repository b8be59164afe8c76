#pragma once
// The growth-fund panel's banner: picture, styled text lines, the buy button and a bar of two tabs,
// one per fund.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class TabManager;

class KvBannerGrowthFund : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvBannerGrowthFund";
    static constexpr int TAB_1 = 0;
    static constexpr int TAB_2 = 1;

    void Start() override;
    void TabSelect(int tabId);
    void SetImage(const std::string& path);
    void SetTextBanner(const std::string& data);
    void SetAction(const std::string& title, std::function<void()> callback);
    void HideAction();
    void ShowTab(bool show);
    // Marks the tab without callbacks.
    void SetTabActive(int tabIdx);
    void ButtonActionClick();

    engine::Ref<engine::SceneObject> m_GroupTab;
    engine::Ref<engine::SceneObject> m_GoButtonAction;
    engine::Ref<engine::Image> m_ImageBanner;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<TabManager> m_TabMng;
    std::function<void()> m_ActionClickCb;
    std::function<void(int)> m_TabSelectCb;
    engine::Ref<engine::SceneObject> m_ParrentTextBanner;
};
