#pragma once
// The spin-wheel panel of the special-event popup (template 121). The service decides the prize and
// the slot the wheel stops on; the panel runs a highlight round the slots, slowing down onto that slot,
// then shows the reward. Turn items can be bought within a limit; level rewards and a daily gift show
// what accumulated turns have reached.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ease.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "eventtemplates/special/SpEventPanelBase.h"
#include "eventtemplates/special/feast/DataMiniGameEvent.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class BonusModel;
class GameItem;
class ItemConsumable;
class VerticalPoolGroup;

class PanelEventMiniGame : public SpEventPanelBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/SpecialEvent2/PanelEventMiniGame";
    static constexpr int ONE_TURN_ROLL = 1;
    static constexpr int TEN_TURN_ROLL = 10;
    static constexpr const char* kNoDailyText = "Đã hết";

    PanelEventMiniGame();

    void Awake() override;
    // A spin cut short by the panel being hidden shows its reward when the panel shows again.
    void OnEnable() override;
    void OnDisable() override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void GetEventId(int eventId) override;
    void LoadEventDetail(const std::string& url) override;
    void ReloadEventDetail();

    void OnOneTurnClick();
    void OnTenTurnClick();
    void BuyClick();
    void HelpClick();

    void RequestRoll(int numberRoll);
    void ResquestBuyTurn(int numberTurn);
    // Nothing for a body that is no JSON object.
    std::optional<DataMiniGameEvent> ParseData(const std::string& json) const;
    void SetData(const DataMiniGameEvent& data);
    void ShowReward(std::shared_ptr<BonusModel> bonus);
    void ReLoadBuyItem();
    void CallStartRoll();
    void ResetRoll();
    engine::Routine StartRoll();
    void ShowTween(engine::SceneObject* popup);

    // Widgets of the layout.
    engine::Ref<VerticalPoolGroup> poolGroup;
    engine::Ref<engine::SceneObject> goBuyBadge;
    engine::Ref<engine::SceneObject> goAction;
    engine::Ref<engine::Image> bgrLeft;
    engine::Ref<engine::Image> bgrRight;
    std::vector<engine::Ref<engine::Transform>> lstTransformSlot;
    engine::Ref<engine::Transform> hightLight;
    engine::Ref<engine::Image> m_ImgMaterial;
    engine::Ref<engine::Text> txtNumberCoin;
    engine::Ref<engine::Text> txtTotalTurn;
    engine::Ref<engine::Image> iconBtnOneTurn;
    engine::Ref<engine::Image> iconBtnTenTurn;
    engine::Ref<GameItem> dailyReward;
    engine::Ref<engine::SceneObject> objDailyReward;
    engine::Ref<engine::Text> dailyDesc;

    std::string m_UrlEventDetail;
    int evenId = -1;
    std::string urlSpin;
    std::string exchangeUrl;
    std::string help;
    std::shared_ptr<BonusModel> bonusModel;
    std::shared_ptr<ItemConsumable> itemConsumableCost;
    std::shared_ptr<ItemConsumable> itemConsumableTotalTurn;
    std::string m_textNumberHornBuy;
    int m_MaxItem = 0;
    int numberCanBuy = -1;
    int NumberTurnRoll = ONE_TURN_ROLL;
    // The prize cells placed in the slots by the last detail.
    std::vector<engine::Ref<GameItem>> m_PrizeCells;

    // The spin's pacing: waits in seconds between two highlight steps.
    engine::Ease m_EaseTypeShow = engine::Ease::OutSine;
    engine::Vec3 pos[2] = {{0, -640, 0}, {0, 0, 0}};
    float duration = 0.2f;
    float maxSpeed = 0.5f;
    float minSpeed = 0.02f;
    float currentSpeed = 0.5f;
    float threadStep = 0;
    int fadeStep = 7;
    int finalIndex = 0;
    int currentIndex = 0;
    int inputIndex = 0;
    bool isDone = false;
    bool isRunning = true;
    bool isDecrSpeed = false;
    bool isClickPlay = true;

    // The spin reply (6002) and the turn-purchase reply (6004) of this panel's own requests.
    void OnSpinReply(const std::string& body);
    void OnBuyReply(const std::string& body);

private:
    void OnSpinClick(int turns);
    bool m_Rolling = false;
    bool m_RewardPending = false;
    // A spin that cannot be shown: the toast, and the spin buttons unlocked.
    void RefuseSpin(const char* key);
    void PlacePrizes(const std::vector<ModelObject>& prizes);
};
