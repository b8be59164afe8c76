// Feeds arbitrary bytes to the hero-picture compositor as the content it reads from cat bundles: the
// text is both a pose list and a part record (drawn with every image resolving to a small picture). A
// bad file must give an empty pose list or a refused part, never a crash.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/JsonRecord.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"
#include "heroes/PartCat.h"
#include "heroes/PartCatUtilNew.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fuzzsupport::Restart();
        // Every image path gives the same 3 x 2 picture with some transparency.
        auto picture = std::make_shared<engine::Texture2D>(3, 2);
        picture->SetPixels32({{10, 20, 30, 0},
                              {200, 100, 50, 128},
                              {1, 2, 3, 255},
                              {90, 80, 70, 255},
                              {5, 5, 5, 1},
                              {255, 255, 255, 254}});
        engine::Resources::AddLoader<engine::Texture2D>([picture](const std::string&) { return picture; });
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Resources::Register<engine::TextAsset>("_PackCat/Db/CatPose1_1",
                                                   engine::TextAsset::FromText("pose", text));
    PartCatUtilNew::Reset();
    PartCatUtilNew& util = PartCatUtilNew::Instance();
    PartCat part;
    if (engine::json::Record<PartCat>::FromJson(text, part)) {
        // Keep each case quick: small canvases only.
        for (LayerGroup& group : part.lstGroupLayer) {
            group.width = std::min(group.width, 64);
            group.height = std::min(group.height, 64);
        }
        for (const LayerGroup& group : part.lstGroupLayer)
            (void)util.LoadPartLayerWithColor(part, group.name, 1, 2);
        (void)util.GetCatHead(1, 1, {&part}, 1, 6);
    }
    (void)util.GetCatPose(1, 1);
    return 0;
}
