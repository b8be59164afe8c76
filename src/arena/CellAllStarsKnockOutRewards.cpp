/*
 * Builds and fills a reward row made of a title and a strip of items. Build lays out the template,
 * Clone makes a row from it with its own references, and SetData fills that row. Build and
 * FillStrip also serve CellAllStarsSeasonRewards, so a change to the nodes or the strip shows in
 * both kinds of row.
 */
#include "arena/CellAllStarsKnockOutRewards.h"

#include "arena/CellAllStarsSeasonRewards.h"
#include "content/DbTableRecords.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "modes/trial/OpponentPopupParts.h"
#include "state/bonus/BonusModel.h"

void CellAllStarsKnockOutRewards::Start() {
    if (m_Rewards)
        if (auto* image = m_Rewards->Get<engine::Image>()) image->SetEnabled(false);
}

void CellAllStarsKnockOutRewards::SetData(const AllStarsKnockOutRewards& row) {
    if (m_TextTitle) m_TextTitle->SetText(row.m_Title);
    FillStrip(m_Rewards.get(), row.m_BmRewards.get());
}

// A missing strip or null rewards does nothing, so whatever the strip already holds stays.
void CellAllStarsKnockOutRewards::FillStrip(engine::SceneObject* strip, const BonusModel* rewards) {
    if (strip && rewards) OpponentPopupParts::FillRewards(strip, *rewards);
}

// T is the cell class to put on the node; it must have m_TextTitle and m_Rewards members that fit
// these references.
template <class T>
void CellAllStarsKnockOutRewards::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>().Add<T>();
    // References are given by full path while children are added relative to b, so path must lead
    // to b: "Cell/" gives "Cell/TextTitle".
    b.Ref(&T::m_TextTitle, path + "TextTitle").Ref(&T::m_Rewards, path + "Rewards");
    TextChild(b, "TextTitle", {-230, 0}, {220, 40}, 24);
    b.Child("Rewards", [](engine::TreeBuilder& strip) {
        Centred(strip, {110, 0}, {440, 100});
        strip.Add<engine::Image>();
        strip.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& layout) {
            layout.SetSpacing(8);
            layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
        });
    });
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here; a further cell type needs its own line.
template void CellAllStarsKnockOutRewards::Build<CellAllStarsKnockOutRewards>(engine::TreeBuilder& b,
                                                                              const std::string& path);
template void CellAllStarsKnockOutRewards::Build<CellAllStarsSeasonRewards>(engine::TreeBuilder& b,
                                                                            const std::string& path);

// The member copy still refers to the source row's nodes until Remap moves each reference to the
// copy's own; a new Ref field needs its line here too.
std::unique_ptr<engine::Component> CellAllStarsKnockOutRewards::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<CellAllStarsKnockOutRewards>(*this);
    map.Remap(copy->m_TextTitle);
    map.Remap(copy->m_Rewards);
    return copy;
}
