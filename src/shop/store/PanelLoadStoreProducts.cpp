/*
 * Covers the screen while the store is asked for a product, then reports the outcome and removes
 * itself. Start sends the request and starts the clock; a store answer or the timeout in Update,
 * whichever is first, ends in Complete. The result also goes into GameContext's
 * m_IsStoreProductsAvailable, which tells a real answer from a timeout, as both report success.
 */
#include "shop/store/PanelLoadStoreProducts.h"

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "frame/base/FrameTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "shop/store/PopupShopFish.h"
#include "state/context/GameContext.h"

// The completion callback is not a parameter: the caller sets m_LoadingCompletedCb on the returned
// panel.
PanelLoadStoreProducts* PanelLoadStoreProducts::ShowUp() {
    engine::SceneObject* canvas = Utils::FindCanvas();
    if (!canvas) return nullptr;
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!tpl) {
        engine::Debug::LogError(std::string("---- Missing template ") + kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* go = engine::Instantiate(tpl, canvas);
    go->SetName("PanelLoadStoreProducts");
    return go->Get<PanelLoadStoreProducts>();
}

void PanelLoadStoreProducts::RegisterTemplate() {
    FrameTemplates::RegisterOverlay(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Add<PanelLoadStoreProducts>();
        b.Child("PanelBlock", [](engine::TreeBuilder& block) {
            FrameTemplates::FullScreenImage(block, {0, 0, 0, 0.5f});
        });
        // The path must match the name of the child made above, or Start and HideLoading have no
        // block to switch.
        b.Ref(&PanelLoadStoreProducts::m_GoPanelBlock, "PanelBlock");
    });
}

void PanelLoadStoreProducts::Start() {
    sceneObject()->MoveToLast();
    if (m_GoPanelBlock) m_GoPanelBlock->SetActive(true);
    // One product id is enough to learn whether the store answers. front() needs ListProductId to
    // hold at least one id.
    InitializeProducts({PopupShopFish::ListProductId().front()});
    _countTimeForceClose = 0;
    _onCountingToForceClose = true;
}

void PanelLoadStoreProducts::Update() {
    if (!_onCountingToForceClose) return;
    _countTimeForceClose += engine::Time::deltaTime();
    // Exactly TIME_WAIT seconds still waits; the first frame beyond it gives up.
    if (_countTimeForceClose <= TIME_WAIT) return;
    _onCountingToForceClose = false;
    // The store did not answer: the caller goes on, and the pack shop starts the store itself.
    GameContext::GetIntance().m_IsStoreProductsAvailable = false;
    Complete(true, "");
}

void PanelLoadStoreProducts::OnLoadProductSuccess(
    const std::vector<std::shared_ptr<platform::Product>>& products) {
    engine::Debug::Log("-------- Load product success!!!");
    for (const auto& p : products)
        if (p) engine::Debug::Log(" " + p->definition.id + " -> " + p->localizedPriceString);
    // Set before Complete, so the callback already reads the new value. An answer after the
    // timeout still raises the flag, though no second report follows.
    GameContext::GetIntance().m_IsStoreProductsAvailable = true;
    Complete(true, "");
}

void PanelLoadStoreProducts::OnLoadProductFailed(const std::string& msg) {
    engine::Debug::Log("-------- Load product fail:" + msg);
    Complete(false, msg);
}

// This panel only loads products and starts no purchase, so there is nothing to handle.
void PanelLoadStoreProducts::OnPurchaseProductSuccess(const platform::PurchaseEventArgs&) {}

void PanelLoadStoreProducts::OnPurchaseProductFailed(const std::string& productId,
                                                     const std::string& reason) {
    engine::Debug::LogError("-------- Load product failed:" + productId + " - " + reason);
}

void PanelLoadStoreProducts::HideLoading() {
    if (m_GoPanelBlock) m_GoPanelBlock->SetActive(false);
}

void PanelLoadStoreProducts::Complete(bool success, const std::string& message) {
    // The timeout and a late store answer can both get here; only the first may call the callback.
    if (m_Reported) return;
    m_Reported = true;
    _onCountingToForceClose = false;
    engine::Destroy(sceneObject());
    if (m_LoadingCompletedCb) m_LoadingCompletedCb(success, message);
}
