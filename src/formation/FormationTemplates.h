#pragma once
// Every built-in template of the line-up and pet screens, put in place once at start.
namespace FormationTemplates {

void RegisterAll();

}  // namespace FormationTemplates
