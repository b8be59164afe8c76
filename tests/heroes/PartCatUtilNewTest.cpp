// Hero pictures: keys, placement, tints, combining, palette, caches, the shirt reset, missing genes,
// pose files and content paths, on small pictures compared pixel for pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Attachment.h"
#include "engine/Png.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "heroes/PartCatUtilNew.h"
#include "heroes/PictureFixture.h"
#include "state/models/HeroModel.h"

using engine::Color;
using engine::Color32;
using namespace picture;

namespace {

// One hue per channel, so a pixel assertion shows directly which image ended up on top.
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// Tests register images and pose text first and then ask util() for a picture. Parts go in either
// as PartCat pointers or, for the overloads taking a HeroModel, as records in the db() lists that
// the gene ids are looked up in.
class PartCatUtilNewTest : public DbFixture {
protected:
    PartCatUtilNew& util() { return PartCatUtilNew::Instance(); }
    DbManager& db() { return DbManager::GetInstance(); }

    // A gene part whose one group "slot" shows a solid image of that size.
    PartCat SolidGene(int genId, const std::string& slot, int w, int h, Color32 c,
                      const std::string& kind = "ear") {
        // Gene images are found under Gen_<id>/<group name>/<image name>. Group and image have the
        // same size here, so the layer is covered edge to edge and its drawn box shows pure
        // placement.
        PutImage("_PackCat/Gen/Gen_" + std::to_string(genId) + "/" + slot + "/img", Solid(w, h, c));
        return Part(kind, genId, {Group(slot, w, h, {{0, 0, "img"}})});
    }
    // Registers the pose list for a class and pose pair. Parsed lists are cached under
    // "class_pose", so a test that needs a different list takes a new pose number instead of
    // registering the same pair again.
    void Poses(int cls, int pose, const std::string& json) {
        PutText("_PackCat/Db/CatPose" + std::to_string(cls) + "_" + std::to_string(pose), json);
    }
    // The gene ids are distinct round numbers, which makes their order inside a cache key easy to
    // read. They have no records until a test adds them to db(), and shirt 0 is the value that
    // out-of-range shirts fall back to.
    static HeroModel Hero() {
        HeroModel h;
        h.m_Faction = HeroFaction::DARK;
        h.bodyColor = 1;
        h.shirtID = 0;
        h.genEar = 10;
        h.genHat = 20;
        h.genMouth = 30;
        h.genTail = 40;
        h.genWeapon = 50;
        h.genEye = 60;
        return h;
    }
};

// The thumb key reads class, faction, body colour, shirt, ear, hat, mouth, tail, weapon, eye. The
// class comes from the weapon's record, so the warrior weapon 50 gives "thumb_2".
TEST_F(PartCatUtilNewTest, CacheKeysFollowTheHeroFields) {
    db().lstGenAll.push_back(Part("weapon", 50, {}, "warrior", 3));
    HeroModel hero = Hero();
    hero.bodyColor = 3;
    hero.shirtID = 4;
    EXPECT_EQ(PartCatUtilNew::ThumbKey(hero), "thumb_2 DARK 3 4 10 20 30 40 50 60");
    // The head key leaves out shirt, tail and weapon, and it starts with 1 even though this hero
    // holds a warrior weapon. Heroes that differ just in those fields therefore share one head
    // picture.
    EXPECT_EQ(PartCatUtilNew::HeadKey(hero), "head_1 DARK 3 10 20 30 60");

    struct Case {
        HeroFaction faction;
        const char* name;
    };
    // Values outside the enum, negative ones included, become their decimal number, so two
    // unlisted factions still get different keys.
    for (const Case& c : {Case{HeroFaction::ABYSS, "ABYSS"}, Case{HeroFaction::UNKNOWN, "UNKNOWN"},
                          Case{static_cast<HeroFaction>(7), "7"}, Case{static_cast<HeroFaction>(-2), "-2"}})
        EXPECT_EQ(PartCatUtilNew::FactionKeyName(c.faction), c.name);

    // No weapon part at all: class 1.
    hero.genWeapon = 77;
    EXPECT_EQ(PartCatUtilNew::ThumbKey(hero), "thumb_1 DARK 3 4 10 20 30 40 77 60");
}

// The match is exact and case-sensitive: "Warrior" and the unlisted "priest" fall back to 1. A
// part whose kind is not "weapon" gives 1 whatever its class says, as does a null part.
TEST_F(PartCatUtilNewTest, ClassOfWeaponParts) {
    struct Case {
        const char* kind;
        const char* cls;
        int picture;
    };
    const Case cases[] = {{"weapon", "mage", 1},    {"weapon", "warrior", 2},  {"weapon", "support", 3},
                          {"weapon", "ranger", 4},  {"weapon", "assassin", 5}, {"weapon", "priest", 1},
                          {"weapon", "Warrior", 1}, {"hat", "warrior", 1}};
    for (const Case& c : cases) {
        PartCat part = Part(c.kind, 1, {}, c.cls);
        EXPECT_EQ(PartCatUtilNew::GetClassType(&part), c.picture) << c.kind << " " << c.cls;
    }
    EXPECT_EQ(PartCatUtilNew::GetClassType(nullptr), 1);
}

// In a thumb the pose origin is column 250, row 416 counted from the top, and a layer is centred
// on origin plus x, minus y. For the first case, left is 250 + 10 - 50 = 210 and top is 416 - 20 -
// 40 = 356. With width 101 the left edge 199.5 is cut to 199.
TEST_F(PartCatUtilNewTest, LayersArePlacedByPoseAndCanvas) {
    struct Case {
        const char* what;
        int w, h;
        const char* pose;
        bool head;
        Box box;
    };
    // In the head case a 40 x 40 layer shrinks to 20 x 20 and its y of 200 counts as 100. Its
    // centre lands at column 50, row 25, which gives the box (40, 15, 20, 20).
    const Case cases[] = {
        {"thumb example",
         100,
         80,
         R"({"x":10,"y":20,"angle":0,"scaleX":1,"scaleY":1,"slot":"ear_left"})",
         false,
         {210, 356, 100, 80}},
        {"odd width truncates",
         101,
         80,
         R"({"x":0,"y":0,"angle":0,"scaleX":1,"scaleY":1,"slot":"ear_left"})",
         false,
         {199, 376, 101, 80}},
        {"negative y moves down",
         100,
         80,
         R"({"x":10,"y":-20,"angle":0,"scaleX":1,"scaleY":1,"slot":"ear_left"})",
         false,
         {210, 396, 100, 80}},
        {"quarter turn about the centre",
         100,
         40,
         R"({"x":0,"y":0,"angle":90,"scaleX":1,"scaleY":1,"slot":"ear_left"})",
         false,
         {230, 366, 40, 100}},
        {"scaled about the centre",
         10,
         10,
         R"({"x":0,"y":0,"angle":0,"scaleX":2,"scaleY":3,"slot":"ear_left"})",
         false,
         {240, 401, 20, 30}},
        {"head halves about the origin",
         40,
         40,
         R"({"x":0,"y":200,"angle":0,"scaleX":1,"scaleY":1,"slot":"ear_left"})",
         true,
         {40, 15, 20, 20}},
    };
    // The counter serves as both gene id and pose number. Without a new value per case, the cached
    // pose list of the previous case would be used again.
    int gene = 100;
    for (const Case& c : cases) {
        ++gene;
        PartCat part = SolidGene(gene, "ear_left", c.w, c.h, kRed);
        Poses(2, gene, std::string("[") + c.pose + "]");
        auto picture =
            c.head ? util().GetCatHead(2, gene, {&part}, 1, 1) : util().GetCatThumb(2, gene, {&part}, 1, 1);
        // The box gives a readable failure message. The full comparison after it also catches
        // holes inside the box and stray colour in transparent pixels.
        EXPECT_EQ(CoveredBox(*picture), c.box) << c.what;
        EXPECT_EQ(picture->GetPixels32(), BoxPicture(picture->width(), picture->height(), c.box, kRed))
            << c.what;
    }
}

// A quarter turn either way gives the same 4 x 8 box, so a two-coloured image is needed to tell
// the directions apart.
TEST_F(PartCatUtilNewTest, PositiveAngleTurnsCounterClockwiseAsSeen) {
    // Left half red, right half blue.
    std::vector<Color32> px;
    // Each row is four red then four blue pixels. The rows are identical, so the bottom-first
    // order of the pixel array does not matter.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) px.push_back(x < 4 ? kRed : kBlue);
    PutImage("_PackCat/Gen/Gen_9/eye_base/img", Pixels(8, 4, px));
    PartCat part = Part("eye", 9, {Group("eye_base", 8, 4, {{0, 0, "img"}})});
    Poses(3, 1, R"([{"x":0,"y":0,"angle":90,"scaleX":1,"scaleY":1,"slot":"eye_base"}])");
    auto picture = util().GetCatThumb(3, 1, {&part}, 1, 1);
    const Box box = CoveredBox(*picture);
    ASSERT_EQ(box.width, 4);
    ASSERT_EQ(box.height, 8);
    EXPECT_EQ(PixelDown(*picture, box.left, box.top), kBlue);                  // right went up
    EXPECT_EQ(PixelDown(*picture, box.left, box.top + box.height - 1), kRed);  // left went down
}

// Both layers are 10 x 10 at the origin, so they cover exactly the same box, 245 to 254 across and
// 411 to 420 down. The "nowhere" entry matches no group and must neither widen that box nor stop
// the drawing.
TEST_F(PartCatUtilNewTest, PoseOrderStacksAndUnknownSlotsDrawNothing) {
    PartCat red = SolidGene(1, "ear_left", 10, 10, kRed);
    PartCat blue = SolidGene(2, "hat", 10, 10, kBlue);
    Poses(1, 5,
          R"([{"x":0,"y":0,"slot":"hat"},{"x":0,"y":0,"slot":"ear_left"},{"x":0,"y":0,"slot":"nowhere"}])");
    auto picture = util().GetCatThumb(1, 5, {&blue, &red}, 1, 1);
    EXPECT_EQ(CoveredBox(*picture), (Box{245, 411, 10, 10}));
    EXPECT_EQ(PixelDown(*picture, 250, 415), kRed);  // the later entry covers
}

// A finished picture holds 8-bit pixels a PNG keeps exactly, so it is not sent through one.
TEST_F(PartCatUtilNewTest, AFinishedPictureIsWhatAPngRoundTripWouldGive) {
    // Partial alphas and overlapping boxes of different size give blended, single-layer and empty
    // pixels in one picture. These are the values where rounding or a lost colour under zero alpha
    // would show up in the comparison.
    PartCat red = SolidGene(1, "ear_left", 10, 10, Color32{200, 40, 40, 120});
    PartCat blue = SolidGene(2, "hat", 12, 12, Color32{30, 60, 220, 77});
    Poses(1, 5, R"([{"x":0,"y":0,"slot":"hat"},{"x":3,"y":2,"slot":"ear_left"}])");
    for (bool head : {false, true}) {
        auto picture = head ? util().GetCatHead(1, 5, {&blue, &red}, 1, 1)
                            : util().GetCatThumb(1, 5, {&blue, &red}, 1, 1);
        auto again = engine::Png::Decode(engine::Png::Encode(*picture));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetPixels32(), picture->GetPixels32()) << (head ? "head" : "thumb");
        EXPECT_EQ(picture->filter(), engine::FilterMode::Point);
    }
}

