/*
 * Runs the helper's speech box as a small state machine over the step's list of texts.
 * SetTutorialData resets the index and moves to the first text, and each press of Next goes
 * through MoveToNextTutorial until the list is used up. The completion callback is set by the
 * caller after ShowPanelTutorial returns, so the first text is shown before it exists. Start
 * handles just the slide-in and does not touch the texts.
 */
#include "startup/PanelTutorial.h"

#include <utility>

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "startup/TutorialAction.h"

namespace {
constexpr float kBoxSlideSeconds = 0.4f;
}

PanelTutorial* PanelTutorial::ShowPanelTutorial(std::shared_ptr<TutorialActionNPCSay> tutData) {
    PanelTutorial* panel = ShowPopup<PanelTutorial>(kTemplatePath);
    if (panel) panel->SetTutorialData(std::move(tutData));
    return panel;
}

void PanelTutorial::SetTutorialData(std::shared_ptr<TutorialActionNPCSay> tutData) {
    m_TutoritalData = std::move(tutData);
    // One before the first entry, because MoveToNextTutorial increments before it reads.
    m_TextIdx = -1;
    m_Closed = false;
    MoveToNextTutorial();
}

void PanelTutorial::MoveToNextTutorial() {
    if (!m_TutoritalData || m_Closed) return;
    ++m_TextIdx;
    const auto& texts = m_TutoritalData->m_LstText;
    // With two texts, index 0 and 1 are shown and the third call arrives with 2, which falls
    // through to the closing part. An empty list falls through at once.
    if (m_TextIdx < static_cast<int>(texts.size())) {
        if (m_TextTutorial) m_TextTutorial->SetText(texts[m_TextIdx]);
        return;
    }
    // Without a callback the box stays open with its last text, since nobody would carry the
    // tutorial on.
    if (!m_RunTextCompleteCb) return;
    // Closed before the callback, which may open the next step's box.
    m_Closed = true;
    engine::Destroy(sceneObject());
    // Called through a copy, so the running function outlives a change to the member.
    auto callback = m_RunTextCompleteCb;
    callback(m_TutoritalData->m_ActionID);
}

void PanelTutorial::Start() {
    BasePopup::Start();
    if (!m_GoBox || !m_GoPointHideBox) return;
    engine::Transform* box = m_GoBox->transform();
    // The template position is the slide's target, so it has to be read before the box is moved
    // away.
    const engine::Vec2 home = box->anchoredPosition();
    box->SetAnchoredPosition(m_GoPointHideBox->transform()->anchoredPosition());
    // OutBack runs slightly past the target and settles back. With the template's numbers the box
    // rises from y -200 to 130.
    engine::tween::AnchoredMove(box, home, kBoxSlideSeconds).SetEase(engine::Ease::OutBack);
}

void PanelTutorial::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // The whole screen is the box's while the helper speaks.
        FrameTemplates::FullScreenImage(b, engine::Color(0, 0, 0, 0));
        b.Add<PanelTutorial>();
        // These paths name the children built below, so renaming a child means changing its path
        // here too.
        b.Ref(&PanelTutorial::m_GoPointHideBox, "PointHideBox")
            .Ref(&PanelTutorial::m_GoBox, "Box")
            .Ref(&PanelTutorial::m_TextTutorial, "Box/TextTutorial")
            .Ref(&PanelTutorial::m_GoButtonNext, "Box/ButtonNext")
            .Ref(&PanelTutorial::m_ImageHelper, "Box/ImageHelper")
            .Ref(&PanelTutorial::m_SkeletonGraphic, "Box/SkeletonHelper");
        b.Child("PointHideBox", [](engine::TreeBuilder& p) {
            // Anchored to the bottom centre like Box, so the two anchored positions can be swapped
            // directly. Centred at -200, the 220 high box has its top at -90, below the screen's
            // edge.
            p.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, -200}, {10, 10});
        });
        b.Child("Box", [](engine::TreeBuilder& box) {
            box.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 130}, {900, 220});
            Faces::Add(box, Faces::kPanel, true);
            box.Child("ImageHelper", [](engine::TreeBuilder& h) {
                h.Rect({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {90, 60}, {160, 260});
                // The guide who speaks the tutorial's lines.
                h.Add<engine::Image>([](engine::Image& image) {
                    image.SetSprite(engine::Resources::TryLoad<engine::Sprite>("Images/Tutorial/helper"));
                    image.SetRaycastTarget(false);
                });
            });
            box.Child("SkeletonHelper", [](engine::TreeBuilder& s) {
                s.Rect({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {90, 60}, {160, 260});
                s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& g) { g.SetRaycastTarget(false); });
            });
            box.Child("TextTutorial", [](engine::TreeBuilder& t) {
                t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 10}, {640, 160});
                t.Add<engine::Text>([](engine::Text& text) { text.SetRaycastTarget(false); });
            });
            box.Child("ButtonNext", [](engine::TreeBuilder& n) {
                n.Rect({1, 0}, {1, 0}, {1, 0}, {-20, 20}, {140, 56});
                n.Add<engine::Image>().Add<engine::Button>();
            });
        });
        FrameTemplates::BindClick(b, "Box/ButtonNext", &PanelTutorial::ButtonNextClick);
    });
}
