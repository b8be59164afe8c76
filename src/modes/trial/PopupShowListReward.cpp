/*
 * Shows a set of bonuses as one flat row of item cells under a title. ShowUp opens the dialog and
 * hands over to ShowBonus, which expands the bonuses into items, creates the cells it lacks and
 * fills them in order. ShowBonus can be called again on an open popup: existing cells are reused
 * and the surplus ones hidden.
 */
#include "modes/trial/PopupShowListReward.h"

#include "engine/GridLayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

PopupShowListReward* PopupShowListReward::ShowUp(const std::string& tiltle,
                                                 const std::vector<BonusModel>& lstBonus, bool chekReceived) {
    auto* popup = ShowPopup<PopupShowListReward>(kTemplatePath);
    if (popup) popup->ShowBonus(tiltle, lstBonus, chekReceived);
    return popup;
}

void PopupShowListReward::ShowBonus(const std::string& tiltle, const std::vector<BonusModel>& lstItemBonus,
                                    bool chekReceived) {
    // One bonus can expand to several items, so cells are counted by item: bonuses of 2 and 3
    // items need 5 cells.
    std::vector<ModelObject> items;
    for (const BonusModel& bonus : lstItemBonus)
        for (ModelObject& item : bonus.ToListModelObject(false)) items.push_back(std::move(item));
    if (m_Tiltle) m_Tiltle->SetText(tiltle);
    // Only the shortfall is created: with 3 cells and 5 items two are added, with 5 cells and 3
    // items none.
    while (m_ListGoGameItem.size() < items.size() && m_TfGroupRewards) {
        engine::SceneObject* go =
            Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, m_TfGroupRewards.get());
        GameItem* cell = go ? go->Get<GameItem>() : nullptr;
        // Leaving the loop matters here, since the list did not grow and the condition would stay
        // true forever.
        if (!cell) break;
        m_ListGoGameItem.emplace_back(cell);
    }
    for (size_t i = 0; i < m_ListGoGameItem.size(); ++i) {
        GameItem* cell = m_ListGoGameItem[i].get();
        if (!cell) continue;
        // Cells past the last item are switched off, not destroyed, so a longer list can use them
        // later.
        const bool shown = i < items.size();
        cell->sceneObject()->SetActive(shown);
        if (!shown) continue;
        cell->SetItem(items[i], false);
        // Set on each shown cell whether true or false, so a reused cell does not keep the mark of
        // an earlier call.
        cell->SetActiveGroupDoneEvent(chekReceived);
    }
}

void PopupShowListReward::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupShowListReward::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupShowListReward>(
        kTemplatePath, {640, 360},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupShowListReward::m_TfGroupRewards, "Content/GroupRewards")
                .Ref(&PopupShowListReward::m_Tiltle, "Content/TextTitle");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupShowListReward::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 140}, {500, 44}, 28);
            c.Child("GroupRewards", [](engine::TreeBuilder& g) {
                Centred(g, {0, -10}, {600, 200});
                // The layout group arranges the cells, which is why ShowBonus gives them no
                // positions.
                g.Add<engine::GridLayoutGroup>();
            });
            ButtonChild(c, "ButtonClose", {300, 150}, {56, 56});
        });
}
