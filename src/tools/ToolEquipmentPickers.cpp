/*
 * Opens the artifact and amulet popups for the battle tools and hands the choice to the caller's
 * callback. Both functions return at once, and the callback runs later, when the user chooses. If
 * a popup cannot be shown or nothing was chosen, the callback is not called.
 */
#include "tools/ToolEquipmentPickers.h"

#include <fmt/format.h>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "heroes/HeroStoneModel.h"
#include "items/PopupSelectArtifact.h"
#include "state/items/ItemArtifact.h"
#include "tools/ExtensionToolBattle.h"
#include "tools/PopupAmuletAll.h"

namespace ToolEquipmentPickers {

void PickArtifact(int64_t heroId, std::function<void(const std::shared_ptr<ItemArtifact>&)> picked) {
    // The picker offers only the artifacts that GetRelease lets through, not the whole table.
    auto list = std::make_shared<PopupSelectArtifact::List>(
        ExtensionToolBattle::GetRelease(DbManager::GetInstance().m_ListItemArtifact));
    PopupSelectArtifact* picker = PopupSelectArtifact::ShowUp(list);
    if (!picker) return;
    picker->SetItemDidSelectCallback([heroId, picked](std::shared_ptr<ItemArtifact> artifact) {
        // Callers dereference the artifact without a test and rely on this return.
        if (!artifact) return;
        engine::Debug::LogError(
            fmt::format("Changed Atifact Hero Id : {0} -- artifact key : {1} -- star : {2}", heroId,
                        artifact->m_ItemKey, artifact->m_Star));
        if (picked) picked(artifact);
    });
}

void PickAmulet(std::function<void(const AmuletChoice&)> picked) {
    PopupAmuletAll* popup = PopupAmuletAll::ShowUp();
    if (!popup) return;
    engine::Ref<PopupAmuletAll> shown(popup);
    popup->SetCallBacKButtonUse(
        [shown, picked](std::shared_ptr<HeroStoneModel> amulet, const PointModel* line) {
            if (!amulet) return;
            // Effect and index are both worked out from the same amulet and line, so they belong
            // together.
            AmuletChoice choice{amulet, ExtensionToolBattle::GetAmuletEffect(*amulet, line),
                                ExtensionToolBattle::GetAmuletIndex(*amulet, line)};
            engine::Debug::LogError(fmt::format("Amulet Use : Id {0} --- Effect :{1} --- index {2}",
                                                amulet->m_StoneId, choice.effect, choice.index));
            if (picked) picked(choice);
            // The popup closes after the callback has run; the Ref is tested because the popup may
            // be gone by then.
            if (shown) shown->ClosePopup();
        });
}

}  // namespace ToolEquipmentPickers
