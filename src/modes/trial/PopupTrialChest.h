/*
 * Declares a popup that keeps three parallel sets of widgets, one per chest, next to the chest
 * data they stand for. The three click methods take no argument, so each passes its fixed position
 * to the shared OpenChest.
 */
#pragma once
// The trial's three chests with the number of offers left in each; a chest with offers opens its shop.
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/base/IR7UIEventHandler.h"
#include "modes/trial/DataChest.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class PopupTrialChest : public BasePopup, public IR7UIEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BraveTrialNew/PopupTrialChest";
    static constexpr const char* kGreyButton = "Images/Common/btn_gray_sm";
    static constexpr int kChests = 3;

    static PopupTrialChest* ShowUp(const std::vector<DataChest>& lstDataChest);
    static void RegisterTemplate();

    void Start() override;
    void OnDestroy() override;
    void ProcessR7Event(const R7EventData& eventData) override;

    void LoadData(const std::vector<DataChest>& data);
    // Names count chests from 1, OpenChest counts from 0: the third button passes 2.
    void Chest1ClickOpen() { OpenChest(0); }
    void Chest2ClickOpen() { OpenChest(1); }
    void Chest3ClickOpen() { OpenChest(2); }
    void ButtonCloseClick();

    engine::Ref<engine::Text> titleChest1, titleChest2, titleChest3;
    engine::Ref<engine::Text> turnNumberChest1, turnNumberChest2, turnNumberChest3;
    engine::Ref<engine::SceneObject> goChest1, goChest2, goChest3;
    engine::Ref<engine::Text> txtGoChest1, txtGoChest2, txtGoChest3;
    // Its length is not tied to kChests, so index k is valid only while k < lstDataChest.size().
    std::vector<DataChest> lstDataChest;

private:
    void OpenChest(size_t k);
    static bool HasOffers(const DataChest& chest);
};
