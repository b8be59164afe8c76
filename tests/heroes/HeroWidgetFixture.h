/*
 * Gives widget tests the sprites and scene parts that a real screen would get from its assets and
 * templates. PutFrameAtlases registers small named sprites under the resource paths the widgets
 * load from, so it has to run before a widget is filled. The New... helpers create parts under a
 * parent that the test then wires into its widget. SpriteOf and LitStars read the result back as a
 * name and a count, which a test can compare directly.
 */
#pragma once
// Hero widgets built by hand over a test scene: the frame atlases they draw from and a star row.
#include <memory>
#include <string>
#include <vector>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "heroes/HeroStars.h"
#include "state/DbFixture.h"

namespace herowidgets {

// The 4 x 4 texture has no meaningful pixels. Tests tell sprites apart by name.
inline std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    auto sprite =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    sprite->SetName(name);
    return sprite;
}

// Registers under "SpriteAtlas/" plus the name, so "HeroInfo2" is found at
// "SpriteAtlas/HeroInfo2".
inline void PutAtlas(const std::string& name, const std::vector<std::string>& sprites) {
    auto atlas = std::make_shared<engine::SpriteAtlas>(name);
    for (const auto& s : sprites) atlas->Add(NamedSprite(s));
    engine::Resources::Register("SpriteAtlas/" + name, atlas);
}

// An empty result means either a null image or an image without a sprite.
inline std::string SpriteOf(const engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name() : "";
}

// The atlases of head and card frames, faction and class icons, and the NFT icon.
inline void PutFrameAtlases() {
    // Just these names exist. A test that expects another frame or class icon has to add it here.
    PutAtlas("ItemInfo", {"bgr_equipment_1", "bgr_equipment_5", "border_equipment_1", "border_equipment_5"});
    PutAtlas("HeroInfo2", {"icon_nft", "fame_1", "fame_2", "border_1", "border_2"});
    PutAtlas("HeroFaction", {"faction_dark", "faction_light", "class_mage", "class_warrior"});
    ResourceHelper::RegisterBuiltInMaterials();
}

inline engine::Image* NewImage(const std::string& name, engine::SceneObject* parent) {
    return engine::SceneObject::CreateUi(name, parent)->Add<engine::Image>();
}

inline engine::Text* NewText(const std::string& name, engine::SceneObject* parent) {
    return engine::SceneObject::CreateUi(name, parent)->Add<engine::Text>();
}

// A star row with both groups of five and the number group.
inline HeroStars* NewStars(engine::SceneObject* parent) {
    // The row object carries HeroStars, and the three groups are its children. The star lists and
    // the number text hang under their groups, so switching a group off hides its content with it.
    auto* row = engine::SceneObject::CreateUi("HeroStar", parent);
    auto* stars = row->Add<HeroStars>();
    stars->m_GroupStar1 = engine::SceneObject::CreateUi("GroupStar1", row);
    stars->m_GroupStar6 = engine::SceneObject::CreateUi("GroupStar6", row);
    stars->m_GroupStarE = engine::SceneObject::CreateUi("GroupStarE", row);
    // Star names repeat between the two groups, Star0 to Star4 in each, and are unique just within
    // their group.
    for (int i = 0; i < 5; ++i) {
        stars->m_LstStar1.emplace_back(
            engine::SceneObject::CreateUi("Star" + std::to_string(i), stars->m_GroupStar1.get()));
        stars->m_LstStar6.emplace_back(
            engine::SceneObject::CreateUi("Star" + std::to_string(i), stars->m_GroupStar6.get()));
    }
    stars->m_TextStarE = NewText("TextStarE", stars->m_GroupStarE.get());
    return stars;
}

// Counts the stars' own active flags, so the group around them does not matter. Every entry must
// be set, as none is checked for null.
inline int LitStars(const std::vector<engine::Ref<engine::SceneObject>>& stars) {
    int lit = 0;
    for (const auto& s : stars) lit += s->activeSelf() ? 1 : 0;
    return lit;
}

}  // namespace herowidgets
