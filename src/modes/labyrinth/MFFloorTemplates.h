#pragma once
// The built-in templates of the labyrinth floor: the world root with its camera, slots, figures,
// potions, the portal, boss tags and ground pieces.
#include "engine/Types.h"

namespace engine {
class SceneObject;
}

namespace MFFloorTemplates {

void RegisterAll();

// A copy of the stored template under parent; null when it is not registered.
engine::SceneObject* Make(const char* path, engine::SceneObject* parent);

// World sizes the floor's tiles, figures, potions and portal are drawn at, whatever their pictures' own
// sizes.
inline constexpr engine::Vec2 kTileSize{1.6f, 0.92f};
inline constexpr engine::Vec2 kFigureSize{1.0f, 1.0f};
inline constexpr engine::Vec2 kBaseSize{1.25f, 0.44f};
inline constexpr engine::Vec2 kPotionSize{0.7f, 0.9f};
inline constexpr engine::Vec2 kPortalSize{1.8f, 2.4f};
// What stands on a slot is lifted so that it stands on the tile's middle.
inline constexpr float kFigureLift = 0.55f;

// Scales a world picture so that its sprite fits inside size (keeping its proportions and the
// picture's facing); a picture without a sprite keeps its scale.
void FitPicture(engine::SceneObject* picture, engine::Vec2 size);

}  // namespace MFFloorTemplates
