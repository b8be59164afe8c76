/*
 * Keeps a roster of tool heroes in memory and answers the battle-tool requests on it. Load fills
 * the pool and the starting roster; after that Answer picks a handler by action id. Edits live in
 * the roster alone, while the pool keeps each hero as it was loaded. Replies that carry a hero are
 * built by Record, so a changed hero goes out with its points worked out anew. Battles store
 * nothing but a counter, as a record can be generated again from its id.
 */
#include "ToolState.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "StateTables.h"
#include "battle/BattleRecordGenerator.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;
using StateTables::Cell;

constexpr int kPush = 1;
// A tool battle and its replay: the same record for the same battle id, short enough to watch to its end.
battlegen::Options BattleOptions(int64_t battleId) {
    battlegen::Options options;
    // The seed is the one option that differs between battles; the roster has no part in it, so
    // later hero edits leave a replay unchanged.
    options.seed = static_cast<uint64_t>(battleId);
    options.turns = 2;
    return options;
}

// Answers tests these ids as one range from kStatus to kChangeGen, so they must stay consecutive.
constexpr int kStatus = 820, kAdd = 821, kRemove = 822, kEquip = 823, kAttack = 824, kList = 825;
constexpr int kSaveCache = 826, kGetCache = 827, kTreasures = 828, kChangeGen = 829;
// Both ids reach the same case in Answer, but Answers claims just 93; a caller that filters with
// Answers has to route 97 itself.
constexpr int kReplayType1 = 93, kReplay = 97;
constexpr size_t kPoints = 14;
constexpr int kFactions = 6;

pbdson::ListCommonVector OneVector(std::vector<int64_t> numbers) {
    pbdson::ListCommonVector list;
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    list.aVector().push_back(std::move(v));
    return list;
}

ToolState::Hero HeroOf(const json& entry) {
    ToolState::Hero hero;
    hero.id = Cell(entry, "id");
    hero.heroKey = static_cast<int>(Cell(entry, "heroId"));
    hero.level = std::max<int>(1, static_cast<int>(Cell(entry, "level")));
    hero.star = std::max<int>(1, static_cast<int>(Cell(entry, "star")));
    hero.tier = static_cast<int>(Cell(entry, "tier"));
    hero.nft = entry.value("nft", false);
    hero.artifact = static_cast<int>(Cell(entry, "artifact"));
    hero.amulet = static_cast<int>(Cell(entry, "amulet"));
    const json genes = entry.value("genes", json::array());
    // Reads at most six genes; a short list or an entry that is no integer leaves that gene at 0.
    for (size_t i = 0; i < 6 && i < genes.size(); ++i)
        if (genes[i].is_number_integer()) hero.genes[i] = genes[i].get<int>();
    // A faction outside 1-6 becomes 1: 6 stays 6, 7 turns into 1.
    const int64_t faction = Cell(entry, "faction");
    hero.faction = faction >= 1 && faction <= kFactions ? static_cast<int>(faction) : 1;
    return hero;
}

}  // namespace

bool ToolState::Answers(int actionId) {
    return (actionId >= kStatus && actionId <= kChangeGen) || actionId == kReplayType1;
}

// The maximum and the pool are read before the roster, because the roster goes through Import,
// which stops at m_max and takes its heroes from m_pool. A file that holds no JSON object leaves
// the pool empty, so later imports add nothing.
void ToolState::Load(const std::filesystem::path& dataDir) {
    const json root = StateTables::ReadJson(dataDir / "devserver/player/toolbattle.json");
    if (!root.is_object()) return;
    m_max = std::max<int64_t>(0, Cell(root, "max"));
    m_price = Cell(root, "price");
    for (const json& entry : root.value("pool", json::array()))
        if (entry.is_object() && Cell(entry, "id") > 0) m_pool.push_back(HeroOf(entry));
    for (const json& id : root.value("roster", json::array()))
        if (id.is_number_integer()) Import({id.get<int64_t>()});
}

