/*
 * Turns plain numbers, names and rows into the serialized replies a server would send, and
 * prepares a fixture in which the guild popups can be opened. The free helpers all end in
 * NetworkController::Selialize, so their results are bytes ready to be delivered. GuildFundFixture
 * sets up the server side through its base, then registers the popup templates and fills the
 * DbManager singleton with skill data. Derived tests read the widgets back through Text and Shown.
 */
#pragma once
// The guild screens of the shrine, skills, summon and boss against scripted replies: their templates,
// a small guild-skill table and the helpers that build the replies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupShowGameItems.h"
#include "guild/PopupBossGuild.h"
#include "guild/PopupGuildContribute.h"
#include "guild/PopupGuildSkill.h"
#include "guild/PopupGuildSkillUpgrade.h"
#include "guild/PopupGuildSummon.h"
#include "net/NetTestSupport.h"
#include "net/proto/Messages.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/SkillModel.h"

namespace guildtest {

using Longs = std::vector<int64_t>;

// A ranking of users (name, id, points or damage) in reply order.
struct User {
    std::string name;
    int id;
    int64_t value;
};

// Level 20 and avatar {1, 2} are the same for all users; an entry such as {"a", 7, 500} becomes id
// 7 with the info numbers {500}. An empty ranking still gives a valid list with no users.
inline engine::Bytes Users(const std::vector<User>& users) {
    pbdson::PbListUser list;
    for (const User& u : users) {
        pbdson::PbUser user;
        user.set_id(u.id);
        user.set_name(u.name);
        user.set_level(20);
        user.avatar() = {1, 2};
        user.set_info(nettest::Longs({u.value}));
        list.aUser().push_back(std::move(user));
    }
    return NetworkController::Selialize(list);
}

inline engine::Bytes Vector(Longs numbers) { return NetworkController::Selialize(nettest::Longs(std::move(numbers))); }

// An empty row is kept as an empty vector, so the rows after it keep their index: {{1, 2}, {},
// {3}} gives three vectors.
inline engine::Bytes Vectors(const std::vector<Longs>& rows) {
    pbdson::ListCommonVector list;
    for (const Longs& row : rows) list.aVector().push_back(nettest::Longs(row));
    return NetworkController::Selialize(list);
}

}  // namespace guildtest

class GuildFundFixture : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        FrameTemplates::RegisterAll();
        PopupShowBonusEffect::RegisterTemplate();
        PopupShowGameItems::RegisterTemplate();
        PopupGuildContribute::RegisterTemplate();
        PopupGuildSkill::RegisterTemplate();
        PopupGuildSkillUpgrade::RegisterTemplate();
        PopupGuildSummon::RegisterTemplate();
        // A failed load is fatal, and GoogleTest then does not run the test body, so no test works
        // on a half-filled table. The rows of place 0 form one chain by level, with values 0, 5
        // and 9; place 2 has no row at all.
        DbManager& db = DbManager::GetInstance();
        // Place 0 a normal attack skill of levels 0-2; place 3 a main skill; place 1 an armour skill at max 1.
        ASSERT_TRUE(db.LoadDbGuildSkill(R"([
            {"id":100,"skill_index":0,"skill_type":1,"skill_name":"a","skill_desc":"Raises attack.","skill_level":0,"skill_max_level":2,"skill_value":0,"cost_upgrade_spirit":100,"cost_upgrade_promotion":0},
            {"id":101,"skill_index":0,"skill_type":1,"skill_name":"a","skill_desc":"Raises attack.","skill_level":1,"skill_max_level":2,"skill_value":5,"cost_upgrade_spirit":200,"cost_upgrade_promotion":0},
            {"id":102,"skill_index":0,"skill_type":1,"skill_name":"a","skill_desc":"Raises attack.","skill_level":2,"skill_max_level":2,"skill_value":9,"cost_upgrade_spirit":300,"cost_upgrade_promotion":0},
            {"id":110,"skill_index":1,"skill_type":2,"skill_name":"b","skill_desc":"Raises armour.","skill_level":1,"skill_max_level":1,"skill_value":7,"cost_upgrade_spirit":50,"cost_upgrade_promotion":0},
            {"id":1010,"skill_index":3,"skill_type":4,"skill_name":"m","skill_desc":"d","skill_level":0,"skill_max_level":1,"skill_value":0,"cost_upgrade_spirit":0,"cost_upgrade_promotion":4}
        ])"));
        // Shares id 1010 with the row of place 3, whose own texts are just "m" and "d", so a test
        // can tell which source a shown text came from.
        db.m_ListSkillModel.push_back(std::make_shared<SkillModel>(1010, "Rally", "Every hero strikes first."));
    }
    std::string Text(const engine::Ref<engine::Text>& t) const { return t ? t->text() : "<none>"; }
    // Asks for the state in the whole hierarchy, so a widget under a hidden parent counts as not
    // shown, as does a null reference. The branch is chosen at compile time because a SceneObject
    // is asked directly while other widgets go through their sceneObject().
    template <class W>
    static bool Shown(const engine::Ref<W>& w) {
        if constexpr (std::is_same_v<W, engine::SceneObject>)
            return w && w->activeInHierarchy();
        else
            return w && w->sceneObject()->activeInHierarchy();
    }
};
