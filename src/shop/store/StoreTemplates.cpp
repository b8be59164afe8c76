/*
 * Builds the object trees of the store screens in code and registers them under their template
 * paths. The small helpers place children around their parent's centre; the Register functions
 * then tie those children to component fields (Ref, Link) and to handlers (BindClick). These ties
 * go by path from the template root, so a child renamed in a builder must be renamed in its paths
 * too. RegisterAll is the entry that runs the whole set.
 */
#include "shop/store/StoreTemplates.h"

#include <string>
#include <tuple>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "shop/store/ItemIAP.h"
#include "shop/store/PanelBenefit.h"
#include "shop/store/PanelLoadStoreProducts.h"
#include "shop/store/PanelStore.h"
#include "shop/store/PopupBenefitPelk.h"
#include "shop/store/PopupFirstPurchase.h"
#include "shop/store/PopupNap.h"
#include "shop/store/PopupShopFish.h"
#include "shop/store/PopupStoreAndBenefit.h"

namespace StoreTemplates {

namespace {

using DialogTemplates::ButtonChild;
using DialogTemplates::Centred;
using DialogTemplates::ImageChild;
using DialogTemplates::TextChild;
using engine::TreeBuilder;

// An object with a place and a size but nothing drawn in it, which gives code one thing to switch
// on and off. The callback captures by value, so it doesn't depend on the caller's strings staying
// alive.
void Holder(TreeBuilder& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    parent.Child(name, [=](TreeBuilder& h) { Centred(h, position, size); });
}

// Objects put under the row are placed side by side by its layout group, so they need no position
// of their own.
void Row(TreeBuilder& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
         float spacing) {
    parent.Child(name, [=](TreeBuilder& r) {
        Centred(r, position, size);
        r.Add<engine::HorizontalLayoutGroup>(
            [spacing](engine::HorizontalLayoutGroup& g) { g.SetSpacing(spacing); });
    });
}

// Positions are offsets from the centre of a 200 by 300 cell with y upwards: the title at 130 is
// near the top edge (150), the buy button at -110 near the bottom.
void RegisterItemIAP() {
    engine::Templates::Register(ItemIAP::kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {200, 300});
        Faces::Add(b, Faces::kCell, true);
        b.Add<ItemIAP>();
        ImageChild(b, "Icon", {0, 60}, {120, 120});
        TextChild(b, "TextValue", {0, -20}, {180, 30}, 24);
        TextChild(b, "TextExpVip", {0, -50}, {180, 26}, 18);
        // The title keeps clear of the info button at the top right corner.
        TextChild(b, "TextTitleFirstTimes", {-30, 130}, {130, 26}, 18);
        // Both panels take the same place in the cell, over the value text as well, so with both
        // active their texts would overlap. Which of them shows is not settled here.
        for (const char* panel : {"PanelWeek", "PanelMonth"}) {
            // The std::string makes this a comparison of the text; two const char* would compare
            // addresses.
            const bool week = std::string(panel) == "PanelWeek";
            b.Child(panel, [week](TreeBuilder& p) {
                Centred(p, {0, -20}, {180, 60});
                TextChild(p, week ? "TextBonusWeek" : "TextBonusMonth", {0, -10}, {180, 26}, 20);
                TextChild(p, week ? "TextTitleWeek" : "TextTitleMonthly", {0, 15}, {180, 26}, 18);
            });
        }
        ButtonChild(b, "ButtonBuy", {0, -110}, {170, 50}, "TextPrice");
        // Spans x from 36 to 96, while the title, 130 wide around -30, ends at 35. Widening either
        // one makes them overlap.
        ButtonChild(b, "ButtonInfo", {66, 130}, {60, 32}, "TextInfo");
        Caption(b, "ButtonInfo/TextInfo", "LBL_STORE_INFO", 16);
        b.Ref(&ItemIAP::img_Icon, "Icon")
            .Ref(&ItemIAP::txt_Value, "TextValue")
            .Ref(&ItemIAP::txt_ExpVip, "TextExpVip")
            .Ref(&ItemIAP::txt_TitleFirsTimes, "TextTitleFirstTimes")
            .Ref(&ItemIAP::txt_BonusWeek, "PanelWeek/TextBonusWeek")
            .Ref(&ItemIAP::txt_TitleWeek, "PanelWeek/TextTitleWeek")
            .Ref(&ItemIAP::txt_BonusMonth, "PanelMonth/TextBonusMonth")
            .Ref(&ItemIAP::txt_TitleMonthly, "PanelMonth/TextTitleMonthly")
            .Ref(&ItemIAP::txt_Price, "ButtonBuy/TextPrice")
            .Ref(&ItemIAP::m_PanelWeek, "PanelWeek")
            .Ref(&ItemIAP::m_PanelMonth, "PanelMonth")
            .Ref(&ItemIAP::m_InfoButton, "ButtonInfo");
        FrameTemplates::BindClick(b, "ButtonBuy", &ItemIAP::ItemClick);
        FrameTemplates::BindClick(b, "ButtonInfo", &ItemIAP::InfoClick);
    });
}

