/*
 * Draws hero pictures from part layers and keeps each finished texture in a cache. A hero model
 * becomes a text key; on a miss its genes become a list of parts, its weapon picks a pose list,
 * and each pose entry draws the layers whose group name equals its slot. Each layer is first put
 * together pixel by pixel, with its images tinted by faction and colour. Heads take the same path
 * with fewer parts, a fixed pose and half scale. The shared instance loads the body part once and
 * lives until shutdown.
 */
#include "heroes/PartCatUtilNew.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "content/DbManager.h"
#include "content/ZuboResourceHelper.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Draw.h"
#include "engine/JsonIndex.h"
#include "engine/JsonRecord.h"
#include "engine/Matrix.h"
#include "engine/Png.h"
#include "engine/RenderTexture.h"
#include "engine/Resources.h"
#include "engine/Shutdown.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "state/models/HeroFaction.h"
#include "state/models/HeroModel.h"

using engine::Color;

namespace {

// The only layer groups a head draws.
constexpr std::array<std::string_view, 11> kHeadGroups = {
    "eye_base", "eye_cheek", "eye_dot_left", "eye_dot_right", "eye_line", "eye_mask",
    "head",     "hat",       "mouth",        "ear_left",      "ear_right"};

// The class number is the first half of a pose list's name: a ranger weapon with pose 3 reads
// CatPose4_3.
struct ClassName {
    const char* name;
    int typeClass;
};
constexpr ClassName kClasses[] = {
    {"mage", 1}, {"warrior", 2}, {"support", 3}, {"ranger", 4}, {"assassin", 5}};

// An optional, so that Reset can destroy the instance and a later Instance call can build it anew.
std::optional<PartCatUtilNew>& Slot() {
    static std::optional<PartCatUtilNew> instance;
    return instance;
}

// The word "c1" matches both "c1_ear" and "ear_c1", but not "ear_c1_top".
bool StartsOrEnds(std::string_view name, std::string_view word) {
    return name.starts_with(word) || name.ends_with(word);
}

// A content string used as one piece of a resource path.
bool IsKey(const std::string& piece) { return engine::Resources::IsSafePath(piece); }

// Here a is the picture's channel and b the tint. A tint of 0.5 changes nothing (0.25 stays 0.25,
// 0.75 stays 0.75), while a tint of 0.8 lifts 0.25 to 0.4. Black and white stay as they are, so
// shading survives.
float Overlay(float a, float b) { return a < 0.5f ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b); }

// The body has one folder, shirts and genes one for each number. Image "c1" of group "hat" in gene
// 12 is "_PackCat/Gen/Gen_12/hat/c1".
std::string ImagePath(const PartCat& part, const std::string& group, const std::string& img) {
    if (part.mPart == "body") return "_PackCat/Body/" + group + "/" + img;
    if (part.mPart == "shirt")
        return "_PackCat/Shirt/" + std::to_string(part.genID) + "/" + group + "/" + img;
    return "_PackCat/Gen/Gen_" + std::to_string(part.genID) + "/" + group + "/" + img;
}

// Separators, a drive colon and the dot names are refused, because the name is joined directly to
// the picture folder.
bool IsBareFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find(':') == std::string::npos;
}

// Reads a number member; absent keeps the default, another type fails.
bool ReadFloat(const engine::jsonindex::Value& node, const char* key, float& out) {
    const engine::jsonindex::Value* it = node.member(key);
    if (!it) return true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}

}  // namespace

PartCatUtilNew& PartCatUtilNew::Instance() {
    auto& slot = Slot();
    if (!slot) {
        static const bool hooked = (engine::RegisterShutdownHook(&PartCatUtilNew::Reset), true);
        (void)hooked;
        slot.emplace(PartCatUtilNew());
    }
    return *slot;
}

void PartCatUtilNew::Reset() { Slot().reset(); }

