/*
 * Runs a small import form: one button flips an option, another checks the typed season id. The
 * option lives in m_Select and m_NumToCheckArtifactAndAmulet, which change together, and the
 * import step reads the second of them for its log line. Neither step closes the popup; that is
 * left to the close button.
 */
#include "tools/PopupImportTopSeason.h"

#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "tools/TestEditorTemplates.h"

PopupImportTopSeason* PopupImportTopSeason::ShowUp() {
    return ShowPopup<PopupImportTopSeason>(kTemplatePath);
}

void PopupImportTopSeason::ButtonClickArtifactAndAmulet() {
    // A first click turns the starting pair 1 and 0 into -1 and 1 and hides the tick; the next
    // click restores it. After a click the number is thus 0 while the tick is shown.
    if (m_Select >= 1) {
        m_Select = -1;
        m_NumToCheckArtifactAndAmulet = 1;
    } else {
        m_Select = 1;
        m_NumToCheckArtifactAndAmulet = 0;
    }
    if (m_IconTick) m_IconTick->SetActive(m_Select >= 1);
}

void PopupImportTopSeason::ButtonClickImport() {
    const std::string text = m_InputField ? m_InputField->text() : std::string();
    // Empty text and an id below 1 bring a toast, text that is no number ends without one.
    if (text.empty()) {
        Toast::ShowToast(kToastEmpty);
        return;
    }
    const auto id = DialogTemplates::ParseNumber(text);
    if (!id) return;
    // Stored before the range check, so a refused 0 also stays in m_IdSeason.
    m_IdSeason = *id;
    if (m_IdSeason < 1) {
        Toast::ShowToast(kToastInvalid);
        return;
    }
    engine::Debug::Log(
        "======== ID SEASON: " + std::to_string(m_IdSeason) +
        " ================= ID NUM ARTIFACT: " + std::to_string(m_NumToCheckArtifactAndAmulet));
}

void PopupImportTopSeason::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupImportTopSeason>(
        kTemplatePath, {640, 360},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupImportTopSeason::m_InputField, "Content/InputSeason")
                .Ref(&PopupImportTopSeason::m_IconTick, "Content/ButtonArtifactAndAmulet/Tick");
            FrameTemplates::BindClick(b, "Content/ButtonArtifactAndAmulet",
                                      &PopupImportTopSeason::ButtonClickArtifactAndAmulet);
            FrameTemplates::BindClick(b, "Content/ButtonImport", &PopupImportTopSeason::ButtonClickImport);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupImportTopSeason::ButtonCloseClick);
            TestEditorTemplates::FixedCaption(b, "Content/ButtonImport", "Import");
            TestEditorTemplates::FixedCaption(b, "Content/ButtonClose", "X", 28);
        },
        [](engine::TreeBuilder& c) {
            c.Child("InputSeason", [](engine::TreeBuilder& in) {
                Centred(in, {0, 60}, {400, 60});
                in.Add<engine::Image>().Add<engine::InputField>([](engine::InputField& f) {
                    // Limits typing to whole numbers, yet ButtonClickImport still tests the text
                    // itself.
                    f.SetContentType(engine::InputField::ContentType::IntegerNumber);
                });
                TextChild(in, "Text", {0, 0}, {390, 56}, 26);
                // The path starts at the popup's root, not at the field, although the child is
                // added to the field just above.
                in.Ref(&engine::InputField::textComponent, "Content/InputSeason/Text");
            });
            c.Child("ButtonArtifactAndAmulet", [](engine::TreeBuilder& bt) {
                Centred(bt, {-200, -40}, {56, 56});
                bt.Add<engine::Image>().Add<engine::Button>();
                ImageChild(bt, "Tick", {0, 0}, {48, 48});
            });
            ButtonChild(c, "ButtonImport", {0, -130}, {220, 72}, "TextImport");
            ButtonChild(c, "ButtonClose", {290, 150}, {56, 56});
        });
}
