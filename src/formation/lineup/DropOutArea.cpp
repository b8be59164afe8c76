/*
 * Passes a drop on to its listeners without the pointer's details.
 */
#include "formation/lineup/DropOutArea.h"

void DropOutArea::OnDrop(const engine::PointerEvent& /*e*/) { OnDropEvent.Invoke(); }
