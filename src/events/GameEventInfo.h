/*
 * Holds what the client knows of an event before its detail is fetched. The template constants are
 * the keys of the parser table behind HttpEventLoader::ParseEventData, so a template id chooses
 * how the detail reply is read. The constructor fills the plain fields and leaves the grouping
 * fields at their defaults.
 */
#pragma once
// One entry of the event service's event list, and the template ids of the event details.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/timers/TimeStruct.h"

class GameEventInfo {
public:
    // Entries with these ids are dropped before anything else of them is read.
    static constexpr std::array<int, 3> LIST_EVENT_BREAK{1926, 1927, 1928};
    static bool IsEventBreak(int eventId);

    static constexpr int EVENT_TOP_RACING_ITEM = 1;
    static constexpr int EVENT_ACCUMULATED_ITEM = 2;
    static constexpr int EVENT_FIGHT_BOSS = 3;
    static constexpr int EVENT_EXCHANGE_ITEM = 4;
    static constexpr int EVENT_GROWTH_FUND = 5;
    static constexpr int EVENT_LOGIN_7_DAYS = 6;
    static constexpr int EVENT_DISCOUNT_ITEM = 7;
    // This id has no row in the parser table, so ParseEventData returns null for it.
    static constexpr int EVENT_DEPLOANKHANVANG = 8;
    static constexpr int EVENT_SHOP_PACKAGE = 9;
    static constexpr int EVENT_MONTH_CARD = 10;
    static constexpr int EVENT_EXCHANGE_EQUIP = 11;
    static constexpr int EVENT_EXCHANGE_HERO = 12;
    static constexpr int EVENT_BROKEN_SPACE = 13;
    static constexpr int EVENT_TRAVEL = 14;
    static constexpr int EVENT_MISSION = 15;
    static constexpr int EVENT_EASTER_PRAY = 16;
    static constexpr int EVENT_DAU_DANH_TRANG = 17;
    static constexpr int EVENT_GIFT_CODE = 24;
    // Read by the same parser as 2, 202 and 302, so a change to that parser touches all four.
    static constexpr int EVENT_ACCUMULATED_ITEM_2 = 102;
    static constexpr int EVENT_EXCHANGE_ITEM_2 = 104;
    static constexpr int EVENT_CHECK_IN = 106;
    static constexpr int EVENT_ONE_PACK = 109;
    static constexpr int EVENT_BROKEN_SPACE_NEW = 113;
    static constexpr int EVENT_QUY_TRUONG_THANH_V2 = 114;
    static constexpr int EVENT_ACCUMULATED_PURCHASE = 202;
    static constexpr int EVENT_SPECIAL_CHECKIN = 206;
    static constexpr int EVENT_HERO_LOTTERY = 302;
    static constexpr int EVENT_FIRST_PURCHASE = 602;

    GameEventInfo() = default;
    // notify is the entry's "notice" text: any non-empty text turns the mark on.
    GameEventInfo(int eventId, int templateId, std::string eventName, int64_t timeLeft, std::string pathIcon,
                  std::string urlNext, std::string group, const std::string& notify);

    int m_EventId = -1;
    // The default equals EVENT_TOP_RACING_ITEM, so the template id alone does not show that an
    // entry is unfilled.
    int m_TemplateId = 1;
    std::string m_EventName;
    TimeStruct m_TimeLeftInSec;
    std::string m_PathImageIcon;
    std::string m_UrlNext;
    std::string m_Group;
    bool enableNotify = false;
    bool isGrouped = false;
    // std::vector accepts the class while it is still incomplete, so entries nest by value and
    // copying one copies its whole group.
    std::vector<GameEventInfo> groupEvent;
};
