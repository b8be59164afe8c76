#pragma once
// Replies of the all-stars league for the tests: a match vector laid out as 564 and 563 carry it, the
// bracket reply, and the pictures of the atlas the bracket views show.
#include <memory>
#include <string>
#include <vector>

#include "arena/AllStarsMatchViews.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"

namespace allstarstest {

struct MatchRow {
    int64_t battleId = 0;
    int win1 = 0;
    std::string name1 = "Ann", name2 = "Bo";
    std::vector<std::string> avatarTexts{};  // texts 4 and 5 when given
    int server1 = 12;
};

inline pbdson::CommonVector Match(const MatchRow& m) {
    pbdson::CommonVector v;
    v.aLong() = {m.battleId, 501, 9000, m.server1,          1, 7, 3, 60, m.win1, 502, 8000, 4, 1,
                 8,          0,   61,   m.win1 == 2 ? 1 : 2};
    v.aString() = {m.name1, "Guild A", m.name2, "Guild B"};
    v.aString().insert(v.aString().end(), m.avatarTexts.begin(), m.avatarTexts.end());
    return v;
}

// 564 with count matches: the first `played` played (player 1 winning), the others to come; bets[k] the
// bet of match k when given.
inline engine::Bytes Bracket(int count, int played, int64_t countdown = 500, std::vector<int64_t> bets = {}) {
    pbdson::ListCommonVector list;
    pbdson::CommonVector head;
    head.aLong() = {countdown};
    list.aVector().push_back(head);
    for (int k = 0; k < count; ++k) {
        MatchRow row;
        row.battleId = k < played ? 7000 + k : 0;
        row.win1 = k < played ? 2 : 0;
        row.name1 = "P" + std::to_string(2 * k);
        row.name2 = "P" + std::to_string(2 * k + 1);
        list.aVector().push_back(Match(row));
        pbdson::CommonVector bet;
        bet.aLong() = {static_cast<size_t>(k) < bets.size() ? bets[static_cast<size_t>(k)] : 0};
        list.aVector().push_back(bet);
    }
    return NetworkController::Selialize(list);
}

inline void RegisterPictures() {
    auto atlas = std::make_shared<engine::SpriteAtlas>(AllStarsPictures::kAtlas);
    for (const char* name :
         {AllStarsPictures::kWin, AllStarsPictures::kLose, AllStarsPictures::kBetBackground,
          AllStarsPictures::kBetBackgroundAfterBet, AllStarsPictures::kSicbo, AllStarsPictures::kBetPlaced}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->SetName(name);
        atlas->Add(sprite);
    }
    engine::Resources::Register<engine::SpriteAtlas>(std::string("SpriteAtlas/") + AllStarsPictures::kAtlas,
                                                     atlas);
}

inline std::string SpriteOf(const engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name() : "";
}

}  // namespace allstarstest
