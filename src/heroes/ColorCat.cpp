/*
 * Turns a fixed table of faction colours into palette entries that hold each colour both as text
 * and as a parsed engine colour. InitColor walks the table in its written order and builds every
 * entry through Entry and the constructor, which parses the texts with ParseHtmlColor. The table
 * order becomes the palette order, so moving rows changes what a look-up by position finds.
 * Nothing is shared or cached: each InitColor call builds a fresh vector.
 */
#include "heroes/ColorCat.h"

#include <array>
#include <cctype>
#include <utility>

namespace {

// Indexed by faction number minus one, so faction 3 reads place 2, "light"; the order has to stay
// that of the Faction enum.
constexpr std::array<const char*, 6> kFactionNames = {"water", "yin yang", "light", "earth", "wind", "fire"};

// The rows of one faction stand together and end with colour index 4, because InitColor adds
// colours 5 and 6 on meeting that index.
struct PaletteRow {
    int faction;
    int colorIndex;
    const char* colors[5];  // colours 1-4, border
};

// Colours 1-4 of each faction, in palette order.
constexpr PaletteRow kFactionRows[] = {
    {3, 1, {"#eae8c2", "#d4d3a6", "#f3f3da", "#bbb400", "#654c2c"}},
    {3, 2, {"#e1eac2", "#c9d4a6", "#eef3da", "#bbb400", "#654c2c"}},
    {3, 3, {"#b4be97", "#9ca57d", "#d5ddc0", "#bbb400", "#654c2c"}},
    {3, 4, {"#adbe97", "#94a57d", "#ceddc0", "#bbb400", "#654c2c"}},
    {6, 1, {"#e6c7e6", "#cdaacf", "#f1dcf1", "#ba0808", "#491e48"}},
    {6, 2, {"#e6c7d7", "#cfaabc", "#f1dce5", "#ba0808", "#491e49"}},
    {6, 3, {"#bc9db3", "#a17f98", "#dcc1d3", "#ba0808", "#491e50"}},
    {6, 4, {"#bc9da8", "#a17f86", "#dcc1c5", "#ba0808", "#491e51"}},
    {4, 1, {"#e7cbc3", "#d0aea6", "#f3ddda", "#925a30", "#6a2323"}},
    {4, 2, {"#f4d4b9", "#ddbd9c", "#f3e6d3", "#925a30", "#6a2324"}},
    {4, 3, {"#bda89a", "#a28a7b", "#ddcbc0", "#925a30", "#6a2325"}},
    {4, 4, {"#cbb88e", "#b0a173", "#e4d7b7", "#925a30", "#6a2326"}},
    {5, 1, {"#c7e6c7", "#aacfaa", "#dcf1dc", "#147448", "#26491e"}},
    {5, 2, {"#c7e6d5", "#aacfbc", "#dcf1e5", "#147448", "#26491e"}},
    {5, 3, {"#9dbca5", "#7fa186", "#c1dcc5", "#147448", "#26491e"}},
    {5, 4, {"#9dbcb3", "#7fa197", "#c1dcd3", "#147448", "#26491e"}},
    {1, 1, {"#c7e6e6", "#aacfcd", "#dcf1f1", "#3048b1", "#1e3c49"}},
    {1, 2, {"#c7d7e6", "#aabccf", "#dce5f1", "#3048b1", "#1e3c50"}},
    {1, 3, {"#9db3bc", "#7f98a1", "#c1d3dc", "#3048b1", "#1e3c51"}},
    {1, 4, {"#9da8bc", "#7f86a1", "#c1c5dc", "#3048b1", "#1e3c52"}},
    {2, 1, {"#c7c7e6", "#aaaacf", "#dcdcf1", "#583297", "#1e1e49"}},
    {2, 2, {"#d5c7e6", "#bcaacf", "#e5dcf1", "#583297", "#1e1e50"}},
    {2, 3, {"#a59dbc", "#867fa1", "#c5c1dc", "#583297", "#1e1e51"}},
    {2, 4, {"#b39dbc", "#977fa1", "#d3c1dc", "#583297", "#1e1e52"}},
};
// Colours 5 and 6 are the same for every faction.
constexpr const char* kWhite[5] = {"#f4f4f4", "#d7d7d7", "#ffffff", "#afafaf", "#4f4f4f"};
constexpr const char* kBlack[5] = {"#424242", "#303030", "#515151", "#4d4d4d", "#202020"};

// Value 0 to 15 of a hex digit in either case, -1 for any other character. The cast to unsigned
// char keeps tolower defined for negative char values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The array reference fixes the length at five, so a shorter colour list does not compile.
ColorCat Entry(int colorIndex, int faction, const char* const (&c)[5]) {
    return ColorCat(colorIndex, faction, c[0], c[1], c[2], c[3], c[4]);
}

}  // namespace

ColorCat::ColorCat(int colorIndex_, int faction_, std::string color1, std::string color2, std::string color3,
                   std::string color4, std::string border)
    : colorIndex(colorIndex_),
      faction(faction_),
      hexColor{std::move(color1), std::move(color2), std::move(color3), std::move(color4)},
      prefix("faction_" + std::to_string(faction_) + "_" + std::to_string(colorIndex_)) {
    for (const std::string& text : hexColor) {
        // Black is set first because ParseHtmlColor leaves its output untouched on failure; the
        // push happens either way, so lstColor stays parallel to hexColor.
        engine::Color c = engine::Color::black();
        ParseHtmlColor(text, c);
        lstColor.push_back(c);
    }
    lineColor = engine::Color::black();
    ParseHtmlColor(border, lineColor);
    // A faction outside 1 to 6 keeps an empty name instead of reading past the table.
    if (faction >= 1 && faction <= 6) faction_name = kFactionNames[size_t(faction - 1)];
}

bool ColorCat::ParseHtmlColor(const std::string& text, engine::Color& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    float channel[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(text[size_t(1 + 2 * i)]), lo = HexDigit(text[size_t(2 + 2 * i)]);
        // Returning before out is written means a half-valid text never yields a partly changed
        // colour.
        if (hi < 0 || lo < 0) return false;
        // Two digits make one channel: "ea" gives 14 * 16 + 10 = 234, and 234 / 255 is about
        // 0.918.
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], 1};
    return true;
}

// With six entries per faction, colour c of the faction at place p (from 0) lands at 6 * p + c -
// 1. Faction 4 is at place 2, so its colour 2 is entry 13.
std::vector<ColorCat> ColorCat::InitColor() {
    std::vector<ColorCat> palette;
    palette.reserve(36);
    for (size_t i = 0; i < std::size(kFactionRows); ++i) {
        const PaletteRow& row = kFactionRows[i];
        palette.push_back(Entry(row.colorIndex, row.faction, row.colors));
        if (row.colorIndex == 4) {
            palette.push_back(Entry(5, row.faction, kWhite));
            palette.push_back(Entry(6, row.faction, kBlack));
        }
    }
    return palette;
}
