#pragma once
// The top-up chooser: one row per top-up title of the login reply; a row with a link opens it (https
// only), the others run the in-app purchase callback.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Template;
class Text;
}  // namespace engine

class ItemNap : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/ItemNap";
    void BuyClick() {
        if (itemClickCB) itemClickCB();
    }
    engine::Ref<engine::Text> title;
    std::function<void()> itemClickCB;
};

class PopupNap : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupNap";
    // Null for the purchase, the chosen link for a link.
    using Callback = std::function<void(const std::string* link)>;

    // An entry point of the Lua layer.
    static PopupNap* ShowYoursefl(Callback callbackIAP, Callback callbackURL);

    void InitPopup();
    void NapIAPClick();
    // Only an https link is handed on; any other is refused with a log line.
    void NapUrlClick(const std::string& url);

    Callback napIapOnclick;
    Callback napURLOnClick;
    std::shared_ptr<const engine::Template> ItemBuy;
    engine::Ref<engine::SceneObject> parent;

private:
    void Hide();
};
