#pragma once
// The views of one knock-out match of the all-stars league: a player box, the top-eight cell, the
// box of the later rounds, the result view and the round-status cell. Every match view hears the bet
// event of the UI bus and redraws itself when it shows the match bet on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/IR7UIEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
class TreeBuilder;
}  // namespace engine
class AllStarBattleInfo;
class CanvasHero;
class PlayerAvatar;

// The pictures of the bracket, from the atlas "AllStarsArena".
namespace AllStarsPictures {
inline constexpr const char* kAtlas = "AllStarsArena";
inline constexpr const char* kWin = "win";
inline constexpr const char* kLose = "lose";
inline constexpr const char* kBetBackground = "bet_bgr";
inline constexpr const char* kBetBackgroundAfterBet = "bet_bgr_after";
inline constexpr const char* kSicbo = "icon_sicbo";
inline constexpr const char* kBetPlaced = "icon_bet";
// The sprite of the atlas, or null (logged) without it.
std::shared_ptr<engine::Sprite> Load(const char* name);
}  // namespace AllStarsPictures

// One player of a match: avatar, name and power.
class BoxAllStarsPlayer : public engine::Behaviour {
public:
    // Name shown as "(S{server}){name}"; the guild name is not shown.
    void SetPlayerInfo(int avatarType, int avatar, int level, int serverId, const std::string& playerName,
                       const std::string& guildName, int idAvatarFrame, int playerPower);
    // The same without the server mark, for the views that show the name alone.
    void SetPlayer(int avatarType, int avatar, int level, const std::string& playerName, int idAvatarFrame,
                   int playerPower);
    // Builds the box on node b, at path from its template's root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<PlayerAvatar> m_Avatar;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextPower;
};

// What every match view shares: its match record and the bet event.
class AllStarMatchView : public engine::Behaviour, public IR7UIEventHandler {
public:
    void Awake() override;
    void OnDestroy() override;
    void ProcessR7Event(const R7EventData& eventData) override;
    virtual void Redraw() = 0;

    // Sends the replay request of the match (97) for the result scene to play.
    void AskReplay() const;

    std::shared_ptr<AllStarBattleInfo> m_Match;
};

class CellAllStarsTop8 : public AllStarMatchView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/CellAllStarsTop8";
    static constexpr const char* kBoardName = "PanelAllStarsTop8";

    void SetBattleInfo(std::shared_ptr<AllStarBattleInfo> match);
    void Redraw() override;
    void ButtonViewClick();
    void ButtonReplayClick();
    void ButtonBetClick();
    static void RegisterTemplate();

    engine::Ref<BoxAllStarsPlayer> m_Player1;
    engine::Ref<BoxAllStarsPlayer> m_Player2;
    engine::Ref<engine::SceneObject> m_ButtonBet;
    engine::Ref<engine::Image> m_ImageBet;
    engine::Ref<engine::Image> m_Sicbo;
    engine::Ref<engine::SceneObject> m_GoVsBefore;
    engine::Ref<engine::SceneObject> m_GoVsAfter;
    engine::Ref<engine::SceneObject> m_GoResult;
    engine::Ref<engine::Image> m_ImageResult1;
    engine::Ref<engine::Image> m_ImageResult2;
    engine::Ref<engine::SceneObject> m_ButtonReplay;
};

class BoxArenaPlayIn : public AllStarMatchView {
public:
    void SetData(std::shared_ptr<AllStarBattleInfo> match);
    void Redraw() override;
    void ButtonBetClick();
    void ButtonPlayClick();
    // Builds the box on node b, at path from its template's root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<BoxAllStarsPlayer> m_Player1;
    engine::Ref<BoxAllStarsPlayer> m_Player2;
    engine::Ref<BoxAllStarsPlayer> m_Winner;
    engine::Ref<engine::SceneObject> m_ButtonBet;
    engine::Ref<engine::Image> m_ImageBet;
    engine::Ref<engine::SceneObject> m_ButtonPlay;
    engine::Ref<engine::SceneObject> m_WinnerLine1;
    engine::Ref<engine::SceneObject> m_WinnerLine2;
    engine::Ref<engine::Image> m_ImageResult1;
    engine::Ref<engine::Image> m_ImageResult2;
    engine::Ref<engine::SceneObject> m_GoWinnerName;
    engine::Ref<engine::SceneObject> m_ImgEmptyHero;
    engine::Ref<engine::SceneObject> m_GoPlayerName;
};

class AllStarBattleResultInfor : public AllStarMatchView {
public:
    // Shared by every result view: what the other-battles button shows.
    static std::function<void()> s_ViewOtherBattle;

    void SetBattleInfo(std::shared_ptr<AllStarBattleInfo> match);
    void Redraw() override;
    void ButtonViewOtherBattle();
    void ButtonReplayClick();
    // Builds the view on node b, at path from its template's root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<BoxAllStarsPlayer> m_Player1;
    engine::Ref<BoxAllStarsPlayer> m_Player2;
    engine::Ref<CanvasHero> m_Hero1;
    engine::Ref<CanvasHero> m_Hero2;
    engine::Ref<engine::SceneObject> m_GoVersus;
    engine::Ref<engine::SceneObject> m_GoResult;
    engine::Ref<engine::Image> m_ImageResult1;
    engine::Ref<engine::Image> m_ImageResult2;
    engine::Ref<engine::SceneObject> m_ButtonReplay;
};

// A round-status cell: the countdown and the round's title and pictures.
class CellVosongStatus : public engine::Behaviour {
public:
    static constexpr int STAR_LOAD_TO_FINAL = 1;
    static constexpr int STAR_LOAD_TO_SEMI_FINAL = 3;
    static constexpr int STAR_LOAD_TO_QUATER_FINAL = 7;
    static constexpr int STAR_LOAD_TO_ROUND_16 = 15;

    void LoadCellData(const AllStarBattleInfo& match);
    void OnClick() {}

    engine::Ref<engine::Text> m_TextCountdown;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_Final;
    engine::Ref<engine::SceneObject> m_ChildFinal;
    engine::Ref<engine::SceneObject> m_SemiFinal;
    engine::Ref<engine::SceneObject> m_QuaterFinal;
    engine::Ref<engine::SceneObject> m_Round16;
};
