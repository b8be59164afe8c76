// The floor drawn in world space with the built-in templates on a driven clock: each slot kind's look
// and object, the boss tags, the objects' draw orders, taps on slots and on the portal through the
// main camera with the tap gate, the update's objects, and the camera following its point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "frame/ServerFeedbackFixture.h"
#include "modes/labyrinth/ITouchProcessor.h"
#include "modes/labyrinth/MFBossTag.h"
#include "modes/labyrinth/MFFloorTemplates.h"
#include "modes/labyrinth/MFMap.h"
#include "modes/labyrinth/MFMapData.h"
#include "modes/labyrinth/MFPortal.h"
#include "modes/labyrinth/MFPotion.h"
#include "state/models/HeroModel.h"

namespace {

using T = MFSlotObjectType;

// Builds map data from a grid of slot types, whose rows may differ in length. The player starts on
// slot 0 of the given row; a test that needs another slot sets it afterwards.
std::shared_ptr<MFMapData> Floor(const std::vector<std::vector<T>>& rows, int row, bool reachRow1) {
    auto map = std::make_shared<MFMapData>();
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::shared_ptr<MFSlotData>> slots;
        for (size_t s = 0; s < rows[r].size(); ++s) {
            auto slot = std::make_shared<MFSlotData>();
            slot->m_RowIndex = static_cast<int>(r);
            slot->m_SlotIndex = static_cast<int>(s);
            slot->m_SlotObjectType = rows[r][s];
            // Only row 1 can ever be within reach, and then all of its slots are; with reachRow1
            // false no slot is.
            slot->m_CanMoveTo = reachRow1 && r == 1;
            // Power follows the slot's place in its row, so slot 0 has 1000 and slot 3 has 4000.
            // This is what lets the tag test tell the enemies apart.
            slot->m_StagePower = 1000 * static_cast<int64_t>(s + 1);
            slots.push_back(slot);
        }
        map->m_ListRowData.push_back(std::make_shared<MFRowData>(std::move(slots)));
    }
    map->m_CurrentRowIndex = row;
    map->m_CurrentSlotIndex = 0;
    map->m_HasPortal = true;
    return map;
}

// Row 0 the start, row 1 every object kind within reach, row 2 the enemies out of reach.
const std::vector<std::vector<T>> kRows = {
    {T::ITEM_PASSED},
    {T::ITEM_CALL_SUPPORT, T::ITEM_HEAL, T::ITEM_REVINE, T::ENEMY_MINION_1},
    {T::ENEMY_MINION_2, T::ENEMY_MINI_BOSS, T::ENEMY_BOSS, static_cast<T>(4)}};

// Sets up the world and the map widget, and offers helpers that find slots, their objects and the
// boss tags by scene path. The paths depend on the object names given in SetUp and on those the
// map gives its slots.
class MFFloorViewTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        SetScreen(1280, 720);
        MFFloorTemplates::RegisterAll();
        // The instance is renamed because a clone otherwise carries a "(Clone)" suffix, and the
        // paths below start with plain "MFWorld".
        engine::Instantiate(engine::Templates::Find("Prefabs/Vuzivadida/MFWorld"))->SetName("MFWorld");
        engine::SceneObject* go = engine::SceneObject::CreateUi("MFMap", canvas);
        // The map covers the whole canvas and has an Image and a touch processor, so drags
        // anywhere on screen can land on it.
        go->transform()->SetAnchorMin({0, 0});
        go->transform()->SetAnchorMax({1, 1});
        go->Add<engine::Image>();
        go->Add<ITouchProcessor>();
        map = go->Add<MFMap>();
        // Tags() looks the boss tags up under this name, and it has to exist before a floor is
        // laid out with enemies.
        engine::SceneObject::CreateUi("TagBossContainer", go);
        RunFrames(1);
    }
    static std::string Slot(int row, int slot) {
        return "MFWorld/Content/MFSlot_" + std::to_string(row) + "_" + std::to_string(slot);
    }
    // The object standing on a slot's container, or none.
    engine::SceneObject* ObjectOn(int row, int slot) {
        // A destroyed object remains a child until the frame ends, so one that is on its way out
        // is skipped. Without this a replaced object could be returned in place of its successor.
        engine::SceneObject* container = Find(Slot(row, slot) + "/Container");
        for (int i = 0; container && i < container->childCount(); ++i)
            if (!container->GetChild(i)->IsDestroying()) return container->GetChild(i);
        return nullptr;
    }
    // Returns the live tags in child order, which the tests rely on when they index the list. Tags
    // already being destroyed are left out, so the count is right within the same frame.
    std::vector<MFBossTag*> Tags() {
        std::vector<MFBossTag*> tags;
        engine::SceneObject* container = Find("Canvas/MFMap/TagBossContainer");
        for (int i = 0; i < container->childCount(); ++i)
            if (auto* tag = container->GetChild(i)->Get<MFBossTag>();
                tag && !container->GetChild(i)->IsDestroying())
                tags.push_back(tag);
        return tags;
    }
    // Projects the object's world position to the screen and taps there, with a frame between
    // press and release so that the two are handled separately. A missing path fails the test but
    // leaves only this helper; the calling test goes on.
    void TapWorld(const std::string& path) {
        engine::SceneObject* box = Find(path);
        ASSERT_NE(box, nullptr) << path;
        PressAt(engine::Camera::Main()->WorldToScreenPoint(box->transform()->position()).xy());
        RunFrames(1);
        Release();
        RunFrames(1);
    }
    MFMap* map = nullptr;
};

