/*
 * Hides its own object on start and offers button handlers that reset the request address, set the
 * language and resize a test text.
 */
#include "tools/GroupTestFont.h"

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/texts/LanguageSources.h"
#include "requests/DataSender.h"
#include "state/context/Constants.h"

void GroupTestFont::Start() {
    MonoEventHandler::Start();
    sceneObject()->SetActive(false);
}

void GroupTestFont::ButtonEnClick() {
    // Without a catalogue only the reset is skipped; the language is still set below.
    if (m_DataSender)
        m_DataSender->ResetUrlToMainNet();
    else
        engine::Debug::LogWarning("GroupTestFont: no request catalogue to reset");
    LanguageSources::SetCurrentLanguage("English");
    Constants::DEFAULT_LANGUAGE = Language::EN;
}

void GroupTestFont::ButtonViClick() { ButtonEnClick(); }

void GroupTestFont::ButtonSetSizeClick() {
    if (engine::Text* text = m_TextTest.get()) text->SetFontSize(kTestFontSize);
}