std::optional<ToolState::Reply> ToolState::Answer(int actionId, const std::vector<int64_t>& asked,
                                                  const std::vector<uint8_t>& request) {
    switch (actionId) {
        case kStatus:
            return Status();
        case kList: {
            pbdson::PbListHero list;
            for (const Hero& hero : m_roster) list.aHero().push_back(Record(hero));
            return Reply{kList, Bytes(list)};
        }
        case kAdd:
            return Import(asked);
        case kRemove:
            return Remove(asked);
        case kEquip:
            return Equip(asked);
        case kAttack:
            return Attack();
        case kSaveCache: {
            auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(
                std::span(request.data(), request.size()));
            if (!v || v->aString().empty()) return Refuse("Nothing to save");
            m_workspace = v->aString().front();
            return Reply{kSaveCache, {}};
        }
        case kGetCache: {
            pbdson::CommonVector v;
            v.aString() = {m_workspace};
            return Reply{kGetCache, Bytes(v)};
        }
        case kTreasures:
            return Treasures(asked);
        case kChangeGen:
            return ChangeGenes(asked);
        case kReplayType1:
        case kReplay: {
            // Only ids handed out by Attack are replayed: after one attack 8240001 passes and
            // 8240002 gives nullopt. Before the first attack the range is empty.
            if (asked.empty() || asked[0] < kFirstBattleId || asked[0] >= m_nextBattle) return std::nullopt;
            return Reply{actionId, Bytes(battlegen::Generate(BattleOptions(asked[0])))};
        }
        default:
            return std::nullopt;
    }
}

ToolState::Reply ToolState::Refuse(const std::string& text) const {
    pbdson::CommonVector v;
    v.aString() = {text};
    return Reply{kPush, Bytes(v)};
}

ToolState::Reply ToolState::Status() const {
    return Reply{kStatus, Bytes(OneVector({static_cast<int64_t>(m_roster.size()), m_max, m_price}))};
}

// Ids already in the roster or absent from the pool are skipped without refusing the request. With
// a maximum of 20 and 19 heroes kept, asking for two new ids adds the first. The reply lists just
// the heroes added, so it may be empty.
ToolState::Reply ToolState::Import(const std::vector<int64_t>& asked) {
    pbdson::PbListHero added;
    for (int64_t id : asked) {
        if (static_cast<int64_t>(m_roster.size()) >= m_max) break;
        if (Find(id)) continue;
        auto pooled = std::find_if(m_pool.begin(), m_pool.end(), [id](const Hero& h) { return h.id == id; });
        if (pooled == m_pool.end()) continue;
        // The roster gets a copy, so removing an edited hero and importing it again brings back
        // its loaded values.
        m_roster.push_back(*pooled);
        added.aHero().push_back(Record(m_roster.back()));
    }
    return Reply{kAdd, Bytes(added)};
}

ToolState::Reply ToolState::Remove(const std::vector<int64_t>& asked) {
    for (int64_t id : asked) std::erase_if(m_roster, [id](const Hero& h) { return h.id == id; });
    return Reply{kRemove, {}};
}

ToolState::Reply ToolState::Equip(const std::vector<int64_t>& asked) {
    if (asked.size() < 5) return Refuse("Invalid request");
    Hero* hero = Find(asked[0]);
    if (!hero) return Refuse("Hero not found");
    if (asked[1] < 0 || asked[2] < 0) return Refuse("Invalid artifact or amulet");
    hero->artifact = static_cast<int>(asked[1]);
    hero->amulet = static_cast<int>(asked[2]);
    hero->amuletEffect = asked[3];
    hero->amuletIndex = asked[4];
    pbdson::PbListHero list;
    list.aHero().push_back(Record(*hero));
    return Reply{kEquip, Bytes(list)};
}

ToolState::Reply ToolState::Attack() {
    // The post-increment uses up the id and at the same time widens the range Answer accepts for
    // replays.
    return Reply{kAttack, Bytes(battlegen::Generate(BattleOptions(m_nextBattle++)))};
}

