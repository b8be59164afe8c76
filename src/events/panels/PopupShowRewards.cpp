/*
 * Shows won rewards in two rows, ordinary ones and special ones, the latter with their notes. Both
 * rows go through the same routine, which creates a cell per model and then sizes the scroll view
 * to the cells, up to a maximum width. The cells are added to what the container already holds, so
 * a popup is meant to be filled once.
 */
#include "events/panels/PopupShowRewards.h"

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/LayoutElement.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "events/GameItemEvent.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/UtilsScene.h"
#include "state/items/ItemModel.h"
#include "state/models/ModelObject.h"

namespace {

void FillRow(engine::SceneObject* container, engine::ScrollView* scroll,
             const std::vector<std::shared_ptr<ItemModel>>& models, bool withNote) {
    if (!container) return;
    for (const auto& model : models) {
        // A null model gets no cell and takes no room, because the width below is counted from the
        // container's children, not from the models.
        if (!model) continue;
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(PopupShowRewards::kItemCellPath, container);
        auto* cell = go ? go->Get<GameItemEvent>() : nullptr;
        if (!cell) continue;
        go->SetActive(true);
        cell->FillData(ModelObject(model), false);
        if (withNote) cell->SetDesc(model->m_Note);
    }
    if (!scroll) return;
    const float content = PopupShowRewards::kItemWidth * static_cast<float>(container->childCount());
    const float width = PopupShowRewards::RowWidth(content);
    // Scrolling is turned on just when the cells are wider than the view; content of exactly
    // MAX_WITH still fits and stays fixed.
    scroll->SetHorizontal(content > width);
    if (auto* layout = scroll->sceneObject()->Get<engine::LayoutElement>()) layout->SetPreferredWidth(width);
    // No layout sizes the row in the popup: it takes its width itself, centred where it stands.
    engine::Transform* row = scroll->transform();
    // Only the width changes; the height set in the prefab is passed back as it was.
    row->SetSizeDelta({width, row->sizeDelta().y});
}

}  // namespace

PopupShowRewards* PopupShowRewards::ShowYourSelf(
    const std::vector<std::shared_ptr<ItemModel>>& lstRewardModel,
    const std::vector<std::shared_ptr<ItemModel>>& lstSpecialRewardModel) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvasNew());
    auto* popup = go ? go->Get<PopupShowRewards>() : nullptr;
    if (popup) popup->Fill(lstRewardModel, lstSpecialRewardModel);
    return popup;
}

float PopupShowRewards::RowWidth(float contentWidth) {
    // A short row is its content plus OFFSET_WITH; from MAX_WITH on, the width stops growing and
    // the rest is reached by scrolling.
    return contentWidth >= MAX_WITH ? MAX_WITH : contentWidth + OFFSET_WITH;
}

void PopupShowRewards::Fill(const std::vector<std::shared_ptr<ItemModel>>& rewards,
                            const std::vector<std::shared_ptr<ItemModel>>& specials) {
    engine::Debug::Log("------- Num reward: " + std::to_string(rewards.size()));
    FillRow(m_TfRewards.get(), m_ScrollRect.get(), rewards, false);
    // Runs even when there are no specials: no cells are added, but the row is still sized.
    FillRow(m_TfRewards2.get(), m_ScrollRect1.get(), specials, true);
}

void PopupShowRewards::buttonCloseClick() { engine::Destroy(sceneObject()); }
