/*
 * Builds the rows of the battle-log screens and fills them with data. Each class has a
 * RegisterTemplate, which registers a recipe for the row's object tree under kTemplatePath and
 * links the built children to the component's fields. SetData then keeps a copy of its record in
 * m_Data and writes it to those children, and the click handlers later act on that copy or on the
 * line-up boxes. The two battle rows share their layout and filling through the templates
 * RowTemplate, SideChildren and ShowSides, which rely on both classes using the same member names.
 */
#include "tools/battlelog/ItemBattleLog.h"

#include <algorithm>
#include <string>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "heroes/PlayerAvatar.h"

namespace {

using engine::TreeBuilder;
using engine::Vec2;
using HeroImages = std::vector<engine::Ref<engine::Image>>;

// A null reference is skipped, so a row whose child was not linked still fills its other parts.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Every hero key of the side shows on the image at the key's first position in the side's list.
void ShowSide(const DataTeamInfo& side, const HeroImages& images, const engine::Ref<engine::Text>& name,
              const engine::Ref<PlayerAvatar>& avatar) {
    // Clearing all the heads first keeps a row that is filled again from showing heroes of its
    // previous record in slots the new side leaves empty.
    for (const engine::Ref<engine::Image>& image : images)
        if (image) image->SetSprite(nullptr);
    for (int key : side.m_ListHeroAvatar) {
        // The search returns the first match, so a repeated key maps back to its earlier slot.
        // Keys {5, 7, 5} give positions 0, 1, 0: slots 0 and 1 are drawn and slot 2 stays cleared.
        const auto at = static_cast<size_t>(
            std::find(side.m_ListHeroAvatar.begin(), side.m_ListHeroAvatar.end(), key) - side.m_ListHeroAvatar.begin());
        // Keys beyond the linked heads are dropped; with six heads, a seventh distinct key has
        // position 6 and is not drawn.
        if (at < images.size() && images[at]) images[at]->SetSprite(ResourceHelper::LoadAvatarSprite(0, key));
    }
    SetText(name, side.m_UserName);
    if (avatar) avatar->SetAvatar(0, side.avatarUser, side.levelUser);
}

// Both sides of a row: [0] the attacker, [1] the opponent; a missing side shows nothing.
template <class Item>
void ShowSides(Item& item, const DataItemBattleLog& row, const char* powerLabel) {
    // Both boxes close on every fill, so a box opened for the previous record does not stay open
    // over the new one.
    SetActive(item.m_DoiHinh1, false);
    SetActive(item.m_DoiHinh2, false);
    // Stands in for a side the record lacks. It is declared before the two references that may
    // bind to it, so it outlives them.
    const DataTeamInfo none;
    const DataTeamInfo& one = row.m_Info.size() > 0 ? row.m_Info[0] : none;
    const DataTeamInfo& two = row.m_Info.size() > 1 ? row.m_Info[1] : none;
    SetText(item.m_TextPower1, powerLabel + std::to_string(one.m_AtkPower));
    SetText(item.m_TextPower2, powerLabel + std::to_string(two.m_AtkPower));
    ShowSide(one, item.m_LstHero1, item.m_TextName1, item.m_Avatar1);
    ShowSide(two, item.m_LstHero2, item.m_TextName2, item.m_Avatar2);
}

// A player's avatar that opens the side's line-up box, and the box of six heads with its close button.
template <class Item>
void SideChildren(TreeBuilder& b, int side, float x) {
    using namespace DialogTemplates;
    const std::string n = std::to_string(side);
    const std::string avatar = "ButtonAvatar" + n;
    b.Child(avatar, [&](TreeBuilder& a) {
        Centred(a, {x, 10}, {90, 90});
        a.Add<engine::Image>().Add<engine::Button>();
        PlayerAvatar::BuildChild(a, avatar + "/PlayerAvatar/", {0, 0}, 84);
    });
    TextChild(b, "TextName" + n, {x, -50}, {220, 30}, 20);
    TextChild(b, "TextPower" + n, {x, -80}, {220, 30}, 20);
    const std::string box = "DoiHinh" + n;
    b.Child(box, [&](TreeBuilder& d) {
        // The box starts hidden; the avatar's click shows it, and SetData or a close button hides
        // it again.
        d.Active(false);
        Centred(d, {x, 60}, {420, 90});
        d.Add<engine::Image>();
        // Both row types take the slot count from ItemBattleLog. The heads are 60 apart, from x =
        // -175 for slot 0 to -175 + 5 * 60 = 125 for slot 5, which leaves the right end free for
        // the close button at 195.
        for (int i = 0; i < ItemBattleLog::kTeamSlots; ++i) {
            const std::string head = "Hero" + std::to_string(i);
            ImageChild(d, head, {-175 + i * 60.f, 0}, {56, 56});
            // The path begins with the box's name although d is building inside that box. Each
            // link appends to the side's list, and ShowSide matches list index to hero position,
            // so the heads have to be linked in slot order.
            d.Link(box + "/" + head, [root = b.object(), side](engine::SceneObject* target) {
                auto* item = root->Get<Item>();
                auto* image = target->Get<engine::Image>();
                // Nothing is appended when the row component or the image is missing, so the list
                // gets no null entry from here.
                if (!item || !image) return false;
                (side == 1 ? item->m_LstHero1 : item->m_LstHero2).emplace_back(image);
                return true;
            });
        }
        ButtonChild(d, "ButtonClose", {195, 30}, {30, 30});
    });
    // The close buttons of both sides call the same handler, which hides both boxes.
    FrameTemplates::BindClick(b, box + "/ButtonClose", &Item::ButtonCloseBoxClick);
    b.Link(avatar, [root = b.object(), box](engine::SceneObject* target) {
        auto* button = target->Get<engine::Button>();
        engine::Ref<engine::SceneObject> shown(root->FindChild(box));
        if (!button || !shown) return false;
        // The listener holds the box itself and not the row, and tests the reference again at each
        // click. It opens its own side's box and leaves the other as it is.
        button->onClick.AddListener([shown] {
            if (shown) shown->SetActive(true);
        });
        return true;
    });
    // The side number picks the member to fill, so one function serves both halves of the row. Any
    // class used as Item needs all of these fields with matching types.
    b.Ref(side == 1 ? &Item::m_DoiHinh1 : &Item::m_DoiHinh2, box)
        .Ref(side == 1 ? &Item::m_TextName1 : &Item::m_TextName2, "TextName" + n)
        .Ref(side == 1 ? &Item::m_TextPower1 : &Item::m_TextPower2, "TextPower" + n)
        .Ref(side == 1 ? &Item::m_Avatar1 : &Item::m_Avatar2, avatar + "/PlayerAvatar");
}

// The part common to both battle rows. Each RegisterTemplate calls it first and then adds the
// children only its own row has.
template <class Item>
void RowTemplate(TreeBuilder& b) {
    using namespace DialogTemplates;
    b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 200});
    b.Add<engine::Image>().Add<Item>();
    SideChildren<Item>(b, 1, -330);
    SideChildren<Item>(b, 2, 330);
    b.Child("MarkWin", [](TreeBuilder& m) {
        Centred(m, {0, 40}, {160, 50});
        // The mark's image takes no pointer hits, so it cannot catch clicks meant for something
        // beneath it.
        m.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
        TextChild(m, "Text", {0, 0}, {160, 50}, 24);
    });
    b.Child("MarkLost", [](TreeBuilder& m) {
        Centred(m, {0, 40}, {160, 50});
        m.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
        TextChild(m, "Text", {0, 0}, {160, 50}, 24);
    });
    ButtonChild(b, "ButtonInfo", {-70, -60}, {120, 50}, "Text");
    FrameTemplates::BindClick(b, "ButtonInfo", &Item::ButtonInfoClick);
    b.Ref(&Item::m_GoWin, "MarkWin").Ref(&Item::m_GoLost, "MarkLost");
    b.Link("ButtonInfo/Text", [](engine::SceneObject* t) {
        if (auto* text = t->Get<engine::Text>()) text->SetText("Info");
        return true;
    });
}

}  // namespace

