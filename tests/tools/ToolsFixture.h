/*
 * Provides the common ground of the tool tests: a scene in which the tools' templates can be
 * loaded, heroes to put into them, and helpers for server messages. A test fixture derives from
 * ToolsFixture, whose SetUp registers the templates, and then instantiates the tool it needs. The
 * functions in tooltest stand apart from the scene: some build messages to send as replies, and
 * one reads back what a tool has sent.
 */
#pragma once
// A UI scene with the developer tools registered: the feedback surfaces, hero figures and the enemy
// detail popup, a canvas, and tool heroes to place.
#include <memory>
#include <string>
#include <vector>

#include "content/ResourceHelper.h"
#include "engine/SceneObject.h"
#include "frame/FeedbackFixture.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/PopupSkillDetailEnemy.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"
#include "state/DbFixture.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"
#include "tools/DevTools.h"

namespace tooltest {

using Longs = std::vector<int64_t>;

// A message that cannot be serialized gives empty bytes instead of an error, so a test sees the
// failure only through what the receiver makes of them.
inline engine::Bytes Encode(const pbdson::Message& message) {
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(message);
    return bytes ? engine::Bytes(bytes->begin(), bytes->end()) : engine::Bytes();
}

// The rows are taken by value and moved into the list, keeping their order: {{1, 2}, {3}} becomes
// two vectors of two and one numbers.
inline pbdson::ListCommonVector Vectors(std::vector<Longs> rows) {
    pbdson::ListCommonVector list;
    for (auto& row : rows) {
        pbdson::CommonVector v;
        v.aLong() = std::move(row);
        list.aVector().push_back(std::move(v));
    }
    return list;
}

// Server heroes of key 11, level 1 and 5 stars.
inline pbdson::PbListHero Heroes(const Longs& ids) {
    pbdson::PbListHero list;
    for (int64_t id : ids) {
        pbdson::PbHero hero;
        hero.set_id(id);
        hero.set_heroId(11);
        hero.set_level(1);
        hero.set_star(5);
        list.aHero().push_back(hero);
    }
    return list;
}

// The vectors of the last 824 among the request bodies the server received.
template <class Requests>
std::vector<Longs> LastAttackVectors(const Requests& requests) {
    std::vector<Longs> vectors;
    for (const auto& request : requests) {
        auto body = NetworkController::ParsePb<pbdson::RequestData>(&request.body);
        if (!body) continue;
        for (const auto& action : body->actions())
            if (action.actionId() == 824 && action.data())
                if (auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(*action.data())) {
                    // Clearing here makes a later match replace an earlier one instead of adding
                    // to it. Bodies or data that do not parse are passed over and leave the
                    // previous result, and without any match the result is empty.
                    vectors.clear();
                    for (const auto& v : list->aVector()) vectors.push_back(v.aLong());
                }
    }
    return vectors;
}

}  // namespace tooltest

// The templates the tools place, with the tools' own.
inline void RegisterToolTemplates() {
    // The death toast looks up this key, and the hero list test expects it in braces as the text.
    dbfixture::UseKeyTexts({"MSG_HERO_IS_DEATH"});
    ResourceHelper::RegisterBuiltInMaterials();
    CanvasHeroPrefab::RegisterTemplate();
    HeroPrefabDragDrop::RegisterTemplate();
    ItemCellTemplates::RegisterAll();
    PopupSkillDetailEnemy::RegisterTemplate();
    DevTools::Register();
}

class ToolsFixture : public FeedbackFixture {
protected:
    void SetUp() override {
        // The base scene comes first, then the templates. Derived fixtures must call this SetUp
        // before they load a tool's template.
        FeedbackFixture::SetUp();
        RegisterToolTemplates();
    }

    template <class T>
    static int CountOf() {
        return static_cast<int>(engine::SceneObject::FindAll<T>().size());
    }

    // Every hero shares key 11 and differs by id. With the defaults the sort keys are equal too,
    // and the weapon gene of 1 is what earns a hero a figure in the enemy panel.
    static std::shared_ptr<HeroModel> ToolHero(int64_t id, HeroFaction faction = HeroFaction::DARK,
                                               int level = 1, int stamina = 0, bool nft = false) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 11;
        hero->m_HeroId = id;
        hero->m_HeroName = "Tool" + std::to_string(id);
        hero->m_Faction = faction;
        hero->m_Level = level;
        hero->m_Stamina = stamina;
        hero->m_IsHeroNFT = nft;
        hero->genWeapon = 1;
        return hero;
    }
};
