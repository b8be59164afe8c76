#pragma once
// The result screen of a battle record, and the list of the record's battles that some modes open from
// it. The mode's group decides the box shown (reward or recommendation for PVE modes, arena points for
// PVP modes, nothing for the rest) and what the detail button opens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/record/ListBattleData.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BasePopup.h"
#include "state/models/ModelObject.h"

namespace engine {
class Button;
class SceneObject;
class Template;
class Text;
class Transform;
}  // namespace engine
class BattlePointDetail;
class BonusModel;
class CanvasHero;
class BoxArenaBattlePoint;
class CellBattle;
class SpineObject;

// How the result popup treats a mode.
enum class BattleEndGroup { PVE, PVP, OTHER };
// What the popup's detail button opens.
enum class BattleEndDetail { NOTHING, BATTLE_DETAIL, BATTLE_LIST };

struct BattleEndRule {
    BattleEndGroup group;
    BattleEndDetail detail;
};
// The group and detail target of a mode; values outside 0..28 belong to no group (OTHER, nothing).
BattleEndRule BattleEndRuleOf(ModePlay mode);

class PopupBattleEnd : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/PopupBattleEnd";
    static constexpr const char* kSoundWin = "_Sfx/battle_win";
    static constexpr const char* kSoundLose = "_Sfx/battle_lose";
    static constexpr int kShareCost = 5;

    static PopupBattleEnd* ShowUp(std::shared_ptr<BattleResultInfo> resultInfo,
                                  std::shared_ptr<BattlePointDetail> battlePoint);
    static PopupBattleEnd* ShowUp(const ListBattleData& lstBattleData,
                                  std::shared_ptr<BattlePointDetail> battlePoint);
    // Invoked by ShowUp once the popup shows its result (listeners remove themselves when done).
    static engine::Event<PopupBattleEnd*>& Shown();

    void ShowResult(std::shared_ptr<BattleResultInfo> resultInfo,
                    std::shared_ptr<BattlePointDetail> battlePoint);

    void SetBoxBattleWinInPVE();
    void SetBoxBattleLoseInPVE();
    void SetBoxBattleWinInPVP();
    void SetBoxBattleLoseInPVP();

    void ButtonBattleDetailClick();
    void ButtonRecommendSmithClick();
    void ButtonRecommendUpgradeClick();
    void ButtonRecommendSummonClick();
    void ButtonShareBattleClick();
    void ButtonCloseClick();

    // Empties the record's per-battle lists, so the next record starts clean.
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<SpineObject> m_SkeletonResultBattle;
    engine::Ref<SpineObject> m_SkeletonRecomment;
    engine::Ref<engine::SceneObject> m_GroupReward;
    engine::Ref<engine::SceneObject> m_BoxItemReward;
    engine::Ref<engine::Transform> m_TransformBonus;
    engine::Ref<engine::SceneObject> m_GroupArenaPoint;
    engine::Ref<engine::SceneObject> m_GroupRecommend;
    engine::Ref<engine::SceneObject> m_GoButtonBattleDetail;
    engine::Ref<BoxArenaBattlePoint> m_BoxArenaPoint;
    engine::Ref<engine::SceneObject> m_GoBattleResult;
    engine::Ref<engine::Text> m_TextBatleId;
    engine::Ref<engine::Text> m_TextTotalDamage;
    engine::Ref<engine::Text> m_TextPower1;
    engine::Ref<engine::Text> m_TextPower2;
    engine::Ref<engine::Text> m_HeroMVPName;
    engine::Ref<CanvasHero> m_CanvasHeroMVP;
    engine::Ref<engine::SceneObject> m_GoContinue;
    engine::Ref<engine::Text> m_TextContinue;
    engine::Ref<engine::Button> clickContinue;
    bool m_EnableClose = false;
    std::function<void()> m_PopupClosedCallback;
    std::function<void()> m_CallBackBattleInfo;
    std::shared_ptr<BattlePointDetail> m_BattlePointDetail;
    std::shared_ptr<BattleResultInfo> m_ResultInfo;
    int64_t battleId = 0;

private:
    engine::Routine DelayClosePopup(float delay);
    engine::Routine DelayShowGoResult(float delay);
    engine::Routine DelayShowRewardSelection(std::shared_ptr<BonusModel> bonus);
    engine::Routine DelayShowRewardSelection(std::vector<ModelObject> lstModel);
    void SetDetailCallback(BattleEndDetail detail);
    // Modes without a box show neither the banner nor the recommendation figure.
    void HidePictures();
    void ClearBattleLists();
};

class PopupBattleEndListHero : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/PopupBattleEndListHero";

    static PopupBattleEndListHero* ShowUp(
        std::shared_ptr<BattleResultInfo> battleInfo,
        std::vector<std::shared_ptr<BattlePointDetail>> lstBattlepointdetail,
        std::shared_ptr<BattlePlayerInfo> attacker, std::shared_ptr<BattlePlayerInfo> defender,
        std::vector<bool> isTeam1Win);

    void SetLineUpHeroPlayer(std::shared_ptr<BattleResultInfo> battleInfo,
                             std::vector<std::shared_ptr<BattlePointDetail>> lstBattlepointdetail,
                             std::shared_ptr<BattlePlayerInfo> attacker,
                             std::shared_ptr<BattlePlayerInfo> defender, std::vector<bool> isTeam1Win);
    // The detail of the battle at that index; nothing outside the list.
    void OnClickBattleDetailLineup(int indexDetail);
    void ButtonCloseClick();

    std::shared_ptr<const engine::Template> m_CellBattle;
    engine::Ref<engine::Transform> m_TFBoxDetail;
    std::vector<std::shared_ptr<BattlePointDetail>> m_LstBattlePoint;
    std::vector<bool> m_LstIsTeam1Win;
    std::shared_ptr<BattleResultInfo> m_BattleResultInfo;
};
