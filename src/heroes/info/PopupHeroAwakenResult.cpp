/*
 * Shows a hero's figures before and after an awakening in two matching columns. RegisterTemplate
 * describes the dialog: one function builds the children and the other binds them to the popup's
 * fields by path, so the two must agree on names. ShowUp opens a popup from that template and
 * passes both models to ShowAwakenInfo, which writes the numbers and hero heads. The popup keeps
 * no model, and both buttons lead to the same close handler.
 */
#include "heroes/info/PopupHeroAwakenResult.h"

#include <string>

#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/HeroHeadUI.h"
#include "shop/store/StoreTemplates.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"

namespace {
// Positions below are offsets from the centre of this area. The close button, 56 wide at x 290,
// ends at 318, just inside the half width of 320.
constexpr engine::Vec2 kContentSize{640, 520};
}  // namespace

PopupHeroAwakenResult* PopupHeroAwakenResult::ShowUp(std::shared_ptr<HeroModel> hmFrom,
                                                     std::shared_ptr<HeroModel> hmTo) {
    // The result may be null, and callers get that null back, so they must test it before use.
    auto* popup = ShowPopup<PopupHeroAwakenResult>(kTemplatePath);
    if (popup) popup->ShowAwakenInfo(std::move(hmFrom), std::move(hmTo));
    return popup;
}

// If either model is null nothing is written, not even the side that is present. The level row
// shows the cap that the star count allows, not the hero's current level.
void PopupHeroAwakenResult::ShowAwakenInfo(std::shared_ptr<HeroModel> hmFrom,
                                           std::shared_ptr<HeroModel> hmTo) {
    if (!hmFrom || !hmTo) return;
    // Takes int64_t so that the caps and the stats share one path, and skips a text that was not
    // bound.
    auto set = [](const engine::Ref<engine::Text>& text, int64_t value) {
        if (text) text->SetText(std::to_string(value));
    };
    set(m_TextLevelFrom, HeroModel::GetMaxLevelByStar(hmFrom->m_Star));
    set(m_TextLevelTo, HeroModel::GetMaxLevelByStar(hmTo->m_Star));
    set(m_TextHpFrom, hmFrom->mp_Hp);
    set(m_TextHpTo, hmTo->mp_Hp);
    set(m_TextAtkFrom, hmFrom->mp_Attack);
    set(m_TextAtkTo, hmTo->mp_Attack);
    set(m_TextArmorFrom, hmFrom->mp_Armor);
    set(m_TextArmorTo, hmTo->mp_Armor);
    // The heads get raw pointers. The shared pointers here last until this call returns, and the
    // popup keeps no copy of them.
    if (m_HeroHeadFrom) m_HeroHeadFrom->SetHeroModel(hmFrom.get(), false);
    if (m_HeroHeadTo) m_HeroHeadTo->SetHeroModel(hmTo.get(), false);
}

void PopupHeroAwakenResult::RegisterTemplate() {
    using namespace DialogTemplates;
    using StoreTemplates::Caption;
    RegisterDialog<PopupHeroAwakenResult>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupHeroAwakenResult::m_HeroHeadFrom, "Content/HeroHeadFrom")
                .Ref(&PopupHeroAwakenResult::m_HeroHeadTo, "Content/HeroHeadTo");
            // The short name yields both the row's path and its label key: "Atk" gives
            // Content/RowAtk/TextFrom and HERO_LBL_STAT_Atk. A new stat needs an entry here and
            // the same name in the row loop of the builder below.
            for (auto [from, to, name] :
                 {std::tuple{&PopupHeroAwakenResult::m_TextLevelFrom, &PopupHeroAwakenResult::m_TextLevelTo,
                             "Level"},
                  std::tuple{&PopupHeroAwakenResult::m_TextAtkFrom, &PopupHeroAwakenResult::m_TextAtkTo,
                             "Atk"},
                  std::tuple{&PopupHeroAwakenResult::m_TextHpFrom, &PopupHeroAwakenResult::m_TextHpTo, "Hp"},
                  std::tuple{&PopupHeroAwakenResult::m_TextArmorFrom, &PopupHeroAwakenResult::m_TextArmorTo,
                             "Armor"}}) {
                const std::string row = std::string("Content/Row") + name;
                b.Ref(from, row + "/TextFrom").Ref(to, row + "/TextTo");
                Caption(b, row + "/Label", std::string("HERO_LBL_STAT_") + name);
            }
            Caption(b, "Content/TextTitle", "HERO_LBL_AWAKEN_RESULT_TITLE");
            Caption(b, "Content/ButtonOk/Text", "HERO_BTN_OK");
            FrameTemplates::BindClick(b, "Content/ButtonOk", &PopupHeroAwakenResult::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupHeroAwakenResult::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 220}, {500, 40}, 30);
            // The init-captures copy name and x because a C++17 lambda cannot capture structured
            // bindings directly.
            for (auto [name, x] : {std::pair{"HeroHeadFrom", -150.f}, std::pair{"HeroHeadTo", 150.f}})
                c.Child(name, [name = name, x = x](engine::TreeBuilder& h) {
                    ItemCellTemplates::BuildHeroHeadView(h, std::string("Content/") + name);
                    Centred(h, {x, 120}, {130, 130});
                });
            int i = 0;
            for (const char* name : {"Level", "Atk", "Hp", "Armor"}) {
                // Rows go down from y 20 in steps of 46: 20, -26, -72, -118. With a height of 44
                // that leaves a gap of 2, and the last row ends at -140, above the OK button's top
                // edge at -180.
                const float y = 20.f - 46.f * static_cast<float>(i++);
                c.Child(std::string("Row") + name, [y](engine::TreeBuilder& row) {
                    Centred(row, {0, y}, {600, 44});
                    TextChild(row, "Label", {-210, 0}, {160, 40}, 22);
                    TextChild(row, "TextFrom", {-30, 0}, {160, 40}, 22);
                    TextChild(row, "TextTo", {170, 0}, {160, 40}, 22);
                });
            }
            ButtonChild(c, "ButtonOk", {0, -210}, {200, 60}, "Text");
            ButtonChild(c, "ButtonClose", {290, 230}, {56, 56});
        });
}
