#pragma once
// The summon, orb and conversion scenes and the hero presentation popup, registered at start.

namespace SummonTemplates {
void RegisterAll();
}
