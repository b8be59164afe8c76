/*
 * Runs one chest's shop from the click on an offer to the removal of that offer. A cell's event
 * brings level, index and cost; the popup remembers them and asks the server to open the chest.
 * The reply is turned into a bonus and shown in a reveal popup, and only when that closes is the
 * offer erased, the list redrawn and the other handlers told. The offer list is shared with the
 * opener and not copied, so the erase is visible there too.
 */
#include "modes/trial/PopupShopChest.h"

#include <any>
#include <string>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "modes/trial/CellShopChest.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

PopupShopChest* PopupShopChest::ShowPopup(std::shared_ptr<ChestOffers> lstDataOfOneChest, int64_t level) {
    auto* popup = BasePopup::ShowPopup<PopupShopChest>(kTemplatePath);
    if (popup) popup->LoadData(std::move(lstDataOfOneChest), level);
    return popup;
}

void PopupShopChest::Awake() {
    BasePopup::Awake();
    if (!m_PoolReward) return;
    // The callback outlives this method, so it holds a Ref and tests it before reading the popup.
    engine::Ref<PopupShopChest> self(this);
    m_PoolReward->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<CellShopChest>() : nullptr;
        const auto* offer = item.As<std::shared_ptr<DataCellShopChest>>();
        // The level is read when a cell is drawn, not when the callback is set, so one callback
        // serves every later LoadData.
        if (self && cell && offer && *offer) cell->SetData(**offer, self->m_ShownLevel);
    });
}

void PopupShopChest::Start() {
    BasePopup::Start();
    // The controller is given a plain pointer to this popup, so the registration must be undone in
    // OnDestroy.
    R7UIEventController::Instance().RegisterHandler(this);
}

void PopupShopChest::OnDestroy() {
    R7UIEventController::Instance().RemoveHandler(this);
    BasePopup::OnDestroy();
}

void PopupShopChest::LoadData(std::shared_ptr<ChestOffers> offers, int64_t chestLevel) {
    // A null list becomes an empty one, so the code below can read lstData without a check and
    // shows a turn count of 0.
    lstData = offers ? std::move(offers) : std::make_shared<ChestOffers>();
    // Set before setAdapter, because the cells drawn from the adapter read it.
    m_ShownLevel = chestLevel;
    if (img_Chest) img_Chest->SetSprite(Utils::createSprite(kChestPicture + std::to_string(chestLevel)));
    if (m_TxtTitle)
        m_TxtTitle->SetText(I2LanguagesHelper::GetTranslation("LBL_BRAVE_TRIAL_CHEST_LEVEL") + " " +
                            std::to_string(chestLevel));
    if (m_TxtTotalTurn)
        m_TxtTotalTurn->SetText(I2LanguagesHelper::GetTranslation("MISC_2_LBL_BUY_TURN") + " " +
                                std::to_string(lstData->size()));
    if (m_PoolReward)
        m_PoolReward->setAdapter(std::vector<PoolItem>(lstData->begin(), lstData->end()), false);
}

void PopupShopChest::ProcessR7Event(const R7EventData& eventData) {
    if (eventData.m_EventId != R7EventId::BRAVE_NEW_INFO_CHEST_OPEN) return;
    // The pointer form of any_cast gives null on a different payload type instead of throwing. The
    // payload is level, index, cost in that order: {2, 3, 50} means level 2, offer 3, cost 50.
    const auto* v = std::any_cast<std::vector<int64_t>>(&eventData.m_EventData);
    if (!v || v->size() < 3) return;
    // Kept in fields because the reply is handled in a later call, where RemoveBoughtOffer needs
    // the level and index again.
    level = (*v)[0];
    index = (*v)[1];
    numberCost = (*v)[2];
    if (auto sender = GameContext::GetIntance().dataSender) sender->BraveNewOpenChest(level, index);
}

void PopupShopChest::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::BRAVE_NEW_OPEN_CHEST) return;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply || reply->aLong().empty()) return;
    auto bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
    if (!bonus) return;
    PopupShowBonusEffect* reveal = PopupShowBonusEffect::ShowUp(bonus);
    if (!reveal) return;
    engine::Ref<PopupShopChest> self(this);
    // The removal waits for the reveal to close, and by then this popup may be gone, hence the Ref
    // and its test.
    reveal->m_CloseClickCb = [self] {
        if (self) self->RemoveBoughtOffer();
    };
}

void PopupShopChest::RemoveBoughtOffer() {
    // Level and index start at -1, so nothing is removed before a purchase has been asked for.
    if (level < 0 || index < 0 || !lstData) return;
    // The index counts from 1 and the vector from 0: index 3 erases position 2. Index 0 would wrap
    // to a huge position, which the next line rejects.
    const auto position = static_cast<size_t>(index - 1);
    if (index < 1 || position >= lstData->size()) return;
    lstData->erase(lstData->begin() + static_cast<std::ptrdiff_t>(position));
    // The offers behind the gap move up by one and their numbers must follow, or the next purchase
    // would name the wrong offer. After position 2 is erased, the offer numbered 4 becomes 3.
    for (size_t i = position; i < lstData->size(); ++i)
        if ((*lstData)[i]) --(*lstData)[i]->indexCell;
    LoadData(lstData, level);
    // Receivers must unpack exactly these types in this order: the shared offer list, then the
    // level as int64_t.
    R7UIEventController::Instance().SendR7Event(R7EventId::BRAVE_NEW_OPEN_CHEST,
                                                std::vector<std::any>{lstData, level});
}

void PopupShopChest::ButtonCloseClick() { ClosePopup(); }

void PopupShopChest::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list built below creates its cells from this template path.
    CellShopChest::RegisterTemplate();
    RegisterDialog<PopupShopChest>(
        kTemplatePath, {720, 600},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupShopChest::img_Chest, "Content/ImageChest")
                .Ref(&PopupShopChest::m_PoolReward, "Content/ListOffer")
                .Ref(&PopupShopChest::m_TxtTitle, "Content/TextTitle")
                .Ref(&PopupShopChest::m_TxtTotalTurn, "Content/TextTotalTurn");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupShopChest::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {60, 260}, {400, 44}, 28);
            ImageChild(c, "ImageChest", {-270, 250}, {80, 80});
            TextChild(c, "TextTotalTurn", {60, 215}, {400, 36}, 22);
            // The list takes its path from the dialog root, while the neighbouring children give
            // only their own name; it has to equal the path in the Ref above.
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListOffer", {0, -40}, {660, 480}, {640, 130},
                                                  CellShopChest::kTemplatePath);
            ButtonChild(c, "ButtonClose", {330, 270}, {56, 56});
        });
}
