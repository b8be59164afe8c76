#pragma once
// The client's sorting layers, in drawing order; defined once at start-up.
namespace ClientSortingLayers {

// "Default", "Character", "Canvas", "CanvasExpend", "BeyondCanvas", "CanvasTopMost".
void Define();

}  // namespace ClientSortingLayers
