// The leaderboard scene's built-in layout: the list panel with the kinds on the left and the players
// on the right, the own-standing line under them, and the back button.
#include "arena/rank/RankSceneController.h"
#include "arena/rank/RankSceneLists.h"
#include "arena/rank/RankSceneRows.h"
#include "arena/rank/RankSceneView.h"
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

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

void Layout(TreeBuilder& b) {
    // The root is built inactive and fills its parent; RegisterScene switches it on once the whole
    // tree exists.
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<RankSceneController>();
    // Three references share one path: the first takes the object itself, the other two the
    // components of their type added to it below.
    b.Ref(&RankSceneController::m_GoPanelShowList, "PanelShowList")
        .Ref(&RankSceneController::m_TabRank, "PanelShowList")
        .Ref(&RankSceneController::m_FigureRank, "PanelShowList")
        .Ref(&RankSceneController::m_View, "View");
    TextChild(b, "TextTitle", {0, 290}, {600, 44}, 32);
    FrameTemplates::BindCaption(b, "TextTitle", "LBL_LEADERBOARD");
    b.Child("PanelShowList", [](TreeBuilder& panel) {
        Centred(panel, {0, 30}, {1100, 480});
        panel.Add<RankSceneTabRank>().Add<RankSceneFigureRank>();
        // Both list components sit on the same object, so each needs its own pool path. The paths
        // start at the scene's root even inside this child.
        panel.Ref(&RankSceneTabRank::m_PoolGroup, "PanelShowList/ListKind")
            .Ref(&RankSceneFigureRank::m_PoolGroup, "PanelShowList/ListPlayer");
        // In a panel reaching from -550 to 550 the kinds cover -540 to -240 and the players -220
        // to 540. The cell sizes given here equal kKindSize and kPlayerSize of the row templates;
        // change them together.
        VerticalPoolGroupTemplates::ListChild(panel, "PanelShowList/ListKind", {-390, 0}, {300, 470},
                                              {300, 90}, RankSceneRankItem::kTemplatePath);
        VerticalPoolGroupTemplates::ListChild(panel, "PanelShowList/ListPlayer", {160, 0}, {760, 470},
                                              {760, 80}, RankSceneFigureRankItem::kTemplatePath);
    });
    b.Child("View", [](TreeBuilder& view) {
        // Same centre and width as the player list, so the own line stands under that column. Its
        // top edge, -250 + 40 = -210, meets the panel's bottom edge, 30 - 240 = -210.
        Centred(view, {160, -250}, {760, 80});
        Faces::Add(view, Faces::kCell);
        view.Add<RankSceneView>();
        view.Ref(&RankSceneView::m_TextIndex, "View/TextIndex")
            .Ref(&RankSceneView::m_TextName, "View/TextName")
            .Ref(&RankSceneView::m_TextSumDesc, "View/TextSumDesc")
            .Ref(&RankSceneView::m_TextLikeRemain, "View/TextLikeRemain")
            .Ref(&RankSceneView::m_TextLikeDesc, "View/TextLikeDesc");
        TextChild(view, "TextIndex", {-330, 0}, {80, 40}, 26);
        TextChild(view, "TextName", {-150, 0}, {220, 40}, 24);
        TextChild(view, "TextSumDesc", {60, 0}, {160, 40}, 22);
        TextChild(view, "TextLikeRemain", {190, 0}, {80, 40}, 22);
        // Two lines: "3 likes left today" does not fit one.
        TextChild(view, "TextLikeDesc", {310, 0}, {140, 64}, 18);
        // The offset counts from View's centre, so the button lands at 160 - 680 = -520 and -250 +
        // 530 = 280, at the top left beside the title. Moving View moves the button too.
        ButtonChild(view, "ButtonBack", {-680, 530}, {72, 64}, "Text");
    });
    FrameTemplates::BindClick(b, "View/ButtonBack", &RankSceneView::ButtonBackHome);
    FrameTemplates::BindCaption(b, "View/ButtonBack/Text", "LBL_BACK");
}

}  // namespace

void RankSceneController::RegisterScene() {
    // The lists in the layout name these row templates by path, so they are registered before a
    // scene can be built.
    RankSceneRankItem::RegisterTemplate();
    RankSceneFigureRankItem::RegisterTemplate();
    engine::Templates::Register(kLayoutPath, Layout);
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // If the layout cannot be created, the scene is left without a root object.
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
