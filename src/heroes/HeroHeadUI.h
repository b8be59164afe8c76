#pragma once
// Hero heads: the composed head with its marks, faction, class, level, stars and HP; the clickable and
// draggable wrappers that keep the hero and report to their screen; and the plain pre-drawn head.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/widgets/DragDropBehavior.h"

namespace engine {
class Image;
class Material;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

class HeroModel;
class HeroStars;
class MonsterModel;

class HeroHeadUI : public engine::Behaviour {
public:
    // Every fill sets each sub-widget it owns, so a recycled cell shows nothing of its earlier hero.
    // Without showHpBar the death mark is left as it was.
    void SetHeroModel(const HeroModel* model, bool showHpBar);
    void SetMonsterModel(const MonsterModel* model, bool showHpBar);
    void SetHeroSecret();
    void HideAllHeroInfo();
    void ShowClass(bool on);

    void SetCheck(bool on);
    bool IsChecked() const;
    void SetLock(bool on);
    bool IsLocked() const;
    void SetDeath(bool on);
    bool IsDeath() const;
    void SetNotify(bool on);
    bool IsNotify() const;  // false without a notice mark

    void SetHeadGrayScale(bool on);
    void SetHeadGrayScaleInScrollview(bool on);
    void SetMaterialGrayHeroHead(const std::string& path);
    void ClearMaterial();  // every image back to the default material

    engine::Ref<engine::Image> m_ImageHead;
    engine::Ref<engine::Image> m_ImgBgr;     // may be absent
    engine::Ref<engine::Image> m_ImgBorder;  // may be absent
    engine::Ref<engine::SceneObject> m_GoCheck;
    engine::Ref<engine::SceneObject> m_GoLock;
    engine::Ref<engine::SceneObject> m_GoDeath;   // may be absent
    engine::Ref<engine::SceneObject> m_GoNotify;  // may be absent
    engine::Ref<engine::Image> m_ImageFaction;
    engine::Ref<engine::Image> m_ImageClass;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextHeroKey;  // may be absent
    engine::Ref<engine::Image> m_ImgNFT;      // may be absent
    engine::Ref<engine::Text> m_TextStarE;
    engine::Ref<HeroStars> m_HeroStar;
    engine::Ref<engine::Slider> m_SliderHp;           // may be absent
    engine::Ref<engine::SceneObject> m_GoHeadHidden;  // may be absent

private:
    void ShowHp(bool showHpBar, int64_t hp, int64_t hpMax);
    void SetMaterialOfImages(const std::shared_ptr<const engine::Material>& material);
};

class HeroHeadClickable : public engine::Behaviour {
public:
    using Callback = std::function<void(HeroHeadClickable*)>;

    void SetHeroModel(std::shared_ptr<HeroModel> model, bool showHpBar);
    void HideHero();
    void SetLock(bool locked, const std::string& lockDesc);
    void ShowClass(bool on);
    void SetCheck(bool on);
    bool IsChecked() const;
    bool IsDeath() const;
    bool IsLocked() const;
    void SetNotify(bool on);
    bool IsNotify() const;
    void SetClickCallback(Callback callback) { m_ClickCallback = std::move(callback); }
    void OnHeroClick();
    void SetInfoItem() {}

    Callback m_ClickCallback;
    engine::Ref<HeroHeadUI> m_HeroHeadUI;
    std::string m_LockDesc;
    std::shared_ptr<HeroModel> m_HeroModel;
};

class HeroHeadDragDrop : public DragDropBehavior {
public:
    using Callback = std::function<void(HeroHeadDragDrop*)>;
    using DropCallback = std::function<void(HeroHeadDragDrop*, engine::Vec2)>;

    void Start() override;
    void SetHeroModel(std::shared_ptr<HeroModel> model, bool showHpBar);
    void SetClickCallback(Callback callback) { m_ClickCallback = std::move(callback); }
    void SetDropCallback(DropCallback callback) { m_DropCallback = std::move(callback); }
    void OnItemClick() override;
    void OnItemDrop(engine::Vec2 dropPosition) override;

    int m_SlotIndex = -1;
    std::shared_ptr<HeroModel> m_HeroModel;
    Callback m_ClickCallback;
    DropCallback m_DropCallback;
    engine::Ref<HeroHeadUI> m_HeroHeadUI;
};

class HeroHeadSimpleUI : public engine::Behaviour {
public:
    void SetHeroModel(const HeroModel* model);
    void SetHeadGrayScale(bool on);
    void SetHeadGrayScaleInScrollview(bool on);

    engine::Ref<engine::Image> m_ImageBackground;
    engine::Ref<engine::Image> m_ImageHead;
    engine::Ref<engine::Image> m_ImageFaction;
};
