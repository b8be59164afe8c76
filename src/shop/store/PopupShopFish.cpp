/*
 * Carries a pack from the server's list to the granted reward, driven by server events and store
 * callbacks. A list reply fills _listAllItemInfo and builds the cells, then starts the store if no
 * controller is held yet. Store prices are kept by product id apart from the packs, so a later
 * list can reuse them. A tap notes the pack in _itemInTransaction, the server's check leads to the
 * payment, and the reward confirms the waiting purchase and asks for a fresh list.
 */
#include "shop/store/PopupShopFish.h"

#include <fmt/format.h>

#include "engine/Button.h"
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
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PanelLoading.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/store/AbstractIAPStoreLoader.h"
#include "shop/store/ItemShopFish.h"
#include "shop/store/ItemShopFishInfo.h"
#include "shop/store/StoreTemplates.h"
#include "state/bonus/BonusModel.h"

namespace {

// The store's first answer is awaited this long before the shop says it cannot load the products.
constexpr float kStoreWaitLimit = 10;
constexpr const char* kMsgCannotLoad = "Cannot load products. Please check your internet connection!";

// Reading past the end gives 0 instead of failing. OnCheck leans on this: an empty reply reads as
// 0, which is not the 1 that allows a purchase.
int64_t At(const std::vector<int64_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The form must match the ids OnPackList makes from the server's pack numbers, or prices and
// purchases find no product: pack 5 is "kestrow.pack.5" in both places. A new pack number has to
// be added here before the store is asked about it.
const std::vector<std::string>& PopupShopFish::ListProductId() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (int pack : {1, 3, 5, 10, 20, 30})
            out.push_back(std::string(PREFIX_IAP) + "." + std::to_string(pack));
        return out;
    }();
    return ids;
}