// The marker in the image name picks the tint, whether it stands first or last. "line" wins over
// c1, and c1 wins over c4. A c1 buried inside a word, as in "mc1x", does not count. Alpha stays at
// 200 throughout.
TEST_F(PartCatUtilNewTest, ImagesAreTintedByTheirName) {
    // DARK colour 1: c1 #c7e6e6, c2 #aacfcd, c3 #dcf1f1, c4 #3048b1, border #1e3c49.
    const Color32 source{64, 191, 128, 200};
    struct Case {
        const char* img;
        Color32 out;
    };
    // Line, c1, c2 and c3 replace the colour outright, while c4 is an overlay whose branch depends
    // on the image's own channel. Red 64 is dark: 2 * 64 * 48 / 255 = 24. Green 191 is light: 255
    // - 2 * (255 - 191) * (255 - 72) / 255 = 163.
    const Case cases[] = {
        {"line_ear", {0x1e, 0x3c, 0x49, 200}},
        {"ear_line", {0x1e, 0x3c, 0x49, 200}},
        {"c1_ear", {0xc7, 0xe6, 0xe6, 200}},
        {"ear_c2", {0xaa, 0xcf, 0xcd, 200}},
        {"c3", {0xdc, 0xf1, 0xf1, 200}},
        {"line_c1", {0x1e, 0x3c, 0x49, 200}},
        {"c4_c1", {0xc7, 0xe6, 0xe6, 200}},
        {"c4_ear", {24, 163, 177, 200}},
        {"ear_c4", {24, 163, 177, 200}},
        {"ear_plain", source},
        {"mc1x", source},
    };
    for (const Case& c : cases) {
        PutImage(std::string("_PackCat/Gen/Gen_3/ear_left/") + c.img, Solid(1, 1, source));
        PartCat part = Part("ear", 3, {Group("ear_left", 1, 1, {{0, 0, c.img}})});
        auto layer = util().LoadPartLayerWithColor(part, "ear_left", 1, 1);
        ASSERT_TRUE(layer) << c.img;
        EXPECT_EQ(layer->GetPixel32(0, 0), c.out) << c.img;
    }
}

