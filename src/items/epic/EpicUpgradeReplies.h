#pragma once
// The enhance (265) and tier (266) replies applied to one piece of a hero's epic equipment. A reply of
// the wrong shape is logged and changes nothing.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
}  // namespace engine
class EpicEquipment;
class HeroModel;

namespace epicupgrade {

using Vectors = std::vector<std::vector<int64_t>>;
inline constexpr int TAB_ATTACK = 0;
inline constexpr int TAB_ARMOR = 1;

// 265 [enhance fee], [next flat value], [received reward], [4 flags]: the piece's fee, level, flat
// values and every flag; the received reward, or nullopt (logged, nothing changed) for a short reply.
std::optional<std::vector<int64_t>> ApplyEnhance(EpicEquipment& epic, int piece, const Vectors& vectors);
// 266 [item fee], [resource fee], [next percentage], [received reward], [4 flags]: the piece's fees,
// tier, percentages and every flag; as above.
std::optional<std::vector<int64_t>> ApplyUpgrade(EpicEquipment& epic, int piece, const Vectors& vectors);

// A panel's reply: decoded, applied with apply (ApplyEnhance or ApplyUpgrade), then the success toast and
// the received reward applied and shown; false (nothing changed) when it does not decode or apply.
using Apply = std::optional<std::vector<int64_t>> (*)(EpicEquipment&, int, const Vectors&);
bool HandleReply(const std::vector<uint8_t>* data, EpicEquipment& epic, int piece, Apply apply);

// The piece an upgrade request was sent for: its reply, which says neither, goes to it whatever is
// shown when it arrives (replies come in the order of the requests).
struct SentUpgrade {
    std::shared_ptr<HeroModel> hero;
    int piece = TAB_ATTACK;
};
// The oldest request still waiting; nullopt (logged) for a reply no request of the panel waits for.
std::optional<SentUpgrade> TakeOldest(std::deque<SentUpgrade>& sent, int eventId);

// The piece's picture of the atlas "HeroSpecialEquip" (the hero's class for the attack piece, its
// faction for the armor piece; empty outside the tables) and its stat icon of the atlas "HeroInfo".
std::string PieceSpriteName(const HeroModel& hero, int piece);
const char* StatIconName(int piece);
// The image shows the atlas's sprite of that name, or none for an empty name.
void ShowSprite(engine::Image* image, const char* atlas, const std::string& name);

}  // namespace epicupgrade