TEST_F(MFFloorViewTest, EachSlotKindShowsItsLookAndObject) {
    map->LayoutMap(Floor(kRows, 0, true));
    struct Case {
        int row, slot;
        const char* look;
        const char* object;  // empty: none
    };
    // Row 0 has been passed, row 1 is within reach and row 2 is not, which gives the inactive,
    // active and normal looks. Slot 2-3 has type 4, which is none of the named kinds used here,
    // and so shows a tile with no object.
    for (const Case& c :
         {Case{0, 0, "SlotInactive", ""}, Case{1, 0, "SlotActive", "MFPotionSupport(Clone)"},
          Case{1, 1, "SlotActive", "MFPotionHeal(Clone)"}, Case{1, 2, "SlotActive", "MFPotionRevine(Clone)"},
          Case{1, 3, "SlotActive", "MFHero(Clone)"}, Case{2, 0, "SlotNormal", "MFHero(Clone)"},
          Case{2, 1, "SlotNormal", "MFHero(Clone)"}, Case{2, 2, "SlotNormal", "MFHero(Clone)"},
          Case{2, 3, "SlotNormal", ""}}) {
        const std::string at = Slot(c.row, c.slot);
        // All three looks are checked for each slot, so a tile that shows two looks at once fails
        // as surely as one that shows the wrong look.
        for (const char* look : {"SlotNormal", "SlotActive", "SlotInactive"})
            EXPECT_EQ(Shows(at + "/" + look), std::string(look) == c.look) << at << " " << look;
        engine::SceneObject* object = ObjectOn(c.row, c.slot);
        EXPECT_EQ(object ? object->name() : "", c.object) << at;
        const engine::Vec2 slot = map->m_ListMFRow[c.row].m_ListMFSlot[c.slot].m_Position;
        EXPECT_FLOAT_EQ(Find(at)->transform()->position().x, slot.x) << at;
        EXPECT_FLOAT_EQ(Find(at)->transform()->position().y, slot.y) << at;
        // What stands on a slot stands there, not at the floor's origin.
        if (object) {
            EXPECT_NEAR(object->transform()->position().x, slot.x, 1e-4f) << at;
            EXPECT_NEAR(object->transform()->position().y, slot.y, 1e-4f) << at;
        }
    }
    // Enemies face left; the player's figure faces right on its slot.
    EXPECT_LT(ObjectOn(1, 3)->FindChild("Mesh")->transform()->localScale().x, 0);
    engine::SceneObject* player = Find("MFWorld/Content/HeroPlayer");
    ASSERT_NE(player, nullptr);
    EXPECT_GT(player->FindChild("Mesh")->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(player->transform()->position().x, map->m_ListMFRow[0].m_ListMFSlot[0].m_Position.x);
    ASSERT_NE(Find("MFWorld/Content/MFPortal"), nullptr);
    EXPECT_FLOAT_EQ(Find("MFWorld/Content/MFPortal")->transform()->position().x, map->m_PortalPosition->x);
}

// Placeholder pictures are 32 pixels square (0.32 units drawn as they are): every tile, figure, potion,
// base and the portal still fills its own world box, and an enemy's mark differs from the player's.
TEST_F(MFFloorViewTest, EachThingOnTheFloorIsDrawnAtItsWorldSizeWhateverItsPicturesSize) {
    for (const char* name : {"slot_normal", "slot_active", "slot_inactive", "shadow", "shadow_enemy",
                             "shadow_player", "hero", "potion_heal", "portal", "ground"})
        engine::Resources::Register<engine::Sprite>(
            std::string("Images/Vuzivadida/") + name,
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(32, 32), {0, 0, 32, 32},
                                   {0.5f, 0.5f}));
    // SetUp registered the templates before these pictures existed, so they are registered again
    // for the floor's objects to be built with the new sprites.
    MFFloorTemplates::RegisterAll();
    map->LayoutMap(Floor(kRows, 0, true));
    struct Case {
        std::string path;
        engine::Vec2 box;
    };
    const std::string player = "MFWorld/Content/HeroPlayer";
    for (const Case& c :
         {Case{Slot(1, 1) + "/SlotActive", MFFloorTemplates::kTileSize},
          Case{Slot(2, 0) + "/SlotNormal", MFFloorTemplates::kTileSize},
          Case{Slot(0, 0) + "/SlotInactive", MFFloorTemplates::kTileSize},
          Case{Slot(1, 1) + "/Container/MFPotionHeal(Clone)/Content/Mesh", MFFloorTemplates::kPotionSize},
          Case{Slot(1, 3) + "/Container/MFHero(Clone)/Shadow", MFFloorTemplates::kBaseSize},
          Case{player + "/Mesh", MFFloorTemplates::kFigureSize},
          Case{player + "/Shadow", MFFloorTemplates::kBaseSize},
          Case{"MFWorld/Content/MFPortal/Mesh", MFFloorTemplates::kPortalSize}}) {
        engine::SceneObject* picture = Find(c.path);
        ASSERT_NE(picture, nullptr) << c.path;
        auto* renderer = picture->Get<engine::SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->sprite()) << c.path;
        const engine::Vec2 own = renderer->sprite()->worldSize();
        const engine::Vec3 scale = picture->transform()->localScale();
        // The scale is taken without its sign because figures that face left are mirrored with a
        // negative x scale.
        const float w = own.x * std::abs(scale.x), h = own.y * std::abs(scale.y);
        EXPECT_LE(w, c.box.x + 1e-4f) << c.path;
        EXPECT_LE(h, c.box.y + 1e-4f) << c.path;
        // The picture has to fit in its box and touch it in one direction, which allows for a kept
        // aspect ratio. A 0.32 unit square in a 2 x 1 box would be scaled by 3.125 to 1 x 1; its
        // ratios are 0.5 and 1, and the larger one counts.
        EXPECT_NEAR(std::max(w / c.box.x, h / c.box.y), 1, 1e-4f) << c.path << " fills its box";
    }
    ASSERT_NE(Find("MFWorld/Ground")->childCount(), 0);
    engine::SceneObject* ground = Find("MFWorld/Ground")->GetChild(0)->FindChild("Ground");
    EXPECT_GT(ground->transform()->localScale().x, 10) << "a ground strip spans the step between two strips";
    EXPECT_NE(Find(Slot(1, 3) + "/Container/MFHero(Clone)/Shadow")->Get<engine::SpriteRenderer>()->sprite(),
              Find(player + "/Shadow")->Get<engine::SpriteRenderer>()->sprite());
    // What stands on the floor draws over the tiles and the ground.
    EXPECT_LT(Find(Slot(1, 1) + "/SlotActive")->Get<engine::SpriteRenderer>()->sortingOrder(), 0);
    // Together with the check above this fixes the layers from back to front: ground, then tiles,
    // then order 0 and up for what stands on the floor.
    EXPECT_LT(ground->Get<engine::SpriteRenderer>()->sortingOrder(),
              Find(Slot(1, 1) + "/SlotActive")->Get<engine::SpriteRenderer>()->sortingOrder());
}

