/*
 * Settles the two event battles by finding the event's template, then its mission or stage row,
 * then the horn it costs, all in JSON details that Load reads beforehand. Answer makes every
 * refusal before it takes horns, and only then calls the caller's grant and builds the record. The
 * details stay as loaded; progress is kept apart in m_stageOf, which CurrentStage consults first.
 */
#include "BrokenSpaceState.h"

#include <fstream>

#include "ModeReplies.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

// An absent file gives null and malformed text a discarded value, because the false argument turns
// parse exceptions off. Neither is an object, so the lookups below treat both as holding nothing.
Json ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return Json();
    return Json::parse(in, nullptr, false);
}

// The numbers of an array text ("[1,500]"); none for anything else.
std::vector<int64_t> Numbers(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return {};
    const Json list = Json::parse(it->get<std::string>(), nullptr, false);
    std::vector<int64_t> out;
    if (list.is_array())
        for (const Json& n : list)
            if (n.is_number_integer()) out.push_back(n.get<int64_t>());
    return out;
}

int64_t Number(const Json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// The pointer leads into j and is valid only while j lives; callers here pass the loaded details
// or rows inside them.
const Json* Array(const Json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? &*it : nullptr;
}

constexpr int kMode = 8;  // the broken-space battle mode

}  // namespace

void BrokenSpaceState::Load(const std::filesystem::path& eventsFolder) {
    m_missions = ReadFile(eventsFolder / "template_13.json");
    m_stages = ReadFile(eventsFolder / "template_113.json");
    const Json lists = ReadFile(eventsFolder / "lists.json");
    if (!lists.is_object()) return;
    for (const auto& [type, list] : lists.items()) {
        if (!list.is_array()) continue;
        for (const Json& entry : list) {
            const int64_t tpl = Number(entry, "template");
            if (tpl != 13 && tpl != 113) continue;
            const int id = static_cast<int>(Number(entry, "id"));
            // When an id appears in several entries, the last one read decides its template.
            m_templateOf[id] = static_cast<int>(tpl);
            // An event with a detail of its own fights that detail's stages.
            if (tpl == 113)
                if (Json own = ReadFile(eventsFolder / ("event_" + std::to_string(id) + ".json")); own.is_object())
                    m_eventStages[id] = std::move(own);
        }
    }
}

const Json& BrokenSpaceState::StagesOf(int eventId) const {
    auto own = m_eventStages.find(eventId);
    return own != m_eventStages.end() ? own->second : m_stages;
}

int BrokenSpaceState::HornKey(const Json& detail) const {
    const std::vector<int64_t> item = Numbers(detail, "item");  // [3, 1, key, 1]
    return item.size() >= 3 ? static_cast<int>(item[2]) : 0;
}

// Gives the stage stored by a win, else the one named in the first row of the detail, else 0 when
// the detail has no rows.
int BrokenSpaceState::CurrentStage(int eventId) const {
    auto moved = m_stageOf.find(eventId);
    if (moved != m_stageOf.end()) return moved->second;
    const Json* list = Array(StagesOf(eventId), "list");
    return list && !list->empty() ? static_cast<int>(Number((*list)[0], "currentSpaceLevel")) : 0;
}

BrokenSpaceState::Reply BrokenSpaceState::Refuse(const char* text) const { return ModeReplies::Refuse(text); }

BrokenSpaceState::Reply BrokenSpaceState::Record(int actionId, std::vector<int64_t> received) const {
    return ModeReplies::Battle(actionId, kMode, std::move(received));
}

BrokenSpaceState::Reply BrokenSpaceState::Answer(int actionId, const std::vector<std::vector<int64_t>>& asked,
                                                 std::map<int, int64_t>& consumables, const Grant& grant) {
    const std::vector<int64_t> head = asked.empty() ? std::vector<int64_t>{} : asked[0];
    if (head.size() < 3 || asked.size() < 2) return Refuse("Choose your line-up");
    const int eventId = static_cast<int>(head[0]);
    const int64_t turns = head[2];
    bool anyHero = false;
    for (int64_t id : asked[1]) anyHero = anyHero || id > 0;
    if (!anyHero) return Refuse("Choose your line-up");
    auto tpl = m_templateOf.find(eventId);
    const int wanted = actionId == kAttack ? 13 : 113;
    // The event must belong to the template of the asked action: an event of template 113 sent
    // with action 600 is refused just like an unknown one.
    if (tpl == m_templateOf.end() || tpl->second != wanted) return Refuse("This event has ended");
    if (turns < 1 || turns > 1000) return Refuse("Invalid number");
    const Json& detail = actionId == kAttack ? m_missions : StagesOf(eventId);
    std::vector<int64_t> reward;
    if (actionId == kAttack) {
        const Json* list = Array(detail, "list");
        const Json* mission = nullptr;
        if (list)
            for (const Json& row : *list)
                if (Number(row, "id") == head[1]) mission = &row;
        if (!mission) return Refuse("No such mission");
        auto level = mission->find("spaceLevel");
        // The reward is array text inside the spaceLevel object; a mission without that object is
        // fought for an empty reward.
        if (level != mission->end()) reward = Numbers(*level, "reward");
    } else {
        const Json* list = Array(detail, "list");
        const Json* stages = list && !list->empty() ? Array((*list)[0], "spaceLevelList") : nullptr;
        const int current = CurrentStage(eventId);
        const Json* stage = nullptr;
        if (stages)
            for (const Json& row : *stages)
                if (Number(row, "spaceLevel") == current) stage = &row;
        // Winning the last stage stores a number that no row carries: with stages 1 to 3, a win on
        // 3 stores 4, and the next request ends here.
        if (!stage) return Refuse("Every stage is cleared");
        reward = Numbers(*stage, "reward");
    }
    const int horn = HornKey(detail);
    auto owned = consumables.find(horn);
    // HornKey gives 0 when the item text has fewer than three numbers. The end test must stand
    // before owned is read.
    if (horn == 0 || owned == consumables.end() || owned->second < turns) return Refuse("Not enough horns");
    owned->second -= turns;
    // The record shows the balance left and then the change: 10 horns of key 40 and 3 turns give
    // 3, 1, 40, 7, -3.
    std::vector<int64_t> received{3, 1, horn, owned->second, -turns};  // the horns spent
    const std::vector<int64_t> granted = grant(reward, turns);
    received.insert(received.end(), granted.begin(), granted.end());
    // A sweep of several turns repeats the stage without leaving it. CurrentStage must run before
    // m_stageOf[eventId] creates an entry, which it would read as stage 0; C++17 evaluates the
    // right side first.
    if (actionId == kAttackNew && turns == 1) m_stageOf[eventId] = CurrentStage(eventId) + 1;
    return Record(actionId, std::move(received));
}

}  // namespace devserver
