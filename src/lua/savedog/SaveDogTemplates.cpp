/*
 * Builds the game's templates in code and registers each under its path. A registration hands over
 * a function that describes an object tree: components, children, and references from component
 * fields to other objects by path. The play field and the enemy pools look up other templates by
 * path, so the line, the character and the enemy are registered before the field. Layers and masks
 * set here tie the parts together: the drawer and the trap find their targets by layer only.
 */
#include "lua/savedog/SaveDogTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Rigidbody2D.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "lua/savedog/CheckCollision.h"
#include "lua/savedog/EnemyControll.h"
#include "lua/savedog/EnemyPool.h"
#include "lua/savedog/GameSaveDogControll.h"
#include "lua/savedog/Line.h"
#include "lua/savedog/LineError.h"
#include "lua/savedog/LinesDrawer.h"
#include "lua/savedog/SDPopupEndGame.h"
#include "lua/savedog/TrapCheckCollision.h"

namespace SaveDogTemplates {

namespace {

using engine::Color;
using engine::TreeBuilder;
using engine::Vec2;
using engine::Vec3;

// The camera therefore sees y from -5 to 5, and the ground below, centred at -4 and 0.6 high,
// fills -4.3 to -3.7.
constexpr float kWorldUnits = 5;  // half the field's height seen by its camera

// A plain square of one world unit, tinted by its renderer.
std::shared_ptr<engine::Sprite> Square() {
    // A weak pointer shares one square among all renderers that live at the same time without
    // keeping it alive itself; once the last user is gone, the next call builds a new one.
    static std::weak_ptr<engine::Sprite> cached;
    if (auto s = cached.lock()) return s;
    auto tex = std::make_shared<engine::Texture2D>(4, 4);
    tex->SetPixels32(std::vector<engine::Color32>(16, engine::Color32{255, 255, 255, 255}));
    tex->Apply();
    // Four pixels at 4 pixels per unit make one world unit, so a renderer's scale is its size in
    // the world. The centred pivot keeps the picture on its object's position.
    auto sprite = engine::Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f}, 4);
    cached = sprite;
    return sprite;
}

// A coloured picture of size units on a child, so that the object's colliders keep their scale.
void Art(TreeBuilder& b, Vec2 size, Color colour) {
    b.Child("Art", [size, colour](TreeBuilder& art) {
        art.Scale({size.x, size.y, 1}).Add<engine::SpriteRenderer>([colour](engine::SpriteRenderer& sr) {
            sr.SetSprite(Square());
            sr.SetColor(colour);
        });
    });
}

// Collider and picture take the same size, and the rotation sits on their common parent, so both
// turn together. There is no rigid body, so the box stays where it is put.
void StaticBox(TreeBuilder& b, Vec3 at, Vec2 size, float angle, int layer, Color colour) {
    b.Position(at)
        .Rotation({0, 0, angle})
        .Layer(layer)
        .Add<engine::BoxCollider2D>([size](engine::BoxCollider2D& box) { box.SetSize(size); });
    Art(b, size, colour);
}

engine::Gradient Plain(Color c) { return engine::Gradient::Between(c, c); }

void RegisterLine() {
    engine::Templates::Register(kLine, [](TreeBuilder& b) {
        b.Add<engine::LineRenderer>([](engine::LineRenderer& lr) {
            // Points in local space make the drawn stroke follow its object when the body moves;
            // in world space the picture would stay behind.
            lr.SetUseWorldSpace(false);
            lr.SetSortingOrder(2);
        });
        // The edge starts without points, so an empty stroke has no shape to collide with.
        b.Add<engine::EdgeCollider2D>([](engine::EdgeCollider2D& edge) { edge.SetPoints({}); });
        b.Add<engine::Rigidbody2D>(
            [](engine::Rigidbody2D& body) { body.SetBodyType(engine::RigidbodyType2D::Kinematic); });
        b.Add<Line>();
        b.Ref(&Line::lineRenderer, "");
        b.Ref(&Line::edgeCollider, "");
        b.Ref(&Line::rigidBody, "");
    });
    engine::Templates::Register(kLineError, [](TreeBuilder& b) {
        b.Add<engine::LineRenderer>([](engine::LineRenderer& lr) {
            lr.SetUseWorldSpace(false);
            lr.SetStartWidth(0.1f);
            lr.SetEndWidth(0.1f);
            lr.SetColorGradient(Plain({1, 0.15f, 0.15f, 1}));
            // One above the stroke's order of 2, so the error line is drawn over the stroke.
            lr.SetSortingOrder(3);
        });
        b.Add<LineError>();
        b.Ref(&LineError::lineRenderer, "");
    });
}

