#pragma once
// The hero card: the composed card picture, frames of the faction, class, stars, level, name, stamina,
// the NFT icon, HP and marks; and its clickable wrapper that keeps the hero and reports to its screen.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

class HeroModel;
class HeroStars;

class HeroThumbUI : public engine::Behaviour {
public:
    // No model shows an empty slot. Every fill sets each sub-widget it owns; without showHpBar the
    // death mark is left as it was.
    void SetHeroModel(std::shared_ptr<HeroModel> model, bool showHpBar);
    void SetDeath(bool on);
    bool IsDeath() const;
    void SetLock(bool on);
    bool IsLocked() const;
    void SetCheck(bool on);
    bool IsChecked() const;

    engine::Ref<engine::Image> m_ImgBgrThumbHero;
    engine::Ref<engine::Image> m_ImgBorderThumbHero;
    engine::Ref<engine::Image> m_ImgClass;
    engine::Ref<engine::Image> m_ImgThumbHero;
    engine::Ref<HeroStars> m_HeroStar;
    engine::Ref<engine::SceneObject> m_GoCheck;
    engine::Ref<engine::SceneObject> m_GoLock;
    engine::Ref<engine::SceneObject> m_GoDeath;
    engine::Ref<engine::SceneObject> m_GoNFTIcon;
    engine::Ref<engine::SceneObject> m_GoStaminaIcon;
    engine::Ref<engine::Text> m_TxtLevel;
    engine::Ref<engine::Text> m_TxtHeroName;
    engine::Ref<engine::Text> m_TxtStamina;
    std::shared_ptr<HeroModel> m_HeroModel;
    engine::Ref<engine::Slider> m_SliderHp;  // may be absent

private:
    void ShowEmptySlot();
};

class HeroThumbClickAble : public engine::Behaviour {
public:
    using Callback = std::function<void(HeroThumbClickAble*)>;

    void SetHeroModel(std::shared_ptr<HeroModel> model, bool showHpBar);
    void SetLock(bool locked, const std::string& lockDesc);
    void SetCheck(bool on);
    bool IsChecked() const;
    bool IsLocked() const;
    bool IsDeath() const;
    void SetClickCallback(Callback callback) { m_ClickCallback = std::move(callback); }
    void OnHeroClick();

    Callback m_ClickCallback;
    engine::Ref<HeroThumbUI> m_HeroThumbUI;
    std::string m_LockDesc;
    std::shared_ptr<HeroModel> m_HeroModel;
};
