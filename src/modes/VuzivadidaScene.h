#pragma once
// The labyrinth screen. First form: the mode's closing countdown, which the Zirurer hub sets from the
// server's configuration, the open scene and the player's labyrinth heroes the stage popup reads.
#include <memory>
#include <vector>

#include "modes/labyrinth/MFHeroInfo.h"

class VuzivadidaScene {
public:
    // Seconds until the mode closes; 0 at program start and after every shutdown.
    static int TimeCountDownClose;
    // The open scene, or none.
    static VuzivadidaScene* Instance;

    // The player's labyrinth heroes, in hero-sort order.
    std::vector<std::shared_ptr<MFHeroInfo>> m_LstPlayerMfHero;
};
