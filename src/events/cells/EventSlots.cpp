/*
 * Fills and wires the small slots used by the exchange and reward rows, and registers their
 * templates. A hero slot turns a flat requirement list into icons, a counter and a filtered
 * candidate list, hands those candidates out on a tap, and shows the selection it gets back
 * through SetHero. An equipment slot routes taps through a replaceable callback, so the order of
 * FillData and SetItemClickCallback matters. The step-reward item covers itself with a click area
 * while it is locked.
 */
#include "events/cells/EventSlots.h"

#include <algorithm>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/EventViews.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "items/ItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

namespace {
constexpr const char* kMissingColor = "#E4614B";
constexpr const char* kEnoughColor = "#67C347";
// Star images built per group: five serve 1 to 5 stars and four serve 6 to 9. Ten stars use a
// single image.
constexpr int kStarsGroup1 = 5;
constexpr int kStarsGroup6 = 4;

using EventViews::Show;
}  // namespace

// ---- Hero requirement.

void SlotEchangeHero::FillDataReq(const std::vector<int64_t>& info) {
    // Restarts from the inventory's list, so filters of an earlier fill do not pile up. This comes
    // before the empty check, so empty info leaves unfiltered candidates while the counter and the
    // required count stay as they were.
    listHeroFillter = PlayerInventory::GetInstance().GetListHeroModel(true);
    if (info.empty()) return;
    m_NumberReq = static_cast<int>(info[0]);
    if (m_Number) m_Number->SetText(UIText::StringColor("0/" + std::to_string(m_NumberReq), kMissingColor));
    size_t p = 1;
    // Needs a kind and a value, so a lone trailing entry is ignored. For {2, 1, 5, 2, 3} the
    // required count is 2, then p = 1 filters by 5 stars and p = 3 by server faction 3. Each
    // filter works on the list the previous one left, so a hero has to pass them all.
    while (p + 1 < info.size()) {
        const int64_t kind = info[p];
        const int value = static_cast<int>(info[p + 1]);
        if (kind == 1) {
            m_StarReq = value;
            SetStar(value);
            listHeroFillter = CollectionHeroHelper::FilterByStar(listHeroFillter, value);
        } else if (kind == 2 || kind == 3) {
            engine::Image* icon = kind == 2 ? m_ImgFaction.get() : m_ImgClass.get();
            // A faction or class value below 1 sets no restriction: the icon is hidden and the
            // candidates are left alone.
            if (value < 1) {
                if (icon) icon->sceneObject()->SetActive(false);
            } else if (kind == 2) {
                const HeroFaction faction = HeroModel::ConvertServerHeroFactionToClient(value);
                if (icon) {
                    icon->SetSprite(ResourceHelper::LoadFactionSprite(faction, 0));
                    icon->sceneObject()->SetActive(true);
                }
                listHeroFillter = CollectionHeroHelper::FilterByFaction(listHeroFillter, faction, false);
            } else {
                const HeroClass clazz = HeroModel::ConvertServerHeroClassToClient(value);
                if (icon) {
                    icon->SetSprite(ResourceHelper::LoadClassSprite(clazz));
                    icon->sceneObject()->SetActive(true);
                }
                listHeroFillter = CollectionHeroHelper::FilterByClass(listHeroFillter, clazz, false);
            }
        } else {
            p += 1;
            continue;
        }
        p += 2;
    }
}

// Clamps to 1..10, shows one group and lights stars from its front. A value of 3 lights three of
// five, 7 lights 7 - 5 = 2 of four, and 12 is clamped to 10.
void SlotEchangeHero::SetStar(int heroStar) {
    const int count = std::min(std::max(heroStar, 1), 10);
    const int group = count < 6 ? 1 : count < 10 ? 6 : 10;
    Show(m_GroupStar1, group == 1);
    Show(m_GroupStar6, group == 6);
    Show(m_GroupStar10, group == 10);
    const int lit = group == 1 ? count : count - 5;
    auto& stars = group == 1 ? m_LstStar1 : m_LstStar6;
    // Ten stars have no list to light, and stars refers to m_LstStar6 at this point, so the loop
    // must not run.
    if (group == 10) return;
    for (size_t k = 0; k < stars.size(); ++k) Show(stars[k], static_cast<int>(k) < lit);
}

