/*
 * Shows a group of heroes as heads with health bars. RegisterTemplate builds a fixed row of heads
 * with BuildHpHead and links each one into the lineup's list, so that ShowUp only has to hand the
 * hero models to that lineup. BuildHpHead is public and takes a path, so the same head can be
 * built in other templates.
 */
#include "modes/dungeon/PopupDungeonStageHero.h"

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroesLineup.h"
#include "modes/ModePictures.h"
#include "modes/dungeon/DungeonTemplates.h"
#include "state/cells/ItemCellTemplates.h"

namespace {
// Avoids a leading slash for a head at the root: an empty path gives "SliderHp", while
// "Content/HeroesLineup/Head0" gives "Content/HeroesLineup/Head0/SliderHp".
std::string Join(const std::string& at, const std::string& name) {
    return at.empty() ? name : at + "/" + name;
}
}  // namespace

// Extends the ordinary head view with two children and points the HeroHeadUI fields at them. The
// path must be that of node b itself, because the refs are looked up from the template root.
void PopupDungeonStageHero::BuildHpHead(engine::TreeBuilder& b, const std::string& at) {
    ItemCellTemplates::BuildHeroHeadView(b, at);
    b.Child("SliderHp", [&at](engine::TreeBuilder& s) {
        s.Rect({0, 0}, {1, 0}, {0.5f, 1}, {0, -2}, {0, 10});
        // With raycasts off the bar does not catch taps meant for the head; the veil below does
        // the same.
        s.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); }).Add<engine::Slider>();
        ModePictures::Bar(s, Join(at, "SliderHp"));
    });
    b.Child("GoDeath", [](engine::TreeBuilder& d) {
        d.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The death mark covers the whole head and starts hidden, so a fresh head looks alive.
        d.Active(false);
        d.Add<engine::Image>([](engine::Image& i) {
            i.SetRaycastTarget(false);
            Faces::Set(i, Faces::kVeil);
        });
    });
    b.Ref(&HeroHeadUI::m_SliderHp, Join(at, "SliderHp")).Ref(&HeroHeadUI::m_GoDeath, Join(at, "GoDeath"));
}

// Returns null if the popup did not open. An empty list is still passed on to the lineup.
PopupDungeonStageHero* PopupDungeonStageHero::ShowUp(
    const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel) {
    auto* popup = ShowPopup<PopupDungeonStageHero>(kTemplatePath);
    if (!popup) return nullptr;
    engine::Debug::Log("--------- Count hero dungeon stage: " + std::to_string(lstHeroModel.size()));
    if (popup->m_HeroesLineup) popup->m_HeroesLineup->SetLineup(lstHeroModel, true, true);
    return popup;
}

void PopupDungeonStageHero::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupDungeonStageHero>(
        kTemplatePath, {700, 300},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupDungeonStageHero::m_HeroesLineup, "Content/HeroesLineup");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupDungeonStageHero::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 110}, {500, 40}, 28);
            DungeonTemplates::Caption(c, "Content/TextTitle", "LBL_DUNGEON_STAGE_ENEMY");
            c.Child("HeroesLineup", [](engine::TreeBuilder& row) {
                Centred(row, {0, 0}, {640, 100});
                row.Add<HeroesLineup>();
                for (int i = 0; i < kHeads; ++i) {
                    const std::string name = "Head" + std::to_string(i);
                    const std::string at = "Content/HeroesLineup/" + name;
                    row.Child(name, [&](engine::TreeBuilder& h) {
                        // Heads sit 100 apart and are centred on the row: index 0 is at -250 and
                        // index 5 at 250. With a width of 86 that leaves gaps of 14. Changing
                        // kHeads needs a new start offset and row width.
                        Centred(h, {-250.f + 100.f * static_cast<float>(i), 0}, {86, 86});
                        BuildHpHead(h, at);
                    });
                    // Registers the head with the lineup found among its parents, which is how the
                    // lineup gets its heads in this template. Returning false reports that the
                    // lineup or the clickable is missing.
                    row.Link(at, [](engine::SceneObject* head) {
                        auto* lineup = head->FindInParents<HeroesLineup>();
                        auto* clickable = head->Get<HeroHeadClickable>();
                        if (!lineup || !clickable) return false;
                        lineup->m_LstGoHeroHead.emplace_back(clickable);
                        return true;
                    });
                }
            });
            ButtonChild(c, "ButtonClose", {320, 120}, {56, 56});
        });
}
