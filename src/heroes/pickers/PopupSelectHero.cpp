#include "heroes/pickers/PopupSelectHero.h"

void PopupSelectHero::RegisterTemplate() {}
PopupSelectHero* PopupSelectHero::ShowUp(HeroList, std::vector<int64_t>, int, bool) { return nullptr; }
PopupSelectHero* PopupSelectHero::ShowUp(HeroList, int) { return nullptr; }
void PopupSelectHero::SetTitle(const std::string&) {}
void PopupSelectHero::OnHeroClick(HeroHeadClickable*) {}
void PopupSelectHero::ButtonOkClick() {}
void PopupSelectHero::ButtonCloseClick() {}
void PopupSelectHero::ButtonSummonClick() {}
void PopupSelectHero::ButtonShopClick() {}
void PopupSelectHero::ButtonFusionClick() {}
