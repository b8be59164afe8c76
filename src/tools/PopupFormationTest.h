#pragma once
// One side's team editor of the first battle test scene: a searchable strip of every static hero, the
// board, the side's pet and relic set, and the record popup of the hero last added or clicked. The
// scene saves, restores and sends the side's records (lstHeroBattle); UpdateTeam gives them the
// board's slots first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Dropdown;
class InputField;
}  // namespace engine
class BattleHeroTest;
class ButtonSaveTeam;
class HeroModel;
class HeroesFormation;
class PanelFormationTest;
class PanelHeroListTest;
class PopupHeroStat;
class PopupRelics;

class PopupFormationTest : public engine::Behaviour {
public:
    using Record = std::shared_ptr<BattleHeroTest>;
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/PopupFormationTest";
    static constexpr const char* kMsgFormationFull = "Formation Full!!!";

    // The editor with its strip, board, search, pet drop-down, record popup and relic popup.
    static void RegisterTemplate();

    engine::Ref<PanelHeroListTest> m_PanelHeroList;
    engine::Ref<PanelFormationTest> m_PanelFormation;
    engine::Ref<engine::InputField> mSearch;
    HeroList m_LstAllHeroModel;
    int64_t cloneID = 1;
    engine::Ref<PopupHeroStat> popupHero;
    engine::Ref<PopupRelics> popupRelics;
    std::vector<Record> lstHeroBattle;
    engine::Ref<engine::Dropdown> mDropPet;
    int petId = 0;
    // Whether the side holds heroes.
    engine::Ref<ButtonSaveTeam> m_ButtonSaveTeam;

    void Awake() override;
    void Start() override;
    void LoadData();
    void OnHeroHeadClick(std::shared_ptr<HeroModel> model);
    void addHeroToFormation(int freeSlotIdx, Record mHeroTest);
    // Opens the record popup of the record with that head id.
    void HeroRemoveFromFormation(int64_t heroId);
    void RemoveHero(int64_t heroId);
    void UpdateTeam();
    void searchHero();
    void searchHero(const std::string& heroName);
    void changePet();
    void ButtonCloseClick();
    void SetActionCallback(const std::string& titleAction, std::function<void(std::shared_ptr<HeroesFormation>)> cb);
    void ButtonActionClick() {}
    void ShowRelics();
    static std::string RemoveSign4VietnameseString(const std::string& str);

    // The static models whose folded lower-case name contains heroName, or whose key in decimal does;
    // every model for an empty text. heroName is used as typed.
    static HeroList SearchModels(const HeroList& models, const std::string& heroName);

private:
    Record FindRecord(int64_t heroId) const;
    void OpenRecord(const Record& record);
    std::function<void(std::shared_ptr<HeroesFormation>)> m_ActionCallback;  // kept; nothing calls it
};
