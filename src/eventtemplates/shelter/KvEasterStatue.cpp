/*
 * Shows one statue record and animates the statue when the carousel turns. SetStatueData fills the
 * figure, the name and the reward cell, and may be called again with each new record. SetScale
 * sets a size at once, MoveStatue glides to a new place and size, and both keep _currentScale as
 * the size the next move starts from.
 */
#include "eventtemplates/shelter/KvEasterStatue.h"

#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/UtilsScene.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

void KvEasterStatue::SetStatueData(const KvEasterStatueData& data) {
    m_StatueData = data;
    if (m_TextName) m_TextName->SetText(data.m_Name);
    // A statue that names no figure shows its name and reward alone.
    if (m_StatueSkeleton) m_StatueSkeleton->sceneObject()->SetActive(!data.m_PathStatue.empty());
    if (m_StatueSkeleton && !data.m_PathStatue.empty()) {
        ResourceHelper::LoadEventSkeleton(*m_StatueSkeleton, data.m_PathStatue);
        // The animation can be set only if the skeleton has a state, and "Idle" is looped only if
        // the figure has an animation of that name.
        if (!m_StatueSkeleton->state())
            engine::Debug::LogError("----- NULL ANIMATION STATE STATUE");
        else if (m_StatueSkeleton->skeletonData() && m_StatueSkeleton->skeletonData()->FindAnimation("Idle"))
            m_StatueSkeleton->state()->SetAnimation(0, "Idle", true);
    }
    auto preview = BonusModel::ParseBonusPreview(data.m_ListDataCurrentReward);
    // A reward that can't be parsed is treated like an empty one.
    const auto models = preview ? preview->ToListModelObject(false) : std::vector<ModelObject>{};
    if (!models.empty()) {
        if (m_GameItemExchange) {
            m_GameItemExchange->SetActive(true);
            // The reward cell is made once under its holder.
            auto* cell = m_GameItemExchange->FindInChildren<GameItem>(true);
            if (!cell)
                if (engine::SceneObject* go =
                        Utils::LoadPrefabAndInstantiate(GameItem::kTemplatePath, m_GameItemExchange.get()))
                    cell = go->Get<GameItem>();
            // Only the first reward is shown, even if the list holds more.
            if (cell) cell->SetItem(models.front(), false);
        }
        if (m_GameItemNull) m_GameItemNull->SetActive(false);
        return;
    }
    if (m_GameItemExchange) m_GameItemExchange->SetActive(false);
    // Without a reward, the empty look appears only if some action is open; with no URL at all,
    // both holders are hidden.
    const bool anyAction =
        !data.m_ActiveUrl.empty() || !data.m_RefreshUrl.empty() || !data.m_ExchangeUrl.empty();
    if (m_GameItemNull) m_GameItemNull->SetActive(anyAction);
}

void KvEasterStatue::SetScale(float scale) {
    if (m_GoRootScale) CanvasHelper::SetScale(m_GoRootScale.get(), scale);
    _currentScale = scale;
}

engine::Vec2 KvEasterStatue::GetPosition() const {
    // Falls back on the object's own transform, as MoveStatue does, so sorting and taps read the
    // very position that is being animated.
    return m_RecTransform ? m_RecTransform->anchoredPosition() : transform()->anchoredPosition();
}

void KvEasterStatue::MoveStatue(engine::Vec2 newPos, float newScale) {
    engine::Transform* rect = m_RecTransform ? m_RecTransform.get() : transform();
    engine::tween::AnchoredMove(rect, newPos, kMoveTime).SetEase(engine::Ease::Linear);
    if (m_GoRootScale) {
        // Snaps to the end size of the last move, so the new tween starts from a known value even
        // if the last one was cut short.
        CanvasHelper::SetScale(m_GoRootScale.get(), _currentScale);
        engine::tween::Scale(m_GoRootScale->transform(), newScale, kMoveTime).SetEase(engine::Ease::Linear);
    }
    // Holds the target from the start of the move, not the size on screen: going from 1.1 to 0.7,
    // it reads 0.7 at once.
    _currentScale = newScale;
}

void KvEasterStatue::OnClick() {
    if (m_ClickCb) m_ClickCb(this);
}
