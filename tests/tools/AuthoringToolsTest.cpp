// The hero-part authoring tools: the try-on scene's ids, clipboard text, skeleton loads and exports,
// the palette painter's rules, and the pose printer's file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "content/DbManager.h"
#include "engine/Clipboard.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "heroes/PartCat.h"
#include "heroes/PartCatUtilNew.h"
#include "tools/AutoPickMaterial.h"
#include "tools/CatPosePrint.h"
#include "tools/EquipScene.h"
#include "tools/ExportFolder.h"

namespace fs = std::filesystem;

namespace {

// The class defaults to empty and the pose to 1, so only the weapon genes below have to name
// theirs.
PartCat Gene(const std::string& part, int id, const std::string& cls = "", int pose = 1) {
    PartCat gene(id, part);
    gene.mClass = cls;
    gene.poseID = pose;
    return gene;
}

class EquipSceneTest : public ToolsFixture {
protected:
    // The gene lists are filled before the scene is instantiated, because the tests read dropdowns
    // built from them. The frame run at the end lets the scene start before a test touches it.
    void SetUp() override {
        ToolsFixture::SetUp();
        DbManager& db = DbManager::GetInstance();
        db.lstGenShirt = {Gene("shirt", 10), Gene("shirt", 11)};
        db.lstGenEar = {Gene("ear", 205)};
        db.lstGenHat = {Gene("hat", 306)};
        db.lstGenMouth = {Gene("mouth", 402)};
        db.lstGenTail = {Gene("tail", 507)};
        db.lstGenEye = {Gene("eye", 603)};
        // The two mage weapons share class and pose, so going from one to the other needs no new
        // skeleton. The warrior weapon differs in both.
        db.lstGenWeapon = {Gene("weapon", 710, "mage", 3), Gene("weapon", 711, "mage", 3),
                           Gene("weapon", 712, "warrior", 1)};
        // The lists belong to a singleton that outlives a test, so the combined list is emptied
        // before it is rebuilt; otherwise genes would pile up from test to test. Shirts are not
        // added to it.
        db.lstGenAll.clear();
        for (auto* list :
             {&db.lstGenEar, &db.lstGenHat, &db.lstGenMouth, &db.lstGenTail, &db.lstGenEye, &db.lstGenWeapon})
            db.lstGenAll.insert(db.lstGenAll.end(), list->begin(), list->end());
        engine::SceneObject* root =
            engine::Instantiate(engine::Resources::LoadTemplate(EquipScene::kTemplatePath));
        ASSERT_NE(root, nullptr);
        root->SetActive(true);
        scene = root->Get<EquipScene>();
        RunFrames(1);
    }

    // Counts loads by the wording of their log line, so a change to that message must be made here
    // too. The count covers the whole captured log, so callers compare it with an earlier count.
    int SkeletonLoads() const {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
            return line.text.find("EquipScene: load skeleton") != std::string::npos;
        }));
    }

    // Stays null when the template cannot be loaded; the fatal assertion in SetUp then keeps the
    // test body from running.
    EquipScene* scene = nullptr;
};

// The shirt list is expected to have four entries with running numbers although two shirt genes
// are loaded, while the weapon and ear lists show the gene ids themselves.
TEST_F(EquipSceneTest, ListsHoldTheGeneIdsOfEachPart) {
    EXPECT_EQ(scene->mDropShirt->options().size(), 4u);
    EXPECT_EQ(scene->mDropShirt->options()[3].text, "4");
    ASSERT_EQ(scene->mDropWeapon->options().size(), 3u);
    EXPECT_EQ(scene->mDropWeapon->options()[1].text, "711");
    ASSERT_EQ(scene->mDropEar->options().size(), 1u);
    EXPECT_EQ(scene->mDropEar->options()[0].text, "205");
}

TEST_F(EquipSceneTest, ExportsAreNamedAfterTheGeneSetAndItIsCopiedAsAList) {
    // Dropdown values count from 0, but colour and faction count from 1: value 2 gives colour 3
    // and value 0 gives faction 1. Shirt value 1 appears in the id as 11, the second shirt gene.
    scene->mDropShirt->SetValue(1);
    scene->mDropColor->SetValue(2);
    scene->mDropFaction->SetValue(0);
    EXPECT_EQ(scene->bodyColor, 3);
    EXPECT_EQ(scene->faction, 1);
    // The order is colour, shirt, ear, hat, mouth, tail, eye, weapon. The faction is not part of
    // the id, and the untouched weapon list contributes its first gene, 710.
    EXPECT_EQ(scene->GetId(), "3_11_205_306_402_507_603_710");
    scene->ButtonCopy();
    EXPECT_EQ(engine::Clipboard::Get(), "[3,11,205,306,402,507,603,710]");

    // No thumb id has been typed, so both images take the gene set's id as their name.
    scene->SaveImageToSpine();
    EXPECT_TRUE(fs::exists(ExportFolder::Root() / "Thumb" / "head_3_11_205_306_402_507_603_710.png"));
    EXPECT_TRUE(fs::exists(ExportFolder::Root() / "Thumb" / "thumb_3_11_205_306_402_507_603_710.png"));
}

