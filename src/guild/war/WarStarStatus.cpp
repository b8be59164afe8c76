/*
 * Shows a number of won stars by switching marker objects on and off. BuildChild creates the row
 * with its markers, Awake collects them by name and SetStarWin toggles them by list position.
 */
#include "guild/war/WarStarStatus.h"

#include <algorithm>
#include <string>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"

void WarStarStatus::Awake() {
    if (!m_ListStar.empty()) return;
    for (int i = 0; i < kStars; ++i)
        if (engine::SceneObject* star = sceneObject()->FindChild("Star" + std::to_string(i)))
            m_ListStar.emplace_back(star);
}

void WarStarStatus::SetStarWin(int numStarWin) {
    // Out-of-range counts are limited to the markers present: with three markers, 5 shows all
    // three and -1 shows none.
    const int shown = std::clamp(numStarWin, 0, static_cast<int>(m_ListStar.size()));
    for (size_t i = 0; i < m_ListStar.size(); ++i)
        if (m_ListStar[i]) m_ListStar[i]->SetActive(static_cast<int>(i) < shown);
}

void WarStarStatus::BuildChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position) {
    parent.Child(name, [position](engine::TreeBuilder& row) {
        DialogTemplates::Centred(row, position, {96, 30});
        row.Add<WarStarStatus>();
        for (int i = 0; i < kStars; ++i) {
            const std::string star = "Star" + std::to_string(i);
            row.Child(star, [i](engine::TreeBuilder& s) {
                // Markers are 28 wide at x = -32, 0 and 32, which leaves gaps of 4.
                DialogTemplates::Centred(s, {static_cast<float>(-32 + 32 * i), 0}, {28, 28});
                Faces::Add(s, Faces::kStar);
            });
        }
    });
}
