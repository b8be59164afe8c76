/*
 * Builds one row for each title and link pair held in GameContext and gives it a click handler
 * that depends on the link. The handlers read the popup's callbacks only when clicked, and either
 * path ends by hiding the popup.
 */
#include "shop/store/PopupNap.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/popups/TweenPopup.h"
#include "frame/utils/UtilsScene.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

namespace {

bool IsHttps(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

}  // namespace

PopupNap* PopupNap::ShowYoursefl(Callback callbackIAP, Callback callbackURL) {
    engine::SceneObject* canvas = Utils::FindCanvas();
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!canvas || !tpl) return nullptr;
    engine::SceneObject* go = engine::Instantiate(tpl, canvas);
    auto* popup = go ? go->Get<PopupNap>() : nullptr;
    if (!popup) return nullptr;
    if (callbackIAP) popup->napIapOnclick = std::move(callbackIAP);
    if (callbackURL) popup->napURLOnClick = std::move(callbackURL);
    popup->InitPopup();
    return popup;
}

void PopupNap::InitPopup() {
    if (!ItemBuy) ItemBuy = engine::Resources::LoadTemplate(ItemNap::kTemplatePath);
    if (!ItemBuy || !parent) return;
    engine::Ref<PopupNap> self(this);
    int row = 0;
    for (const auto& [titleText, link] : GameContext::GetIntance().listShowBuyIAP) {
        // A link of "0" counts as no link, just like an empty one. With TAI_TRUC_TIEP set, such
        // rows are left out and only link rows are built.
        const bool hasLink = !link.empty() && link != "0";
        if (Constants::TAI_TRUC_TIEP && !hasLink) continue;
        engine::SceneObject* go = engine::Instantiate(ItemBuy, parent.get());
        if (!go) continue;
        go->SetName("ItemNap" + std::to_string(row++));
        go->transform()->SetLocalScale({1, 1, 1});
        go->SetActive(true);
        auto* item = go->Get<ItemNap>();
        if (!item) continue;
        if (item->title) item->title->SetText(titleText);
        // The handler keeps its own copy of the link, so it does not depend on the list, and tests
        // the Ref before it uses the popup.
        if (hasLink)
            item->itemClickCB = [self, url = link] {
                if (self) self->NapUrlClick(url);
            };
        else
            item->itemClickCB = [self] {
                if (self) self->NapIAPClick();
            };
    }
}

void PopupNap::NapIAPClick() {
    if (napIapOnclick) napIapOnclick(nullptr);
    Hide();
}

void PopupNap::NapUrlClick(const std::string& url) {
    if (!IsHttps(url)) {
        engine::Debug::LogWarning("---- Top-up link refused: only https links open");
        Hide();
        return;
    }
    // The callback takes the place of the browser rather than adding to it. The pointer refers to
    // the caller's string, so a callback that needs the link later must copy it.
    if (napURLOnClick)
        napURLOnClick(&url);
    else
        engine::Application::OpenURL(url);
    Hide();
}

void PopupNap::Hide() {
    if (auto* tween = sceneObject()->Get<TweenPopup>())
        tween->onHide();
    else
        engine::Destroy(sceneObject());
}
