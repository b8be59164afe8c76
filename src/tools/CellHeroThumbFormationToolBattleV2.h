#pragma once
// A tool hero list cell: the line-up picker's thumb cell with a remove button for the remove mode.
// CellHeroThumbFormationToolBattle is the older tool's twin.
#include <functional>
#include <memory>

#include "formation/pets/CellHeroThumbFormation.h"

class HeroModel;

class CellHeroThumbFormationToolBattleV2 : public CellHeroThumbFormation {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/CellHeroThumbFormationToolBattleV2";

    static void RegisterTemplate();

    engine::Ref<engine::SceneObject> m_GoRemove;

    void RemoveOn(bool removeOn);
    void SetRemoveClick(std::function<void(std::shared_ptr<HeroModel>)> cb) { remove = std::move(cb); }
    // Tells the remove handler the thumb's hero.
    void RemoveClick();

private:
    std::function<void(std::shared_ptr<HeroModel>)> remove;
};

class CellHeroThumbFormationToolBattle : public CellHeroThumbFormationToolBattleV2 {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/CellHeroThumbFormationToolBattle";
    static void RegisterTemplate();
};
