/*
 * Opens the DejaVu faces through SDL_ttf and serves glyph coverage, advances and ascents from
 * caches. All calls share one State, filled on demand: a face is opened per style and pixel size,
 * a glyph is rendered once per size, and an advance is measured at one size and scaled. Open has
 * to succeed before glyphs are requested, and Close empties every cache, which ends the life of
 * all Glyph pointers handed out.
 */
#include "render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/Debug.h"

namespace render {

namespace {

constexpr int kMeasureSize = 64;  // advances are measured once at this size and scaled
constexpr int kMinSize = 1, kMaxSize = 400;

struct State {
    bool open = false;
    std::string files[4];
    std::map<std::pair<int, int>, TTF_Font*> fonts;  // (style, pixel size)
    std::unordered_map<uint64_t, std::unique_ptr<Glyph>> glyphs;
    std::unordered_map<uint64_t, float> advances;  // at kMeasureSize
};

State& S() {
    static State s;
    return s;
}

// Returns null while closed or when the face cannot be opened. A style whose file was not found
// uses the regular file instead.
TTF_Font* FontAt(int size, FontStyle style) {
    State& s = S();
    if (!s.open) return nullptr;
    size = std::clamp(size, kMinSize, kMaxSize);
    auto key = std::make_pair(static_cast<int>(style), size);
    auto it = s.fonts.find(key);
    if (it != s.fonts.end()) return it->second;
    const std::string& file =
        s.files[static_cast<int>(style)].empty() ? s.files[0] : s.files[static_cast<int>(style)];
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (!f)
        engine::Debug::LogError(std::string("Fonts: ") + TTF_GetError());
    else
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A null result is stored as well, so a face that fails to open is tried and logged once per
    // style and size.
    s.fonts[key] = f;
    return f;
}

// Style takes the low 4 bits, size the bits from 4, the code point those from 24. With sizes up to
// 400 (9 bits) the fields cannot overlap: 'A' (65) at size 64, style 0, gives 65 * 2^24 + 1024.
uint64_t Key(char32_t cp, int size, FontStyle style) {
    return (static_cast<uint64_t>(cp) << 24) | (static_cast<uint64_t>(size) << 4) |
           static_cast<uint64_t>(style);
}

}  // namespace

std::string Fonts::DefaultFolder() {
#ifdef KESTROW_FONT_DIR
    return KESTROW_FONT_DIR;
#else
    return "/usr/share/fonts/truetype/dejavu";
#endif
}

bool Fonts::Open(const std::string& folder) {
    State& s = S();
    if (s.open) return true;
    static constexpr const char* kFaces[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                             "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
    // The index is the numeric value of FontStyle, so kFaces must keep that enum's order. Only the
    // first face is required.
    for (int i = 0; i < 4; ++i) {
        std::string path = folder + "/" + kFaces[i];
        s.files[i] = std::filesystem::exists(path) ? path : "";
    }
    if (s.files[0].empty()) {
        engine::Debug::LogError("Fonts: no " + folder + "/DejaVuSans.ttf");
        return false;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::Debug::LogError(std::string("Fonts: ") + TTF_GetError());
        return false;
    }
    // Set before the trial load below, because FontAt returns null while open is false.
    s.open = true;
    // The faces stay open for the whole run (renderers come and go); they are closed at exit.
    static const bool closeAtExit = (std::atexit(Fonts::Close), true);
    (void)closeAtExit;
    // Existing is not enough: a file SDL_ttf cannot read is caught here, and Close undoes the flag
    // and the library start.
    if (!FontAt(kMeasureSize, FontStyle::Regular)) {
        Close();
        return false;
    }
    return true;
}

bool Fonts::IsOpen() { return S().open; }

void Fonts::Close() {
    State& s = S();
    for (auto& [key, f] : s.fonts)
        if (f) TTF_CloseFont(f);
    // Drops the font pointers just closed along with the glyphs, so a later Open starts from empty
    // caches.
    s = State{};
    if (TTF_WasInit()) TTF_Quit();
}

// A code point the face lacks gets the advance of U+FFFD, the character GetGlyph draws in its
// place.
float Fonts::Advance(char32_t cp, float size, FontStyle style) {
    State& s = S();
    uint64_t key = Key(cp, kMeasureSize, style);
    auto it = s.advances.find(key);
    float at64 = 0;
    if (it != s.advances.end()) {
        at64 = it->second;
    } else {
        TTF_Font* f = FontAt(kMeasureSize, style);
        int minx, maxx, miny, maxy, advance = 0;
        if (f && cp <= 0x10FFFF && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)))
            TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance);
        else if (f)
            TTF_GlyphMetrics32(f, 0xFFFD, &minx, &maxx, &miny, &maxy, &advance);
        at64 = static_cast<float>(advance);
        s.advances[key] = at64;
    }
    // Linear scaling lets size be fractional and keeps widths proportional: 40 units at 64 become
    // 10 at size 16.
    return at64 * size / kMeasureSize;
}

// Returns null for a space, for a code point above 0x10FFFF and when rendering fails. The cache
// owns the glyph through a unique_ptr, so the pointer stays valid while the map grows, until
// Close.
const Glyph* Fonts::GetGlyph(char32_t cp, int pixelSize, FontStyle style) {
    State& s = S();
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    uint64_t key = Key(cp, pixelSize, style);
    if (auto it = s.glyphs.find(key); it != s.glyphs.end()) return it->second.get();
    std::unique_ptr<Glyph> glyph;
    TTF_Font* f = FontAt(pixelSize, style);
    if (f && cp <= 0x10FFFF && cp != U' ') {
        Uint32 code = TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) ? static_cast<Uint32>(cp) : 0xFFFD;
        SDL_Surface* surf = TTF_RenderGlyph32_Blended(f, code, SDL_Color{255, 255, 255, 255});
        if (surf) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surf);
            if (argb) {
                glyph = std::make_unique<Glyph>();
                glyph->width = argb->w;
                glyph->height = argb->h;
                glyph->coverage.resize(static_cast<size_t>(argb->w * argb->h));
                SDL_LockSurface(argb);
                for (int y = 0; y < argb->h; ++y) {
                    // Rows are stepped by pitch, which may exceed width * 4. The text is rendered
                    // in white, so the shape lies in the alpha channel, the top byte of ARGB8888.
                    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                  y * argb->pitch);
                    for (int x = 0; x < argb->w; ++x)
                        glyph->coverage[static_cast<size_t>(y * argb->w + x)] =
                            static_cast<uint8_t>(row[x] >> 24);
                }
                SDL_UnlockSurface(argb);
                SDL_FreeSurface(argb);
                int minx, maxx, miny, maxy, advance = 0;
                TTF_GlyphMetrics32(f, code, &minx, &maxx, &miny, &maxy, &advance);
                glyph->advance = advance;
            }
        }
    }
    // Null is cached too, so a space or a failed rendering is not attempted again.
    return (s.glyphs[key] = std::move(glyph)).get();
}

// Without a font the pixel size stands in, so layout still gets a usable line height.
int Fonts::Ascent(int pixelSize, FontStyle style) {
    TTF_Font* f = FontAt(pixelSize, style);
    return f ? TTF_FontAscent(f) : pixelSize;
}

}  // namespace render