TEST_F(MFFloorViewTest, EnemiesCarryBossTagsWithTheirNumberAndPower) {
    auto floor = Floor(kRows, 0, true);
    // The boss shows the first hero of its team; a team without heroes keeps the plain figure.
    for (int key : {7, 3}) {
        // Key 7 is added before key 3, so a figure that showed the last hero of the team would
        // show 3 and fail. Slot 2 of row 2 is the boss.
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = key;
        floor->m_ListRowData[2]->m_ListSlotData[2]->m_ListHeroModel.push_back(hero);
    }
    map->LayoutMap(floor);
    EXPECT_EQ(map->m_ListMFRow[2].m_ListMFSlot[2].m_Figure->HeroKey(), 7);
    // The mini-boss has been given no team, so its figure keeps hero key 0.
    EXPECT_EQ(map->m_ListMFRow[2].m_ListMFSlot[1].m_Figure->HeroKey(), 0);
    const auto tags = Tags();
    // An assert, because the loop below uses the tag index in a table of four rows.
    ASSERT_EQ(tags.size(), 4u);
    // In slot order: minion 1 (row 1), minion 2, mini-boss, boss (row 2).
    const std::vector<std::pair<std::string, std::string>> expected = {{"Images/Vuzivadida/boss_1", "4000"},
                                                                       {"Images/Vuzivadida/boss_2", "1000"},
                                                                       {"Images/Vuzivadida/boss_3", "2000"},
                                                                       {"Images/Vuzivadida/boss_4", "3000"}};
    for (size_t i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(tags[i]->m_PicturePath, expected[i].first);
        EXPECT_EQ(tags[i]->m_TextPower->text(), expected[i].second);
    }
    // A tag stands over its figure: higher on screen than the figure's own point.
    RunFrames(1);
    const engine::Vec3 figure =
        engine::Camera::Main()->WorldToScreenPoint(ObjectOn(1, 3)->transform()->position());
    // The figure's screen height is turned into canvas units: 720 is the screen height set in
    // SetUp and the canvas counts as 640 high. For a figure at y 360 the limit is (0.5 - 0.46) *
    // 640 = 25.6, so the tag must stand clearly higher than the figure and not just level with it.
    EXPECT_GT(tags[0]->transform()->anchoredPosition().y, (figure.y / 720 - 0.46f) * 640);
}