PopupShopFish* PopupShopFish::ShowUp() {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    engine::SceneObject* canvas = CanvasHelper::GetCanvasNew();
    if (!tpl || !canvas) {
        engine::Debug::LogError(std::string("---- Cannot open ") + kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* go = engine::Instantiate(tpl, canvas);
    return go ? go->Get<PopupShopFish>() : nullptr;
}

void PopupShopFish::Start() {
    BasePopup::Start();
    // The panel is created only if none is set yet, and begins hidden. The list request itself
    // shows no panel; it first appears when OnPackList starts the store.
    if (!m_PanelLoading)
        if (engine::SceneObject* go =
                Utils::LoadPrefabAndInstantiate(PanelLoading::kTemplatePath, sceneObject()))
            m_PanelLoading = engine::Ref<PanelLoading>(go->Get<PanelLoading>());
    if (m_PanelLoading) m_PanelLoading->HideLoading();
    RequestShopItems();
}

void PopupShopFish::Update() {
    const float dt = engine::Time::deltaTime();
    // A negative m_StoreWait means that no wait is running. InitializePurchasing sets it to 0,
    // frame times add up here, and an answer or the time limit sets it back to -1, so the message
    // appears once per wait. A store answer that comes after the limit is still accepted by
    // OnInitialized.
    if (m_StoreWait >= 0) {
        m_StoreWait += dt;
        if (m_StoreWait > kStoreWaitLimit) {
            m_StoreWait = -1;
            engine::Debug::LogError("---- The store did not answer within 10 s");
            ShowLoading(false);
            PopupMessage::ShowUp(kMsgCannotLoad);
        }
    }
    // Runs on every frame, whether or not the store is being awaited, because paid packs are
    // tracked apart from the store's start.
    if (m_PendingPurchases.Tick(dt) && m_DataSender) m_DataSender->UpdateBonus();
}

void PopupShopFish::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base class sees every event first. ACTION_REWARD_PUSH has no case below, so this popup
    // adds nothing of its own when that event arrives.
    MonoEventHandler::ProcessKEvent(eventId, data);
    switch (eventId) {
        case ACTION_LIST:
            OnPackList(data);
            break;
        case ACTION_CHECK:
            OnCheck(data);
            break;
        case EVENT_REWARD:
            OnReward(data);
            break;
        default:
            break;
    }
}

void PopupShopFish::RequestShopItems() {
    if (m_DataSender) m_DataSender->ShopFish2RequestItems();
}

void PopupShopFish::OnPackList(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // A reply that cannot be parsed leaves the present packs and cells as they are.
    if (!list) return;
    engine::Debug::Log("--------- Number item of shop: " + std::to_string(list->aVector().size()));
    // Each reply is the whole list, so it replaces the old one; without this the request made
    // after a reward would add every pack a second time. The pack in _itemInTransaction survives,
    // since it is held by a shared pointer.
    _listAllItemInfo.clear();
    for (const auto& vector : list->aVector()) {
        const std::vector<int64_t>& numbers = vector.aLong();
        if (numbers.size() < kPackHead) {
            engine::Debug::LogWarning("---- Pack skipped: fewer than three numbers: " +
                                      Utils::JoinTexts(numbers));
            continue;
        }
        // Splits the vector after its head. For {7, 5, 2, 40, 100} the item id is 7, the product
        // "kestrow.pack.5", the limit 2, and the contents are {40, 100}.
        const std::vector<int64_t> contents(numbers.begin() + kPackHead, numbers.end());
        auto info = std::make_shared<ItemShopFishInfo>();
        info->m_ItemId = static_cast<int>(At(numbers, 0));
        info->m_ProductId =
            std::string(PREFIX_IAP) + "." + std::to_string(static_cast<int32_t>(At(numbers, 1)));
        info->m_Limit = static_cast<int>(At(numbers, 2));
        info->m_ItemModel = BonusModel::ParseBonusPreview(contents)->GetFirstGameItem();
        // Until the store has named a price the pack shows "___". Later lists must take the price
        // from this map, because the store is not started again once a controller is held.
        auto price = _dictProductPrice.find(info->m_ProductId);
        info->SetLocalizedPrice(price == _dictProductPrice.end() ? "___" : price->second);
        engine::Debug::Log(Utils::JoinTexts(numbers));
        engine::Debug::Log(Utils::JoinTexts(contents));
        _listAllItemInfo.push_back(std::move(info));
    }
    RebuildCells();
    // Comes after RebuildCells, so the cells exist when the store's answer refreshes their prices.
    // A failed or timed-out start leaves the controller null, and the next list reply then tries
    // again.
    if (!m_StoreController) {
        ShowLoading(true);
        InitializePurchasing();
    }
}

void PopupShopFish::RebuildCells() {
    // The references go before the cells they point to are removed from the container. Without a
    // container or a cell template the list simply stays empty.
    _listItemShop.clear();
    if (!m_TfContainer) return;
    CanvasHelper::ClearChild(m_TfContainer.get());
    if (!m_ItemTemplate) m_ItemTemplate = engine::Resources::LoadTemplate(ItemShopFish::kTemplatePath);
    if (!m_ItemTemplate) return;
    engine::Ref<PopupShopFish> self(this);
    for (size_t i = 0; i < _listAllItemInfo.size(); ++i) {
        engine::SceneObject* go = engine::Instantiate(m_ItemTemplate, m_TfContainer.get());
        if (!go) continue;
        go->SetName("Pack" + std::to_string(i));
        go->SetActive(true);
        auto* cell = go->Get<ItemShopFish>();
        if (!cell) continue;
        cell->SetItemInfo(_listAllItemInfo[i]);
        // The cell hands back its pack, so the click does not depend on the cell's position in the
        // list. The Ref is tested because the handler belongs to the cell, not to the popup.
        cell->m_ItemClickCb = [self](std::shared_ptr<ItemShopFishInfo> pack) {
            if (self) self->PackClick(pack);
        };
        _listItemShop.emplace_back(cell);
    }
}

void PopupShopFish::InitializePurchasing() {
    if (IsInitialized()) return;
    platform::ConfigurationBuilder builder;
    engine::Debug::Log("------- Request product list: [" + Utils::JoinTexts(ListProductId()) + "]");
    // Consumable products can be bought again once the earlier purchase is confirmed, which a pack
    // with several buys left needs.
    for (const std::string& id : ListProductId()) builder.AddProduct(id, platform::ProductType::Consumable);
    // The clock starts before the call. Set afterwards, it would overwrite the -1 of an answer
    // given during Initialize, and the time limit would then report a failure that never happened.
    m_StoreWait = 0;
    engine::Ref<PopupShopFish> self(this);
    // The store receives a function instead of a plain pointer, so the listener is looked up
    // through the Ref at the time of use.
    platform::InAppPurchasing::Current().Initialize(
        [self]() -> platform::StoreListener* { return self.get(); }, builder);
}

void PopupShopFish::OnInitialized(std::shared_ptr<platform::StoreController> controller,
                                  std::shared_ptr<platform::StoreExtensionProvider> extensions) {
    engine::Debug::Log("OnInitialized: PASS");
    // The wait and the panel end before the controller is tested, so even an answer without a
    // controller does not leave the player behind the loading panel.
    m_StoreWait = -1;
    ShowLoading(false);
    m_StoreController = std::move(controller);
    m_StoreExtensionProvider = std::move(extensions);
    if (!m_StoreController) return;
    for (const auto& product : m_StoreController->products()) {
        if (!product) continue;
        const std::string& id = product->definition.id;
        engine::Debug::Log("----------- Product loaded: " + id + " / " + product->localizedPriceString);
        // The price goes to two places: the map serves lists still to come, and the loop below
        // updates the packs already listed. One product id may belong to several packs, so the
        // loop does not stop at the first match.
        _dictProductPrice[id] = product->localizedPriceString;
        for (auto& pack : _listAllItemInfo)
            if (pack->m_ProductId == id) pack->SetLocalizedPrice(product->localizedPriceString);
    }
    // Runs after the whole product loop, when the packs already carry their new prices.
    for (auto& cell : _listItemShop)
        if (cell) cell->ReloadPrice();
}

// The controller is not touched here. If none was held, BuyProductID goes on refusing purchases
// until a later start succeeds.
void PopupShopFish::InitFailed(platform::InitializationFailureReason reason) {
    m_StoreWait = -1;
    ShowLoading(false);
    engine::Debug::LogError("OnInitializeFailed InitializationFailureReason:" +
                            std::string(platform::NameOf(reason)));
    PopupMessage::ShowUp(kMsgCannotLoad);
}

void PopupShopFish::OnInitializeFailed(platform::InitializationFailureReason reason) { InitFailed(reason); }

void PopupShopFish::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string&) {
    InitFailed(reason);
}

