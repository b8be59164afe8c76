#include "modes/labyrinth/MFFloorTemplates.h"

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
#include "frame/widgets/CameraFollower.h"
#include "modes/labyrinth/MFBossTag.h"
#include "modes/labyrinth/MFPortal.h"
#include "modes/labyrinth/MFPotion.h"
#include "modes/labyrinth/MonoClickable.h"

namespace MFFloorTemplates {

namespace {

using engine::TreeBuilder;

constexpr engine::Vec2 kClickBox{1.6f, 1.0f};

// A world picture child; its art is looked up by path and may be missing.
void Picture(TreeBuilder& b, const char* name, std::string art, bool active = true) {
    b.Child(name, [art = std::move(art), active](TreeBuilder& p) {
        p.Active(active).Add<engine::SpriteRenderer>([art](engine::SpriteRenderer& r) {
            if (!art.empty()) r.SetSprite(engine::Resources::TryLoad<engine::Sprite>(art));
        });
    });
}

void Potion(const char* path, const char* art) {
    engine::Templates::Register(path, [art](TreeBuilder& b) {
        b.Add<MFPotion>();
        b.Ref(&MFPotion::m_GoContent, "Content")
            .Ref(&MFPotion::m_Meshrender, "Content/Mesh")
            .Ref(&MFPotion::m_SpriteShadow, "Shadow")
            .Ref(&MFPotion::m_SpineEffect, "Effect");
        Picture(b, "Shadow", "Images/Vuzivadida/shadow");
        b.Child("Content", [art](TreeBuilder& c) { Picture(c, "Mesh", art); });
        Picture(b, "Effect", "");
    });
}

}  // namespace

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
        Picture(b, "SlotNormal", "Images/Vuzivadida/slot_normal");
        Picture(b, "SlotActive", "Images/Vuzivadida/slot_active", false);
        Picture(b, "SlotInactive", "Images/Vuzivadida/slot_inactive", false);
        b.Child("Container", [](TreeBuilder&) {});
        b.Child("ClickBox", [](TreeBuilder& c) {
            c.Add<engine::BoxCollider2D>([](engine::BoxCollider2D& box) { box.SetSize(kClickBox); });
            c.Add<MonoClickable>();
        });
    });
    engine::Templates::Register("Prefabs/Vuzivadida/MFHero", [](TreeBuilder& b) {
        Picture(b, "Shadow", "Images/Vuzivadida/shadow");
        Picture(b, "Mesh", "Images/Vuzivadida/hero");
        Picture(b, "Effect", "");
        b.Child("PointTag", [](TreeBuilder& p) { p.Position({0, 1.8f, 0}); });
    });
    Potion("Prefabs/Vuzivadida/MFPotionSupport", "Images/Vuzivadida/potion_support");
    Potion("Prefabs/Vuzivadida/MFPotionHeal", "Images/Vuzivadida/potion_heal");
    Potion("Prefabs/Vuzivadida/MFPotionRevine", "Images/Vuzivadida/potion_revine");
    engine::Templates::Register("Prefabs/Vuzivadida/MFPortal", [](TreeBuilder& b) {
        b.Add<engine::BoxCollider2D>([](engine::BoxCollider2D& box) { box.SetSize({2.0f, 2.4f}); });
        b.Add<MFPortal>();
        b.Ref(&MFPortal::m_Meshrender, "Mesh").Ref(&MFPortal::m_SpriteShadow, "Shadow");
        Picture(b, "Shadow", "Images/Vuzivadida/shadow");
        Picture(b, "Mesh", "Images/Vuzivadida/portal");
    });
    engine::Templates::Register("Prefabs/Vuzivadida/MFBossTag", [](TreeBuilder& b) {
        // Wide enough for a power of five digits beside the tag.
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
        b.Add<MFBossTag>();
        b.Ref(&MFBossTag::m_ImageTagBoss, "ImageTagBoss").Ref(&MFBossTag::m_TextPower, "TextPower");
        b.Child("ImageTagBoss", [](TreeBuilder& i) {
            i.Rect({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
            i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
        });
        b.Child("TextPower", [](TreeBuilder& t) {
            t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {20, 0}, {-40, 0});
            t.Add<engine::Text>([](engine::Text& text) {
                text.SetFontSize(18);
                text.SetRaycastTarget(false);
            });
        });
    });
    engine::Templates::Register("Prefabs/Vuzivadida/MFGroundPiece", [](TreeBuilder& b) {
        // Decorations first: the floor shows them by child index.
        for (const char* deco : {"Deco0", "Deco1", "Deco2", "Deco3"})
            Picture(b, deco, std::string("Images/Vuzivadida/") + deco, deco == std::string("Deco2"));
        Picture(b, "Ground", "Images/Vuzivadida/ground");
    });
    for (const char* empty :
         {"Prefabs/Vuzivadida/PointCenter", "Prefabs/Vuzivadida/PointSlot", "Prefabs/Vuzivadida/MFGroundEnd"})
        engine::Templates::Register(empty, [](TreeBuilder&) {});
}

}  // namespace MFFloorTemplates
