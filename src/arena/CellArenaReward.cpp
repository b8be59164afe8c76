/*
 * Fills two kinds of arena reward row: one for a rank, with medal art for places 1 to 3, and one
 * for a free text. Both use the same helpers for the item strip and fill it through EventUtils,
 * keeping the items in m_Items. In the rank row, Awake loads the sprite tables that SetData reads,
 * and Clone gives a copied row its own node references and an empty item list.
 */
#include "arena/CellArenaReward.h"

#include <charconv>

#include "arena/CellArenaRewardNew.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/EventUtils.h"
#include "events/GameItemWrapper.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/widgets/SpriteTable.h"
#include "state/bonus/BonusModel.h"

namespace {

// The whole number a rank text reads as, or 0.
int WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "3" gives 3, but "4-10" parses as 4 and stops at the "-", so ptr is
    // not at the end and the result is 0. Empty text and a number too large for int set ec and
    // give 0 too.
    return ec == std::errc() && ptr == end ? value : 0;
}

// Disables the Image component and not the node, so the items inside the strip still show.
void StripOff(engine::SceneObject* strip) {
    if (strip)
        if (auto* image = strip->Get<engine::Image>()) image->SetEnabled(false);
}

// The child's name must stay "Rewards", because both Build methods end their strip reference in
// "/Rewards".
void RewardStrip(engine::TreeBuilder& b, engine::Vec2 position, engine::Vec2 size) {
    b.Child("Rewards", [&](engine::TreeBuilder& strip) {
        DialogTemplates::Centred(strip, position, size);
        strip.Add<engine::Image>();
        strip.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& layout) {
            layout.SetSpacing(8);
            layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
        });
    });
}

}  // namespace

void CellArenaReward::Awake() {
    if (!m_FrameRank) m_FrameRank = engine::Resources::Load<SpriteTable>(CellArenaRewardNew::kFrameTablePath);
    if (!m_tagRank) m_tagRank = engine::Resources::Load<SpriteTable>(CellArenaRewardNew::kTagTablePath);
}

void CellArenaReward::Start() { StripOff(m_TransformRewards.get()); }

// The rank text is shown as given and also read as a number to choose the art. "2" selects tag and
// frame sprite 1, while "4-10" counts as 0 and gets the default tag and kDefaultFrame.
void CellArenaReward::SetData(const std::string& textRank, const BonusModel* bonus) {
    if (m_TextRank) m_TextRank->SetText(textRank);
    const int number = WholeNumber(textRank);
    const bool medal = number >= 1 && number <= 3;
    if (m_ImageTagRank) {
        // The medal tag and the default tag share one place, so they are switched in opposite
        // directions.
        m_ImageTagRank->sceneObject()->SetActive(medal);
        if (medal && m_tagRank) m_ImageTagRank->SetSprite(m_tagRank->GetSprite(number - 1));
    }
    if (m_TagRankDefault) m_TagRankDefault->SetActive(!medal);
    if (m_Background && m_FrameRank) m_Background->SetSprite(m_FrameRank->GetSprite(medal ? number - 1 : kDefaultFrame));
    // Null rewards skip the fill and leave the current items in place.
    if (bonus)
        EventUtils::FillListItemModelToListGameItem2(bonus->ToListModelObject(false), m_Items,
                                                     m_TransformRewards.get(), 1.0f);
}

std::unique_ptr<engine::Component> CellArenaReward::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<CellArenaReward>(*this);
    map.Remap(copy->m_TextRank);
    map.Remap(copy->m_ImageTagRank);
    map.Remap(copy->m_TagRankDefault);
    map.Remap(copy->m_Background);
    map.Remap(copy->m_TransformRewards);
    // The copied list still names the source row's items, so it is emptied and the copy's first
    // SetData starts from no items.
    copy->m_Items.clear();
    return copy;
}

// Here path has no final "/", unlike in the all-stars cells: "Cell" is the background's own node
// and "Cell/TextRank" the text in it.
void CellArenaReward::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); }).Add<CellArenaReward>();
    b.Ref(&CellArenaReward::m_Background, path)
        .Ref(&CellArenaReward::m_TextRank, path + "/TextRank")
        .Ref(&CellArenaReward::m_ImageTagRank, path + "/ImageTagRank")
        .Ref(&CellArenaReward::m_TagRankDefault, path + "/TagRankDefault")
        .Ref(&CellArenaReward::m_TransformRewards, path + "/Rewards");
    ImageChild(b, "TagRankDefault", {-300, 0}, {90, 90});
    ImageChild(b, "ImageTagRank", {-300, 0}, {90, 90});
    TextChild(b, "TextRank", {-300, 0}, {140, 40}, 26);
    RewardStrip(b, {80, 0}, {560, 100});
}

void CellArenaPossibleReward::Start() { StripOff(m_TransformRewards.get()); }

// The rewards come by reference, so unlike the rank row this one has no null case; its items are
// drawn at kItemScale instead of 1.
void CellArenaPossibleReward::SetData(const std::string& text, const BonusModel& bonus) {
    if (m_TextReward) m_TextReward->SetText(text);
    EventUtils::FillListItemModelToListGameItem2(bonus.ToListModelObject(false), m_Items,
                                                 m_TransformRewards.get(), kItemScale);
}

void CellArenaPossibleReward::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); })
        .Add<CellArenaPossibleReward>();
    // As in the rank row, path comes without a final "/", and the names after it must match the
    // two children added below.
    b.Ref(&CellArenaPossibleReward::m_TextReward, path + "/TextReward")
        .Ref(&CellArenaPossibleReward::m_TransformRewards, path + "/Rewards");
    TextChild(b, "TextReward", {-220, 0}, {300, 60}, 22);
    RewardStrip(b, {150, 0}, {440, 100});
}