void StorePanel(TreeBuilder& content) {
    content.Child("PanelStore", [](TreeBuilder& s) {
        Centred(s, {0, 40}, {1000, 320});
        s.Add<PanelStore>();
        // Room for four cells of 200 with gaps of 10 (830 of 980); five would need 1040.
        Row(s, "Items", {0, 0}, {980, 300}, 10);
        // Counted from the dialog's root although it is called on s, so the panel has to be built
        // under a child named Content.
        s.Ref(&PanelStore::panelItemIAP, "Content/PanelStore/Items");
    });
}

// The columns are laid out not to touch: the text reaches 210 from the centre, the reward groups
// run from 220 to 420 and the arrows start at 432. A wider column needs its neighbours moved.
void BenefitPanel(TreeBuilder& content) {
    content.Child("PanelBenefit", [](TreeBuilder& p) {
        Centred(p, {0, -200}, {1000, 200});
        p.Add<PanelBenefit>();
        // The prefix from the dialog's root, shared by the refs and clicks below; it must follow
        // the panel's name.
        const std::string at = "Content/PanelBenefit/";
        TextChild(p, "TextLevel", {0, 80}, {200, 30}, 24);
        // Both tuples must deduce to the same type for the braced list to compile, hence the float
        // suffix on both positions.
        for (auto [name, x, face] : {std::tuple{"ButtonPrev", -460.f, Faces::kArrowLeft},
                                     std::tuple{"ButtonNext", 460.f, Faces::kArrowRight}}) {
            // The bindings are copied into new captures because C++17 does not let a lambda
            // capture a structured binding directly.
            p.Child(name, [x = x, face = face](TreeBuilder& button) {
                Centred(button, {x, 0}, {56, 80});
                // The arrow is the whole button: its tap area draws nothing.
                button.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                button.Add<engine::Button>();
                button.Child("Icon", [face](TreeBuilder& icon) {
                    Centred(icon, {0, 0}, {40, 40});
                    Faces::Add(icon, face);
                });
            });
        }
        // The page's lines in the middle (where the page puts them back each time), below the level.
        p.Child("Content", [](TreeBuilder& c) {
            Centred(c, {0, 0}, {420, 200});
            TextChild(c, "Text", {0, -12}, {420, 166}, 18);
        });
        // The one-time rewards left of the lines, the daily ones right, each title over its whole cells.
        for (const char* group : {"GroupBonus", "GroupDailyBonus"}) {
            const bool daily = std::string(group) == "GroupDailyBonus";
            p.Child(group, [daily](TreeBuilder& g) {
                Centred(g, {daily ? 320.f : -320.f, -10}, {200, 180});
                TextChild(g, "Title", {0, 70}, {200, 26}, 18);
                Row(g, "Items", {0, -20}, {200, 100}, 6);
            });
        }
        p.Ref(&PanelBenefit::m_CurrLvlVIP, at + "TextLevel")
            .Ref(&PanelBenefit::m_PrevBtn, at + "ButtonPrev")
            .Ref(&PanelBenefit::m_NextBtn, at + "ButtonNext")
            .Ref(&PanelBenefit::m_PanelContent, at + "Content")
            .Ref(&PanelBenefit::m_ContentText, at + "Content/Text")
            .Ref(&PanelBenefit::m_GroupBonus, at + "GroupBonus")
            .Ref(&PanelBenefit::m_TitleBonus, at + "GroupBonus/Title")
            .Ref(&PanelBenefit::m_PanelBonus, at + "GroupBonus/Items")
            .Ref(&PanelBenefit::m_GroupDailyBonus, at + "GroupDailyBonus")
            .Ref(&PanelBenefit::m_TitleDailyBonus, at + "GroupDailyBonus/Title")
            .Ref(&PanelBenefit::m_PanelDailyBonus, at + "GroupDailyBonus/Items");
        FrameTemplates::BindClick(p, at + "ButtonPrev", &PanelBenefit::PrevClick);
        FrameTemplates::BindClick(p, at + "ButtonNext", &PanelBenefit::NextClick);
    });
}