// For the partial canvas, the new alpha is 0.5 + 0.5 * (1 - 0.5) = 0.75. Red is 0.5 / 0.75 = 2/3
// and blue is 0.5 * 0.5 / 0.75 = 1/3, so colours are divided by the resulting alpha and are not
// stored premultiplied.
TEST_F(PartCatUtilNewTest, CombiningFollowsTheCanvasAlpha) {
    struct Case {
        const char* what;
        Color dst, src, out;
    };
    const Case cases[] = {
        {"transparent source leaves even an empty canvas", {1, 1, 1, 0}, {1, 0, 0, 0}, {1, 1, 1, 0}},
        {"empty canvas takes the source", {1, 1, 1, 0}, {0.2f, 0.4f, 0.6f, 0.5f}, {0.2f, 0.4f, 0.6f, 0.5f}},
        {"opaque canvas mixes and stays opaque", {0, 0, 1, 1}, {1, 0, 0, 0.25f}, {0.25f, 0, 0.75f, 1}},
        {"partial canvas", {0, 0, 1, 0.5f}, {1, 0, 0, 0.5f}, {2.f / 3, 0, 1.f / 3, 0.75f}},
    };
    for (const Case& c : cases) {
        // CombineInto writes into this vector in place, so every case starts from a new one-pixel
        // canvas.
        std::vector<Color> canvas{c.dst};
        PartCatUtilNew::CombineInto(canvas, 1, 1, GenCatToColor{{c.src}, 1, 1}, 0, 0);
        EXPECT_NEAR(canvas[0].r, c.out.r, 1e-6) << c.what;
        EXPECT_NEAR(canvas[0].g, c.out.g, 1e-6) << c.what;
        EXPECT_NEAR(canvas[0].b, c.out.b, 1e-6) << c.what;
        EXPECT_NEAR(canvas[0].a, c.out.a, 1e-6) << c.what;
    }
}