PartCatUtilNew::PartCatUtilNew() : lstColorCat(ColorCat::InitColor()) {
    const std::string body = ZuboResourceHelper::LoadTextContentByPath("_PackCat/Body/data");
    // Only text that is present but does not parse is logged here. Either way the instance is
    // still built, and the body stays the first part of each hero.
    if (!body.empty() && !engine::json::Record<PartCat>::FromJson(body, mPartCatBody))
        engine::Debug::LogError("---- Cat body part does not parse: _PackCat/Body/data");
}

// ---- Keys

std::string PartCatUtilNew::FactionKeyName(HeroFaction faction) {
    const int value = static_cast<int>(faction);
    // Values outside the known factions go by their number, so two different odd values do not
    // share a cache key.
    if ((value >= 1 && value <= 6) || faction == HeroFaction::UNKNOWN) return HeroFactionName(faction);
    return std::to_string(value);
}

// The key has to hold everything that changes the picture. The pose is not listed because it
// follows from genWeapon. Whatever new model value comes to affect the drawing must join the key,
// or heroes that differ in it would share one picture. The spaces keep 1, 12 apart from 11, 2.
std::string PartCatUtilNew::ThumbKey(const HeroModel& hero) {
    const PartCat* weapon = DbManager::GetInstance().GetPartCatByGen(hero.genWeapon);
    std::string key = "thumb_" + std::to_string(GetClassType(weapon));
    for (const std::string& piece :
         {FactionKeyName(hero.m_Faction), std::to_string(hero.bodyColor), std::to_string(hero.shirtID),
          std::to_string(hero.genEar), std::to_string(hero.genHat), std::to_string(hero.genMouth),
          std::to_string(hero.genTail), std::to_string(hero.genWeapon), std::to_string(hero.genEye)})
        key += " " + piece;
    return key;
}

// Shirt, tail and weapon are absent because HeroParts leaves them out of a head, so heroes
// differing only in these share one picture. The prefix separates heads from thumbs, as both live
// in the same map.
std::string PartCatUtilNew::HeadKey(const HeroModel& hero) {
    std::string key = "head_1";
    for (const std::string& piece :
         {FactionKeyName(hero.m_Faction), std::to_string(hero.bodyColor), std::to_string(hero.genEar),
          std::to_string(hero.genHat), std::to_string(hero.genMouth), std::to_string(hero.genEye)})
        key += " " + piece;
    return key;
}

// No part, a part that is not a weapon and an unknown class all give 1, the same number as a mage.
int PartCatUtilNew::GetClassType(const PartCat* part) {
    if (!part || part->mPart != "weapon") return 1;
    for (const ClassName& entry : kClasses)
        if (part->mClass == entry.name) return entry.typeClass;
    return 1;
}

// ---- Hero pictures

std::vector<const PartCat*> PartCatUtilNew::HeroParts(const HeroModel& hero, bool head) const {
    // The pointers lead into this object and the gene tables, so the list is meant for drawing at
    // once, not for keeping. Its order matters where parts share a slot: the later part is drawn
    // over the earlier one.
    const DbManager& db = DbManager::GetInstance();
    std::vector<const PartCat*> parts{&mPartCatBody};
    auto gene = [&](int genId) {
        // A gene the table lacks leaves its place empty.
        if (const PartCat* part = db.GetPartCatByGen(genId)) parts.push_back(part);
    };
    // The sign is tested before the cast, since a negative id would turn into a huge index.
    if (!head && hero.shirtID >= 0 && static_cast<size_t>(hero.shirtID) < db.lstGenShirt.size())
        parts.push_back(&db.lstGenShirt[size_t(hero.shirtID)]);
    gene(hero.genEar);
    gene(hero.genHat);
    gene(hero.genMouth);
    if (!head) gene(hero.genTail);
    gene(hero.genEye);
    if (!head) gene(hero.genWeapon);
    return parts;
}

