#include "heroes/info/PanelHeroInfo.h"

#include "state/models/HeroModel.h"

PanelHeroInfo* PanelHeroInfo::Instance = nullptr;

PanelHeroInfo* PanelHeroInfo::ShowUp(std::shared_ptr<HeroModel> /*heroModel*/,
                                     std::shared_ptr<HeroList> /*lstHeroModel*/) {
    return nullptr;
}

void PanelHeroInfo::SetListHeroModel(std::shared_ptr<HeroList> list) { m_LstHeroModel = std::move(list); }

void PanelHeroInfo::LoadHeroModel(std::shared_ptr<HeroModel> model, bool /*loadSpine*/) {
    currentHeroModel = std::move(model);
}

void PanelHeroInfo::ReloadHeroInfo() {}
