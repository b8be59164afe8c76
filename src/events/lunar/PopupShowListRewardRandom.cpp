/*
 * Opens a dialog with two rows of reward cells and fills them from two lists of bonuses. ShowUp
 * opens the popup and passes its arguments to ShowBonus, which flattens each list into single
 * models and gives them to Fill. Fill keeps one cell per model and reuses the cells of an earlier
 * call, so the popup can be filled again while it exists.
 */
#include "events/lunar/PopupShowListRewardRandom.h"

#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

namespace {

// One bonus can yield several models, so a cell's index counts models and not bonuses. Texts that
// are matched by index have to be counted the same way.
std::vector<ModelObject> Flatten(const std::vector<BonusModel>& list) {
    std::vector<ModelObject> models;
    for (const BonusModel& bonus : list)
        for (const ModelObject& model : bonus.ToListModelObject(false)) models.push_back(model);
    return models;
}

// Cells under parent, one per model (made as needed, the rest hidden); desc(i) names cell i's text.
template <class Desc>
void Fill(const std::vector<ModelObject>& models, std::vector<engine::Ref<GameItem>>& cells,
          engine::SceneObject* parent, Desc desc) {
    // Drops Refs whose cell no longer exists, so the loops below can use each entry without
    // testing it.
    std::erase_if(cells, [](const engine::Ref<GameItem>& c) { return !c; });
    // The row grows but never shrinks: with five cells and three models nothing is created, and
    // the last two cells are hidden. Without a parent no cell is made.
    while (parent && cells.size() < models.size()) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(PopupShowListRewardRandom::kCellPath, parent);
        auto* cell = go ? go->Get<GameItem>() : nullptr;
        // Without this exit a template that fails to load would loop forever, as the count would
        // never reach the number of models.
        if (!cell) break;
        cells.emplace_back(cell);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool shown = i < models.size();
        cells[i]->sceneObject()->SetActive(shown);
        if (!shown) continue;
        cells[i]->SetItem(models[i], false);
        desc(*cells[i], i);
    }
}

}  // namespace

PopupShowListRewardRandom* PopupShowListRewardRandom::ShowUp(const std::string& tiltle,
                                                             const std::vector<BonusModel>& lstBonus,
                                                             const std::vector<BonusModel>& lstBonusRandom,
                                                             const std::vector<std::string>& lstTextItem) {
    auto* popup = ShowPopup<PopupShowListRewardRandom>(kTemplatePath);
    // When the popup cannot be opened, nothing is filled and the caller gets null.
    if (popup) popup->ShowBonus(tiltle, lstBonus, lstBonusRandom, lstTextItem);
    return popup;
}

void PopupShowListRewardRandom::ShowBonus(const std::string& tiltle, const std::vector<BonusModel>& lstBonus,
                                          const std::vector<BonusModel>& lstBonusRandom,
                                          const std::vector<std::string>& lstTextItem) {
    if (m_Tiltle) m_Tiltle->SetText(tiltle);
    Fill(Flatten(lstBonus), m_ListGoGameItem, m_TfGroupRewards.get(), [](GameItem&, size_t) {});
    // The odds are matched to the chance rewards by position.
    Fill(Flatten(lstBonusRandom), m_ListGoGameItemRandom, m_TfGroupRewardsRandom.get(),
         [&lstTextItem](GameItem& cell, size_t i) {
             // Cells beyond the end of the texts get no description here. Capturing by reference
             // holds because Fill calls this before it returns.
             if (i < lstTextItem.size()) cell.SetDesc(lstTextItem[i]);
         });
}

void PopupShowListRewardRandom::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupShowListRewardRandom>(
        kTemplatePath, {720, 480},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupShowListRewardRandom::m_Tiltle, "Content/Title")
                .Ref(&PopupShowListRewardRandom::m_TfGroupRewards, "Content/Rewards")
                .Ref(&PopupShowListRewardRandom::m_TfGroupRewardsRandom, "Content/RewardsRandom");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupShowListRewardRandom::ClosePopup);
        },
        [](engine::TreeBuilder& c) {
            ImageChild(c, "ImageBgr", {0, 0}, {720, 480});
            TextChild(c, "Title", {0, 200}, {600, 40}, 26);
            for (const char* name : {"Rewards", "RewardsRandom"})
                c.Child(name, [name](engine::TreeBuilder& g) {
                    // The rows are 130 high at y = 80 and -90, so 40 stays free between them.
                    Centred(g, {0, std::string(name) == "Rewards" ? 80.f : -90.f}, {660, 130});
                    g.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& h) { h.SetSpacing(8); });
                });
            ButtonChild(c, "ButtonClose", {340, 220}, {56, 56});
        });
}
