/*
 * Shows or hides a red dot from one constant table that ties widget values to the registry ids
 * that light them. Update asks IsLit, which finds the row through RuleFor and queries the
 * NotificationManager singleton; MapToServerNotifyId reads the same table. Nothing is cached here,
 * so a change in the registry reaches the dot at the next Update.
 */
#include "frame/gates/NoticationController.h"

#include <algorithm>
#include <array>

#include "frame/gates/NotificationManager.h"

namespace {

using NM = NotificationManager;

// One row per widget value: the server id it maps to (-1: none) and the registry ids that light it
// (zeros unused; none listed: the server id alone).
struct DotRule {
    NotifyId widget;
    int serverId;
    // Rows that list ids fill this from the front, because IsLit takes a zero first entry for an
    // empty list. WORLD_GUILD already uses all four places.
    std::array<int, 4> litBy;
};

constexpr DotRule kRules[] = {
    {NotifyId::MAIL, NM::ID_NOTIFY_MAIL, {}},
    {NotifyId::CHAT, NM::ID_NOTIFY_CHAT, {}},
    {NotifyId::FRIEND, NM::ID_NOTIFY_FRIEND, {}},
    {NotifyId::DAILY_QUEST, NM::ID_NOTIFY_QUEST, {}},
    {NotifyId::CHALLENGES, NM::ID_NOTIFY_CHALLENGES, {}},
    {NotifyId::DAILY_ROLL_CALL, NM::ID_NOTIFY_CHECK_IN, {}},
    {NotifyId::SUMMON_SCROLL, NM::ID_NOTIFY_SUMMON, {}},
    {NotifyId::GOLD_EXCHANGE, NM::ID_NOTIFY_HAND_OF_MIDAS, {}},
    {NotifyId::TARVEN, NM::ID_NOTIFY_TAVERN, {}},
    {NotifyId::ASPEND_DUNGEON, NM::ID_NOTIFY_DUNGEON, {}},
    {NotifyId::BRAVE_TRIAL, NM::ID_NOTIFY_TRAINNING, {}},
    {NotifyId::MASTERING_HEROES, NM::ID_NOTIFY_MASTERING_HEROES, {}},
    {NotifyId::CROSS_WORD, NM::ID_NOTIFY_CROSS_WORD, {}},
    {NotifyId::CHAT_ADMIN, NM::ID_NOTIFY_CHAT_ADMIN, {}},
    {NotifyId::EVENT_RAID,
     -1,
     {NM::ID_NOTIFY_EVENTRAID_1, NM::ID_NOTIFY_EVENTRAID_2, NM::ID_NOTIFY_EVENTRAID_3}},
    {NotifyId::EVENT_RAID_1, -1, {NM::ID_NOTIFY_EVENTRAID_1}},
    {NotifyId::EVENT_RAID_2, -1, {NM::ID_NOTIFY_EVENTRAID_2}},
    {NotifyId::EVENT_RAID_3, -1, {NM::ID_NOTIFY_EVENTRAID_3}},
    {NotifyId::SEALED_LAND, -1, {NM::ID_NOTIFY_SEALED_LAND}},
    {NotifyId::CELES_ISLAND, -1, {NM::ID_NOTIFY_CELESTIAL_ISLAND}},
    {NotifyId::INVITE_FRIEND, NM::ID_NOTIFY_INVITE_FRIEND, {}},
    {NotifyId::CAN_FUSE_5_STAR_HERO, -1, {NM::ID_NOTIFY_CAN_FUSE_5_STAR_HERO}},
    {NotifyId::WORLD_GUILD,
     -1,
     {NM::ID_NOTIFY_GUILD_ORDER_COMPLETED, NM::ID_NOTIFY_GUILD_ROLL_CALL, NM::ID_NOTIFY_GUILD_WAR,
      NM::ID_NOTIFY_GUILD_APPLICATION_WAIT_APPROVAL}},
    {NotifyId::WORLD_ARENA, -1, {NM::ID_NOTIFY_DON_DAU, NM::ID_NOTIFY_LIEN_DAU}},
    {NotifyId::ACHIEVEMENT_HOME, -1, {NM::ID_NOTIFY_CHALLENGES, NM::ID_NOTIFY_MASTERING_HEROES}},
    {NotifyId::ZIRURER, -1, {NM::ID_NOTIFY_TRAINNING, NM::ID_NOTIFY_VUZIVADIDA}},
};

// The pointer leads into the constant table and stays valid for the whole run. The first matching
// row wins, so a second row for the same widget value would have no effect.
const DotRule* RuleFor(NotifyId notifyId) {
    auto it = std::find_if(std::begin(kRules), std::end(kRules),
                           [notifyId](const DotRule& rule) { return rule.widget == notifyId; });
    return it == std::end(kRules) ? nullptr : &*it;
}

}  // namespace

// A result of -1 does not prove that the value has no row: WORLD_ARENA has one, but is lit through
// ids 19 and 20.
int NoticationController::MapToServerNotifyId(NotifyId notifyId) {
    const DotRule* rule = RuleFor(notifyId);
    return rule ? rule->serverId : -1;
}

bool NoticationController::IsLit(NotifyId notifyId) {
    const DotRule* rule = RuleFor(notifyId);
    if (!rule) return false;
    const NotificationManager& registry = NotificationManager::Instance();
    // The rows with serverId -1 all list ids, so -1 is never looked up here.
    if (rule->litBy[0] == 0) return registry.ContainsNotifyId(rule->serverId);
    // One lit id is enough: ZIRURER shows for 3 or 26. The padding zeros are skipped, since 0
    // would otherwise be looked up as a server id.
    return std::any_of(rule->litBy.begin(), rule->litBy.end(),
                       [&](int id) { return id != 0 && registry.ContainsNotifyId(id); });
}

void NoticationController::Update() {
    if (!m_GoNotify) return;
    m_GoNotify->SetActive(IsLit(m_NotifyId));
}
