#pragma once
// A row of the language picker: flag, name and tick mark; a click passes the row's language on.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/texts/Language.h"

struct LanguageInfo {
    std::string m_Name;
    std::string m_PathFlag;  // built-in sprite path of the flag
    Language m_LanguageCode = Language::EN;
};

class ButtonLanguage : public engine::Behaviour {
public:
    // Keeps the row's language, shows its flag sprite and name.
    void SetData(const LanguageInfo& langInfo);
    const LanguageInfo& GetLanguageInfo() const { return _languageInfo; }
    void SetTicked(bool tickOn);
    // Bound to the row's button: passes the row's language to m_ClickCb when one is set.
    void OnClick();

    engine::Ref<engine::Image> m_ImageFlag;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::SceneObject> m_GoTick;
    std::function<void(const LanguageInfo&)> m_ClickCb;

private:
    LanguageInfo _languageInfo;
};
