/*
 * Registers the language group's template and keeps a single group alive: the first to awake takes
 * mInstance.
 */
#include "frame/texts/GroupI2Langs.h"

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/texts/LoadLanguageScript.h"

engine::Ref<GroupI2Langs> GroupI2Langs::mInstance;

void GroupI2Langs::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Add<GroupI2Langs>().Add<LoadLanguageScript>();
        // The empty path stands for the group's own object.
        b.Ref(&LoadLanguageScript::parrentLanguage, "");
    });
}

void GroupI2Langs::Awake() {
    if (mInstance && mInstance.get() != this) {
        engine::Destroy(sceneObject());
        // Leaves before mInstance is touched, so the first group stays registered.
        return;
    }
    mInstance = this;
    engine::DontDestroyOnLoad(sceneObject());
}
