/*
 * Requests the leaderboard data on start and turns the JSON replies into two lists and the
 * own-standing line. ProcessKEvent chooses by event id: the kinds go to m_TabRank, the players to
 * m_FigureRank and the standing to m_View. The small readers at the top turn absent or unfit
 * values into 0, empty text or an empty list, so a broken reply ends as empty data and not as an
 * error.
 */
#include "arena/rank/RankSceneController.h"

#include <charconv>
#include <climits>
#include <string_view>

#include "arena/rank/RankSceneLists.h"
#include "arena/rank/RankSceneView.h"
#include "engine/Debug.h"
#include "engine/JsonIndex.h"
#include "engine/Resources.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

using engine::jsonindex::Json;
using engine::jsonindex::Value;

// The reply as a document; anything else (bad bytes, too deep, another shape) reads as null, whose
// members are all absent.
Json Read(std::string_view text) { return engine::jsonindex::Read(text).value_or(Json()); }

// The elements of the array at key; none when absent or no array.
std::vector<const Value*> ArrayAt(const Value& root, const char* key) {
    // The pointers lead into root's document, which must outlive the returned vector.
    std::vector<const Value*> items;
    const Value* array = root.is_object() ? root.member(key) : nullptr;
    if (!array || !array->is_array()) return items;
    items.reserve(array->size());
    for (const Value& item : *array) items.push_back(&item);
    return items;
}

// Reads a whole number given as a number or as text. A caller cannot tell an absent member from a
// real 0.
int IntAt(const Value& node, const char* key) {
    const Value* it = node.is_object() ? node.member(key) : nullptr;
    if (!it) return 0;
    // Whole numbers outside the 32-bit range read as 0, as a fraction does.
    if (it->is_number_unsigned()) return it->unsignedInteger() <= INT32_MAX ? static_cast<int>(it->unsignedInteger()) : 0;
    if (it->is_number_integer()) {
        const int64_t value = it->integer();
        return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : 0;
    }
    if (!it->is_string()) return 0;
    const std::string_view text = it->str();
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "42" gives 42, while "42a", " 42", an empty text and a
    // value too large for int give 0.
    return ec == std::errc() && ptr == text.data() + text.size() ? value : 0;
}

std::string TextAt(const Value& node, const char* key) {
    const Value* it = node.is_object() ? node.member(key) : nullptr;
    if (!it || it->is_null()) return {};
    // A value that is not text is written out as JSON, so a score sent as 1500 becomes "1500".
    return it->is_string() ? std::string(it->str()) : it->dump();
}

std::vector<PlayerRankInfo> PlayersOf(const Value& root) {
    std::vector<PlayerRankInfo> players;
    const auto list = ArrayAt(root, "list");
    players.reserve(list.size());
    for (const Value* node : list) {
        PlayerRankInfo info(IntAt(*node, "id"), TextAt(*node, "name"), TextAt(*node, "avatar"),
                            TextAt(*node, "sumDesc"), TextAt(*node, "likeDesc"));
        // The size before the push gives the position: 0 + 1 = 1 for the first. An element that is
        // no object still takes a place, with id 0 and empty texts, so positions follow the array.
        info.m_IndexRank = static_cast<int>(players.size()) + 1;
        players.push_back(std::move(info));
    }
    return players;
}

MyRankInfo MineOf(const Value& root, const std::vector<PlayerRankInfo>& players, int userId) {
    MyRankInfo mine;
    mine.maxLike = IntAt(root, "maxLike");
    mine.likeRemain = IntAt(root, "likeRemain");
    mine.likeRemainDesc = TextAt(root, "likeRemainDesc");
    // The first row with the id wins. Without one, index stays 0 and the row texts stay empty, but
    // the like values read above are kept.
    for (const PlayerRankInfo& player : players) {
        if (player.m_Id != userId) continue;
        mine.index = player.m_IndexRank;
        mine.sumDesc = player.m_SumDesc;
        mine.likeDesc = player.m_LikeDesc;
        break;
    }
    return mine;
}

std::string TextOf(const engine::Bytes* data) {
    return data ? std::string(data->begin(), data->end()) : std::string();
}

}  // namespace

std::vector<RankItemInfo> RankSceneController::ParseRankItem(const std::string& json) {
    std::vector<RankItemInfo> items;
    // Held in a local because the loop walks pointers into it.
    const Json root = Read(json);
    for (const Value* node : ArrayAt(root, "eventList")) {
        std::string icon = TextAt(*node, "image");
        // An absent icon is normal and not logged; only a path that fails the check is. The row
        // later loads whatever is left here.
        if (!icon.empty() && !engine::Resources::IsSafePath(icon)) {
            engine::Debug::LogWarning(kRefusedIconLog + icon);
            icon.clear();
        }
        items.emplace_back(IntAt(*node, "id"), std::move(icon), TextAt(*node, "name"));
    }
    return items;
}

std::vector<PlayerRankInfo> RankSceneController::ParsePlayerRankInfo(const std::string& json) {
    // The temporary document lives until PlayersOf returns, and the players own copies of their
    // texts.
    return PlayersOf(Read(json));
}

MyRankInfo RankSceneController::ParseMyRank(const std::string& json, int userId) {
    const Json root = Read(json);
    return MineOf(root, PlayersOf(root), userId);
}

void RankSceneController::Start() {
    MonoEventHandler::Start();
    // Without a sender nothing is requested, so no reply fills the lists.
    if (!m_DataSender) return;
    m_DataSender->BangXepHangGetStatus();
    m_DataSender->BangXepHangGetPlayerRatings();
}

void RankSceneController::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId == DataSender::GET_BANG_XEP_HANG) {
        if (m_TabRank) m_TabRank->InitData(ParseRankItem(TextOf(data)));
    } else if (eventId == DataSender::GET_LIST_PLAYER_RATINGS) {
        // One read of the reply for both the list and the own line.
        const Json root = Read(TextOf(data));
        const std::vector<PlayerRankInfo> players = PlayersOf(root);
        if (m_FigureRank) m_FigureRank->InitData(players);
        const GameContext& context = GameContext::GetIntance();
        // The name on the own line comes from the game context, not the reply, so it is shown even
        // when the player is not in the list and index is 0.
        const MyRankInfo mine = MineOf(root, players, context.m_UserId);
        if (m_View)
            m_View->GetData(mine.index, "", context.m_ScreenName, mine.sumDesc, std::to_string(mine.likeRemain),
                            mine.likeRemainDesc);
    }
}
