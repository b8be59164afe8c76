#pragma once
// What both tier popups show: the preview of the next tier (reply 239) and the skill it unlocks.
#include "engine/Types.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ButtonSkillInfo;
class HeroModel;

namespace TierPreview {

inline constexpr int kReplyPreview = 239;

struct Texts {
    engine::Text* level = nullptr;
    engine::Text* attack = nullptr;
    engine::Text* hp = nullptr;
    engine::Text* armor = nullptr;
    engine::Text* speed = nullptr;
};

// Empties the new-value texts until the preview arrives.
void Clear(const Texts& texts);
// The level cap of the next tier and the reply's numbers [0] attack, [1] armour, [2] health, [3] speed;
// a reply without four numbers is logged and changes nothing.
void Show(const Texts& texts, const HeroModel& hero, const engine::Bytes* data);
// The first of the hero's skills that the next tier unlocks on the button, not greyed; the box hides
// when there is none. True when one is shown.
bool ShowSkillUnlock(HeroModel& hero, ButtonSkillInfo* button, engine::SceneObject* box);

}  // namespace TierPreview