std::shared_ptr<engine::Texture2D> PartCatUtilNew::GetCatThumb(HeroModel& hero) {
    const std::string key = ThumbKey(hero);
    // Heroes with equal keys receive the same texture object, so a change made to it by one caller
    // would show on all of them.
    if (auto it = dicCacheImageThumb.find(key); it != dicCacheImageThumb.end()) return it->second;
    const DbManager& db = DbManager::GetInstance();
    // Any id outside the shirt list draws shirt 0; the model keeps 0 from now on.
    if (hero.shirtID < 0 || static_cast<size_t>(hero.shirtID) >= db.lstGenShirt.size()) hero.shirtID = 0;
    const PartCat* weapon = db.GetPartCatByGen(hero.genWeapon);
    // A hero whose weapon gene is not in the table is drawn with the list CatPose1_1.
    const int pose = weapon ? weapon->poseID : 1;
    auto texture = GetCatThumb(GetClassType(weapon), pose, HeroParts(hero, false),
                               static_cast<int>(hero.m_Faction), hero.bodyColor);
    dicCacheImageThumb[key] = texture;
    return texture;
}

std::shared_ptr<engine::Texture2D> PartCatUtilNew::GetCatHead(const HeroModel& hero) {
    const std::string key = HeadKey(hero);
    if (auto it = dicCacheImageThumb.find(key); it != dicCacheImageThumb.end()) return it->second;
    // Class and pose are fixed at 1, so the weapon has no influence on a head, and the key can
    // leave it out.
    auto texture = GetCatHead(1, 1, HeroParts(hero, true), static_cast<int>(hero.m_Faction), hero.bodyColor);
    dicCacheImageThumb[key] = texture;
    return texture;
}

std::shared_ptr<engine::Sprite> PartCatUtilNew::GetCatThumbSprite(HeroModel& hero) {
    auto texture = GetCatThumb(hero);
    // Only the texture is cached; each call wraps it in a new sprite with a centred pivot.
    return engine::Sprite::Create(texture, {0, 0, float(texture->width()), float(texture->height())},
                                  {0.5f, 0.5f}, 16, 0, engine::SpriteMeshType::FullRect);
}

std::shared_ptr<engine::Sprite> PartCatUtilNew::GetCatHeadSprite(const HeroModel& hero) {
    auto texture = GetCatHead(hero);
    return engine::Sprite::Create(texture, {0, 0, float(texture->width()), float(texture->height())},
                                  {0.5f, 0.5f}, 16, 0, engine::SpriteMeshType::FullRect);
}

namespace {

// The settings of a finished picture. (A PNG encode and decode would give the same pixels back, at
// about 5 ms a picture, so the picture is kept as drawn.)
void Finish(engine::Texture2D& texture) {
    // Point filtering keeps pixel edges hard when the picture is scaled.
    texture.SetFilter(engine::FilterMode::Point);
    texture.Apply();
}

}  // namespace

std::shared_ptr<engine::Texture2D> PartCatUtilNew::GetCatThumb(int typeClass, int typePose,
                                                               const std::vector<const PartCat*>& lstCatPart,
                                                               int faction, int colorIndex) {
    // The last numbers before the faction are paddings in pixels: thumb layers move 0 across and
    // 166 down from the centred place, head layers 50 and 200 before their scale of one half.
    auto texture = RenderGLToTexture(THUMB_SIZE, THUMB_SIZE, GetCatPose(typeClass, typePose), lstCatPart, 0,
                                     166, faction, colorIndex, false);
    Finish(*texture);
    return texture;
}

std::shared_ptr<engine::Texture2D> PartCatUtilNew::GetCatHead(int typeClass, int typePose,
                                                              const std::vector<const PartCat*>& lstCatPart,
                                                              int faction, int colorIndex) {
    auto texture = RenderGLToTexture(HEAD_SIZE, HEAD_SIZE, GetCatPose(typeClass, typePose), lstCatPart, 50,
                                     200, faction, colorIndex, true);
    Finish(*texture);
    return texture;
}

// ---- Pose lists

