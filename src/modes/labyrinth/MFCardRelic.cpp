// A relic card: back, turning over, resting and selected.
#include "modes/labyrinth/MFCardRelic.h"

#include <utility>

#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/TranslateController.h"
#include "frame/widgets/SpineObject.h"
#include "modes/labyrinth/MFPopupTemplates.h"
#include "modes/labyrinth/MFRelicView.h"

void MFCardRelic::Awake() {
    if (m_SpineCard) m_SpineCard->LoadSpine(kCardSpine);
}

// Only the Image component is switched off, not its object, so the contents under the front can
// still show.
void MFCardRelic::Start() {
    // The front's own picture is only a placeholder for the layout.
    if (m_GoCardFront)
        if (auto* image = m_GoCardFront->Get<engine::Image>()) image->SetEnabled(false);
}

void MFCardRelic::ShowCardBack() {
    if (m_GoCardBack) m_GoCardBack->SetActive(true);
    if (m_GoCardFront) m_GoCardFront->SetActive(false);
}

// Goes straight to the opened look, with no turning animation and no waits: contents and texts
// show at once and the spine starts in its opened loop.
void MFCardRelic::ShowCardFont(std::shared_ptr<MFRelicInfo> relicInfo) {
    if (m_GoCardBack) m_GoCardBack->SetActive(false);
    if (m_GoCardFront) m_GoCardFront->SetActive(true);
    SetRelicInfo(std::move(relicInfo));
    if (m_GroupContents) m_GroupContents->SetActive(true);
    ShowTexts(true);
    if (m_SpineCard) m_SpineCard->PlayAnimationLoop("Loop_opened");
}

// The front opens in stages: the spine turns first with contents and texts hidden, the contents
// appear after 0.5 seconds, and the texts 0.3 seconds later, at about 0.8 in all.
void MFCardRelic::PlayOpenCard(std::shared_ptr<MFRelicInfo> relicInfo) {
    if (m_GoCardBack) m_GoCardBack->SetActive(false);
    if (m_GoCardFront) m_GoCardFront->SetActive(true);
    SetRelicInfo(std::move(relicInfo));
    if (m_GroupContents) m_GroupContents->SetActive(false);
    ShowTexts(false);
    PlayNextFrame("Open", "Loop_opened");
    // The waits can outlast the card, so the callbacks hold a Ref and test it before touching any
    // part.
    engine::Ref<MFCardRelic> self(this);
    After(kContentsDelay, [self] {
        if (!self) return;
        if (self->m_GroupContents) self->m_GroupContents->SetActive(true);
        if (self->m_ImageQuality) {
            engine::Transform* t = self->m_ImageQuality->transform();
            const engine::Vec3 s = t->localScale();
            // The quality picture starts a fifth too wide and settles back to a width scale of 1;
            // y and z keep the scale they had.
            t->SetLocalScale({1.2f, s.y, s.z});
            engine::tween::Scale(t, engine::Vec3{1.f, s.y, s.z}, 0.5f).SetEase(engine::Ease::OutBack);
        }
        if (self->m_ImageRelic) {
            // Alpha has to start at 0 for the fade to be seen. It ends after 0.2 seconds, before
            // the texts come at 0.3.
            self->m_ImageRelic->SetAlpha(0);
            engine::tween::Fade(self->m_ImageRelic.get(), 1.f, 0.2f).SetEase(engine::Ease::Linear);
        }
        self->After(kTextsDelay, [self] {
            if (self) self->ShowTexts(true);
        });
    });
}

// Takes back what PlaySelectCard did: the spine returns to its opened loop and the contents go
// back to their first point without a timed move.
void MFCardRelic::ResumeOpenState() {
    if (m_SpineCard) m_SpineCard->PlayAnimationLoop("Loop_opened");
    if (m_MoveContent) m_MoveContent->SetToPoint1();
}

void MFCardRelic::PlaySelectCard() {
    PlayNextFrame("Tap", "Loop");
    if (m_MoveContent) m_MoveContent->MakeTranslate(kSelectSeconds, engine::Ease::Linear);
}