// Image offsets count upwards from the canvas's bottom-left corner. At y -1 the bottom row of "a"
// falls outside and its top row lands on canvas row 0.
TEST_F(PartCatUtilNewTest, PixelsPastAnEdgeAreDroppedNotWrapped) {
    // A 3 x 2 image at (2, -1) and one at (-1, 1) on a 4 x 2 canvas: only the columns and rows inside land.
    PutImage("_PackCat/Gen/Gen_4/mouth/a", Solid(3, 2, kRed));
    PutImage("_PackCat/Gen/Gen_4/mouth/b", Solid(3, 2, kBlue));
    PartCat part = Part("mouth", 4, {Group("mouth", 4, 2, {{2, -1, "a"}, {-1, 1, "b"}})});
    auto layer = util().LoadPartLayerWithColor(part, "mouth", 1, 1);
    ASSERT_TRUE(layer);
    const Color32 none{255, 255, 255, 0};
    // Missing bounds checks would show here: column -1 of row 1 is flat index 1 * 4 - 1 = 3, so
    // "b" would paint the last red pixel of the bottom row blue.
    const std::vector<Color32> expected = {
        none,  none,  kRed, kRed,  // bottom row: a's top row at columns 2-3
        kBlue, kBlue, none, none,  // top row: b's bottom row at columns 0-1
    };
    EXPECT_EQ(layer->GetPixels32(), expected);
}

