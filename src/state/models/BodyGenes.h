#pragma once
// The genes of a server body part, with its faction and class, copied onto a hero: a HeroModel or a
// HeroBattleInfo (they name these fields alike).
#include "frame/utils/Utils.h"
#include "net/proto/Messages.h"

template <class Hero>
void TakeBodyGenes(Hero& hero, const pbdson::PbBodyPart& part) {
    hero.genWeapon = part.hand();
    hero.genEar = part.ears();
    hero.genHat = part.hair();
    hero.genMouth = part.mouth();
    hero.genTail = part.tail();
    hero.genEye = part.eyes();
    hero.bodyColor = part.factionColor();
    hero.shirtID = part.clothing();
    hero.m_Faction = Utils::ParseFaction(part.faction());
    hero.m_Class = Utils::ParseClass(part.clazz());
}
