/*
 * Registers the layouts of the pet scene, its popups, list cells and draggable heads as builder
 * functions stored under template paths. The small helpers add one kind of child each; the larger
 * builders combine them, attach the scripts and then bind script fields, captions and clicks by
 * path. Those paths start at the root of the template being built, not at the child in hand, so
 * renaming or moving a child means changing each string that leads to it. Children added later lie
 * above earlier ones, which makes the order of the calls part of the layout. RegisterAll is the
 * single entry point and registers the shared small templates first.
 */
#include "formation/pets/PetTemplates.h"

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/PetHeadUI.h"
#include "formation/pets/ButtonPetSkillInfo.h"
#include "formation/pets/MonsterScene.h"
#include "formation/pets/PanelFormationPet.h"
#include "formation/pets/PanelPetBuff.h"
#include "formation/pets/PanelPetRuin.h"
#include "formation/pets/PopupPet.h"
#include "formation/pets/PopupPetPreview.h"
#include "formation/pets/PopupSelectPet.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/ResourceType.h"
#include "frame/widgets/AutoWarningResource.h"
#include "frame/widgets/DotIndicator.h"
#include "frame/widgets/HorizontalSlotPoint.h"
#include "frame/widgets/SpineObject.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "frame/widgets/ToggleScript.h"

namespace PetTemplates {

namespace {

using DialogTemplates::ButtonChild;
using DialogTemplates::Centred;
using DialogTemplates::ImageChild;
using DialogTemplates::TextChild;
using engine::TreeBuilder;
using engine::Vec2;

// An image child with a house face, taking no touches.
void FaceChild(TreeBuilder& parent, const std::string& name, Vec2 position, Vec2 size,
               std::string_view face) {
    // The lambda uses the caller's arguments by reference, so it relies on Child running it before
    // it returns.
    parent.Child(name, [&](TreeBuilder& i) {
        Centred(i, position, size);
        Faces::Add(i, face);
    });
}

// An empty holder (figures, effects, hidden-position marks).
void HolderChild(TreeBuilder& parent, const std::string& name, Vec2 position, Vec2 size) {
    parent.Child(name, [=](TreeBuilder& h) { Centred(h, position, size); });
}

// A canvas skeleton with its SpineObject, wired to itself; path from the template root.
void SpineChild(TreeBuilder& parent, const std::string& path, Vec2 position, Vec2 size) {
    // The child's name is the last part of the path: "Content/BoxSpine/SpinePetUpTier" gives
    // "SpinePetUpTier". A path without a slash is used whole, since npos + 1 wraps to 0.
    parent.Child(path.substr(path.rfind('/') + 1), [=](TreeBuilder& s) {
        Centred(s, position, size);
        // Effects overlap buttons and figures, so the skeleton must not catch their taps.
        s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& g) { g.SetRaycastTarget(false); });
        s.Add<SpineObject>();
        // Both fields point back at this same object: it carries the skeleton graphic and is also
        // the mesh object.
        s.Ref(&SpineObject::m_SkeletonGraphic, path).Ref(&SpineObject::m_GoMesh, path);
    });
}

// A cost text that turns red while the player holds less of the counter.
void CostChild(TreeBuilder& parent, const std::string& path, Vec2 position, ResourceType type) {
    parent.Child(path.substr(path.rfind('/') + 1), [=](TreeBuilder& t) {
        Centred(t, position, {160, 36});
        t.Add<engine::Text>([](engine::Text& text) {
            text.SetFontSize(22);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            text.SetRaycastTarget(false);
        });
        // The counter type is captured by value and set on the component, which tells the gold,
        // soul, and chaos-stone costs apart.
        t.Add<AutoWarningResource>([type](AutoWarningResource& w) { w.m_ResouceType = type; });
        // Text and warning sit on one object. That is why the panels can bind both a text field
        // and a warning field with the same path.
        t.Ref(&AutoWarningResource::m_TextValue, path);
    });
}

// The translated text of key on the Text at path, or on a new caption child of an object without one.
void Caption(TreeBuilder& b, const std::string& path, const std::string& key) {
    b.Link(path, [key](engine::SceneObject* target) {
        auto* text = target->Get<engine::Text>();
        // Lets callers name either a text child, such as a button's TextAction, or an object that
        // carries no Text itself.
        if (!text) {
            engine::SceneObject* caption = engine::SceneObject::CreateUi("Caption", target);
            caption->transform()->SetAnchorMin({0, 0});
            // Anchors from corner to corner with a zero size delta stretch the caption over the
            // whole target, whatever its size.
            caption->transform()->SetAnchorMax({1, 1});
            caption->transform()->SetSizeDelta({0, 0});
            text = caption->Add<engine::Text>();
            text->SetFontSize(22);
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
            // The caption covers its target, so it must let taps through to it.
            text->SetRaycastTarget(false);
        }
        // The lambda keeps just the key; the translation is fetched when the link runs.
        text->SetText(I2LanguagesHelper::GetTranslation(key));
        return true;
    });
}

// The Text at path takes a smaller size: the caption of a small button then fits it in both languages.
void CaptionSize(TreeBuilder& b, const std::string& path, int fontSize) {
    b.Link(path, [fontSize](engine::SceneObject* target) {
        // Looks at the target itself and not at a "Caption" child that Caption may have made, so
        // the path has to name the object that holds the Text. Without one the link returns false.
        auto* text = target->Get<engine::Text>();
        if (text) text->SetFontSize(fontSize);
        return text != nullptr;
    });
}

// T is deduced from the method pointer, so naming a method such as &CellPet::MonsterClick also
// names the script that receives the click. An empty path stands for the template's root.
template <class T>
void ClickTo(TreeBuilder& b, const std::string& path, void (T::*method)()) {
    FrameTemplates::BindClick(b, path, method);
}

