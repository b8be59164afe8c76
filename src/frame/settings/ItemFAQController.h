#pragma once
// One row of the settings window's help and FAQ list: the topic's header, and a click that hands the
// topic on. A row holds either a help topic or an FAQ topic, never both.
#include <functional>
#include <memory>
#include <variant>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
class FAQModel;
class HelpModel;

class ItemFAQController : public engine::Behaviour {
public:
    using Topic = std::variant<std::shared_ptr<HelpModel>, std::shared_ptr<FAQModel>>;

    void InitData(std::shared_ptr<HelpModel> model);
    void InitData(std::shared_ptr<FAQModel> model);
    // Bound to the row: hands the row's topic to onClickCB when both are set.
    void ItemClick();

    engine::Ref<engine::Text> m_Label;
    std::function<void(const Topic&)> onClickCB;
    std::shared_ptr<HelpModel> helpModel;
    std::shared_ptr<FAQModel> faqModel;
};
