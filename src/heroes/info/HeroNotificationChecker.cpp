#include "heroes/info/HeroNotificationChecker.h"

#include "state/models/HeroModel.h"

void HeroNotificationChecker::SetHeroModel(std::shared_ptr<HeroModel> /*hm*/) {}

void HeroNotificationChecker::Update(float /*deltaTime*/) {}

void HeroNotificationChecker::CheckForNotification() {}
