#pragma once
// The text form of a decoded battle record: one line per battle, one per event (round, actor, skill,
// targets, damage, deaths and revivals, streaks) and the result. Printed by `kestrow --replay FILE`.
#include <string>
#include <vector>

class ListBattleData;

std::vector<std::string> BattleReplayLines(const ListBattleData& record);