// ---- ItemBattleLog

void ItemBattleLog::SetData(const DataItemBattleLog& row) {
    m_Data = row;
    ShowSides(*this, row, "LC : ");
    const std::string count = std::to_string(row.m_CountWin) + "/" + std::to_string(row.m_MaxAtk);
    const bool lost = row.m_Status == 1;
    SetActive(m_GoLost, lost);
    SetActive(m_GoWin, !lost);
    // The count goes only to the mark being shown; the hidden one keeps its old text. Two wins
    // with a maximum of three read "2/3".
    SetText(lost ? m_TextLost : m_TextWin, count);
}

// Hands over the record kept by the last SetData; without a callback the click does nothing.
void ItemBattleLog::ButtonInfoClick() {
    if (m_ItemClickCB) m_ItemClickCB(m_Data);
}

void ItemBattleLog::ButtonAllInfoClick() {
    if (m_ItemAllClickCB) m_ItemAllClickCB(m_Data);
}

void ItemBattleLog::ButtonCloseBoxClick() {
    SetActive(m_DoiHinh1, false);
    SetActive(m_DoiHinh2, false);
}

void ItemBattleLog::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        RowTemplate<ItemBattleLog>(b);
        // Sits beside ButtonInfo: centres at -70 and 70 with widths of 120 leave a gap of 20
        // between them.
        DialogTemplates::ButtonChild(b, "ButtonAllInfo", {70, -60}, {120, 50}, "Text");
        FrameTemplates::BindClick(b, "ButtonAllInfo", &ItemBattleLog::ButtonAllInfoClick);
        b.Link("ButtonAllInfo/Text", [](engine::SceneObject* t) {
            if (auto* text = t->Get<engine::Text>()) text->SetText("All info");
            return true;
        });
        // Only this row links the texts inside the marks, because it writes the win count there;
        // ItemBattleLogDetail has no such fields and shows a battle id instead.
        b.Ref(&ItemBattleLog::m_TextWin, "MarkWin/Text").Ref(&ItemBattleLog::m_TextLost, "MarkLost/Text");
    });
}

