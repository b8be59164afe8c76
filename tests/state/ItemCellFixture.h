/*
 * Registers two small atlases under the paths "SpriteAtlas/ItemInfo" and "SpriteAtlas/HeroInfo",
 * then creates one UI root object. The base SetUp runs first, so the atlases and the root are made
 * in the engine it prepares. The object helpers hang what they build under that root unless a
 * parent is given, and the two static readers turn the result into a count or a name that a test
 * can compare.
 */
#pragma once
// A fresh engine with the item-cell sprite atlases filled with named sprites, and helpers that build a
// view's objects in code, so tests read the sprites and flags a player would see.
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "engine/testing/EngineFixture.h"

class ItemCellFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto info = std::make_shared<engine::SpriteAtlas>("ItemInfo");
        // Numbers 7 to 10 get no sprite here, so a test that expects a background or border by
        // name must stay within this list.
        for (int i : {1, 2, 3, 4, 5, 6, 11}) {
            info->Add(Named("bgr_equipment_" + std::to_string(i)));
            info->Add(Named("border_equipment_" + std::to_string(i)));
        }
        engine::Resources::Register("SpriteAtlas/ItemInfo", info);
        auto hero = std::make_shared<engine::SpriteAtlas>("HeroInfo");
        hero->Add(Named("slot_gem"));
        engine::Resources::Register("SpriteAtlas/HeroInfo", hero);
        m_root = engine::SceneObject::CreateUi("Cell");
    }

    static std::shared_ptr<engine::Sprite> Named(const std::string& name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->SetName(name);
        return sprite;
    }
    engine::Image* NewImage(const std::string& name) {
        return engine::SceneObject::CreateUi(name, m_root)->Add<engine::Image>();
    }
    engine::Text* NewText(const std::string& name) {
        return engine::SceneObject::CreateUi(name, m_root)->Add<engine::Text>();
    }
    engine::SceneObject* NewObject(const std::string& name, engine::SceneObject* parent = nullptr) {
        return engine::SceneObject::CreateUi(name, parent ? parent : m_root);
    }
    std::vector<engine::Ref<engine::SceneObject>> NewStars(const std::string& prefix, int n,
                                                          engine::SceneObject* parent = nullptr) {
        std::vector<engine::Ref<engine::SceneObject>> stars;
        // Names run from zero: prefix "star" with n = 2 gives "star0" and "star1".
        for (int i = 0; i < n; ++i) stars.emplace_back(NewObject(prefix + std::to_string(i), parent));
        return stars;
    }
    static int ActiveCount(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
        int n = 0;
        for (const auto& o : objects) n += o->activeSelf() ? 1 : 0;
        return n;
    }
    // A missing sprite reads as an empty name, so a comparison fails with a message instead of
    // dereferencing null.
    static std::string SpriteName(const engine::Image* image) {
        return image->sprite() ? image->sprite()->name() : "";
    }

    engine::SceneObject* m_root = nullptr;
};