// Gives one row per asked id, in order, with four zeros for an id not in the roster, so the rows
// line up with the request's slots.
ToolState::Reply ToolState::Treasures(const std::vector<int64_t>& asked) const {
    pbdson::ListCommonVector list;
    for (int64_t id : asked) {
        pbdson::CommonVector v;
        const Hero* hero = id > 0 ? Find(id) : nullptr;
        if (hero)
            v.aLong() = {hero->nft ? hero->id : 0, hero->amulet, hero->amuletEffect, hero->amuletIndex};
        else
            v.aLong() = {0, 0, 0, 0};
        list.aVector().push_back(std::move(v));
    }
    return Reply{kTreasures, Bytes(list)};
}

ToolState::Reply ToolState::ChangeGenes(const std::vector<int64_t>& asked) {
    if (asked.size() < 8) return Refuse("Invalid request");
    Hero* hero = Find(asked[0]);
    if (!hero) return Refuse("Hero not found");
    if (asked[7] < 1 || asked[7] > kFactions) return Refuse("Invalid faction");
    // All genes are checked before the next loop writes any, so one bad gene cannot leave the hero
    // half changed.
    for (size_t i = 0; i < 6; ++i)
        if (asked[i + 1] < 0) return Refuse("Invalid gene");
    for (size_t i = 0; i < 6; ++i) hero->genes[i] = static_cast<int>(asked[i + 1]);
    hero->faction = static_cast<int>(asked[7]);
    return Reply{kChangeGen, Bytes(Record(*hero))};
}

// The pointer goes into m_roster, so it must not be kept across an import or a removal.
ToolState::Hero* ToolState::Find(int64_t id) {
    for (Hero& hero : m_roster)
        if (hero.id == id) return &hero;
    return nullptr;
}

const ToolState::Hero* ToolState::Find(int64_t id) const {
    for (const Hero& hero : m_roster)
        if (hero.id == id) return &hero;
    return nullptr;
}

pbdson::PbHero ToolState::Record(const Hero& hero) const {
    pbdson::PbHero pb;
    pb.set_id(hero.id);
    pb.set_heroId(hero.heroKey);
    pb.set_level(hero.level);
    pb.set_star(hero.star);
    pb.set_tier(hero.tier);
    pb.set_position(-1);
    pb.set_nft(hero.nft);
    // Points grow with level and star; the artifact raises attack (1), the amulet health (0).
    std::vector<float> points(kPoints);
    // The base of point i is (heroKey + i + 1) * level * (10 + star) / 10. Key 3, level 10 and
    // star 2 give 4 * 10 * 12 / 10 = 48 for point 0 and 60 for point 1; an amulet of 2 then lifts
    // health to 248 and an artifact of 5 lifts attack to 110.
    for (size_t i = 0; i < kPoints; ++i)
        points[i] =
            static_cast<float>((hero.heroKey + static_cast<int>(i) + 1) * hero.level * (10 + hero.star)) /
            10.f;
    points[0] += static_cast<float>(hero.amulet * 100);
    points[1] += static_cast<float>(hero.artifact * 10);
    pb.point() = std::move(points);
    // The artifact sits at index 4, followed by a 1 when it is above 0.
    pb.aItem() = {0, 0, 0, 0, hero.artifact, hero.artifact > 0 ? 1 : 0};
    pb.set_treasure(hero.amulet);
    pbdson::PbBodyPart body;
    body.set_hair(hero.genes[0]);
    body.set_eyes(hero.genes[1]);
    body.set_mouth(hero.genes[2]);
    body.set_hand(hero.genes[3]);
    body.set_ears(hero.genes[4]);
    body.set_tail(hero.genes[5]);
    body.set_faction(hero.faction);
    body.set_factionColor(hero.faction);
    pb.set_bodyPart(std::move(body));
    return pb;
}

}  // namespace devserver
