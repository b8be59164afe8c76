/*
 * Runs the guild contribution dialog as a loop of requests and replies: Start asks for the
 * ranking, and ProcessKEvent hands each reply to the handler for its event id, which redraws from
 * it. A donation reply books the reward and then requests ranking and status again, so the new
 * standing comes through the same ranking path and is not worked out locally. The coin fund is
 * separate: Init copies it from StaticData and must run again when that value changes.
 * RegisterTemplate builds the nodes and binds fields and clicks to them by path, so both halves
 * must use the same names.
 */
#include "guild/PopupGuildContribute.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "guild/CellGuildTopContribute.h"
#include "guild/GuildTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

constexpr engine::Vec2 kContentSize{820, 640};
constexpr engine::Vec2 kCellSize{700, 96};

// Puts a space after each number, so {5, 12} becomes "5 12 " with a trailing space, and an empty
// list gives an empty string. Serves the log line in OnDonate.
std::string Joined(const std::vector<int64_t>& numbers) {
    std::string text;
    for (int64_t n : numbers) text += std::to_string(n) + " ";
    return text;
}

}  // namespace

// Fills the fund label at once, without waiting for a reply. The result may be null, so callers
// have to test it.
PopupGuildContribute* PopupGuildContribute::ShowUp() {
    PopupGuildContribute* popup = ShowPopup<PopupGuildContribute>(kTemplatePath);
    if (popup) popup->Init();
    return popup;
}

void PopupGuildContribute::Init() {
    if (m_ContributionCount)
        m_ContributionCount->SetText(std::to_string(StaticData::m_TotalGuildCoinOfYourGuild));
}

void PopupGuildContribute::Start() {
    BasePopup::Start();
    // The row filler is set before the ranking request goes out, so it is in place when OnRanking
    // hands over rows. An item of another type, or an object without the cell, is left as it is.
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<CellGuildTopContribute>();
            const auto* row = item.As<GuildContributeData>();
            // The flag is false for list rows; the fixed own row in OnRanking passes true.
            if (cell && row) cell->InitData(*row, false);
        });
    if (m_DataSender) m_DataSender->GuildContributeRanking();
}

void PopupGuildContribute::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::GUILD_CONTRIBUTE_DONATE)
        OnDonate(data);
    else if (eventId == DataSender::GUILD_CONTRIBUTE_RANKING)
        OnRanking(data);
}

// Both donate buttons end here. The outcome is handled in OnDonate when the reply arrives, while
// the touch block lasts a fixed kBlockSeconds (0.7) and does not depend on that reply.
void PopupGuildContribute::Donate(int pelk) {
    if (m_DataSender) m_DataSender->GuildContributeDonate(pelk);
    PopupBlockTouch::ShowUp(kBlockSeconds);
}

void PopupGuildContribute::OnDonate(const engine::Bytes* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // A reply that can't be parsed ends here, before any reward is booked or success is shown.
    if (!v) return;
    engine::Debug::Log("---- Guild donate: " + Joined(v->aLong()));
    // The whole list is the reward here, unlike the hall's roll call reply, whose first four
    // numbers are not part of it.
    BonusModel::ParseBonusReceived(v->aLong(), true);
    Toast::ShowToast("Success!!");
    if (!m_DataSender) return;
    m_DataSender->GuildContributeRanking();
    m_DataSender->GuildContributeStatus();
}

