/*
 * Sells token packs through the platform store. Awake starts the store, and its answer, its
 * failure or a timed check leads to Fill, which makes the cells. A press goes to BuyProductID; the
 * store answers with ProcessPurchase, which queues the paid product in m_PendingPurchases, or with
 * OnPurchaseFailed. Update keeps asking the server for the reward while the queue holds anything,
 * and ProcessKEvent confirms the oldest purchase once a reward arrives. The store controller lives
 * in StaticData, so a later popup can reuse it.
 */
#include "shop/store/PopupBenefitPelk.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/BundleIntegrity.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PanelLoading.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "shop/store/ItemIAPPelk.h"
#include "shop/store/StoreTemplates.h"
#include "state/context/StaticData.h"

namespace {

constexpr const char* kReload = " Reload";

struct FailureMessage {
    platform::PurchaseFailureReason reason;
    const char* message;
};

// Searched by reason in OnPurchaseFailed; a reason without a row gets the general text set there.
constexpr FailureMessage kFailureMessages[] = {
    {platform::PurchaseFailureReason::PurchasingUnavailable, "Purchase failed. Purchasing Unavailable"},
    {platform::PurchaseFailureReason::ExistingPurchasePending,
     "Purchase failed.Another purchase is already in progress"},
    {platform::PurchaseFailureReason::ProductUnavailable, "Purchase failed. Product Unavailable"},
    {platform::PurchaseFailureReason::SignatureInvalid, "Purchase failed. Signature Invalid"},
    {platform::PurchaseFailureReason::UserCancelled, "You have cancelled the purchase"},
    {platform::PurchaseFailureReason::PaymentDeclined, "Purchase failed. Payment Declined"},
    {platform::PurchaseFailureReason::DuplicateTransaction, "Purchase failed. Duplicate Transaction"},
    {platform::PurchaseFailureReason::Unknown, "Purchase failed. Unkown"},
};

// Transaction ids stay out of a release build's log.
std::string TransactionForLog(const std::string& id) {
    return BundleIntegrity::IsDevelopmentBuild() ? id : std::string("<hidden>");
}

// Copies the pointers, not the models. Fill recognises an item by its pointer, so repeated calls
// must yield the same objects.
std::vector<std::shared_ptr<ItemIAPModel>> StoreItems() {
    const auto& all = DbManager::GetInstance().m_ListItemIAP;
    return {all.begin(), all.end()};
}

}  // namespace

