#pragma once
// Buying daffodils with gems (422): the price rises with each purchase of the day.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class CelestialModel;

class PopupBuyDaffodil : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CelestialIsland/PopupBuyDaffodil";

    static PopupBuyDaffodil* ShowUp();
    static void RegisterTemplate();
    // The gem price of the next purchase: the base price times the number of that purchase today.
    static int64_t PriceOfNext(const CelestialModel& island);

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void BuyDaffodil();
    void CloseClick();

    engine::Ref<engine::Text> m_FeeBuy;
    engine::Ref<engine::Text> m_LimitBuy;
    engine::Ref<engine::SceneObject> m_BuyGray;
    std::shared_ptr<CelestialModel> celestial;
};
