// The next floor's difficulty: easy or hard (615 [0] or [1]).
#include "modes/labyrinth/PopupMFChooseDifficulty.h"

#include <string>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/TranslateController.h"
#include "modes/labyrinth/MFPopupTemplates.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

PopupMFChooseDifficulty* PopupMFChooseDifficulty::ShowUp() {
    return ShowPopup<PopupMFChooseDifficulty>(kTemplatePath);
}

// Both cards begin their slide together, 0.3 s long with an InCirc ease that gathers speed. The
// sound is asked for 0.2 s in, before the slide's time is up.
void PopupMFChooseDifficulty::Start() {
    BasePopup::Start();
    for (const auto& translate : {m_TranslateEasy, m_TranslateHard})
        if (translate) translate->MakeTranslate(kSlideSeconds, engine::Ease::InCirc);
    // The lambda captures nothing, so it doesn't depend on the popup still being there when the
    // delay ends.
    After(kSoundDelay, [] { SoundManager::GetInstance().PlaySound("_Sfx/window_bang"); });
}

void PopupMFChooseDifficulty::ButtonEasyClick() { Choose(0); }

void PopupMFChooseDifficulty::ButtonHardClick() { Choose(1); }

// m_CloseCb is read after ClosePopup, so this relies on the popup object outlasting that call.
void PopupMFChooseDifficulty::ButtonCloseClick() {
    ClosePopup();
    if (m_CloseCb) m_CloseCb();
}

// Passes type on unchanged, 0 from the easy button and 1 from the hard one, and closes at once
// without waiting for a reply. With no sender nothing goes out, yet the popup still closes.
// m_CloseCb takes no argument, so its owner can't tell from it whether a floor was chosen or the
// popup was just dismissed.
void PopupMFChooseDifficulty::Choose(int type) {
    if (auto sender = GameContext::GetIntance().dataSender) sender->MFAdvanceFloor(type);
    ClosePopup();
    if (m_CloseCb) m_CloseCb();
}

namespace {

// A card sliding from a marker below to its place.
void Card(engine::TreeBuilder& c, const std::string& name, float x) {
    using namespace DialogTemplates;
    // References are written as paths that include Content, while the children below are named
    // relative to it, hence the prefix.
    const std::string at = "Content/" + name;
    c.Child(name, [&](engine::TreeBuilder& card) {
        Centred(card, {x, 0}, {300, 420});
        Faces::Add(card, Faces::kCell, true);
        TextChild(card, "TextTitle", {0, 160}, {260, 40}, 28);
        ButtonChild(card, "Button", {0, -160}, {200, 56}, "Text");
    });
    // The two markers are siblings of the card, not its children, which would move along with it.
    // For CardEasy x is -180, so the slide runs from (-180, -700) to (-180, 0), where the card is
    // also built.
    c.Child(name + "Point1", [&](engine::TreeBuilder& p) { Centred(p, {x, -700}, {1, 1}); });
    c.Child(name + "Point2", [&](engine::TreeBuilder& p) { Centred(p, {x, 0}, {1, 1}); });
    c.Child(name + "Translate", [&](engine::TreeBuilder& t) {
        t.Add<TranslateController>();
        t.Ref(&TranslateController::m_GoTranslate, at)
            .Ref(&TranslateController::m_GoPoint1, at + "Point1")
            .Ref(&TranslateController::m_GoPoint2, at + "Point2");
    });
}

}  // namespace

void PopupMFChooseDifficulty::RegisterTemplate() {
    using namespace DialogTemplates;
    // The first lambda wires fields, clicks and captions by path, and the second builds the nodes
    // those paths name. A node renamed in one has to be renamed in the other.
    RegisterDialog<PopupMFChooseDifficulty>(
        kTemplatePath, {760, 520},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupMFChooseDifficulty::m_GoCardEasy, "Content/CardEasy")
                .Ref(&PopupMFChooseDifficulty::m_GoCardHard, "Content/CardHard")
                .Ref(&PopupMFChooseDifficulty::m_TranslateEasy, "Content/CardEasyTranslate")
                .Ref(&PopupMFChooseDifficulty::m_TranslateHard, "Content/CardHardTranslate");
            FrameTemplates::BindClick(b, "Content/CardEasy/Button",
                                      &PopupMFChooseDifficulty::ButtonEasyClick);
            FrameTemplates::BindClick(b, "Content/CardHard/Button",
                                      &PopupMFChooseDifficulty::ButtonHardClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupMFChooseDifficulty::ButtonCloseClick);
            MFPopupTemplates::Caption(b, "Content/TextTitle", "LBL_MF_DIFFICULTY_TITLE");
            MFPopupTemplates::Caption(b, "Content/CardEasy/TextTitle", "LBL_MF_EASY");
            MFPopupTemplates::Caption(b, "Content/CardHard/TextTitle", "LBL_MF_HARD");
            MFPopupTemplates::Caption(b, "Content/CardEasy/Button/Text", "LBL_MF_EASY");
            MFPopupTemplates::Caption(b, "Content/CardHard/Button/Text", "LBL_MF_HARD");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 230}, {600, 44}, 30);
            // Each card is 300 wide, so centres at -180 and 180 make them span -330 to -30 and 30
            // to 330, leaving a gap of 60 between them.
            Card(c, "CardEasy", -180);
            Card(c, "CardHard", 180);
            // Above the hard card's corner, clear of it.
            ButtonChild(c, "ButtonClose", {360, 240}, {56, 56});
        });
}
