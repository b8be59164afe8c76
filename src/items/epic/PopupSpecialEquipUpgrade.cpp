/*
 * Joins two tab bars, a summary of both pieces and two upgrade panels around one shared hero
 * model. Both tab bars report to OnTabActive, which stores the chosen piece or panel and has
 * ShowPanel fill the visible panel with the hero and that piece. The panels write server replies
 * into the hero's epic record and then call back into ReloadData, which redraws the summary and
 * the dots from the same record. RegisterTemplate builds the widget tree and wires it by child
 * name, so the names in the builder and in the lookups must stay equal.
 */
#include "items/epic/PopupSpecialEquipUpgrade.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "heroes/EpicEquipment.h"
#include "heroes/info/InfoTabWidgets.h"
#include "heroes/info/PanelSpecialEquip.h"
#include "items/CurvedItem.h"
#include "items/epic/EpicUpgradeReplies.h"
#include "items/epic/FiledResourceItem.h"
#include "items/epic/GameItemFeeEquip.h"
#include "items/epic/PanelEpicEquipmentCoordination.h"
#include "items/epic/PanelEpicEquipmentStrengthen.h"
#include "items/epic/PopupEquipActionReupOrUpgrade.h"
#include "requests/DataSender.h"
#include "state/models/HeroModel.h"

