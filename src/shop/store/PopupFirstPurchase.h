#pragma once
// The first-purchase offer: the three reward tiers of the first-purchase event, and a way to the store.
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class GameFirstPurchaseEvent;
class GameItem;

class PopupFirstPurchase : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupFirstPurchase";

    // Nothing while a tutorial runs (an entry point of the Lua layer).
    static PopupFirstPurchase* ShowUp(const GameFirstPurchaseEvent& eventData);

    void Awake() override;
    void LoadEventData(const GameFirstPurchaseEvent& eventData);
    void ButtonPurchaseClick();

    engine::Ref<engine::Text> textDay1, textDay2, textDay3;
    engine::Ref<engine::Image> m_BG;
    engine::Ref<engine::SceneObject> m_GroupReWard1, m_GroupReWard2, m_GroupReWard3;
    std::vector<engine::Ref<GameItem>> m_ListReward1, m_ListReward2, m_ListReward3;
};
