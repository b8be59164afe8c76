/*
 * Puts the server fixture into the state the summon tests start from, then lets a test load a
 * scene, seed the inventory, deliver a reply and read what was sent or shown. Setup runs the base
 * fixture first, then registers templates, consumables and texts, so all of them are in place
 * before a scene loads. Heroes go into the PlayerInventory singleton, which outlives a single
 * helper call, so whatever reads the inventory afterwards sees them. Replies go in through
 * Deliver, and requests are read back from SentActions.
 */
#pragma once
// What the summon scene tests share: the server fixture with the summon templates, the texts, the
// scrolls, a few static heroes, and helpers to own heroes and read the presentations open.
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupBuyConfirm.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupShowBonusEffect2.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "items/fusion/HeroMaterialReturn.h"
#include "shop/ShopTestSupport.h"
#include "shop/summon/PopupSummonHeroes.h"
#include "shop/summon/SummonTemplates.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace summontest {

using shoptest::Vectors;

class SummonFixture : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        FrameTemplates::RegisterAll();
        PopupBuyConfirm::RegisterTemplate();
        PopupMessage::RegisterTemplate();
        PopupShowBonusEffect::RegisterTemplate();
        HeroMaterialReturn::RegisterTemplate();
        SummonTemplates::RegisterAll();
        // The names are derived from the keys, so 14 becomes "Item14" and a test can tell from a
        // text which consumable was shown.
        for (int key : {14, 15, 16, 33}) dbfixture::AddConsumable(key, "Item" + std::to_string(key));
        UseWords({{"MSG_USE_DIAMONDS_TO_SUMMON", "Use {0} gems for {1}"},
                  {"MISC_2_BOX_ORB_SUMMON_DESC", "Pick a faction"},
                  {"MISC_2_REPLACE_HERO_LBL_CHOSE", "Choose a hero"},
                  {"MISC_2_REPLACE_CREW_SUSSCESS", "Replaced"},
                  {"LBL_TITLE_LEVEL", "Lv"},
                  {"MSG_UNLOCK_WHEN", "Unlocks at tier"},
                  {"MISC_2_BOX_REPLACE_HERO_CONFIRM", "Not enough heroes"},
                  {"MISC_2_BOX_REPLACE_HERO_CONFIRM_2", "Change?"},
                  {"MISC_2_BOX_REPLACE_HERO_CONFIRM_3", "Pick all"},
                  {"MISC_2_BOX_REPLACE_HERO_CONFIRM_4", "One hero only"},
                  {"MISC_2_BOX_REPLACE_HERO_CONFIRM_5", "No 10-star form"},
                  {"MISC_2_BOX_REPLACE_HERO_CONFIRM_6", "Same hero"},
                  {"MISC_2_DESC_NOT_ENOUGH_RESOURCE_2", "No stones"},
                  {"LBL_HAVE", "Yes"}});
    }

    template <class Scene>
    Scene* Enter(const char* name) {
        engine::SceneManager::LoadScene(name);
        // The lookup comes after three frames, so the scene has had time to load and start. The
        // result can be null, so check it before use.
        RunFrames(3);
        return engine::SceneObject::FindFirst<Scene>();
    }

    // An owned hero of that static key, star, faction, level and quality under id.
    static std::shared_ptr<HeroModel> Own(int64_t id, int key, int star, HeroFaction faction, int level = 1,
                                          int quality = 1) {
        // The pointer returned is the one handed to AddHeroModel. The name comes from the id, not
        // the key: id 7 gives "Owned7".
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_HeroKey = key;
        hero->m_Star = star;
        hero->m_Faction = faction;
        hero->m_Level = level;
        hero->m_Quality = quality;
        hero->m_HeroName = "Owned" + std::to_string(id);
        PlayerInventory::GetInstance().AddHeroModel(hero);
        return hero;
    }

    static std::vector<PopupSummonHeroes*> Presentations() {
        return engine::SceneObject::FindAll<PopupSummonHeroes>();
    }
    // Closes every presentation open (past its half second).
    void CloseShown() {
        RunFor(0.6f);
        // The list is gathered once, before the first close, so closing a presentation does not
        // disturb the loop. The two frames afterwards let the closes take effect before the test
        // looks again.
        for (PopupSummonHeroes* p : Presentations()) p->OnButtonClose();
        RunFrames(2);
    }
    // The object's own active flag (its panel may be hidden).
    bool Self(const std::string& path) const {
        // An unknown path reads as inactive rather than failing, so an expectation of false also
        // passes on a misspelt path.
        engine::SceneObject* go = Find(path);
        return go && go->activeSelf();
    }
    int Count(int id) {
        int n = 0;
        // The comparison adds 1 for a matching id and 0 otherwise.
        for (const auto& s : SentActions()) n += s.id == id;
        return n;
    }
    void Numbers(int id, std::vector<int64_t> numbers) {
        Deliver(id, shoptest::NumbersBytes(std::move(numbers)));
    }
};

}  // namespace summontest
