/*
 * Puts the sprite looked up for a class on the icon, if bound.
 */
#include "state/IconItemClazz.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"

void IconItemClazz::SetClass(HeroClass clazz) {
    if (m_ImageClazz) m_ImageClazz->SetSprite(ResourceHelper::LoadClassSprite(clazz));
}
