#pragma once
// One token pack cell: its value, price and icon; pressing it hands the product id back.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ItemIAPModel;

class ItemIAPPelk : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Benefit/ItemIAPPelk";

    void Set(const std::shared_ptr<ItemIAPModel>& item, std::function<void(const std::string&)> cb);
    void Click();

    engine::Ref<engine::Text> m_value;
    engine::Ref<engine::Text> m_price;
    engine::Ref<engine::Image> m_iconIAP;
    std::string atlast = "StoreAndBenefit";
    std::function<void(const std::string&)> m_callbackId;
    std::string id;
};