// ---- ItemBattleLogDetail

void ItemBattleLogDetail::SetData(const DataItemBattleLog& row) {
    m_Data = row;
    ShowSides(*this, row, "LC: ");
    const bool won = row.m_Status == 1;
    SetActive(m_GoWin, won);
    SetActive(m_GoLost, !won);
    SetText(m_TextBattleId, "Battle Id : " + std::to_string(row.m_BattleId));
}

void ItemBattleLogDetail::ButtonInfoClick() {
    if (m_ItemHistoryDetailCB) m_ItemHistoryDetailCB(m_Data);
}

void ItemBattleLogDetail::ButtonCloseBoxClick() {
    SetActive(m_DoiHinh1, false);
    SetActive(m_DoiHinh2, false);
}

void ItemBattleLogDetail::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        RowTemplate<ItemBattleLogDetail>(b);
        DialogTemplates::TextChild(b, "TextBattleId", {0, 85}, {400, 30}, 22);
        b.Ref(&ItemBattleLogDetail::m_TextBattleId, "TextBattleId");
    });
}

// ---- ItemResultAll

namespace {
// Colour channels run from 0 to 1, so byte values are divided by 255: 124 becomes about 0.486.
constexpr engine::Color kTeamOneFill{0.f, 124.f / 255.f, 1.f, 1.f};
constexpr engine::Color kTeamTwoFill{204.f / 255.f, 3.f / 255.f, 0.f, 1.f};
}  // namespace

