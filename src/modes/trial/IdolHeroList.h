#pragma once
// The selection and the healing of the revival and healing idols: one design, two lists.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}
class GridPoolGroup;
class HeroModel;

namespace IdolHeroList {

using HeroList = std::vector<std::shared_ptr<HeroModel>>;
inline constexpr int kSelected = 1;
inline constexpr int kUnselected = -1;
inline constexpr int64_t kNoHero = -1;

// Every hero unmarked and no hero selected.
void ClearSelection(HeroList& list, int64_t& heroId);
// The clicked hero: a selected one is deselected, another becomes the only selection.
void Select(HeroList& list, int64_t& heroId, HeroModel& clicked);
// The server healed the selected hero: the toast, full health, moved from the list to the live trial
// scene's full-health list; the selection is cleared. Nothing for a hero no longer listed.
void Heal(HeroList& list, int64_t& heroId, const std::string& successKey);
// The list or the notice: the action button and the grid shown only with heroes.
void Draw(const HeroList& list, GridPoolGroup* grid, engine::SceneObject* button,
          engine::SceneObject* scrollView, engine::SceneObject* notifyNoHero);

}  // namespace IdolHeroList
