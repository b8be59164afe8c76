// A screen that names content: some of it is shipped under ../resources, some is not.
#include "FixtureScreen.h"

void FixtureScreen::Show(engine::Image* image, const std::string& name) {
    image->SetSprite(engine::Resources::TryLoad<engine::Sprite>(kBadge));
    image->SetSprite(Utils::LoadSprite("Fixture", "icon_gone"));
    m_Spine->LoadSpine(kChest);
    SoundManager::GetInstance().PlaySound("_Sfx/ding");
    SoundManager::GetInstance().PlaySound(m_Won ? "_Sfx/ding" : "_Sfx/missing_ding");
    // Utils::createSprite("Images/Fixture/commented_out");
    /* SoundManager::GetInstance().PlaySound("_Sfx/commented_out"); */
    image->SetSprite(Utils::createSprite("Images/Fixture/" + name));
}
