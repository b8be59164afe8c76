// The sealed land's built-in layout: the wheel box, the level box and the top bar.
#include <cmath>
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "modes/ModePictures.h"
#include "modes/sealedland/CellSealedLand.h"
#include "modes/sealedland/PanelCenterSealedLand.h"
#include "modes/sealedland/SealedLandScene.h"
#include "modes/sealedland/SealedLandSelectBattle.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

constexpr engine::Vec2 kCellSize{640, 110};
// Distance of the label centres from the middle of the wheel. The 300 wide picture reaches 150
// from there, so the centres lie 20 beyond its edge.
constexpr float kLabelRadius = 170.f;

void Wheel(TreeBuilder& w) {
    Centred(w, {0, -20}, {800, 520});
    w.Add<SealedLandSelectBattle>();
    // Paths start at the root of the layout, not at this node. The last one names the sibling box,
    // which Layout adds only after this function's child.
    w.Ref(&SealedLandSelectBattle::m_GoRotate, "BoxSelectFaction/Rotate")
        .Ref(&SealedLandSelectBattle::m_ImageCenter, "BoxSelectFaction/ImageCenter")
        .Ref(&SealedLandSelectBattle::m_BtnBuyChallenge, "BoxSelectFaction/BtnBuyChallenge")
        .Ref(&SealedLandSelectBattle::m_BtnBuySmash, "BoxSelectFaction/BtnBuySmash")
        .Ref(&SealedLandSelectBattle::m_GoBoxFactionLevel, "BoxFactionLevel");
    w.Child("Rotate", [](TreeBuilder& r) {
        // Inside the ring of level labels, so they read beside it.
        Centred(r, {0, 0}, {300, 300});
        r.Add<engine::Image>([](engine::Image& i) {
            i.SetRaycastTarget(false);
            ModePictures::Set(i, "Images/SealedLand/wheel");
        });
        for (int i = 0; i < 6; ++i) {
            const std::string name = "P_text" + std::to_string(i);
            // Steps of 60 degrees in radians: label 0 is at (0, 170), label 1 at about (-147, 85)
            // and label 3 at (0, -170).
            const float angle = static_cast<float>(i) * 60.f * 3.14159265f / 180.f;
            r.Child(name, [angle, name](TreeBuilder& p) {
                Centred(p, {-kLabelRadius * std::sin(angle), kLabelRadius * std::cos(angle)}, {120, 40});
                TextChild(p, "TextLevel", {0, 0}, {120, 40}, 24);
            });
        }
    });
    // Fills P_text and m_lstTextLevel in step, so one index names a holder and its own label. A
    // missing wheel component, Rotate node or holder makes the link return false.
    w.Link("BoxSelectFaction", [](engine::SceneObject* target) {
        auto* wheel = target->Get<SealedLandSelectBattle>();
        engine::SceneObject* rotate = target->FindChild("Rotate");
        if (!wheel || !rotate) return false;
        for (int i = 0; i < 6; ++i) {
            // Has to be the same name as the one given to the children of Rotate above.
            engine::SceneObject* holder = rotate->FindChild("P_text" + std::to_string(i));
            if (!holder) return false;
            wheel->P_text.emplace_back(holder);
            engine::SceneObject* label = holder->FindChild("TextLevel");
            // A missing label still adds a null entry, so the later indices don't shift.
            wheel->m_lstTextLevel.emplace_back(label ? label->Get<engine::Text>() : nullptr);
        }
        return true;
    });
    // A sibling of Rotate and not its child, so turning that node leaves this picture upright.
    ImageChild(w, "ImageCenter", {0, 0}, {200, 200});
    // Wide enough for "Previous" on one line, clear of the wheel.
    ButtonChild(w, "ButtonPrev", {-320, 0}, {140, 80}, "Text");
    // Covers x from 250 to 390 in a box that ends at 400. The outermost label, 120 wide and
    // centred near 147, ends at about 207 while Rotate is unturned, so the two don't meet.
    ButtonChild(w, "ButtonNext", {320, 0}, {140, 80}, "Text");
    ButtonChild(w, "ButtonShowLevel", {0, -230}, {220, 64}, "Text");
    ButtonChild(w, "BtnBuyChallenge", {-300, -230}, {60, 60});
    ButtonChild(w, "BtnBuySmash", {300, -230}, {60, 60});
    // The wheel's three clicks are bound here because their methods belong to
    // SealedLandSelectBattle; the click table in Layout takes methods of SealedLandScene only.
    FrameTemplates::BindClick(w, "BoxSelectFaction/ButtonPrev",
                              &SealedLandSelectBattle::ButtonPrevFactionClick);
    FrameTemplates::BindClick(w, "BoxSelectFaction/ButtonNext",
                              &SealedLandSelectBattle::ButtonNextFactionClick);
    FrameTemplates::BindClick(w, "BoxSelectFaction/ButtonShowLevel",
                              &SealedLandSelectBattle::ButtonShowLevelFactionClick);
}