// Returns null when the template or the canvas is missing, so callers must check the result.
PopupBenefitPelk* PopupBenefitPelk::ShowUp() {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    engine::SceneObject* canvas = CanvasHelper::GetCanvas();
    if (!tpl || !canvas) {
        engine::Debug::LogError(std::string("---- Cannot open ") + kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* go = engine::Instantiate(tpl, canvas);
    return go ? go->Get<PopupBenefitPelk>() : nullptr;
}

// Both parts are needed. Reload clears only the controller, which is enough to make this false.
bool PopupBenefitPelk::IsInitialized() {
    return StaticData::m_StoreController && StaticData::m_StoreExtensionProvider;
}

void PopupBenefitPelk::Awake() {
    BasePopup::Awake();
    if (!m_PanelLoading)
        if (engine::SceneObject* go =
                Utils::LoadPrefabAndInstantiate(PanelLoading::kTemplatePath, sceneObject()))
            m_PanelLoading = engine::Ref<PanelLoading>(go->Get<PanelLoading>());
    // The loading panel and the cell template must be ready before InitializePurchasing: with the
    // store already up it calls Fill at once, and Fill makes no cells without the template.
    if (!m_TmpItemIAP) m_TmpItemIAP = engine::Resources::LoadTemplate(ItemIAPPelk::kTemplatePath);
    InitializePurchasing();
    After(kStoreCheckDelay, [this] { CheckStore(); });
}

void PopupBenefitPelk::Update() {
    // Tick comes first so that its clock runs even while no sender is set.
    if (m_PendingPurchases.Tick(engine::Time::deltaTime()) && m_DataSender) m_DataSender->UpdateBonus();
}

void PopupBenefitPelk::InitializePurchasing() {
    ShowLoading(true);
    // The store was started earlier and its controller is still held, so the cells can be made
    // without asking it again.
    if (IsInitialized()) {
        Fill(StoreItems());
        return;
    }
    platform::ConfigurationBuilder builder;
    engine::Debug::Log("Load IAP items ---------------------------------------------------");
    for (const auto& item : StoreItems()) {
        if (!item) continue;
        engine::Debug::Log("Load Product :" + item->productID);
        // Consumable lets the same pack be bought again after the earlier purchase is confirmed.
        builder.AddProduct(item->productID, platform::ProductType::Consumable);
    }
    engine::Debug::Log("Load IAP items end---------------------------------------------------");
    engine::Ref<PopupBenefitPelk> self(this);
    // The store gets a function instead of a pointer, so the listener is looked up when it is
    // needed; the popup may have closed by then.
    platform::InAppPurchasing::Current().Initialize(
        [self]() -> platform::StoreListener* { return self.get(); }, builder);
}

void PopupBenefitPelk::CheckStore() {
    // A hidden loading panel means that Fill has already run, so there is nothing left to rescue.
    if (!LoadingShown()) return;
    // The store has answered with products, so the loading panel must be up for something else,
    // such as a purchase in progress.
    if (StaticData::m_StoreController && !StaticData::m_StoreController->products().empty()) return;
    Fill(StoreItems());
    Toast::ShowToast(I2LanguagesHelper::GetTranslation(kKeySignInAppStore));
}

void PopupBenefitPelk::OnInitialized(std::shared_ptr<platform::StoreController> controller,
                                     std::shared_ptr<platform::StoreExtensionProvider> extensions) {
    // Stored before Fill, so that a press on a new cell finds the store initialized.
    StaticData::m_StoreController = std::move(controller);
    StaticData::m_StoreExtensionProvider = std::move(extensions);
    if (StaticData::m_StoreController)
        for (const auto& p : StaticData::m_StoreController->products())
            if (p)
                engine::Debug::Log(
                    fmt::format("Actived product --ID: {0} -- TransactionID {1} -- AvailableToPurchase:{2}",
                                p->definition.id, TransactionForLog(p->transactionID),
                                p->availableToPurchase ? "True" : "False"));
    engine::Debug::Log("OnInitialized");
    Fill(StoreItems());
}

void PopupBenefitPelk::InitFailed(platform::InitializationFailureReason reason) {
    engine::Debug::Log("OnInitializeFailed InitializationFailureReason:" +
                       std::string(platform::NameOf(reason)));
    PopupMessage::ShowUp("Loading Failed. Please try again later");
    // The packs are listed even though the store failed. Pressing one while it is still down
    // reaches BuyProductID, which offers a reload.
    Fill(StoreItems());
}

void PopupBenefitPelk::OnInitializeFailed(platform::InitializationFailureReason reason) {
    InitFailed(reason);
}

// The store interface has two forms of this call; both end in InitFailed, and the extra message is
// not used.
void PopupBenefitPelk::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string&) {
    InitFailed(reason);
}

// May run several times for one popup: from the timed check, from the store's answer and after a
// reload. It only adds what is not there yet. If CheckStore has made 3 cells and the store answers
// later, that second call hides the loading panel and adds none.
void PopupBenefitPelk::Fill(const std::vector<std::shared_ptr<ItemIAPModel>>& items) {
    ShowLoading(false);
    if (!m_Container || !m_TmpItemIAP) return;
    engine::Ref<PopupBenefitPelk> self(this);
    for (const auto& item : items) {
        if (!item || std::find(m_ItemIAPs.begin(), m_ItemIAPs.end(), item) != m_ItemIAPs.end()) continue;
        engine::SceneObject* go = engine::Instantiate(m_TmpItemIAP, m_Container.get());
        if (!go) continue;
        // The count before the push is the index of the new cell, so the names run ItemIAP0,
        // ItemIAP1 and so on.
        go->SetName("ItemIAP" + std::to_string(m_ItemIAPs.size()));
        if (auto* cell = go->Get<ItemIAPPelk>())
            cell->Set(item, [self](const std::string& id) {
                if (self) self->IapClick(id);
            });
        m_ItemIAPs.push_back(item);
    }
}

void PopupBenefitPelk::IapClick(const std::string& id) { BuyProductID(id); }

void PopupBenefitPelk::Reload() {
    // Without this IsInitialized could stay true, and InitializePurchasing would only refill the
    // cells instead of asking the store again.
    StaticData::m_StoreController = nullptr;
    InitializePurchasing();
}

void PopupBenefitPelk::BuyProductID(const std::string& productId) {
    engine::Ref<PopupBenefitPelk> self(this);
    // Runs from a button of the message popup, possibly after this popup has closed, hence the
    // test of the Ref.
    auto reload = [self] {
        if (self) self->Reload();
    };
    if (!IsInitialized()) {
        engine::Debug::Log("BuyProductID: FAIL.The fact Purchasing has not succeeded initializing yet");
        PopupMessage::ShowUp("Purchasing has not succeeded !", kReload, reload);
        return;
    }
    auto product = StaticData::m_StoreController->WithID(productId);
    // Covers both an id the store does not know and a product it knows but does not sell at the
    // moment. Either way the player is offered a reload and no purchase starts.
    if (!product || !product->availableToPurchase) {
        engine::Debug::Log(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        PopupMessage::ShowUp("The product look-up failure situation", kReload, reload);
        return;
    }
    engine::Debug::Log(fmt::format("Purchasing product asychronously: '{0}'", product->definition.id));
    StaticData::m_StoreController->InitiatePurchase(product);
    // Stays up until ProcessPurchase or OnPurchaseFailed hides it.
    ShowLoading(true);
}

platform::PurchaseProcessingResult PopupBenefitPelk::ProcessPurchase(
    const platform::PurchaseEventArgs& args) {
    ShowLoading(false);
    // Without a product there is nothing to queue, and Pending leaves the purchase open at the
    // store.
    if (!args.purchasedProduct) return platform::PurchaseProcessingResult::Pending;
    engine::Debug::Log("TransactionID: " + TransactionForLog(args.purchasedProduct->transactionID) +
                       " -- definitionID: " + args.purchasedProduct->definition.id);
    // Paid, not granted yet: the store keeps it until the server's reward arrives.
    PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation(kKeyPaymentReceived), "OK");
    m_PendingPurchases.Add(*args.purchasedProduct);
    // Complete would let the store close the purchase at once, before the server has granted
    // anything. ConfirmOldest closes it later.
    return platform::PurchaseProcessingResult::Pending;
}

void PopupBenefitPelk::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    // The same event also comes for rewards that have nothing to do with a purchase; with an empty
    // queue there is nothing to confirm.
    if (eventId != EVENT_REWARD_PUSH || m_PendingPurchases.Empty()) return;
    // The global handling applies the reward; a reply without one grants nothing.
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // An unreadable or empty reply leaves the queue as it is, so the asking goes on.
    if (!reply || reply->aLong().empty()) return;
    // One reward settles one purchase. With two waiting, the first push confirms the older and the
    // asking continues; the second confirms the other and ends it.
    m_PendingPurchases.ConfirmOldest(StaticData::m_StoreController.get());
}

