// The tavern's built-in layout and the templates it opens.
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "shop/tavern/CellTarvenQuest.h"
#include "shop/tavern/PopupTarvenQuest.h"
#include "shop/tavern/TarvenScene.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// Shared by the hidden cell and the list, whose width is also its x, so one change here keeps them
// in step. The list's height of 500 leaves room for three full cells of 130.
constexpr engine::Vec2 kCellSize{680, 130};

// Paths here are resolved by name against children that are added further down, so renaming a
// child also means changing the rows that name it.
void Layout(TreeBuilder& b) {
    // The tree starts inactive, and RegisterScene switches on the instance it makes from it.
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<TarvenScene>();
    // "ListQuest" is bound twice on purpose: once as the pool group that fills it and once as the
    // plain scene object.
    b.Ref(&TarvenScene::m_PoolGroup, "ListQuest")
        .Ref(&TarvenScene::m_GoScrollView, "ListQuest")
        .Ref(&TarvenScene::m_GoCellPrefab, "CellTarvenQuest")
        .Ref(&TarvenScene::m_TextTimeCountDown, "GroupRefresh/TextTimeCountDown")
        .Ref(&TarvenScene::m_GoButtonRefresh, "GroupRefresh/ButtonRefresh")
        .Ref(&TarvenScene::m_TextGemRefresh, "GroupRefresh/ButtonRefresh/TextGem")
        .Ref(&TarvenScene::m_TextCostQuestBasic, "ButtonGenQuestBasic/TextCost")
        .Ref(&TarvenScene::m_TextCostQuestSenior, "ButtonGenQuestSenior/TextCost")
        .Ref(&TarvenScene::iconBack, "ButtonBack/Icon");
    struct Click {
        const char* path;
        void (TarvenScene::*method)();
    };
    // A new button needs a row here as well as its child below; without the row nothing in this
    // layout ties its tap to the scene.
    static constexpr Click kClicks[] = {
        {"ButtonGenQuestBasic", &TarvenScene::ButtonGenQuestBasicClick},
        {"ButtonGenQuestSenior", &TarvenScene::ButtonGenQuestSeniorClick},
        {"GroupRefresh/ButtonRefresh", &TarvenScene::ButtonRefreshClick},
        {"ButtonInfo", &TarvenScene::ButtonInfoClick},
        {"ButtonHelp", &TarvenScene::HelpClick},
        {"ButtonBack", &TarvenScene::ButtonBackClick},
    };
    for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
    struct Caption {
        const char* path;
        const char* key;
    };
    // Only texts with a fixed key belong here. The countdown, the gem price and the two quest
    // costs are reached through the references above instead.
    static constexpr Caption kCaptions[] = {
        {"TextTitle", "LBL_WORLD_SCENE_TARVEN"},
        {"GroupRefresh/TextRefresh", "LBL_REFRESH"},
    };
    for (const Caption& caption : kCaptions) FrameTemplates::BindCaption(b, caption.path, caption.key);
    FrameTemplates::FullScreenImage(b, {0.18f, 0.13f, 0.1f, 1});
    TextChild(b, "TextTitle", {0, 280}, {400, 50}, 32);
    // The hidden cell the list's cells are copied from.
    b.Child("CellTarvenQuest", [](TreeBuilder& own) {
        Centred(own, {0, 0}, kCellSize);
        // The prefix is this child's name and a slash. If the child is renamed, the prefix and the
        // path of m_GoCellPrefab have to follow.
        CellTarvenQuest::Build(own, "CellTarvenQuest/");
    });
    VerticalPoolGroupTemplates::ListChild(b, "ListQuest", {-100, -20}, {kCellSize.x, 500}, kCellSize,
                                          CellTarvenQuest::kTemplatePath);
    b.Child("GroupRefresh", [](TreeBuilder& g) {
        Centred(g, {430, 150}, {220, 160});
        TextChild(g, "TextRefresh", {0, 60}, {200, 30}, 22);
        TextChild(g, "TextTimeCountDown", {0, 25}, {200, 30}, 22);
        // The last argument names the button's text child, which m_TextGemRefresh finds as
        // "GroupRefresh/ButtonRefresh/TextGem". The two quest buttons use "TextCost" the same way.
        ButtonChild(g, "ButtonRefresh", {0, -30}, {180, 60}, "TextGem");
    });
    ButtonChild(b, "ButtonGenQuestBasic", {430, -60}, {180, 70}, "TextCost");
    ButtonChild(b, "ButtonGenQuestSenior", {430, -150}, {180, 70}, "TextCost");
    b.Child("ButtonBack", [](TreeBuilder& back) {
        Centred(back, {-520, 280}, {72, 64});
        // The arrow is the whole button: its tap area draws nothing.
        back.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
        back.Add<engine::Button>();
        // The arrow sits on a child of its own, so iconBack reaches the visible picture and not
        // the clear image that takes the taps.
        back.Child("Icon", [](TreeBuilder& icon) {
            Centred(icon, {0, 0}, {48, 48});
            Faces::Add(icon, Faces::kArrowLeft);
        });
    });
    ButtonChild(b, "ButtonInfo", {440, 280}, {64, 64});
    ButtonChild(b, "ButtonHelp", {520, 280}, {64, 64});
}

}  // namespace

// Has to run before the scene is loaded, because the scene's builder looks the layout up by
// kLayoutPath.
void TarvenScene::RegisterScene() {
    CellTarvenQuest::RegisterTemplate();
    PopupTarvenQuest::RegisterTemplate();
    engine::Templates::Register(kLayoutPath, Layout);
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // With no instance there is nothing to name or switch on, so the scene is left without its
        // canvas.
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
