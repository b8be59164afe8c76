#include "items/fusion/HeroMaterialSlot.h"

#include "frame/timers/ActionRepeatTimer.h"
#include "state/models/FusingHeroSlotData.h"
#include "state/models/HeroModel.h"

void HeroMaterialSlot::Build(engine::TreeBuilder&, const std::string&) {}
void HeroMaterialSlot::Awake() {}
void HeroMaterialSlot::Update() {}
void HeroMaterialSlot::SetFusingSlotData(const FusingHeroSlotData*) {}
void HeroMaterialSlot::SetHeroMaterial(std::shared_ptr<HeroModel>, int) {}
void HeroMaterialSlot::SetHeroMaterial(int, HeroFaction, int) {}
void HeroMaterialSlot::SetListHeroIdMaterial(const std::vector<int64_t>&) {}
bool HeroMaterialSlot::IsHeroFillInMetTheRequirement() const { return false; }
void HeroMaterialSlot::ClearFillData() {}
void HeroMaterialSlot::ClearSlot() {}
void HeroMaterialSlot::SetHeroToActiveHeadImage(int) {}
void HeroMaterialSlot::OnClick() {}
void HeroMaterialSlot::OnListHeroesSelected(const HeroList&) {}
void HeroMaterialSlot::SetNumberFillIn(int, int) {}
void HeroMaterialSlot::CheckToShowIconPlus() {}
HeroMaterialSlot::HeroList HeroMaterialSlot::GetCandidates() const { return {}; }