// The first callback ties paths at the dialog's root, the second builds the children which those
// paths name under Content. A name changed in one has to change in the other.
void RegisterStoreAndBenefit() {
    DialogTemplates::RegisterDialog<PopupStoreAndBenefit>(
        PopupStoreAndBenefit::kTemplatePath, {1080, 620},
        [](TreeBuilder& root) {
            root.Ref(&PopupStoreAndBenefit::panelStore, "Content/PanelStore")
                .Ref(&PopupStoreAndBenefit::panelBenefit, "Content/PanelBenefit")
                .Ref(&PopupStoreAndBenefit::m_GroupReq, "Content/GroupReq")
                .Ref(&PopupStoreAndBenefit::m_GroupMax, "Content/GroupMax")
                .Ref(&PopupStoreAndBenefit::txt_CurrVIP, "Content/TextCurrVIP");
            FrameTemplates::BindClick(root, "Content/ButtonClose", &PopupStoreAndBenefit::ClosePopup);
            Caption(root, "Content/ButtonClose/TextClose", "LBL_CLOSE", 20);
        },
        [](TreeBuilder& content) {
            TextChild(content, "TextCurrVIP", {-380, 270}, {200, 36}, 24);
            // The two holders can share one spot, as UpdateInfoVIP turns one on and the other off.
            Holder(content, "GroupReq", {0, 270}, {400, 40});
            Holder(content, "GroupMax", {0, 270}, {400, 40});
            ButtonChild(content, "ButtonClose", {500, 270}, {60, 60}, "TextClose");
            StorePanel(content);
            BenefitPanel(content);
        });
}

void RegisterNap() {
    engine::Templates::Register(ItemNap::kTemplatePath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {400, 60});
        // Image, button and component sit on the row's own root, so the row as a whole is the
        // button and the title is just its label.
        b.Add<engine::Image>().Add<engine::Button>().Add<ItemNap>();
        TextChild(b, "Title", {0, 0}, {380, 50}, 24);
        b.Ref(&ItemNap::title, "Title");
        FrameTemplates::BindClick(b, "", &ItemNap::BuyClick);
    });
    engine::Templates::Register(PopupNap::kTemplatePath, [](TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<PopupNap>();
        b.Child("Rows", [](TreeBuilder& r) {
            // Six rows of 60 with gaps of 8 fill the 400 exactly; a seventh would need 468.
            Centred(r, {0, 0}, {420, 400});
            r.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) { g.SetSpacing(8); });
        });
        b.Ref(&PopupNap::parent, "Rows");
    });
}