// A two-state mark whose On and Off faces cover the same 24 by 24 area, with ToggleScript bound to
// both. The page dots of the scene and the tier slots of the level panel are made from it.
void RegisterToggleMark() {
    engine::Templates::Register(kToggleMarkPath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {24, 24});
        b.Add<ToggleScript>();
        FaceChild(b, "On", {0, 0}, {24, 24}, Faces::kTabOn);
        FaceChild(b, "Off", {0, 0}, {24, 24}, Faces::kTabOff);
        b.Ref(&ToggleScript::m_GoOn, "On").Ref(&ToggleScript::m_GoOff, "Off");
    });
}

// ---- Scene

void Card(TreeBuilder& box, int index) {
    // The short name creates the child, while the longer one is needed for bindings, which are
    // resolved from the scene root.
    const std::string name = "Card" + std::to_string(index);
    const std::string at = "BoxPet/" + name;
    box.Child(name, [&](TreeBuilder& c) {
        // Indexes 0, 1 and 2 give x of -340, 0 and 340. Cards 300 wide then stand 40 apart and
        // span 980 of the 1040-wide box. The offset of 1 centres a row of three, so another
        // MONSTER_PER_PAGE would need another offset.
        Centred(c, {(index - 1) * 340.f, 0}, {300, 420});
        Faces::Add(c, Faces::kCell);
        c.Add<CellPet>();
        ImageChild(c, "ImageBgrPet", {0, 40}, {280, 280});
        FaceChild(c, "ImageFrame", {0, 0}, {300, 420}, Faces::kFrame);
        HolderChild(c, "Model", {0, 40}, {260, 260});
        // A click area over the figure: it takes taps and draws nothing.
        c.Child("ButtonFigure", [](TreeBuilder& bt) {
            Centred(bt, {0, 40}, {260, 260});
            bt.Add<engine::Image>([](engine::Image& i) {
                  i.SetColor(engine::Color::clear());
              }).Add<engine::Button>();
        });
        TextChild(c, "TextName", {0, 185}, {280, 36}, 26);
        TextChild(c, "TextPower", {0, -120}, {280, 30}, 22);
        // Activate and Detail fill the same rectangle and are both bound to CellPet, so they are
        // meant to take turns. Preview has its own place to the right.
        ButtonChild(c, "ButtonActivate", {-60, -175}, {150, 56}, "TextCostActivate");
        ButtonChild(c, "ButtonDetail", {-60, -175}, {150, 56}, "TextAction");
        ButtonChild(c, "ButtonPreview", {85, -175}, {110, 56}, "TextAction");
        c.Ref(&CellPet::m_GoButtonActivate, at + "/ButtonActivate")
            .Ref(&CellPet::m_GoButtonDetail, at + "/ButtonDetail")
            .Ref(&CellPet::m_TfModel, at + "/Model")
            .Ref(&CellPet::m_TextCostActivate, at + "/ButtonActivate/TextCostActivate")
            .Ref(&CellPet::m_TextName, at + "/TextName")
            .Ref(&CellPet::m_PetPower, at + "/TextPower")
            .Ref(&CellPet::m_ImageBgrPet, at + "/ImageBgrPet")
            .Ref(&CellPet::m_ImageFrame, at + "/ImageFrame");
        // ButtonActivate gets no caption here because its text is bound to CellPet as the cost
        // text.
        Caption(c, at + "/ButtonDetail/TextAction", "PET_BTN_DETAIL");
        Caption(c, at + "/ButtonPreview/TextAction", "PET_BTN_PREVIEW");
        // The preview button is 110 wide against 150 for its neighbours, hence the smaller text.
        CaptionSize(c, at + "/ButtonPreview/TextAction", 20);
        ClickTo(c, at + "/ButtonActivate", &CellPet::ButtonActivateClick);
        ClickTo(c, at + "/ButtonDetail", &CellPet::ButtonDetailClick);
        ClickTo(c, at + "/ButtonPreview", &CellPet::ButtonPreviewClick);
        ClickTo(c, at + "/ButtonFigure", &CellPet::MonsterClick);
    });
}