// The card only reports its id; whoever set the callback decides whether it becomes selected.
void MFCardRelic::OnClick() {
    engine::Debug::Log("-------- On click card");
    if (m_OnCardClick) m_OnCardClick(m_CardId);
}

void MFCardRelic::ShowTexts(bool show) {
    if (m_TextName) m_TextName->sceneObject()->SetActive(show);
    if (m_TextDesc) m_TextDesc->sceneObject()->SetActive(show);
}

void MFCardRelic::PlayNextFrame(const char* once, const char* loop) {
    engine::Ref<MFCardRelic> self(this);
    // The two names are captured as pointers, not copied, so they must outlive the wait; the
    // string literals passed by the callers do.
    After(0, [self, once, loop] {
        if (self && self->m_SpineCard) self->m_SpineCard->PlayAnimationOnce(once, loop);
    });
}

void MFCardRelic::Build(engine::TreeBuilder& b, const std::string& at) {
    // The root's image is fully transparent: it draws nothing but gives the button an area to be
    // tapped.
    b.Add<engine::Image>([](engine::Image& image) { image.SetColor({1, 1, 1, 0}); }).Add<engine::Button>();
    b.Add<MFCardRelic>();
    // References are given as paths from the template root, hence the join with at. Renaming a
    // child below means changing its path here too.
    b.Ref(&MFCardRelic::m_GoCardBack, MFPopupTemplates::Join(at, "Back"))
        .Ref(&MFCardRelic::m_SpineCard, MFPopupTemplates::Join(at, "Spine"))
        .Ref(&MFCardRelic::m_MoveContent, MFPopupTemplates::Join(at, "MoveContent"))
        .Ref(&MFCardRelic::m_GoCardFront, MFPopupTemplates::Join(at, "Front"))
        .Ref(&MFCardRelic::m_GroupContents, MFPopupTemplates::Join(at, "Front/Contents"));
    b.Child("Spine", [&](engine::TreeBuilder& s) {
        s.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        s.Add<engine::CanvasSkeleton>().Add<SpineObject>();
        s.Ref(&SpineObject::m_SkeletonGraphic, MFPopupTemplates::Join(at, "Spine"));
    });
    // No child added in this method is named Front, so the references to Front and Front/Contents
    // rely on the parts built here.
    MFRelicView::BuildParts(b, at);
    b.Child("Back", [](engine::TreeBuilder& k) {
        k.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Face down: the relic card's back.
        k.Add<engine::Image>([](engine::Image& image) {
            image.SetSprite(engine::Resources::TryLoad<engine::Sprite>(MFRelicView::kCardBackPicture));
            // The back covers the whole card; with raycasts off it leaves the tap to the root's
            // button.
            image.SetRaycastTarget(false);
        });
    });
    b.Child("Point1", [](engine::TreeBuilder& p) { DialogTemplates::Centred(p, {0, 0}, {1, 1}); });
    // Point2 lies 20 above Point1, which sets how far the contents rise when the card is selected.
    b.Child("Point2", [](engine::TreeBuilder& p) { DialogTemplates::Centred(p, {0, 20}, {1, 1}); });
    // The mover sits on a node of its own and shifts only Front/Contents, so the spine and the
    // back stay in place.
    b.Child("MoveContent", [&](engine::TreeBuilder& m) {
        m.Add<TranslateController>();
        m.Ref(&TranslateController::m_GoTranslate, MFPopupTemplates::Join(at, "Front/Contents"))
            .Ref(&TranslateController::m_GoPoint1, MFPopupTemplates::Join(at, "Point1"))
            .Ref(&TranslateController::m_GoPoint2, MFPopupTemplates::Join(at, "Point2"));
    });
    FrameTemplates::BindClick(b, at, &MFCardRelic::OnClick);
}

void MFCardRelic::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        DialogTemplates::Centred(b, {0, 0}, {240, 380});
        // An empty path makes the template's root the card itself; a card nested in a larger
        // template passes its own path instead.
        Build(b, "");
    });
}
