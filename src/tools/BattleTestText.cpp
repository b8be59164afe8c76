/*
 * Turns the one-line team text into heroes by repeated splitting: Fill cuts at "/", the two
 * fillers cut at "~" and "-", and Numbers cuts at "," and parses. Pictures must go first, because
 * each one creates the hero record that a statistics entry later looks up by its position. A
 * refused entry is logged and passed up as false, and nothing already filled is undone.
 */
#include "tools/BattleTestText.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "state/models/HeroModel.h"
#include "tools/BattleHeroTest.h"

namespace BattleTestText {

namespace {

// Gives one piece more than there are separators, so "1,,2" gives "1", "" and "2", and an empty
// text gives one empty piece. The pieces are views into text and hold only while it lives.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// A whole 32-bit number with optional blanks around it and an optional "+".
bool ParseInt(std::string_view s, int& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    // from_chars takes no leading "+", hence its removal above, and it stops at the first foreign
    // character: "12a" reads 12 but fails the end check. A number too large for int fails through
    // ec.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// The entry's numbers; false when one is not a whole number or the count is outside [least, most].
bool Numbers(std::string_view entry, size_t least, size_t most, std::vector<int>& out) {
    out.clear();
    for (std::string_view piece : Split(entry, ',')) {
        int v = 0;
        // The count is tested before the push, so with most at 18 the nineteenth value ends the
        // loop.
        if (!ParseInt(piece, v) || out.size() == most) return false;
        out.push_back(v);
    }
    return out.size() >= least;
}

bool Refuse(const char* why, std::string_view entry) {
    engine::Debug::LogError(std::string("BattleTestV2: ") + why + ": \"" + std::string(entry) + "\"");
    return false;
}

bool FillPictures(std::string_view part, Target& target) {
    const auto teams = Split(part, '~');
    std::vector<int> values;
    for (size_t side = 0; side < std::min<size_t>(teams.size(), 2); ++side)
        for (std::string_view entry : Split(teams[side], '-')) {
            if (!Numbers(entry, kPictureValues, SIZE_MAX, values))
                return Refuse("a picture entry that does not fit", entry);
            if (!target.AddHero(static_cast<int>(side), PictureModel(values.data())))
                return Refuse("a picture entry for a full team", entry);
        }
    return true;
}

bool FillStats(std::string_view part, Target& target) {
    const auto teams = Split(part, '~');
    std::vector<int> values;
    for (size_t t = 0; t < teams.size(); ++t) {
        const int side = t == 0 ? 0 : 1;
        // k starts again at 0 for each team text, so a third one writes over what the second gave
        // side 1. An empty team text still holds one empty entry, which Numbers refuses.
        size_t k = 0;
        for (std::string_view entry : Split(teams[t], '-')) {
            if (!Numbers(entry, kStatValues, kStatValues, values))
                return Refuse("a statistics entry that does not fit", entry);
            BattleHeroTest* hero = target.Record(side, k++);
            if (!hero) return Refuse("a statistics entry past the team's heroes", entry);
            Stats stats{};
            std::copy(values.begin(), values.end(), stats.begin());
            ApplyStats(*hero, stats);
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<HeroModel> PictureModel(const int* v) {
    auto model = std::make_shared<HeroModel>();
    model->m_Faction = Utils::ParseFaction(v[0]);
    model->bodyColor = v[1];
    model->shirtID = v[2];
    model->genEar = v[3];
    model->genHat = v[4];
    model->genMouth = v[5];
    model->genTail = v[6];
    model->genEye = v[7];
    model->genWeapon = v[8];
    return model;
}

void ApplyStats(BattleHeroTest& hero, const Stats& v) {
    hero.star = v[0];
    hero.level = v[1];
    hero.tier = std::clamp(v[2], 0, BattleHeroTest::kMaxTier);
    for (int i = 0; i <= BattleHeroTest::HOLY_DAMAGE; ++i) hero.point[i] = v[3 + i];
    hero.point[BattleHeroTest::BASE_ATTACK] = v[3];
    hero.point[BattleHeroTest::BASE_ARMOR] = v[4];
    hero.point[BattleHeroTest::BASE_HP] = v[17];
    // Runs after the base values are written so that they are limited too: a base HP of -5 ends as
    // 0.
    for (int i = BattleHeroTest::SKILL_DAMAGE; i < BattleHeroTest::POINT_COUNT; ++i)
        hero.point[i] = std::max(hero.point[i], 0);
}

bool Fill(std::string_view text, Target& target) {
    if (text.empty()) return false;
    // Split returns at least one piece, so parts[0] exists; pieces after the second are ignored.
    const auto parts = Split(text, '/');
    if (!FillPictures(parts[0], target)) return false;
    if (parts.size() < 2) return Refuse("a text without its statistics", text);
    return FillStats(parts[1], target);
}

}  // namespace BattleTestText
