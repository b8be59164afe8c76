/*
 * Edits one battle test record in a popup built anew by ShowUp and destroyed on close. Init copies
 * the record's values into the inputs, and nothing flows back until ChangeValue runs on Apply. The
 * record is shared with whoever opened the popup, so that holder sees applied values at once, and
 * the popup stays open afterwards.
 */
#include "tools/PopupHeroInforTest.h"

#include "engine/Debug.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "state/models/HeroModel.h"
#include "tools/BattleHeroTest.h"
#include "tools/PopupHeroStat.h"
#include "tools/TestEditorTemplates.h"

PopupHeroInforTest* PopupHeroInforTest::ShowUp(std::shared_ptr<BattleHeroTest> heroTest) {
    if (!heroTest) {
        engine::Debug::LogWarning("---- No hero selected for its record");
        return nullptr;
    }
    auto* popup = ShowPopup<PopupHeroInforTest>(kTemplatePath);
    if (!popup) return nullptr;
    // Must precede Init, which does nothing without a record.
    popup->m_HeroTest = std::move(heroTest);
    popup->Init();
    return popup;
}

void PopupHeroInforTest::Init() {
    if (!m_HeroTest) return;
    const auto model = PopupHeroStat::ModelOf(*m_HeroTest);
    if (m_HeroName) m_HeroName->SetText(PopupHeroStat::Label(*m_HeroTest, model->m_HeroName, " - "));
    TestEditorTemplates::Show(level.get(), m_HeroTest->star);
    PopupHeroStat::ShowStats(m_GoContent.get(), *m_HeroTest);
}

// The star is read first: if it is not a number, neither it nor the statistics are written. A
// later bad statistic keeps the star and the points before it.
void PopupHeroInforTest::ChangeValue() {
    if (!m_HeroTest) return;
    const auto star = TestEditorTemplates::NumberOf(level.get());
    if (!star) return;
    m_HeroTest->star = *star;
    PopupHeroStat::ReadStats(m_GoContent.get(), *m_HeroTest);
}

void PopupHeroInforTest::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupHeroInforTest::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupHeroInforTest>(
        kTemplatePath, {660, 520},
        [](engine::TreeBuilder& b) {
            // Paths start at the popup's root, while the second function builds the same objects
            // inside Content; a renamed child must change in both places.
            b.Ref(&PopupHeroInforTest::level, "Content/InputLevel")
                .Ref(&PopupHeroInforTest::m_HeroName, "Content/TextName");
            FrameTemplates::BindClick(b, "Content/ButtonOk", &PopupHeroInforTest::ChangeValue);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupHeroInforTest::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextName", {0, 220}, {560, 40}, 24);
            TestEditorTemplates::CaptionButton(c, "ButtonClose", {300, 220}, {48, 48}, "X");
            TestEditorTemplates::InputChild(c, "InputLevel", "Content/InputLevel", {0, 160}, {140, 48}, "Level");
            TestEditorTemplates::StatInputs(c, "Content", {0, -20});
            TestEditorTemplates::CaptionButton(c, "ButtonOk", {0, -220}, {200, 56}, "Apply");
        });
}
