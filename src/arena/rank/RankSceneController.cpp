#include "arena/rank/RankSceneController.h"

#include <nlohmann/json.hpp>

#include "arena/rank/RankSceneLists.h"
#include "arena/rank/RankSceneView.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

using Json = nlohmann::json;

// The reply as an object; anything else (bad bytes, another shape) as an empty one.
Json ObjectOf(const std::string& text) {
    Json root = Json::parse(text, nullptr, false);
    return root.is_object() ? root : Json::object();
}

const Json& ArrayAt(const Json& root, const char* key) {
    static const Json kEmpty = Json::array();
    auto it = root.find(key);
    return it != root.end() && it->is_array() ? *it : kEmpty;
}

int IntAt(const Json& node, const char* key) {
    if (!node.is_object()) return 0;
    auto it = node.find(key);
    if (it == node.end()) return 0;
    if (it->is_number_integer()) {
        const auto value = it->get<int64_t>();
        return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : 0;
    }
    if (it->is_string()) {
        try {
            size_t used = 0;
            const std::string text = it->get<std::string>();
            const long long value = std::stoll(text, &used);
            return used == text.size() && value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : 0;
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

std::string TextAt(const Json& node, const char* key) {
    if (!node.is_object()) return {};
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string TextOf(const engine::Bytes* data) {
    return data ? std::string(data->begin(), data->end()) : std::string();
}

}  // namespace

std::vector<RankItemInfo> RankSceneController::ParseRankItem(const std::string& json) {
    std::vector<RankItemInfo> items;
    const Json root = ObjectOf(json);
    for (const Json& node : ArrayAt(root, "eventList")) {
        std::string icon = TextAt(node, "image");
        if (!icon.empty() && !engine::Resources::IsSafePath(icon)) {
            engine::Debug::LogWarning(kRefusedIconLog + icon);
            icon.clear();
        }
        items.emplace_back(IntAt(node, "id"), std::move(icon), TextAt(node, "name"));
    }
    return items;
}

std::vector<PlayerRankInfo> RankSceneController::ParsePlayerRankInfo(const std::string& json) {
    std::vector<PlayerRankInfo> players;
    const Json root = ObjectOf(json);
    for (const Json& node : ArrayAt(root, "list")) {
        PlayerRankInfo info(IntAt(node, "id"), TextAt(node, "name"), TextAt(node, "avatar"),
                            TextAt(node, "sumDesc"), TextAt(node, "likeDesc"));
        info.m_IndexRank = static_cast<int>(players.size()) + 1;
        players.push_back(std::move(info));
    }
    return players;
}

MyRankInfo RankSceneController::ParseMyRank(const std::string& json, int userId) {
    const Json root = ObjectOf(json);
    MyRankInfo mine;
    mine.maxLike = IntAt(root, "maxLike");
    mine.likeRemain = IntAt(root, "likeRemain");
    mine.likeRemainDesc = TextAt(root, "likeRemainDesc");
    int position = 0;
    for (const Json& node : ArrayAt(root, "list")) {
        ++position;
        if (IntAt(node, "id") != userId) continue;
        mine.index = position;
        mine.sumDesc = TextAt(node, "sumDesc");
        mine.likeDesc = TextAt(node, "likeDesc");
        break;
    }
    return mine;
}

void RankSceneController::Start() {
    MonoEventHandler::Start();
    if (!m_DataSender) return;
    m_DataSender->BangXepHangGetStatus();
    m_DataSender->BangXepHangGetPlayerRatings();
}

void RankSceneController::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId == DataSender::GET_BANG_XEP_HANG) {
        if (m_TabRank) m_TabRank->InitData(ParseRankItem(TextOf(data)));
    } else if (eventId == DataSender::GET_LIST_PLAYER_RATINGS) {
        const std::string text = TextOf(data);
        if (m_FigureRank) m_FigureRank->InitData(ParsePlayerRankInfo(text));
        const GameContext& context = GameContext::GetIntance();
        const MyRankInfo mine = ParseMyRank(text, context.m_UserId);
        if (m_View)
            m_View->GetData(mine.index, "", context.m_ScreenName, mine.sumDesc, std::to_string(mine.likeRemain),
                            mine.likeRemainDesc);
    }
}
