// Hero pictures: one uncached 500 x 500 thumb and one 100 x 100 head of a synthetic cat (a body of
// 10 layer groups and 6 gene parts of 2 groups, each group 120 x 120 from 3 tinted images), and the
// repack of a 32-picture skin into one atlas.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Attachment.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"
#include "heroes/PartCatUtilNew.h"

namespace {

using engine::Color32;

// Pixels are laid row by row, w * h in all. The colours wrap at 256, so with seed 0 the red at x =
// 90 is 270 - 256 = 14. Where x + y divides by 4 the alpha is 100, so a quarter or so of the
// pixels need real blending.
std::shared_ptr<engine::Texture2D> Pattern(int w, int h, uint8_t seed) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    std::vector<Color32> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.push_back({uint8_t(x * 3 + seed), uint8_t(y * 5), seed, uint8_t((x + y) % 4 ? 255 : 100)});
    t->SetPixels32(std::move(px));
    return t;
}

// The list points into the parts, so it is filled only after the last part is added, as growing
// the vector would move them. Moving a Cat keeps the pointers good; a copy's list would still
// point into the source.
struct Cat {
    std::vector<PartCat> parts;
    std::vector<const PartCat*> list;
};

// Registers the images and the pose list (class 1, pose 1) of the synthetic cat.
Cat MakeCat() {
    Cat cat;
    std::string poses = "[";
    const char* names[] = {"line", "c1_fill", "c4_shade"};
    auto addPart = [&](const std::string& kind, int genId, int groups) {
        PartCat part(genId, kind);
        for (int g = 0; g < groups; ++g) {
            LayerGroup group;
            group.name = kind + "_" + std::to_string(g);
            group.width = group.height = 120;
            for (int i = 0; i < 3; ++i) {
                // The first body image is _PackCat/Body/body_0/line, and the first ear image is
                // _PackCat/Gen/Gen_1/ear_0/line.
                const std::string path =
                    (kind == "body" ? "_PackCat/Body/" : "_PackCat/Gen/Gen_" + std::to_string(genId) + "/") +
                    group.name + "/" + names[i];
                engine::Resources::Register<engine::Texture2D>(path, Pattern(100, 90, uint8_t(g * 7 + i)));
                // The third image, offset by 20 and 30 and sized 100 x 90, ends exactly at the
                // group's 120 x 120.
                group.lstLayerImage.push_back({i * 10, i * 15, names[i]});
            }
            // Only the opening bracket is there before the first pose, so the size test puts
            // commas between poses, across parts too.
            if (poses.size() > 1) poses += ",";
            // The slot carries the group's name, so this must come before the group is moved away.
            // Group ear_1 gets x -29, y 159 and angle 13.
            poses += R"({"x":)" + std::to_string(g * 11 - 40) + R"(,"y":)" + std::to_string(genId * 9 + 150) +
                     R"(,"angle":)" + std::to_string(g * 13) + R"(,"scaleX":1,"scaleY":1,"slot":")" +
                     group.name + "\"}";
            part.lstGroupLayer.push_back(std::move(group));
        }
        cat.parts.push_back(std::move(part));
    };
    addPart("body", 0, 10);
    const char* kinds[] = {"ear", "hat", "mouth", "tail", "eye", "weapon"};
    for (int k = 0; k < 6; ++k) addPart(kinds[k], k + 1, 2);
    poses += "]";
    engine::Resources::Register<engine::TextAsset>("_PackCat/Db/CatPose1_1",
                                                   engine::TextAsset::FromText("poses", poses));
    for (const PartCat& part : cat.parts) cat.list.push_back(&part);
    return cat;
}

void BM_CatThumb(benchmark::State& state) {
    engine::Engine::Init();
    Cat cat = MakeCat();
    PartCatUtilNew& util = PartCatUtilNew::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(util.GetCatThumb(1, 1, cat.list, 1, 2));
    engine::Engine::Shutdown();
}

void BM_CatHead(benchmark::State& state) {
    engine::Engine::Init();
    Cat cat = MakeCat();
    PartCatUtilNew& util = PartCatUtilNew::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(util.GetCatHead(1, 1, cat.list, 1, 2));
    engine::Engine::Shutdown();
}

void BM_RepackSkin(benchmark::State& state) {
    engine::Engine::Init();
    engine::Skin skin("s");
    for (int i = 0; i < 32; ++i) {
        auto a = std::make_shared<engine::Attachment>("a", engine::AttachmentType::Region);
        a->sprite = engine::Sprite::Create(Pattern(120, 120, uint8_t(i)), {0, 0, 120, 120}, {0.5f, 0.5f});
        skin.SetAttachment(i, "a", a);
    }
    for (auto _ : state) {
        // With argument 0 the cache is emptied on every pass, so each one packs all 32 pictures
        // again. With argument 1 it is left alone, and passes after the first can reuse the
        // earlier result.
        if (state.range(0) == 0) engine::Skeletons::ClearRepackCache();
        benchmark::DoNotOptimize(skin.Repack("r", nullptr));
    }
    engine::Engine::Shutdown();
}

BENCHMARK(BM_CatThumb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatHead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepackSkin)->Arg(0)->Arg(1)->ArgName("cached")->Unit(benchmark::kMillisecond);

}  // namespace