void RegisterScene() {
    engine::Templates::Register(kSceneLayoutPath, [](TreeBuilder& b) {
        // The root is registered inactive and stretched over its parent; the scene function below
        // switches the instance on after naming it.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<MonsterScene>();
        // Added first so that it lies beneath everything else in the scene.
        b.Child("Background", [](TreeBuilder& bg) {
            bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            bg.Add<engine::Image>([](engine::Image& i) { i.SetColor({0.16f, 0.2f, 0.24f, 1}); });
        });
        b.Child("BoxPet", [](TreeBuilder& box) {
            Centred(box, {0, 10}, {1040, 440});
            for (int i = 0; i < MonsterScene::MONSTER_PER_PAGE; ++i) Card(box, i);
        });
        // An empty mark 900 units below the centre: it draws nothing and serves by its position,
        // handed to MonsterScene together with the box.
        HolderChild(b, "PointHideBoxPet", {0, -900}, {10, 10});
        b.Child("Dots", [](TreeBuilder& d) {
            Centred(d, {0, -250}, {300, 30});
            d.Add<DotIndicator>([](DotIndicator& dots) {
                // The dots are copies of the mark registered by RegisterToggleMark, found through
                // the same path constant.
                dots.m_PrefabDot = engine::Resources::LoadTemplate(kToggleMarkPath);
            });
        });
        // At 530 from the centre and 64 wide, the arrows begin at 498, just outside the cards,
        // whose outer edge is at 490.
        ButtonChild(b, "ButtonPrev", {-530, 10}, {64, 96}, "TextArrow");
        ButtonChild(b, "ButtonNext", {530, 10}, {64, 96}, "TextArrow");
        ButtonChild(b, "ButtonHelp", {520, 280}, {56, 56}, "TextHelp");
        ButtonChild(b, "ButtonBack", {-520, 280}, {80, 56}, "TextBack");
        TextChild(b, "TextTitle", {0, 280}, {400, 48}, 32);
        b.Ref(&MonsterScene::m_DotIndicator, "Dots")
            .Ref(&MonsterScene::m_GoButtonPrev, "ButtonPrev")
            .Ref(&MonsterScene::m_GoButtonNext, "ButtonNext")
            .Ref(&MonsterScene::m_GoBoxPet, "BoxPet")
            .Ref(&MonsterScene::m_GoPointHideBoxPet, "PointHideBoxPet");
        // Ref binds one field to one path, so the card list is filled by links instead. They are
        // added in index order, which puts Card0 first in the list.
        for (int i = 0; i < MonsterScene::MONSTER_PER_PAGE; ++i)
            b.Link("BoxPet/Card" + std::to_string(i), [owner = b.object()](engine::SceneObject* card) {
                auto* scene = owner->Get<MonsterScene>();
                // Without the scene script there is no list to fill, and the link reports that by
                // returning false.
                if (!scene) return false;
                scene->m_LstGoBoxMonster.emplace_back(card);
                return true;
            });
        Caption(b, "ButtonPrev/TextArrow", "PET_LBL_PREV");
        Caption(b, "ButtonNext/TextArrow", "PET_LBL_NEXT");
        Caption(b, "ButtonHelp/TextHelp", "LBL_HELP");
        Caption(b, "ButtonBack/TextBack", "PET_BTN_BACK");
        CaptionSize(b, "ButtonHelp/TextHelp", 20);
        CaptionSize(b, "ButtonBack/TextBack", 20);
        Caption(b, "TextTitle", "PET_TITLE");
        ClickTo(b, "ButtonPrev", &MonsterScene::ButtonPrevClick);
        ClickTo(b, "ButtonNext", &MonsterScene::ButtonNextClick);
        ClickTo(b, "ButtonHelp", &MonsterScene::ButtonHelpClick);
        ClickTo(b, "ButtonBack", &MonsterScene::ButtonBackClick);
    });
    // Makes the scene itself: a copy of the layout becomes its canvas. If the template gives no
    // object, the scene is left without one.
    engine::SceneManager::Register(MonsterScene::kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kSceneLayoutPath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}

// ---- Skill buttons and boxes

// A passive-skill button at path: its two-state icon, level badge and selection mark.
void SkillButton(TreeBuilder& parent, const std::string& path, Vec2 position) {
    // Serves both the skill tab and the preview popup, which is why it takes the full path: the
    // last part names the child and the whole of it binds the fields.
    parent.Child(path.substr(path.rfind('/') + 1), [&](TreeBuilder& s) {
        Centred(s, position, {90, 90});
        Faces::Add(s, Faces::kFrameBack, true);
        // Both scripts sit on the button's own object, so m_ToggleScript is bound to the plain
        // path.
        s.Add<ButtonPetSkillInfo>().Add<ToggleScript>();
        ImageChild(s, "On", {0, 0}, {80, 80});
        ImageChild(s, "Off", {0, 0}, {80, 80});
        // At 96 against the button's 90, the mark shows a rim of 3 units on each side.
        FaceChild(s, "Selection", {0, 0}, {96, 96}, Faces::kSelect);
        // A holder around the text, bound as m_GoLevel, so the badge can be hidden as a whole.
        // Centred at -38 and 24 high, it reaches down to -50, 5 units below the button's edge.
        s.Child("Level", [](TreeBuilder& l) {
            Centred(l, {0, -38}, {70, 24});
            TextChild(l, "TextLevel", {0, 0}, {70, 24}, 18);
        });
        s.Ref(&ToggleScript::m_GoOn, path + "/On").Ref(&ToggleScript::m_GoOff, path + "/Off");
        // The skill id, the description box and the select callback are not bound here; for the
        // skill tab, PanelPetBuff::Awake sets them.
        s.Ref(&ButtonPetSkillInfo::m_ToggleScript, path)
            .Ref(&ButtonPetSkillInfo::m_ImageIconOff, path + "/Off")
            .Ref(&ButtonPetSkillInfo::m_GoLevel, path + "/Level")
            .Ref(&ButtonPetSkillInfo::m_TextLevel, path + "/Level/TextLevel")
            .Ref(&ButtonPetSkillInfo::m_GoSelection, path + "/Selection");
    });
}

// One box serves all the skill buttons of its popup. The icon spans x -200 to -140 and the name
// -120 to 200, so they stand side by side with the description below.
void SkillDescBox(TreeBuilder& parent, const std::string& path, Vec2 position) {
    parent.Child(path.substr(path.rfind('/') + 1), [&](TreeBuilder& d) {
        Centred(d, position, {420, 160});
        Faces::Add(d, Faces::kCell);
        d.Add<BoxPetSkillDesc>();
        ImageChild(d, "Icon", {-170, 40}, {60, 60});
        TextChild(d, "TextName", {40, 50}, {320, 30}, 22);
        TextChild(d, "TextDesc", {0, -30}, {400, 90}, 18);
        d.Ref(&BoxPetSkillDesc::m_ImgSkillIcon, path + "/Icon")
            .Ref(&BoxPetSkillDesc::m_TextSkillName, path + "/TextName")
            .Ref(&BoxPetSkillDesc::m_TextSkillDesc, path + "/TextDesc");
    });
}

// ---- Pet popup

void LevelPanel(TreeBuilder& info) {
    // Must match the tree built in RegisterPopupPet, where this panel becomes a child of BoxInfo
    // inside Content.
    const std::string at = "Content/BoxInfo/PanelLevel";
    info.Child("PanelLevel", [&](TreeBuilder& p) {
        // The level, buff and ruin panels all use this same rectangle, one above the other, with
        // the tab bar over them.
        Centred(p, {0, -40}, {500, 420});
        p.Add<PanelPetLevel>();
        TextChild(p, "TextLevel", {0, 160}, {300, 40}, 28);
        TextChild(p, "TextTierCaption", {-150, 110}, {160, 30}, 20);
        // The layout group spaces the tier marks 8 units apart, so the marks need no positions of
        // their own.
        p.Child("SlotTier", [](TreeBuilder& s) {
            Centred(s, {40, 110}, {200, 30});
            s.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) { g.SetSpacing(8); });
            s.Add<HorizontalSlotPoint>([](HorizontalSlotPoint& h) {
                h.m_PrefabToggleItem = engine::Resources::LoadTemplate(kToggleMarkPath);
            });
        });
        TextChild(p, "TextActiveSkillDesc", {0, 40}, {460, 80}, 18);
        p.Child("BoxUpgradeCost", [&](TreeBuilder& c) {
            Centred(c, {0, -60}, {460, 50});
            CostChild(c, at + "/BoxUpgradeCost/TextGoldUpgradeCost", {-110, 0}, ResourceType::GOLD);
            CostChild(c, at + "/BoxUpgradeCost/TextSoulUpgradeCost", {110, 0}, ResourceType::MONSTER_SOUL);
        });
        // Takes the place of the cost box, so the panel should show one of the two at a time.
        p.Child("BoxMaxLevel", [](TreeBuilder& m) {
            Centred(m, {0, -60}, {460, 50});
            TextChild(m, "TextMax", {0, 0}, {460, 50}, 26);
        });
        // The effect lies under the buttons, so their captions stay readable while it plays.
        SpineChild(p, at + "/SpineEffectUp", {0, -150}, {260, 90});
        // Level up and evolve share one rectangle, and both are bound so that the panel can switch
        // between them.
        ButtonChild(p, "ButtonUpLevel", {0, -150}, {220, 64}, "TextAction");
        ButtonChild(p, "ButtonUpTier", {0, -150}, {220, 64}, "TextAction");
        // Each cost path is bound twice, once as the Text that shows the number and once as the
        // AutoWarningResource beside it that colours it.
        p.Ref(&PanelPetLevel::m_TextLevel, at + "/TextLevel")
            .Ref(&PanelPetLevel::m_TextTierCaption, at + "/TextTierCaption")
            .Ref(&PanelPetLevel::m_SlotTier, at + "/SlotTier")
            .Ref(&PanelPetLevel::m_TextActiveSkillDesc, at + "/TextActiveSkillDesc")
            .Ref(&PanelPetLevel::m_GoBoxUpgradeCost, at + "/BoxUpgradeCost")
            .Ref(&PanelPetLevel::m_GoBoxMaxLevel, at + "/BoxMaxLevel")
            .Ref(&PanelPetLevel::m_TextGoldUpgradeCost, at + "/BoxUpgradeCost/TextGoldUpgradeCost")
            .Ref(&PanelPetLevel::m_TextSoulUpgradeCost, at + "/BoxUpgradeCost/TextSoulUpgradeCost")
            .Ref(&PanelPetLevel::m_WarningGoldLevel, at + "/BoxUpgradeCost/TextGoldUpgradeCost")
            .Ref(&PanelPetLevel::m_WarningMonsterSoul, at + "/BoxUpgradeCost/TextSoulUpgradeCost")
            .Ref(&PanelPetLevel::m_GoButtonUpLevel, at + "/ButtonUpLevel")
            .Ref(&PanelPetLevel::m_GoBtnUpTier, at + "/ButtonUpTier")
            .Ref(&PanelPetLevel::m_SpineEffectUp, at + "/SpineEffectUp");
        Caption(p, at + "/ButtonUpLevel/TextAction", "PET_BTN_LEVEL_UP");
        Caption(p, at + "/ButtonUpTier/TextAction", "PET_BTN_EVOLVE");
        Caption(p, at + "/BoxMaxLevel/TextMax", "PET_LBL_MAX");
        Caption(p, at + "/TextTierCaption", "PET_LBL_TIER");
        ClickTo(p, at + "/ButtonUpLevel", &PanelPetLevel::ButtonUpLevelClick);
        ClickTo(p, at + "/ButtonUpTier", &PanelPetLevel::ButtonUpTierClick);
    });
}