TEST_F(EquipSceneTest, ATypedThumbIdIsCleanedAndASteppingUpOneIsRefused) {
    struct Case {
        std::string typed;
        std::string file;  // empty: nothing written
    };
    const Case cases[] = {
        {"cat 7", "head_cat7.png"},
        {"../../x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied for each case, so a file written by the previous one cannot satisfy the check.
        ExportFolder::EmptyFolder(ExportFolder::Root());
        scene->mInputThumbId->SetTextWithoutNotify(c.typed);
        scene->SaveImageToSpine();
        if (!c.file.empty()) {
            EXPECT_TRUE(fs::exists(ExportFolder::Root() / "Thumb" / c.file));
        }
        // These two checks run for both ids, including the one that is accepted.
        EXPECT_FALSE(fs::exists(ExportFolder::Root() / ".." / "x.png"));
        EXPECT_FALSE(fs::exists(fs::path(dataPath()) / "x.png"));
    }
}

TEST_F(EquipSceneTest, LayerGroupsAreWrittenByTheirCleanedNames) {
    PartCat shirt = Gene("shirt", 10);
    LayerGroup group;
    group.name = "shirt";
    // Only a name and a size are set, and an image is still expected for the group.
    group.width = 4;
    group.height = 4;
    shirt.lstGroupLayer = {group};
    LayerGroup bad = group;
    bad.name = "../escape";
    shirt.lstGroupLayer.push_back(bad);
    // The first argument becomes the folder below the export root. From there "../escape" would
    // lead to escape.png in the root itself, which is the first place checked.
    scene->SaveGenToSpine("SpineClone", shirt);
    EXPECT_TRUE(fs::exists(ExportFolder::Root() / "SpineClone" / "shirt.png"));
    EXPECT_FALSE(fs::exists(ExportFolder::Root() / "escape.png"));
    EXPECT_FALSE(fs::exists(fs::path(dataPath()) / "escape.png"));
}

TEST_F(EquipSceneTest, AMageWeaponLoadsItsSkeletonOnceForTheSamePose) {
    // Starts from a class and pose that both differ from the mage weapon's 1 and 3, so the first
    // change has to load a skeleton.
    scene->typeClass = 2;
    scene->typePose = 1;
    // Taken first because the scene may have logged loads while starting.
    const int before = SkeletonLoads();
    scene->ChangeGen(DbManager::GetInstance().lstGenWeapon[0]);
    EXPECT_EQ(scene->typeClass, 1);
    EXPECT_EQ(scene->typePose, 3);
    EXPECT_EQ(SkeletonLoads(), before + 1);
    EXPECT_TRUE(log.Contains("_PackCat/Cat/1/Body_1_3"));
    EXPECT_EQ(scene->m_LabelClass->text(), "mage");
    scene->ChangeGen(DbManager::GetInstance().lstGenWeapon[1]);
    EXPECT_EQ(SkeletonLoads(), before + 1);
    scene->ChangeGen(DbManager::GetInstance().lstGenWeapon[2]);
    EXPECT_EQ(scene->typeClass, 2);
    EXPECT_EQ(SkeletonLoads(), before + 2);
}

// Texts are compared as characters, not as numbers, so "10" comes before "9".
TEST(OptCompareTest, OrdersOptionsByTheirTexts) {
    std::vector<engine::Dropdown::OptionData> options{
        {"b", nullptr}, {"10", nullptr}, {"A", nullptr}, {"9", nullptr}, {"a", nullptr}};
    // The same object serves as the sort's less-than test and, through Compare, as a three-way
    // comparison that gives 0 for equal texts.
    std::stable_sort(options.begin(), options.end(), OptCompare());
    std::vector<std::string> texts;
    for (const auto& o : options) texts.push_back(o.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"10", "9", "A", "a", "b"}));
    EXPECT_EQ(OptCompare().Compare({"x", nullptr}, {"x", nullptr}), 0);
}

class PaintAndPoseTest : public ToolsFixture {
protected:
    static engine::SceneObject* Layer(engine::SceneObject* parent, const std::string& name,
                                      bool renderer = true) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent);
        if (renderer) object->Add<engine::SpriteRenderer>();
        return object;
    }
};

