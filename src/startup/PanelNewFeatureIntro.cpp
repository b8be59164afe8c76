/*
 * Shows a new feature's text and building, then hands over to the feature's tutorial. ShowUp opens
 * the popup from the template that RegisterTemplate puts under kTemplatePath, so registration has
 * to come first, and SetFeatureData then fills it. The feature id stored there is what
 * ButtonNextClick later turns into a tutorial number. Next sets that tutorial, runs the close
 * callback and destroys the popup, in that order.
 */
#include "startup/PanelNewFeatureIntro.h"

#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "startup/NewFeatureManager.h"
#include "startup/TutorialManager.h"

PanelNewFeatureIntro* PanelNewFeatureIntro::ShowUp(const NewFeatureData* featureData) {
    PanelNewFeatureIntro* panel = ShowPopup<PanelNewFeatureIntro>(kTemplatePath);
    if (panel) panel->SetFeatureData(featureData);
    return panel;
}

void PanelNewFeatureIntro::SetFeatureData(const NewFeatureData* featureData) {
    if (!featureData) return;
    // Stored before the early returns below, so Next finds the tutorial even when the building
    // cannot be shown.
    m_NewFeatureId = featureData->m_FeatureId;
    if (m_TextIntro) m_TextIntro->SetText(featureData->m_TextFeature);
    const float scale = featureData->m_ScaleBuilding;
    // A skeleton path wins over a picture. If its widget is missing, the method ends here and does
    // not fall back to the picture.
    if (!featureData->m_PathSpineBuiding.empty()) {
        if (!m_SpineBuiding) return;
        // The template builds both building nodes inactive, so the chosen one has to be switched
        // on.
        m_SpineBuiding->sceneObject()->SetActive(true);
        m_SpineBuiding->LoadSpine(featureData->m_PathSpineBuiding);
        m_SpineBuiding->SetScale(scale);
        m_SpineBuiding->PlayAnimationLoop(featureData->m_AniBuilding);
    } else if (!featureData->m_PathImg.empty() && !featureData->m_PathAtlas.empty()) {
        if (!m_ImageBuilding) return;
        m_ImageBuilding->sceneObject()->SetActive(true);
        m_ImageBuilding->SetSprite(Utils::LoadSprite(featureData->m_PathAtlas, featureData->m_PathImg));
        // Replaces the template's 300 by 260 with the sprite's own size, so the sprite must be set
        // first. The scale comes on top: a native 200 by 100 at scale 0.5 shows as 100 by 50.
        m_ImageBuilding->SetNativeSize();
        m_ImageBuilding->transform()->SetLocalScale({scale, scale, 1});
    }
}

void PanelNewFeatureIntro::ButtonNextClick() {
    // A second click on a closing panel must not run the callback again.
    if (m_Closed) return;
    m_Closed = true;
    const int tutorial = NewFeatureManager::TutorialOfFeature(m_NewFeatureId);
    // Set before the callback, which relies on the current tutorial. A result of 0 or less leaves
    // the current one as it was.
    if (tutorial > 0) TutorialManager::GetInstance().SetCurrentTutorial(tutorial);
    if (m_ButtonCloseCallback) {
        // The copy keeps the function alive while it runs, even if the callback replaces the
        // member.
        auto callback = m_ButtonCloseCallback;
        callback();
    }
    engine::Destroy(sceneObject());
}

void PanelNewFeatureIntro::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PanelNewFeatureIntro>(
        kTemplatePath, {700, 480},
        [](engine::TreeBuilder& b) {
            b.Ref(&PanelNewFeatureIntro::m_TextIntro, "Content/TextIntro")
                .Ref(&PanelNewFeatureIntro::m_GoButtonNext, "Content/ButtonNext")
                .Ref(&PanelNewFeatureIntro::m_ImageBuilding, "Content/ImageBuilding")
                .Ref(&PanelNewFeatureIntro::m_SpineBuiding, "Content/SpineBuilding");
            FrameTemplates::BindClick(b, "Content/ButtonNext", &PanelNewFeatureIntro::ButtonNextClick);
        },
        [](engine::TreeBuilder& c) {
            c.Child("ImageBuilding", [](engine::TreeBuilder& i) {
                i.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {300, 260}).Active(false);
                i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
            });
            c.Child("SpineBuilding", [](engine::TreeBuilder& s) {
                s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {300, 260}).Active(false);
                s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& g) {
                     g.SetRaycastTarget(false);
                 }).Add<SpineObject>();
                // The skeleton sits on the same node as the SpineObject, so both fields point back
                // to that node.
                s.Ref(&SpineObject::m_SkeletonGraphic, "Content/SpineBuilding")
                    .Ref(&SpineObject::m_GoMesh, "Content/SpineBuilding");
            });
            TextChild(c, "TextIntro", {0, -120}, {640, 80}, 26);
            ButtonChild(c, "ButtonNext", {0, -200}, {220, 64}, "TextNext");
            FrameTemplates::BindCaption(c, "Content/ButtonNext/TextNext", "LBL_NEXT");
        });
}
