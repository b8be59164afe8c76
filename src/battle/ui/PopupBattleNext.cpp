/*
 * Puts three short-lived screens on the canvas. The two light ones go through InstantiateOnTop and
 * end by themselves, one by a delayed call and one at the end of a coroutine, while the third goes
 * through ShowPopup and waits for its close button. ShowUp can return null in each case, so
 * callers test the pointer before they assign callbacks. Where a close callback exists, it runs
 * before the object is destroyed.
 */
#include "battle/ui/PopupBattleNext.h"

#include <utility>

#include "battle/ui/PopupBattleDetail.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/CanvasHelper.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/TranslateController.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"

namespace {

constexpr float kBarGrow = 0.3f;
constexpr float kBarHold = 1.f;
constexpr float kBarMove = 0.5f;
constexpr float kButtonPop = 0.2f;

// Null stands both for a prefab that gave no instance and for an instance without a T, so callers
// need one test.
template <class T>
T* InstantiateOnTop(const char* path) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(path, CanvasHelper::GetCanvas());
    return go ? go->Get<T>() : nullptr;
}

}  // namespace

PopupBattleNextVoid* PopupBattleNextVoid::ShowUp(bool /*isWin*/,
                                                 std::shared_ptr<BattlePointDetail> /*battlePoint*/) {
    return InstantiateOnTop<PopupBattleNextVoid>(kTemplatePath);
}

void PopupBattleNextVoid::Start() {
    // The delayed call may fire after this object is gone, so it holds a Ref and tests it instead
    // of using a bare this. The callback is read only when CloseThis runs, which lets the caller
    // of ShowUp assign it afterwards.
    engine::Ref<PopupBattleNextVoid> self(this);
    DelayFunctionCalling(
        this,
        [self] {
            if (self) self->CloseThis();
        },
        kCloseDelay)
        .DoIt();
}

void PopupBattleNextVoid::CloseThis() {
    if (m_PopupClosedCallback) m_PopupClosedCallback();
    engine::Destroy(sceneObject());
}

PopupFightNumber* PopupFightNumber::ShowUp(const std::string& textNumber) {
    auto* banner = InstantiateOnTop<PopupFightNumber>(kTemplatePath);
    if (banner) banner->SetData(textNumber);
    return banner;
}

void PopupFightNumber::SetData(const std::string& textNumber) {
    // The bar stays hidden until PlayBanner has a chance to flatten it, so it is not left showing
    // at full height first.
    if (m_GoBar) m_GoBar->SetActive(false);
    if (m_TextNumber) m_TextNumber->SetText(textNumber);
    StartCoroutine(PlayBanner());
}

// Timeline in seconds: the bar grows from 0 to 0.3, rests until 1, moves from 1 to 1.5, and the
// banner is destroyed at 2. The tweens run beside the waits, so kBarGrow and kBarMove must each
// stay below kBarHold to finish in time.
engine::Routine PopupFightNumber::PlayBanner() {
    if (m_GoBar) {
        m_GoBar->SetActive(true);
        engine::Transform* t = m_GoBar->transform();
        const engine::Vec3 s = t->localScale();
        // Only the height is animated; x and z keep the prefab's values, while y ends at 1
        // whatever it was before.
        t->SetLocalScale({s.x, 0, s.z});
        engine::tween::Scale(t, engine::Vec3{s.x, 1, s.z}, kBarGrow).SetEase(engine::Ease::Linear);
    }
    co_await engine::WaitForSeconds{kBarHold};
    if (m_BarTranslateController) m_BarTranslateController->MakeTranslate(kBarMove, engine::Ease::OutCirc);
    co_await engine::WaitForSeconds{kBarHold};
    engine::Destroy(sceneObject());
}

PopupBattleNext* PopupBattleNext::ShowUp(bool isWin, const std::string& textButtonNext,
                                         std::shared_ptr<BattlePointDetail> battlePoint) {
    auto* popup = ShowPopup<PopupBattleNext>(kTemplatePath);
    if (popup) popup->ShowResult(isWin, textButtonNext, std::move(battlePoint));
    return popup;
}

void PopupBattleNext::ShowResult(bool isWin, const std::string& textButtonNext,
                                 std::shared_ptr<BattlePointDetail> battlePoint) {
    // Kept for ButtonBattleDetailClick, which does nothing when no detail was given.
    m_BattlePointDetail = std::move(battlePoint);
    if (m_TextButtonNext) m_TextButtonNext->SetText(textButtonNext);
    if (m_GoPointBadge) m_GoPointBadge->PlayAnimationLoop(isWin ? "loop_win_only" : "loop_lose_only");
    SoundManager::GetInstance().PlaySound(isWin ? "_Sfx/battle_win" : "_Sfx/battle_lose");
    // The button is hidden for kButtonDelay, so a tap meant for the battle cannot press it as the
    // popup opens.
    if (m_GoButtonNext) m_GoButtonNext->SetActive(false);
    StartCoroutine(ShowButtonNext(kButtonDelay));
}

engine::Routine PopupBattleNext::ShowButtonNext(float delay) {
    co_await engine::WaitForSeconds{delay};
    // Tested after the wait, because the button may have gone in the meantime.
    if (!m_GoButtonNext) co_return;
    m_GoButtonNext->SetActive(true);
    engine::Transform* t = m_GoButtonNext->transform();
    // Starts small but not at zero; OutBack carries the scale a little past 1 before it settles.
    t->SetLocalScale({0.1f, 0.1f, 0.1f});
    engine::tween::Scale(t, engine::Vec3{1, 1, 1}, kButtonPop).SetEase(engine::Ease::OutBack);
}

void PopupBattleNext::ButtonBattleDetailClick() {
    if (m_BattlePointDetail) PopupBattleDetail::ShowUp(m_BattlePointDetail);
}

void PopupBattleNext::ButtonCloseClick() {
    if (m_PopupClosedCallback) m_PopupClosedCallback();
    engine::Destroy(sceneObject());
}
