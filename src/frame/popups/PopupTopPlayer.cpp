/*
 * Requests a ranking by type and turns the server's user lists into leaderboard rows. LoadData
 * stores the type, looks up its entry in kRankings for the title and the request, and sends that
 * request. Replies come back through ProcessKEvent, which picks a handler by event id; each
 * handler parses the message, builds TopPlayer rows and hands them to the pooled list, the own
 * cell or both. The handlers for 124 and 125 look the entry up again by m_TopType, so LoadData has
 * to run before a reply is shown.
 */
#include "frame/popups/PopupTopPlayer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/CellTopPlayer.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/TopPlayer.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"

namespace {

// Which DataSender call LoadData makes. TopPlayer passes the ranking type along; the two
// last-season calls take no argument.
enum class Request { None, TopPlayer, CrystalLastSeason, TrialChampLastSeason };
// How a row shows the player's progress number p.
enum class ValueForm { None, CampaignGate, Decimal };

// Everything that differs between ranking types, so that a new type needs an entry in kRankings
// and, if it is fetched in a new way, a new Request.
struct Ranking {
    int type;
    const char* titleKey;  // translated, then titleText appended; none: titleText alone
    // Must not be null, since LoadData appends it to a std::string; an entry without fixed text
    // uses "".
    const char* titleText;
    Request request;
    // Null gives an empty caption. The last-season entries leave it null because ShowLastSeason
    // uses LBL_POINT for its rows.
    const char* captionKey;  // the caption of the value in rows of 124 and 125
    ValueForm value;
};

// Searched by type, so the order of entries does not matter. TOP_TOWER2 shows the translation of
// LBL_TOP_TOWER followed by " 2", TOP_TOWER shows its fixed text alone, and TOP_GUILD_MILL has an
// empty title and sends nothing.
constexpr Ranking kRankings[] = {
    {PopupTopPlayer::TOP_CAMPAINGN, "LBL_TOP_CAMPAIGN", "", Request::TopPlayer, "LBL_CAMPAIGN_GATE",
     ValueForm::CampaignGate},
    {PopupTopPlayer::TOP_DUNGEON, "LBL_TOP_ISLAND_CAKE", "", Request::TopPlayer, "LBL_CAMPAIGN_GATE",
     ValueForm::Decimal},
    {PopupTopPlayer::TOP_TOWER, nullptr, "Top Magic Tree Players", Request::TopPlayer, "LBL_FLOOR",
     ValueForm::Decimal},
    {PopupTopPlayer::TOP_GUILD_MILL, nullptr, "", Request::None, nullptr, ValueForm::None},
    {PopupTopPlayer::TOP_CRYSTAL_CROWN_LAST_SEASON, "LBL_TOP_CRYSTAL_CROWN_LAST_SEASON", "",
     Request::CrystalLastSeason, nullptr, ValueForm::None},
    {PopupTopPlayer::TOP_TRIAL_CHAMPION_LAST_SEASON, "LBL_TOP_TRIAL_CHAMPION_LAST_SEASON", "",
     Request::TrialChampLastSeason, nullptr, ValueForm::None},
    {PopupTopPlayer::TOP_TOWER2, "LBL_TOP_TOWER", " 2", Request::TopPlayer, "LBL_FLOOR", ValueForm::Decimal},
};
// Type 1 and unknown types.
constexpr Ranking kNoRanking{-1, nullptr, "", Request::None, nullptr, ValueForm::None};

// The reference stays valid for the whole run, as both the table and the fallback are constants at
// namespace scope.
const Ranking& RankingOf(int type) {
    for (const Ranking& r : kRankings)
        if (r.type == type) return r;
    return kNoRanking;
}

// Accepts null, so that table entries can leave out a title or caption.
std::string Translated(const char* key) {
    return key ? I2LanguagesHelper::GetTranslation(key) : std::string();
}

// A missing vector and an empty one give the same result, which keeps front() from being called on
// an empty list.
std::optional<int64_t> FirstNumber(const std::optional<pbdson::CommonVector>& v) {
    if (!v || v->aLong().empty()) return std::nullopt;
    return v->aLong().front();
}
// For a vector with a single number this is the same value as FirstNumber.
std::optional<int64_t> LastNumber(const std::optional<pbdson::CommonVector>& v) {
    if (!v || v->aLong().empty()) return std::nullopt;
    return v->aLong().back();
}

// The first number of info: the progress or the points; 0 without one.
int Progress(const pbdson::PbUser& user) {
    return static_cast<int32_t>(FirstNumber(user.info()).value_or(0));
}

std::string ValueText(ValueForm form, int progress) {
    switch (form) {
        case ValueForm::CampaignGate:
            // Splits the progress into tens, counted from 1, and the remaining digit: 37 gives
            // "4_7", 40 gives "5_0" and 0 gives "1_0".
            return std::to_string(progress / 10 + 1) + "_" + std::to_string(progress % 10);
        case ValueForm::Decimal:
            return std::to_string(progress);
        case ValueForm::None:
            break;
    }
    return {};
}

// The row of a player; the caller picks the frame number, the caption and the value.
TopPlayer Row(const pbdson::PbUser& user, int rank, std::optional<int64_t> frame, std::string caption,
              std::string value) {
    const auto& avatar = user.avatar();
    const auto& clan = user.clanInfo();
    // The first two avatar entries are both optional and fall back to 0; a player without a clan,
    // or whose clan has no texts, gets an empty clan name.
    return TopPlayer(rank, user.name(), avatar.size() > 0 ? avatar[0] : 0, avatar.size() > 1 ? avatar[1] : 0,
                     user.level(), clan && !clan->aString().empty() ? clan->aString().front() : std::string(),
                     static_cast<int32_t>(frame.value_or(0)), std::move(caption), std::move(value));
}

// Used for the list and for the own row alike, so both show the same caption and value form. The
// frame number is the first of userInfo here, but the last in ShowLastSeason.
TopPlayer RankingRow(const Ranking& ranking, const pbdson::PbUser& user, int rank) {
    return Row(user, rank, FirstNumber(user.userInfo()), Translated(ranking.captionKey),
               ValueText(ranking.value, Progress(user)));
}

// Shared by the list's width, its cells and the own cell above it, which keeps them aligned.
constexpr engine::Vec2 kContentSize{760, 600};
constexpr engine::Vec2 kCellSize{680, 104};

}  // namespace

