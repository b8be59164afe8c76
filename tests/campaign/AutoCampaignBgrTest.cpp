/*
 * Drives the scrolling background, the boat and the older hero set-up through engine frames and
 * compares positions with figures worked out by hand. Each test places one template's component,
 * lets time run and reads its fields directly. The tests share the battle hero store and the
 * set-up's static instance, so the order of filling, placing and destroying matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "CampaignShowFixture.h"
#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/units/BattleHero.h"
#include "campaign/AutoBattleCampaign.h"
#include "campaign/AutoCampaignBgr.h"
#include "campaign/CampaignShowTemplates.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "startup/ClientSortingLayers.h"

namespace {

class OlderCompanionsTest : public campaignshow::ShowFixture {
protected:
    template <typename T>
    T* Place(const char* path, engine::SceneObject* parent = nullptr) {
        return engine::Instantiate(engine::Resources::LoadTemplate(path), parent)->template Get<T>();
    }
};

// Three 12.8-wide parts from -6.4; a part whose right edge passed the screen's left edge goes to the
// right end.
TEST_F(OlderCompanionsTest, TheBackgroundMovesPartsLeftBehindToTheRightEnd) {
    auto* bgr = Place<AutoCampaignBgr>(AutoCampaignBgr::kTemplatePath);
    RunFrames(2);
    auto xs = [&] {
        std::vector<float> out;
        for (const auto& part : bgr->m_LstGoMapPart) out.push_back(part->GetPosition().x);
        // Sorted, so the check is on where the parts stand, not on which list entry moved.
        std::sort(out.begin(), out.end());
        return out;
    };
    ASSERT_EQ(bgr->m_LstGoMapPart.size(), 3u);
    EXPECT_EQ(xs(), (std::vector<float>{-6.4f, 6.4f, 19.2f}));
    // With the camera at rest the parts must stay where they are.
    RunFor(0.5f);
    EXPECT_EQ(xs(), (std::vector<float>{-6.4f, 6.4f, 19.2f}));
    // The view is 6.4 high and 11.36 wide: at x 20 its left edge is 14.32.
    bgr->m_Camera->transform()->SetPosition({20, 0, -10});
    RunFor(0.2f);
    EXPECT_EQ(xs(), (std::vector<float>{19.2f, 32, 44.8f}));
    // The next free place, one width past the last part: 44.8 + 12.8 = 57.6.
    EXPECT_FLOAT_EQ(bgr->m_LastPartPosition.x, 57.6f);
}

TEST_F(OlderCompanionsTest, TheBoatTravelsLinearlyBetweenItsPoints) {
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    auto* boat = Place<BoatMerry>(BoatMerry::kTemplatePath, canvas);
    boat->Travel({0, 0}, {100, 50}, 2);
    EXPECT_EQ(boat->transform()->anchoredPosition().x, 0);
    RunFor(1);
    EXPECT_NEAR(boat->transform()->anchoredPosition().x, 50, 1);
    EXPECT_NEAR(boat->transform()->anchoredPosition().y, 25, 0.5f);
    // 2.1 s in all, past the 2 s trip: the boat must stop exactly on its end point, not run beyond
    // it.
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(boat->transform()->anchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(boat->transform()->anchoredPosition().y, 50);
}

// The wedge: the first hero on the start point, the second 2.5 behind and 1.5 up, the third 1.5 down.
TEST_F(OlderCompanionsTest, TheOlderSetUpPlacesTheHeroesInAWedge) {
    // The infos go in first, because the set-up below is handed nothing but their keys.
    for (int key : {2, 3, 4}) DbBattleHeroes::GetInstance().addHero(std::make_shared<HeroBattleInfo>(key));
    auto* show = Place<AutoBattleCampaign>(AutoBattleCampaign::kTemplatePath);
    RunFrames(1);
    EXPECT_EQ(AutoBattleCampaign::m_Instace.get(), show);
    EXPECT_FALSE(show->m_GoPointHeroStart->activeSelf());
    EXPECT_FALSE(show->m_GoPointHeroBoss->activeSelf());
    const engine::Vec3 start = show->m_GoPointHeroStart->transform()->localPosition();
    EXPECT_FLOAT_EQ(show->m_PointHeroAutoNow.x, show->m_GoPointHeroStart->transform()->position().x);
    show->DelayInitPlayerHeroes({2, 3, 4});
    RunFrames(2);
    ASSERT_EQ(show->m_ListGoAutoHero.size(), 3u);
    const engine::Vec2 offsets[] = {{0, 0}, {-2.5f, 1.5f}, {-2.5f, -1.5f}};
    for (size_t i = 0; i < 3; ++i) {
        BattleHero* unit = show->m_ListGoAutoHero[i].get();
        // Each hero hangs under its own slot, and its local position still carries the start point
        // plus the wedge offset.
        EXPECT_EQ(unit->sceneObject()->parent(), show->m_ListTfHeroes[i].get());
        EXPECT_EQ(unit->m_HeroBattleInfo->m_HeroKey, static_cast<int>(2 + i));
        EXPECT_FLOAT_EQ(unit->transform()->localPosition().x, start.x + offsets[i].x);
        EXPECT_FLOAT_EQ(unit->transform()->localPosition().y, start.y + offsets[i].y);
    }
    engine::Destroy(show->sceneObject());
    // The destruction is given a frame to take effect before the static is read.
    RunFrames(1);
    EXPECT_FALSE(AutoBattleCampaign::m_Instace);
}

}  // namespace
