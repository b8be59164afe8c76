#pragma once
// What the hero material slot and input share: the picture pair, the counter, the plus mark and the
// picker's answer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Types.h"

class HeroModel;

namespace MaterialWidgetParts {

inline constexpr float kCheckInterval = 0.3f;
inline constexpr engine::Color kCounterMet{1, 1, 1, 1};                                // #FFFFFF
inline constexpr engine::Color kCounterShort{236 / 255.f, 57 / 255.f, 57 / 255.f, 1};  // #EC3939
inline constexpr const char* kTooManyLog =
    "------ Error set fusing hero material, number hero put in more than need";

// Exactly one picture shows: the coloured one when full, the grey one otherwise.
inline void ShowFull(const engine::Ref<engine::Image>& coloured, const engine::Ref<engine::Image>& grey,
                     bool full) {
    if (coloured) coloured->sceneObject()->SetActive(full);
    if (grey) grey->sceneObject()->SetActive(!full);
}

// "placed/required", white when equal, red otherwise.
inline void SetCounter(const engine::Ref<engine::Text>& text, int numFillIn, int numRequire) {
    if (!text) return;
    text->SetText(std::to_string(numFillIn) + "/" + std::to_string(numRequire));
    text->SetColor(numFillIn == numRequire ? kCounterMet : kCounterShort);
}

inline void ShowPlus(const engine::Ref<engine::SceneObject>& plus, bool notFull) {
    if (plus) plus->SetActive(notFull);
}

// The ids of the picked heroes in the picker's order into ids; false, ids untouched and an error line
// when more than required were picked.
bool PickedIds(const std::vector<std::shared_ptr<HeroModel>>& heroes, int numRequire,
               std::vector<int64_t>& ids);

}  // namespace MaterialWidgetParts
