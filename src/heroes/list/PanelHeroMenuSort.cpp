/*
 * Drives a sort menu that starts hidden and sits inside another template. Build lays out the nodes
 * and ties their clicks to the handlers; Show makes the menu visible, and a press on the
 * background hides it again. The three sort handlers meet in Select, which reports the choice
 * through m_SortSelectedCb, a callback the owner sets.
 */
#include "heroes/list/PanelHeroMenuSort.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"

void PanelHeroMenuSort::Show() { sceneObject()->SetActive(true); }

void PanelHeroMenuSort::Hide() { sceneObject()->SetActive(false); }

void PanelHeroMenuSort::ButtonBackgroundClick() { Hide(); }

void PanelHeroMenuSort::ButtonSortStarClick() { Select(SORT_BY_STAR); }

void PanelHeroMenuSort::ButtonSortLevelClick() { Select(SORT_BY_LEVEL); }

void PanelHeroMenuSort::ButtonSortPowerClick() { Select(SORT_BY_POWER); }

// The ids are this menu's own numbering and differ from the SORT_ constants of the hero list
// scene: 2 is level here but star there, so the receiver has to translate them. With no callback
// set, the menu just closes.
void PanelHeroMenuSort::Select(int sortId) {
    Hide();
    if (m_SortSelectedCb) m_SortSelectedCb(sortId);
}

void PanelHeroMenuSort::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    // Clicks and references are bound by full path, so the names must match the children made
    // below: with path "A/B/" the star button is "A/B/PanelMenuSort/Box/ButtonSortStar".
    const std::string at = path + "PanelMenuSort";
    b.Child("PanelMenuSort", [&](engine::TreeBuilder& menu) {
        // A press anywhere outside the buttons lands on the background.
        FrameTemplates::FullScreenImage(menu, {0, 0, 0, 0.3f});
        menu.Active(false).Add<engine::Button>().Add<PanelHeroMenuSort>();
        menu.Ref(&PanelHeroMenuSort::m_TextSortStar, at + "/Box/ButtonSortStar/Text")
            .Ref(&PanelHeroMenuSort::m_TextSortLevel, at + "/Box/ButtonSortLevel/Text");
        FrameTemplates::BindClick(menu, at, &PanelHeroMenuSort::ButtonBackgroundClick);
        FrameTemplates::BindClick(menu, at + "/Box/ButtonSortStar", &PanelHeroMenuSort::ButtonSortStarClick);
        FrameTemplates::BindClick(menu, at + "/Box/ButtonSortLevel",
                                  &PanelHeroMenuSort::ButtonSortLevelClick);
        FrameTemplates::BindClick(menu, at + "/Box/ButtonSortPower",
                                  &PanelHeroMenuSort::ButtonSortPowerClick);
        menu.Child("Box", [](engine::TreeBuilder& box) {
            Centred(box, {420, 120}, {200, 220});
            Faces::Add(box, Faces::kPanel, true);
            ButtonChild(box, "ButtonSortStar", {0, 65}, {180, 56}, "Text");
            ButtonChild(box, "ButtonSortLevel", {0, 0}, {180, 56}, "Text");
            ButtonChild(box, "ButtonSortPower", {0, -65}, {180, 56}, "Text");
        });
    });
}
