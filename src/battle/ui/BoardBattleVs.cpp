/*
 * Runs three small displays of the battle screens. The versus board gets its names, then removes
 * itself, either when its skeleton reports its end or after a fixed time, while a separate
 * coroutine plays the clang. The speed button shows one mark by switching all four off first, and
 * the badge stays hidden until its delayed opening.
 */
#include "battle/ui/BoardBattleVs.h"

#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"

// The caller must not hold on to the returned raw pointer: the board destroys its own object once
// its time is over.
BoardBattleVs* BoardBattleVs::ShowUp(const std::string& playerName1, const std::string& playerName2) {
    engine::SceneObject* canvas = Utils::FindCanvas();
    if (!canvas) return nullptr;
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, canvas);
    auto* board = go ? go->Get<BoardBattleVs>() : nullptr;
    if (board) board->SetData(playerName1, playerName2);
    return board;
}

void BoardBattleVs::Start() {
    if (!m_SpineVs) return;
    // The callback holds a Ref instead of this and tests it, so a call that comes after the board
    // has gone does nothing.
    engine::Ref<BoardBattleVs> self(this);
    m_SpineVs->m_OnDisapperCb = [self] {
        if (self) engine::Destroy(self->sceneObject());
    };
}

void BoardBattleVs::SetData(const std::string& playerName1, const std::string& playerName2) {
    PlayerText::SetPlain(m_TextPlayerName1.get(), playerName1);
    PlayerText::SetPlain(m_TextPlayerName2.get(), playerName2);
    // Without "Fight" no animation end would remove the board, so a timer of 2.2 seconds does it
    // instead.
    if (HasFightAnimation())
        m_SpineVs->PlayAnimationOnce(kAnimationFight, "");
    else
        StartCoroutine(LeaveAfter(kBoardSeconds));
    StartCoroutine(PlayClang(kClangDelay));
}

// Also vouches for m_SpineVs: when this is true, SetData can use the pointer without a test of its
// own.
bool BoardBattleVs::HasFightAnimation() const {
    if (!m_SpineVs || !m_SpineVs->m_SkeletonGraphic) return false;
    const auto& data = m_SpineVs->m_SkeletonGraphic->skeletonData();
    return data && data->FindAnimation(kAnimationFight);
}

engine::Routine BoardBattleVs::LeaveAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    engine::Destroy(sceneObject());
}

engine::Routine BoardBattleVs::PlayClang(float delay) {
    co_await engine::WaitForSeconds{delay};
    SoundManager::GetInstance().PlaySound(kSoundClang);
}

// With a null mark all four stay off.
void ButtonBattleSpeed::ShowOnly(const engine::Ref<engine::SceneObject>& mark) {
    for (auto* m : {&m_GoImageX1, &m_GoImageX2, &m_GoImageX3, &m_GoImageX4})
        if (*m) (*m)->SetActive(false);
    if (mark) mark->SetActive(true);
}

void ButtonBattleSpeed::SetSpeed1x() { ShowOnly(m_GoImageX1); }
void ButtonBattleSpeed::SetSpeed2x() { ShowOnly(m_GoImageX2); }
void ButtonBattleSpeed::SetSpeed3x() { ShowOnly(m_GoImageX3); }
void ButtonBattleSpeed::SetSpeed4x() { ShowOnly(m_GoImageX4); }

void BadgeWinLose::Start() {
    if (m_SkeletonBadge) m_SkeletonBadge->sceneObject()->SetActive(false);
    StartCoroutine(Open());
}

engine::Routine BadgeWinLose::Open() {
    co_await engine::WaitForSeconds{kOpenDelay};
    // Tested again after the wait, since the skeleton may have gone during that half second.
    if (!m_SkeletonBadge) co_return;
    m_SkeletonBadge->sceneObject()->SetActive(true);
    if (engine::AnimationState* state = m_SkeletonBadge->state()) {
        state->SetAnimation(0, "Open", false);
        // Queued on the same track as "Open", so the loop starts when the opening has played
        // through.
        state->AddAnimation(0, "Loop", true, 0);
    }
}
