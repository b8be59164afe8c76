#pragma once
// The language picker: one row per client language, the stored one ticked. Closing with another
// language picked asks first; accepting stores it and then runs the caller's change callback.
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "frame/BasePopup.h"
#include "frame/ButtonLanguage.h"
#include "frame/Language.h"

namespace engine {
class Transform;
}

class PopupChangeLanguage : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupChangeLanguage";

    // Under the top canvas; null when the template is missing (logged).
    static PopupChangeLanguage* ShowUp(std::function<void()> langChangedCb = {});
    static void RegisterTemplate();

    void SetLanguageChangedCb(std::function<void()> cb) { _langChangedCb = std::move(cb); }
    // The base's start, then one row per language from the hidden template row.
    void Start() override;
    void LanguagePick(const LanguageInfo& info);
    void ButtonCloseClick();

    engine::Ref<engine::Transform> m_TfContainer;
    engine::Ref<ButtonLanguage> m_PrefabButtonLanguage;
    std::vector<engine::Ref<ButtonLanguage>> _listBtnLanguage;
    Language _languagePicked = Language::EN;
    Language _languageBeforeChanged = Language::EN;
    std::function<void()> _langChangedCb;

private:
    void TickPicked();
};