void BuffPanel(TreeBuilder& info) {
    const std::string at = "Content/BoxInfo/PanelBuff";
    info.Child("PanelBuff", [&](TreeBuilder& p) {
        Centred(p, {0, -40}, {500, 420});
        p.Add<PanelPetBuff>([](PanelPetBuff& panel) {
            // PanelPetBuff keeps this template and makes one copy for each line of the buff sum;
            // with no template it builds no lines.
            panel.m_PrefabCellAuraPoint = engine::Resources::LoadTemplate(PanelPetBuff::kCellAuraPointPath);
        });
        // Skill 1 to 4 land at x -165, -55, 55 and 165: steps of 110 with 90-wide buttons leave
        // gaps of 20, and the row is centred. The names Skill1 to Skill4 are what the bindings
        // further down look for.
        for (int n = 1; n <= 4; ++n)
            SkillButton(p, at + "/Skill" + std::to_string(n), {-165 + (n - 1) * 110.f, 150});
        // The vertical group stacks the aura lines, so the panel adds cells under this object
        // without placing them.
        p.Child("GridAura", [](TreeBuilder& g) {
            Centred(g, {0, 30}, {460, 120});
            g.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& v) { v.SetSpacing(4); });
        });
        TextChild(p, "TextBuffSum", {0, -40}, {460, 30}, 18);
        p.Child("BoxUpgradeCost", [&](TreeBuilder& c) {
            // The cost, maximum and tier boxes all lie at y -90;
            // PanelPetBuff::ShowUpgradeRequirement keeps one of them active.
            Centred(c, {0, -90}, {460, 50});
            CostChild(c, at + "/BoxUpgradeCost/TextGoldUpgradeCost", {-110, 0}, ResourceType::GOLD);
            CostChild(c, at + "/BoxUpgradeCost/TextChaosUpgradeCost", {110, 0}, ResourceType::CHAOS_STONE);
        });
        p.Child("BoxMaxLevel", [](TreeBuilder& m) {
            Centred(m, {0, -90}, {460, 50});
            TextChild(m, "TextMax", {0, 0}, {460, 50}, 26);
        });
        p.Child("BoxRequireTier", [](TreeBuilder& r) {
            Centred(r, {0, -90}, {460, 50});
            // Has no caption below because the panel writes this text itself, with the skill
            // number filled in.
            TextChild(r, "TextRequireTier", {0, 0}, {460, 50}, 22);
        });
        SpineChild(p, at + "/SpineEffectUp", {0, -160}, {260, 90});
        // Added after the effect at the same spot, so the button and its caption stay on top while
        // the effect plays.
        ButtonChild(p, "ButtonUpSkill", {0, -160}, {220, 64}, "TextAction");
        // Last child of the panel, so an opened description covers the aura grid: the box spans y
        // -40 to 120 and the grid -30 to 90. PanelPetBuff::Awake hides it at the start.
        SkillDescBox(p, at + "/BoxSkillDesc", {0, 40});
        // The last binding names PanelRuin, a sibling that RegisterPopupPet adds after this panel,
        // so it relies on paths being resolved once the whole tree stands.
        p.Ref(&PanelPetBuff::m_TextBuffSum, at + "/TextBuffSum")
            .Ref(&PanelPetBuff::m_TextGoldUpgradeCost, at + "/BoxUpgradeCost/TextGoldUpgradeCost")
            .Ref(&PanelPetBuff::m_TextChaosUpgradeCost, at + "/BoxUpgradeCost/TextChaosUpgradeCost")
            .Ref(&PanelPetBuff::m_WarningGoldSkill, at + "/BoxUpgradeCost/TextGoldUpgradeCost")
            .Ref(&PanelPetBuff::m_WarningChaosStone, at + "/BoxUpgradeCost/TextChaosUpgradeCost")
            .Ref(&PanelPetBuff::m_GoBoxMaxLevel, at + "/BoxMaxLevel")
            .Ref(&PanelPetBuff::m_GoBoxUpgradeCost, at + "/BoxUpgradeCost")
            .Ref(&PanelPetBuff::m_GoBoxRequireTier, at + "/BoxRequireTier")
            .Ref(&PanelPetBuff::m_TextRequireTier, at + "/BoxRequireTier/TextRequireTier")
            .Ref(&PanelPetBuff::m_GoBoxSkillDesc, at + "/BoxSkillDesc")
            .Ref(&PanelPetBuff::m_ButtonSkill1, at + "/Skill1")
            .Ref(&PanelPetBuff::m_ButtonSkill2, at + "/Skill2")
            .Ref(&PanelPetBuff::m_ButtonSkill3, at + "/Skill3")
            .Ref(&PanelPetBuff::m_ButtonSkill4, at + "/Skill4")
            .Ref(&PanelPetBuff::m_TransformGridAura, at + "/GridAura")
            .Ref(&PanelPetBuff::m_SpineEffectUp, at + "/SpineEffectUp")
            .Ref(&PanelPetBuff::m_PanelRuin, "Content/BoxInfo/PanelRuin");
        Caption(p, at + "/ButtonUpSkill/TextAction", "PET_BTN_UPGRADE");
        Caption(p, at + "/BoxMaxLevel/TextMax", "PET_LBL_MAX");
        ClickTo(p, at + "/ButtonUpSkill", &PanelPetBuff::ButtonUpSkillClick);
    });
}

