#pragma once
// The player's own arena panel: rank badge, points bar, attacks left, and the record, defence and reward
// buttons the arena scene arms. Handles the ticket purchase replies 332 and 1024.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaType.h"
#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
class TreeBuilder;
}  // namespace engine
class PlayerAvatar;
class RankData;

class PanelPlayerArenaInfo : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    static constexpr int numNoRank = 11;
    // The tier whose minimum ends the bar: from its points on the bar is full.
    static constexpr int kLastBarTierId = 3;

    // Builds the panel on node b, which lies at path from its template's root ("" or ending in "/"):
    // the scenes that show it place it in their own templates.
    static void Build(engine::TreeBuilder& b, const std::string& path = "");

    void SetPlayerInfo(ArenaType arenaType, int ranking, int64_t power, int crystalPoint, int numberAttack,
                       int maxNumberAttack);
    std::shared_ptr<engine::Sprite> GetRank(ArenaType arenaType, int rank, int point);
    std::shared_ptr<engine::Sprite> GetRankNewbie(ArenaType arenaType, int point);
    int GetRankNumberId(int point) const;
    void SetValueSlider(int point);

    void ButttonRewardClick();
    void ButtonDefensiveClick();
    void ButtonBattleRecordClick();

    engine::Ref<engine::Text> m_TextRanking;
    engine::Ref<engine::Text> m_TextPoint;
    engine::Ref<engine::Text> m_TextBattleNum;
    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextYourRank;
    engine::Ref<engine::Text> m_TextPointSlider;
    engine::Ref<engine::Image> m_ImgRank;
    engine::Ref<PlayerAvatar> m_Avatar;
    engine::Ref<engine::Slider> m_SliderNextRank;
    std::vector<std::shared_ptr<RankData>> m_ListRankData;
    std::string pathIcon;
    std::shared_ptr<engine::Sprite> iconRank;
    std::string m_StrMax = "Max";
    std::function<void()> m_RecordClickCb;
    std::function<void()> m_DefensiveClickCb;
    std::function<void()> m_RewardViewClick;
};
