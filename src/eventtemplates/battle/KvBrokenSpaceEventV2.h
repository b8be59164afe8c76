#pragma once
// The event host's broken-space panel (template 113): a row of stages, those below the current one
// passed, the current one under attack, the rest locked. The stage under attack is fought with a line-up
// (602), either as one battle replayed in the battle scene, which comes back to the host on the month tab
// with this event selected, or as a sweep of several attacks whose rewards show at once. Attacks cost the
// event's stamina item, bought with another item up to the event's limit.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BrokenSpaceStage;
class HeroesFormation;
class ItemConsumable;
class MonsterModel;
class PopupEnemyInfo;
class SpineObject;
class TextCountdown;

class KvBrokenSpaceEventV2 : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvBrokenSpaceEventV2";
    static constexpr const char* kLineActive = "Images/BrokenSpaceNew/line_active";
    static constexpr const char* kLineInactive = "Images/BrokenSpaceNew/line_inactive";
    // The scene the battle returns to.
    static constexpr const char* kSceneBack = "KvEventScene";

    static constexpr int STATE_LOCKED = 1;
    static constexpr int STATE_PASSED = 2;
    static constexpr int STATE_ON_ATTACK = 3;

    struct KvBrokenSpaceStageData {
        std::string m_StageName;
        int m_StageId = 0;
        std::vector<int64_t> m_ListDataReward;
        int m_PercentHpLeft = 100;
        std::vector<int64_t> m_ListDataMonster;  // monster id, level, monster id, level, ...
        int m_State = 0;
    };

    struct KvBrokenSpaceEventData {
        std::shared_ptr<ItemConsumable> m_ItemConsumeFeat;  // the stamina item
        std::shared_ptr<ItemConsumable> m_ItemConsumeCost;  // key: the paying item; number: the unit price
        std::vector<int64_t> m_ListDataFeat;                // the "item" list, for the purchase popup
        int m_NumberFeatPurchased = 0;
        int m_NumberFeatMaxToPurchased = 1;
        std::string m_StrDescFeatPurchaseStt;
        std::string m_StrHelp;
        int m_RequireLevel = 1;
        std::string m_UrlPurchaseFeat;
        std::string m_PathBgr;
        int m_CurrentStageLevel = 0;
        std::vector<KvBrokenSpaceStageData> m_ListStageData;
    };

    // The class's id block, taken at first use in a run.
    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }
    static int SV_PURCHASE_STAMINA() { return SV_STARTER() + 2; }

    // A detail reply read leniently; a text that is no JSON object reads as a detail without stages.
    static KvBrokenSpaceEventData ParseEventDetail(const std::string& strJson);
    // The known monsters of (id, level) pairs at their levels; a trailing odd number and unknown ids are
    // left out.
    static std::vector<std::shared_ptr<MonsterModel>> EnemiesOf(const std::vector<int64_t>& pairs);

    void Awake() override;
    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;

    void InitContent();
    void ReloadEvent();
    void ShowEvent(const KvBrokenSpaceEventData& eventData);
    void ButtonAddFeatClick();
    void ButtonHelpClick();
    void ButtonActionClick();
    void RequestBuyAttackStamina(int number);
    void OnStageClick(const KvBrokenSpaceStageData& stageData);

    // The stamina owned: 0 without a stamina item.
    int64_t FeatOwned() const;
    const std::optional<KvBrokenSpaceEventData>& EventData() const { return _eventData; }
    bool IsLastAttackSmash() const { return _isLastAttackSmash; }

    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::Image> m_ImageFeat;
    engine::Ref<engine::Text> m_TextFeatValue;
    engine::Ref<engine::Text> m_TextTimeDesc;
    engine::Ref<engine::Text> m_TextFeatPurchaseDesc;
    engine::Ref<TextCountdown> m_CountdownTime;
    std::vector<engine::Ref<engine::Image>> m_ListImageLine;
    std::vector<engine::Ref<BrokenSpaceStage>> m_ListStage;
    engine::Ref<engine::SceneObject> m_GoButtonAction;

private:
    void OpenLineUp(int attacks, bool smash);
    void SendAttack(int attacks, bool smash, const HeroesFormation& formation);
    void OnAttackReply(const engine::Bytes* data);

    std::optional<KvBrokenSpaceEventData> _eventData;
    bool _isLastAttackSmash = false;
    // An attack went out and its 602 has not come back.
    bool m_AttackPending = false;
    engine::Ref<PopupEnemyInfo> m_EnemyPopup;
};

// One stage slot of the panel.
class BrokenSpaceStage : public engine::Behaviour {
public:
    static constexpr const char* kMarkerSkeleton = "Spine/Event/BrokenSpace/AttackMarker";
    static constexpr const char* kMarkerAnimation = "animation";

    void InitStage();
    void SetState(const KvBrokenSpaceEventV2::KvBrokenSpaceStageData& stageData);
    void OnClick();

    const KvBrokenSpaceEventV2::KvBrokenSpaceStageData& StageData() const { return _stageData; }

    engine::Ref<engine::Image> m_ImageLocked;
    engine::Ref<engine::Image> m_ImagePassed;
    engine::Ref<SpineObject> m_AttackMarker;
    std::function<void(const KvBrokenSpaceEventV2::KvBrokenSpaceStageData&)> m_ClickCb;
    int m_State = 0;

private:
    KvBrokenSpaceEventV2::KvBrokenSpaceStageData _stageData;
};
