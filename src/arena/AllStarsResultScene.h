#pragma once
// The knock-out bracket of the all-stars league: the stage the published matches tell (564), the four
// stage tabs and countdowns, the boards, the result view of one match and the replays (97).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class AllStarBattleInfo;
class AllStarBattleResultInfor;
class PopupAllStarsFinal;
class PopupAllStarsTop2;
class PopupAllStarsTop4;
class PopupAllStarsTop8;
class TextCountdown;

class AllStarsResultScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "AllStarsResultScene";
    static constexpr const char* kLayoutPath = "Prefabs/Arena/AllStarsResultScene";
    // The first scene created while it lives.
    static AllStarsResultScene* instance;

    static void RegisterScene();
    // Logs and sends the replay request; the scene alive plays the one reply it asked for.
    static void AskReplay(int64_t battleId);

    AllStarsResultScene();
    ~AllStarsResultScene() override;
    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void CountDown(int round, int64_t seconds);
    void ButtonStageSetup(const std::vector<std::shared_ptr<AllStarBattleInfo>>& matches);
    void ButtonTop8Click();
    void ButtonQuaterFinalClick();
    void ButtonSemiFinalClick();
    void ButtonFinalClick();
    void ButtonClose();
    // The tab buttons run what the stage bound to them.
    void TabQuaterFinalClick();
    void TabSemiFinalClick();
    void TabFinalClick();
    void ButtonBet1Click();
    void ButtonBet2Click();
    void ButtonBet3Click();
    void ShowResultView(std::shared_ptr<AllStarBattleInfo> match);

    std::vector<std::shared_ptr<AllStarBattleInfo>> lstBattleInfo;
    engine::Ref<TextCountdown> m_CountDownRound16, m_CountDownQuaterFinal, m_CountDownSemiFinal,
        m_CountDownFinal;
    engine::Ref<engine::SceneObject> m_BtnOnTop8, m_BtnOnQuaterFinal, m_BtnOnSemiFinal, m_BtnOnFinal;
    engine::Ref<engine::SceneObject> m_BtnOffTop8, m_BtnOffQuaterFinal, m_BtnOffSemiFinal, m_BtnOffFinal;
    engine::Ref<engine::SceneObject> m_BorderTabPoint, m_BorderTabQuater, m_BorderTabSemi, m_BorderTabFinal;
    engine::Ref<engine::Text> m_TextNotOpenTop8, m_TextNotOpenQuaterFinal, m_TextNotOpenSemiFinal,
        m_TextNotOpenFinal;
    engine::Ref<engine::SceneObject> m_BtnQuaterFinal, m_BtnSemiFinal, m_BtnFinal;
    engine::Ref<engine::Text> m_TitleStage;
    engine::Ref<engine::Slider> m_SliderStage;
    engine::Ref<engine::SceneObject> m_ButtonBet_1, m_ButtonBet_2, m_ButtonBet_3;
    std::array<engine::Ref<engine::SceneObject>, 6> m_ImgPlayerNull;
    engine::Ref<PopupAllStarsTop8> m_PopupAllStarTop8;
    engine::Ref<PopupAllStarsTop4> m_AllStarsTop4;
    engine::Ref<PopupAllStarsTop2> m_AllStarsTop2;
    engine::Ref<PopupAllStarsFinal> m_AllStarsFinal;
    engine::Ref<engine::SceneObject> m_BoxAllStars;
    engine::Ref<AllStarBattleResultInfor> m_AllStarsBattleResultInfor;

    // What the three stage tabs and the three bracket bet buttons do now; empty: nothing.
    std::function<void()> m_TabQuaterAction, m_TabSemiAction, m_TabFinalAction;
    std::array<std::string, 3> m_BetToastKeys;
    bool m_ReplayAsked = false;

private:
    void ShowTab(int tab);
    std::vector<std::shared_ptr<AllStarBattleInfo>> Range(size_t from, size_t to) const;
    void ShowBoxBoard(engine::SceneObject* board);
};
