/*
 * Shows the attacks of a guild war and starts their replays. LoadWarLog keeps both guilds'
 * identities and requests the log; OnLog combines them with the reply to make the rows. A replay
 * reply goes to OnReplay, which builds the battle and loads the battle scene with the way back to
 * this log. As in the war history, a timer keeps the first visible row in a static index that is
 * used to scroll back on the next opening.
 */
#include "guild/PopupGuildWarLog.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildTemplates.h"
#include "guild/GuildWarScene.h"
#include "guild/war/CellGuildWarLog.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

constexpr engine::Vec2 kContentSize{900, 620};
constexpr engine::Vec2 kCellSize{840, 120};
constexpr float kRememberSeconds = 1.0f;

// Narrows by clamping instead of wrapping: 3000000000 becomes 2147483647, not a negative number.
int ToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// Registers its own reset when initialised, so the index is 0 again after engine shutdown.
int PopupGuildWarLog::IndexScrollTo = [] {
    engine::RegisterShutdownHook([] { PopupGuildWarLog::IndexScrollTo = 0; });
    return 0;
}();

PopupGuildWarLog* PopupGuildWarLog::ShowUp(int64_t clanId1, int flagClan1, const std::string& clanName1,
                                           int64_t clanId2, int flagClan2, const std::string& clanName2) {
    auto* popup = ShowPopup<PopupGuildWarLog>(kTemplatePath);
    if (popup) popup->LoadWarLog(clanId1, flagClan1, clanName1, clanId2, flagClan2, clanName2);
    return popup;
}

void PopupGuildWarLog::LoadWarLog(int64_t clanId1, int flagClan1, const std::string& clanName1,
                                  int64_t clanId2, int flagClan2, const std::string& clanName2) {
    // The guilds are stored before the request because OnLog hands them to ListFromReply together
    // with the reply. The request itself carries no guild id.
    m_ClanId1 = clanId1;
    m_FlagClan1 = flagClan1;
    m_ClanName1 = clanName1;
    m_ClanId2 = clanId2;
    m_FlagClan2 = flagClan2;
    m_ClanName2 = clanName2;
    if (auto sender = m_DataSender ? m_DataSender : GameContext::GetIntance().dataSender)
        sender->GuildWarGetBattleLog();
}

void PopupGuildWarLog::Start() {
    BasePopup::Start();
    // Both the cell filler and the timer need the list, so neither is set up without it.
    if (!m_PoolGroup) return;
    m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<CellGuildWarLog>() : nullptr;
        const auto* log = item.As<GuildWarLog>();
        // SetData runs only when the object has the cell component and the item really holds a
        // GuildWarLog.
        if (cell && log) cell->SetData(*log);
    });
    engine::Ref<PopupGuildWarLog> self(this);
    Every(kRememberSeconds, [self] {
        if (!self) return;
        const int first = self->FirstVisibleIndex();
        // The -1 of an empty view is not stored, so a log that is still loading does not wipe the
        // remembered row.
        if (first >= 0) IndexScrollTo = first;
    });
}

int PopupGuildWarLog::FirstVisibleIndex() const {
    int first = -1;
    if (!m_PoolGroup) return first;
    for (engine::SceneObject* go : m_PoolGroup->getListGoCellActive()) {
        // The cells are compared by the m_Index of the row they show, not by their place in the
        // pool, which need not follow the rows. Inactive ones are ignored since their data may be
        // old.
        auto* cell = go ? go->Get<CellGuildWarLog>() : nullptr;
        if (!cell || !go->activeSelf()) continue;
        if (first < 0 || cell->m_WarLog.m_Index < first) first = cell->m_WarLog.m_Index;
    }
    return first;
}

void PopupGuildWarLog::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::GUILD_WAR_GET_BATTLE_LOG)
        OnLog(data);
    else if (eventId == DataSender::BATTLE_REPLAY)
        OnReplay(data);
}

void PopupGuildWarLog::OnLog(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // A reply that does not parse leaves the rows already shown.
    if (!reply) return;
    engine::Debug::Log("-------- Count lst cv war log: " + std::to_string(reply->aVector().size()));
    // Each guild goes in as id, flag and name, in the order LoadWarLog received them; swapping the
    // two groups would swap the guilds in the rows.
    m_Logs = GuildWarLog::ListFromReply(*reply, {m_ClanId1, m_FlagClan1, m_ClanName1},
                                        {m_ClanId2, m_FlagClan2, m_ClanName2});
    if (!m_PoolGroup) return;
    // The rows must be in place before scrollTo can reach one of them.
    m_PoolGroup->setAdapter(std::vector<PoolItem>(m_Logs.begin(), m_Logs.end()), true);
    // The index must lie inside the new list: 9 is the last row of 10 and is scrolled to, but with
    // 9 rows it is past the end and the list stays where it is.
    if (IndexScrollTo > 0 && IndexScrollTo < static_cast<int>(m_Logs.size()))
        m_PoolGroup->scrollTo(IndexScrollTo, 0, false);
}

void PopupGuildWarLog::OnReplay(const engine::Bytes* data) {
    auto result = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!result) return;
    // If either the reply or the battle does not parse, the popup simply stays open and no scene
    // is loaded.
    auto battle = ListBattleData::Parse(*result, false);
    if (!battle) return;
    const auto& info = result->info();
    engine::Debug::Log(std::string("----- Replay info: ") + (info ? "yes" : "no"));
    // The points are attached only when info has exactly four numbers: own points, own change,
    // rival points, rival change. {1200, 15, 1180, -15} fills all four fields; any other size
    // leaves the battle without this result and the replay still starts.
    if (info && info->aLong().size() == kPointResultNumbers) {
        const auto& v = info->aLong();
        auto point = std::make_shared<ArenaPointResult>();
        point->m_MyArenaPoint = ToInt(v[0]);
        point->m_MyAreaPointAdd = ToInt(v[1]);
        point->m_RivalArenaPoint = ToInt(v[2]);
        point->m_RivalArenaPointAdd = ToInt(v[3]);
        battle->m_ArenaPointResult = point;
    }
    // Must be set before the next call, which moves the battle away. That call also names the war
    // scene and this popup's id as the place to return to.
    battle->m_IsReplay = true;
    Utils::LoadBattleScene(std::move(battle), GuildWarScene::kSceneName, PopupId::PopupGuildWarLog);
}

void PopupGuildWarLog::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupGuildWarLog::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list built below names the cell template by path, so it is registered here too.
    CellGuildWarLog::RegisterTemplate();
    RegisterDialog<PopupGuildWarLog>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupGuildWarLog::m_PoolGroup, "Content/ListLog");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildWarLog::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_WAR_LOG");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 276}, {600, 44}, 30);
            // The full path is passed although the list is a direct child of Content; it has to
            // match the one bound to m_PoolGroup above.
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListLog", {0, -30}, {kCellSize.x, 520},
                                                  kCellSize, CellGuildWarLog::kTemplatePath);
            GuildTemplates::GlyphButton(c, "ButtonClose", {420, 280}, {56, 56}, Faces::kClose);
        });
}
