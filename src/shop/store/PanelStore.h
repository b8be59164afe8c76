#pragma once
// The store: gem packs and month cards of the static store table, paid through the publisher. After a
// payment it asks the account service for the top-up and month-card flags (7896) and asks for the
// reward push (116) until it arrives.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "shop/store/RewardPushPoll.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine
class ItemIAP;
class ItemIAPModel;
class PanelLoadingInstant;

class PanelStore : public MonoEventHandler {
public:
    static constexpr int EVENT_TOP_UP_INFO = 7896;
    static constexpr int EVENT_REWARD_PUSH = 116;
    // The text key of the operator names a SIM may carry (comma-separated, lower case).
    static constexpr const char* kKeyVnOperators = "CFG_VN_MOBILE_OPERATORS";

    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void InitPanel();
    void initUI();
    void itemIAPClick(std::shared_ptr<ItemIAPModel> item);
    void buyIAP(std::shared_ptr<ItemIAPModel> item);
    // Entry points of the Lua layer.
    void StartUpdateBonus();
    void CBEventIAPFailed(const std::string& productId);
    static bool isVnOperator(const std::string& sim_name);
    static bool checkConditionPurchase();

    engine::Ref<engine::SceneObject> panelItemIAP;
    std::shared_ptr<const engine::Template> itemIAPPreb;
    std::vector<std::shared_ptr<ItemIAPModel>> lstIAPModel;
    std::vector<engine::Ref<ItemIAP>> listItemIAP;
    RewardPushPoll m_RewardPoll;
    engine::Ref<PanelLoadingInstant> m_PanelLoading;

private:
    void OnTopUpInfo(const engine::Bytes* data);
};
