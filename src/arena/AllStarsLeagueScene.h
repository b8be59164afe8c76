#pragma once
// The group stage of the all-stars league: the status and its phase (550), the three-team defence
// (552), rivals found by the server and shown five at a time behind the player's own row (553), the
// attack (554), attack turns bought with gems (560), the league tables (555, 561) and the record push.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
}  // namespace engine
class ActionRepeatTimer;
class AllStarHeroArena;
class ArenaPlayer;
class HeroesFormation;
class PanelPlayerAllStarsLeagueInfo;
class PanelTopAllStarsPlayer;

class AllStarsLeagueScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "AllStarsLeagueScene";
    static constexpr const char* kLayoutPath = "Prefabs/Arena/AllStarsLeagueScene";
    static constexpr const char* kHelpKey = "help_allstars_league";
    static constexpr int kRivalRows = 6;
    // The scene while it lives.
    static AllStarsLeagueScene* Instance;

    static void RegisterScene();

    AllStarsLeagueScene();
    ~AllStarsLeagueScene() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    bool IsOnPrepareLineUpForTop16() const { return m_StatusAllStars == 2; }
    void GetNextAllStarsArenaRival();
    void ButtonRefestClick() { GetNextAllStarsArenaRival(); }
    void ButtonShowBoardKnockOut();
    void ButtonRankingClick();
    void ShowResultPrepare();
    void ButtonBackClick();
    void HelpClick();
    void ShowPanelRank(bool showUp);
    // The three defence editors: A and B start from the kept defence (A also asks the status and the
    // rivals after saving, B the rivals at once); C starts empty.
    void OpenDefenceEditorA();
    void OpenDefenceEditorB();
    void OpenDefenceEditorC();
    void Attack(std::shared_ptr<ArenaPlayer> rival);

    engine::Ref<PanelPlayerAllStarsLeagueInfo> m_PanelInfo;
    engine::Ref<PanelTopAllStarsPlayer> m_PanelTop;
    engine::Ref<engine::SceneObject> m_PanelRank;
    std::vector<engine::Ref<AllStarHeroArena>> m_LstHeroAllStarsArena;
    int64_t m_PlayerPower = 123;
    int m_CurrRank = 1;
    int m_PlayerPoint = 0;
    std::shared_ptr<HeroesFormation> m_DefensiveFormation;
    int m_CostBuyTurn = 10;
    int m_NumPurchaseLeft = 1;
    int m_StatusAllStars = 1;
    std::unique_ptr<ActionRepeatTimer> m_ActionCountdownTimer;
    int m_CountdownPlayOff = 0;
    bool m_FirstLoadStatus = true;
    // Seconds the attack popup stays open: the search reply's myRank, as in the other arenas.
    float m_TimeCountdown = 0;
    std::string MSG_LOCK_LINEUP_STAGE_1_16;

private:
    enum class Editor { A, B, C };
    void OpenDefenceEditor(Editor editor);
    void OnStatus(const engine::Bytes* data);
    void OnSearch(const engine::Bytes* data);
    void OnBattle(const engine::Bytes* data);
    void OnTopList(const engine::Bytes* data);
    void OnBuyTurn(const engine::Bytes* data);
    void ArmDefenceButton(Editor editor);
    void ShowRivalsLater();
};