PopupTopPlayer* PopupTopPlayer::ShowUp(int topType) {
    PopupTopPlayer* popup = ShowPopup<PopupTopPlayer>(kTemplatePath);
    if (popup) popup->LoadData(topType);
    return popup;
}

void PopupTopPlayer::LoadData(int topType) {
    m_TopType = topType;
    const Ranking& ranking = RankingOf(topType);
    if (m_TextTitle) m_TextTitle->SetText(Translated(ranking.titleKey) + ranking.titleText);
    // The title is already set at this point, so without a sender the popup still shows which
    // ranking it stands for, with no rows.
    if (!m_DataSender) return;
    switch (ranking.request) {
        case Request::TopPlayer:
            m_DataSender->RequestTopPlayer(topType);
            break;
        case Request::CrystalLastSeason:
            m_DataSender->CrystalTopPlayerLastSeason();
            break;
        case Request::TrialChampLastSeason:
            m_DataSender->TrialChampTopPlayerLastSeason();
            break;
        case Request::None:
            break;
    }
}

void PopupTopPlayer::ButtonCloseClicked() { engine::Destroy(sceneObject()); }

void PopupTopPlayer::Start() {
    BasePopup::Start();
    // Stays hidden until a reply brings the player's own data; ShowMyRow and ShowLastSeason turn
    // it on.
    if (m_PrefabCellTop) m_PrefabCellTop->sceneObject()->SetActive(false);
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<CellTopPlayer>();
            const auto* row = item.As<TopPlayer>();
            // Both checks are needed: the object may lack the cell component, and the item may
            // hold another type than TopPlayer.
            if (cell && row) cell->SetData(*row);
        });
}

void PopupTopPlayer::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::REQUEST_TOP_PLAYER:
            ShowRanking(data);
            break;
        case DataSender::REQUEST_TOP_MY_RANK:
            ShowMyRow(data);
            break;
        case DataSender::CRYSTAL_TOP_PLAYER_LAST_SEASON:
        // Both replies carry the own row and the list in one message, so one handler serves them.
        case DataSender::TRIAL_CHAMP_TOP_PLAYER_LAST_SEASON:
            ShowLastSeason(data);
            break;
        default:
            break;
    }
}

