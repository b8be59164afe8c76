/*
 * Exchanges one currency for gems at rates supplied by the server. Opening the popup instantiates
 * its template, empties the row container and sends a status request; the reply comes back through
 * ProcessKEvent and becomes one row per rate, cheapest first. A click on a row asks for
 * confirmation, and accepting sends the row's price as the spend request. The reply to that
 * arrives through ProcessKEvent too and is shown as a bonus effect. Both templates must be
 * registered before the popup can be opened with its rows.
 */
#include "shop/PopupSpendPelk.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBuyConfirm.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/utils/ShopCurrencyType.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/store/StoreTemplates.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

// ---- Row

void ItemSpendPelk::Init(const SpendPelkData& data, const std::string& iconName) {
    // The values are kept as well as displayed, because OnClickSpend later takes the price from
    // valuePelk and not from the label.
    valueGem = data.m_ValueGem;
    valuePelk = data.m_PricePelk;
    if (m_TextValueGem) m_TextValueGem->SetText(std::to_string(valueGem));
    if (m_TextPricePelk) m_TextPricePelk->SetText(std::to_string(valuePelk));
    if (m_ImageIconGem) {
        m_ImageIconGem->SetSprite(Utils::LoadSprite(kAtlas, iconName));
        m_ImageIconGem->SetNativeSize();
    }
}

void ItemSpendPelk::OnClickSpend() {
    // With a balance below 1 the click ends here and no dialog opens.
    if (GameContext::GetIntance().m_PelkToken < 1) return;
    PopupBuyConfirm* confirm =
        PopupBuyConfirm::ShowUp("Are you sure to swap it?", "Accept", valuePelk, ShopCurrencyType::PELK);
    if (!confirm) return;
    // The callback holds its own copy of the price, so it does not reach back into this row, which
    // may be gone by the time the player accepts.
    const int price = valuePelk;
    confirm->SetConfirmCallback([price] {
        if (auto sender = GameContext::GetIntance().dataSender) sender->SpendPelk(price);
    });
}

// ---- Popup

PopupSpendPelk* PopupSpendPelk::ShowUp() {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    engine::SceneObject* canvas = CanvasHelper::GetCanvasNew();
    if (!tpl || !canvas) return nullptr;
    engine::SceneObject* go = engine::Instantiate(tpl, canvas);
    auto* popup = go ? go->Get<PopupSpendPelk>() : nullptr;
    if (popup) popup->Init();
    return popup;
}

// Clearing comes before the request, so rows left in the container are gone when OnRates adds new
// ones. The popup's own sender is preferred, with the one in the game context as fallback; with
// neither, nothing is sent and the container stays empty.
void PopupSpendPelk::Init() {
    if (m_TransformLayout) CanvasHelper::ClearChild(m_TransformLayout.get());
    if (m_DataSender)
        m_DataSender->SpendPelkStatus();
    else if (auto sender = GameContext::GetIntance().dataSender)
        sender->SpendPelkStatus();
}

void PopupSpendPelk::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == ACTION_STATUS)
        OnRates(data);
    else if (eventId == ACTION_SPEND)
        OnSpent(data);
}

void PopupSpendPelk::OnRates(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!list) return;
    // Each vector is one rate, price first and gems second; a missing number reads as 0. So {50,
    // 20} gives price 50 for 20 gems, and {50} gives price 50 for 0.
    for (const auto& vector : list->aVector()) {
        const auto& n = vector.aLong();
        SpendPelkData rate;
        rate.m_PricePelk = static_cast<int32_t>(n.size() > 0 ? n[0] : 0);
        rate.m_ValueGem = static_cast<int32_t>(n.size() > 1 ? n[1] : 0);
        m_ListSpendData.push_back(rate);
    }
    // Sorting works on a copy, so m_ListSpendData keeps the order of arrival. The sort is stable:
    // rates of equal price stay in that order.
    m_ListSpendDataFilter = m_ListSpendData;
    std::stable_sort(
        m_ListSpendDataFilter.begin(), m_ListSpendDataFilter.end(),
        [](const SpendPelkData& a, const SpendPelkData& b) { return a.m_PricePelk < b.m_PricePelk; });
    if (!m_TransformLayout) return;
    if (!m_ItemSpendPelk) m_ItemSpendPelk = engine::Resources::LoadTemplate(ItemSpendPelk::kTemplatePath);
    if (!m_ItemSpendPelk) return;
    for (size_t i = 0; i < m_ListSpendDataFilter.size(); ++i) {
        engine::SceneObject* go = engine::Instantiate(m_ItemSpendPelk, m_TransformLayout.get());
        if (!go) continue;
        go->SetName("Row" + std::to_string(i));
        go->SetActive(true);
        // The icon follows the sorted position, not the amount: prices 300, 100, 200 become rows
        // 100, 200, 300 with icon_2, icon_3, icon_4.
        if (auto* row = go->Get<ItemSpendPelk>())
            row->Init(m_ListSpendDataFilter[i], "icon_" + std::to_string(i + 2));
    }
    m_TransformLayout->transform()->SetAnchoredPosition({0, 0});
}

void PopupSpendPelk::OnSpent(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    PopupShowBonusEffect::ShowUp(BonusModel::ParseBonusReceived(reply->aLong(), true));
}

void PopupSpendPelk::RegisterTemplate() {
    using DialogTemplates::ButtonChild;
    using DialogTemplates::Centred;
    using DialogTemplates::ImageChild;
    using DialogTemplates::TextChild;
    using engine::TreeBuilder;
    engine::Templates::Register(ItemSpendPelk::kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {620, 80});
        Faces::Add(b, Faces::kCell, true);
        b.Add<ItemSpendPelk>();
        ImageChild(b, "IconGem", {-250, 0}, {64, 64});
        TextChild(b, "TextValueGem", {-120, 0}, {160, 40}, 26);
        ButtonChild(b, "ButtonSpend", {200, 0}, {180, 56}, "TextPricePelk");
        // These paths must match the names of the children built above; the price label sits
        // inside the button, hence the two-part path.
        b.Ref(&ItemSpendPelk::m_ImageIconGem, "IconGem")
            .Ref(&ItemSpendPelk::m_TextValueGem, "TextValueGem")
            .Ref(&ItemSpendPelk::m_TextPricePelk, "ButtonSpend/TextPricePelk");
        FrameTemplates::BindClick(b, "ButtonSpend", &ItemSpendPelk::OnClickSpend);
    });
    DialogTemplates::RegisterDialog<PopupSpendPelk>(
        kTemplatePath, {700, 460},
        [](TreeBuilder& root) {
            root.Ref(&PopupSpendPelk::m_TransformLayout, "Content/Rows");
            FrameTemplates::BindClick(root, "Content/ButtonClose", &PopupSpendPelk::ClosePopup);
            StoreTemplates::Caption(root, "Content/ButtonClose/TextClose", "LBL_CLOSE", 20);
        },
        [](TreeBuilder& content) {
            content.Child("Rows", [](TreeBuilder& r) {
                // Four rows 80 high with gaps of 8 take 4 * 80 + 3 * 8 = 344 of the 360 available.
                Centred(r, {0, -20}, {640, 360});
                r.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) { g.SetSpacing(8); });
            });
            ButtonChild(content, "ButtonClose", {320, 200}, {60, 60}, "TextClose");
        });
}
