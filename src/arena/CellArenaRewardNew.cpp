/*
 * Fills one reward-table row and registers the template that lays it out. There are two ways in:
 * SetData works from the rank band, SetDataNewbie turns the row's id into a tier badge. Both end
 * by choosing a frame through SetFrame and handing the bonus to FillRewards. Awake has to run
 * before either, because with a null sprite table the frame and medal steps are skipped silently.
 */
#include "arena/CellArenaRewardNew.h"

#include "arena/ArenaRewardData.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/EventUtils.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpriteTable.h"
#include "state/bonus/BonusModel.h"
#include "events/GameItemWrapper.h"

namespace {

constexpr engine::Vec2 kCellSize{760, 110};

void Show(engine::SceneObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// Only the lower bound picks the form: 2 and 2 give "2", 4 and 5 give "5", 6 and 10 give "6 - 10".
std::string CellArenaRewardNew::RankText(int min, int max) {
    if (min >= 1 && min <= 5) return std::to_string(max);
    return std::to_string(min) + " - " + std::to_string(max);
}

void CellArenaRewardNew::Awake() {
    if (!m_FrameRank) m_FrameRank = engine::Resources::Load<SpriteTable>(kFrameTablePath);
    if (!m_TagRank) m_TagRank = engine::Resources::Load<SpriteTable>(kTagTablePath);
}

void CellArenaRewardNew::SetFrame(int index) {
    if (m_Background && m_FrameRank) m_Background->SetSprite(m_FrameRank->GetSprite(index));
}

// Without a bonus the strip and m_Items are left as they are.
void CellArenaRewardNew::FillRewards(const ArenaRewardData& row) {
    if (!row.m_Bonus) return;
    EventUtils::FillListItemModelToListGameItem2(row.m_Bonus->ToListModelObject(false), m_Items,
                                                 m_TransformRewards.get(), 1.0f);
}

void CellArenaRewardNew::SetData(const ArenaRewardData& row) {
    if (m_TextRank) {
        m_TextRank->sceneObject()->SetActive(true);
        m_TextRank->SetText(RankText(row.m_Min, row.m_Max));
    }
    // Table sprites count from 0, so a band starting at 1 takes medal 0 and frame 0; one starting
    // at 4 gets the default tag and frame 3.
    const bool medal = row.m_Min >= 1 && row.m_Min <= 3;
    if (m_ImageTagRank) {
        m_ImageTagRank->sceneObject()->SetActive(medal);
        if (medal && m_TagRank) m_ImageTagRank->SetSprite(m_TagRank->GetSprite(row.m_Min - 1));
        // SetDataNewbie may have left the 0.35 badge scale on this image, so full size is
        // restored.
        m_ImageTagRank->sceneObject()->transform()->SetLocalScale({1, 1, 1});
    }
    Show(m_TagRankDefault.get(), !medal);
    SetFrame(medal ? row.m_Min - 1 : kDefaultFrame);
    FillRewards(row);
}

void CellArenaRewardNew::SetDataNewbie(ArenaType type, const ArenaRewardData& row) {
    // With numNoRank at 11, id 8 gives tier 10 and loads "rank_10", while id 9 gives 11 and takes
    // the "No Rank" branch.
    const int tier = row.m_ID + 2;
    if (tier < numNoRank) {
        Show(m_TagRankDefault.get(), false);
        if (m_TextRank) m_TextRank->sceneObject()->SetActive(false);
        if (m_ImageTagRank) {
            const bool trial = type == ArenaType::TRIAL_OF_NEWBIE;
            m_ImageTagRank->sceneObject()->SetActive(true);
            m_ImageTagRank->SetSprite(
                Utils::LoadSprite(trial ? "ArenaNewbie" : "HeroInfo2", "rank_" + std::to_string(tier)));
            // The native size comes from the sprite, so this must follow SetSprite.
            m_ImageTagRank->SetNativeSize();
            const float scale = trial ? kNewbieBadgeScale : 1.0f;
            m_ImageTagRank->sceneObject()->transform()->SetLocalScale({scale, scale, 1});
        }
    } else {
        if (m_ImageTagRank) m_ImageTagRank->sceneObject()->SetActive(false);
        Show(m_TagRankDefault.get(), true);
        if (m_TextRank) {
            m_TextRank->sceneObject()->SetActive(true);
            m_TextRank->SetText(kNoRankText);
        }
    }
    // The frame goes by row id, not by tier: id 1 shows badge "rank_3" but gets frame 0.
    SetFrame(row.m_ID >= 1 && row.m_ID <= 3 ? row.m_ID - 1 : kDefaultFrame);
    FillRewards(row);
}

void CellArenaRewardNew::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        b.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); }).Add<CellArenaRewardNew>();
        b.Ref(&CellArenaRewardNew::m_Background, "")
            .Ref(&CellArenaRewardNew::m_TextRank, "TextRank")
            .Ref(&CellArenaRewardNew::m_ImageTagRank, "ImageTagRank")
            .Ref(&CellArenaRewardNew::m_TagRankDefault, "TagRankDefault")
            .Ref(&CellArenaRewardNew::m_TransformRewards, "Rewards");
        // These three share one spot: SetData shows the rank text along with the medal or default
        // tag, while SetDataNewbie hides the text when it shows a badge.
        ImageChild(b, "TagRankDefault", {-300, 0}, {90, 90});
        ImageChild(b, "ImageTagRank", {-300, 0}, {90, 90});
        TextChild(b, "TextRank", {-300, 0}, {140, 40}, 26);
        b.Child("Rewards", [](engine::TreeBuilder& strip) {
            Centred(strip, {80, 0}, {560, 100});
            strip.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& layout) {
                layout.SetSpacing(8);
                layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            });
        });
    });
}
