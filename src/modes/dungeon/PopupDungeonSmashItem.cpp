/*
 * Lists what a sweep earned in one row of cells. ShowUp opens the popup and passes everything to
 * SetBonusModel, which instantiates reward cells first and potion cells after them under the same
 * container. Closing runs the optional callback and then destroys the popup's object.
 */
#include "modes/dungeon/PopupDungeonSmashItem.h"

#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "modes/dungeon/DungeonLotion.h"
#include "modes/dungeon/DungeonLotionState.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

PopupDungeonSmashItem* PopupDungeonSmashItem::ShowUp(const std::string& title,
                                                     std::shared_ptr<const BonusModel> bonusModel,
                                                     std::shared_ptr<const DungeonLotionState> potionState) {
    auto* popup = ShowPopup<PopupDungeonSmashItem>(kTemplatePath);
    if (popup) popup->SetBonusModel(title, std::move(bonusModel), std::move(potionState));
    return popup;
}

// Cells are appended and existing children are not removed, so it is meant to be called once per
// popup. A null bonus stops everything, potions included; a missing container still lets the title
// be set.
void PopupDungeonSmashItem::SetBonusModel(const std::string& title,
                                          std::shared_ptr<const BonusModel> bonusModel,
                                          std::shared_ptr<const DungeonLotionState> potionState) {
    if (!bonusModel) return;
    if (m_TextTitle) m_TextTitle->SetText(title);
    if (!m_TransformContent) return;
    auto cell = engine::Resources::LoadTemplate(GameItem::kTemplatePath);
    for (const ModelObject& item : bonusModel->ToListModelObject(false)) {
        if (BonusModel::GetNumberItemObj(item) < 0) continue;
        if (engine::SceneObject* go = engine::Instantiate(cell, m_TransformContent.get()))
            if (auto* gameItem = go->Get<GameItem>()) gameItem->SetItem(item, false);
    }
    // Potions are optional: without a state the popup shows just the rewards.
    if (!potionState) return;
    auto potionCell = engine::Resources::LoadTemplate(ItemPotionDungeon::kTemplatePath);
    // Walks the ids as plain integers with both ends included, so the lotion constants must stay
    // consecutive from LOTION_HP_1 to LOTION_BUFF_3.
    for (int id = DungeonLotionState::LOTION_HP_1; id <= DungeonLotionState::LOTION_BUFF_3; ++id) {
        const int number = potionState->GetNumberPotion(id);
        // One cell stands for the whole count: 3 of a potion give one cell showing 3, and 0 gives
        // no cell.
        if (number <= 0) continue;
        if (engine::SceneObject* go = engine::Instantiate(potionCell, m_TransformContent.get()))
            if (auto* potion = go->Get<ItemPotionDungeon>()) potion->SetPotionId(id, number);
    }
}

void PopupDungeonSmashItem::ButtonCloseClick() {
    // The callback runs before the destruction, while the popup's fields can still be read. ShowUp
    // does not set it, so a caller assigns it on the returned popup.
    if (m_CloseClickCb) m_CloseClickCb();
    engine::Destroy(sceneObject());
}

void PopupDungeonSmashItem::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupDungeonSmashItem>(
        kTemplatePath, {760, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupDungeonSmashItem::m_TransformContent, "Content/Items")
                .Ref(&PopupDungeonSmashItem::m_TextTitle, "Content/TextTitle");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupDungeonSmashItem::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 170}, {600, 44}, 30);
            c.Child("Items", [](engine::TreeBuilder& items) {
                Centred(items, {0, 0}, {700, 260});
                // The layout group places the children in a row, which is why SetBonusModel
                // instantiates cells without giving them positions.
                items.Add<engine::HorizontalLayoutGroup>();
            });
            ButtonChild(c, "ButtonClose", {350, 180}, {56, 56});
        });
}