void RuinPanel(TreeBuilder& info) {
    const std::string at = "Content/BoxInfo/PanelRuin";
    info.Child("PanelRuin", [&](TreeBuilder& p) {
        Centred(p, {0, -40}, {500, 420});
        p.Add<PanelPetRuin>();
        for (int r = 1; r <= 3; ++r) {
            const std::string name = "Ruin" + std::to_string(r);
            const std::string path = at + "/" + name;
            p.Child(name, [&](TreeBuilder& b) {
                // Ruins 1, 2 and 3 stand at x -150, 0 and 150, leaving 30 between the 120-wide
                // buttons.
                Centred(b, {-150 + (r - 1) * 150.f, 140}, {120, 120});
                b.Add<engine::Image>().Add<engine::Button>().Add<ButtonPetRuin>();
                ImageChild(b, "ImageRuin", {0, 10}, {90, 90});
                ImageChild(b, "Selection", {0, 0}, {126, 126});
                TextChild(b, "TextLevel", {0, -50}, {110, 24}, 18);
                b.Ref(&ButtonPetRuin::m_ImageRuin, path + "/ImageRuin")
                    .Ref(&ButtonPetRuin::m_GoSelection, path + "/Selection")
                    .Ref(&ButtonPetRuin::m_TextLevel, path + "/TextLevel");
                // Called with the button's own path, since the ButtonPetRuin script and the engine
                // button share one object.
                ClickTo(b, path, &ButtonPetRuin::OnClick);
            });
            // Appends the buttons in the order of the loop, so ruin r ends up at index r - 1.
            // PanelPetRuin::Awake takes the ids from these positions, and a changed order would
            // renumber the ruins.
            p.Link(path, [owner = p.object()](engine::SceneObject* target) {
                auto* panel = owner->Get<PanelPetRuin>();
                auto* button = target->Get<ButtonPetRuin>();
                if (!panel || !button) return false;
                panel->m_LstButtonRuin.emplace_back(button);
                return true;
            });
        }
        // Each bonus stands under the ruin that grants it: HP under ruin 1, attack under ruin 2,
        // speed under ruin 3, the pairing that UpdateBuffStatus uses.
        TextChild(p, "TextBuffHp", {-150, 40}, {140, 30}, 20);
        TextChild(p, "TextBuffAttack", {0, 40}, {140, 30}, 20);
        TextChild(p, "TextBuffSpeed", {150, 40}, {140, 30}, 20);
        p.Child("BoxUpgradeCost", [&](TreeBuilder& c) {
            Centred(c, {0, -60}, {460, 50});
            CostChild(c, at + "/BoxUpgradeCost/TextGoldUpgradeCost", {-110, 0}, ResourceType::GOLD);
            CostChild(c, at + "/BoxUpgradeCost/TextChaosUpgradeCost", {110, 0}, ResourceType::CHAOS_STONE);
        });
        p.Child("BoxMaxLevel", [](TreeBuilder& m) {
            Centred(m, {0, -60}, {460, 50});
            TextChild(m, "TextMax", {0, 0}, {460, 50}, 26);
        });
        // A half-transparent black sheet over the cost and maximum boxes: 120 high against their
        // 50, at the same centre, and added after them so that it lies on top. SetPetModel shows
        // it while a skill is below 30.
        p.Child("BoxRuinLock", [](TreeBuilder& l) {
            Centred(l, {0, -60}, {460, 120});
            l.Add<engine::Image>([](engine::Image& i) { i.SetColor({0, 0, 0, 0.5f}); });
            TextChild(l, "TextLock", {0, 0}, {440, 100}, 20);
        });
        SpineChild(p, at + "/SpineEffectUp", {0, -150}, {260, 90});
        ButtonChild(p, "ButtonUpgrade", {0, -150}, {220, 64}, "TextAction");
        // The three ruin buttons are absent from these bindings because the links in the loop have
        // already put them into the panel's list.
        p.Ref(&PanelPetRuin::m_TextGoldUpgradeCost, at + "/BoxUpgradeCost/TextGoldUpgradeCost")
            .Ref(&PanelPetRuin::m_TextChaosUpgradeCost, at + "/BoxUpgradeCost/TextChaosUpgradeCost")
            .Ref(&PanelPetRuin::m_WarningGoldSkill, at + "/BoxUpgradeCost/TextGoldUpgradeCost")
            .Ref(&PanelPetRuin::m_WarningChaosStone, at + "/BoxUpgradeCost/TextChaosUpgradeCost")
            .Ref(&PanelPetRuin::m_GoBoxMaxLevel, at + "/BoxMaxLevel")
            .Ref(&PanelPetRuin::m_GoBoxUpgradeCost, at + "/BoxUpgradeCost")
            .Ref(&PanelPetRuin::m_GoBoxRuinLock, at + "/BoxRuinLock")
            .Ref(&PanelPetRuin::m_GoBtnUpgrade, at + "/ButtonUpgrade")
            .Ref(&PanelPetRuin::m_TextBuffAttack, at + "/TextBuffAttack")
            .Ref(&PanelPetRuin::m_TextBuffHp, at + "/TextBuffHp")
            .Ref(&PanelPetRuin::m_TextBuffSpeed, at + "/TextBuffSpeed")
            .Ref(&PanelPetRuin::m_SpineEffectUp, at + "/SpineEffectUp");
        Caption(p, at + "/ButtonUpgrade/TextAction", "PET_BTN_UPGRADE");
        Caption(p, at + "/BoxMaxLevel/TextMax", "PET_LBL_MAX");
        Caption(p, at + "/BoxRuinLock/TextLock", "PET_LBL_RUIN_LOCK");
        ClickTo(p, at + "/ButtonUpgrade", &PanelPetRuin::ButtonUpgradeClick);
    });
}

