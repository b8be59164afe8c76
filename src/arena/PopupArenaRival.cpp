/*
 * Shows an arena's rivals in chunks taken from a manager slot in StaticData, and searches for more
 * when the slot has none left. GetNextArenaRival is the centre: the delayed opening, the refresh
 * button and an arrived search all end there, and it either fills the list or sends a search. A
 * search reply becomes a new manager in the slot of the arena it belongs to. The slots are static,
 * so chunks not yet shown outlive the popup and are used when it opens again.
 */
#include "arena/PopupArenaRival.h"

#include <memory>
#include <vector>

#include "arena/ArenaNumbers.h"
#include "arena/ArenaPlayer.h"
#include "arena/ArenaRivalManager.h"
#include "arena/CellArenaRival.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/StaticData.h"

namespace {

constexpr engine::Vec2 kContentSize{840, 680};
constexpr engine::Vec2 kCellSize{760, 110};

// Where each arena's rivals come from: its manager slot, search request and reply, and the caption of
// the rivals' points.
struct RivalSource {
    ArenaType type;
    // Points at the slot, not at the manager, so a search can replace the manager and later
    // lookups see the new one.
    std::shared_ptr<ArenaRivalManager>* manager;
    void (DataSender::*search)();
    int reply;
    // Translated once per reply and stored in each player of that reply.
    const char* captionKey;
};

const RivalSource kSources[] = {
    {ArenaType::CRYSTAL_CROWN, &StaticData::m_ArenaRivalCrystal, &DataSender::CrystalSearchRival,
     DataSender::CRYSTAL_SEARCH_OPPONENT, "LBL_POINT"},
    {ArenaType::TRIAL_OF_CHAMPION, &StaticData::m_ArenaRivalTrial, &DataSender::TrialChampSearchRival,
     DataSender::TRIAL_CHAMP_SEARCH_OPPONENT, "LBL_POINT"},
    // Any other type draws on the all-stars league.
    {ArenaType::ALL_STARS_LEAGUE, &StaticData::m_ArenaRivalAllStars, &DataSender::AllStarsLeagueSearchRival,
     DataSender::ALL_STARS_LEAGUE_SEARCH_OPPONENT, "LBL_RANK_NO_CO_LON"},
};

const RivalSource& SourceOf(ArenaType type) {
    for (const RivalSource& source : kSources)
        if (source.type == type) return source;
    // Relies on the all-stars entry staying at index 2; an entry inserted before it would change
    // the fallback.
    return kSources[2];
}

const RivalSource* SourceOfReply(int eventId) {
    for (const RivalSource& source : kSources)
        if (source.reply == eventId) return &source;
    // Unlike SourceOf there is no fallback: an event that is no search reply must not be taken for
    // an all-stars one.
    return nullptr;
}

}  // namespace

PopupArenaRival* PopupArenaRival::ShowUp(ArenaType arenaType, int /*power*/, int ticketPerBattle) {
    auto* popup = ShowPopup<PopupArenaRival>(kTemplatePath);
    if (popup) popup->SetData(arenaType, ticketPerBattle);
    return popup;
}

void PopupArenaRival::SetData(ArenaType arenaType, int ticketPerBattle) {
    m_ArenaType = arenaType;
    m_TicketPerBattle = ticketPerBattle;
    // The popup may be destroyed during the delay, so the callback holds a Ref and checks it
    // before use.
    engine::Ref<PopupArenaRival> self(this);
    After(kShowDelaySeconds, [self] {
        if (self) self->GetNextArenaRival();
    });
}

std::shared_ptr<ArenaRivalManager>& PopupArenaRival::ManagerOf(ArenaType arenaType) {
    // Returns the slot itself by reference; it may hold null until a first search has been
    // answered.
    return *SourceOf(arenaType).manager;
}

void PopupArenaRival::Start() {
    BasePopup::Start();
    if (!m_PoolGroup) return;
    engine::Ref<PopupArenaRival> self(this);
    // Type and ticket cost are read from the popup when a cell is filled, so values from a later
    // SetData apply without binding the filler again.
    m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<CellArenaRival>() : nullptr;
        const auto* player = item.As<std::shared_ptr<ArenaPlayer>>();
        if (!cell || !player || !self) return;
        cell->SetData(self->m_ArenaType, self->m_TicketPerBattle, *player);
    });
}

