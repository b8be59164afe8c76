#pragma once
// The second battle test scene's one-line team text: picture genes, then statistics.
//   pictures "/" statistics
// Each part holds team texts split by "~", each team text hero entries split by "-", each entry whole
// numbers split by ",". A picture entry is faction, body colour, shirt, ear, hat, mouth, tail, eye and
// weapon (nine values at least); the first team text is side 0, the second side 1, others are ignored.
// A statistics entry is exactly 18 values: star, level, tier (kept to 0-6), then the 14 statistics
// ATTACK .. HOLY_DAMAGE; [3] and [4] also give the base attack and armour and [17] the base HP. Its
// first team text is side 0 and every further one side 1; the k-th entry sets that side's k-th hero.
// Filling stops at the first entry that does not fit: what came before it stays.
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

class BattleHeroTest;
class HeroModel;

namespace BattleTestText {

inline constexpr size_t kPictureValues = 9;
inline constexpr size_t kStatValues = 18;
using Stats = std::array<int, kStatValues>;

// What the text fills: the two sides of the scene.
class Target {
public:
    virtual ~Target() = default;
    // A new hero of that look into the side's next free slot, with a new record; false when the side
    // is full.
    virtual bool AddHero(int side, std::shared_ptr<HeroModel> model) = 0;
    // The side's k-th record; null past its last.
    virtual BattleHeroTest* Record(int side, size_t k) = 0;
};

// The model of one picture entry (its values from [0]); the faction through the server's numbering.
std::shared_ptr<HeroModel> PictureModel(const int* values);
// One statistics entry into a record: star, level, tier limited to 0-6, the points; SKILL_DAMAGE to
// HOLY_DAMAGE and the three base values below 0 become 0, ATTACK to ANGER stay as written.
void ApplyStats(BattleHeroTest& hero, const Stats& values);
// Fills the target from the text; true when every entry fitted (an empty text fits nothing: false).
bool Fill(std::string_view text, Target& target);

}  // namespace BattleTestText
