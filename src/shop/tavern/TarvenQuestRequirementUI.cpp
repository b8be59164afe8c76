/*
 * Draws one requirement as an icon with an optional number and keeps the satisfied state in the
 * tick object itself. SetRequirement changes the icon and text but not the tick, so whoever reuses
 * a badge must also call SetRequirementSatisfied.
 */
#include "shop/tavern/TarvenQuestRequirementUI.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "shop/tavern/TarvenQuestStar.h"

// Sets the flag as well as the look, because IsSatisfied reads the tick.
void TarvenQuestRequirementUI::Awake() { SetRequirementSatisfied(false); }

void TarvenQuestRequirementUI::SetRequirement(const QuestRequirement& requirement) {
    m_QuestRequirement = requirement;
    std::string text;
    std::shared_ptr<const engine::Sprite> sprite;
    switch (requirement.m_RequirementType) {
        case QuestRequirement::REQUIREMENT_STAR:
            sprite = Utils::LoadSprite(TarvenQuestStar::kAtlas, "star");
            text = std::to_string(requirement.m_Star);
            break;
        case QuestRequirement::REQUIREMENT_FACTION:
            sprite = ResourceHelper::LoadFactionSprite(requirement.m_Faction, 0);
            break;
        case QuestRequirement::REQUIREMENT_CLASS:
            sprite = ResourceHelper::LoadClassSprite(requirement.m_HeroClass);
            break;
        // Besides the any-hero kind, this catches unknown kinds, which show the same icon although
        // IsHeroModelSatisfied refuses heroes for them.
        default:
            sprite = Utils::LoadSprite(TarvenQuestStar::kAtlas, "quest_any");
            break;
    }
    // Set even when empty, so a star count from an earlier requirement doesn't stay beside a
    // faction or class icon.
    if (m_TextItem) m_TextItem->SetText(text);
    if (m_ImageItem) {
        m_ImageItem->SetSprite(sprite);
        // Must follow SetSprite, since the size is taken from the sprite now shown.
        m_ImageItem->SetNativeSize();
    }
}

// Without a tick object the badge reads as unsatisfied, and setting it has no effect.
bool TarvenQuestRequirementUI::IsSatisfied() const { return m_GoCheck && m_GoCheck->activeSelf(); }

void TarvenQuestRequirementUI::SetRequirementSatisfied(bool satisfied) {
    if (m_GoCheck) m_GoCheck->SetActive(satisfied);
}

void TarvenQuestRequirementUI::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        Centred(b, {0, 0}, {80, 80});
        b.Add<TarvenQuestRequirementUI>();
        // These names must match the children created below.
        b.Ref(&TarvenQuestRequirementUI::m_ImageItem, "ImageItem")
            .Ref(&TarvenQuestRequirementUI::m_TextItem, "TextItem")
            .Ref(&TarvenQuestRequirementUI::m_GoCheck, "Check");
        ImageChild(b, "ImageItem", {0, 0}, {60, 60});
        TextChild(b, "TextItem", {0, -30}, {60, 24}, 20);
        b.Child("Check", [](engine::TreeBuilder& c) {
            Centred(c, {28, 28}, {28, 28});
            Faces::Add(c, Faces::kCheck);
        });
    });
}
