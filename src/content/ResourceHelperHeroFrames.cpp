// Frames and name colours of hero heads and hero cards.
#include <array>
#include <string>

#include "content/ResourceHelper.h"
#include "engine/Sprite.h"
#include "frame/UtilsScene.h"

namespace {

using SpritePtr = ResourceHelper::SpritePtr;

constexpr const char* kItemInfoAtlas = "ItemInfo";
constexpr const char* kHeroInfo2Atlas = "HeroInfo2";

// The quality picture, else the quality-1 one of the same atlas.
SpritePtr QualityOrFirst(const std::string& prefix, int quality) {
    if (quality != 1) {
        // A missing picture is logged by the atlas look-up; the first quality stands in.
        if (auto sprite = Utils::LoadSprite(kItemInfoAtlas, prefix + std::to_string(quality))) return sprite;
    }
    return Utils::LoadSprite(kItemInfoAtlas, prefix + "1");
}

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }

// Factions 1-6 in order.
constexpr std::array<engine::Color, 6> kNameBorderColors{
    Rgb(14, 67, 140), Rgb(65, 29, 118), Rgb(116, 89, 12), Rgb(101, 59, 18), Rgb(59, 97, 8), Rgb(113, 15, 11)};
constexpr engine::Color kNameBorderOther = Rgb(82, 43, 124);

}  // namespace

SpritePtr ResourceHelper::LoadHeroBoderSprite(int heroQuality) {
    return QualityOrFirst("border_equipment_", heroQuality);
}

SpritePtr ResourceHelper::LoadFrameQualitySpriteHead(int quality) {
    return QualityOrFirst("bgr_equipment_", quality);
}

SpritePtr ResourceHelper::LoadHeroBorderCellSprite(HeroFaction heroFaction) {
    return Utils::LoadSprite(kHeroInfo2Atlas, "border_" + std::to_string(static_cast<int>(heroFaction)));
}

SpritePtr ResourceHelper::LoadHeroBgrCellSprite(HeroFaction heroFaction) {
    return Utils::LoadSprite(kHeroInfo2Atlas, "fame_" + std::to_string(static_cast<int>(heroFaction)));
}

engine::Color ResourceHelper::LoadHeroNameBorderSprite(HeroFaction heroFaction) {
    const int index = static_cast<int>(heroFaction) - 1;
    if (index < 0 || index >= static_cast<int>(kNameBorderColors.size())) return kNameBorderOther;
    return kNameBorderColors[index];
}