TEST_F(PaintAndPoseTest, LayersArePaintedByTheirNames) {
    PartCatUtilNew& util = PartCatUtilNew::Instance();
    // Guards the index 2 used next and as the painter's colour below.
    ASSERT_GT(util.lstColorCat.size(), 2u);
    const ColorCat& entry = util.lstColorCat[2];
    engine::SceneObject* rig = engine::SceneObject::Create("Rig");
    // The digit in a layer's name counts from 1 and the colour list from 0: "c2" takes lstColor[1]
    // and "c4" takes lstColor[3].
    engine::SceneObject* arm = Layer(rig, "arm_c2");
    engine::SceneObject* shadow = Layer(rig, "c4_shadow");
    engine::SceneObject* crop = Layer(rig, "crop_mask");
    // The line layer sits below a node without a renderer, so the painter has to search deeper
    // than the rig's direct children.
    engine::SceneObject* line = Layer(Layer(rig, "head", false), "head_line");
    // Named like a paintable layer but without a renderer: it must be passed over and stay active.
    engine::SceneObject* plain = Layer(rig, "c1_nosprite", false);
    engine::SceneObject* other = Layer(rig, "tail");
    // The colour is set after the component is added and before the frame in which it paints.
    rig->Add<AutoPickMaterial>()->color = 2;
    RunFrames(1);

    // A layer without a material gives no value, so a colour check fails instead of reading
    // through null.
    auto fill = [](engine::SceneObject* o) {
        const auto& material = o->Get<engine::SpriteRenderer>()->material();
        return material ? material->GetColor(AutoPickMaterial::FILL_COLOR) : std::nullopt;
    };
    auto shader = [](engine::SceneObject* o) {
        const auto& material = o->Get<engine::SpriteRenderer>()->material();
        return material ? material->name() : std::string();
    };
    EXPECT_EQ(shader(arm), AutoPickMaterial::SHADER_NORMAL);
    EXPECT_EQ(fill(arm), entry.lstColor[1]);
    EXPECT_EQ(shader(shadow), AutoPickMaterial::SHADER_OVERLAY);
    EXPECT_EQ(fill(shadow), entry.lstColor[3]);
    EXPECT_FALSE(crop->activeSelf());
    EXPECT_EQ(fill(line), entry.lineColor);
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_EQ(shader(other), "");
}

// 0.125 and 0.375 are exact in binary and therefore true ties: 12.5 hundredths go down to 12, and
// 37.5 go up to 38. Trailing zeros are dropped, and -0.001 becomes "0" without a sign.
TEST_F(PaintAndPoseTest, RoundingIsToTwoDecimalsHalvesToEven) {
    struct Case {
        double in;
        std::string out;
    };
    const Case cases[] = {
        {0.125, "0.12"}, {0.375, "0.38"},     {-0.125, "-0.12"}, {1.5, "1.5"},     {2, "2"},
        {-0.001, "0"},   {123.456, "123.46"}, {0.1, "0.1"},      {-3.07, "-3.07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(CatPosePrint::Round2(c.in), c.out);
    }
}

// The layers are created as three, one, two and must come out by sorting order. Positions are
// written times 100, so 1.005 becomes "100.5", and the angle -90 is written as 270.
TEST_F(PaintAndPoseTest, APoseIsWrittenBySortingOrderWithTextValues) {
    engine::SceneObject* rig = engine::SceneObject::Create("Rig");
    // Moved away from the origin so the last check can show that printing puts the rig back at 0;
    // the written positions are the layers' local ones.
    rig->transform()->SetPosition({5, 5, 0});
    struct LayerPose {
        const char* name;
        int order;
        engine::Vec3 position;
        float angle;
    };
    const LayerPose poses[] = {
        {"three", 3, {0.01f, 0.02f, 0}, -90}, {"one", 1, {1.005f, -0.5f, 0}, 30}, {"two", 2, {0, 0, 0}, 0}};
    for (const LayerPose& s : poses) {
        engine::SceneObject* layer = Layer(rig, s.name);
        layer->Get<engine::SpriteRenderer>()->SetSortingOrder(s.order);
        layer->transform()->SetLocalPosition(s.position);
        layer->transform()->SetLocalEulerAngles({0, 0, s.angle});
        layer->transform()->SetLocalScale({0.5f, -1, 1});
    }
    // Neither of these two may appear in the file: one is inactive, the other has no renderer.
    Layer(rig, "hidden")->SetActive(false);
    Layer(rig, "bare", false);
    auto* printer = rig->Add<CatPosePrint>();
    // The pose number becomes part of the file name, CatPose4.txt, so it is set before the frame
    // that prints.
    printer->poseID = 4;
    RunFrames(1);

    const auto text = ExportFolder::ReadText(ExportFolder::Root() / "CatPose4.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(
        *text,
        "[{\"slot\":\"one\",\"x\":\"100.5\",\"y\":\"-50\",\"angle\":\"30\",\"scaleX\":\"0.5\",\"scaleY\":\"-"
        "1\"},"
        "{\"slot\":\"two\",\"x\":\"0\",\"y\":\"0\",\"angle\":\"0\",\"scaleX\":\"0.5\",\"scaleY\":\"-1\"},"
        "{\"slot\":\"three\",\"x\":\"1\",\"y\":\"2\",\"angle\":\"270\",\"scaleX\":\"0.5\",\"scaleY\":\"-1\"}]"
        "\n");
    EXPECT_EQ(rig->transform()->position().x, 0);
    EXPECT_TRUE(log.Contains("Done"));
}

}  // namespace
