/*
 * Prepares the content that labyrinth popups need and builds the sample data their tests show.
 * Setup runs the shop fixture first, then registers two small skeletons under the names their
 * widgets use, then the event and labyrinth templates. The relic helper writes to the shared
 * DbManager singleton, so a relic it adds is visible to code that reads the table and not just to
 * the caller. The playing helper reads back which animation a widget ended up with.
 */
#pragma once
// What the labyrinth popup tests share: the server fixture with the labyrinth's templates, effect and
// card skeletons that keep their animation names, sample heroes and relics.
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Resources.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "events/EventUtils.h"
#include "frame/widgets/SpineObject.h"
#include "modes/MFRelicInfo.h"
#include "modes/labyrinth/MFCardRelic.h"
#include "modes/labyrinth/MFHeroHead.h"
#include "modes/labyrinth/MFHeroInfo.h"
#include "modes/labyrinth/MFPopupTemplates.h"
#include "shop/ShopTestSupport.h"
#include "state/DbFixture.h"
#include "state/models/HeroModel.h"

namespace labyrinthtest {

// One bone and named animations with durations are enough here, since tests compare animation
// names and let time pass; nothing in it draws.
inline constexpr const char* kEffectJson = R"({
  "bones": [{"name": "root"}],
  "animations": [{"name": "Heal", "duration": 0.5}, {"name": "Help", "duration": 0.5}, {"name": "Wing", "duration": 0.5}]
})";
inline constexpr const char* kCardJson = R"({
  "bones": [{"name": "root"}],
  "animations": [{"name": "Open", "duration": 0.3}, {"name": "Loop_opened", "duration": 1},
                 {"name": "Tap", "duration": 0.2}, {"name": "Loop", "duration": 1}]
})";

class LabyrinthPopupFixture : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The resource name is the widget's spine path plus "_SkeletonData", so changing the
        // suffix here would leave the skeleton registered under a name that no longer matches.
        engine::Resources::Register<engine::SkeletonData>(
            std::string(MFHeroHead::kEffectSpine) + "_SkeletonData",
            engine::SkeletonJson::Read(kEffectJson, "Effect"));
        engine::Resources::Register<engine::SkeletonData>(
            std::string(MFCardRelic::kCardSpine) + "_SkeletonData",
            engine::SkeletonJson::Read(kCardJson, "Card"));
        EventUtils::RegisterTemplate();
        MFPopupTemplates::RegisterAll();
    }

    // A hero of the table (key) as the player's labyrinth hero with that id and health percentage.
    static std::shared_ptr<MFHeroInfo> Hero(int key, int64_t id, int64_t percent) {
        // The id and health go on a clone, so the hero that AddHero returned keeps its own values
        // and the same key can serve several labyrinth heroes.
        auto model = dbfixture::AddHero(key, 5, HeroFaction::DARK)->Clone();
        model->m_HeroId = id;
        // With a maximum of 100 the percentage can be stored directly as health: 35 means 35 of
        // 100.
        model->mp_HpMax = 100;
        model->mp_Hp = percent;
        auto info = std::make_shared<MFHeroInfo>();
        info->m_HeroModel = model;
        return info;
    }
    static std::shared_ptr<MFRelicInfo> AddRelic(int id, const std::string& name, int quality, int affect,
                                                 const std::string& data = "") {
        // The table and the caller hold the same object, so a later change through the returned
        // pointer shows in the table as well. Each call appends a row, even for an id that is
        // already there.
        auto relic = std::make_shared<MFRelicInfo>();
        relic->m_RelicId = id;
        relic->m_StrName = name;
        relic->m_StrDesc = "Desc " + name;
        relic->m_RelicQuality = quality;
        relic->SetAffectType(affect, &data);
        DbManager::GetInstance().m_ListMfRelicInfo.push_back(relic);
        return relic;
    }
    // The animation playing on track 0 of a skeleton widget, empty when none.
    static std::string Playing(const engine::Ref<SpineObject>& spine) {
        // A missing widget, graphic or animation state gives an empty name, as an empty track does
        // below, so a test fails on a comparison and not on a null pointer.
        if (!spine || !spine->m_SkeletonGraphic || !spine->m_SkeletonGraphic->state()) return {};
        engine::TrackEntry* e = spine->m_SkeletonGraphic->state()->GetCurrent(0);
        return e ? e->animationName() : std::string();
    }
    using Sent = std::vector<std::pair<int, std::vector<int64_t>>>;
};

}  // namespace labyrinthtest