void RegisterFirstPurchase() {
    DialogTemplates::RegisterDialog<PopupFirstPurchase>(
        PopupFirstPurchase::kTemplatePath, {900, 460},
        [](TreeBuilder& root) {
            for (int day = 1; day <= 3; ++day) {
                const std::string d = std::to_string(day);
                // Link in place of Ref, because the field to fill depends on the day: the callback
                // finds the popup above the text and picks the field itself.
                root.Link("Content/Day" + d + "/TextDay", [day](engine::SceneObject* target) {
                    auto* popup = target->FindInParents<PopupFirstPurchase>();
                    if (!popup) return false;
                    // Pointers to the popup's own fields, so the assignment below lands in the
                    // popup and not in a copy. Day 2 takes index 1, which is textDay2.
                    engine::Ref<engine::Text>* texts[] = {&popup->textDay1, &popup->textDay2,
                                                          &popup->textDay3};
                    *texts[day - 1] = engine::Ref<engine::Text>(target->Get<engine::Text>());
                    return true;
                });
            }
            root.Ref(&PopupFirstPurchase::m_GroupReWard1, "Content/Day1/Rewards")
                .Ref(&PopupFirstPurchase::m_GroupReWard2, "Content/Day2/Rewards")
                .Ref(&PopupFirstPurchase::m_GroupReWard3, "Content/Day3/Rewards");
            FrameTemplates::BindClick(root, "Content/ButtonPurchase",
                                      &PopupFirstPurchase::ButtonPurchaseClick);
            FrameTemplates::BindClick(root, "Content/ButtonClose", &PopupFirstPurchase::ClosePopup);
            Caption(root, "Content/ButtonClose/TextClose", "LBL_CLOSE", 20);
            // No size is passed, so the text keeps the size it was built with.
            Caption(root, "Content/ButtonPurchase/TextPurchase", "LBL_ACTION_STORE");
        },
        [](TreeBuilder& content) {
            for (int day = 1; day <= 3; ++day)
                content.Child("Day" + std::to_string(day), [day](TreeBuilder& d) {
                    // Day 2 stands in the middle: the centres are -290, 0 and 290, and columns 270
                    // wide leave gaps of 20.
                    Centred(d, {(day - 2) * 290.f, 30}, {270, 280});
                    TextChild(d, "TextDay", {0, 110}, {250, 36}, 24);
                    Row(d, "Rewards", {0, 0}, {250, 120}, 6);
                });
            ButtonChild(content, "ButtonPurchase", {0, -180}, {240, 60}, "TextPurchase");
            ButtonChild(content, "ButtonClose", {420, 200}, {60, 60}, "TextClose");
        });
}

}  // namespace

// The callback keeps its own copy of key, since callers pass literals whose temporary string ends
// with the call. The translation is looked up when the callback runs, not when the template is
// registered.
void Caption(TreeBuilder& b, const std::string& path, const std::string& key, int fontSize) {
    b.Link(path, [key, fontSize](engine::SceneObject* target) {
        auto* text = target->Get<engine::Text>();
        // A target without a Text is left as it is, and the false result reports it.
        if (!text) return false;
        if (fontSize > 0) text->SetFontSize(fontSize);
        text->SetText(I2LanguagesHelper::GetTranslation(key));
        return true;
    });
}

// Three of the classes bring their own registration; the others are built above. The paths come
// from the same kTemplatePath constants that the classes use, PopupStoreAndBenefit::ShowUp among
// them, so a path is changed in one place.
void RegisterAll() {
    PopupShopFish::RegisterTemplate();
    PanelLoadStoreProducts::RegisterTemplate();
    PopupBenefitPelk::RegisterTemplate();
    RegisterItemIAP();
    RegisterStoreAndBenefit();
    RegisterNap();
    RegisterFirstPurchase();
}

}  // namespace StoreTemplates
