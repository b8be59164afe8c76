/*
 * Shows one hero's stats and skills in a dialog and registers the template for it. ShowUp
 * instantiates that template under the canvas and passes the model to SetHeroModel, which fills
 * the texts and widgets. The popup keeps the model, because the point detail panel is filled only
 * when its button is clicked. RegisterTemplate has two halves that must agree: one links fields to
 * paths, the other creates the children at those paths.
 */
#include "heroes/PopupHeroBriefInfo.h"

#include "engine/Debug.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/pets/PetTemplates.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/HorizontalSlotPoint.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/SkillInfo.h"
#include "heroes/SkillTemplates.h"
#include "heroes/info/PanelHeroPoint.h"
#include "heroes/info/PanelPointDetail.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"

namespace {
// Used by both the loop that links the buttons and the loop that creates them, so the names
// ButtonSkill0 to ButtonSkill3 stay in step.
constexpr int kSkillButtons = 4;
// Child positions are offsets from the centre of this box. The close button at (350, 280), 56 a
// side, reaches 378 and 308, just inside the half size of 380 x 310.
constexpr engine::Vec2 kContentSize{760, 620};
}  // namespace

// Null also comes back when the instantiated root carries no PopupHeroBriefInfo. A null hero still
// opens the popup, but leaves it unfilled.
PopupHeroBriefInfo* PopupHeroBriefInfo::ShowUp(std::shared_ptr<HeroModel> hm) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    auto* popup = go ? go->Get<PopupHeroBriefInfo>() : nullptr;
    if (popup) popup->SetHeroModel(std::move(hm));
    return popup;
}

void PopupHeroBriefInfo::Start() {
    BasePopup::Start();
    // The sheet opens with no skill described. SetHeroModel hands this same box to the skill
    // buttons.
    if (m_GoBoxSkillDesc) m_GoBoxSkillDesc->SetActive(false);
}

void PopupHeroBriefInfo::SetHeroModel(std::shared_ptr<HeroModel> model) {
    // A null model changes nothing, so a hero shown earlier stays on the sheet.
    if (!model) return;
    // Shared ownership keeps the hero alive for later clicks on the point detail button. The
    // pointer is copied, not moved, because the rest of the method still reads model.
    m_HeroModel = model;
    engine::Debug::Log("----- Show hero brief info: " + std::to_string(model->m_HeroKey));
    if (m_HeroHeadUI) m_HeroHeadUI->SetHeroModel(model.get(), false);
    if (m_TextHeroName) m_TextHeroName->SetText(model->m_HeroName);
    if (m_SlotTier) m_SlotTier->SetPoint(model->m_Tier, model->m_MaxTier);
    if (m_PanelHeroPoint) m_PanelHeroPoint->SetHeroModel(model);
    if (m_TextAttack) m_TextAttack->SetText(Utils::FormatThreeDot(model->mp_Attack));
    if (m_TextHp) m_TextHp->SetText(Utils::FormatThreeDot(model->mp_Hp));
    if (m_TextArmor) m_TextArmor->SetText(Utils::FormatThreeDot(model->mp_Armor));
    if (m_TextSpeed) m_TextSpeed->SetText(Utils::FormatThreeDot(model->mp_Speed));
    if (m_TextPower) m_TextPower->SetText(Utils::FormatThreeDot(model->GetPower()));

    auto skills = SkillInfo::LoadHeroSkills(*model);
    engine::Debug::Log("------ Num Skill: " + std::to_string(skills.size()));
    // The list is built anew from the model on each call, and the callback sets each skill it
    // receives to its maximum, so the sheet does not show the hero's present skill progress.
    ButtonSkillInfo::FillButtons(m_LstSkillButton, skills, m_GoBoxSkillDesc,
                                 [](SkillInfo& info) { info.SetMaxSkill(); });
    // Runs after FillButtons so that the row is laid out at once for the buttons as they now
    // stand.
    if (m_TransfromGroupButtonSkill) engine::Layout::RebuildNow(m_TransfromGroupButtonSkill->transform());
}

void PopupHeroBriefInfo::ButtonPointDetailClick() {
    if (!m_GoPanelPointDetail) return;
    m_GoPanelPointDetail->SetActive(true);
    auto* panel = m_GoPanelPointDetail->Get<PanelPointDetail>();
    // Filled on each click from the kept model, so the panel shows the values of that moment.
    // Without a model it opens but is not filled.
    if (panel && m_HeroModel) panel->LoadHeroPoint(*m_HeroModel);
}