void ItemResultAll::SetData(const DataItemResultAll& item) {
    m_Data = item;
    if (m_ImageHead) m_ImageHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(item.heroKey));
    // m_Slider refers to the scene object, so the component is looked up on each fill. Setting the
    // value without notifying keeps listeners for value changes from running when data is merely
    // displayed.
    if (m_Slider)
        if (auto* slider = m_Slider->Get<engine::Slider>()) slider->SetValueWithoutNotify(item.sliderValue);
    if (m_ImageFill) m_ImageFill->SetColor(item.team == 1 ? kTeamOneFill : kTeamTwoFill);
    SetText(m_TextValue, item.textValue);
}

void ItemResultAll::ButtonHeadClick() {
    if (m_HeadClickCB) m_HeadClickCB(m_Data.heroId, m_Data.heroKey);
}

void ItemResultAll::ButtonInfoClick() {
    // A record without detail text opens no popup.
    if (m_Data.m_InfoDetail.empty()) return;
    // The title is set only when showYourself returns a popup.
    if (PopupHelp* help = PopupHelp::showYourself(m_Data.m_InfoDetail)) help->SetTitle(kDetailTitle);
}

void ItemResultAll::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 80});
        b.Add<engine::Image>().Add<ItemResultAll>();
        ButtonChild(b, "ButtonHead", {-400, 0}, {70, 70});
        ImageChild(b, "ButtonHead/ImageHead", {0, 0}, {64, 64});
        b.Child("Slider", [](TreeBuilder& s) {
            Centred(s, {0, 0}, {600, 30});
            // The slider serves as a display bar, so the player cannot drag it.
            s.Add<engine::Image>().Add<engine::Slider>([](engine::Slider& slider) { slider.SetInteractable(false); });
            FrameTemplates::ProgressBarFill(s, "Slider");
        });
        TextChild(b, "TextValue", {360, 0}, {120, 40}, 22);
        ButtonChild(b, "ButtonInfo", {425, 0}, {40, 40});
        FrameTemplates::BindClick(b, "ButtonHead", &ItemResultAll::ButtonHeadClick);
        FrameTemplates::BindClick(b, "ButtonInfo", &ItemResultAll::ButtonInfoClick);
        // The fill's path has to match the children that ProgressBarFill makes under "Slider";
        // SetData tints that image by team.
        b.Ref(&ItemResultAll::m_ImageHead, "ButtonHead/ImageHead")
            .Ref(&ItemResultAll::m_Slider, "Slider")
            .Ref(&ItemResultAll::m_ImageFill, "Slider/FillArea/Fill")
            .Ref(&ItemResultAll::m_TextValue, "TextValue");
    });
}

// ---- ItemSilder

void ItemSilder::SetData(const DataItemSlider& bar) {
    m_Data = bar;
    // The bar's length comes from m_ValueSlider while the printed number comes from value, so a
    // caller has to fill both fields.
    if (m_Slider)
        if (auto* slider = m_Slider->Get<engine::Slider>()) slider->SetValueWithoutNotify(bar.m_ValueSlider);
    SetText(m_TextId, std::to_string(bar.Id));
    SetText(m_TextValue, std::to_string(bar.value));
}

void ItemSilder::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 40});
        // Unlike the other rows, this one has no image on its root, only the component.
        b.Add<ItemSilder>();
        b.Child("Slider", [](TreeBuilder& s) {
            Centred(s, {0, 0}, {600, 30});
            s.Add<engine::Image>().Add<engine::Slider>([](engine::Slider& slider) { slider.SetInteractable(false); });
            FrameTemplates::ProgressBarFill(s, "Slider");
        });
        TextChild(b, "TextId", {-380, 0}, {50, 40}, 22);
        TextChild(b, "TextValue", {400, 0}, {120, 40}, 22);
        b.Ref(&ItemSilder::m_Slider, "Slider").Ref(&ItemSilder::m_TextId, "TextId").Ref(&ItemSilder::m_TextValue, "TextValue");
    });
}
