#pragma once
// The hero screen's worn-item widgets over a test scene with scripted replies: the item cell, picker and
// worn-item templates, an inventory to fill, and a tab built the way the hero screen's template builds it
// (under a content object of a larger tree).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/RevealTemplates.h"
#include "heroes/info/WornItemTemplates.h"
#include "items/ItemTemplates.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"
#include "state/models/PointModel.h"

class WornItemFixture : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        FreshStores();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemTemplates::RegisterAll();
        WornItemTemplates::RegisterAll();
        UseWords({{"LBL_USE", "Use"},
                  {"MISC_2_LBL_REMOVE_2", "Remove"},
                  {"MISC_2_LBL_REPLACE_2", "Replace"},
                  {"LBL_CONVERT", "Convert"},
                  {"LBL_UPGRADE", "Upgrade"}});
    }
    void TearDown() override {
        FreshStores();
        ServerFeedbackFixture::TearDown();
    }

    // An empty inventory and static store for the next case of a table.
    static void FreshStores() {
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
    }
    // Removes the screen holding tab (built by MakeTab) before the next case.
    void DropTab(engine::Component* tab) {
        engine::Destroy(tab->sceneObject()->parent()->parent());
        RunFrames(1);
    }

    // The tab built by build under "Screen/Tabs/Content", instantiated on the canvas; its component.
    template <class Tab>
    Tab* MakeTab(void (*build)(engine::TreeBuilder&)) {
        engine::Templates::Register("Test/Screen", [build](engine::TreeBuilder& b) {
            b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            b.Child("Tabs", [build](engine::TreeBuilder& tabs) {
                tabs.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                tabs.Child("Content", [build](engine::TreeBuilder& content) {
                    content.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    build(content);
                });
            });
        });
        engine::SceneObject* screen =
            engine::Instantiate(engine::Resources::LoadTemplate("Test/Screen"), canvas);
        RunFrames(1);
        return screen->FindChild("Tabs/Content")->Get<Tab>();
    }

    static std::shared_ptr<HeroModel> Hero(int64_t id, HeroClass clazz, int level = 100) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_HeroKey = 1;
        hero->m_Class = clazz;
        hero->m_Level = level;
        PlayerInventory::GetInstance().m_LstHeroModel.push_back(hero);
        return hero;
    }

    // A bag piece; clazz UNKNOWN is a piece for every class.
    static std::shared_ptr<ItemEquipment> Piece(int key, EquipmentType type, HeroClass clazz,
                                                int64_t number = 1, int used = 0) {
        auto item = std::make_shared<ItemEquipment>();
        item->m_ItemKey = key;
        item->m_ItemName = "Piece" + std::to_string(key);
        item->m_Type = type;
        item->m_Number = number;
        item->m_NumberUsed = used;
        item->lstPoint = std::make_shared<std::vector<PointModel>>();
        if (clazz != HeroClass::UNKNOWN) {
            PointModel point;
            point.clazz = PointModel::ConvertHeroClassToPointClass(clazz);
            point.points = {0, 10};
            item->lstPoint->push_back(point);
        }
        return item;
    }

    static std::shared_ptr<ItemArtifact> Artifact(int key, ArtifactType type, int star, int number = 1) {
        auto item = std::make_shared<ItemArtifact>();
        item->m_ItemKey = key;
        item->m_Type = type;
        item->m_Star = star;
        item->m_Number = number;
        return item;
    }

    static std::shared_ptr<ItemGem> Gem(int64_t id, HeroClass clazz, int set = 2,
                                        EquipmentQuality quality = EquipmentQuality::BLUE) {
        auto gem = std::make_shared<ItemGem>();
        gem->m_GemId = id;
        gem->m_ItemKey = static_cast<int>(id);
        gem->m_Class = clazz;
        gem->m_SetType = set;
        gem->m_Quality = quality;
        gem->m_Number = 1;
        return gem;
    }
};