// Passes two builders: the first binds fields, captions and clicks on the dialog, the second fills
// its Content. That is why the binding paths begin with "Content/" while the children below are
// named without it.
void RegisterPopupPet() {
    DialogTemplates::RegisterDialog<PopupPet>(
        PopupPet::kTemplatePath, {1080, 600},
        [](TreeBuilder& b) {
            b.Ref(&PopupPet::m_PanelLevel, "Content/BoxInfo/PanelLevel")
                .Ref(&PopupPet::m_PanelBuff, "Content/BoxInfo/PanelBuff")
                .Ref(&PopupPet::m_PanelRuin, "Content/BoxInfo/PanelRuin")
                .Ref(&PopupPet::m_GoBoxSpine, "Content/BoxSpine")
                .Ref(&PopupPet::m_GoBoxInfo, "Content/BoxInfo")
                .Ref(&PopupPet::m_GoPointHideBoxSpine, "Content/PointHideBoxSpine")
                .Ref(&PopupPet::m_GoPointHideBoxInfo, "Content/PointHideBoxInfo")
                .Ref(&PopupPet::m_TfModel, "Content/BoxSpine/Model")
                .Ref(&PopupPet::m_ImageBgrPet, "Content/BoxSpine/ImageBgrPet")
                .Ref(&PopupPet::m_TabManager, "Content/BoxInfo/Tabs")
                .Ref(&PopupPet::m_TextPetName, "Content/BoxSpine/TextPetName")
                .Ref(&PopupPet::m_SpinePetUpTier, "Content/BoxSpine/SpinePetUpTier");
            Caption(b, "Content/BoxSpine/ButtonRebirth/TextAction", "MISC_2_POPUP_PET_LBL_REBIRTH");
            Caption(b, "Content/ButtonClose/TextClose", "LBL_CLOSE");
            CaptionSize(b, "Content/ButtonClose/TextClose", 18);
            // The three tab captions are given the tab objects themselves, so Caption adds a text
            // child wherever the tab has no Text of its own.
            Caption(b, "Content/BoxInfo/Tabs/TabLevel", "PET_TAB_LEVEL");
            Caption(b, "Content/BoxInfo/Tabs/TabBuff", "PET_TAB_SKILL");
            Caption(b, "Content/BoxInfo/Tabs/TabRuin", "PET_TAB_RUIN");
            ClickTo(b, "Content/BoxSpine/ButtonRebirth", &PopupPet::ButtonRebirthClick);
            ClickTo(b, "Content/ButtonClose", &PopupPet::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            c.Child("BoxSpine", [](TreeBuilder& s) {
                // The figure side spans x -520 to -40 and the info side 0 to 520, which leaves 40
                // between them inside the 1080-wide dialog.
                Centred(s, {-280, 0}, {480, 560});
                ImageChild(s, "ImageBgrPet", {0, 20}, {440, 440});
                HolderChild(s, "Model", {0, 20}, {400, 400});
                TextChild(s, "TextPetName", {0, 250}, {440, 40}, 30);
                // Covers the same area as the background picture and is added after the model, so
                // the tier effect plays in front of the pet.
                SpineChild(s, "Content/BoxSpine/SpinePetUpTier", {0, 20}, {440, 440});
                ButtonChild(s, "ButtonRebirth", {0, -240}, {200, 56}, "TextAction");
            });
            c.Child("BoxInfo", [](TreeBuilder& i) {
                Centred(i, {260, 0}, {520, 560});
                // Each tab pairs a child name with its PopupPet id and x position; 150-wide tabs
                // at -160, 0 and 160 stand 10 apart within the 480-wide bar. The names have to
                // match the caption paths above.
                TabTemplates::TabBarChild(i, "Content/BoxInfo/Tabs", {0, 240}, {480, 56}, {150, 52},
                                          {{"TabLevel", PopupPet::TAB_BUTTON_LEVEL, -160},
                                           {"TabBuff", PopupPet::TAB_BUTTON_BUFF, 0},
                                           {"TabRuin", PopupPet::TAB_BUTTON_RUIN, 160}});
                LevelPanel(i);
                BuffPanel(i);
                RuinPanel(i);
            });
            // Marks 900 to either side, well past the dialog's half width of 540; PopupPet
            // receives them as the hiding points of the two boxes.
            HolderChild(c, "PointHideBoxSpine", {-900, 0}, {10, 10});
            HolderChild(c, "PointHideBoxInfo", {900, 0}, {10, 10});
            ButtonChild(c, "ButtonClose", {528, 270}, {56, 56}, "TextClose");
        });
}

// Built in the same two steps as the pet popup. The preview shows the skills without cost boxes or
// an upgrade button.
void RegisterPreview() {
    DialogTemplates::RegisterDialog<PopupPetPreview>(
        PopupPetPreview::kTemplatePath, {640, 480},
        [](TreeBuilder& b) {
            b.Ref(&PopupPetPreview::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupPetPreview::m_TextActiveSkillDesc, "Content/TextActiveSkillDesc")
                .Ref(&PopupPetPreview::m_ButtonSkill1, "Content/Skill1")
                .Ref(&PopupPetPreview::m_ButtonSkill2, "Content/Skill2")
                .Ref(&PopupPetPreview::m_ButtonSkill3, "Content/Skill3")
                .Ref(&PopupPetPreview::m_ButtonSkill4, "Content/Skill4")
                .Ref(&PopupPetPreview::m_GoBoxSkillDesc, "Content/BoxSkillDesc");
            Caption(b, "Content/ButtonClose/TextClose", "LBL_CLOSE");
            CaptionSize(b, "Content/ButtonClose/TextClose", 18);
            ClickTo(b, "Content/ButtonClose", &PopupPetPreview::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 200}, {560, 44}, 30);
            TextChild(c, "TextActiveSkillDesc", {0, 110}, {580, 100}, 20);
            // Uses the same spacing as the skill tab, x -165 to 165 in steps of 110, here at y
            // -40.
            for (int n = 1; n <= 4; ++n)
                SkillButton(c, "Content/Skill" + std::to_string(n), {-165 + (n - 1) * 110.f, -40});
            // The buttons end at y -85 and the box starts at -90, so an open description does not
            // cover the row, unlike in the skill tab.
            SkillDescBox(c, "Content/BoxSkillDesc", {0, -170});
            // Lies above the title, whose 560-wide area overlaps the button's left edge: the title
            // ends at x 280 and the button begins at 262.
            ButtonChild(c, "ButtonClose", {290, 210}, {56, 56}, "TextClose");
        });
}

