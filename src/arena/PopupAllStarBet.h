#pragma once
// Places an odd or even bet on one knock-out match (562) and tells every view of it through the UI bus.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class AllStarBattleInfo;
class BoxAllStarsPlayer;
class TabManager;

class PopupAllStarBet : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PopupAllStarBet";
    static constexpr int BET_NOT_YET = 0;
    static constexpr int BET_ODD = 1;
    static constexpr int BET_EVEN = 2;
    static constexpr int kTabOdd = 1;
    static constexpr int kTabEven = 2;

    static PopupAllStarBet* ShowUp(std::shared_ptr<AllStarBattleInfo> match);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void OnTabActive(int tabId, int buttonTabId) override;

    void ShowBattleInfo(std::shared_ptr<AllStarBattleInfo> match);
    void ButtonAcceptClick();
    void ButtonCloseClick();

    engine::Ref<BoxAllStarsPlayer> m_Player1;
    engine::Ref<BoxAllStarsPlayer> m_Player2;
    engine::Ref<engine::SceneObject> m_GoWinOdd;
    engine::Ref<engine::SceneObject> m_GoWinEven;
    engine::Ref<engine::Button> m_BetOdd;
    engine::Ref<engine::Button> m_BetEven;
    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_Button_AcceptBet;
    engine::Ref<engine::Text> m_Text_Bet;
    int idBet = -1;
    int matchIndex = 0;
    std::shared_ptr<AllStarBattleInfo> m_Match;
    // A bet asked and not answered yet: a second accept waits for it.
    bool m_Pending = false;

private:
    void ShowSide(int side);
};
