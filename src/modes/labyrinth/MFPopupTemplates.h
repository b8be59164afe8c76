#pragma once
// The labyrinth's heads, cards and popups under "Prefabs/Vuzivadida/".
namespace MFPopupTemplates {

void RegisterAll();

}  // namespace MFPopupTemplates
