#pragma once
// One palette entry of hero pictures: the four part colours and the border colour of a faction and
// body colour index, and the palette itself in the order look-ups rely on (a miss takes entry 0).
#include <string>
#include <vector>

#include "engine/Types.h"

class ColorCat {
public:
    // Colours as HTML texts "#rrggbb"; one that does not parse reads as opaque black.
    ColorCat(int colorIndex, int faction, std::string color1, std::string color2, std::string color3,
             std::string color4, std::string border);

    int colorIndex = 0;
    int faction = 0;
    std::vector<std::string> hexColor;    // colours 1-4
    std::vector<engine::Color> lstColor;  // colours 1-4
    engine::Color lineColor;
    std::string prefix;
    std::string faction_name;

    // "#rrggbb" to a colour; false for any other text.
    static bool ParseHtmlColor(const std::string& text, engine::Color& out);
    // The 36 entries: factions 3, 6, 4, 5, 1, 2, each with colour indexes 1 to 6.
    static std::vector<ColorCat> InitColor();
};

// Element names of the picture factions; they number as HeroFaction does.
enum class Faction : int { WATER = 1, YIN_YANG = 2, LIGHT = 3, EARTH = 4, WIND = 5, FIRE = 6 };
