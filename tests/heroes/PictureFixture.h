#pragma once
// Small cat-part content for picture tests: solid or hand-painted images registered under their part
// paths, pose files, part records, and a reader of drawn pictures (box of covered pixels, y down).
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"
#include "heroes/PartCat.h"
#include "heroes/PartCatUtilNew.h"
#include "state/DbFixture.h"

namespace picture {

using engine::Color32;

inline std::shared_ptr<engine::Texture2D> Solid(int w, int h, Color32 c) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    t->SetPixels32(std::vector<Color32>(size_t(w) * h, c));
    return t;
}

// Rows bottom first.
inline std::shared_ptr<engine::Texture2D> Pixels(int w, int h, std::vector<Color32> px) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    t->SetPixels32(std::move(px));
    return t;
}

inline void PutImage(const std::string& path, std::shared_ptr<engine::Texture2D> t) {
    engine::Resources::Register<engine::Texture2D>(path, std::move(t));
}

inline void PutText(const std::string& path, const std::string& text) {
    engine::Resources::Register<engine::TextAsset>(path, engine::TextAsset::FromText(path, text));
}

inline LayerGroup Group(std::string name, int w, int h, std::vector<LayerImage> images) {
    LayerGroup g;
    g.name = std::move(name);
    g.width = w;
    g.height = h;
    g.lstLayerImage = std::move(images);
    return g;
}

inline PartCat Part(std::string kind, int genId, std::vector<LayerGroup> groups, std::string cls = "",
                    int pose = 1) {
    PartCat p(genId, std::move(kind));
    p.mClass = std::move(cls);
    p.poseID = pose;
    p.lstGroupLayer = std::move(groups);
    return p;
}

// Covered pixels (alpha > 0) of a picture, in y-down pixel terms.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

inline Box CoveredBox(const engine::Texture2D& t) {
    int minX = t.width(), minY = t.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.GetPixel32(x, y).a > 0) {
                const int down = t.height() - 1 - y;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, down);
                maxY = std::max(maxY, down);
            }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The whole picture: colour inside box (y down), transparent black elsewhere.
inline std::vector<Color32> BoxPicture(int w, int h, Box box, Color32 colour) {
    std::vector<Color32> px(size_t(w) * h, Color32{0, 0, 0, 0});
    for (int down = box.top; down < box.top + box.height; ++down)
        for (int x = box.left; x < box.left + box.width; ++x) px[size_t(h - 1 - down) * w + x] = colour;
    return px;
}

// The pixel at (x, y) counted from the top-left.
inline Color32 PixelDown(const engine::Texture2D& t, int x, int yDown) {
    return t.GetPixel32(x, t.height() - 1 - yDown);
}

inline std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
}

}  // namespace picture

namespace engine {
inline std::ostream& operator<<(std::ostream& o, const Color32& c) {
    return o << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine
