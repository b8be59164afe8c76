/*
 * Registers the developer scene, its canvas template and two panels driven by small Lua scripts,
 * and handles the scene's buttons. RegisterScene only stores builders under their paths; objects
 * come into being when the scene is built or a button handler calls OpenPanel. The same path
 * constants serve registration and loading, so a panel can open only after RegisterScene has run.
 * Font buttons are handled by GroupTestFont, the rest by TestScene.
 */
#include "tools/TestScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/TextAsset.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/DialogTemplates.h"
#include "lua/LuaBehaviour.h"
#include "tools/GroupTestFont.h"

namespace {

// Each panel's script keeps a count of its frames in its context table.
std::string PanelScript(const std::string& title) {
    // The title is pasted between Lua quotes as it is, so it must hold no quote, backslash or line
    // break. "WhackAMole" gives a context with that title and frames = 0; three calls of update
    // leave frames at 3.
    return "context = { title = \"" + title + "\", frames = 0 }\n"
           "function update() context.frames = context.frames + 1 end\n";
}

void RegisterLuaPanel(const char* path, const std::string& title) {
    // The builder keeps path as a bare pointer, so the caller must pass text that lives as long as
    // the registration; the class constants do. The title is copied.
    engine::Templates::Register(path, [path, title](engine::TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.7f});
        b.Add<LuaBehaviour>([path, title](LuaBehaviour& lua) {
            lua.luaScript = engine::TextAsset::FromText(path, PanelScript(title));
        });
        DialogTemplates::TextChild(b, "TextTitle", {0, 200}, {600, 60}, 36);
        DialogTemplates::ButtonChild(b, "ButtonClose", {0, -200}, {200, 60}, "Text");
        b.Link("TextTitle", [title](engine::SceneObject* target) {
            if (auto* text = target->Get<engine::Text>()) text->SetText(title);
            return true;
        });
        b.Link("ButtonClose", [](engine::SceneObject* target) {
            auto* button = target->Get<engine::Button>();
            if (!button) return false;
            // The panel to close is found as the button's parent, so ButtonClose has to stay a
            // direct child of the panel root; inside a wrapper it would destroy only the wrapper.
            // The Ref turns a further click on a destroyed panel into a no-op.
            engine::Ref<engine::SceneObject> panel(target->parent());
            button->onClick.AddListener([panel] {
                if (panel) engine::Destroy(panel.get());
            });
            return true;
        });
    });
}

}  // namespace

void TestScene::RegisterScene() {
    RegisterLuaPanel(kPanelWhackAMole, "WhackAMole");
    RegisterLuaPanel(kPanelMermaidIsland, "MermaidIsland");
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        using namespace DialogTemplates;
        // The root is built inactive, and the scene builder below switches its instance on;
        // without that step the scene would show nothing.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<TestScene>();
        ButtonChild(b, "ButtonTest", {-300, 0}, {240, 64}, "Text");
        ButtonChild(b, "ButtonTestNguoiCA", {0, 0}, {240, 64}, "Text");
        ButtonChild(b, "ButtonShowFont", {300, 0}, {240, 64}, "Text");
        ButtonChild(b, "ButtonBack", {-480, 260}, {120, 60}, "Text");
        FrameTemplates::BindClick(b, "ButtonTest", &TestScene::ButtonTestClick);
        FrameTemplates::BindClick(b, "ButtonTestNguoiCA", &TestScene::ButtonTestNguoiCA);
        FrameTemplates::BindClick(b, "ButtonShowFont", &TestScene::ButtonShowFontClick);
        FrameTemplates::BindClick(b, "ButtonBack", &TestScene::ButtonBackClick);
        b.Child("GroupTestFont", [](engine::TreeBuilder& g) {
            Centred(g, {0, -180}, {700, 200});
            g.Add<engine::Image>().Add<GroupTestFont>();
            TextChild(g, "TextTest", {0, 50}, {660, 80}, 24);
            ButtonChild(g, "ButtonEn", {-220, -50}, {180, 56}, "Text");
            ButtonChild(g, "ButtonVi", {0, -50}, {180, 56}, "Text");
            ButtonChild(g, "ButtonSetSize", {220, -50}, {180, 56}, "Text");
            // This path starts at the template root, not at g, so it repeats the group's name.
            // Renaming the group means changing it here, in the click bindings and in the caption
            // table below.
            g.Ref(&GroupTestFont::m_TextTest, "GroupTestFont/TextTest");
        });
        FrameTemplates::BindClick(b, "GroupTestFont/ButtonEn", &GroupTestFont::ButtonEnClick);
        FrameTemplates::BindClick(b, "GroupTestFont/ButtonVi", &GroupTestFont::ButtonViClick);
        FrameTemplates::BindClick(b, "GroupTestFont/ButtonSetSize", &GroupTestFont::ButtonSetSizeClick);
        b.Ref(&TestScene::m_GroupTestFont, "GroupTestFont");
        // std::pair deduces const char* for both members whatever the literals' lengths, which
        // gives the entries the one common type that the braced list needs.
        for (const auto& [path, caption] : {std::pair{"ButtonTest/Text", "WhackAMole"},
                                            std::pair{"ButtonTestNguoiCA/Text", "MermaidIsland"},
                                            std::pair{"ButtonShowFont/Text", "Font"},
                                            std::pair{"ButtonBack/Text", "Back"},
                                            std::pair{"GroupTestFont/TextTest", "Font test 123"},
                                            std::pair{"GroupTestFont/ButtonEn/Text", "EN"},
                                            std::pair{"GroupTestFont/ButtonVi/Text", "VI"},
                                            std::pair{"GroupTestFont/ButtonSetSize/Text", "40"}}) {
            // caption = caption makes a copy under its own name, as C++17 lambdas cannot capture a
            // structured binding directly. The pointer stays valid because the captions are string
            // literals.
            b.Link(path, [caption = caption](engine::SceneObject* target) {
                if (auto* text = target->Get<engine::Text>()) text->SetText(caption);
                return true;
            });
        }
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kTemplatePath);
        // If the template yields no instance, the scene is left empty.
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}

void TestScene::OpenPanel(const char* path) {
    // The panel goes under the shared canvas, or under this scene's own object when there is none.
    // Nothing checks for an open panel, so each successful call adds another one.
    engine::SceneObject* canvas = CanvasHelper::GetCanvas();
    if (!engine::Instantiate(engine::Resources::LoadTemplate(path), canvas ? canvas : sceneObject()))
        engine::Debug::LogError(std::string("TestScene: no panel ") + path);
}

void TestScene::ButtonTestClick() { OpenPanel(kPanelWhackAMole); }

void TestScene::ButtonTestNguoiCA() { OpenPanel(kPanelMermaidIsland); }

void TestScene::ButtonShowFontClick() {
    // This only switches the group on; a second click changes nothing and does not hide it.
    if (engine::SceneObject* group = m_GroupTestFont.get()) group->SetActive(true);
}

void TestScene::ButtonBackClick() { TeleportEx::Teleport::To(TeleportEx::GateWayID::Home2Scene); }
