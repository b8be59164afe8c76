/*
 * Fills the next-tier texts and the unlocked-skill box for the popups that pass in their widgets;
 * it keeps no state of its own. Null widgets are skipped, so a popup may lack some of them.
 */
#include "heroes/info/TierPreview.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/SkillInfo.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "state/models/HeroModel.h"

namespace TierPreview {

namespace {
void Set(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void Clear(const Texts& texts) {
    for (engine::Text* text : {texts.level, texts.attack, texts.hp, texts.armor, texts.speed}) Set(text, "");
}

void Show(const Texts& texts, const HeroModel& hero, const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply || reply->aLong().size() < 4) {
        engine::Debug::LogError("------ Tier preview without its four numbers");
        return;
    }
    const auto& n = reply->aLong();
    // The level cap is computed locally and not taken from the reply: a hero of tier 2 shows the
    // cap of tier 3. The model must therefore still hold the tier before the step.
    Set(texts.level, std::to_string(HeroModel::GetMaxLevelByTier(hero.m_Tier + 1)));
    Set(texts.attack, std::to_string(n[0]));
    Set(texts.armor, std::to_string(n[1]));
    Set(texts.hp, std::to_string(n[2]));
    Set(texts.speed, std::to_string(n[3]));
}

bool ShowSkillUnlock(HeroModel& hero, ButtonSkillInfo* button, engine::SceneObject* box) {
    for (const auto& skill : SkillInfo::LoadHeroSkills(hero)) {
        // Null entries are skipped, and the order of LoadHeroSkills decides which skill wins if
        // several unlock.
        if (!skill || !skill->IsSkillUnlockForNewTier(hero.m_Star, hero.m_Tier + 1)) continue;
        if (box) box->SetActive(true);
        if (button) button->SetSkillInfo(*skill, false);
        return true;
    }
    if (box) box->SetActive(false);
    return false;
}

}  // namespace TierPreview
