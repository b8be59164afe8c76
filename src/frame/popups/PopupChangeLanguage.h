#pragma once
// The language picker: one row per client language, the stored one ticked. Closing with another
// language picked asks first; accepting stores it and then runs the caller's change callback.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/texts/ButtonLanguage.h"
#include "frame/texts/Language.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

class PopupChangeLanguage : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupChangeLanguage";
    static constexpr const char* kRowTemplatePath = "Prefabs/Common/ButtonLanguage";

    // Under the top canvas; null when the template is missing (logged).
    static PopupChangeLanguage* ShowUp(std::function<void()> langChangedCb = {});
    static void RegisterTemplate();

    void SetLanguageChangedCb(std::function<void()> cb) { _langChangedCb = std::move(cb); }
    // The base's start, then one row per language made from the row template.
    void Start() override;
    void LanguagePick(const LanguageInfo& info);
    void ButtonCloseClick();

    engine::Ref<engine::Transform> m_TfContainer;
    // The language row, made once per language (a stored template: rows are built, not copied, so
    // every row's references are its own).
    std::shared_ptr<const engine::Template> m_PrefabButtonLanguage;
    std::vector<engine::Ref<ButtonLanguage>> _listBtnLanguage;
    Language _languagePicked = Language::EN;
    Language _languageBeforeChanged = Language::EN;
    std::function<void()> _langChangedCb;

private:
    void TickPicked();
};
