#pragma once
// The VIP-experience view of an item cell: the amount as a whole number.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
class ItemVipExp;

class ItemVipExpUI : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(std::shared_ptr<ItemVipExp>)>;

    // Empty text for none.
    void SetVipExp(std::shared_ptr<ItemVipExp> vipExp);
    void SetClickCallback(ClickCallback callback) { m_ClickCallback = std::move(callback); }
    void OnItemClick();

    engine::Ref<engine::Text> m_TextNumber;
    std::shared_ptr<ItemVipExp> m_ItemVipExp;
    ClickCallback m_ClickCallback;
};
