#pragma once
// The player's bets on the knock-out matches with their outcome (563): the popup, its panel, one row of
// the history and its cell.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/base/IR7UIEventHandler.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace pbdson {
class ListCommonVector;
}  // namespace pbdson
class BoxAllStarsPlayer;
class VerticalPoolGroup;

enum class BetStatus { BET_STATUS_NOT_YET = 0, BET_STATUS_ODD = 1, BET_STATUS_EVEN = 2 };
enum class BetResult { BET_NOT_YET = 0, BET_WIN = 1, BET_LOST = 2 };

class TopCellBetHistory {
public:
    TopCellBetHistory() = default;
    TopCellBetHistory(int idFrame1, int idFrame2, BetStatus betStatus, BetResult betResult, int index,
                      int idAvatarPlayer1, int idAvatarPlayer2, std::string namePlayer1,
                      std::string namePlayer2, std::string nameGuildPlayer1, std::string nameGuildPlayer2,
                      std::string textBet, std::string textResult, int typeAvatarPlayer1,
                      int typeAvatarPlayer2, int levelPlayer1, int levelPlayer2, int64_t numberResult,
                      int playerPower1, int playerPower2, int avatarFrame1, int avatarFrame2);

    // The bet side as text: odd, even or "".
    static std::string TextBet(int64_t betStatus);
    // The outcome as text: the side bet on when won, the other side when lost, pending, or "".
    static std::string TextResult(int64_t betStatus, int64_t betResult);
    // Reply 563: one row per pair of vectors; an unpaired last vector is left out.
    static std::vector<std::shared_ptr<TopCellBetHistory>> ReadHistory(const pbdson::ListCommonVector& reply);

    int index = -1;
    std::string namePlayer1, namePlayer2;
    std::string nameGuildPlayer1, nameGuildPlayer2;
    int typeAvatarPlayer1 = 0, typeAvatarPlayer2 = 0;
    int idAvatarPlayer1 = 0, idAvatarPlayer2 = 0;
    int levelPlayer1 = 0, levelPlayer2 = 0;
    int playerPower1 = 0, playerPower2 = 0;
    int avatarFrame1 = 0, avatarFrame2 = 0;
    int idFrame1 = -1, idFrame2 = -1;
    BetStatus betStatus = BetStatus::BET_STATUS_NOT_YET;
    BetResult betResult = BetResult::BET_NOT_YET;
    int64_t numberResult = 0;
    std::string textBet;
    std::string textResult;
    // The raw numbers as received (outside the enums' values too).
    int64_t rawStatus = 0, rawResult = 0;
};

class CellAllStarBetHistory : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/CellAllStarBetHistory";
    static constexpr const char* kLostTick = "button_close_3";
    static constexpr const char* kWonTick = "Images/Common/stick_green_4";

    void LoadCellData(const TopCellBetHistory& row);
    static void RegisterTemplate();

    engine::Ref<BoxAllStarsPlayer> m_Player1;
    engine::Ref<BoxAllStarsPlayer> m_Player2;
    engine::Ref<engine::Image> m_ImageEven;  // the "Chan" side
    engine::Ref<engine::Image> m_ImageOdd;   // the "Le" side
    engine::Ref<engine::Image> m_TickEven;
    engine::Ref<engine::Image> m_TickOdd;
    engine::Ref<engine::Text> m_TextResult;
};

class PanelAllStarsBetHistory : public MonoEventHandler, public IR7UIEventHandler {
public:
    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ProcessR7Event(const R7EventData& eventData) override;

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    std::vector<std::shared_ptr<TopCellBetHistory>> m_Rows;
};

class PopupAllStarBetHistory : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PopupAllStarBetHistory";

    static PopupAllStarBetHistory* ShowUp();
    static void RegisterTemplate();
    void ButtonCloseClick();

    engine::Ref<PanelAllStarsBetHistory> m_Panel;
};
