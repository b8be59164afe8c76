#pragma once
// The one live language group; it survives scene loads, and a second one removes itself.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class GroupI2Langs : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/GroupI2Langs";

    // Registers the group's stored template: a group carrying a LoadLanguageScript that puts the
    // sources under the group itself.
    static void RegisterTemplate();

    void Awake() override;

    static engine::Ref<GroupI2Langs> mInstance;
};
