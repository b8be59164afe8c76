/*
 * Fills one level cell of the spin wheel. The list reuses cells, so each call has to set both
 * marks and not just the one that applies.
 */
#include "eventtemplates/special/feast/LevelReward.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "eventtemplates/special/feast/DataMiniGameEvent.h"
#include "events/ReusedCells.h"
#include "state/cells/GameItem.h"

void LevelReward::SetData(const LevelRewardMiniGameData& data) {
    if (txtLevel) txtLevel->SetText(data.textLevelReward);
    if (checkRecived) checkRecived->sceneObject()->SetActive(data.received);
    if (goDesc) goDesc->SetActive(!data.received);
    // The item cells stay in m_ListGoGameItem between calls so they can be used again.
    ReusedCells::Fill(
        data.listObj, m_ListGoGameItem, parent.get(), GameItem::kTemplatePath,
        [](GameItem& cell) { cell.transform()->SetLocalScale({kItemScale, kItemScale, 0}); },
        [](GameItem& cell, const ModelObject& model) { cell.SetItem(model, false); });
}