namespace {

// Both helpers skip an unset Ref, so a layout that lacks a widget loses only that widget's output.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// Returns null when the popup could not be shown; the callback is then dropped without being run.
PopupSpecialEquipUpgrade* PopupSpecialEquipUpgrade::ShowUp(std::shared_ptr<HeroModel> heroModel,
                                                           int typeClick, std::function<void()> cbClose) {
    auto* popup = ShowPopup<PopupSpecialEquipUpgrade>(kTemplatePath);
    if (popup) popup->SetData(std::move(heroModel), typeClick, std::move(cbClose));
    return popup;
}

void PopupSpecialEquipUpgrade::Start() {
    BasePopup::Start();
    // The bars need different ids because their button values overlap: 1 is TAB_ARMOR on the first
    // bar and TAB_STRENGTHEN on the second.
    for (auto [tab, id] : {std::pair{tabRankRole.get(), TAB_RANK_ROLE}, std::pair{tabInfo.get(), TAB_INFO}}) {
        if (!tab) continue;
        tab->m_TabId = id;
        tab->m_Listener = static_cast<ITabListener*>(this);
    }
    // The panels keep this callback, so it holds a Ref and tests it before use instead of relying
    // on a bare pointer to the popup.
    engine::Ref<PopupSpecialEquipUpgrade> self(this);
    auto reload = [self] {
        if (self) self->ReloadData();
    };
    if (m_PanelStrengthen) m_PanelStrengthen->cbUpgradeSuscess = reload;
    if (m_PanelCoordination) m_PanelCoordination->cbUpgradeSusscess = reload;
    // Agrees with the initial value of currentTabInfo and with the star panel being built
    // inactive; a different starting tab needs all three changed.
    if (tabInfo) tabInfo->SetTabActive(TAB_STRENGTHEN);
}

void PopupSpecialEquipUpgrade::SetData(std::shared_ptr<HeroModel> hero, int piece,
                                       std::function<void()> close) {
    // The hero is stored first because FillSummary and ShowPanel below read it from the member.
    heroModel = std::move(hero);
    cbClose = std::move(close);
    if (tabRankRole) tabRankRole->SetTabActive(piece);
    FillSummary();
    // Called directly so that the piece, panel and dots are set even when SetTabActive does not
    // lead here, for instance while Start has not yet set the bar's listener. A second call with
    // the same piece only redraws the same values.
    OnTabActive(TAB_RANK_ROLE, piece);
}

// Without an epic record the summary keeps its previous contents; nothing is cleared.
void PopupSpecialEquipUpgrade::FillSummary() {
    if (!heroModel || !heroModel->epicEquipment) return;
    const EpicEquipment& e = *heroModel->epicEquipment;
    // One routine fills either side, so attack and armor cannot drift apart in format; a percent
    // of 12 becomes " +12%".
    auto fill = [this](PieceView& view, int piece, const std::string& name, int64_t level, int64_t normal,
                       int64_t percent, int64_t tier, bool notify) {
        epicupgrade::ShowSprite(view.icon.get(), PanelSpecialEquip::kAtlas,
                                epicupgrade::PieceSpriteName(*heroModel, piece));
        SetText(view.name, name);
        SetText(view.level, std::to_string(level));
        SetText(view.normal, " +" + Utils::FormatThousandSeperator(normal));
        SetText(view.percent, " +" + Utils::FormatThousandSeperator(percent) + "%");
        if (view.stars) view.stars->SetStar(static_cast<int>(tier));
        SetActive(view.notify, notify);
    };
    // The attack piece is named after the hero's class and the armor piece after the faction. A
    // piece's dot is lit when either its enhance or its star upgrade is flagged, while SetTabDots
    // shows the two flags apart. With only haveNotifyUpgradeATK set, the attack side is lit here
    // and, while attack is selected, only the star tab's dot is lit there.
    fill(m_Attack, TAB_ATTACK, ResourceHelper::GetHeroClassname(heroModel->m_Class), e.attackLevel,
         e.attackNormal, e.attackPercent, e.attackTier, e.haveNotifyEnhanceATK || e.haveNotifyUpgradeATK);
    fill(m_Armor, TAB_ARMOR, PanelSpecialEquip::GetFactionName(heroModel->m_Faction), e.armorLevel,
         e.armorNormal, e.armorPercent, e.armorTier, e.haveNotifyEnhanceArmor || e.haveNotifyUpgradeArmor);
}

// The dots on the panel tabs belong to the selected piece, so this must run again whenever
// currentTabRankRole or the record's flags change.
void PopupSpecialEquipUpgrade::SetTabDots() {
    if (!heroModel || !heroModel->epicEquipment) return;
    const EpicEquipment& e = *heroModel->epicEquipment;
    const bool attack = currentTabRankRole == TAB_ATTACK;
    SetActive(m_GoNotifyStrengthen, attack ? e.haveNotifyEnhanceATK : e.haveNotifyEnhanceArmor);
    SetActive(m_GoNotifyCoordination, attack ? e.haveNotifyUpgradeATK : e.haveNotifyUpgradeArmor);
}

// Makes exactly one of the two panels active and fills only that one. The hidden panel may hold
// old values, which is harmless because it is filled again on the switch back to it.
void PopupSpecialEquipUpgrade::ShowPanel() {
    const bool star = currentTabInfo == TAB_COODIRNATION;
    // The material field is a sibling of the panels, not a child of the enhance panel that fills
    // it, so hiding that panel would not hide the field.
    SetActive(m_GoFieldNguyenLieu, !star);
    if (m_PanelStrengthen) m_PanelStrengthen->sceneObject()->SetActive(!star);
    if (m_PanelCoordination) m_PanelCoordination->sceneObject()->SetActive(star);
    if (star) {
        if (m_PanelCoordination) m_PanelCoordination->SetData(heroModel, currentTabRankRole);
        SetText(m_TextTitle, m_TitleStar);
    } else {
        if (m_PanelStrengthen) m_PanelStrengthen->SetData(heroModel, currentTabRankRole);
        SetText(m_TextTitle, m_TitleEnhance);
    }
}

// The bar's id decides what the button value means: (1, 1) selects the armor piece, (2, 1) the
// enhance panel. Picking a piece keeps the current panel, and picking a panel keeps the current
// piece.
void PopupSpecialEquipUpgrade::OnTabActive(int tabId, int buttonTabId) {
    if (tabId == TAB_RANK_ROLE) {
        currentTabRankRole = buttonTabId;
        ShowPanel();
        SetTabDots();
        return;
    }
    // Values other than the two known panels are ignored and leave the current one showing. The
    // dots are not redrawn because they depend on the piece, not on the panel.
    if (tabId == TAB_INFO && (buttonTabId == TAB_STRENGTHEN || buttonTabId == TAB_COODIRNATION)) {
        currentTabInfo = buttonTabId;
        ShowPanel();
    }
}

// The panel itself is not refilled here: the enhance panel redraws itself before it runs this
// callback.
void PopupSpecialEquipUpgrade::ReloadData() {
    FillSummary();
    SetTabDots();
}

// The lines after the base call still read members, so closing must leave this object alive until
// the function returns.
void PopupSpecialEquipUpgrade::ClosePopup() {
    BasePopup::ClosePopup();
    // The request needs both a hero and a sender, but the caller's callback runs without either.
    if (heroModel && m_DataSender) m_DataSender->HeroRequestInfo(heroModel->m_HeroId);
    if (cbClose) cbClose();
}

void PopupSpecialEquipUpgrade::RegisterTemplate() {
    using namespace infotab;
    using engine::TreeBuilder;
    // The fee cell and the two-button choice have templates of their own, registered together with
    // this popup so that one call covers all three.
    GameItemFeeEquip::RegisterTemplate();
    PopupEquipActionReupOrUpgrade::RegisterTemplate();
    // Kept by value in the lambdas below, so that the builders handed to RegisterDialog do not
    // refer to locals of this function.
    auto stars = [](TreeBuilder& parent, const std::string& name, engine::Vec2 position) {
        parent.Child(name, [&](TreeBuilder& s) {
            Place(s, position, {300, 40});
            CurvedItem::Build(s);
        });
    };
    // Both pieces get the same child names under a different parent, which lets one loop in the
    // Content link find the widgets of either.
    auto piece = [stars](TreeBuilder& c, const std::string& name, float x) {
        c.Child(name, [&](TreeBuilder& g) {
            // At x -300 and a width of 300 a piece spans -450 to -150, flush with the left edge of
            // the 900 wide content. The other spans 150 to 450, so the tab bars, 300 wide, just
            // fit between them.
            Place(g, {x, 170}, {300, 190});
            Image(g, "Icon", {-100, 20}, {90, 90});
            Text(g, "TextName", {40, 70}, {200, 34});
            Text(g, "TextLevel", {40, 35}, {200, 34});
            Text(g, "TextNormal", {40, 0}, {200, 34});
            Text(g, "TextPercent", {40, -35}, {200, 34});
            stars(g, "Stars", {0, -75});
            Image(g, "Notify", {120, 60}, {24, 24});
            // FindChild and Get are dereferenced unchecked, so the image has to be built before
            // its face is set.
            Faces::Set(*g.object()->FindChild("Notify")->Get<engine::Image>(), Faces::kDot);
        });
    };
    // The first lambda binds members to paths, the second builds the children of Content that
    // those paths name.
    DialogTemplates::RegisterDialog<PopupSpecialEquipUpgrade>(
        kTemplatePath, {900, 620},
        [](TreeBuilder& b) {
            b.Ref(&PopupSpecialEquipUpgrade::tabRankRole, "Content/TabRankRole")
                .Ref(&PopupSpecialEquipUpgrade::tabInfo, "Content/TabInfo")
                .Ref(&PopupSpecialEquipUpgrade::m_PanelStrengthen, "Content/PanelStrengthen")
                .Ref(&PopupSpecialEquipUpgrade::m_PanelCoordination, "Content/PanelCoordination")
                .Ref(&PopupSpecialEquipUpgrade::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupSpecialEquipUpgrade::m_GoFieldNguyenLieu, "Content/FieldNguyenLieu")
                .Ref(&PopupSpecialEquipUpgrade::m_GoNotifyStrengthen, "Content/NotifyStrengthen")
                .Ref(&PopupSpecialEquipUpgrade::m_GoNotifyCoordination, "Content/NotifyCoordination");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSpecialEquipUpgrade::ClosePopup);
            // The widgets of a PieceView sit inside m_Attack and m_Armor, and a member pointer of
            // the popup cannot name such a nested field, so they are looked up by hand instead of
            // through Ref.
            b.Link("Content", [](engine::SceneObject* content) {
                auto* popup =
                    content->parent() ? content->parent()->Get<PopupSpecialEquipUpgrade>() : nullptr;
                // Returning false reports the link as failed when the content's parent does not
                // carry the popup.
                if (!popup) return false;
                for (auto [view, name] :
                     {std::pair{&popup->m_Attack, "Attack"}, std::pair{&popup->m_Armor, "Armor"}}) {
                    const std::string at = name;
                    view->icon = Find<engine::Image>(content, at + "/Icon");
                    view->name = Find<engine::Text>(content, at + "/TextName");
                    view->level = Find<engine::Text>(content, at + "/TextLevel");
                    view->normal = Find<engine::Text>(content, at + "/TextNormal");
                    view->percent = Find<engine::Text>(content, at + "/TextPercent");
                    view->stars = Find<CurvedItem>(content, at + "/Stars");
                    view->notify = Object(content, at + "/Notify");
                }
                return true;
            });
        },
        [piece, stars](TreeBuilder& c) {
            Button(c, "ButtonClose", {420, 280}, {56, 56}, "X");
            Text(c, "TextTitle", {0, 280}, {400, 44}, 30);
            // The two pieces at the content's sides, the tabs between them.
            TabTemplates::TabBarChild(c, "Content/TabRankRole", {0, 215}, {300, 50}, {140, 46},
                                      {{"TabAttack", TAB_ATTACK, -75, "LBL_EPIC_WEAPON"},
                                       {"TabArmor", TAB_ARMOR, 75, "LBL_EPIC_ARMOR"}});
            piece(c, "Attack", -300);
            piece(c, "Armor", 300);
            // The number beside each tab name is what OnTabActive gets as buttonTabId, so these
            // must stay the constants that it compares against.
            TabTemplates::TabBarChild(c, "Content/TabInfo", {0, 40}, {300, 50}, {140, 46},
                                      {{"TabStrengthen", TAB_STRENGTHEN, -75, "LBL_EPIC_ENHANCE"},
                                       {"TabCoodirnation", TAB_COODIRNATION, 75, "LBL_EPIC_STAR"}});
            // Each dot sits at the top right corner of its tab. The enhance tab, centred at -75
            // and 140 wide, ends at -5, as does the dot, 20 wide at -15. For the star tab both end
            // at 145.
            Image(c, "NotifyStrengthen", {-15, 60}, {20, 20});
            Image(c, "NotifyCoordination", {135, 60}, {20, 20});
            for (const char* dot : {"NotifyStrengthen", "NotifyCoordination"})
                Faces::Set(*c.object()->FindChild(dot)->Get<engine::Image>(), Faces::kDot);
            // Built before PanelStrengthen, whose setup looks this field up through the content.
            c.Child("FieldNguyenLieu", [](TreeBuilder& f) {
                Place(f, {330, 40}, {180, 50});
                Image(f, "Icon", {-50, 0}, {44, 44});
                Text(f, "Text", {30, 0}, {110, 44});
            });
            c.Child("PanelStrengthen", [stars](TreeBuilder& p) {
                // The panel's centre lies at -170 in a content that reaches down to -310. The
                // button at -112 with a height of 52 therefore ends at -170 - 112 - 26 = -308.
                Place(p, {0, -170}, {860, 330});
                Image(p, "ImgPiece", {-330, 40}, {110, 110});
                stars(p, "Stars", {-330, -40});
                Image(p, "StatIcon1", {-160, 60}, {40, 40});
                Text(p, "TextCurrent", {-80, 60}, {140, 40});
                Image(p, "StatIcon2", {80, 60}, {40, 40});
                Text(p, "TextNext", {160, 60}, {140, 40});
                // GroupMax and GroupNotMax take the same place, since the panel's SetData shows
                // one and hides the other.
                p.Child("GroupMax", [](TreeBuilder& g) {
                    Place(g, {0, -20}, {600, 60});
                    Text(g, "Text", {0, 0}, {600, 60});
                    // Link takes the path from the popup's root, while Child takes just the local
                    // name; moving this group means changing the path too.
                    g.Link("Content/PanelStrengthen/GroupMax/Text", [](engine::SceneObject* o) {
                        auto* t = o->Get<engine::Text>();
                        if (t) t->SetText(I2LanguagesHelper::GetTranslation("LBL_MAX"));
                        return t != nullptr;
                    });
                });
                p.Child("GroupNotMax", [](TreeBuilder& g) { Place(g, {0, -20}, {600, 60}); });
                // Gives Fee0, Fee1 and Fee2 at x -170, 0 and 170. The count must equal that of the
                // lookup loop further down.
                for (int i = 0; i < 3; ++i)
                    FiledResourceItem::Build(p, "Content/PanelStrengthen", "Fee" + std::to_string(i),
                                             {-170.f + 170.f * static_cast<float>(i), -60});
                // Inside the content's bottom edge.
                Button(p, "ButtonUpgrade", {0, -112}, {220, 52},
                       I2LanguagesHelper::GetTranslation("LBL_UPGRADE"));
                // Comes after the children because the setup finds them by name in the panel's
                // object.
                p.Add<PanelEpicEquipmentStrengthen>([&p](PanelEpicEquipmentStrengthen& panel) {
                    engine::SceneObject* self = p.object();
                    engine::SceneObject* content = self->parent();
                    panel.m_TextNguyenLieu = Find<engine::Text>(content, "FieldNguyenLieu/Text");
                    panel.m_ImgNguyenLieu = Find<engine::Image>(content, "FieldNguyenLieu/Icon");
                    panel.m_GoGroupMax = Object(self, "GroupMax");
                    panel.m_GoGroupNotMax = Object(self, "GroupNotMax");
                    panel.m_TextCurrent = Find<engine::Text>(self, "TextCurrent");
                    panel.m_TextNext = Find<engine::Text>(self, "TextNext");
                    panel.m_ImgPiece = Find<engine::Image>(self, "ImgPiece");
                    panel.m_Stars = Find<CurvedItem>(self, "Stars");
                    panel.m_ImgStat1 = Find<engine::Image>(self, "StatIcon1");
                    panel.m_ImgStat2 = Find<engine::Image>(self, "StatIcon2");
                    // Pushed in index order, so arrFee[i] is the widget placed i-th from the left.
                    for (int i = 0; i < 3; ++i)
                        panel.arrFee.push_back(Find<FiledResourceItem>(self, "Fee" + std::to_string(i)));
                    OnClick<PanelEpicEquipmentStrengthen>(self, "ButtonUpgrade", &panel,
                                                          [](auto& s) { s.ButtonUpgradeClick(); });
                });
            });
            c.Child("PanelCoordination", [stars](TreeBuilder& p) {
                Place(p, {0, -170}, {860, 330});
                // Starts hidden, as the popup opens on the enhance tab; ShowPanel turns it on.
                p.Active(false);
                Image(p, "ImgCurrent", {-300, 50}, {100, 100});
                Image(p, "ImgNext", {300, 50}, {100, 100});
                stars(p, "StarsCurrent", {-300, -20});
                stars(p, "StarsNext", {300, -20});
                Image(p, "StatIcon1", {-130, 60}, {40, 40});
                Text(p, "TextCurrent", {-60, 60}, {120, 40});
                Image(p, "StatIcon2", {60, 60}, {40, 40});
                Text(p, "TextNext", {130, 60}, {120, 40});
                // Two resource fees at x -90 and 90, named as the lookup loop below expects.
                for (int i = 0; i < 2; ++i)
                    FiledResourceItem::Build(p, "Content/PanelCoordination", "FeeAsset" + std::to_string(i),
                                             {-90.f + 180.f * static_cast<float>(i), 0});
                // Only a holder with a place and size; no item cells are built into it here, and
                // the panel receives it as m_GoItemFeeParent.
                p.Child("ItemFees", [](TreeBuilder& f) { Place(f, {0, -80}, {600, 90}); });
                Button(p, "ButtonUpgrade", {0, -140}, {220, 56},
                       I2LanguagesHelper::GetTranslation("LBL_UPGRADE"));
                // Unlike the enhance panel, this one finds all its widgets inside its own object
                // and needs nothing from the content.
                p.Add<PanelEpicEquipmentCoordination>([&p](PanelEpicEquipmentCoordination& panel) {
                    engine::SceneObject* self = p.object();
                    panel.m_TextCurrent = Find<engine::Text>(self, "TextCurrent");
                    panel.m_TextNext = Find<engine::Text>(self, "TextNext");
                    panel.m_ImgCurrent = Find<engine::Image>(self, "ImgCurrent");
                    panel.m_ImgNext = Find<engine::Image>(self, "ImgNext");
                    panel.m_StarsCurrent = Find<CurvedItem>(self, "StarsCurrent");
                    panel.m_StarsNext = Find<CurvedItem>(self, "StarsNext");
                    panel.m_ImgStat1 = Find<engine::Image>(self, "StatIcon1");
                    panel.m_ImgStat2 = Find<engine::Image>(self, "StatIcon2");
                    panel.m_GoItemFeeParent = Object(self, "ItemFees");
                    for (int i = 0; i < 2; ++i)
                        panel.arrFeeAsset.push_back(
                            Find<FiledResourceItem>(self, "FeeAsset" + std::to_string(i)));
                    OnClick<PanelEpicEquipmentCoordination>(self, "ButtonUpgrade", &panel,
                                                            [](auto& s) { s.ButtonUpgradeClick(); });
                });
            });
        });
}
