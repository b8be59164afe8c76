/*
 * Follows a placeholder row from JSON to the component that shows it and on to the scene a click
 * opens. The fixture loads four rows into DbManager; a placeholder is tied to its row by id, and a
 * click puts that row into StaticData::m_LuaPlaceHolderInfo. LuaScene takes the row from that
 * field, builds the template it names and leaves the field null, or logs an error and shows the
 * back button if there is no such template. Tests that skip the click fill the field themselves,
 * which has to happen before LoadScene.
 */
#include <gtest/gtest.h>

#include "LuaTestSupport.h"
#include "content/BundleFixture.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "lua/LuaPlaceholder.h"
#include "lua/LuaPlaceholderInfo.h"
#include "state/context/StaticData.h"

namespace {

using engine::LogType;
using engine::SceneObject;
using luatest::LuaFixture;

class LuaPlaceholderTest : public LuaFixture {
protected:
    void SetUp() override {
        LuaFixture::SetUp();
        // An empty scene is enough here: the back button only needs a registered name to land on.
        engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) {});
        // The rows differ on purpose: status 1, 0 and 2, a bare res_path against one with folders,
        // an empty img_path against none, and row 4 with quoted numbers and neither name nor path.
        DbManager::GetInstance().m_ListLuaPlaceHolderInfo = DbManager::ParseLuaPlaceholders(R"([
            {"id": 1, "name": "Arena of Lua", "status": 1, "res_path": "FeatureOne", "img_path": "building1"},
            {"id": 2, "name": "Hidden", "status": 0, "res_path": "FeatureTwo", "img_path": ""},
            {"id": 3, "name": "Also hidden", "status": 2, "res_path": "_Pack2/EventLua/Custom/Three"},
            {"id": "4", "status": "1"}
        ])");
    }

    // A placeholder with its building, image and title, showing row id.
    LuaPlaceholder* MakePlaceholder(int id) {
        SceneObject* root = SceneObject::CreateUi("Placeholder" + std::to_string(id));
        // The root stays inactive until the id and the references are set, so the placeholder does
        // not start with empty fields.
        root->SetActive(false);
        SceneObject* building = SceneObject::CreateUi("Building", root);
        auto* image = building->Add<engine::Image>();
        building->Add<engine::Button>();
        SceneObject* title = SceneObject::CreateUi("Title", root);
        auto* text = title->Add<engine::Text>();
        auto* placeholder = root->Add<LuaPlaceholder>();
        placeholder->m_PlaceId = id;
        placeholder->m_GoButton = engine::Ref<SceneObject>(building);
        placeholder->m_ImgBuilding = engine::Ref<engine::Image>(image);
        placeholder->m_TextTitle = engine::Ref<engine::Text>(text);
        root->SetActive(true);
        return placeholder;
    }
};

TEST_F(LuaPlaceholderTest, RowsReadWithTheirDefaults) {
    // Row 4 gives its id and status as strings, yet is found by the number 4 and reads as status
    // 1. An unknown id yields null, and malformed JSON yields an empty list instead of an
    // exception.
    auto row = DbManager::GetInstance().GetLuaPlaceholder(4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->m_Name, "Placeholder");
    EXPECT_EQ(row->m_Status, 1);
    EXPECT_EQ(row->m_PathRes, "");
    EXPECT_EQ(DbManager::GetInstance().GetLuaPlaceholder(9), nullptr);
    EXPECT_TRUE(DbManager::ParseLuaPlaceholders("{not json").empty());
}

TEST_F(LuaPlaceholderTest, OnlyStatusOneShowsTheBuildingAndTheTitleAlwaysFollowsTheRow) {
    struct Case {
        int id;
        bool shown;
        const char* title;
    };
    for (const Case& c :
         {Case{1, true, "Arena of Lua"}, Case{2, false, "Hidden"}, Case{3, false, "Also hidden"}}) {
        LuaPlaceholder* p = MakePlaceholder(c.id);
        // The row is applied within the first frame, so nothing is checked before it.
        RunFrames(1);
        EXPECT_EQ(p->m_GoButton->activeSelf(), c.shown) << c.id;
        EXPECT_EQ(p->m_TextTitle->text(), c.title) << c.id;
    }
    // Id 9 has no row. The building is hidden then too, just as for a status other than 1.
    LuaPlaceholder* missing = MakePlaceholder(9);
    RunFrames(1);
    EXPECT_FALSE(missing->m_GoButton->activeSelf());
}

