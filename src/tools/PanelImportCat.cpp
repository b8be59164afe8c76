/*
 * Takes a typed list of ids, compares its length with the room left in the roster, and passes the
 * text on when the button is pressed. Each edit runs through OnTextChanged to Refresh, which
 * writes the counter and calls EnableButton to choose what the next click does. The roster figures
 * are read afresh from StaticData each time, so the counter follows changes made while the popup
 * is open. The ids themselves are not parsed here; cbContent receives the raw text.
 */
#include "tools/PanelImportCat.h"

#include <algorithm>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "state/context/StaticData.h"
#include "tools/HeroBattleToolData.h"
#include "tools/TestEditorTemplates.h"

namespace {

// Gives null both when there is no tool battle and when its status is not set, so callers need a
// single check.
const HeroBattleToolStatus* Status() {
    return StaticData::m_ToolBattle ? StaticData::m_ToolBattle->mStatus.get() : nullptr;
}

}  // namespace

PanelImportCat* PanelImportCat::ShowUp() { return ShowPopup<PanelImportCat>(kTemplatePath); }

void PanelImportCat::Awake() {
    BasePopup::Awake();
    if (input) {
        // Cleared without notifying, so that the opening state comes from Refresh(0, true) and not
        // from a change event.
        input->SetTextWithoutNotify("");
        engine::Ref<PanelImportCat> self(this);
        input->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnTextChanged(text);
        });
    }
    Refresh(0, true);
}

void PanelImportCat::OnTextChanged(const std::string& text) {
    content = text;
    // Pieces are counted by their commas: "12,15,20" has two commas and counts as 3. Nothing
    // checks whether a piece is a valid id.
    Refresh(static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1, false);
}

void PanelImportCat::Refresh(int typed, bool opening) {
    const HeroBattleToolStatus* status = Status();
    m_HasStatus = status != nullptr;
    if (!status) {
        engine::Debug::LogError("----- Import cats before the roster status arrived");
        if (numberHero) numberHero->SetText("?/?");
        EnableButton(false);
        return;
    }
    const int after = typed + status->NumberHero();
    if (numberHero) numberHero->SetText(std::to_string(after) + "/" + std::to_string(status->MaxHero()));
    // On opening a full roster has no room; a typed text may fill it exactly.
    EnableButton(opening ? status->NumberHero() < status->MaxHero() : status->MaxHero() >= after);
}

void PanelImportCat::EnableButton(bool enableBtn) {
    if (!ButtonImport) return;
    // Refresh comes here on every edit, so the old listener must go first. Otherwise one click
    // would run the handlers of all earlier states.
    ButtonImport->onClick.RemoveAllListeners();
    engine::Ref<PanelImportCat> self(this);
    ButtonImport->onClick.AddListener([self, enableBtn] {
        if (!self) return;
        // The disabled button still takes clicks, because its click explains the refusal with a
        // toast.
        if (enableBtn)
            self->ImportCats();
        else
            self->ShowToast();
    });
    if (auto* image = ButtonImport->sceneObject()->Get<engine::Image>())
        image->SetMaterial(enableBtn ? nullptr : ResourceHelper::LoadMaterialGray());
}

void PanelImportCat::ShowToast() {
    const HeroBattleToolStatus* status = Status();
    if (!status) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation(kToastNoStatus));
        return;
    }
    Toast::ShowToast(
        I2LanguagesHelper::GetTranslationFormat(kToastLimit, {std::to_string(status->MaxHero())}));
}

void PanelImportCat::ImportCats() {
    // The text is handed over before the popup closes, and without a callback the popup just
    // closes.
    if (cbContent) cbContent(content);
    ClosePopup();
}

void PanelImportCat::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PanelImportCat>(
        kTemplatePath, {640, 360},
        [](engine::TreeBuilder& b) {
            b.Ref(&PanelImportCat::input, "Content/InputIds")
                .Ref(&PanelImportCat::numberHero, "Content/TextNumberHero")
                .Ref(&PanelImportCat::ButtonImport, "Content/ButtonImport");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PanelImportCat::ButtonCloseClick);
            TestEditorTemplates::FixedCaption(b, "Content/ButtonImport", "Import");
            TestEditorTemplates::FixedCaption(b, "Content/ButtonClose", "X", 28);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextNumberHero", {0, 130}, {560, 44}, 30);
            c.Child("InputIds", [](engine::TreeBuilder& in) {
                in.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {560, 140});
                in.Add<engine::Image>().Add<engine::InputField>();
                TextChild(in, "Text", {0, 0}, {540, 130}, 24);
                // The path is written from the dialog's root, although this builder stands at
                // InputIds.
                in.Ref(&engine::InputField::textComponent, "Content/InputIds/Text");
            });
            ButtonChild(c, "ButtonImport", {0, -130}, {220, 72}, "TextImport");
            ButtonChild(c, "ButtonClose", {290, 150}, {56, 56});
        });
}