// The palette holds six colours for each of six factions, in the faction order listed below and
// not in numeric order. Entry 19 is thus faction 5, colour 2 (19 / 6 = 3, 19 % 6 = 1).
TEST_F(PartCatUtilNewTest, PaletteOrderFallbackAndEmptyFill) {
    const auto& palette = util().lstColorCat;
    ASSERT_EQ(palette.size(), 36u);
    const int factions[] = {3, 6, 4, 5, 1, 2};
    for (size_t i = 0; i < palette.size(); ++i) {
        EXPECT_EQ(palette[i].faction, factions[i / 6]) << i;
        EXPECT_EQ(palette[i].colorIndex, int(i % 6) + 1) << i;
    }
    EXPECT_EQ(palette[0].prefix, "faction_3_1");
    EXPECT_EQ(palette[0].faction_name, "light");
    EXPECT_EQ(palette[19].hexColor[3], "#147448");
    EXPECT_EQ(palette[19].lineColor, (Color{0x26 / 255.f, 0x49 / 255.f, 0x1e / 255.f, 1}));
    // The addresses are compared to prove that the same entry is returned. An unknown faction and
    // an unknown colour number both fall back to entry 0; a known faction with a bad number does
    // not get that faction's first colour.
    EXPECT_EQ(&util().FindColor(99, 1), &palette[0]);
    EXPECT_EQ(&util().FindColor(1, 9), &palette[0]);
    EXPECT_EQ(&util().FindColor(2, 6), &palette[35]);

    // An unknown faction tints with SHADOW 1's c1 (#eae8c2); uncovered pixels keep the fill.
    PutImage("_PackCat/Gen/Gen_5/hat/c1", Solid(1, 1, kRed));
    // The group is two pixels wide and the image one, so the second pixel shows the untouched
    // fill. That fill is not the same for every colour: transparent white in the first result,
    // transparent black for faction 1, colour 6.
    PartCat part = Part("hat", 5, {Group("hat", 2, 1, {{0, 0, "c1"}})});
    auto white = util().LoadPartLayerWithColor(part, "hat", 42, 1);
    EXPECT_EQ(white->GetPixels32(), (std::vector<Color32>{{0xea, 0xe8, 0xc2, 255}, {255, 255, 255, 0}}));
    auto black = util().LoadPartLayerWithColor(part, "hat", 1, 6);
    EXPECT_EQ(black->GetPixels32(), (std::vector<Color32>{{0x42, 0x42, 0x42, 255}, {0, 0, 0, 0}}));
    // A part without the requested group gives null, not an empty layer.
    EXPECT_EQ(util().LoadPartLayerWithColor(part, "nope", 1, 1), nullptr);
}

// Drawn at half size, the 10 x 10 head group covers 5 x 5 pixels, with 47.5 and 22.5 cut to 47 and
// 22. A drawn tail would stretch that box to the right; the thumb from the same parts does contain
// it.
TEST_F(PartCatUtilNewTest, HeadsDrawOnlyHeadGroups) {
    PartCat part = SolidGene(6, "head", 10, 10, kRed);
    PartCat tail = SolidGene(7, "tail", 10, 10, kBlue, "tail");
    Poses(1, 1, R"([{"x":0,"y":200,"slot":"head"},{"x":20,"y":200,"slot":"tail"}])");
    auto head = util().GetCatHead(1, 1, {&part, &tail}, 1, 1);
    EXPECT_EQ(CoveredBox(*head), (Box{47, 22, 5, 5}));
    auto thumb = util().GetCatThumb(1, 1, {&part, &tail}, 1, 1);
    EXPECT_EQ(PixelDown(*thumb, 265, 211), kBlue);
}

