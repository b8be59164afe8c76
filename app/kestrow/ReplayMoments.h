#pragma once
// The moments of a replay worth a picture (`kestrow --replay FILE --screenshots DIR`): each battle's
// start, the first ten event starts and the result screen, named for the screenshot recorder.
#include <memory>
#include <string>
#include <vector>

class BattleData;

namespace kestrow {

class ReplayMoments {
public:
    static constexpr int kEventPictures = 10;

    // What started since the last call: "Battle1", "Battle1-Event01"..., "PopupBattleEnd".
    std::vector<std::string> TakeNew();

private:
    std::weak_ptr<BattleData> m_battle;
    int m_events = 0;  // event starts reported so far
    int m_seenIndex = 0;
    bool m_result = false;
};

}  // namespace kestrow
