#pragma once
// Puts the client's language sources in place once per run: on Start it copies the stored template
// of each listed source under parrentLanguage (a missing one is skipped silently), then marks the
// languages ready (Constants::IsInitLanguage).
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

class LoadLanguageScript : public engine::Behaviour {
public:
    // Every language source the client puts in place, in lookup order: the first source with a key
    // gives its text.
    static const std::vector<std::string>& SourceNames();

    // Fills lstStringPrefab with SourceNames().
    LoadLanguageScript();

    void Start() override;

    engine::Ref<engine::SceneObject> parrentLanguage;
    std::vector<std::string> lstStringPrefab;
};
