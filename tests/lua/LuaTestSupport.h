/*
 * Turns script text into running behaviours and gives tests a way to read back what the scripts
 * print. Text becomes a TextAsset, which reaches a LuaBehaviour either directly on a new object or
 * through a template for code that instantiates by path. FakeBundles answers the bundle interface
 * from maps that a test fills, and LuaFixture adds the Lua templates on top of the engine's own
 * set-up.
 */
#pragma once
// Shared pieces of the Lua host tests: scripts read from tests/data/lua, a fixture with the Lua
// templates registered, behaviours built from a script, and a bundle source the test controls.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "content/ScriptBundles.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"
#include "engine/testing/EngineFixture.h"
#include "lua/LuaBehaviour.h"
#include "lua/LuaHotFix.h"

namespace luatest {

inline std::string ReadScript(const std::string& name) {
    std::ifstream in(std::string(KESTROW_TEST_DATA) + "/lua/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns a string. A missing or empty file marks the test as failed, but the empty text
    // is still returned.
    EXPECT_FALSE(text.str().empty()) << "missing test script " << name;
    return text.str();
}

inline std::shared_ptr<const engine::TextAsset> Script(const std::string& name) {
    return engine::TextAsset::FromText(name, ReadScript(name));
}

// An object carrying a LuaBehaviour with the script; fields are in place before its Awake.
inline LuaBehaviour* MakeBehaviour(const std::string& objectName, const std::string& script,
                                   std::vector<Injection> injections = {}) {
    engine::SceneObject* go = engine::SceneObject::Create(objectName);
    go->SetActive(false);
    auto* lua = go->Add<LuaBehaviour>();
    lua->luaScript = Script(script);
    lua->injections = std::move(injections);
    go->SetActive(true);
    return lua;
}

// Bundles as the test sets them: id -> verified flag, texts and templates.
class FakeBundles : public ScriptBundleSource {
public:
    // A bundle counts as verified unless the test clears the flag; the map keys are the asset
    // names as callers ask for them.
    struct Bundle {
        bool verified = true;
        std::map<std::string, std::string> texts;
        std::map<std::string, std::shared_ptr<const engine::Template>> templates;
    };
    std::map<int, Bundle> bundles;

    // Ids come in ascending order, as the map keeps them, and unverified bundles are listed too.
    std::vector<int> LoadedIds() const override {
        std::vector<int> ids;
        for (const auto& [id, b] : bundles) ids.push_back(id);
        return ids;
    }
    // The count check comes first because at() throws for an unknown id; such an id is simply not
    // verified.
    bool IsVerified(int id) const override { return bundles.count(id) && bundles.at(id).verified; }
    std::vector<std::string> AssetNames(int id) const override {
        // Texts come before templates, each group sorted by name. A name present in both maps is
        // listed twice.
        std::vector<std::string> names;
        if (!bundles.count(id)) return names;
        for (const auto& [n, t] : bundles.at(id).texts) names.push_back(n);
        for (const auto& [n, t] : bundles.at(id).templates) names.push_back(n);
        return names;
    }
    std::optional<std::string> LoadText(int id, const std::string& name) const override {
        // Only presence is checked, not the verified flag: an unverified bundle still hands out
        // its text, so refusing it is up to the caller.
        if (!bundles.count(id) || !bundles.at(id).texts.count(name)) return std::nullopt;
        return bundles.at(id).texts.at(name);
    }
    std::shared_ptr<const engine::Template> LoadTemplate(int id, const std::string& name) const override {
        if (!bundles.count(id) || !bundles.at(id).templates.count(name)) return nullptr;
        return bundles.at(id).templates.at(name);
    }
    std::shared_ptr<const engine::Sprite> LoadSprite(int, const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(int, const std::string&) const override {
        return nullptr;
    }
};

// A template whose LuaBehaviour runs the given script text.
inline std::shared_ptr<const engine::Template> ScriptTemplate(const std::string& path,
                                                              const std::string& name,
                                                              const std::string& text) {
    auto script = engine::TextAsset::FromText(name, text);
    // The lambda holds its own shared pointer to the script, so the template can be instantiated
    // long after this function returns, and its instances share one asset.
    return std::make_shared<engine::Template>(path, [script](engine::TreeBuilder& b) {
        b.Add<LuaBehaviour>([script](LuaBehaviour& l) { l.luaScript = script; });
    });
}

class LuaFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LuaTemplates::RegisterAll();
    }
    // Log lines containing text, in order.
    std::vector<std::string> LinesWith(const std::string& text) const {
        // Matches substrings, case included, and returns copies; an empty text matches every line.
        std::vector<std::string> found;
        for (const auto& line : log.Lines())
            if (line.text.find(text) != std::string::npos) found.push_back(line.text);
        return found;
    }
};

}  // namespace luatest
