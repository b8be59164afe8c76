#pragma once
// The small widgets the exchange and reward rows place: a hero requirement slot, an equipment slot and
// a step-reward item with its bought tick and lock. They hold no server logic; the owning row fills
// them and takes their clicks through callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "state/models/ModelObject.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class GameItem;
class HeroModel;
class ItemEquipmentUI;

class SlotEchangeHero : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/SlotEchangeHero";
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    using ClickCallback = std::function<void(const HeroList&, const std::vector<int64_t>&, int)>;

    // [required count, then (kind, value) pairs: 1 star, 2 faction, 3 class]. Each fill starts from an
    // empty candidate list.
    void FillDataReq(const std::vector<int64_t>& info);
    void SetStar(int heroStar);
    void SetHero(const HeroList& lstHero);
    std::vector<int64_t> GetListIdHeroSelect() const;
    void ItemClick();

    engine::Ref<engine::Text> m_Number;
    engine::Ref<engine::Image> m_AvatarHero;
    engine::Ref<engine::Image> m_ImgFaction;
    engine::Ref<engine::Image> m_ImgClass;
    engine::Ref<engine::SceneObject> m_GroupStar1;
    engine::Ref<engine::SceneObject> m_GroupStar6;
    engine::Ref<engine::SceneObject> m_GroupStar10;
    std::vector<engine::Ref<engine::SceneObject>> m_LstStar1;
    std::vector<engine::Ref<engine::SceneObject>> m_LstStar6;
    ClickCallback itemClickCB;
    int m_NumberReq = 0;
    int m_StarReq = 0;
    HeroList listHeroFillter;
    HeroList listHeroSelected;
};

class SlotExchangeEquip : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/SlotExchangeEquip";

    // An equipment fills the view (a tap opens its detail); anything else leaves the view as it was.
    void FillData(const ModelObject& data, bool isBlur);
    void SetNumber(const std::string& number);
    void SetItemClickCallback(std::function<void()> cb);
    void SetChooseItemCallback(std::function<void()> cb);
    void ChooseItemClick();

    engine::Ref<engine::SceneObject> m_GroupMystique;
    engine::Ref<ItemEquipmentUI> m_ItemEquipment;
    std::function<void()> itemClickCb;
    std::function<void()> chooseItemCb;
};

class DauDanhTrangItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/DauDanhTrangItem";

    void SetTickBuy(bool on);
    void SetLock(bool on);
    void SetItem(const ModelObject& item);
    void OnLockClick();

    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::SceneObject> m_GoClickArea;
    engine::Ref<engine::SceneObject> m_GoTickBuy;
};

namespace EventSlots {
void RegisterTemplates();
}  // namespace EventSlots
