/*
 * Shows one offer of a trial chest and reports a press of its buy button. SetData copies the
 * level, index and price out of the offer, and OpenChestOfCell later sends those copies, so
 * SetData has to run before a press carries useful numbers. The goods cells in m_ListGoGameItem
 * are kept between calls, which lets one shop cell be refilled with another offer.
 * RegisterTemplate builds the widget tree in code and ties the fields and the click to it.
 */
#include "modes/trial/CellShopChest.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "modes/trial/DataChest.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemConsumable.h"

void CellShopChest::SetData(const DataCellShopChest& data, int64_t level) {
    levelChest = level;
    // Only levels 1 to 3 load a picture, so level 2 takes sprite "r2"; another level leaves the
    // former picture in place.
    if (m_ImageChest && level >= 1 && level <= 3)
        m_ImageChest->SetSprite(Utils::LoadSprite(kChestAtlas, "r" + std::to_string(level)));
    indexCell = data.indexCell;
    // An offer without a cost item is shown, and later sent, with price 0.
    numberCost = data.itemCost ? data.itemCost->m_Number : 0;
    if (m_TxtCoin) m_TxtCoin->SetText(std::to_string(numberCost));
    if (m_ImageCoin && data.itemCost)
        m_ImageCoin->SetSprite(ResourceHelper::LoadItemConsumableSprite(data.itemCost->m_ItemKey));
    // The list only grows: 2 cells and 5 goods create 3 more, while 5 cells and 2 goods create
    // none and the loop below hides the last 3.
    while (m_ListGoGameItem.size() < data.lstReward.size() && m_parent) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, m_parent.get());
        GameItem* cell = go ? go->Get<GameItem>() : nullptr;
        // Leaving the loop matters here, because a failed load adds no cell and the size condition
        // would stay true forever.
        if (!cell) break;
        cell->SetScale(kItemScale, kItemScale, kItemScale);
        m_ListGoGameItem.emplace_back(cell);
    }
    for (size_t i = 0; i < m_ListGoGameItem.size(); ++i) {
        GameItem* cell = m_ListGoGameItem[i].get();
        if (!cell) continue;
        const bool shown = i < data.lstReward.size();
        cell->sceneObject()->SetActive(shown);
        if (shown) cell->SetItem(data.lstReward[i], false);
    }
}

void CellShopChest::OpenChestOfCell() {
    // The event counts offers from 1, so the first offer of level 2 at price 50 goes out as {2, 1,
    // 50}.
    R7UIEventController::Instance().SendR7Event(R7EventId::BRAVE_NEW_INFO_CHEST_OPEN,
                                                std::vector<int64_t>{levelChest, indexCell + 1, numberCost});
}

void CellShopChest::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        Centred(b, {0, 0}, {640, 130});
        b.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kCell); }).Add<CellShopChest>();
        ImageChild(b, "ImageChest", {-270, 0}, {90, 90});
        b.Child("Goods", [](engine::TreeBuilder& g) {
            Centred(g, {-20, 0}, {380, 110});
            g.Add<engine::HorizontalLayoutGroup>();
        });
        b.Child("ButtonOpen", [](engine::TreeBuilder& bt) {
            Centred(bt, {250, 0}, {130, 60});
            bt.Add<engine::Image>().Add<engine::Button>();
            ImageChild(bt, "ImageCoin", {-40, 0}, {36, 36});
            TextChild(bt, "TextCoin", {15, 0}, {80, 40}, 22);
        });
        // These paths repeat the child names given above; rename a child and its path here must
        // change too.
        b.Ref(&CellShopChest::m_BtnOpen, "ButtonOpen")
            .Ref(&CellShopChest::m_TxtCoin, "ButtonOpen/TextCoin")
            .Ref(&CellShopChest::m_ImageCoin, "ButtonOpen/ImageCoin")
            .Ref(&CellShopChest::m_parent, "Goods")
            .Ref(&CellShopChest::m_ImageChest, "ImageChest");
        FrameTemplates::BindClick(b, "ButtonOpen", &CellShopChest::OpenChestOfCell);
    });
}
