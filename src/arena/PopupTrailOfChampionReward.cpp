/*
 * Shows a rank standing and the season reward table in a popup, and registers the object tree the
 * popup is built from. ShowUp opens it and passes the rank to InitData, which calls FillData to
 * look the rank up, write the texts and copy a hidden sample row once per reward record. The child
 * names FillData searches for, "TextRank" and "Items", must stay the same as those given in
 * RegisterTemplate.
 */
#include "arena/PopupTrailOfChampionReward.h"

#include <string>

#include "arena/ArenaRecords.h"
#include "content/DbManager.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

namespace {

// Size of a sample row; its width is also the width of the scroll view, so the two change
// together.
constexpr engine::Vec2 kRowSize{700, 110};

}  // namespace

PopupTrailOfChampionReward* PopupTrailOfChampionReward::ShowUp(int rank) {
    auto* popup = ShowPopup<PopupTrailOfChampionReward>(kTemplatePath);
    if (popup) popup->InitData(rank);
    return popup;
}

void PopupTrailOfChampionReward::InitData(int rank) {
    // A rank of 0 or below keeps the earlier value, which on a fresh popup is 999999, and the
    // lookup then runs with that.
    if (rank > 0) currRank = rank;
    FillData();
}

void PopupTrailOfChampionReward::FillData() {
    const DbManager& db = DbManager::GetInstance();
    const auto standing = db.GetRewardDailyArenaByRank(currRank);
    // Without a standing the table is not built either; its panel stays empty, so a later call can
    // still build it.
    if (!standing) return;
    if (m_Rank) m_Rank->SetText(I2LanguagesHelper::GetTranslation("MISC_2_MSG_CURR_RANK_ARENA") + " " + standing->rank);
    if (m_TitleReward) m_TitleReward->SetText(I2LanguagesHelper::GetTranslation("MSG_ARENA_TITLE_SEASON_REWARD"));
    // The table is built once.
    if (!m_PanelReward || !m_PreItemReward || m_PanelReward->childCount() > 0) return;
    // Loaded once for all rows. If it is missing, the rows still appear with their rank text but
    // without items.
    const auto itemTemplate = engine::Resources::LoadTemplate(GameItem::kTemplatePath);
    for (const auto& row : db.listTrailOfChampionReward) {
        if (!row) continue;
        engine::SceneObject* line = engine::Instantiate(*m_PreItemReward, m_PanelReward.get());
        if (!line) continue;
        // The copy comes from a sample that is inactive, so it has to be switched on here.
        line->SetActive(true);
        if (engine::SceneObject* text = line->FindChild("TextRank"))
            if (auto* label = text->Get<engine::Text>()) label->SetText(row->rank);
        engine::SceneObject* items = line->FindChild("Items");
        // Skips only the items; the row and its label are already in the list.
        if (!items || !itemTemplate || !row->bonus) continue;
        for (const ModelObject& model : row->bonus->ToListModelObject(false)) {
            engine::SceneObject* go = engine::Instantiate(itemTemplate, items);
            if (auto* item = go ? go->Get<GameItem>() : nullptr) item->SetItem(model, false);
        }
    }
}

void PopupTrailOfChampionReward::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    RegisterDialog<PopupTrailOfChampionReward>(
        kTemplatePath, {800, 640},
        [](TreeBuilder& b) {
            // These paths start at the popup's root, while the children built below are named
            // relative to "Content".
            b.Ref(&PopupTrailOfChampionReward::m_Rank, "Content/TextRank")
                .Ref(&PopupTrailOfChampionReward::m_TitleReward, "Content/TextTitle")
                .Ref(&PopupTrailOfChampionReward::m_PreItemReward, "Content/RowReward")
                .Ref(&PopupTrailOfChampionReward::m_PanelReward, "Content/ListReward/Viewport/Content");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupTrailOfChampionReward::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 290}, {600, 44}, 30);
            TextChild(c, "TextRank", {0, 240}, {600, 36}, 24);
            ButtonChild(c, "ButtonClose", {370, 290}, {56, 56});
            // The sample sits beside the list, not in it, so the list's child count starts at 0
            // and FillData's check works.
            c.Child("RowReward", [](TreeBuilder& row) {
                Centred(row, {0, 0}, kRowSize);
                row.Active(false);
                row.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
                TextChild(row, "TextRank", {-260, 0}, {160, 40}, 24);
                row.Child("Items", [](TreeBuilder& items) {
                    // In a row reaching from -350 to 350 the rank text covers -340 to -180 and the
                    // items -160 to 340.
                    Centred(items, {90, 0}, {500, 100});
                    items.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& layout) {
                        layout.SetSpacing(8);
                        layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
                    });
                });
            });
            RevealTemplates::BuildScrollView(
                c, "Content/ListReward", {0, -50}, {kRowSize.x, 480}, RevealTemplates::ScrollAxis::Vertical,
                [](TreeBuilder& content) {
                    // Stretched across the view and pinned to its top edge, so the content grows
                    // downwards.
                    content.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
                    content.Add<engine::VerticalLayoutGroup>(
                        [](engine::VerticalLayoutGroup& layout) { layout.SetSpacing(8); });
                    // The height follows the rows: five of 110 with gaps of 8 come to 582, more
                    // than the 480 in view, and the list scrolls.
                    content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fit) {
                        fit.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                    });
                });
        });
}
