/*
 * Registers the builders of the floor's world objects under their template paths and makes copies
 * of them on demand. RegisterAll has to run before Make can find these templates. World pictures
 * go through one helper that scales the art to a fixed world size, so art of another resolution
 * does not upset the layout. Other classes reach the parts by reference path, child name or child
 * index, which makes names and child order part of the contract.
 */
#include "modes/labyrinth/MFFloorTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/widgets/CameraFollower.h"
#include "modes/labyrinth/MFBossTag.h"
#include "modes/labyrinth/MFPortal.h"
#include "modes/labyrinth/MFPotion.h"
#include "modes/labyrinth/MonoClickable.h"

namespace MFFloorTemplates {

namespace {

using engine::TreeBuilder;

// Slightly taller than the 0.92 of the tile picture, and just as wide.
constexpr engine::Vec2 kClickBox{1.6f, 1.0f};
constexpr engine::Vec2 kShadowSize{1.0f, 0.34f};
// A ground strip: as long as the step between two strips (MFMap::GROUND_PIECE_OFFSET), 7.6 across,
// raised to run under the slots' rows.
constexpr engine::Vec2 kGroundSize{15.61f, 13.53f};
constexpr engine::Vec2 kGroundLift{0, 1.15f};
// Ground, its decorations and the tiles lie under everything that stands on the floor.
constexpr int kGroundOrder = -20;
constexpr int kDecoOrder = -15;
// A Look without an order gets 0, so shadows, figures and potions land above these three layers.
constexpr int kTileOrder = -10;

// Filled by position in the calls below, as in {size, at, order, active}; moving a field would
// change what those calls mean.
struct Look {
    engine::Vec2 size;
    engine::Vec2 at{0, 0};
    int order = 0;
    bool active = true;
};

// The smaller of the two ratios is used, so the picture fits inside size without being stretched.
// A 2 by 1 sprite in 1.6 by 0.92 has ratios 0.8 and 0.92, takes 0.8 and is drawn 1.6 by 0.8. A
// missing or empty sprite gets scale 1, which also avoids dividing by zero.
engine::Vec3 FitScale(const engine::Sprite* sprite, engine::Vec2 size) {
    if (!sprite) return {1, 1, 1};
    const engine::Vec2 own = sprite->worldSize();
    if (own.x <= 0 || own.y <= 0) return {1, 1, 1};
    const float k = std::min(size.x / own.x, size.y / own.y);
    return {k, k, 1};
}

// A world picture child drawn at its world size; its art is looked up by path and may be missing.
void Picture(TreeBuilder& b, const char* name, std::string art, Look look) {
    // The closure owns its copy of the path and look, so it does not depend on this call's
    // arguments staying alive.
    b.Child(name, [art = std::move(art), look](TreeBuilder& p) {
        // An empty path, as the Effect children have, skips the lookup. The renderer is added all
        // the same, so a sprite or sorting order can be set on it later.
        auto sprite = art.empty() ? nullptr : engine::Resources::TryLoad<engine::Sprite>(art);
        p.Active(look.active).Position({look.at.x, look.at.y, 0}).Scale(FitScale(sprite.get(), look.size));
        p.Add<engine::SpriteRenderer>([sprite, look](engine::SpriteRenderer& r) {
            r.SetSprite(sprite);
            r.SetSortingOrder(look.order);
        });
    });
}

// The support, heal and revine potions differ only in path and mesh picture. The picture's path is
// captured as a pointer, so it has to be a literal or live as long as the template.
void Potion(const char* path, const char* art) {
    engine::Templates::Register(path, [art](TreeBuilder& b) {
        b.Add<MFPotion>();
        b.Ref(&MFPotion::m_GoContent, "Content")
            .Ref(&MFPotion::m_Meshrender, "Content/Mesh")
            .Ref(&MFPotion::m_SpriteShadow, "Shadow")
            .Ref(&MFPotion::m_SpineEffect, "Effect");
        Picture(b, "Shadow", "Images/Vuzivadida/shadow", {kShadowSize});
        b.Child("Content", [art](TreeBuilder& c) {
            // The mesh is centred at 0.45 + 0.05 = 0.5, which puts its lower edge 0.05 above the
            // potion's point. The shadow stays outside Content, so moving Content leaves it on the
            // ground.
            Picture(c, "Mesh", art, {kPotionSize, {0, kPotionSize.y / 2 + 0.05f}});
        });
        Picture(b, "Effect", "", {kPotionSize});
    });
}

}  // namespace

void FitPicture(engine::SceneObject* picture, engine::Vec2 size) {
    auto* renderer = picture ? picture->Get<engine::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite()) return;
    const engine::Vec3 fit = FitScale(renderer->sprite().get(), size);
    // The fit is a positive scale, so a picture mirrored to face left needs its sign put back: x
    // scale -0.5 with a fit of 0.8 becomes -0.8.
    const float facing = picture->transform()->localScale().x < 0 ? -1.0f : 1.0f;
    picture->transform()->SetLocalScale({facing * fit.x, fit.y, 1});
}

