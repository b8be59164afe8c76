#pragma once
// The hero list's sort menu: three sort buttons over a background that closes it. A sort button
// closes the menu, then hands its sort id to the list.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class TreeBuilder;
}  // namespace engine

class PanelHeroMenuSort : public engine::Behaviour {
public:
    static constexpr int SORT_BY_STAR = 1;
    static constexpr int SORT_BY_LEVEL = 2;
    static constexpr int SORT_BY_POWER = 3;

    // The menu as a child "PanelMenuSort" of b, hidden; path is b's path from the template root ("" or
    // "A/B/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void Show();
    void Hide();
    void ButtonBackgroundClick();
    void ButtonSortStarClick();
    void ButtonSortLevelClick();
    void ButtonSortPowerClick();

    std::function<void(int)> m_SortSelectedCb;
    // Captions the stored menu carries; the client leaves them as they are.
    engine::Ref<engine::Text> m_TextSortStar;
    engine::Ref<engine::Text> m_TextSortLevel;

private:
    void Select(int sortId);
};