const std::vector<CatPose>& PartCatUtilNew::GetCatPose(int typeClass, int typePose) {
    const std::string key = std::to_string(typeClass) + "_" + std::to_string(typePose);
    // Failures are cached as well: an unusable list is logged once and then stays empty as long as
    // this instance lives.
    if (auto it = dicCacheCatPose.find(key); it != dicCacheCatPose.end()) return it->second;
    const std::string path = "_PackCat/Db/CatPose" + key;
    std::vector<CatPose> poses;
    const std::string text = ZuboResourceHelper::LoadTextContentByPath(path);
    const auto root = engine::jsonindex::Read(text).value_or(engine::jsonindex::Json());
    bool good = root.is_array();
    // One bad entry ends the loop and discards the whole list, so a picture is never drawn from
    // half a pose.
    for (auto node = root.begin(); good && node != root.end(); ++node) {
        CatPose pose;
        good = node->is_object() && ReadFloat(*node, "x", pose.x) && ReadFloat(*node, "y", pose.y) &&
               ReadFloat(*node, "angle", pose.angle) && ReadFloat(*node, "scaleX", pose.scaleX) &&
               ReadFloat(*node, "scaleY", pose.scaleY);
        // An entry without a slot keeps the default one; a slot that is not text spoils the list.
        if (const engine::jsonindex::Value* slot = good ? node->member("slot") : nullptr) {
            good = slot->is_string();
            if (good) pose.slot = slot->get<std::string>();
        }
        poses.push_back(std::move(pose));
    }
    if (!good) {
        engine::Debug::LogError("---- Cat pose list unusable, drawn empty: " + path);
        poses.clear();
    }
    return dicCacheCatPose.emplace(key, std::move(poses)).first->second;
}

// ---- Drawing

std::shared_ptr<engine::Texture2D> PartCatUtilNew::RenderGLToTexture(int width, int height,
                                                                     const std::vector<CatPose>& poses,
                                                                     const std::vector<const PartCat*>& parts,
                                                                     int paddingX, int paddingY, int faction,
                                                                     int colorIndex, bool isHead) {
    using namespace engine;
    auto target = RenderTexture::GetTemporary(width, height);
    Draw::SetTarget(target);
    Draw::Clear(Color::clear(), true);
    Draw::PixelProjection(float(width), float(height), true);
    const float s = isHead ? 0.5f : 1.0f;
    // The pose list is the outer loop, so its order decides what covers what across all parts. A
    // slot listed twice is drawn twice, each time with its own place and angle.
    for (const CatPose& pose : poses) {
        for (const PartCat* part : parts) {
            if (!part) continue;
            for (const LayerGroup& group : part->lstGroupLayer) {
                if (group.name != pose.slot || group.lstLayerImage.empty()) continue;
                // The body part may carry groups beyond the head, so leaving out shirt, tail and
                // weapon is not enough for a head.
                if (isHead &&
                    std::find(kHeadGroups.begin(), kHeadGroups.end(), group.name) == kHeadGroups.end())
                    continue;
                // Built anew for each use. Only the finished picture is cached.
                auto layer = LoadPartLayerWithColor(*part, group.name, faction, colorIndex);
                if (!layer) continue;
                const int w = layer->width(), h = layer->height();
                // The layer is centred in whole pixels, then padded and moved by the pose. Width
                // 200, layer 61, padding 50 and pose x 10 give 10 + 69 + 50 = 129.
                const float left = pose.x + float((width - w) / 2 + paddingX);
                // Pose y is subtracted because it grows upward while this coordinate grows
                // downward. Height 200, layer 60, padding 166 and pose y 30 give 70 + 166 - 30 =
                // 206.
                const float top = float((height - h) / 2 + paddingY) - pose.y;
                const Vec3 c{left + float(w) / 2, top + float(h) / 2, 0};
                // The rightmost factor acts first. The scale s shrinks the quad towards the
                // picture's origin, then the pose scales and turns it around c, the centre before
                // shrinking. With pose scale 1 and angle 0 a head corner at (100, 200) lands at
                // (50, 100). Changing the order of the factors moves every layer.
                const Mat4 model = mat4::Translate(c) * mat4::RotateZ(-pose.angle) *
                                   mat4::Scale({pose.scaleX, pose.scaleY, 0}) * mat4::Translate(c * -1.0f) *
                                   mat4::Scale({s, s, s});
                Draw::TexturedQuad(*layer, {left, top, float(w), float(h)}, model);
            }
        }
    }
    auto picture = std::make_shared<Texture2D>(width, height, TextureFormat::ARGB32, false);
    // Reads from the current target, so it has to come before the target is unset and given back.
    picture->ReadPixels({0, 0, float(width), float(height)}, 0, 0);
    picture->Apply();
    Draw::SetTarget(nullptr);
    RenderTexture::ReleaseTemporary(target);
    return picture;
}

