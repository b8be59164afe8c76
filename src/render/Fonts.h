#pragma once
// The UI font (DejaVu Sans and its bold and oblique faces) through SDL_ttf: glyph coverage maps
// cached by (face, pixel size, code point), advances for the engine's text metrics.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace render {

enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

struct Glyph {
    int width = 0, height = 0;      // coverage map size; height = the face's line height at this size
    int advance = 0;                // pixels
    std::vector<uint8_t> coverage;  // rows top first
};

class Fonts {
public:
    // Opens the faces of folder (DejaVuSans*.ttf); false plus an error line when the regular face is
    // missing or SDL_ttf fails. Main thread only.
    static bool Open(const std::string& folder);
    static bool IsOpen();
    static void Close();
    // The folder fonts-dejavu-core installs (KESTROW_FONT_DIR at build time).
    static std::string DefaultFolder();

    // Advance at a fractional size, in the same units (size 20 -> pixels at 20 px).
    static float Advance(char32_t codePoint, float size, FontStyle style = FontStyle::Regular);
    // Null for a code point the face cannot draw (drawn as nothing).
    static const Glyph* GetGlyph(char32_t codePoint, int pixelSize, FontStyle style = FontStyle::Regular);
    // Ascent of the face at that size, pixels.
    static int Ascent(int pixelSize, FontStyle style = FontStyle::Regular);
};

}  // namespace render
