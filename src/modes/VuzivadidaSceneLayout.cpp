// The labyrinth screen's built-in layout.
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "modes/VuzivadidaScene.h"
#include "modes/labyrinth/ITouchProcessor.h"
#include "modes/labyrinth/MFFloorTemplates.h"
#include "modes/labyrinth/MFMap.h"
#include "modes/labyrinth/MFRelicView.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// The references and clicks name nodes by path before the children below exist, so they can only
// be resolved once the tree is complete. A renamed child therefore needs its path changed in the
// references and tables here as well.
void Layout(TreeBuilder& b) {
    // The root is built inactive and stays so until RegisterScene has named it and switches it on.
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<VuzivadidaScene>();
    b.Ref(&VuzivadidaScene::m_TextFloor, "TextFloor")
        .Ref(&VuzivadidaScene::m_TextCountdown, "TextCountdown")
        .Ref(&VuzivadidaScene::m_GoButtonHeroes, "PanelTopRight/ButtonHeroes")
        .Ref(&VuzivadidaScene::m_GoButtonRelics, "PanelTopRight/ButtonRelics")
        .Ref(&VuzivadidaScene::m_MfMap, "MFMap")
        .Ref(&VuzivadidaScene::m_GoPanelLoading, "PanelLoading");
    struct Click {
        const char* path;
        void (VuzivadidaScene::*method)();
    };
    // Each row ties a button's path to the scene method its click calls; a button created below
    // does nothing on a click without its row.
    static constexpr Click kClicks[] = {
        {"ButtonBack", &VuzivadidaScene::ButtonBackClick},
        {"ButtonHelp", &VuzivadidaScene::ButtonHelpClick},
        {"ButtonGoCenter", &VuzivadidaScene::ButtonGoCenterClick},
        {"PanelTopRight/ButtonHeroes", &VuzivadidaScene::ButtonHeroesClick},
        {"PanelTopRight/ButtonRelics", &VuzivadidaScene::ButtonRelicBagClick},
    };
    for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
    struct Caption {
        const char* path;
        const char* key;
    };
    static constexpr Caption kCaptions[] = {
        {"PanelTopRight/ButtonHeroes/Text", "LBL_VUZIVADIDA_HEROES"},
        {"PanelTopRight/ButtonRelics/Text", "LBL_VUZIVADIDA_RELICS"},
        {"ButtonHelp/Text", "LBL_HELP"},
    };
    // The key pointer is copied into the callback and points to a string literal, so it stays
    // valid whenever the link runs. The callback returns false when the node has no Text, and the
    // caption is then left unset.
    for (const Caption& caption : kCaptions)
        b.Link(caption.path, [key = caption.key](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
            return text != nullptr;
        });

    // The floor lives in world space ("MFWorld"); this full-screen area takes its drags and holds the
    // boss tags.
    b.Child("MFMap", [](TreeBuilder& m) {
        m.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Zero alpha keeps the area invisible, while the image still gives the raycaster something
        // to hit, which the drags depend on.
        m.Add<engine::Image>([](engine::Image& i) { i.SetColor({0, 0, 0, 0}); });
        m.Add<ITouchProcessor>();
        m.Add<MFMap>();
        m.Child("TagBossContainer", [](TreeBuilder& t) {
            // A point of zero size in the middle of the area, so positions inside it are offsets
            // from the centre.
            t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        });
    });
    TextChild(b, "TextFloor", {0, 300}, {400, 40}, 28);
    b.Child("TextCountdown", [](TreeBuilder& t) {
        Centred(t, {0, 260}, {300, 32});
        t.Add<engine::Text>([](engine::Text& text) {
            text.SetFontSize(22);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            // The label lies over the map area, so it must not take the touches meant for dragging
            // the floor.
            text.SetRaycastTarget(false);
        });
        t.Add<TextCountdown>();
        // Paths are counted from the root of the layout and not from this node, which is why the
        // node names itself here.
        t.Ref(&TextCountdown::m_TextTime, "TextCountdown");
    });
    b.Child("PanelTopRight", [](TreeBuilder& p) {
        // Anchors and pivot at (1, 1) pin the 400 by 120 panel to the top right corner at any
        // screen size.
        p.Rect({1, 1}, {1, 1}, {1, 1}, {0, 0}, {400, 120});
        ButtonChild(p, "ButtonHeroes", {-260, -60}, {120, 64}, "Text");
        ButtonChild(p, "ButtonRelics", {-120, -60}, {120, 64}, "Text");
    });
    ButtonChild(b, "ButtonBack", {-520, 280}, {72, 64});
    ButtonChild(b, "ButtonHelp", {-430, 280}, {72, 64}, "Text");
    ButtonChild(b, "ButtonGoCenter", {520, -280}, {72, 64});
    // Added as the last child, so its 60 percent black covers the map and the buttons whenever it
    // shows.
    b.Child("PanelLoading", [](TreeBuilder& p) {
        p.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        p.Add<engine::Image>([](engine::Image& i) { i.SetColor({0, 0, 0, 0.6f}); });
    });
}

}  // namespace

// Only stores builders under their paths; the tree itself is made when the scene is opened. The
// scene builder instantiates by path, so the templates have to be registered before the scene is
// first loaded.
void VuzivadidaScene::RegisterScene() {
    engine::Templates::Register(kLayoutPath, Layout);
    MFFloorTemplates::RegisterAll();
    // The relic card that flies from the figure to the relic bag.
    engine::Templates::Register(kCardRelicFlyPath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {120, 160});
        b.Add<engine::Image>([](engine::Image& i) {
            i.SetSprite(engine::Resources::TryLoad<engine::Sprite>(MFRelicView::kCardBackPicture));
            i.SetRaycastTarget(false);
        });
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        // The world gets the name that MFMap declares as its path, so the two must stay in step. A
        // world that cannot be created is skipped and the canvas is still built.
        if (engine::SceneObject* world = scene.Instantiate("Prefabs/Vuzivadida/MFWorld"))
            world->SetName(MFMap::kWorldPath);
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        if (!root) return;
        root->SetName("Canvas");
        // Activation comes last because the layout starts inactive; without it the screen would
        // stay hidden.
        root->SetActive(true);
    });
}