TEST_F(LuaPlaceholderTest, TheBuildingPictureComesFromTheLuaImagesAndAnEmptyNameKeepsIt) {
    auto texture = std::make_shared<engine::Texture2D>(40, 30);
    auto sprite = engine::Sprite::Create(texture, {0, 0, 40, 30}, {0.5f, 0.5f});
    // The key is the Lua image folder followed by the row's img_path, here building1 from row 1.
    engine::Resources::Register<engine::Sprite>("_Pack2/EventLua/Image/building1", sprite);
    LuaPlaceholder* shown = MakePlaceholder(1);
    LuaPlaceholder* plain = MakePlaceholder(2);
    // Row 2 has an empty img_path. Its sprite is noted before the frame, so the last check shows
    // that applying the row left it alone.
    auto before = plain->m_ImgBuilding->sprite();
    RunFrames(1);
    EXPECT_EQ(shown->m_ImgBuilding->sprite(), sprite);
    // The image also takes the sprite's own size: the texture is 40 wide, so sizeDelta.x becomes
    // 40.
    EXPECT_EQ(shown->m_ImgBuilding->transform()->sizeDelta().x, 40);
    EXPECT_EQ(plain->m_ImgBuilding->sprite(), before);
}

TEST_F(LuaPlaceholderTest, AClickOpensTheFeatureSceneWhichBuildsTheTemplateWithItsScripts) {
    // A res_path without folders is looked up under the Prefab folder, so FeatureOne in row 1
    // leads to this path.
    engine::Templates::Register("_Pack2/EventLua/Prefab/FeatureOne", [](engine::TreeBuilder& b) {
        b.Add<LuaBehaviour>([](LuaBehaviour& l) {
            l.luaScript =
                engine::TextAsset::FromText("feature", "function start() print('feature started') end");
        });
    });
    LuaPlaceholder* p = MakePlaceholder(1);
    RunFrames(1);
    p->m_GoButton->Get<engine::Button>()->onClick.Invoke();
    // Checked before any frame runs: the click stores the row at once, and the scene picks it up
    // later.
    EXPECT_EQ(StaticData::m_LuaPlaceHolderInfo->m_PlaceHolderId, 1);
    RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LuaScene");
    EXPECT_TRUE(log.Contains("feature started"));
    EXPECT_FALSE(IsActive("Canvas/ButtonBack"));
    // The instance hangs under Content and carries the (Clone) suffix that instantiation adds to
    // the template's name.
    EXPECT_NE(Find("Canvas/Content/FeatureOne(Clone)"), nullptr);
    // The scene uses up the row, so a later load without a click does not build the feature again.
    EXPECT_EQ(StaticData::m_LuaPlaceHolderInfo, nullptr);
}

TEST_F(LuaPlaceholderTest, AMissingTemplateIsLoggedAndOnlyTheBackButtonShows) {
    // Row 3 has status 2 and so offers no building to click; the row is handed over directly. Its
    // res_path already has folders and appears unchanged in the error.
    StaticData::m_LuaPlaceHolderInfo = DbManager::GetInstance().GetLuaPlaceholder(3);
    engine::SceneManager::LoadScene("LuaScene");
    RunFrames(2);
    EXPECT_TRUE(log.Contains(LogType::Error, "-- NULL PREFABS: _Pack2/EventLua/Custom/Three"));
    EXPECT_TRUE(IsActive("Canvas/ButtonBack"));
    EXPECT_EQ(StaticData::m_LuaPlaceHolderInfo, nullptr);
    Find("Canvas/ButtonBack")->Get<engine::Button>()->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
}

TEST_F(LuaPlaceholderTest, WithoutAHandOverTheSceneStaysAsBuilt) {
    engine::SceneManager::LoadScene("LuaScene");
    RunFrames(2);
    // With no row handed over there is nothing to look up, so neither the error nor the back
    // button appears.
    EXPECT_FALSE(IsActive("Canvas/ButtonBack"));
    EXPECT_FALSE(log.Contains("-- NULL PREFABS"));
}

TEST_F(LuaPlaceholderTest, AnUnsignedBundle115IsRefusedAndTheBuiltInFeatureRuns) {
    engine::Templates::Register("_Pack2/EventLua/Prefab/FeatureOne", [](engine::TreeBuilder& b) {
        b.Add<LuaBehaviour>([](LuaBehaviour& l) {
            l.luaScript =
                engine::TextAsset::FromText("builtin", "function start() print('built-in feature') end");
        });
    });
    // A public key is configured, so the refusal below is due to the archive and not to a missing
    // key.
    engine::SettingsStore::Current().SetString(BundleIntegrity::KEY_DEV_BUNDLE_PUBLIC_KEY,
                                               bundles::DevPublicKeyHex());
    const std::string archive =
        bundles::Pack(bundles::Texts({{"FeatureOne", "print('bundle feature')"}}), 115, false);
    EXPECT_FALSE(AssetBundleManager::GetInstance().RegisterBundle(
        115, engine::Bundle::LoadFromMemory(bundletool::Bytes(archive.begin(), archive.end()))));
    StaticData::m_LuaPlaceHolderInfo = DbManager::GetInstance().GetLuaPlaceholder(1);
    engine::SceneManager::LoadScene("LuaScene");
    RunFrames(3);
    EXPECT_TRUE(log.Contains("built-in feature"));
    // The built-in script's output does not contain this text, so the two checks cannot be
    // mistaken for each other.
    EXPECT_FALSE(log.Contains("bundle feature"));
}

}  // namespace
