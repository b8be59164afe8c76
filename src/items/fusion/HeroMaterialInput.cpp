#include "items/fusion/HeroMaterialInput.h"

#include "frame/timers/ActionRepeatTimer.h"
#include "state/models/HeroModel.h"

void HeroMaterialInput::RegisterTemplate() {}
void HeroMaterialInput::Build(engine::TreeBuilder&, const std::string&) {}
void HeroMaterialInput::Awake() {}
void HeroMaterialInput::Update() {}
void HeroMaterialInput::SetHeroRequirement(const HeroMaterialRequirement&) {}
bool HeroMaterialInput::IsHeroFillInMetTheRequirement() const { return false; }
void HeroMaterialInput::ClearFillData() {}
void HeroMaterialInput::SetListHeroIdMaterial(const std::vector<int64_t>&) {}
void HeroMaterialInput::SetNumberFillIn(int, int) {}
void HeroMaterialInput::SetHeroToActiveHeadImage(int) {}
void HeroMaterialInput::CheckToShowIconPlus() {}
void HeroMaterialInput::OnClick() {}
void HeroMaterialInput::OnListHeroesSelected(const HeroList&) {}
HeroMaterialInput::HeroList HeroMaterialInput::GetCandidates() const { return {}; }