// Needs no popup instance. An unreadable reply and a list without users both give an empty vector,
// so the caller treats them alike.
std::vector<GuildContributeData> PopupGuildContribute::ReadRanking(const engine::Bytes* data) {
    std::vector<GuildContributeData> rows;
    auto list = NetworkController::ParsePb<pbdson::PbListUser>(data);
    if (!list) return rows;
    for (const pbdson::PbUser& user : list->aUser()) {
        GuildContributeData row;
        // The rank comes from the rows stored so far, so it must be set before push_back: the
        // first user gets 0 + 1 = 1. Equal points still give different ranks.
        row.m_Rank = static_cast<int>(rows.size()) + 1;
        row.m_UserId = user.id();
        row.m_UserName = user.name();
        row.m_UserLevel = user.level();
        const auto& avatar = user.avatar();
        // The avatar list is positional, type first and key second, and either may be absent: {3}
        // gives type 3 and key 0.
        row.m_UserTypeAvatar = avatar.size() > 0 ? avatar[0] : 0;
        row.m_UserAvatarKey = avatar.size() > 1 ? avatar[1] : 0;
        const auto& info = user.info();
        // Points are the first number of the info block. A user without that block, or with an
        // empty list in it, counts as 0 points and still gets a row.
        row.m_Point = info && !info->aLong().empty() ? static_cast<int>(info->aLong()[0]) : 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

void PopupGuildContribute::OnRanking(const engine::Bytes* data) {
    // Without data the last ranking stays on screen; a reply that fails to parse is shown as an
    // empty ranking instead.
    if (!data) return;
    m_Ranking = ReadRanking(data);
    const bool empty = m_Ranking.empty();
    if (m_ScrollData) m_ScrollData->SetActive(!empty);
    if (m_GoTexEmpty) m_GoTexEmpty->SetActive(empty);
    if (m_CellMe) {
        if (empty) {
            m_CellMe->sceneObject()->SetActive(false);
        } else {
            m_CellMe->sceneObject()->SetActive(true);
            const int64_t me = GameContext::GetIntance().m_UserId;
            // The own row is taken from the same data as the list, so its rank and points agree
            // with the player's entry there.
            for (const GuildContributeData& row : m_Ranking)
                if (row.m_UserId == me) {
                    m_CellMe->InitData(row, true);
                    break;
                }
        }
    }
    // An empty ranking leaves the adapter untouched, as the list has already been hidden above.
    if (empty || !m_PoolGroup) return;
    // Each row is wrapped in a PoolItem of GuildContributeData, the type the filler in Start asks
    // for.
    m_PoolGroup->setAdapter(std::vector<PoolItem>(m_Ranking.begin(), m_Ranking.end()), true);
}

void PopupGuildContribute::ButtonHelpClick() {
    PopupHelp::showYourselfWithKey("key_help_guild_contribution");
}

void PopupGuildContribute::ButtonCloseClick() { ClosePopup(); }

void PopupGuildContribute::RegisterTemplate() {
    using namespace DialogTemplates;
    CellGuildTopContribute::RegisterTemplate();
    RegisterDialog<PopupGuildContribute>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            // m_PoolGroup and m_ScrollData name the same node, one as the component that is fed
            // rows, the other as the object that is switched on and off.
            b.Ref(&PopupGuildContribute::m_PoolGroup, "Content/ScrollData")
                .Ref(&PopupGuildContribute::m_ScrollData, "Content/ScrollData")
                .Ref(&PopupGuildContribute::m_ContributionCount, "Content/ContributionCount")
                .Ref(&PopupGuildContribute::m_CellMe, "Content/CellMe")
                .Ref(&PopupGuildContribute::m_GoTexEmpty, "Content/TextEmpty");
            FrameTemplates::BindClick(b, "Content/ButtonDonate1", &PopupGuildContribute::ButtonDonate1Click);
            FrameTemplates::BindClick(b, "Content/ButtonDonate2", &PopupGuildContribute::ButtonDonate2Click);
            FrameTemplates::BindClick(b, "Content/ButtonHelp", &PopupGuildContribute::ButtonHelpClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildContribute::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_CONTRIBUTE");
            FrameTemplates::BindCaption(b, "Content/TextEmpty", "LBL_GUILD_NO_CONTRIBUTION");
            FrameTemplates::BindCaption(b, "Content/ButtonDonate1/Text", "LBL_GUILD_DONATE_100");
            FrameTemplates::BindCaption(b, "Content/ButtonDonate2/Text", "LBL_GUILD_DONATE_1000");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 290}, {600, 44}, 30);
            TextChild(c, "ContributionCount", {0, 240}, {400, 40}, 26);
            VerticalPoolGroupTemplates::ListChild(c, "Content/ScrollData", {0, 20}, {kCellSize.x, 360},
                                                  kCellSize, CellGuildTopContribute::kTemplatePath);
            // Shares the list's position, because OnRanking shows either the list or this text.
            TextChild(c, "TextEmpty", {0, 20}, {500, 40}, 24);
            // The own row is a fixed child outside the pool. It uses the cell's own BuildParts, so
            // it has the same parts as the list rows.
            c.Child("CellMe", [](engine::TreeBuilder& me) {
                Centred(me, {0, -210}, kCellSize);
                me.Add<engine::Image>([](engine::Image& image) {
                      Faces::Set(image, Faces::kCell);
                  }).Add<CellGuildTopContribute>();
                CellGuildTopContribute::BuildParts(me, "Content/CellMe/");
            });
            ButtonChild(c, "ButtonDonate1", {-160, -285}, {220, 56}, "Text");
            ButtonChild(c, "ButtonDonate2", {160, -285}, {220, 56}, "Text");
            GuildTemplates::GlyphButton(c, "ButtonHelp", {-370, 290}, {50, 50}, Faces::kHelp);
            GuildTemplates::GlyphButton(c, "ButtonClose", {380, 290}, {56, 56}, Faces::kClose);
        });
}