void PopupArenaRival::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupArenaRival::GetNextArenaRival() {
    const std::shared_ptr<ArenaRivalManager>& manager = ManagerOf(m_ArenaType);
    // No manager yet and a used-up one are handled alike. The list keeps its present rows until
    // the reply arrives, and OnSearch then calls this method again.
    if (!manager || !manager->HasNextList()) {
        SendSearch();
        return;
    }
    auto chunk = manager->GetNextList();
    if (!chunk || !m_PoolGroup) return;
    std::vector<PoolItem> rows(chunk->begin(), chunk->end());
    m_PoolGroup->setAdapter(rows, true);
}

void PopupArenaRival::SendSearch() {
    // The search is a pointer to a DataSender member, hence the raw pointer and the call through
    // ->*.
    if (DataSender* sender = m_DataSender.get()) (sender->*SourceOf(m_ArenaType).search)();
}

void PopupArenaRival::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (SourceOfReply(eventId)) OnSearch(eventId, data);
}

void PopupArenaRival::OnSearch(int eventId, const engine::Bytes* data) {
    const RivalSource* source = SourceOfReply(eventId);
    auto reply = NetworkController::ParsePb<pbdson::PbListUser>(data);
    if (!source || !reply) return;
    auto list = std::make_shared<ArenaPlayerList>();
    const std::string caption = I2LanguagesHelper::GetTranslation(source->captionKey);
    // Ranks follow the order of the reply, so its third user gets rank 3 whatever the points say.
    int rank = 1;
    for (const pbdson::PbUser& user : reply->aUser()) {
        auto player = std::make_shared<ArenaPlayer>(user);
        player->m_Rank = rank++;
        // Two different blocks are read: the first number of userInfo is the avatar frame, the
        // first number of info the points. Without the former the player keeps the frame it was
        // built with; without the latter the points become 0.
        if (user.userInfo() && !user.userInfo()->aLong().empty())
            player->m_AvatarFrameId = ArenaNumbers::Int32(user.userInfo()->aLong()[0]);
        player->m_ArenaPointCaption = caption;
        player->m_ArenaPoint =
            user.info() && !user.info()->aLong().empty() ? ArenaNumbers::Int32(user.info()->aLong()[0]) : 0;
        list->push_back(std::move(player));
    }
    // An empty result leaves the old manager in place and stops here. Going on to
    // GetNextArenaRival with nothing to show could send the next search at once, and so on with
    // each empty reply.
    if (list->empty()) return;
    auto manager = std::make_shared<ArenaRivalManager>();
    manager->SetListArenaPlayer(std::move(list));
    *source->manager = std::move(manager);
    // Takes the first chunk out of the new manager when the reply was for this popup's arena.
    GetNextArenaRival();
}

void PopupArenaRival::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list built below creates its cells from this template's path.
    CellArenaRival::RegisterTemplate();
    RegisterDialog<PopupArenaRival>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            // The pool group and the scroll view are two components found at the same path.
            b.Ref(&PopupArenaRival::m_PoolGroup, "Content/ListRival")
                .Ref(&PopupArenaRival::m_ScrollRect, "Content/ListRival")
                .Ref(&PopupArenaRival::m_TextPower, "Content/TextPower");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupArenaRival::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonRefresh", &PopupArenaRival::ButtonRefreshClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_ARENA_RIVAL_LIST");
            FrameTemplates::BindCaption(b, "Content/ButtonRefresh/Text", "LBL_REFRESH");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 306}, {600, 44}, 30);
            TextChild(c, "TextPower", {-280, 306}, {200, 40}, 22);
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListRival", {0, 0}, {kCellSize.x, 560}, kCellSize,
                                                  CellArenaRival::kTemplatePath);
            // The last argument names the caption child, which the binding above reaches as
            // Content/ButtonRefresh/Text.
            ButtonChild(c, "ButtonRefresh", {0, -305}, {200, 56}, "Text");
            ButtonChild(c, "ButtonClose", {390, 310}, {56, 56});
        });
}
