#pragma once
// One chest's shop: its offers in a list; buying one (662) shows what was received and, once that
// popup closes, removes the offer and tells the others (event 23).
#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/base/IR7UIEventHandler.h"
#include "modes/trial/DataChest.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class VerticalPoolGroup;

class PopupShopChest : public BasePopup, public IR7UIEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BraveTrialNew/PopupShopChest";
    static constexpr const char* kChestPicture = "Images/BraveTrial2/chest_level_";

    static PopupShopChest* ShowPopup(std::shared_ptr<ChestOffers> lstDataOfOneChest, int64_t level);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ProcessR7Event(const R7EventData& eventData) override;

    void LoadData(std::shared_ptr<ChestOffers> offers, int64_t chestLevel);
    // The reveal closed: the bought offer goes, the later ones move up, the others are told.
    void RemoveBoughtOffer();
    void ButtonCloseClick();

    engine::Ref<engine::Image> img_Chest;
    engine::Ref<VerticalPoolGroup> m_PoolReward;
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::Text> m_TxtTotalTurn;
    int64_t level = -1;
    int64_t index = -1;
    int64_t numberCost = 0;
    std::shared_ptr<ChestOffers> lstData;
    // The chest level the list shows (set by LoadData).
    int64_t m_ShownLevel = 0;
};
