#pragma once
// One battle's statistics as bar rows, one a hero and one for each side's pet, attacker on one side and
// defender on the other, under three tabs: damage dealt, damage taken and healing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/texts/TextRunner.h"
#include "frame/widgets/ITabListener.h"
#include "frame/widgets/SliderRunner.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Template;
class Text;
}  // namespace engine
class BattlePointDetail;
class HeroBattlePointDetail;
class HeroHeadUI;
class PetHeadUI;
class PetModel;
class SpriteTable;
class TabManager;

class CellDetailBattle : public engine::Behaviour {
public:
    static constexpr int TYPE_DAMAGE = 1;
    static constexpr int TYPE_HURT = 2;
    static constexpr int TYPE_HEAL = 3;
    // Seconds for a full bar.
    static constexpr float DURATION_RUNNER = 0.6f;
    static constexpr int PROGRESS_GREEN = 0;
    static constexpr int PROGRESS_PUPLE = 1;

    void Awake() override;
    // Advances both runners by the frame time.
    void Update() override;

    void SetHeroModel(const HeroBattlePointDetail& hm);
    void SetPetModel(const PetModel& pm);
    // type does not change the result.
    void SetDataSlider(int type, int64_t value, int64_t maxValue, bool isEven);
    void SetBackgroundColor(const std::string& path);

    engine::Ref<engine::Slider> m_Slider;
    std::optional<SliderRunner> m_SliderRunner;
    engine::Ref<engine::Text> m_TextValue;
    std::optional<TextRunner> m_TextRunner;
    engine::Ref<engine::Text> m_NameCat;
    engine::Ref<HeroHeadUI> m_HeroHeadUI;
    engine::Ref<PetHeadUI> m_PetHeadUI;
    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::Image> m_ImageForgegroundSlider;
    std::shared_ptr<const SpriteTable> m_lstprogress;
};

class PopupBattleDetail : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Battle/PopupBattleDetail";
    static constexpr int TAB_DAMAGE = 1;
    static constexpr int TAB_HURT = 2;
    static constexpr int TAB_HEAL = 3;

    // Null statistics open nothing.
    static PopupBattleDetail* ShowUp(std::shared_ptr<BattlePointDetail> battlePointDetail);

    // Listens to its tab bar.
    void Awake() override;
    void LoadData(std::shared_ptr<BattlePointDetail> battlePoint);
    void OnTabActive(int tabId, int buttonTabId) override;
    void ButtonCloseClick();

    // The row templates (stored templates, so rows are built rather than copied).
    std::shared_ptr<const engine::Template> m_PrefabCellAttacker;
    std::shared_ptr<const engine::Template> m_PrefabCellDefender;
    engine::Ref<engine::SceneObject> m_GoGroupAttacker;
    engine::Ref<engine::SceneObject> m_GoGroupDefender;
    engine::Ref<TabManager> m_TabManager;
    std::shared_ptr<BattlePointDetail> m_BattlePointDetail;
    std::vector<engine::Ref<CellDetailBattle>> m_LstCellAttacker;
    std::vector<engine::Ref<CellDetailBattle>> m_LstCellDefender;
    engine::Ref<CellDetailBattle> m_CellPetAttacker;
    engine::Ref<CellDetailBattle> m_CellPetDefender;

private:
    void FillTab(int tab);
};
