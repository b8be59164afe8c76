/*
 * Declares the store cell that PanelStore clones from kTemplatePath and fills through InitItem,
 * handing over an item model and a callback that leads back to buyIAP. The engine and model types
 * are only forward-declared, so code that uses them through these members must include their
 * headers.
 */
#pragma once
// One store cell: a gem pack (type 0) or a month card (types 1 and 2), bought for real money.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ItemIAPModel;

class ItemIAP : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/ItemIAP";
    static constexpr const char* kAtlas = "StoreAndBenefit";

    // PanelStore calls this on a freshly made cell; when the flags change it clears the old cells
    // and makes new ones.
    void InitItem(std::shared_ptr<ItemIAPModel> model, std::function<void(std::shared_ptr<ItemIAPModel>)> cb);
    void ItemClick();
    void InfoClick();

    engine::Ref<engine::Text> txt_Value, txt_Price, txt_Desc, txt_ExpVip, txt_BonusMonth, txt_TitleMonthly,
        txt_BonusWeek, txt_TitleWeek, txt_TitleFirsTimes;
    engine::Ref<engine::Image> img_Icon;
    engine::Ref<engine::SceneObject> m_PanelMonth, m_PanelWeek, m_InfoButton, m_FirstTimes, m_PaneVipExp;
    engine::Ref<engine::Image> m_FrameInside;
    std::function<void(std::shared_ptr<ItemIAPModel>)> itemClickCallback;
    std::shared_ptr<ItemIAPModel> m_iapModel;
};