const ColorCat& PartCatUtilNew::FindColor(int faction, int colorIndex) const {
    // The first match wins, and an unknown pair of faction and colour takes the first entry of the
    // table. That table must therefore never be empty.
    for (const ColorCat& entry : lstColorCat)
        if (entry.faction == faction && entry.colorIndex == colorIndex) return entry;
    return lstColorCat.front();
}

void PartCatUtilNew::TintByName(GenCatToColor& image, const std::string& name, const ColorCat& color) const {
    std::optional<Color> flat;
    // "line" is tested before the colours, so a name that carries both takes the line colour.
    if (StartsOrEnds(name, "line")) {
        flat = color.lineColor;
    } else {
        // c1 takes entry 0 and c3 entry 2; the loop stops at the first match.
        for (int i = 0; i < 3 && !flat; ++i)
            if (StartsOrEnds(name, "c" + std::to_string(i + 1))) flat = color.lstColor[size_t(i)];
    }
    if (flat) {
        // The colour is replaced and the alpha kept, so the image acts as a stencil for one flat
        // colour.
        for (Color& p : image.lstColor) p = {flat->r, flat->g, flat->b, p.a};
        return;
    }
    // c4 is blended instead of filled, which keeps the light and dark of the image. A name with
    // none of these words leaves the pixels as loaded.
    if (!StartsOrEnds(name, "c4")) return;
    const Color b = color.lstColor[3];
    for (Color& p : image.lstColor) p = {Overlay(p.r, b.r), Overlay(p.g, b.g), Overlay(p.b, b.b), p.a};
}

void PartCatUtilNew::CombineInto(std::vector<Color>& canvas, int width, int height,
                                 const GenCatToColor& image, int x, int y) {
    for (int j = 0; j < image.height; ++j) {
        const int row = y + j;
        if (row < 0 || row >= height) continue;
        for (int i = 0; i < image.width; ++i) {
            // Clipped per column too: a pixel past an edge is dropped, never wrapped to the next row.
            const int column = x + i;
            // An image 4 wide placed at x = -1 loses its first column and fills columns 0 to 2.
            if (column < 0 || column >= width) continue;
            const Color& src = image.lstColor[size_t(j) * image.width + i];
            Color& dst = canvas[size_t(row) * width + column];
            const float g = src.a, d = dst.a;
            // A clear source pixel must not touch the canvas: the copy below would otherwise
            // overwrite the fill colour.
            if (g <= 0) continue;
            if (d == 0) {
                // Copied whole, because blending would mix in the colour hidden in a clear canvas
                // pixel.
                dst = src;
            } else if (d == 1) {
                // On an opaque pixel the alpha stays exactly 1, so later images take this branch
                // again. Source 0.4 at alpha 0.25 over 0.8 gives 0.1 + 0.6 = 0.7.
                dst = {src.r * g + dst.r * (1 - g), src.g * g + dst.g * (1 - g), src.b * g + dst.b * (1 - g),
                       1};
            } else if (d > 0) {
                // Two half-clear pixels: g = 0.5 and d = 0.5 give a2 = 0.25 and out = 0.75, so the
                // source weighs two thirds and the canvas one third. The division is sound because
                // g is above 0 here.
                const float a2 = (1 - g) * d, out = g + a2;
                dst = {(g * src.r + a2 * dst.r) / out, (g * src.g + a2 * dst.g) / out,
                       (g * src.b + a2 * dst.b) / out, out};
            }
        }
    }
}

