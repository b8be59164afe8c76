#pragma once
// The header of an event panel: countdown, feat counter, background and up to four buttons (help,
// reward, action, buy more) in a horizontal or vertical arrangement.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "frame/timers/TimeStruct.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class BonusModel;

class BoxGameEventInfo : public MonoEventHandler {
public:
    void SetInfo(const std::string& eventTitle, int64_t timeLeft, const std::string& timeDesc,
                 const std::string& featDesc, const std::string& pathIconFeat, const std::string& strDesc,
                 bool showGrBtnVertical);
    void SetInfo(const std::string& eventTitle, int64_t timeLeft, const std::string& timeDesc,
                 std::shared_ptr<BonusModel> featDesc, const std::string& pathIconFeat,
                 const std::string& strDesc, bool showGrBtnVertical);
    void SetInfo(const std::string& strDescLoop, bool showGrBtnVertical);
    void SetShowGoFeat(bool isOn) { showFeat = isOn; }
    void SetFeatValue(int64_t number);
    void SetBackground(const std::string& path);
    void SetDataBuyItem(std::shared_ptr<BonusModel> featDesc, const std::string& exchangeUrl, int evenId,
                        const std::string& textNumberHornBuy, int maxItem, const std::string& arrCostBuyFeat);
    void SetRewardClickCallback(std::function<void()> cb);
    void SetActionClickCallback(std::function<void()> cb, const std::string& label);
    void ButtonRewardClick();
    void ButtonActionClick();
    void ButtonHelpClick();
    void ButtonBuyClick();
    static std::string formatHourNumber(int64_t value);
    // Seconds left as "hh:mm:ss" (hours not wrapped into days); "00:00:00" at 0 or less.
    static std::string CountdownText(int64_t seconds);

    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    // Builds the header's children under path (its buttons bound) into a panel's template.
    static void BuildChild(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<engine::Image> m_ImageFeat;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextTime;
    engine::Ref<engine::Text> m_TextTimeDesc;
    engine::Ref<engine::Text> m_TextFeat;
    engine::Ref<engine::SceneObject> m_GroupVertical;
    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::SceneObject> m_GoFeat;
    engine::Ref<engine::SceneObject> m_BtnAddFeat;
    engine::Ref<engine::SceneObject> m_GoButtonHelp;
    engine::Ref<engine::SceneObject> m_GoButtonHelpVer;
    engine::Ref<engine::SceneObject> m_GoButtonReward;
    engine::Ref<engine::SceneObject> m_GoButtonRewardVer;
    engine::Ref<engine::SceneObject> m_GoButtonAction;
    engine::Ref<engine::SceneObject> m_GoButtonActionVer;
    bool showFeat = true;

    TimeStruct m_TimeLeft;
    std::string m_Desc;
    std::function<void()> m_RewardClickCallback;
    std::function<void()> m_ActionClickCallback;
    bool showGroupBtnVertical = false;
    std::string exchangeUrl;
    int evenId = -1;
    std::string m_textNumberHornBuy;
    int m_MaxItem = -1;
    std::string m_ArrCostBuyFeat;
    std::shared_ptr<BonusModel> featDesc;

private:
    // Countdown, help buttons, and the title, reward and action buttons hidden.
    void SetTimeAndButtons(int64_t timeLeft, const std::string& timeDesc, const std::string& strDesc);
    void HideRewardAndAction();
};
