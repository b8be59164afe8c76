/*
 * Paints the player's arena figures, the rank badge and the bar towards the next tier, and writes
 * ticket purchase replies into the game state. SetPlayerInfo is the entry point: it takes name and
 * avatar from GameContext, picks the badge by arena type and ends with SetValueSlider. The newbie
 * badge and the bar both find their tier through GetRankNumberId, whereas the other two badge
 * arenas go through RankBadge. The three buttons only run callbacks armed from outside, and
 * ProcessKEvent updates shared state without repainting the panel.
 */
#include "arena/PanelPlayerArenaInfo.h"

#include "arena/ArenaRecords.h"
#include "arena/RankBadge.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/PlayerAvatar.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

constexpr float kTrialNewbieBadgeScale = 0.7f;

// Skips a label that is not bound, so callers need no check of their own.
void SetIf(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void PanelPlayerArenaInfo::SetPlayerInfo(ArenaType arenaType, int ranking, int64_t power, int crystalPoint,
                                         int numberAttack, int maxNumberAttack) {
    const GameContext& context = GameContext::GetIntance();
    SetIf(m_TextPower, Utils::FormatThreeDot(power));
    SetIf(m_TextRanking, std::to_string(ranking));
    SetIf(m_TextPoint, Utils::FormatThreeDot(crystalPoint));
    if (m_Avatar) m_Avatar->SetAvatar(context.m_TypeAvatar, context.m_PlayerAvatarId, context.m_PlayerLevel);
    // Shows the attacks left, not those used: with 2 used out of 5 the text is 3.
    SetIf(m_TextBattleNum, std::to_string(maxNumberAttack - numberAttack));
    PlayerText::SetPlain(m_TextName.get(), context.m_ScreenName);

    std::shared_ptr<engine::Sprite> badge;
    // Tells an arena that has no badge apart from a badge whose sprite is null: in the first case
    // the image is left untouched.
    bool hasBadge = true;
    switch (arenaType) {
        case ArenaType::CRYSTAL_CROWN:
        case ArenaType::TRIAL_OF_CHAMPION:
            badge = GetRank(arenaType, ranking, crystalPoint);
            break;
        case ArenaType::CRYSTAL_CROWN_NEWBIE:
        case ArenaType::TRIAL_OF_NEWBIE:
            badge = GetRankNewbie(arenaType, crystalPoint);
            break;
        default:
            hasBadge = false;
            break;
    }
    if (hasBadge && m_ImgRank) {
        m_ImgRank->SetSprite(badge);
        // The native size is taken from the current sprite, so this has to follow SetSprite.
        m_ImgRank->SetNativeSize();
    }
    // Runs for every arena type, including those without a badge.
    SetValueSlider(crystalPoint);
}

std::shared_ptr<engine::Sprite> PanelPlayerArenaInfo::GetRank(ArenaType arenaType, int rank, int point) {
    return RankBadge::GetRank(arenaType, rank, point, m_ListRankData, pathIcon, iconRank, m_ImgRank.get());
}

// Does more than return a sprite: it shows or hides the image and stores the name and sprite in
// pathIcon and iconRank. Tier 4, for example, gives the name "rank_4", looked up in the atlas of
// the arena type. For a type that is neither newbie form, the sprite already held in iconRank is
// returned.
std::shared_ptr<engine::Sprite> PanelPlayerArenaInfo::GetRankNewbie(ArenaType arenaType, int point) {
    const int id = GetRankNumberId(point);
    // Ids from numNoRank upwards count as unranked: id 10 shows the badge, id 11 hides it.
    if (m_ImgRank) m_ImgRank->sceneObject()->SetActive(id < numNoRank);
    pathIcon = "rank_" + std::to_string(id);
    if (arenaType == ArenaType::TRIAL_OF_NEWBIE) {
        iconRank = Utils::LoadSprite(RankBadge::AtlasOf(arenaType), pathIcon);
        if (m_ImgRank) {
            m_ImgRank->SetSprite(iconRank);
            m_ImgRank->SetNativeSize();
            // Only this arena shrinks its badge. The scale belongs to the transform, not to the
            // sprite, so it is set separately from the native size.
            m_ImgRank->transform()->SetLocalScale(
                {kTrialNewbieBadgeScale, kTrialNewbieBadgeScale, kTrialNewbieBadgeScale});
        }
    } else if (arenaType == ArenaType::CRYSTAL_CROWN_NEWBIE) {
        // Only loads the sprite; SetPlayerInfo puts it on the image.
        iconRank = Utils::LoadSprite(RankBadge::AtlasOf(arenaType), pathIcon);
    }
    return iconRank;
}

// Searches the tiers held by DbManager, not the panel's own m_ListRankData, which is handed to
// RankBadge. The scan does not stop at the first match, so if ranges overlapped the last matching
// row would win; 0 means that no row contains the points.
int PanelPlayerArenaInfo::GetRankNumberId(int point) const {
    int id = 0;
    for (const auto& row : DbManager::GetInstance().m_ListRankData)
        if (row && row->Contains(point)) id = row->m_Id;
    return id;
}

void PanelPlayerArenaInfo::SetValueSlider(int point) {
    if (!m_SliderNextRank) return;
    const DbManager& db = DbManager::GetInstance();
    const int id = GetRankNumberId(point);
    const auto current = db.GetRankById(id);
    // Better tiers have smaller ids, so the next one up is id - 1.
    const auto next = db.GetRankById(id - 1);
    // Below the minimum of the last bar tier the bar measures progress inside the current tier;
    // from that minimum on it stays full and the text ends in m_StrMax, as in "5000/Max".
    if (point < db.GetRankById(kLastBarTierId)->m_MinPoint) {
        SetIf(m_TextPointSlider, std::to_string(point) + "/" + std::to_string(next->m_MinPoint));
        // With a current tier starting at 1000 and the next at 1500, 1200 points read "1200/1500"
        // and fill (1200 - 1000) / 500 = 0.4 of the bar. The text counts from zero, but the bar
        // counts from the start of the tier.
        const int span = next->m_MinPoint - current->m_MinPoint;
        // Two tiers starting at the same points leave nothing to divide: the bar shows full.
        const float value = span == 0 ? 1.0f : static_cast<float>(point - current->m_MinPoint) / span;
        m_SliderNextRank->SetValue(value);
        SetIf(m_TextYourRank, "Your rank: " + current->m_Name);
    } else {
        m_SliderNextRank->SetValue(1);
        SetIf(m_TextPointSlider, std::to_string(point) + "/" + m_StrMax);
    }
}

// Like the two handlers after it, does nothing until its callback has been armed.
void PanelPlayerArenaInfo::ButttonRewardClick() {
    if (m_RewardViewClick) m_RewardViewClick();
}

void PanelPlayerArenaInfo::ButtonDefensiveClick() {
    if (m_DefensiveClickCb) m_DefensiveClickCb();
}

void PanelPlayerArenaInfo::ButtonBattleRecordClick() {
    if (m_RecordClickCb) m_RecordClickCb();
}

void PanelPlayerArenaInfo::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base class receives every event first, whether or not this panel handles it.
    MonoEventHandler::ProcessKEvent(eventId, data);
    // The replies of both forms of the crown have the same layout and share the code below.
    if (eventId != DataSender::CRYSTAL_BUY_TICKET && eventId != DataSender::CRYSTAL_NEWBIE_BUY_TICKET) return;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // A reply that cannot be parsed leaves gems and tickets as they were.
    if (!reply) return;
    // [unused, tickets, gems]
    const int64_t ticket = Utils::GetListValue(reply->aLong(), 1);
    const int64_t gem = Utils::GetListValue(reply->aLong(), 2);
    GameContext& context = GameContext::GetIntance();
    // The reply's numbers are treated as new totals, so they replace the old balances instead of
    // being added to them.
    context.m_Gem = gem;
    // The ticket count is kept in the inventory and again in m_ArenaTicket; both are written
    // together so that readers of either see the same number.
    PlayerInventory::GetInstance().SetNumberItemConsumable(ItemConsumable::ITEM_KEY_ARENA_TICKET, ticket);
    context.m_ArenaTicket = ticket;
    engine::Debug::Log("----- new gem: " + std::to_string(gem));
    engine::Debug::Log("----- new ticket: " + std::to_string(ticket));
}

