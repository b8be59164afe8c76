#pragma once
// The league tables of the all-stars group stage: by rank (555) and by points (561), in one recycling
// list of top-list cells.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine
namespace pbdson {
class PbListUser;
}  // namespace pbdson
class ArenaPlayer;
class TabManager;
class VerticalPoolGroup;

class PanelTopAllStarsPlayer : public MonoEventHandler, public ITabListener {
public:
    static constexpr int TAB_BUTTON_TOP_RANK = 1;
    static constexpr int TAB_BUTTON_TOP_POINT = 2;

    // One record per user from position 1: frame from userInfo[0], points from info[pointIndex] when
    // info is there, the caption's translation; with lockMessage not empty the line-ups stay hidden.
    static std::vector<std::shared_ptr<ArenaPlayer>> ReadTop(const pbdson::PbListUser& reply,
                                                             size_t pointIndex, const char* captionKey,
                                                             const std::string& lockMessage);

    void Awake() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void OnTabActive(int tabId, int buttonTabId) override;
    void ShowTopPlayer(const std::vector<std::shared_ptr<ArenaPlayer>>& players);
    // Builds the panel on node b, at path from its template's root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_CellTemplate;
    engine::Ref<TabManager> m_TabTop;
    std::string MSG_LOCK_LINEUP_STAGE_1_16;
    std::vector<std::shared_ptr<ArenaPlayer>> m_Players;
};