TEST_F(PartCatUtilNewTest, OneTextureObjectPerKey) {
    // Two shirt records make shirtID 1 valid. With a shorter list it would be reset to 0, and the
    // heroes would no longer differ by shirt.
    db().lstGenShirt = {Part("shirt", 0, {}), Part("shirt", 1, {})};
    Poses(1, 1, "[]");
    // The second hero differs in shirt, tail and weapon, none of which enter the head key, so both
    // must receive the very same head texture. Their thumbs must differ.
    HeroModel a = Hero(), b = Hero();
    b.shirtID = 1;
    b.genTail = 41;
    b.genWeapon = 51;
    auto headA = util().GetCatHead(a);
    EXPECT_EQ(util().GetCatHead(b), headA);
    HeroModel c = Hero();
    c.genEar = 11;
    EXPECT_NE(util().GetCatHead(c), headA);
    auto thumbA = util().GetCatThumb(a);
    EXPECT_EQ(util().GetCatThumb(a), thumbA);
    EXPECT_NE(util().GetCatThumb(b), thumbA);

    auto sprite = util().GetCatThumbSprite(a);
    EXPECT_EQ(sprite->texture(), thumbA);
    EXPECT_EQ(sprite->rect(), (engine::Rect{0, 0, 500, 500}));
    EXPECT_EQ(sprite->pivot(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->pixelsPerUnit(), 16);
    EXPECT_EQ(sprite->meshType(), engine::SpriteMeshType::FullRect);
    // The texture is cached but the sprite around it is not, so callers must not rely on sprite
    // identity.
    EXPECT_NE(util().GetCatThumbSprite(a), sprite);
    EXPECT_EQ(thumbA->filter(), engine::FilterMode::Point);
    EXPECT_EQ(util().GetCatHeadSprite(a)->rect(), (engine::Rect{0, 0, 100, 100}));
}

// The key is made before the shirt id is corrected. For id 7 the first picture is stored under the
// key with 7, although it shows shirt 0 and the hero now holds 0. The second request looks under
// the key with 0, finds nothing and builds again, which leaves two entries.
TEST_F(PartCatUtilNewTest, ShirtIdsOutsideTheListDrawShirtZero) {
    PutImage("_PackCat/Shirt/0/shirt/img", Solid(10, 10, kGreen));
    PutImage("_PackCat/Shirt/1/shirt/img", Solid(10, 10, kBlue));
    db().lstGenShirt = {Part("shirt", 0, {Group("shirt", 10, 10, {{0, 0, "img"}})}),
                        Part("shirt", 1, {Group("shirt", 10, 10, {{0, 0, "img"}})})};
    Poses(1, 1, R"([{"x":0,"y":0,"slot":"shirt"}])");
    // 2 is the first id past the end of a two-entry list, and -1 covers the negative side.
    for (int id : {7, 2, -1}) {
        // Each id needs empty caches; otherwise the shirt 0 picture from the previous round would
        // be found and the entry count would be off.
        PartCatUtilNew::Reset();
        HeroModel hero = Hero();
        hero.shirtID = id;
        // Taken before the request because GetCatThumb changes hero.shirtID through its argument.
        const std::string oldKey = PartCatUtilNew::ThumbKey(hero);
        auto first = util().GetCatThumb(hero);
        EXPECT_EQ(hero.shirtID, 0) << id;
        EXPECT_EQ(PixelDown(*first, 250, 415), kGreen) << id;
        EXPECT_EQ(util().dicCacheImageThumb.count(oldKey), 1u) << id;
        // The next request builds once more under shirt 0 and keeps it.
        auto second = util().GetCatThumb(hero);
        EXPECT_NE(second, first) << id;
        EXPECT_EQ(util().GetCatThumb(hero), second) << id;
        EXPECT_EQ(util().dicCacheImageThumb.size(), 2u) << id;
    }
}

// Without a weapon record, class and pose both fall back to 1, hence the pose key "1_1". The thumb
// key still carries the ids of the genes that were not found.
TEST_F(PartCatUtilNewTest, MissingGenePartsAreSkipped) {
    PartCat ear = SolidGene(10, "ear_left", 10, 10, kRed);
    db().lstGenAll = {ear};  // no hat, mouth, tail, eye or weapon record
    Poses(1, 1, R"([{"x":0,"y":0,"slot":"ear_left"}])");
    HeroModel hero = Hero();
    auto thumb = util().GetCatThumb(hero);
    EXPECT_EQ(CoveredBox(*thumb), (Box{245, 411, 10, 10}));
    EXPECT_TRUE(util().dicCacheImageThumb.count("thumb_1 DARK 1 0 10 20 30 40 50 60"));
    EXPECT_TRUE(util().dicCacheCatPose.count("1_1"));
    EXPECT_TRUE(util().GetCatHead(hero));
}

// Invalid JSON, a root that is not an array, an entry that is not an object and a field of the
// wrong type each make the list empty without throwing. An entry with nothing but a slot is valid.
TEST_F(PartCatUtilNewTest, BadPoseFilesGiveEmptyListsAndALogLine) {
    struct Case {
        int pose;
        const char* text;
        size_t size;
    };
    const Case cases[] = {
        {1, R"([{"x":1,"y":2,"angle":3,"scaleX":4,"scaleY":5,"slot":"a"},{"slot":"b"}])", 2},
        {2, "not json", 0},
        {3, R"({"x":1})", 0},
        {4, R"([{"x":"one","slot":"a"}])", 0},
        {5, R"([{"x":1,"slot":7}])", 0},
        {6, R"([3])", 0},
    };
    for (const Case& c : cases) {
        Poses(4, c.pose, c.text);
        EXPECT_EQ(util().GetCatPose(4, c.pose).size(), c.size) << c.text;
        // Comparing with c.size == 0 checks both directions: unusable files must log, and the good
        // one must not.
        EXPECT_EQ(log.Contains(engine::LogType::Error,
                               "---- Cat pose list unusable, drawn empty: _PackCat/Db/CatPose4_" +
                                   std::to_string(c.pose)),
                  c.size == 0)
            << c.text;
    }
    const auto& good = util().GetCatPose(4, 1);
    EXPECT_EQ(good[0].x, 1);
    EXPECT_EQ(good[0].scaleY, 5);
    EXPECT_EQ(good[0].slot, "a");
    EXPECT_EQ(good[1].scaleX, 1);  // absent keys keep their defaults
    // A pose file that does not exist also gives an empty list, but with a different log message
    // from one that cannot be parsed.
    EXPECT_TRUE(util().GetCatPose(9, 9).empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ERROR: Not found db text - _PackCat/Db/CatPose9_9"));
}

TEST_F(PartCatUtilNewTest, ContentNamesAreKeysNotPaths) {
    // This image is registered under the exact path that plain joining would produce. An empty
    // first pixel therefore shows that the name was refused, not that the image was absent.
    PutImage("_PackCat/Gen/Gen_8/eye_base//abs", Solid(1, 1, kRed));
    PutImage("_PackCat/Gen/Gen_8/eye_base/ok", Solid(1, 1, kBlue));
    PartCat part = Part("eye", 8,
                        {Group("eye_base", 4, 1, {{0, 0, "/abs"}, {1, 0, "../../Body/head/x"}, {2, 0, "ok"}}),
                         Group("../eye", 1, 1, {{0, 0, "ok"}})});
    // A refused image name costs just that image: "ok" in the same group is still drawn at column
    // 2.
    auto layer = util().LoadPartLayerWithColor(part, "eye_base", 1, 1);
    const Color32 none{255, 255, 255, 0};
    EXPECT_EQ(layer->GetPixels32(), (std::vector<Color32>{none, none, kBlue, none}));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "---- Cat part path refused: eye_base / /abs of gene 8"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "---- Cat part path refused: eye_base / ../../Body/head/x"));
    // A refused group name still yields a canvas of the group's size with nothing drawn on it,
    // unlike an unknown group, which gives null.
    auto other = util().LoadPartLayerWithColor(part, "../eye", 1, 1);
    EXPECT_EQ(other->GetPixel32(0, 0), none);

    // Disk names must be plain file names; a parent step or a folder separator makes the call
    // fail. The accepted name then round-trips the layer, including the white stored under its
    // transparent pixels.
    EXPECT_EQ(util().LoadImageFromDisk("../secret.png"), nullptr);
    EXPECT_FALSE(util().WriteImageOnDisk(*layer, "a/b.png"));
    ASSERT_TRUE(util().WriteImageOnDisk(*layer, "pic.png"));
    EXPECT_EQ(util().LoadImageFromDisk("pic.png")->GetPixels32(), layer->GetPixels32());
}