void PanelPlayerArenaInfo::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    Faces::Add(b, Faces::kPanel);
    b.Add<PanelPlayerArenaInfo>();
    // The paths must match the child names created below. TextPointSlider is a child of the
    // slider, hence its longer path.
    b.Ref(&PanelPlayerArenaInfo::m_TextRanking, path + "TextRanking")
        .Ref(&PanelPlayerArenaInfo::m_TextPoint, path + "TextPoint")
        .Ref(&PanelPlayerArenaInfo::m_TextBattleNum, path + "TextBattleNum")
        .Ref(&PanelPlayerArenaInfo::m_TextPower, path + "TextPower")
        .Ref(&PanelPlayerArenaInfo::m_TextName, path + "TextName")
        .Ref(&PanelPlayerArenaInfo::m_TextYourRank, path + "TextYourRank")
        .Ref(&PanelPlayerArenaInfo::m_TextPointSlider, path + "SliderNextRank/TextPointSlider")
        .Ref(&PanelPlayerArenaInfo::m_ImgRank, path + "ImgRank")
        .Ref(&PanelPlayerArenaInfo::m_Avatar, path + "PlayerAvatar")
        .Ref(&PanelPlayerArenaInfo::m_SliderNextRank, path + "SliderNextRank");
    // Receives the full path prefix, unlike the plain children, which are named relative to b.
    PlayerAvatar::BuildChild(b, path + "PlayerAvatar/", {-235, 30}, 110);
    TextChild(b, "TextName", {-60, 60}, {260, 36}, 26);
    TextChild(b, "TextPower", {-60, 20}, {260, 30}, 22);
    ImageChild(b, "ImgRank", {230, 30}, {96, 96});
    TextChild(b, "TextRanking", {120, 60}, {120, 30}, 22);
    TextChild(b, "TextPoint", {120, 20}, {120, 30}, 22);
    TextChild(b, "TextBattleNum", {120, -20}, {120, 30}, 22);
    TextChild(b, "TextYourRank", {-60, -20}, {260, 30}, 20);
    b.Child("SliderNextRank", [&](engine::TreeBuilder& slider) {
        slider.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {520, 24});
        Faces::Add(slider, Faces::kBarBack, true);
        slider.Add<engine::Slider>([](engine::Slider& bar) {
            // SetValueSlider supplies a fraction, so the bar runs from 0 to 1 whatever the points
            // of the tiers.
            bar.SetMinValue(0);
            bar.SetMaxValue(1);
            // The bar is a display only; the player must not be able to drag it.
            bar.SetInteractable(false);
        });
        FrameTemplates::ProgressBarFill(slider, path + "SliderNextRank");
        // The fill node is reached by path because it is not added by name in this method. The
        // function returns false when that node carries no image.
        slider.Link(path + "SliderNextRank/FillArea/Fill", [](engine::SceneObject* fill) {
            auto* image = fill->Get<engine::Image>();
            if (image) Faces::Set(*image, Faces::kBarFill);
            return image != nullptr;
        });
        TextChild(slider, "TextPointSlider", {0, 0}, {520, 24}, 18);
    });
    ButtonChild(b, "ButtonBattleRecord", {-200, -110}, {160, 56}, "Text");
    ButtonChild(b, "ButtonDefensive", {0, -110}, {160, 56}, "Text");
    ButtonChild(b, "ButtonReward", {200, -110}, {160, 56}, "Text");
    FrameTemplates::BindCaption(b, path + "ButtonBattleRecord/Text", "LBL_ARENA_BATTLE_RECORD");
    FrameTemplates::BindCaption(b, path + "ButtonDefensive/Text", "LBL_DEFENCE");
    FrameTemplates::BindCaption(b, path + "ButtonReward/Text", "LBL_ARENA_REWARD");
    // The click methods are bound once here, while the callbacks they run can be set or replaced
    // later without touching the template.
    FrameTemplates::BindClick(b, path + "ButtonBattleRecord", &PanelPlayerArenaInfo::ButtonBattleRecordClick);
    FrameTemplates::BindClick(b, path + "ButtonDefensive", &PanelPlayerArenaInfo::ButtonDefensiveClick);
    FrameTemplates::BindClick(b, path + "ButtonReward", &PanelPlayerArenaInfo::ButttonRewardClick);
}
