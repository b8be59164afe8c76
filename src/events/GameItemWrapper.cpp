/*
 * Builds the wrapper's template and keeps the holder's size in step with the cell inside it. Awake
 * must have stored the transform before SetScale can resize the holder.
 */
#include "events/GameItemWrapper.h"

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"

void GameItemWrapper::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {SIZE_ORIGIN, SIZE_ORIGIN});
        b.Add<GameItemWrapper>();
        b.Child("GameItem", [](engine::TreeBuilder& c) { ItemCellTemplates::BuildGameItem(c, "GameItem"); });
        b.Ref(&GameItemWrapper::m_GameItem, "GameItem");
    });
}

void GameItemWrapper::Awake() { m_Transform = sceneObject()->transform(); }

void GameItemWrapper::SetItem(const ModelObject& itemModel, bool grayScale, bool checkOn) {
    if (!m_GameItem) return;
    m_GameItem->SetItem(itemModel, grayScale);
    m_GameItem->SetActiveGroupDoneEvent(checkOn);
}

// The holder is resized along with the cell: at a scale of 0.5 its side becomes 92 * 0.5 = 46.
void GameItemWrapper::SetScale(float scale) {
    if (m_GameItem) m_GameItem->sceneObject()->transform()->SetLocalScale({scale, scale, 1});
    if (m_Transform) m_Transform->SetSizeDelta({SIZE_ORIGIN * scale, SIZE_ORIGIN * scale});
}