TEST_F(PartCatUtilNewTest, ClearMemoryRunsAtMostOnceASecond) {
    // Repacking a skin that has one sprite attachment leaves one entry in the shared repack cache,
    // and that count shows whether ClearMemory did its work.
    auto fill = [] {
        auto skin = std::make_shared<engine::Skin>("s");
        auto attachment = std::make_shared<engine::Attachment>("a", engine::AttachmentType::Region);
        auto texture = Solid(2, 2, kRed);
        attachment->sprite = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
        skin->SetAttachment(0, "a", attachment);
        skin->Repack("r", nullptr);
    };
    fill();
    ASSERT_EQ(engine::Skeletons::repackCacheSize(), 1u);
    util().ClearMemory();  // less than a second since start-up
    EXPECT_EQ(engine::Skeletons::repackCacheSize(), 1u);
    AdvanceRealtime(1.5);
    util().ClearMemory();
    EXPECT_EQ(engine::Skeletons::repackCacheSize(), 0u);
    fill();
    // The interval runs from the last call that really cleared. The call at 0.9 seconds is skipped
    // and does not restart it, so 0.2 seconds later, at 1.1, clearing is due again.
    AdvanceRealtime(0.9);
    util().ClearMemory();
    EXPECT_EQ(engine::Skeletons::repackCacheSize(), 1u);
    AdvanceRealtime(0.2);
    util().ClearMemory();
    EXPECT_EQ(engine::Skeletons::repackCacheSize(), 0u);
}

}  // namespace