void PopupTopPlayer::ShowRanking(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::PbListUser>(data);
    // A message that does not parse leaves the rows shown so far in place.
    if (!list) return;
    // The reply is not asked for its type; caption and value form follow the type last given to
    // LoadData.
    const Ranking& ranking = RankingOf(m_TopType);
    std::vector<PoolItem> rows;
    rows.reserve(list->aUser().size());
    int rank = 1;
    // The rank is the position in the reply, counted from 1, so the server's order is kept as it
    // is.
    for (const auto& user : list->aUser()) rows.emplace_back(RankingRow(ranking, user, rank++));
    if (m_PoolGroup) m_PoolGroup->setAdapter(rows, true);
}

void PopupTopPlayer::ShowMyRow(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::PbListUser>(data);
    if (!list) return;
    // A reply without own data leaves the own cell as it was, hidden if nothing has filled it yet.
    if (!list->myInfo()) {
        engine::Debug::Log("------- NULL INFO TOP ME");
        return;
    }
    if (!m_PrefabCellTop) return;
    m_PrefabCellTop->sceneObject()->SetActive(true);
    // The rank comes from the reply's myRank, since the player need not be among the listed users.
    m_PrefabCellTop->SetData(RankingRow(RankingOf(m_TopType), *list->myInfo(), list->myRank()));
}

void PopupTopPlayer::ShowLastSeason(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::PbListUser>(data);
    if (!list) return;
    const std::string caption = I2LanguagesHelper::GetTranslation("LBL_POINT");
    const auto& users = list->aUser();
    // Entry 0 is the player's own row; the others are ranked from 1.
    std::vector<PoolItem> rows;
    // Starts at 1 to skip the own entry, and the index doubles as the rank: 4 users give 3 rows
    // ranked 1 to 3. With one user or none the loop does not run and the list is empty.
    for (size_t i = 1; i < users.size(); ++i)
        rows.emplace_back(Row(users[i], static_cast<int>(i), LastNumber(users[i].userInfo()), caption,
                              std::to_string(Progress(users[i]))));
    if (m_PrefabCellTop) {
        // An empty reply hides the own cell, even if an earlier one had filled it; the check below
        // also guards the access to users[0].
        m_PrefabCellTop->sceneObject()->SetActive(!users.empty());
        if (!users.empty())
            m_PrefabCellTop->SetData(Row(users[0], list->myRank(), LastNumber(users[0].userInfo()), caption,
                                         std::to_string(Progress(users[0]))));
    }
    if (m_PoolGroup) m_PoolGroup->setAdapter(rows, true);
}

void PopupTopPlayer::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list built below loads this cell by its template path, so the cell has to be registered
    // by the time that builder runs.
    CellTopPlayer::RegisterTemplate();
    RegisterDialog<PopupTopPlayer>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupTopPlayer::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupTopPlayer::m_PrefabCellTop, "Content/CellTopPlayer")
                .Ref(&PopupTopPlayer::m_PoolGroup, "Content/ListTop");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupTopPlayer::ButtonCloseClicked);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 266}, {600, 44}, 30);
            c.Child("CellTopPlayer", [](engine::TreeBuilder& own) {
                own.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 180}, kCellSize);
                // The prefix is the cell's own path in this dialog and has to follow it if the
                // cell is renamed or moved.
                CellTopPlayer::Build(own, "Content/CellTopPlayer/");
            });
            c.Child("ListTop", [](engine::TreeBuilder& list) {
                list.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {kCellSize.x, 420});
                list.Add<engine::ScrollView>([](engine::ScrollView& s) { s.SetHorizontal(false); });
                list.Ref(&engine::ScrollView::content, "Content/ListTop/Viewport/Content")
                    .Ref(&engine::ScrollView::viewport, "Content/ListTop/Viewport");
                // A cell of 104 plus a gap of 8 makes 112 per row, so the 420 high list has room
                // for three whole rows and part of a fourth.
                list.Add<VerticalPoolGroup>([](VerticalPoolGroup& g) {
                    g.m_CellSize = kCellSize;
                    g.m_Spacing = {0, 8};
                    g.m_CellPrefabs = {engine::Resources::LoadTemplate(CellTopPlayer::kTemplatePath)};
                });
                list.Ref(&VerticalPoolGroup::m_ScrollRect, "Content/ListTop");
                list.Child("Viewport", [](engine::TreeBuilder& viewport) {
                    viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                    viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                    viewport.Add<engine::Mask>();
                    viewport.Child("Content", [](engine::TreeBuilder& content) {
                        // Spans the viewport's width and hangs from its top edge, starting with no
                        // height.
                        content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                    });
                });
            });
            ButtonChild(c, "ButtonClose", {350, 270}, {56, 56});
        });
}