// The slot counts as filled only on an exact match: with 3 required, 2 heroes show 2/3 and 4 show
// 4/3, both in the missing colour. m_NumberReq and m_StarReq come from FillDataReq, so that has to
// run first.
void SlotEchangeHero::SetHero(const HeroList& lstHero) {
    listHeroSelected = lstHero;
    engine::Debug::Log("listHeroSelected>>>" + std::to_string(listHeroSelected.size()));
    const int size = static_cast<int>(listHeroSelected.size());
    if (size == m_NumberReq) {
        const std::string req = std::to_string(m_NumberReq);
        if (m_Number) m_Number->SetText(UIText::StringColor(req + "/" + req, kEnoughColor));
        if (m_AvatarHero) {
            // The art follows the required star count, not the chosen heroes; values other than 4
            // and 5 share the blue one.
            const char* art = m_StarReq == 4   ? "Images/GameEvent/hero_purple"
                              : m_StarReq == 5 ? "Images/GameEvent/hero_red"
                                               : "Images/GameEvent/hero_blue";
            m_AvatarHero->SetSprite(engine::Resources::TryLoad<engine::Sprite>(art));
            m_AvatarHero->sceneObject()->SetActive(true);
        }
        return;
    }
    if (m_Number)
        m_Number->SetText(
            UIText::StringColor(std::to_string(size) + "/" + std::to_string(m_NumberReq), kMissingColor));
}

// Null entries are skipped, so the result can be shorter than listHeroSelected.
std::vector<int64_t> SlotEchangeHero::GetListIdHeroSelect() const {
    std::vector<int64_t> ids;
    for (const auto& hero : listHeroSelected)
        if (hero) ids.push_back(hero->m_HeroId);
    return ids;
}

void SlotEchangeHero::ItemClick() {
    if (itemClickCB) itemClickCB(listHeroFillter, GetListIdHeroSelect(), m_NumberReq);
}

// ---- Equipment.

void SlotExchangeEquip::FillData(const ModelObject& data, bool isBlur) {
    // isBlur decides the group's state only for data that is not an equipment; an equipment hides
    // the group again further down.
    if (m_GroupMystique) {
        m_GroupMystique->SetActive(isBlur);
        if (isBlur)
            if (auto* image = m_GroupMystique->Get<engine::Image>()) image->SetColor({1, 1, 1, 0});
    }
    auto equipment = data.As<ItemEquipment>();
    if (!equipment || !m_ItemEquipment) return;
    m_ItemEquipment->sceneObject()->SetActive(true);
    Show(m_GroupMystique, false);
    m_ItemEquipment->SetItemEquipment(equipment, true);
    engine::Ref<SlotExchangeEquip> self(this);
    // Replaces a click callback set earlier, so SetItemClickCallback has to come after FillData to
    // take effect. The captured shared_ptr keeps the equipment alive for the popup.
    itemClickCb = [equipment] { PopupItemInfo::ShowUp(equipment, HeroFaction::UNKNOWN, HeroClass::UNKNOWN); };
    // Reads itemClickCb at the moment of the tap, so a callback swapped in later is used without
    // wiring the view again. The lambda captures a Ref that it can test, not a bare this.
    m_ItemEquipment->SetClickCallback([self](std::shared_ptr<ItemEquipment>) {
        if (self && self->itemClickCb) self->itemClickCb();
    });
}

void SlotExchangeEquip::SetNumber(const std::string& number) {
    if (m_ItemEquipment) m_ItemEquipment->SetTextNumberCorlor(number);
}

void SlotExchangeEquip::SetItemClickCallback(std::function<void()> cb) {
    // An empty callback does not clear the old one. Without an equipment view the callback is
    // stored but no tap is wired to it.
    if (cb) itemClickCb = std::move(cb);
    if (!m_ItemEquipment) return;
    engine::Ref<SlotExchangeEquip> self(this);
    m_ItemEquipment->SetClickCallback([self](std::shared_ptr<ItemEquipment>) {
        if (self && self->itemClickCb) self->itemClickCb();
    });
}

void SlotExchangeEquip::SetChooseItemCallback(std::function<void()> cb) {
    if (cb) chooseItemCb = std::move(cb);
}

void SlotExchangeEquip::ChooseItemClick() {
    if (chooseItemCb) chooseItemCb();
}

// ---- Step-reward item.

void DauDanhTrangItem::SetTickBuy(bool on) { Show(m_GoTickBuy, on); }
// The lock is the click area itself: while active it lies over the item and takes the taps, which
// lead to the toast in OnLockClick.
void DauDanhTrangItem::SetLock(bool on) { Show(m_GoClickArea, on); }
void DauDanhTrangItem::SetItem(const ModelObject& item) {
    if (m_GameItem) m_GameItem->SetItem(item, false);
}
void DauDanhTrangItem::OnLockClick() {
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_PANEL_DAU_DANH_TRANG_MSG_UPGRADE"));
}