std::shared_ptr<engine::Texture2D> PartCatUtilNew::LoadPartLayerWithColor(const PartCat& mPart,
                                                                          const std::string& layerGroup,
                                                                          int faction, int colorIndex) {
    const ColorCat& color = FindColor(faction, colorIndex);
    auto group = std::find_if(mPart.lstGroupLayer.begin(), mPart.lstGroupLayer.end(),
                              [&](const LayerGroup& g) { return g.name == layerGroup; });
    if (group == mPart.lstGroupLayer.end()) return nullptr;
    const int W = group->width, H = group->height;
    // The size comes from content, so it is bounded before the canvas is allocated from it. The
    // caller skips a null layer and draws the rest.
    if (W < 1 || H < 1 || W > MAX_GROUP_SIDE || H > MAX_GROUP_SIDE) {
        engine::Debug::LogError("---- Cat layer group size refused: " + group->name + " " +
                                std::to_string(W) + "x" + std::to_string(H) + " of gene " +
                                std::to_string(mPart.genID));
        return nullptr;
    }
    // Both fills are fully transparent. They differ only in the colour hidden in pixels that no
    // image covers.
    const Color fill = colorIndex == 6 ? Color{0, 0, 0, 0} : Color{1, 1, 1, 0};
    std::vector<Color> canvas(size_t(W) * H, fill);
    // The group name is part of each image path, so a refused name skips all images and leaves a
    // blank layer, not a null one.
    const bool groupIsKey = IsKey(group->name);
    for (const LayerImage& layer : group->lstLayerImage) {
        if (!groupIsKey || !IsKey(layer.img)) {
            engine::Debug::LogError("---- Cat part path refused: " + group->name + " / " + layer.img +
                                    " of gene " + std::to_string(mPart.genID));
            continue;
        }
        auto source = ZuboResourceHelper::LoadTextureByPath(ImagePath(mPart, group->name, layer.img));
        // A missing image costs only itself; the others are still combined.
        if (!source) continue;
        GenCatToColor image{source->GetPixels(), source->width(), source->height()};
        // Tinted before it joins the canvas, so the colour reaches this image alone and not the
        // ones beneath it.
        TintByName(image, layer.img, color);
        CombineInto(canvas, W, H, image, layer.x, layer.y);
    }
    auto texture = std::make_shared<engine::Texture2D>(W, H, engine::TextureFormat::ARGB32, false);
    texture->SetPixels(canvas);
    texture->Apply();
    return texture;
}

// ---- Memory and files

void PartCatUtilNew::ClearMemory() {
    const double now = engine::Time::realtimeSinceStartup();
    // Works at most once a second: after a run at 10.0 a call at 10.8 does nothing. A skipped call
    // does not move the time, so frequent calls cannot put the cleaning off for ever. The picture
    // and pose caches of this class are not cleared.
    if (now - lastTimeCalled <= 1) return;
    lastTimeCalled = now;
    engine::Skeletons::ClearRepackCache();
    engine::Resources::UnloadUnusedAssets();
}

std::shared_ptr<engine::Texture2D> PartCatUtilNew::LoadImageFromDisk(const std::string& fileName) {
    if (!IsBareFileName(fileName)) {
        engine::Debug::LogError("---- Refused picture file name: " + fileName);
        return nullptr;
    }
    std::ifstream in(engine::Application::persistentDataPath() + "/Gen/" + fileName, std::ios::binary);
    // A file that cannot be opened gives null without a log entry, unlike a refused name.
    if (!in) return nullptr;
    const engine::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Png::Decode(bytes);
}

bool PartCatUtilNew::WriteImageOnDisk(const engine::Texture2D& texture, const std::string& fileName) {
    if (!IsBareFileName(fileName)) {
        engine::Debug::LogError("---- Refused picture file name: " + fileName);
        return false;
    }
    const std::filesystem::path folder = engine::Application::persistentDataPath() + "/Gen";
    std::error_code error;
    // The error code keeps this from throwing, and its value is not read: without the folder the
    // stream does not open, and the method returns false.
    std::filesystem::create_directories(folder, error);
    // An existing file of the same name is replaced.
    std::ofstream out(folder / fileName, std::ios::binary | std::ios::trunc);
    const engine::Bytes bytes = engine::Png::Encode(texture);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}
