// A labyrinth hero's head with its health bar and effects.
#include "modes/labyrinth/MFHeroHead.h"

#include <utility>

void MFHeroHead::SetHero(std::shared_ptr<MFHeroInfo> mfHeroInfo) { m_MfHeroInfo = std::move(mfHeroInfo); }

void MFHeroHead::PlayEffectAddSupport() {}