namespace {

TEST_F(PartCatUtilNewTest, TheBodyComesFromContentAndLeadsThePartList) {
    // The body record and its image are registered before this test first calls util(), so they
    // are in place when the body is loaded. Body images lie directly under Body/<group>, with no
    // gene folder between.
    PutText("_PackCat/Body/data",
            R"({"mPart":"body","genID":0,"lstGroupLayer":[{"name":"head","width":10,"height":10,)"
            R"("lstLayerImage":[{"x":0,"y":0,"img":"img"}]}]})");
    PutImage("_PackCat/Body/head/img", Solid(10, 10, kGreen));
    // The hat's group is also named "head", so one pose entry draws both the body and the hat at
    // the same spot and the part order decides which shows.
    PartCat hat = SolidGene(20, "head", 10, 10, kBlue, "hat");
    db().lstGenAll = {hat};
    Poses(1, 1, R"([{"x":0,"y":200,"slot":"head"}])");
    HeroModel hero = Hero();
    ASSERT_EQ(util().mPartCatBody.lstGroupLayer.size(), 1u);
    auto head = util().GetCatHead(hero);
    EXPECT_EQ(CoveredBox(*head), (Box{47, 22, 5, 5}));
    EXPECT_EQ(PixelDown(*head, 48, 23), kBlue);  // the hat, later in the list, covers the body
    EXPECT_FALSE(log.Contains("Not found db text - _PackCat/Body/data"));
}

}  // namespace

namespace {

// Each side must lie between 1 and 1024. The image itself exists, so the null result comes from
// the group size alone.
TEST_F(PartCatUtilNewTest, GroupCanvasesOfNoOrExcessiveSizeAreRefused) {
    PutImage("_PackCat/Gen/Gen_12/hat/img", Solid(1, 1, kRed));
    for (auto [w, h] : {std::pair{0, 4}, std::pair{4, -1}, std::pair{1025, 1}, std::pair{1, 100000}}) {
        PartCat part = Part("hat", 12, {Group("hat", w, h, {{0, 0, "img"}})});
        EXPECT_EQ(util().LoadPartLayerWithColor(part, "hat", 1, 1), nullptr) << w << "x" << h;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "---- Cat layer group size refused: hat " +
                                                             std::to_string(w) + "x" + std::to_string(h) +
                                                             " of gene 12"));
    }
    // 1024 is still accepted, which pins the limit exactly between this and the 1025 above.
    PartCat fits = Part("hat", 12, {Group("hat", 1024, 1, {{0, 0, "img"}})});
    EXPECT_TRUE(util().LoadPartLayerWithColor(fits, "hat", 1, 1));
}

}  // namespace
