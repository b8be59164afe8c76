#pragma once
// The blocking panel that waits at most TIME_WAIT for the store's products and then reports to its
// caller once (m_LoadingCompletedCb) and destroys itself.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "shop/store/AbstractIAPStoreLoader.h"

namespace engine {
class SceneObject;
}

class PanelLoadStoreProducts : public AbstractIAPStoreLoader {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Shop/PanelLoadStoreProducts";
    static constexpr float TIME_WAIT = 10.0f;

    // Null when no canvas is found.
    static PanelLoadStoreProducts* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void Update() override;

    void OnLoadProductSuccess(const std::vector<std::shared_ptr<platform::Product>>& products) override;
    void OnLoadProductFailed(const std::string& msg) override;
    void OnPurchaseProductSuccess(const platform::PurchaseEventArgs& args) override;
    void OnPurchaseProductFailed(const std::string& productId, const std::string& reason) override;
    void HideLoading();

    engine::Ref<engine::SceneObject> m_GoPanelBlock;
    std::function<void(bool success, const std::string& message)> m_LoadingCompletedCb;

private:
    // Destroys the panel and reports, once.
    void Complete(bool success, const std::string& message);

    bool _onCountingToForceClose = false;
    float _countTimeForceClose = 0;
    bool m_Reported = false;
};