// A tag whose figure stands out of view is not drawn past the screen's edge; it shows again in view.
TEST_F(MFFloorViewTest, ABossTagHidesWhileItsFigureIsOutOfView) {
    map->LayoutMap(Floor(kRows, 0, true));
    RunFrames(1);
    const auto tags = Tags();
    ASSERT_FALSE(tags.empty());
    // The first tag belongs to the enemy on slot 1-3, because tags come in slot order and rows 0
    // and 1 have no earlier enemy. The figure moved below must be that same one.
    MFBossTag* tag = tags[0];
    engine::Transform* figure = ObjectOn(1, 3)->transform();
    const engine::Vec3 home = figure->position();
    struct Case {
        const char* where;
        engine::Vec3 offset;
        bool shows;
    };
    // Each offset is added to the saved home position, so the cases do not build on each other.
    // Home comes last to prove that a hidden tag comes back.
    for (const Case& c : {Case{"left", {-100, 0, 0}, false}, Case{"right", {100, 0, 0}, false},
                          Case{"above", {0, 100, 0}, false}, Case{"home", {0, 0, 0}, true}}) {
        figure->SetPosition({home.x + c.offset.x, home.y + c.offset.y, home.z});
        // The tag reacts to its figure's position during a frame, so it would still have its old
        // state if checked right after the move.
        RunFrames(1);
        EXPECT_EQ(tag->m_TextPower->sceneObject()->activeSelf(), c.shows) << c.where;
        EXPECT_EQ(tag->m_ImageTagBoss->sceneObject()->activeSelf(), c.shows) << c.where;
    }
}

