/*
 * Fills a grid with the artifacts the database lists and opens the detail popup for a tapped one.
 * Start does the setup in order: cell binder, fetch, star reset, sort, then the adapter.
 * SortListItemByLevel is a separate static helper that this popup's own list does not go through;
 * the two orders share only TypeRank.
 */
#include "items/PopupShowAllArtifact.h"

#include <algorithm>
#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Text.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "items/ItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/items/ItemArtifact.h"
#include "state/models/PointModel.h"

namespace {

// With noneLast, NONE ranks 0 instead of its enum value 7, so a descending sort puts it last
// rather than first.
int TypeRank(const ItemArtifact& a, bool noneLast) {
    if (a.m_Type == ArtifactType::NONE && noneLast) return 0;
    return static_cast<int>(a.m_Type);
}

// Points into the artifact's own table, so the result holds only while that table is unchanged.
// Null means no table or no row for the current star, which the sort counts as zero lines.
const std::vector<PointModel>* LinesAtStar(const ItemArtifact& a) {
    if (!a.lstPoint) return nullptr;
    auto it = a.lstPoint->find(a.m_Star);
    return it == a.lstPoint->end() ? nullptr : &it->second;
}

}  // namespace

PopupShowAllArtifact* PopupShowAllArtifact::ShowUp() {
    return ShowPopup<PopupShowAllArtifact>(kTemplatePath);
}

void PopupShowAllArtifact::Start() {
    BasePopup::Start();
    engine::Ref<PopupShowAllArtifact> self(this);
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            auto* cell = go ? go->Get<ItemArtifactUI>() : nullptr;
            const auto* artifact = data.As<std::shared_ptr<ItemArtifact>>();
            if (!cell || !artifact) return;
            cell->SetItemArtifact(*artifact, (*artifact)->m_Number >= 0);
            cell->SetClickCallback([self](std::shared_ptr<ItemArtifact> item) {
                if (self) self->OnItemArtifactClick(std::move(item));
            });
        });
    // The sort below is stable, so artifacts of equal type keep the order the database gave them.
    m_LstArtifactMax = DbManager::GetInstance().GetAllArtifactMaxStar();
    // The grid is filled with these same objects, so the star must be reset before the adapter is
    // set.
    for (auto& artifact : m_LstArtifactMax) artifact->m_Star = 1;
    // NONE (7) is the highest type here, so it comes first.
    std::stable_sort(m_LstArtifactMax.begin(), m_LstArtifactMax.end(),
                     [](const auto& a, const auto& b) { return TypeRank(*a, false) > TypeRank(*b, false); });
    engine::Debug::Log("Danh sach bao vat " + std::to_string(m_LstArtifactMax.size()));
    if (m_PoolGroup)
        m_PoolGroup->setAdapter(std::vector<PoolItem>(m_LstArtifactMax.begin(), m_LstArtifactMax.end()),
                                true);
}

void PopupShowAllArtifact::OnItemArtifactClick(std::shared_ptr<ItemArtifact> artifact) {
    if (!artifact) return;
    engine::Debug::Log("------ Click on item: " + std::to_string(artifact->m_ItemKey));
    PopupItemInfo::ShowUp(std::move(artifact), HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
}

void PopupShowAllArtifact::SortListItemByLevel(List& list) {
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        const int ta = TypeRank(*a, true);
        const int tb = TypeRank(*b, true);
        if (ta != tb) return ta > tb;
        const auto* la = LinesAtStar(*a);
        const auto* lb = LinesAtStar(*b);
        const size_t na = la ? la->size() : 0;
        const size_t nb = lb ? lb->size() : 0;
        // From two lines up the count no longer matters: 3 lines against 2 are compared by faction
        // and value, while 3 against 1 puts the 3 first.
        if (na > 1 && nb > 1) {
            if ((*la)[1].faction != (*lb)[1].faction) return (*la)[1].faction > (*lb)[1].faction;
            // The value is index 1 of the first line's points, or 0 if there are fewer than two;
            // 50 sorts before 80.
            const int va = (*la)[0].points.size() > 1 ? (*la)[0].points[1] : 0;
            const int vb = (*lb)[0].points.size() > 1 ? (*lb)[0].points[1] : 0;
            return va < vb;
        }
        return na > nb;
    });
}

void PopupShowAllArtifact::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupShowAllArtifact>(
        kTemplatePath, {860, 600},
        [](engine::TreeBuilder& b) {
            // Both fields bind to one node: the pool component and the scene object that carries
            // it.
            b.Ref(&PopupShowAllArtifact::m_PoolGroup, "Content/ScrollView")
                .Ref(&PopupShowAllArtifact::m_ScrollView, "Content/ScrollView")
                .Ref(&PopupShowAllArtifact::m_TextTitle, "Content/TextTitle");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupShowAllArtifact::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 260}, {600, 44}, 28);
            ButtonChild(c, "ButtonClose", {400, 270}, {56, 56});
            ItemTemplates::BuildItemGrid(c, "Content/ScrollView", {0, -30}, {780, 480},
                                         ItemTemplates::kArtifactCellPath, 6);
        });
}