void PopupShopFish::PackClick(const std::shared_ptr<ItemShopFishInfo>& pack) {
    if (!pack) return;
    // A used-up limit is answered here without asking the server. A pack with buys left still
    // needs the server's consent, which OnCheck receives.
    if (pack->m_Limit <= 0) {
        PopupMessage::ShowUp("You have reached the limit for this item!");
        return;
    }
    // Noted before the request goes out, because OnCheck reads only a verdict from the reply and
    // takes the product to buy from this field.
    _itemInTransaction = pack;
    if (m_DataSender) m_DataSender->ShopFish2CheckItem(pack->m_ItemId);
}

void PopupShopFish::OnCheck(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    const int64_t allowed = reply ? At(reply->aLong(), 0) : 0;
    // Only an exact 1 lets the purchase go on; an unreadable reply, an empty one or any other
    // number ends in the error message.
    if (allowed != 1) {
        PopupMessage::ShowUp("Error occurs when making purchase!");
        return;
    }
    if (_itemInTransaction) BuyProductID(_itemInTransaction->m_ProductId);
}

void PopupShopFish::BuyProductID(const std::string& productId) {
    // This test covers the controller used below as well as the extension provider, since
    // IsInitialized needs both. Each refusal tells the player why and returns before the loading
    // panel is shown.
    if (!IsInitialized()) {
        engine::Debug::Log("BuyProductID FAIL. Not initialized.");
        PopupMessage::ShowUp("Products are not initialized!");
        return;
    }
    auto product = m_StoreController->WithID(productId);
    if (!product || !product->availableToPurchase) {
        engine::Debug::Log(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        PopupMessage::ShowUp("Product is not available!");
        return;
    }
    engine::Debug::Log(fmt::format("Purchasing product asychronously: '{0}'", product->definition.id));
    // The panel stays up after this method returns. ProcessPurchase or OnPurchaseFailed takes it
    // down, so both of them must keep hiding it.
    ShowLoading(true);
    m_StoreController->InitiatePurchase(product);
}

platform::PurchaseProcessingResult PopupShopFish::ProcessPurchase(const platform::PurchaseEventArgs& args) {
    if (!args.purchasedProduct) return platform::PurchaseProcessingResult::Pending;
    engine::Debug::Log(
        fmt::format("OnPurchaseSuccess. Product: '{0}'", args.purchasedProduct->definition.id));
    // Hidden as soon as the payment is reported, not when the reward comes: the wait for the
    // server goes on in Update without blocking the player.
    ShowLoading(false);
    // Paid, not granted yet: it stays pending with the store until the server's 622 arrives.
    m_PendingPurchases.Add(*args.purchasedProduct);
    return platform::PurchaseProcessingResult::Pending;
}

void PopupShopFish::OnPurchaseFailed(std::shared_ptr<platform::Product> product,
                                     platform::PurchaseFailureReason reason) {
    // The store may report a failure without a product; the log then shows an empty id.
    engine::Debug::Log(fmt::format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                                   product ? product->definition.storeSpecificId : std::string(),
                                   platform::NameOf(reason)));
    ShowLoading(false);
    // Backing out gets its own wording, while every other reason is turned into text and added to
    // the failure message.
    if (reason == platform::PurchaseFailureReason::UserCancelled)
        PopupMessage::ShowUp("You have cancelled the purchase!");
    else
        PopupMessage::ShowUp("Purchase failed - " + AbstractIAPStoreLoader::ReasonText(reason));
}