void LevelList(TreeBuilder& l) {
    // 720 wide for rows of 640, which leaves 40 on each side of the list.
    Centred(l, {0, -20}, {720, 520});
    l.Add<PanelCenterSealedLand>();
    l.Ref(&PanelCenterSealedLand::m_PoolGroup, "BoxFactionLevel/ListLevel");
    // Cells are named by template path, which RegisterScene registers through
    // CellSealedLand::RegisterTemplate. In a view 500 high, four rows of 110 take 440, so a fifth
    // shows in part at most and longer lists need scrolling.
    VerticalPoolGroupTemplates::ListChild(l, "BoxFactionLevel/ListLevel", {0, 0}, {kCellSize.x, 500},
                                          kCellSize, CellSealedLand::kTemplatePath);
}

void Layout(TreeBuilder& b) {
    // The root is built inactive, and RegisterScene turns it on once the layout is instantiated.
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<SealedLandScene>();
    b.Ref(&SealedLandScene::m_GoBoxSelectFaction, "BoxSelectFaction")
        .Ref(&SealedLandScene::m_GoBoxFactionLevel, "BoxFactionLevel")
        .Ref(&SealedLandScene::m_PanelSelectFaction, "BoxSelectFaction")
        .Ref(&SealedLandScene::m_textNumberSmash, "TopBar/TextNumberSmash")
        .Ref(&SealedLandScene::m_textNumberAttack, "TopBar/TextNumberAttack");
    b.Child("BoxSelectFaction", Wheel);
    b.Child("BoxFactionLevel", LevelList);
    // The level box starts switched off; BtnBackHome switches it off again when it goes back to
    // the wheel.
    b.Link("BoxFactionLevel", [](engine::SceneObject* target) {
        target->SetActive(false);
        return true;
    });
    b.Child("TopBar", [](TreeBuilder& t) {
        // Covers y from 245 to 315, just above the two boxes, whose top edge is at 240 (centre
        // -20, height 520).
        Centred(t, {0, 280}, {1100, 70});
        TextChild(t, "TextNumberSmash", {120, 0}, {100, 40}, 24);
        ButtonChild(t, "ButtonBuySmash", {190, 0}, {48, 48}, "Text");
        TextChild(t, "TextNumberAttack", {300, 0}, {100, 40}, 24);
        ButtonChild(t, "ButtonBuyAttack", {370, 0}, {48, 48}, "Text");
        ButtonChild(t, "ButtonBack", {-520, 0}, {72, 64}, "Text");
        ButtonChild(t, "ButtonShop", {440, 0}, {72, 64}, "Text");
        ButtonChild(t, "ButtonHelp", {520, 0}, {72, 64}, "Text");
    });
    struct Click {
        const char* path;
        // All handlers share this signature, so one loop can bind them. A new top bar button needs
        // both a ButtonChild above and an entry here with the same path.
        void (SealedLandScene::*method)();
    };
    static constexpr Click kClicks[] = {
        {"TopBar/ButtonBack", &SealedLandScene::BtnBackHome},
        {"TopBar/ButtonShop", &SealedLandScene::ButtonShopClick},
        {"TopBar/ButtonHelp", &SealedLandScene::HelpClick},
        {"TopBar/ButtonBuySmash", &SealedLandScene::ButtonBuySmash},
        {"TopBar/ButtonBuyAttack", &SealedLandScene::ButtonBuyAttack},
    };
    for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
    struct Caption {
        const char* path;
        // Language key for the text at path. Each path ends in the label name passed to
        // ButtonChild, so renaming a label means changing its entry here too.
        const char* key;
    };
    static constexpr Caption kCaptions[] = {
        {"TopBar/ButtonBuySmash/Text", "LBL_PLUS"},
        {"TopBar/ButtonBuyAttack/Text", "LBL_PLUS"},
        {"TopBar/ButtonBack/Text", "LBL_BACK"},
        {"TopBar/ButtonShop/Text", "LBL_SHOP"},
        {"TopBar/ButtonHelp/Text", "LBL_HELP"},
        {"BoxSelectFaction/ButtonPrev/Text", "LBL_SEALED_LAND_PREV"},
        {"BoxSelectFaction/ButtonNext/Text", "LBL_SEALED_LAND_NEXT"},
        {"BoxSelectFaction/ButtonShowLevel/Text", "LBL_SEALED_LAND_SHOW_LEVELS"},
    };
    for (const Caption& caption : kCaptions) FrameTemplates::BindCaption(b, caption.path, caption.key);
}

}  // namespace

void SealedLandScene::RegisterScene() {
    // The row and layout templates are registered along with the scene, since building the scene
    // instantiates the layout by its path.
    CellSealedLand::RegisterTemplate();
    engine::Templates::Register(kLayoutPath, Layout);
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        if (!root) return;
        root->SetName("Canvas");
        // Comes last, so the root already has its final name when it is turned on.
        root->SetActive(true);
    });
}