void RegisterActors() {
    engine::Templates::Register(kCharacter, [](TreeBuilder& b) {
        b.Layer(kCharacterLayer);
        // The radius is half the picture's side: 0.4 for the 0.8 square here, 0.25 for the enemy's
        // 0.5. Change both together, or what is seen and what collides drift apart.
        b.Add<engine::CircleCollider2D>([](engine::CircleCollider2D& c) { c.SetRadius(0.4f); });
        b.Add<engine::Rigidbody2D>();
        b.Add<CheckCollision>();
        Art(b, {0.8f, 0.8f}, {0.95f, 0.75f, 0.3f, 1});
    });
    engine::Templates::Register(kEnemy, [](TreeBuilder& b) {
        // The trap finds enemies by layer alone, through its own mask 1u << 5, so a change of this
        // layer must be made there as well.
        b.Layer(EnemyPool::kEnemyLayer);
        b.Add<engine::CircleCollider2D>([](engine::CircleCollider2D& c) { c.SetRadius(0.25f); });
        b.Add<engine::Rigidbody2D>();
        b.Add<EnemyControll>([](EnemyControll& e) { e.speed = 1.5f; });
        Art(b, {0.5f, 0.5f}, {0.85f, 0.2f, 0.25f, 1});
    });
}

// Adds an enemy pool with its first waypoint and its spawn points, each an empty child that only
// marks a position.
void Pool(TreeBuilder& b, Vec3 at, Vec3 waypoint, const std::vector<Vec3>& spawns) {
    b.Position(at).Add<EnemyPool>(
        [](EnemyPool& pool) { pool.enemyPrefab = engine::Templates::Find(kEnemy); });
    b.Child("MovePoint", [waypoint](TreeBuilder& c) { c.Position(waypoint); });
    // The path begins with the pool's own name, such as "PoolLeft/MovePoint", in the same form as
    // the field's own references. It fits a pool that sits directly under the template's root.
    b.Ref(&EnemyPool::currMovePoint, std::string(b.object()->name()) + "/MovePoint");
    for (size_t i = 0; i < spawns.size(); ++i) {
        const std::string name = "Spawn" + std::to_string(i);
        // The point is copied into the lambda, so the child's builder keeps no reference into the
        // spawns list.
        b.Child(name, [p = spawns[i]](TreeBuilder& c) { c.Position(p); });
        engine::SceneObject* self = b.object();
        // Ref fills a single field, while the spawn points go into a list, so each one is linked
        // by a function that appends it. The function reports false when the object has no pool to
        // receive it.
        b.Link(std::string(self->name()) + "/" + name, [self](engine::SceneObject* spawn) {
            auto* pool = self->Get<EnemyPool>();
            if (!pool) return false;
            pool->enemySpawnTf.emplace_back(spawn);
            return true;
        });
    }
}

