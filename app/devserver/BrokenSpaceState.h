#pragma once
// The broken-space battles of the stand-in game server: 600 fights a mission of template 13, 602 the
// current stage of template 113 (both [event, mission, turns] then the line-up). Each turn spends one
// horn (the detail's "item", a consumable) and earns the mission's or stage's reward; the reply is a
// record of the battle record generator carrying the reward (n times for a sweep of n). A won 602 of one
// turn moves the event's current stage on to the next "spaceLevel". A template-113 event with its own
// event_<id>.json fights the stages of that detail. Refusals (push 1) change nothing: no horns, an unknown event or mission, no line-up.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "BagState.h"

namespace devserver {

class BrokenSpaceState {
public:
    using Reply = BagState::Reply;
    static constexpr int kAttack = 600;
    static constexpr int kAttackNew = 602;
    static bool Answers(int actionId) { return actionId == kAttack || actionId == kAttackNew; }

    // The details of templates 13 and 113 from the event service's folder, and the event ids of both.
    void Load(const std::filesystem::path& eventsFolder);
    // grant(reward preview, times) adds the reward and gives its received records.
    using Grant = std::function<std::vector<int64_t>(const std::vector<int64_t>&, int64_t)>;
    Reply Answer(int actionId, const std::vector<std::vector<int64_t>>& asked, std::map<int, int64_t>& consumables,
                 const Grant& grant);
    // The current stage of a template-113 event (the detail's until a win moves it).
    int CurrentStage(int eventId) const;

private:
    Reply Refuse(const char* text) const;
    Reply Record(int actionId, std::vector<int64_t> received) const;
    int HornKey(const nlohmann::json& detail) const;
    // The stage detail of a template-113 event: its own event_<id>.json, else the template's.
    const nlohmann::json& StagesOf(int eventId) const;

    nlohmann::json m_missions;  // template 13
    nlohmann::json m_stages;    // template 113
    std::map<int, int> m_templateOf;  // event id -> 13 or 113, from the lists
    std::map<int, int> m_stageOf;     // event id -> current stage once moved
    std::map<int, nlohmann::json> m_eventStages;  // template-113 events with a detail of their own
};

}  // namespace devserver
