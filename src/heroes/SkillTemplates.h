#pragma once
// Builders of the skill widgets shared by the popups that list a hero's skills.
#include <string>

#include "engine/Types.h"

namespace engine {
class TreeBuilder;
}

namespace SkillTemplates {

// A ButtonSkillInfo named by the last segment of at (its path from the template root), with its
// on/off icons ("On", "Off") and legend mark ("Wild"); box (a path, may be empty) is its description box.
void SkillButtonChild(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position,
                      const std::string& box);
// A BoxSkillDesc at path at, hidden; a click on it hides it.
void SkillDescBoxChild(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position);
// A SkillInfor row at path at: icon, legend mark, name and detail texts.
void SkillInforChild(engine::TreeBuilder& parent, const std::string& at, engine::Vec2 position);

}  // namespace SkillTemplates