void PopupHeroBriefInfo::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupHeroBriefInfo>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            // Paths start at the dialog root, and "Content" is the parent of the children added by
            // the second callback. Renaming a child there means changing its path here as well.
            b.Ref(&PopupHeroBriefInfo::m_TextHeroName, "Content/TextHeroName")
                .Ref(&PopupHeroBriefInfo::m_TextPower, "Content/TextPower")
                .Ref(&PopupHeroBriefInfo::m_TextAttack, "Content/TextAttack")
                .Ref(&PopupHeroBriefInfo::m_TextHp, "Content/TextHp")
                .Ref(&PopupHeroBriefInfo::m_TextArmor, "Content/TextArmor")
                .Ref(&PopupHeroBriefInfo::m_TextSpeed, "Content/TextSpeed")
                .Ref(&PopupHeroBriefInfo::m_SlotTier, "Content/SlotTier")
                .Ref(&PopupHeroBriefInfo::m_HeroHeadUI, "Content/HeroHead")
                .Ref(&PopupHeroBriefInfo::m_GoBoxSkillDesc, "Content/BoxSkillDesc")
                .Ref(&PopupHeroBriefInfo::m_GoPanelPointDetail, "Content/PanelPointDetail")
                .Ref(&PopupHeroBriefInfo::m_PanelHeroPoint, "Content/PanelHeroPoint")
                .Ref(&PopupHeroBriefInfo::m_TransfromGroupButtonSkill, "Content/GroupButtonSkill");
            engine::SceneObject* root = b.object();
            // Ref binds one member, but the buttons go into a vector, so each is linked through a
            // callback that appends it. The links are added in index order, starting with
            // ButtonSkill0.
            for (int i = 0; i < kSkillButtons; ++i)
                b.Link("Content/GroupButtonSkill/ButtonSkill" + std::to_string(i),
                       [root](engine::SceneObject* t) {
                           auto* popup = root->Get<PopupHeroBriefInfo>();
                           if (!popup) return false;
                           popup->m_LstSkillButton.emplace_back(t);
                           return true;
                       });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupHeroBriefInfo::ButtonCloseClicked);
            FrameTemplates::BindClick(b, "Content/ButtonPointDetail",
                                      &PopupHeroBriefInfo::ButtonPointDetailClick);
        },
        [](engine::TreeBuilder& c) {
            c.Child("HeroHead", [](engine::TreeBuilder& h) {
                // The view's own links also run from the dialog root, so it is told its full path
                // although it is built inside h.
                ItemCellTemplates::BuildHeroHeadView(h, "Content/HeroHead");
                Centred(h, {-260, 210}, {140, 140});
            });
            TextChild(c, "TextHeroName", {60, 250}, {440, 40}, 30);
            c.Child("SlotTier", [](engine::TreeBuilder& s) {
                Centred(s, {60, 200}, {300, 30});
                s.Add<engine::HorizontalLayoutGroup>().Add<HorizontalSlotPoint>([](HorizontalSlotPoint& h) {
                    // The tier pips are copies of the toggle mark that the pet templates define,
                    // so this popup depends on that template's path.
                    h.m_PrefabToggleItem = engine::Resources::LoadTemplate(PetTemplates::kToggleMarkPath);
                });
            });
            TextChild(c, "TextPower", {60, 150}, {440, 32}, 24);
            TextChild(c, "TextAttack", {-180, 90}, {300, 30}, 22);
            TextChild(c, "TextHp", {180, 90}, {300, 30}, 22);
            TextChild(c, "TextArmor", {-180, 50}, {300, 30}, 22);
            TextChild(c, "TextSpeed", {180, 50}, {300, 30}, 22);
            c.Child("GroupButtonSkill", [](engine::TreeBuilder& g) {
                Centred(g, {0, -80}, {520, 100});
                g.Add<engine::HorizontalLayoutGroup>();
                // Each button gets position (0, 0) because the horizontal layout group on the
                // parent places it. The last argument is the path of the description box, which
                // all four share.
                for (int i = 0; i < kSkillButtons; ++i)
                    SkillTemplates::SkillButtonChild(
                        g, "Content/GroupButtonSkill/ButtonSkill" + std::to_string(i), {0, 0},
                        "Content/BoxSkillDesc");
            });
            SkillTemplates::SkillDescBoxChild(c, "Content/BoxSkillDesc", {0, 100});
            // The level tab's component with only the level and class: this sheet levels nothing.
            c.Child("PanelHeroPoint", [](engine::TreeBuilder& p) {
                Centred(p, {60, 115}, {440, 34});
                // SetHeroModel fills this component through m_PanelHeroPoint. Its three texts are
                // linked right here, on the nested builder, yet still with paths from the dialog
                // root.
                p.Add<PanelHeroPoint>();
                TextChild(p, "TextLevel", {-140, 0}, {100, 34}, 22);
                TextChild(p, "TextMaxLevel", {-60, 0}, {100, 34}, 20);
                TextChild(p, "TextClass", {120, 0}, {180, 34}, 20);
                p.Ref(&PanelHeroPoint::m_TextLevel, "Content/PanelHeroPoint/TextLevel")
                    .Ref(&PanelHeroPoint::m_TextMaxLevel, "Content/PanelHeroPoint/TextMaxLevel")
                    .Ref(&PanelHeroPoint::m_TextClass, "Content/PanelHeroPoint/TextClass");
            });
            // The path passed here must stay the one linked to m_GoPanelPointDetail, since
            // ButtonPointDetailClick activates that object and looks for PanelPointDetail on it.
            PanelPointDetail::BuildPanel(c, "Content/PanelPointDetail");
            ButtonChild(c, "ButtonPointDetail", {280, 150}, {60, 60});
            ButtonChild(c, "ButtonClose", {350, 280}, {56, 56});
        });
}