void PopupBenefitPelk::OnPurchaseFailed(std::shared_ptr<platform::Product> product,
                                        platform::PurchaseFailureReason reason) {
    // The store may report a failure without a product; the log then shows an empty id.
    engine::Debug::Log(fmt::format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                                   product ? product->definition.storeSpecificId : std::string(),
                                   platform::NameOf(reason)));
    ShowLoading(false);
    std::string message = "Purchase failed. Unkown reason";
    for (const auto& row : kFailureMessages)
        if (row.reason == reason) message = row.message;
    PopupMessage::ShowUp(message);
}

// The block's active state doubles as the sign that the popup is still waiting, which CheckStore
// relies on. Without a loading panel the answer is false.
bool PopupBenefitPelk::LoadingShown() const {
    return m_PanelLoading && m_PanelLoading->m_GoPanelBlock && m_PanelLoading->m_GoPanelBlock->activeSelf();
}

void PopupBenefitPelk::ShowLoading(bool on) {
    if (!m_PanelLoading) return;
    if (on)
        m_PanelLoading->ShowLoading();
    else
        m_PanelLoading->HideLoading();
}

// Registers two templates, the pack cell and the dialog around it. The paths given to Ref and
// BindClick must match the child names built here, or the fields and buttons stay unconnected.
void PopupBenefitPelk::RegisterTemplate() {
    using DialogTemplates::ButtonChild;
    using DialogTemplates::Centred;
    using DialogTemplates::ImageChild;
    using DialogTemplates::TextChild;
    using engine::TreeBuilder;
    engine::Templates::Register(ItemIAPPelk::kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {200, 240});
        b.Add<engine::Image>().Add<engine::Button>().Add<ItemIAPPelk>();
        ImageChild(b, "Icon", {0, 30}, {120, 120});
        TextChild(b, "TextValue", {0, -50}, {180, 30}, 22);
        TextChild(b, "TextPrice", {0, -90}, {180, 30}, 22);
        b.Ref(&ItemIAPPelk::m_iconIAP, "Icon")
            .Ref(&ItemIAPPelk::m_value, "TextValue")
            .Ref(&ItemIAPPelk::m_price, "TextPrice");
        // The empty path means the cell's own root, which carries the Button added above, so the
        // whole cell can be pressed.
        FrameTemplates::BindClick(b, "", &ItemIAPPelk::Click);
    });
    DialogTemplates::RegisterDialog<PopupBenefitPelk>(
        kTemplatePath, {960, 460},
        [](TreeBuilder& root) {
            root.Ref(&PopupBenefitPelk::m_Container, "Content/Container");
            FrameTemplates::BindClick(root, "Content/ButtonClose", &PopupBenefitPelk::ClosePopup);
            StoreTemplates::Caption(root, "Content/ButtonClose/TextClose", "LBL_CLOSE");
        },
        [](TreeBuilder& content) {
            content.Child("Container", [](TreeBuilder& c) {
                // At their own width of 200 with gaps of 12, four cells take 836 of the 900 units;
                // a fifth would need 1048.
                Centred(c, {0, -10}, {900, 260});
                c.Add<engine::HorizontalLayoutGroup>(
                    [](engine::HorizontalLayoutGroup& g) { g.SetSpacing(12); });
            });
            ButtonChild(content, "ButtonClose", {430, 190}, {60, 60}, "TextClose");
        });
}