engine::SceneObject* Make(const char* path, engine::SceneObject* parent) {
    auto tpl = engine::Templates::Find(path);
    return tpl ? engine::Instantiate(tpl, parent) : nullptr;
}

void RegisterAll() {
    engine::Templates::Register("Prefabs/Vuzivadida/MFWorld", [](TreeBuilder& b) {
        b.Child("Camera", [](TreeBuilder& c) {
            c.Position({0, 0, -10});
            c.Add<engine::Camera>([](engine::Camera& camera) {
                camera.SetOrthographicSize(5);
                // ITouchProcessor and MFBossTag work through the main camera; without one, touch
                // points stay in screen units and tags are not moved.
                camera.SetIsMain(true);
            });
            c.Add<CameraFollower>();
            c.Ref(&CameraFollower::m_Camera, "Camera");
        });
        b.Child("CameraMaster", [](TreeBuilder& m) { m.Position({0, -1, 0}); });
        b.Child("Ground", [](TreeBuilder&) {});
        b.Child("Content", [](TreeBuilder&) {});
    });
    engine::Templates::Register("Prefabs/Vuzivadida/MFSlot", [](TreeBuilder& b) {
        Picture(b, "SlotNormal", "Images/Vuzivadida/slot_normal", {kTileSize, {0, 0}, kTileOrder});
        // The three tile pictures share one place and size, and only the normal one starts active;
        // showing another state means switching them over.
        Picture(b, "SlotActive", "Images/Vuzivadida/slot_active", {kTileSize, {0, 0}, kTileOrder, false});
        Picture(b, "SlotInactive", "Images/Vuzivadida/slot_inactive", {kTileSize, {0, 0}, kTileOrder, false});
        b.Child("Container", [](TreeBuilder&) {});
        b.Child("ClickBox", [](TreeBuilder& c) {
            c.Add<engine::BoxCollider2D>([](engine::BoxCollider2D& box) { box.SetSize(kClickBox); });
            c.Add<MonoClickable>();
        });
    });
    // MFHero finds Shadow, Mesh, Effect and PointTag by these names and passes over a child it
    // can't find, so a renamed child would just stop being updated.
    engine::Templates::Register("Prefabs/Vuzivadida/MFHero", [](TreeBuilder& b) {
        Picture(b, "Shadow", "Images/Vuzivadida/shadow", {kBaseSize});
        Picture(b, "Mesh", "Images/Vuzivadida/hero", {kFigureSize, {0, kFigureLift}});
        Picture(b, "Effect", "", {kFigureSize, {0, kFigureLift}});
        // The boss tag stands just over the figure.
        b.Child("PointTag", [](TreeBuilder& p) {
            // That is 0.55 + 0.5 + 0.4 = 1.45 above the figure's point.
            p.Position({0, kFigureLift + kFigureSize.y / 2 + 0.4f, 0});
        });
    });
    Potion("Prefabs/Vuzivadida/MFPotionSupport", "Images/Vuzivadida/potion_support");
    Potion("Prefabs/Vuzivadida/MFPotionHeal", "Images/Vuzivadida/potion_heal");
    Potion("Prefabs/Vuzivadida/MFPotionRevine", "Images/Vuzivadida/potion_revine");
    engine::Templates::Register("Prefabs/Vuzivadida/MFPortal", [](TreeBuilder& b) {
        // The gate rises a little from its point, its sill under the figure walking up to it; the tap area
        // stays round the point.
        constexpr engine::Vec2 kGateAt{0, 0.4f};
        // The box reaches 1.2 above and below the point, while the raised gate picture runs from
        // -0.8 to 1.6.
        b.Add<engine::BoxCollider2D>([](engine::BoxCollider2D& box) { box.SetSize({2.0f, 2.4f}); });
        b.Add<MFPortal>();
        b.Ref(&MFPortal::m_Meshrender, "Mesh").Ref(&MFPortal::m_SpriteShadow, "Shadow");
        // The shadow's middle lies at 0.4 - 1.2 + 0.1 = -0.7, just above the gate's lower edge at
        // -0.8.
        Picture(b, "Shadow", "Images/Vuzivadida/shadow",
                {{2.0f, 0.6f}, {0, kGateAt.y - kPortalSize.y / 2 + 0.1f}});
        Picture(b, "Mesh", "Images/Vuzivadida/portal", {kPortalSize, kGateAt});
    });
    engine::Templates::Register("Prefabs/Vuzivadida/MFBossTag", [](TreeBuilder& b) {
        // Wide enough for a power of five digits beside the tag.
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
        b.Add<MFBossTag>();
        // MFBossTag reads the root's 100 by 40 size for its edge test, so resizing the tag also
        // changes when it hides.
        b.Ref(&MFBossTag::m_ImageTagBoss, "ImageTagBoss").Ref(&MFBossTag::m_TextPower, "TextPower");
        b.Child("ImageTagBoss", [](TreeBuilder& i) {
            i.Rect({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
            i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
        });
        b.Child("TextPower", [](TreeBuilder& t) {
            // Stretched over the tag, then 40 narrower and moved 20 right: the text covers 40 to
            // 100 of the tag's 100 units, clear of the picture, which is centred on the left edge.
            t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {20, 0}, {-40, 0});
            t.Add<engine::Text>([](engine::Text& text) {
                text.SetFontSize(18);
                text.SetRaycastTarget(false);
            });
        });
    });
    engine::Templates::Register("Prefabs/Vuzivadida/MFGroundPiece", [](TreeBuilder& b) {
        // Decorations first: the floor shows them by child index. A tree and stones beside the strip,
        // pebbles on its upper edge (shown on every strip but the last) and the stones at its end.
        struct Deco {
            const char* name;
            engine::Vec2 size, at;
        };
        static constexpr Deco kDecos[] = {{"Deco0", {1.25f, 1.5f}, {-3.8f, 3.64f}},
                                          {"Deco1", {1.25f, 0.75f}, {3.8f, -1.34f}},
                                          {"Deco2", {1.0f, 0.62f}, {0.47f, 6.2f}},
                                          {"Deco3", {2.0f, 1.25f}, {0, 1.15f}}};
        // A decoration's child name is also its picture's file name. The name is compared as a
        // std::string because comparing two char pointers would not compare their text.
        for (const Deco& deco : kDecos)
            Picture(b, deco.name, std::string("Images/Vuzivadida/") + deco.name,
                    {deco.size, deco.at, kDecoOrder, deco.name == std::string("Deco2")});
        // Added after the decorations, the ground leaves them the child indices 0 to 3; its lower
        // sorting order, not its place among the children, puts it beneath them.
        Picture(b, "Ground", "Images/Vuzivadida/ground", {kGroundSize, kGroundLift, kGroundOrder});
    });
    // These are bare nodes that only mark places; they are registered so that Make returns an
    // object for them.
    for (const char* empty :
         {"Prefabs/Vuzivadida/PointCenter", "Prefabs/Vuzivadida/PointSlot", "Prefabs/Vuzivadida/MFGroundEnd"})
        engine::Templates::Register(empty, [](TreeBuilder&) {});
}

}  // namespace MFFloorTemplates