void RegisterPlayField() {
    engine::Templates::Register(kPlayField, [](TreeBuilder& b) {
        b.Add<GameSaveDogControll>([](GameSaveDogControll& game) {
            game.charPrefab = engine::Templates::Find(kCharacter);
            game.countTimeOnPlay = true;
        });
        b.Child("Camera", [](TreeBuilder& c) {
            c.Position({0, 0, -10}).Add<engine::Camera>([](engine::Camera& cam) {
                cam.SetOrthographicSize(kWorldUnits);
                cam.SetIsMain(true);
            });
        });
        b.Child("Ground", [](TreeBuilder& c) {
            StaticBox(c, {0, -4, 0}, {16, 0.6f}, 0, kGroundLayer, {0.35f, 0.5f, 0.35f, 1});
        });
        b.Child("Trap", [](TreeBuilder& c) {
            // The tilt of 20 degrees gives the 1.2 by 0.6 box a half height of about 0.49, so its
            // lowest corner reaches about -3.89, slightly into the ground whose top is at -3.7.
            StaticBox(c, {5, -3.4f, 0}, {1.2f, 0.6f}, 20, 15, {0.6f, 0.3f, 0.7f, 1});
            // Must sit on the same object as the box collider StaticBox has just added, since the
            // component measures that collider when it starts.
            c.Add<TrapCheckCollision>();
        });
        b.Child("PoolLeft", [](TreeBuilder& c) {
            Pool(c, {-7, 3, 0}, {-4, 3, 0},
                 {{-5, 1, 0}, {-4, 1.5f, 0}, {-3, 2, 0}, {-5, 2.5f, 0}, {-4, 3.5f, 0}, {-3, 4, 0}});
        });
        b.Child("PoolRight", [](TreeBuilder& c) {
            Pool(c, {7, 3, 0}, {4, 3, 0}, {{5, 1.5f, 0}, {4, 2.5f, 0}, {3, 3.5f, 0}, {5, 4, 0}});
        });
        b.Child("LinesDrawer", [](TreeBuilder& c) {
            c.Add<LinesDrawer>([](LinesDrawer& d) {
                d.linePrefab = engine::Templates::Find(kLine);
                d.lineErrPrefab = engine::Templates::Find(kLineError);
                // Masks hold one bit per layer: characters on 9 and hazards on 15 give 512 + 32768
                // = 33280, while the ground on 8 has a mask of its own, 256. Passing a bare layer
                // number would select other layers.
                d.cantDrawOverLayer = (1u << kCharacterLayer) | (1u << 15);
                d.needDrawAroundLayer = 1u << kGroundLayer;
                d.lineColor = engine::Gradient::Between({1, 1, 1, 1}, {1, 0.85f, 0.3f, 1});
                d.linePointsMinDistance = 0.1f;
                d.lineWidth = 0.2f;
            });
        });
        b.Child("CanvasTime", [](TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Canvas>();
            c.Child("TextCountTime", [](TreeBuilder& t) {
                // Anchors and pivot all lie at the top centre, so the text hangs 20 units below
                // the upper edge at any screen size.
                t.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {200, 60})
                    .Add<engine::Text>([](engine::Text& text) {
                        text.SetFontSize(40);
                        text.SetAlignment(engine::TextAnchor::MiddleCenter);
                        text.SetText(" ");
                    });
            });
        });
        b.Ref(&GameSaveDogControll::poolLeft, "PoolLeft");
        b.Ref(&GameSaveDogControll::poolRight, "PoolRight");
        b.Ref(&GameSaveDogControll::LineDrawer, "LinesDrawer");
        b.Ref(&GameSaveDogControll::textCountTime, "CanvasTime/TextCountTime");
    });
}

// Adds a captioned button, 220 by 70, placed from the centre of its parent. The lambdas keep only
// the pointer to the key, so the key must outlive them, as the string literals passed below do.
void Button(TreeBuilder& b, const char* name, Vec2 at, const char* key) {
    b.Child(name, [at, key](TreeBuilder& c) {
        c.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {220, 70});
        c.Add<engine::Image>([](engine::Image& img) { img.SetColor({0.25f, 0.45f, 0.8f, 1}); });
        c.Add<engine::Button>();
        c.Child("Text", [key](TreeBuilder& t) {
            t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Text>([key](engine::Text& text) {
                // The caption is translated when this builder function runs, not at each showing.
                text.SetText(I2LanguagesHelper::GetTranslation(key));
                text.SetFontSize(28);
                text.SetAlignment(engine::TextAnchor::MiddleCenter);
            });
        });
    });
}

// Both paths get the same tree; they differ only in who fills the popup after it is opened. The
// state text is left unset here because SetData writes it.
void RegisterPopup(const char* path) {
    engine::Templates::Register(path, [](TreeBuilder& b) {
        b.Name("SDPopupEndgame");
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The root is stretched over its whole parent, so this black at 0.6 opacity dims
        // everything behind the popup.
        b.Add<engine::Image>([](engine::Image& img) { img.SetColor({0, 0, 0, 0.6f}); });
        b.Add<SDPopupEndGame>();
        b.Child("TextState", [](TreeBuilder& t) {
            t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {400, 100})
                .Add<engine::Text>([](engine::Text& text) {
                    text.SetFontSize(64);
                    text.SetAlignment(engine::TextAnchor::MiddleCenter);
                });
        });
        // Centres 250 apart with buttons 220 wide leave gaps of 30.
        Button(b, "ButtonClose", {-250, -80}, "LBL_CLOSE");
        Button(b, "ButtonReplay", {0, -80}, "LBL_SD_REPLAY");
        Button(b, "ButtonNextLevel", {250, -80}, "LBL_SD_NEXT_LEVEL");
        // Paths must match the child names given above. A field left empty makes the popup skip
        // that widget silently.
        b.Ref(&SDPopupEndGame::textState, "TextState");
        b.Ref(&SDPopupEndGame::buttonClose, "ButtonClose");
        b.Ref(&SDPopupEndGame::buttonReplay, "ButtonReplay");
        b.Ref(&SDPopupEndGame::buttonNextLevel, "ButtonNextLevel");
    });
}

}  // namespace

void RegisterAll() {
    RegisterLine();
    RegisterActors();
    RegisterPlayField();
    RegisterPopup(SDPopupEndGame::kTemplate);
    RegisterPopup(SDPopupEndGame::kTemplateUnfilled);
}

}  // namespace SaveDogTemplates
