#pragma once
// Hero pictures composed from cat parts: 500 x 500 thumbs and 100 x 100 heads drawn from the body, a
// shirt and six gene parts into a render target, each kept for the run under a text key, and single
// tinted layer-group textures for skeleton skins. Main thread only.
//
// Content strings (layer group names, image names) become resource paths, so each must be a safe key:
// no "..", no absolute path, no backslash; a part that names another is refused with an error line.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Types.h"
#include "heroes/CatPose.h"
#include "heroes/ColorCat.h"
#include "heroes/PartCat.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine
class HeroModel;
enum class HeroFaction : int;

// The decoded pixels of one source image, rows bottom first.
class GenCatToColor {
public:
    std::vector<engine::Color> lstColor;
    int width = 0;
    int height = 0;
};

class PartCatUtilNew {
public:
    static constexpr int THUMB_SIZE = 500;
    static constexpr int HEAD_SIZE = 100;
    // A layer group canvas larger than this a side is refused (content error, not a picture).
    static constexpr int MAX_GROUP_SIDE = 1024;

    static PartCatUtilNew& Instance();
    // Drops the compositor and its caches (engine shutdown).
    static void Reset();

    std::unordered_map<std::string, std::shared_ptr<engine::Texture2D>> dicCacheImageThumb;
    std::unordered_map<std::string, std::vector<CatPose>> dicCacheCatPose;
    PartCat mPartCatBody;
    double lastTimeCalled = 0;
    std::vector<ColorCat> lstColorCat;

    // New sprites over the cached textures: whole texture, pivot at the centre, 16 px a unit.
    std::shared_ptr<engine::Sprite> GetCatThumbSprite(HeroModel& hero);
    std::shared_ptr<engine::Sprite> GetCatHeadSprite(const HeroModel& hero);
    // Cached textures, built on first request. A shirt id outside the shirt list is set to 0 on the
    // model (the key keeps the old id, so the next request builds under shirt 0 and keeps that).
    std::shared_ptr<engine::Texture2D> GetCatThumb(HeroModel& hero);
    std::shared_ptr<engine::Texture2D> GetCatThumbRawImage(HeroModel& hero) { return GetCatThumb(hero); }
    std::shared_ptr<engine::Texture2D> GetCatHead(const HeroModel& hero);
    // Uncached renders of an explicit part list (null entries are skipped).
    std::shared_ptr<engine::Texture2D> GetCatThumb(int typeClass, int typePose,
                                                   const std::vector<const PartCat*>& lstCatPart, int faction,
                                                   int colorIndex);
    std::shared_ptr<engine::Texture2D> GetCatHead(int typeClass, int typePose,
                                                  const std::vector<const PartCat*>& lstCatPart, int faction,
                                                  int colorIndex);
    // A new tinted texture of one layer group; null when the part has no group of that name.
    std::shared_ptr<engine::Texture2D> LoadPartLayerWithColor(const PartCat& mPart,
                                                              const std::string& layerGroup, int faction,
                                                              int colorIndex);
    // The picture class of a weapon part: mage 1, warrior 2, support 3, ranger 4, assassin 5; 1 for
    // anything else, a part that is no weapon, or no part.
    static int GetClassType(const PartCat* part);
    // The pose list of a picture class and pose, read once; a missing or malformed file gives an empty
    // list (logged).
    const std::vector<CatPose>& GetCatPose(int typeClass, int typePose);
    // Releases unused graphics memory, at most once a second of real time.
    void ClearMemory();
    // PNG files under persistent data "/Gen/"; the name must be a bare file name.
    std::shared_ptr<engine::Texture2D> LoadImageFromDisk(const std::string& fileName);
    bool WriteImageOnDisk(const engine::Texture2D& texture, const std::string& fileName);
    static bool CanDraw(const std::string&) { return true; }

    // The thumb and head keys of a hero ("thumb_2 DARK 3 4 10 20 30 40 50 60").
    static std::string ThumbKey(const HeroModel& hero);
    static std::string HeadKey(const HeroModel& hero);
    // HeroFaction's name in capitals, or the decimal number of any other value.
    static std::string FactionKeyName(HeroFaction faction);
    // Colours image by its name (line, c1-c3, c4 overlay; others unchanged).
    void TintByName(GenCatToColor& image, const std::string& name, const ColorCat& color) const;
    // Draws image into canvas (width x height, rows bottom first) with its lower-left pixel at (x, y).
    static void CombineInto(std::vector<engine::Color>& canvas, int width, int height,
                            const GenCatToColor& image, int x, int y);
    // The first palette entry of the faction and colour index, else the first entry.
    const ColorCat& FindColor(int faction, int colorIndex) const;

private:
    PartCatUtilNew();
    std::shared_ptr<engine::Texture2D> RenderGLToTexture(int width, int height,
                                                         const std::vector<CatPose>& poses,
                                                         const std::vector<const PartCat*>& parts,
                                                         int paddingX, int paddingY, int faction,
                                                         int colorIndex, bool isHead);
    std::vector<const PartCat*> HeroParts(const HeroModel& hero, bool head) const;
};
