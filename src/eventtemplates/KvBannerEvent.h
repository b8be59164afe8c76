#pragma once
// The banner at the top of most event-host panels ("Prefabs/KvEvent/KvBannerEvent"): picture, styled
// text lines, info line, currency count, time caption and the help, reward and action buttons.
#include <cstdint>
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

class KvBannerEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvBannerEvent";
    static void RegisterTemplate();

    void InitBanner();
    void SetBannerImage(const std::string& pathBanner);
    void SetTextBanner(const std::string& dataTextBanner);
    void SetInfo(const std::string& strInfo);
    void SetFeat(int64_t numberFeat, std::shared_ptr<const engine::Sprite> spriteFeat);
    void SetFeat(int64_t numberFeat, const std::string& pathIconFeat);
    void SetFeat(int64_t numberFeat);
    // Shows the time text with the caption; no countdown runs in the banner.
    void SetTimeCountDown(const std::string& timeCaption, int countTime);
    void SetRewardClickCb(std::function<void()> rewardClickCb);
    void SetActionCb(const std::string& actionTitle, std::function<void()> actionClickCb);
    void HideButtonAction();
    void SetHelpText(const std::string& strHelp);
    void ButtonHelpClick();
    void ButtonRewardClick();
    void ButtonActionClick();

    engine::Ref<engine::Image> m_ImageBanner;
    engine::Ref<engine::Image> m_ImageIconFeat;
    engine::Ref<engine::Text> m_TextTime;
    engine::Ref<engine::Text> m_TextTimeDesc;
    engine::Ref<engine::Text> m_TextNumberFeat;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::Text> m_TextInfo;
    engine::Ref<engine::SceneObject> m_GoGroupInfo;
    engine::Ref<engine::SceneObject> m_GoGroupFeat;
    engine::Ref<engine::SceneObject> m_GoButtonHelp;
    engine::Ref<engine::SceneObject> m_GoButtonReward;
    engine::Ref<engine::SceneObject> m_GoButtonAction;
    engine::Ref<engine::SceneObject> m_ParrentTextBanner;
    std::function<void()> m_RewardClickCallback;
    std::function<void()> m_ActionClickCallback;
    std::string _strHelp;
};