void RegisterCells() {
    engine::Templates::Register(PanelPetBuff::kCellAuraPointPath, [](TreeBuilder& c) {
        Centred(c, {0, 0}, {440, 28});
        c.Add<CellPetAuraPoint>();
        // Tells the grid's vertical group the height of a line, equal to the rectangle set above.
        c.Add<engine::LayoutElement>([](engine::LayoutElement& e) { e.SetPreferredHeight(28); });
        ImageChild(c, "Icon", {-200, 0}, {26, 26});
        TextChild(c, "TextAuraName", {-60, 0}, {240, 28}, 18);
        TextChild(c, "TextPoint", {150, 0}, {120, 28}, 18);
        // The cell is a template of its own, so its paths start at the cell and carry no popup
        // prefix.
        c.Ref(&CellPetAuraPoint::m_Icon, "Icon")
            .Ref(&CellPetAuraPoint::m_TextAuraName, "TextAuraName")
            .Ref(&CellPetAuraPoint::m_TextPoint, "TextPoint");
    });
    engine::Templates::Register(PopupSelectPet::kCellTemplatePath, [](TreeBuilder& cell) {
        Centred(cell, {0, 0}, {200, 300});
        cell.Add<engine::Image>().Add<engine::Button>().Add<CellPetSelection>();
        // The picker's row is measured from these preferred sizes, which repeat the cell's own 200
        // by 300.
        cell.Add<engine::LayoutElement>([](engine::LayoutElement& e) {
            e.SetPreferredWidth(200);
            e.SetPreferredHeight(300);
        });
        ImageChild(cell, "ImageBgrPet", {0, 30}, {180, 180});
        HolderChild(cell, "Model", {0, 30}, {170, 170});
        ImageChild(cell, "ImagePet", {0, 30}, {120, 120});
        // The golden frame of an activated pet; the dull frame and the dark veil of one not activated
        // yet; the tick on the chosen one.
        FaceChild(cell, "FrameGolden", {0, 0}, {200, 300}, Faces::kFrame);
        // Written out instead of using FaceChild because the golden frame's face is reused here
        // with a bluish tint.
        cell.Child("FrameSteel", [](TreeBuilder& f) {
            Centred(f, {0, 0}, {200, 300});
            f.Add<engine::Image>([](engine::Image& image) {
                // The frame spans the whole cell, so it must leave taps to the button on the
                // cell's root.
                image.SetRaycastTarget(false);
                image.SetColor({0.6f, 0.65f, 0.8f, 1});
                Faces::Set(image, Faces::kFrame);
            });
        });
        // Placed between the pictures and the labels: the veil darkens the pet and its frame,
        // while the name, tick and NA text added afterwards stay bright.
        FaceChild(cell, "BlackVeil", {0, 0}, {200, 300}, Faces::kVeil);
        TextChild(cell, "TextName", {0, -110}, {190, 30}, 22);
        FaceChild(cell, "Check", {70, 120}, {40, 40}, Faces::kCheck);
        cell.Child("NA", [](TreeBuilder& na) {
            Centred(na, {0, -70}, {120, 30});
            TextChild(na, "TextNA", {0, 0}, {120, 30}, 20);
        });
        cell.Ref(&CellPetSelection::m_ImagePet, "ImagePet")
            .Ref(&CellPetSelection::m_TextName, "TextName")
            .Ref(&CellPetSelection::m_GoCheck, "Check")
            .Ref(&CellPetSelection::m_GoBlackVeil, "BlackVeil")
            .Ref(&CellPetSelection::m_GoNA, "NA")
            .Ref(&CellPetSelection::m_ImageBgrPet, "ImageBgrPet")
            .Ref(&CellPetSelection::m_TfModel, "Model")
            .Ref(&CellPetSelection::m_GoFrameGolden, "FrameGolden")
            .Ref(&CellPetSelection::m_GoFrameSteel, "FrameSteel");
        Caption(cell, "NA/TextNA", "PET_LBL_NA");
        // The empty path binds the cell's root, where the button and CellPetSelection both sit, so
        // a tap anywhere on the cell chooses it.
        ClickTo(cell, "", &CellPetSelection::OnClick);
    });
}

