#pragma once
// One offer of the gem exchange (template 104): the whole reward list, the remaining count, the
// price (red when the player holds less) and the action caption. A click on a sold-out offer toasts
// that first; one the player cannot pay toasts the shortage; otherwise the panel's callback runs.
#include <cstdint>
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/exchange/KvExchangeData.h"

namespace engine {
class Image;
class SceneObject;
class ScrollView;
class Text;
}  // namespace engine

class KvCellGemExchange : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvCellGemExchange";
    static constexpr float kRewardScale = 0.9f;

    void SetCellData(const KvGemExchangeElement& element);
    void ButtonActionClick();

    engine::Ref<engine::Text> m_TextCost;
    engine::Ref<engine::Text> m_TextRemain;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::Image> m_IconItemCost;
    std::function<void(const KvGemExchangeElement&)> m_ItemActionClickCb;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    KvGemExchangeElement _gemExchangeElm;
    bool _isEnoughMatterial = true;
    // How much of an item the player owns; the bag's count when unset. A panel filling many cells
    // hands in counts it reads once per key.
    std::function<int64_t(int)> m_OwnedCount;
};
