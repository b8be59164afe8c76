/*
 * Lets the player pick a client language and applies the pick only when the picker is closed.
 * Start reads the stored language into both the picked and the before-change field and builds the
 * rows. A click on a row changes only the picked field and the ticks. ButtonCloseClick compares
 * the two fields to decide between closing at once and asking first.
 */
#include "frame/popups/PopupChangeLanguage.h"

#include <string>
#include <utility>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupMessage.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "state/context/Constants.h"

namespace {

constexpr const char* kFlagFolder = "Images/Common/";

// A value other than VI reads as EN.
const char* NameOf(Language language) { return language == Language::VI ? "VI" : "EN"; }

}  // namespace

PopupChangeLanguage* PopupChangeLanguage::ShowUp(std::function<void()> langChangedCb) {
    PopupChangeLanguage* popup = ShowPopup<PopupChangeLanguage>(kTemplatePath);
    if (popup) popup->SetLanguageChangedCb(std::move(langChangedCb));
    return popup;
}

void PopupChangeLanguage::Start() {
    BasePopup::Start();
    const std::vector<LanguageInfo> languages = {
        {"English", std::string(kFlagFolder) + "flag_english", Language::EN},
        {"Vietnamese", std::string(kFlagFolder) + "flag_viet", Language::VI},
    };
    const int current = SettingManager::GetClientLanguage(static_cast<int>(Constants::DEFAULT_LANGUAGE));
    // A stored value of 0 or less is ignored, and both fields keep their default, EN.
    if (current > 0) {
        _languagePicked = static_cast<Language>(current);
        _languageBeforeChanged = _languagePicked;
    }
    // Without a row template the picker stays open with no rows, and its close handler still
    // works.
    if (!m_PrefabButtonLanguage) return;
    engine::SceneObject* container = m_TfContainer ? m_TfContainer->sceneObject() : sceneObject();
    engine::Ref<PopupChangeLanguage> self(this);
    for (const LanguageInfo& info : languages) {
        engine::SceneObject* copy = engine::Instantiate(m_PrefabButtonLanguage, container);
        auto* button = copy ? copy->Get<ButtonLanguage>() : nullptr;
        if (!button) continue;
        button->SetData(info);
        button->SetTicked(info.m_LanguageCode == _languagePicked);
        // The row holds a checked reference to the picker, so a click that comes after the picker
        // is gone is ignored.
        button->m_ClickCb = [self](const LanguageInfo& picked) {
            if (self) self->LanguagePick(picked);
        };
        _listBtnLanguage.emplace_back(button);
    }
}

void PopupChangeLanguage::LanguagePick(const LanguageInfo& info) {
    engine::Debug::Log(std::string("-------- Change new language: ") + NameOf(info.m_LanguageCode));
    _languagePicked = info.m_LanguageCode;
    TickPicked();
}

void PopupChangeLanguage::TickPicked() {
    // Goes over all rows, so the row picked before loses its tick in the same pass.
    for (auto& button : _listBtnLanguage)
        if (button) button->SetTicked(button->GetLanguageInfo().m_LanguageCode == _languagePicked);
}

void PopupChangeLanguage::ButtonCloseClick() {
    // The comparison is with the language at opening: picking VI and then EN again, when EN was
    // stored, closes without a question.
    if (_languagePicked == _languageBeforeChanged) {
        ClosePopup();
        return;
    }
    engine::Ref<PopupChangeLanguage> self(this);
    PopupMessage* box = PopupMessage::ShowUp(
        I2LanguagesHelper::GetTranslation("MSG_CONFIRM_CHANGE_LANGUAGE"),
        I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
        [self] {
            if (!self) return;
            SettingManager::SaveClientLanguage(static_cast<int>(self->_languagePicked));
            // Taken first: closing may end the picker before the callback runs.
            auto changed = self->_langChangedCb;
            self->ClosePopup();
            if (changed) changed();
        },
        I2LanguagesHelper::GetTranslation("ACTION_NO"),
        [self] {
            // Declining closes the picker too, with nothing stored and the change callback not
            // run.
            if (self) self->ClosePopup();
        });
    if (box) box->ForceJumpSortingLayer(CanvasHelper::CANVASTOPMOST);
}
