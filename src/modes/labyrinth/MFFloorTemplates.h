#pragma once
// The built-in templates of the labyrinth floor: the world root with its camera, slots, figures,
// potions, the portal, boss tags and ground pieces.
namespace MFFloorTemplates {

void RegisterAll();

}  // namespace MFFloorTemplates