// ---- Picker and heads

void RegisterPicker() {
    DialogTemplates::RegisterDialog<PopupSelectPet>(
        PopupSelectPet::kTemplatePath, {760, 520},
        [](TreeBuilder& b) {
            // Dereferenced without a test, so it relies on RegisterDialog having attached
            // PopupSelectPet before it runs this builder.
            b.object()->Get<PopupSelectPet>()->m_CellPrefab =
                engine::Resources::LoadTemplate(PopupSelectPet::kCellTemplatePath);
            b.Ref(&PopupSelectPet::m_ScrollView, "Content/ScrollView")
                .Ref(&PopupSelectPet::m_TransformContent, "Content/ScrollView/Viewport/Content");
            Caption(b, "Content/TextTitle", "PET_TITLE_SELECT");
            Caption(b, "Content/ButtonSelect/TextAction", "PET_BTN_SELECT");
            Caption(b, "Content/ButtonClose/TextClose", "LBL_CLOSE");
            CaptionSize(b, "Content/ButtonClose/TextClose", 18);
            ClickTo(b, "Content/ButtonSelect", &PopupSelectPet::ButtonSelectClick);
            ClickTo(b, "Content/ButtonClose", &PopupSelectPet::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 220}, {600, 44}, 30);
            c.Child("ScrollView", [](TreeBuilder& sv) {
                Centred(sv, {0, 10}, {700, 340});
                sv.Add<engine::Image>().Add<engine::ScrollView>([](engine::ScrollView& v) {
                    // Scrolls sideways only, in line with the horizontal row of cells inside.
                    v.SetHorizontal(true);
                    v.SetVertical(false);
                });
                sv.Child("Viewport", [](TreeBuilder& vp) {
                    vp.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    Faces::Add(vp, Faces::kFrameBack, true);
                    // Clips the cells to the viewport, using the face added just before it as the
                    // mask's graphic.
                    vp.Add<engine::Mask>();
                    vp.Child("Content", [](TreeBuilder& ct) {
                        // Anchored and pivoted at the middle of the left edge with zero width, so
                        // the row grows to the right from there; the height stays at 320, enough
                        // for cells of 300.
                        ct.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 320});
                        ct.Add<engine::HorizontalLayoutGroup>(
                            [](engine::HorizontalLayoutGroup& g) { g.SetSpacing(12); });
                        // Widens the content to fit its cells, which gives the view something to
                        // scroll: five cells need 5 * 200 + 4 * 12 = 1048 units, before any
                        // padding, against a 700-wide view.
                        ct.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                            f.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                        });
                    });
                });
                // The scroll view is a nested child, yet its two paths are still written from the
                // popup's root.
                sv.Ref(&engine::ScrollView::content, "Content/ScrollView/Viewport/Content")
                    .Ref(&engine::ScrollView::viewport, "Content/ScrollView/Viewport");
            });
            ButtonChild(c, "ButtonSelect", {0, -210}, {220, 64}, "TextAction");
            ButtonChild(c, "ButtonClose", {350, 230}, {56, 56}, "TextClose");
        });
}

void RegisterPetHead() {
    engine::Templates::Register(PetHeadDragDrop::kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {100, 100});
        // The root carries the drag script and the child below holds the picture, so dragging the
        // root moves the whole head.
        b.Add<engine::Image>().Add<PetHeadDragDrop>();
        b.Child("PetHead", [](TreeBuilder& h) {
            Centred(h, {0, 0}, {96, 96});
            h.Add<PetHeadUI>();
            ImageChild(h, "ImagePet", {0, 0}, {90, 90});
            // Here the template's root is the head itself, so the path starts at "PetHead".
            h.Ref(&PetHeadUI::m_ImagePet, "PetHead/ImagePet");
        });
        b.Ref(&PetHeadDragDrop::m_PetHeadUI, "PetHead");
    });
}

}  // namespace

// Registers the toggle mark and the cells ahead of the layouts that load them by path, so the
// order holds whether a builder runs at registration or later. Templates loaded by path have to be
// registered before the first load.
void RegisterAll() {
    RegisterToggleMark();
    RegisterCells();
    RegisterScene();
    RegisterPopupPet();
    RegisterPreview();
    RegisterPicker();
    RegisterPetHead();
}

}  // namespace PetTemplates