TEST_F(MFFloorViewTest, TheSortGivesEachObjectItsOrdersLowerInFront) {
    map->LayoutMap(Floor(kRows, 0, true));
    // The objects get their draw orders while the map runs and not necessarily in the layout call,
    // so some time passes before they are read.
    RunFor(0.15f);
    // The figure on row 1's last slot stands lower than the support potion at its first slot.
    const int lower = ObjectOn(1, 3)->FindChild("Mesh")->Get<engine::SpriteRenderer>()->sortingOrder();
    const int upper =
        ObjectOn(1, 0)->FindChild("Content/Mesh")->Get<engine::SpriteRenderer>()->sortingOrder();
    EXPECT_GT(lower, upper);
    // Orders go up in steps of 5, which leaves room for the parts of one object. A figure with
    // order 20 has its mesh at 21, and 21 % 5 is 1.
    EXPECT_EQ(lower % 5, 1) << "a figure's mesh is drawn at its order + 1";
    // A potion's parts lie next to each other in order: with the mesh at 11, the shadow is at 10
    // and the effect at 12, so the effect covers the mesh and the mesh covers the shadow.
    EXPECT_EQ(ObjectOn(1, 0)->FindChild("Shadow")->Get<engine::SpriteRenderer>()->sortingOrder(), upper - 1);
    EXPECT_EQ(ObjectOn(1, 0)->FindChild("Effect")->Get<engine::SpriteRenderer>()->sortingOrder(), upper + 1);
}

TEST_F(MFFloorViewTest, ThePortalOpensOnTheLastRowATenthOfASecondLater) {
    map->LayoutMap(Floor(kRows, 0, true));
    auto* portal = Find("MFWorld/Content/MFPortal")->Get<MFPortal>();
    // This waits longer than the tenth of a second after which a portal would open, so Idle here
    // means that it stays shut while the player is on row 0.
    RunFor(0.15f);
    EXPECT_EQ(portal->m_Animation, "Idle");
    map->ClearMap();
    // Row 2 is the last of the three rows, so this layout is the one that should open the portal.
    map->LayoutMap(Floor(kRows, 2, false));
    RunFrames(1);
    // The new floor's portal (the old one goes at the end of the frame).
    portal = nullptr;
    for (MFPortal* p : engine::SceneObject::FindAll<MFPortal>())
        if (!p->sceneObject()->IsDestroying()) portal = p;
    ASSERT_NE(portal, nullptr);
    // Idle is checked again after a single frame, since a portal that opened at once would
    // otherwise pass the final check too.
    EXPECT_EQ(portal->m_Animation, "Idle");
    RunFor(0.1f);
    EXPECT_EQ(portal->m_Animation, "Active");
}

TEST_F(MFFloorViewTest, TapsOnSlotsAndThePortalReachTheFloorUntilTheGateCloses) {
    // No slot is within reach on this floor, and slot 2-3 holds no object either; a tap on it
    // still has to be reported.
    map->LayoutMap(Floor(kRows, 0, false));
    RunFor(0.2f);
    TapWorld(Slot(2, 3) + "/ClickBox");
    EXPECT_TRUE(log.Contains("-- click on slot 2-3"));
    TapWorld("MFWorld/Content/MFPortal");
    EXPECT_TRUE(log.Contains("------- Click on portal"));
    // The earlier taps left the same messages, so the log is emptied before the checks that
    // nothing is reported. It is not emptied again, and the last check can therefore only be met
    // by the tap made after the gate reopens.
    log.Clear();
    map->SetBlockClick(true);
    TapWorld(Slot(2, 3) + "/ClickBox");
    TapWorld("MFWorld/Content/MFPortal");
    EXPECT_FALSE(log.Contains("-- click on slot"));
    EXPECT_FALSE(log.Contains("Click on portal"));
    map->SetBlockClick(false);
    // Taps are tried again only after a short wait, not in the same moment as the gate is opened.
    RunFor(0.15f);
    TapWorld(Slot(2, 3) + "/ClickBox");
    EXPECT_TRUE(log.Contains("-- click on slot 2-3"));
}