void PopupShopFish::OnReward(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // Without a readable reward nothing is shown or confirmed, so the purchase goes on waiting.
    if (!reply) return;
    auto bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
    engine::Debug::Log("---- Pack reward: " + Utils::JoinTexts(reply->aLong()));
    PopupShowBonusEffect::ShowUp(bonus);
    // The server granted it: now the store may forget the oldest waiting purchase.
    m_PendingPurchases.ConfirmOldest(m_StoreController.get());
    // Fetches the list again so that the cells are rebuilt with the limits the server now gives.
    RequestShopItems();
}

void PopupShopFish::RestorePurchases() {
    // Both early returns only write to the log; the player sees no message. The first also guards
    // the use of the extension provider below.
    if (!IsInitialized()) {
        engine::Debug::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (!m_StoreExtensionProvider->CanRestoreTransactions()) {
        engine::Debug::Log("RestorePurchases FAIL. Not supported on this platform. Current = " +
                           m_StoreExtensionProvider->Platform());
        return;
    }
    engine::Debug::Log("RestorePurchases started ...");
    // Shown before the call, so that a result delivered straight away can still take the panel
    // down.
    ShowLoading(true);
    engine::Ref<PopupShopFish> self(this);
    m_StoreExtensionProvider->RestoreTransactions([self](bool result) {
        if (!self) return;
        self->ShowLoading(false);
        engine::Debug::Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                           ". If no further messages, no purchases available to restore.");
    });
}

