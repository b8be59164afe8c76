#pragma once
// The built-in templates of the battle's result, detail, between-battle, HUD and info screens, and the
// skeletons they name. RegisterAll puts them in place (the app at start, tests in their set-up).
namespace BattleScreenTemplates {

inline constexpr const char* kSpineResultBattle = "Spine/Battle/ResultBattle";
inline constexpr const char* kSpineRecommend = "Spine/Battle/Recommend";
inline constexpr const char* kSpineVs = "Spine/Battle/BattleVs";
inline constexpr const char* kSpineBadge = "Spine/Battle/BadgeWinLose";
inline constexpr const char* kSpineGift = "Spine/SelectReward/Gift";
inline constexpr const char* kCellDetailBattle = "Prefabs/Battle/CellDetailBattle";

void RegisterAll();

}  // namespace BattleScreenTemplates
