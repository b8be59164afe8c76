#pragma once
// A hero standing on a UI canvas: a gene-dressed cat skeleton, the skeleton of a hero key, or the
// hero's template figure. It plays idle, run, attack and victory, faces either way and scales.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/gates/GameDirection.h"

namespace engine {
class AnimationState;
class TreeBuilder;
class CanvasSkeleton;
class SceneObject;
class Slider;
class Text;
class Transform;
}  // namespace engine
class HeroBattleInfo;
class HeroModel;
class SliderRunner;

class CanvasHero : public engine::Behaviour {
public:
    // The picture under the figure's feet.
    static constexpr const char* kShadowSprite = "Images/Common/shadow";
    static constexpr float HERO_SCALE_STANDARD = 0.6f;
    static constexpr float HEIGHT_BODY_STANDARD = 1.5f;
    static constexpr float HP_RUN_TIME = 0.2f;

    CanvasHero();
    ~CanvasHero() override;

    // Builds the figure on node b, whose path from the template root is path ("" or "A/B/"): the
    // mesh with the canvas skeleton (avatar and equip system for cats) and the template holder, the
    // shadow, the click area (bound to OnClick when clickable; a figure inside a draggable item
    // leaves presses to the item), the name and a hidden HP slider.
    static void Build(engine::TreeBuilder& b, const std::string& path = "", bool clickable = true);

    engine::Ref<engine::SceneObject> m_GoMesh;
    engine::Ref<engine::SceneObject> m_GoShadow;
    engine::Ref<engine::SceneObject> m_GoClickArea;
    engine::Ref<engine::Text> m_HeroName;
    engine::Ref<engine::Slider> m_SliderHp;
    engine::Ref<engine::CanvasSkeleton> m_SkeletonGraphic;
    engine::Ref<engine::SceneObject> m_prefabHero;
    engine::Transform* m_Transform = nullptr;  // its own
    std::function<void()> m_ClickCallback;
    std::unique_ptr<SliderRunner> m_SliderRunnerHp;
    std::string m_StrAniRun = "Run";
    std::string m_StrAniIdle = "Idling";
    std::string m_StrAniAttack = "Beat";
    std::string m_StrAniVictory = "Victory";
    float m_HeroScale = 1;
    int m_CurrentHeroKey = -1;
    std::string _animationFinishThenHide;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Always reloads; a gene-built description (any type but 0) dresses the cat skeleton.
    void SetHeroInfo(std::shared_ptr<HeroBattleInfo> hi, bool isScale);
    void SetHeroInforUnity(const HeroModel& hero);
    // The hero's template figure; the same key as shown loads nothing.
    void SetHeroInforUnity(std::shared_ptr<HeroBattleInfo> hi);
    void SetHeroInforSettingPopup(std::shared_ptr<HeroBattleInfo> hi);
    // The hero key's art skeleton, its first animation looping.
    void SetHeroInforFusing(const HeroModel& hm);
    void LoadHeroModel(const std::string& path);
    void LoadHeroModelFk(int heroKey);

    void ShowHero();
    void HideHero();
    void Reset();
    void SetFacingDirection(GameDirection direction);
    GameDirection GetFacingDirection() const;
    bool IsFacingRight() const { return GetFacingDirection() == GameDirection::LEFT; }
    void SetScaleTweak(float s);
    void SetHeroScale(float scale);
    void SetAlpha(float a);
    void SetPosition(engine::Vec2 point);
    engine::Vec2 GetPosition() const;
    void SetClickCallback(std::function<void()> callback) { m_ClickCallback = std::move(callback); }
    void OnClick();

    // A request for the animation already playing restarts nothing.
    void PlayAnimation(const std::string& name, bool loop);
    void PlayAnimationOnce(const std::string& name);
    void PlayAnimationOnceThenHide(const std::string& name);
    void PlayAniIdle() { PlayAnimation(m_StrAniIdle, true); }
    void PlayAniRun() { PlayAnimation(m_StrAniRun, true); }
    void PlayAniAttack() { PlayAnimationOnce(m_StrAniAttack); }
    void PlayAniVictory();
    void PauseAnimation();
    void ResumeAnimation();
    void MoveTo(engine::Vec2 pos, float duration);
    void DelayPlayAniAttack(float delay);

    void SetHpPercent(float p);
    void SetHpBarOnHead(engine::Vec2 o);
    void SetHpBarAtFoot(engine::Vec2 o);

    engine::AnimationState* SpineState() const;

private:
    void ShowTemplateFigure(std::shared_ptr<HeroBattleInfo> hi);
    // One hide handler per animation state, however often the figure is refilled.
    void RegisterHideHandler();
    engine::Routine MoveRoutine(float duration);
    engine::Routine DelayAttackRoutine(float delay);

    std::weak_ptr<engine::AnimationState> m_HandledState;
    bool m_VictoryPending = false;
};