void PopupShopFish::CloseShop() {
    engine::Destroy(sceneObject());
    if (m_CloseCb) m_CloseCb();
}

void PopupShopFish::ShowLoading(bool on) {
    // Start may have failed to create the panel; the shop then works without one, and callers need
    // not check.
    if (!m_PanelLoading) return;
    if (on)
        m_PanelLoading->ShowLoading();
    else
        m_PanelLoading->HideLoading();
}

// ---- Templates

void PopupShopFish::RegisterTemplate() {
    using DialogTemplates::ButtonChild;
    using DialogTemplates::Centred;
    using DialogTemplates::TextChild;
    using engine::TreeBuilder;
    // The paths given to Ref must match the names of the children built above them:
    // "ButtonActive/TextPrice" is the label that ButtonChild places under "ButtonActive". Renaming
    // a child means changing its Ref and its BindClick too.
    engine::Templates::Register(ItemShopFish::kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {180, 260});
        Faces::Add(b, Faces::kCell, true);
        b.Add<ItemShopFish>();
        b.Child("Item", [](TreeBuilder& item) { Centred(item, {0, 40}, {120, 120}); });
        TextChild(b, "TextLimit", {0, -50}, {170, 30}, 20);
        ButtonChild(b, "ButtonActive", {0, -100}, {160, 50}, "TextPrice");
        ButtonChild(b, "ButtonInActive", {0, -100}, {160, 50}, "TextPriceInActive");
        b.Ref(&ItemShopFish::m_TfItem, "Item")
            .Ref(&ItemShopFish::m_TextLimit, "TextLimit")
            .Ref(&ItemShopFish::m_TextPrice, "ButtonActive/TextPrice")
            .Ref(&ItemShopFish::m_TextPriceInActive, "ButtonInActive/TextPriceInActive")
            .Ref(&ItemShopFish::m_GoButtonActive, "ButtonActive")
            .Ref(&ItemShopFish::m_GoButtonInActive, "ButtonInActive");
        FrameTemplates::BindClick(b, "ButtonActive", &ItemShopFish::OnClick);
        FrameTemplates::BindClick(b, "ButtonInActive", &ItemShopFish::OnClick);
    });
    DialogTemplates::RegisterDialog<PopupShopFish>(
        kTemplatePath, {1000, 520},
        [](TreeBuilder& root) {
            // These paths start at the dialog's root, while the second function builds the same
            // children relative to "Content". "Content/ButtonClose/TextClose" is therefore the
            // "TextClose" label of the "ButtonClose" made there, and the names must be changed
            // together.
            root.Ref(&PopupShopFish::m_TfContainer, "Content/Container");
            FrameTemplates::BindClick(root, "Content/ButtonClose", &PopupShopFish::CloseShop);
            FrameTemplates::BindClick(root, "Content/ButtonRestore", &PopupShopFish::RestorePurchases);
            StoreTemplates::Caption(root, "Content/TextTitle", "LBL_PACK_SHOP");
            StoreTemplates::Caption(root, "Content/ButtonClose/TextClose", "LBL_CLOSE", 20);
            StoreTemplates::Caption(root, "Content/ButtonRestore/TextRestore", "LBL_RESTORE_PURCHASES", 20);
        },
        [](TreeBuilder& content) {
            TextChild(content, "TextTitle", {0, 220}, {600, 50}, 32);
            content.Child("Container", [](TreeBuilder& c) {
                Centred(c, {0, -10}, {960, 280});
                c.Add<engine::HorizontalLayoutGroup>(
                    [](engine::HorizontalLayoutGroup& g) { g.SetSpacing(10); });
            });
            ButtonChild(content, "ButtonClose", {450, 220}, {60, 60}, "TextClose");
            ButtonChild(content, "ButtonRestore", {0, -210}, {220, 56}, "TextRestore");
        });
}
