// The next floor's difficulty: easy or hard (615 [0] or [1]).
#include "modes/labyrinth/PopupMFChooseDifficulty.h"

PopupMFChooseDifficulty* PopupMFChooseDifficulty::ShowUp() { return nullptr; }