namespace EventSlots {

// The paths given to Ref, Link and BindClick must match the child names built in the same
// template, so renaming a child means changing both.
void RegisterTemplates() {
    using namespace DialogTemplates;
    engine::Templates::Register(SlotEchangeHero::kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 140});
        b.Add<engine::Image>().Add<engine::Button>().Add<SlotEchangeHero>();
        b.Ref(&SlotEchangeHero::m_Number, "TextNumber")
            .Ref(&SlotEchangeHero::m_AvatarHero, "AvatarHero")
            .Ref(&SlotEchangeHero::m_ImgFaction, "ImgFaction")
            .Ref(&SlotEchangeHero::m_ImgClass, "ImgClass")
            .Ref(&SlotEchangeHero::m_GroupStar1, "GroupStar1")
            .Ref(&SlotEchangeHero::m_GroupStar6, "GroupStar6")
            .Ref(&SlotEchangeHero::m_GroupStar10, "GroupStar10");
        b.Child("AvatarHero", [](engine::TreeBuilder& a) {
            Centred(a, {0, 10}, {100, 100});
            a.Add<engine::Image>().Active(false);
        });
        ImageChild(b, "ImgFaction", {-40, 50}, {30, 30});
        ImageChild(b, "ImgClass", {40, 50}, {30, 30});
        TextChild(b, "TextNumber", {0, -55}, {110, 28}, 20);
        for (auto [group, count] :
             {std::pair{"GroupStar1", kStarsGroup1}, std::pair{"GroupStar6", kStarsGroup6}}) {
            // The init-capture copies count because C++17 does not let a lambda capture a
            // structured binding directly.
            b.Child(group, [&, count = count](engine::TreeBuilder& g) {
                g.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {110, 20});
                // Stars stand 22 apart from x = -44: five end at 44 and are centred, four end at
                // 22.
                for (int k = 0; k < count; ++k)
                    ImageChild(g, "Star" + std::to_string(k + 1), {-44.f + 22.f * static_cast<float>(k), 0},
                               {20, 20});
            });
            for (int k = 0; k < count; ++k) {
                const bool first = std::string(group) == "GroupStar1";
                // Adds the star to the list of the slot above it, and reports false if there is no
                // such slot. Stars are linked from Star1 upward because SetStar lights the list
                // from its front.
                b.Link(std::string(group) + "/Star" + std::to_string(k + 1),
                       [first](engine::SceneObject* star) {
                           auto* slot = star->FindInParents<SlotEchangeHero>();
                           if (!slot) return false;
                           (first ? slot->m_LstStar1 : slot->m_LstStar6).emplace_back(star);
                           return true;
                       });
            }
        }
        ImageChild(b, "GroupStar10", {0, -30}, {30, 30});
        FrameTemplates::BindClick(b, "", &SlotEchangeHero::ItemClick);
    });
    engine::Templates::Register(SlotExchangeEquip::kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 140}).Add<SlotExchangeEquip>();
        b.Ref(&SlotExchangeEquip::m_GroupMystique, "GroupMystique")
            .Ref(&SlotExchangeEquip::m_ItemEquipment, "ItemEquipmentUI");
        b.Child("ItemEquipmentUI", [](engine::TreeBuilder& e) {
            ItemCellTemplates::BuildEquipmentView(e, "ItemEquipmentUI");
            Centred(e, {0, 10}, {110, 110});
        });
        ImageChild(b, "GroupMystique", {0, 10}, {110, 110});
        ButtonChild(b, "ButtonChoose", {0, -58}, {100, 24});
        FrameTemplates::BindClick(b, "ButtonChoose", &SlotExchangeEquip::ChooseItemClick);
    });
    engine::Templates::Register(DauDanhTrangItem::kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {92, 92}).Add<DauDanhTrangItem>();
        b.Ref(&DauDanhTrangItem::m_GameItem, "GameItem")
            .Ref(&DauDanhTrangItem::m_GoClickArea, "ClickArea")
            .Ref(&DauDanhTrangItem::m_GoTickBuy, "TickBuy");
        ItemTemplates::GameItemChild(b, "GameItem", {0, 0});
        // A click area over the item: it takes taps and draws nothing.
        b.Child("ClickArea", [](engine::TreeBuilder& c) {
            DialogTemplates::Centred(c, {0, 0}, {92, 92});
            c.Add<engine::Image>([](engine::Image& i) {
                 i.SetColor(engine::Color::clear());
             }).Add<engine::Button>();
        });
        ImageChild(b, "TickBuy", {30, -30}, {30, 30});
        FrameTemplates::BindClick(b, "ClickArea", &DauDanhTrangItem::OnLockClick);
    });
}

}  // namespace EventSlots
