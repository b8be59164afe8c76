#pragma once
// One side's team editor of the second battle test scene: the board filled from the scene's text
// format (OnHeroHeadFillToFormation) or from the saved line-up (addHeroToFormation), the side's pet and
// relic set, the selected record and its picture and record popups.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Dropdown;
}  // namespace engine
class BattleHeroTest;
class ButtonSaveTeam;
class HeroModel;
class HeroesFormation;
class PanelFormationTest;
class PopupHeroAvatar;
class PopupRelics;

class PopupFormationTestV2 : public engine::Behaviour {
public:
    using Record = std::shared_ptr<BattleHeroTest>;
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/PopupFormationTestV2";

    static void RegisterTemplate();

    engine::Ref<PanelFormationTest> m_PanelFormation;
    int64_t cloneID = 1;
    engine::Ref<PopupHeroAvatar> popupHeroAvatar;
    engine::Ref<PopupRelics> popupRelics;
    std::vector<Record> lstHeroBattle;
    engine::Ref<engine::Dropdown> mDropPet;
    int petId = 0;
    // Whether the side holds heroes.
    engine::Ref<ButtonSaveTeam> m_ButtonSaveTeam;
    Record mHeroTest;

    void Awake() override;
    void Start() override;
    // False when the board is full (toasted): nothing is added.
    bool OnHeroHeadFillToFormation(std::shared_ptr<HeroModel> model);
    void addHeroToFormation(int freeSlotIdx, Record mHeroTest);
    // Selects the last record with that head id.
    void HeroRemoveFromFormation(int64_t heroId);
    void RemoveHero();
    void OnClickRemoveHero() { RemoveHero(); }
    void OnClickShowAvatar();
    void OnClickShowHeroInfor();
    void UpdateTeam();
    void changePet();
    void ButtonCloseClick();
    void SetActionCallback(const std::string& titleAction, std::function<void(std::shared_ptr<HeroesFormation>)> cb);
    void ButtonActionClick() {}
    void ShowRelics();
    static std::string RemoveSign4VietnameseString(const std::string& str);

private:
    std::function<void(std::shared_ptr<HeroesFormation>)> m_ActionCallback;  // kept; nothing calls it
};