TEST_F(MFFloorViewTest, AnUpdateReplacesKillsAndFadesObjects) {
    map->LayoutMap(Floor(kRows, 0, true));
    // Both pointers are kept to compare identity later: an object rebuilt with the same name and
    // look would not be equal to them.
    engine::SceneObject* kept = ObjectOn(2, 0);
    engine::SceneObject* enemy = ObjectOn(1, 3);
    // The player steps on row 1's enemy; row 2's mini-boss becomes a healing potion.
    auto next = Floor(kRows, 1, false);
    // Floor() puts the player on slot 0, so the slot is changed to 3, where row 1 has its minion.
    next->m_CurrentSlotIndex = 3;
    // This takes away the mini-boss's tag as well. With the tag of the minion stepped on also
    // gone, two of the four remain: minion 2 and the boss.
    next->m_ListRowData[2]->m_ListSlotData[1]->m_SlotObjectType = T::ITEM_HEAL;
    map->UpdateMap(next, 0);
    // Long enough for the replacement and the fade, but short of the second after which the dead
    // enemy is removed, so the checks below still find it.
    RunFor(0.6f);
    EXPECT_EQ(ObjectOn(2, 0), kept) << "the same type keeps its object";
    engine::SceneObject* potion = ObjectOn(2, 1);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->name(), "MFPotionHeal(Clone)");
    // A potion that arrives through an update plays its Cast effect, which also shows that it was
    // placed by the update and not by the first layout.
    EXPECT_EQ(potion->Get<MFPotion>()->m_PlayedEffect, "Cast");
    // The enemy stepped on plays its death and goes 1 s later; its tag goes at once.
    EXPECT_EQ(Tags().size(), 2u);
    EXPECT_EQ(Find(Slot(1, 3) + "/Container/MFHero(Clone)"), enemy);
    EXPECT_FALSE(Shows(Slot(1, 1) + "/Container/MFPotionHeal(Clone)/Content")) << "a potion passed fades";
    EXPECT_TRUE(Shows(Slot(1, 3) + "/SlotInactive"));
    // Now 1.7 s have passed since the update, which is beyond the enemy's 1 s and the potion's
    // fade, so both objects must be gone from their slots.
    RunFor(1.1f);
    EXPECT_EQ(Find(Slot(1, 3) + "/Container/MFHero(Clone)"), nullptr);
    EXPECT_EQ(Find(Slot(1, 1) + "/Container/MFPotionHeal(Clone)"), nullptr);
}

TEST_F(MFFloorViewTest, TheCameraFollowsItsPointAndTheMapDragsThroughTheTouchArea) {
    map->LayoutMap(Floor(kRows, 0, true));
    RunFrames(1);
    engine::Transform* camera = engine::Camera::Main()->transform();
    EXPECT_FLOAT_EQ(camera->position().x, map->m_CameraPoint.x);
    EXPECT_FLOAT_EQ(camera->position().y, map->m_CameraPoint.y);
    // An orthographic view is twice its orthographicSize high, so 10 units correspond to a size of
    // 5.
    EXPECT_FLOAT_EQ(map->_sizeViewPortInWorld.y, 10.0f);
    const float before = map->m_CameraPoint.x;
    // Dragging right to left moves the view towards the floor's end.
    ASSERT_TRUE(Drag("Canvas/MFMap", {-200, 0}));
    // The drag moves the map's camera point; the frame gives the camera time to follow before the
    // two are compared.
    RunFrames(1);
    EXPECT_GT(map->m_CameraPoint.x, before);
    EXPECT_FLOAT_EQ(camera->position().x, map->m_CameraPoint.x);
    // Gone with the map: the next layout draws nothing from the old floor.
    map->ClearMap();
    // Destroyed objects leave their parents at the end of the frame, so the containers are counted
    // only after one has run.
    RunFrames(1);
    EXPECT_EQ(Find("MFWorld/Content")->childCount(), 0);
    EXPECT_TRUE(Tags().empty());
}

}  // namespace
