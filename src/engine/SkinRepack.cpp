// Skin::Repack: every picture a skin shows copied into one atlas, with the cache of source pictures.
#include <algorithm>
#include <map>
#include <tuple>

#include "engine/Attachment.h"
#include "engine/Debug.h"
#include "engine/Material.h"
#include "engine/Shutdown.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

// A picture: a texture rectangle in whole pixels.
struct RegionKey {
    const Texture2D* texture;
    int x, y, width, height;
    // Compares member by member, so two sprites cutting the same rectangle from one texture give
    // equal keys and share one place in the atlas.
    auto operator<=>(const RegionKey&) const = default;
};

struct CachedRegion {
    // While the entry exists, the texture's address cannot be reused by another texture and match
    // this key by accident.
    std::shared_ptr<Texture2D> source;  // keeps the key's texture alive
    std::vector<Color32> pixels;        // rows bottom first
};

std::map<RegionKey, CachedRegion>& Cache() {
    static std::map<RegionKey, CachedRegion> cache;
    static const bool hooked = (RegisterShutdownHook(&Skeletons::ClearRepackCache), true);
    (void)hooked;
    return cache;
}

RegionKey KeyOf(const Sprite& sprite) {
    // Fractions are cut off, not rounded: a width of 64.9 becomes 64.
    const Rect r = sprite.rect();
    return {sprite.texture().get(), static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

// Reads a picture's pixels on first use and returns the stored copy afterwards, so later changes
// to the texture do not show until the cache is cleared. The reference stays valid while other
// pictures are added, as map entries do not move.
const CachedRegion& Region(const Sprite& sprite) {
    const RegionKey key = KeyOf(sprite);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    CachedRegion region{sprite.texture(), {}};
    region.pixels.reserve(size_t(std::max(0, key.width)) * std::max(0, key.height));
    for (int j = 0; j < key.height; ++j)
        for (int i = 0; i < key.width; ++i)
            region.pixels.push_back(sprite.texture()->GetPixel32(key.x + i, key.y + j));
    return cache.emplace(key, std::move(region)).first->second;
}

struct Placement {
    RegionKey key;
    int x = 0, y = 0;
    bool placed = false;
};

// Shelves from the bottom-left, tallest pictures first; true when every picture fits in side x side.
bool Shelve(std::vector<Placement>& items, int side, int padding, bool partial) {
    // x and y are the next free corner, shelf the tallest picture in the current row. With side
    // 128 and padding 2, a 64x80 picture lands at (2, 2) and x becomes 68; a 64x40 one would then
    // need 134, so it opens a new row at y = 2 + 80 + 2 = 84 and ends at 126 with its padding,
    // which fits.
    int x = padding, y = padding, shelf = 0;
    bool all = true;
    for (Placement& item : items) {
        item.placed = false;
        if (x + item.key.width + padding > side) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        if (item.key.width + 2 * padding > side || y + item.key.height + padding > side) {
            all = false;
            // A trial run stops at the first misfit; a partial run skips that picture and goes on,
            // as a smaller one may still fit.
            if (!partial) return false;
            continue;
        }
        item.x = x;
        item.y = y;
        item.placed = true;
        x += item.key.width + padding;
        shelf = std::max(shelf, item.key.height);
    }
    return all;
}

}  // namespace

RepackedSkin Skin::Repack(const std::string& newName, const Material* materialSource,
                          const RepackSettings& settings) const {
    RepackedSkin out;
    out.skin = std::make_shared<Skin>(newName);
    out.material =
        materialSource ? std::make_shared<Material>(*materialSource) : std::make_shared<Material>();
    out.material->SetName(newName);

    // Distinct pictures in attachment order, then tallest first (stable).
    std::vector<Placement> items;
    for (const auto& [key, attachment] : m_attachments) {
        // These attachments get no place here and are passed on as they are by the last loop.
        if (!attachment || !attachment->sprite || !attachment->sprite->texture()) continue;
        const RegionKey region = KeyOf(*attachment->sprite);
        if (region.width < 1 || region.height < 1) continue;
        if (std::none_of(items.begin(), items.end(), [&](const Placement& p) { return p.key == region; }))
            items.push_back({region});
    }
    // A row is as high as its tallest picture, so sorting by height wastes less space. Shelve
    // relies on this order but does not sort.
    std::stable_sort(items.begin(), items.end(),
                     [](const Placement& a, const Placement& b) { return a.key.height > b.key.height; });

    // Doubles the side until all pictures fit: one 64x80 picture with padding 2 needs 84 pixels of
    // height, so 64 fails and 128 is taken. With no pictures the side stays 1.
    int side = 1;
    while (side < settings.maxAtlasSize && !Shelve(items, side, settings.padding, false)) side *= 2;
    // Doubling can overshoot a limit that is no power of two: with 1000 it goes from 512 to 1024
    // and is cut back to 1000.
    side = std::min(side, std::max(1, settings.maxAtlasSize));
    // Runs again even after a successful trial, because the loop may end on the size limit without
    // trying that side. This run sets the final positions.
    if (!Shelve(items, side, settings.padding, true))
        Debug::LogWarning("Skin.Repack: \"" + newName + "\" does not fit in " + std::to_string(side) +
                          " px; pictures left out keep their own image");
    out.texture = std::make_shared<Texture2D>(side, side, TextureFormat::RGBA32, settings.mipmaps);
    out.texture->SetName(newName);

    // Starts fully transparent, which is what the padding and unused space keep.
    std::vector<Color32> atlas(size_t(side) * side, Color32{0, 0, 0, 0});
    for (const Placement& item : items) {
        if (!item.placed) continue;
        // The source sprite of this picture: any attachment showing it.
        for (const auto& [key, attachment] : m_attachments) {
            if (!attachment || !attachment->sprite || !attachment->sprite->texture() ||
                !(KeyOf(*attachment->sprite) == item.key))
                continue;
            const CachedRegion& region = Region(*attachment->sprite);
            // Copies row by row, since the picture and the atlas differ in row length. With side
            // 128 and a picture at (2, 84), its bottom row starts at index 84 * 128 + 2 = 10754.
            for (int j = 0; j < item.key.height; ++j)
                std::copy_n(region.pixels.begin() + std::ptrdiff_t(j) * item.key.width, item.key.width,
                            atlas.begin() + std::ptrdiff_t(item.y + j) * side + item.x);
            // One match is enough, as equal keys mean equal pixels.
            break;
        }
    }
    out.texture->SetPixels32(std::move(atlas));
    out.texture->Apply();

    for (const auto& [key, attachment] : m_attachments) {
        // Stays null for an attachment without a picture and for one whose picture did not fit;
        // both share the original attachment with the new skin.
        const Placement* place = nullptr;
        if (attachment && attachment->sprite && attachment->sprite->texture()) {
            const RegionKey region = KeyOf(*attachment->sprite);
            for (const Placement& item : items)
                if (item.placed && item.key == region) place = &item;
        }
        if (!place) {
            out.skin->SetAttachment(key.first, key.second, attachment);
            continue;
        }
        const Sprite& old = *attachment->sprite;
        const Rect rect{float(place->x), float(place->y), float(place->key.width), float(place->key.height)};
        auto sprite =
            Sprite::Create(out.texture, rect, old.pivot(), old.pixelsPerUnit(), 0, SpriteMeshType::FullRect);
        sprite->SetName(old.name());
        // The source skin and others may share the original, so the changes go into a copy.
        auto copy = std::make_shared<Attachment>(*attachment);
        copy->sprite = std::move(sprite);
        // The atlas rectangle as fractions of its side: 64x80 at (2, 2) in 128 gives 0.015625,
        // 0.015625, 0.5, 0.625.
        copy->uvRect = {rect.x / float(side), rect.y / float(side), rect.width / float(side),
                        rect.height / float(side)};
        // All repacked attachments share this one material.
        copy->material = out.material;
        out.skin->SetAttachment(key.first, key.second, std::move(copy));
    }
    return out;
}

void Skeletons::ClearRepackCache() { Cache().clear(); }

size_t Skeletons::repackCacheSize() { return Cache().size(); }

}  // namespace engine
