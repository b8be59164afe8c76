/*
 * Shows one of two league tables at a time in a single pooled list. A tab press empties the list
 * and sends the request for that tab. The reply comes back through ProcessKEvent, which has
 * ReadTop turn it into player records and hands them to ShowTopPlayer. Awake binds the cell
 * callback and the tab listener before it activates the rank tab, so both are in place for
 * whatever that activation triggers.
 */
#include "arena/PanelTopAllStarsPlayer.h"

#include "arena/AllStarsLeagueScene.h"
#include "arena/ArenaNumbers.h"
#include "arena/ArenaPlayer.h"
#include "arena/CellTopArena.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"

namespace {
// Used for both the cell template and the list, so the row size stays the same in the two places.
constexpr engine::Vec2 kCellSize{520, 90};
}  // namespace

std::vector<std::shared_ptr<ArenaPlayer>> PanelTopAllStarsPlayer::ReadTop(const pbdson::PbListUser& reply,
                                                                          size_t pointIndex,
                                                                          const char* captionKey,
                                                                          const std::string& lockMessage) {
    std::vector<std::shared_ptr<ArenaPlayer>> players;
    const std::string caption = I2LanguagesHelper::GetTranslation(captionKey);
    int rank = 1;
    for (const pbdson::PbUser& user : reply.aUser()) {
        auto player = std::make_shared<ArenaPlayer>(user);
        // Without a first userInfo value the frame id stays as the ArenaPlayer constructor left
        // it.
        if (user.userInfo() && !user.userInfo()->aLong().empty())
            player->m_AvatarFrameId = ArenaNumbers::Int32(user.userInfo()->aLong()[0]);
        if (user.info()) {
            const auto& info = user.info()->aLong();
            // A vector too short for the index gives 0 points: with pointIndex 1 and a single
            // value, 1 < 1 is false. Without info the points are not touched at all.
            player->m_ArenaPoint = pointIndex < info.size() ? ArenaNumbers::Int32(info[pointIndex]) : 0;
        }
        // The rank is counted, not read from the message, so the order of the reply decides it:
        // the third user gets 3.
        player->m_Rank = rank++;
        player->m_ArenaPointCaption = caption;
        if (!lockMessage.empty()) player->DisableShowingPlayerLineup(lockMessage);
        players.push_back(std::move(player));
    }
    return players;
}

void PanelTopAllStarsPlayer::Awake() {
    MonoEventHandler::Awake();
    MSG_LOCK_LINEUP_STAGE_1_16 = I2LanguagesHelper::GetTranslation("MSG_LOCK_LINE_UP_1_16");
    if (m_CellTemplate) m_CellTemplate->SetActive(false);
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellTopArena>() : nullptr;
            const auto* player = item.As<std::shared_ptr<ArenaPlayer>>();
            if (!cell || !player) return;
            go->SetActive(true);
            cell->SetData(*player, ArenaType::ALL_STARS_LEAGUE);
        });
    if (m_TabTop) {
        // The listener has to be set before SetTabActive, or the first activation would find none.
        // The cast picks the ITabListener base of this object.
        m_TabTop->m_Listener = static_cast<ITabListener*>(this);
        m_TabTop->SetTabActive(TAB_BUTTON_TOP_RANK);
    }
}

void PanelTopAllStarsPlayer::OnTabActive(int, int buttonTabId) {
    // Clears the rows first, so those of the previous tab don't stand under the new one while the
    // request is under way.
    ShowTopPlayer({});
    if (!m_DataSender) return;
    if (buttonTabId == TAB_BUTTON_TOP_RANK)
        m_DataSender->AllStarsLeagueTopPlayerByRank();
    else if (buttonTabId == TAB_BUTTON_TOP_POINT)
        m_DataSender->AllStarsLeagueTopPlayerByPoint();
}

void PanelTopAllStarsPlayer::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    const bool byRank = eventId == DataSender::ALL_STARS_LEAGUE_TOP_PLAYER_BY_RANK;
    if (!byRank && eventId != DataSender::ALL_STARS_LEAGUE_TOP_PLAYER_BY_POINT) return;
    auto reply = NetworkController::ParsePb<pbdson::PbListUser>(data);
    if (!reply) return;
    // With no scene instance locked is false, and ReadTop then gets an empty message and leaves
    // the line-ups open.
    const AllStarsLeagueScene* scene = AllStarsLeagueScene::Instance;
    const bool locked = scene && scene->IsOnPrepareLineUpForTop16();
    // The rank table reads value 0 of info and the point table value 1, each with its own caption.
    ShowTopPlayer(ReadTop(*reply, byRank ? 0 : 1, byRank ? "LBL_RANK_NO_CO_LON" : "LBL_POINT",
                          locked ? MSG_LOCK_LINEUP_STAGE_1_16 : std::string()));
}

void PanelTopAllStarsPlayer::ShowTopPlayer(const std::vector<std::shared_ptr<ArenaPlayer>>& players) {
    // The records are kept in m_Players, and the pool gets one item for each, in the same order.
    m_Players = players;
    if (m_PoolGroup) m_PoolGroup->setAdapter(std::vector<PoolItem>(m_Players.begin(), m_Players.end()), true);
}

void PanelTopAllStarsPlayer::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>().Add<PanelTopAllStarsPlayer>();
    // Reference paths count from the template's root and so carry the prefix, while the names
    // given to TextChild and Child are relative to b and don't. With path "Content/" the list is
    // bound as "Content/ListTop".
    b.Ref(&PanelTopAllStarsPlayer::m_PoolGroup, path + "ListTop")
        .Ref(&PanelTopAllStarsPlayer::m_CellTemplate, path + "CellTemplate")
        .Ref(&PanelTopAllStarsPlayer::m_TabTop, path + "TabTop");
    TabTemplates::TabBarChild(
        b, path + "TabTop", {0, 250}, {520, 56}, {250, 50},
        {{"TabRank", TAB_BUTTON_TOP_RANK, -130}, {"TabPoint", TAB_BUTTON_TOP_POINT, 130}});
    TextChild(b, "TabRankCaption", {-130, 250}, {250, 50}, 22);
    TextChild(b, "TabPointCaption", {130, 250}, {250, 50}, 22);
    // The same two keys go to ReadTop in ProcessKEvent, so a tab and the point caption of its rows
    // read alike.
    FrameTemplates::BindCaption(b, path + "TabRankCaption", "LBL_RANK_NO_CO_LON");
    FrameTemplates::BindCaption(b, path + "TabPointCaption", "LBL_POINT");
    b.Child("CellTemplate", [](engine::TreeBuilder& t) { Centred(t, {0, 0}, kCellSize); });
    VerticalPoolGroupTemplates::ListChild(b, path + "ListTop", {0, -30}, {kCellSize.x, 480}, kCellSize,
                                          CellTopArena::kTemplatePath);
}
