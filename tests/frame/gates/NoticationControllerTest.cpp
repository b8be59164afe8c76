/*
 * Checks which notification ids light each widget's dot, first through the static IsLit and
 * MapToServerNotifyId calls and then through live widgets that show or hide a dot object as frames
 * run. The tests put ids into the shared NotificationManager instance and read back what the
 * controller makes of them. The case table names the ids that light a widget, and a sweep over a
 * wider set of ids shows that the others leave it dark.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "frame/gates/NoticationController.h"
#include "frame/gates/NotificationManager.h"

namespace {

struct DotCase {
    NotifyId widget;
    std::vector<int> litBy;  // each of these alone lights it
};

// What each widget value shows; the ids around every case must not light it.
const DotCase kDotCases[] = {
    {NotifyId::MAIL, {5}},
    {NotifyId::CHAT, {15}},
    {NotifyId::FRIEND, {14}},
    {NotifyId::DAILY_QUEST, {6}},
    {NotifyId::CHALLENGES, {7}},
    {NotifyId::DAILY_ROLL_CALL, {13}},
    {NotifyId::SUMMON_SCROLL, {4}},
    {NotifyId::GOLD_EXCHANGE, {8}},
    {NotifyId::TARVEN, {1}},
    {NotifyId::ASPEND_DUNGEON, {2}},
    {NotifyId::BRAVE_TRIAL, {3}},
    {NotifyId::MASTERING_HEROES, {23}},
    {NotifyId::CROSS_WORD, {24}},
    {NotifyId::CHAT_ADMIN, {21}},
    {NotifyId::EVENT_RAID, {10001, 10002, 10003}},
    {NotifyId::EVENT_RAID_1, {10001}},
    {NotifyId::EVENT_RAID_2, {10002}},
    {NotifyId::EVENT_RAID_3, {10003}},
    {NotifyId::SEALED_LAND, {10004}},
    {NotifyId::CELES_ISLAND, {10005}},
    {NotifyId::INVITE_FRIEND, {28}},
    {NotifyId::CAN_FUSE_5_STAR_HERO, {10006}},
    {NotifyId::WORLD_GUILD, {9, 10, 11, 12}},
    {NotifyId::WORLD_ARENA, {19, 20}},
    {NotifyId::ACHIEVEMENT_HOME, {7, 23}},
    {NotifyId::ZIRURER, {3, 26}},
};

// Every id any rule reads, plus neighbours that no rule reads for a given widget.
std::vector<int> AllIds() {
    // The two ranges reach past the ids in the table: 29, 30, 10000 and 10007, for example, light
    // no widget. An id added to the table outside these ranges would never be tried.
    std::vector<int> ids;
    for (int id = 1; id <= 30; ++id) ids.push_back(id);
    for (int id = 10000; id <= 10007; ++id) ids.push_back(id);
    return ids;
}

class NoticationControllerTest : public engine::testing::EngineFixture {
protected:
    // This is the instance the controllers consult, so lighting an id here is enough to reach
    // them.
    NotificationManager& dots = NotificationManager::Instance();

    // Nothing lit but id.
    void LightOnly(int id) {
        // Without the reset the ids of earlier turns would stay lit, and a widget would seem to
        // answer to the wrong one.
        dots.Reset();
        dots.EnableNotifyId(id);
    }
};

TEST_F(NoticationControllerTest, EachWidgetIsLitByExactlyItsIds) {
    for (const DotCase& c : kDotCases) {
        for (int id : AllIds()) {
            LightOnly(id);
            // For ACHIEVEMENT_HOME this is true at 7 and 23 and false at the other 36 ids.
            const bool expected = std::find(c.litBy.begin(), c.litBy.end(), id) != c.litBy.end();
            EXPECT_EQ(NoticationController::IsLit(c.widget), expected)
                << "widget " << static_cast<int>(c.widget) << ", id " << id;
        }
    }
}

TEST_F(NoticationControllerTest, MapsWidgetValuesOneToTwentyOneToServerIds) {
    // Pairs of widget value and server id, with -1 for a value that maps to no id. Plain ints are
    // cast to the enum so that values such as -3 and 100 can be tried too.
    const std::pair<int, int> table[] = {
        {1, 5},   {2, 15},  {3, 14},  {4, 6},   {5, 7},   {6, 13},   {7, 4},    {8, 8},   {9, 1},
        {10, 2},  {11, 3},  {12, 23}, {13, 24}, {14, 21}, {15, -1},  {16, -1},  {17, -1}, {18, -1},
        {19, -1}, {20, -1}, {21, 28}, {0, -1},  {22, -1}, {100, -1}, {104, -1}, {-3, -1}};
    for (auto [value, serverId] : table)
        EXPECT_EQ(NoticationController::MapToServerNotifyId(static_cast<NotifyId>(value)), serverId) << value;
}

TEST_F(NoticationControllerTest, TheDotFollowsTheRegistryEveryFrame) {
    auto* button = engine::SceneObject::CreateUi("ButtonGuild");
    auto* dot = engine::SceneObject::CreateUi("Dot", button);
    auto* widget = button->Add<NoticationController>();
    widget->m_NotifyId = NotifyId::WORLD_GUILD;
    widget->m_GoNotify = dot;

    // Nothing is lit yet, so one frame must leave the dot hidden. Each later change also gets a
    // frame before the check, because the widget picks it up while frames run.
    RunFrames(1);
    EXPECT_FALSE(dot->activeSelf());
    dots.SetListNotifyId(std::vector<int>{12});
    RunFrames(1);
    EXPECT_TRUE(dot->activeSelf());
    dots.SetListNotifyId(nullptr);
    RunFrames(1);
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(NoticationControllerTest, AValueOutsideTheTableHidesTheDotAndNoDotObjectDoesNothing) {
    // With every id lit, a hidden dot can only mean that value 50 has no rule.
    for (int id : AllIds()) dots.EnableNotifyId(id);
    auto* dot = engine::SceneObject::CreateUi("Dot");
    auto* widget = engine::SceneObject::CreateUi("Button")->Add<NoticationController>();
    widget->m_NotifyId = static_cast<NotifyId>(50);
    widget->m_GoNotify = dot;
    // Left unconfigured to check the defaults. MAIL's id 5 is lit at this point, so the widget has
    // a dot to show but no object to show it on.
    auto* bare = engine::SceneObject::CreateUi("Bare")->Add<NoticationController>();
    RunFrames(1);
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(bare->m_NotifyId, NotifyId::MAIL);
    EXPECT_FALSE(bare->m_GoNotify);
}

}  // namespace
