/*
 * Shows a reward as a grid of cells that grow from nothing, then lets the player leave. ShowUp
 * checks the reward, opens the popup and calls SetBonusModel, which builds the cells at scale 0
 * and starts one of two reveal routines, chosen by item count. Those routines and SkipAnim set the
 * flag showed, and ButtonCloseClick refuses to close before that. m_Reveal keeps the running
 * routine so that SkipAnim can stop it. SetBonusModel hides the second action button, so
 * ShowActionButton2 has to come after it.
 */
#include "frame/popups/PopupShowBonusEffect.h"

#include <utility>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Debug.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/sound/SoundManager.h"
#include "frame/utils/UtilsScene.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kSmallRevealMax = 10;  // up to this many cells pop one by one in 5 columns
constexpr int kHighlightMax = 12;    // longer lists get no highlights
constexpr float kFirstDelay = 0.25f;
constexpr float kCellInterval = 0.15f;
constexpr float kCloseDelay = 0.1f;
// Longer than kCellInterval, so neighbouring pops overlap: a cell that starts at 0.25 s grows
// until 0.6 s, while the next two start at 0.40 s and 0.55 s.
constexpr float kPopDuration = 0.35f;

// Grows t from its present scale to full size, passing it slightly before settling, as OutBack
// does. Cells and the close control begin at scale 0, so they seem to come from nothing. A null
// transform is skipped.
void PopIn(engine::Transform* t) {
    if (t) engine::tween::Scale(t, 1.f, kPopDuration).SetEase(engine::Ease::OutBack);
}

}  // namespace

PopupShowBonusEffect* PopupShowBonusEffect::ShowUp(std::shared_ptr<const BonusModel> bonusModel) {
    if (!bonusModel || bonusModel->IsEmpty()) {
        engine::Debug::Log(kNoBonusLog);
        return nullptr;
    }
    PopupShowBonusEffect* popup = ShowPopup<PopupShowBonusEffect>(kTemplatePath);
    if (popup) popup->SetBonusModel(std::move(bonusModel));
    return popup;
}

PopupShowBonusEffect* PopupShowBonusEffect::ShowUp(std::shared_ptr<const BonusModel> bonusModel,
                                                   TweenShowCallback cbTweenShow) {
    if (!bonusModel || bonusModel->IsEmpty()) return nullptr;
    PopupShowBonusEffect* popup = ShowPopup<PopupShowBonusEffect>(kTemplatePath);
    if (!popup) return nullptr;
    popup->SetBonusModel(std::move(bonusModel));
    if (cbTweenShow) cbTweenShow(popup->sceneObject());
    return popup;
}

bool PopupShowBonusEffect::CheckShouldHighlightItem(const ModelObject& item) {
    if (auto hero = item.As<HeroModel>()) return hero->m_Star > 4;
    auto shard = item.As<ItemShard>();
    if (!shard) return false;
    if (shard->m_ShardType == ItemShard::TYPE_SHARD_ARTIFACT) return true;
    // A hero shard is judged by the hero it belongs to, looked up by key. A key of 0 or below
    // skips the lookup, and a key without a hero gives false.
    if (shard->m_ShardType == ItemShard::TYPE_SHARD_HERO && shard->m_HeroKey > 0) {
        auto hero = DbManager::GetInstance().GetHeroModel(shard->m_HeroKey);
        return hero && hero->m_Star > 4;
    }
    return false;
}

void PopupShowBonusEffect::SetBonusModel(std::shared_ptr<const BonusModel> bonusModel) {
    if (!bonusModel) return;
    const std::vector<ModelObject> items = bonusModel->ToListModelObject(false);
    SoundManager::GetInstance().PlaySound(kRevealSound);
    // The thresholds go by items, not by cells made: 11 items with one cell failing still take six
    // columns and the joint reveal.
    const int count = static_cast<int>(items.size());
    const bool small = count <= kSmallRevealMax;
    if (m_GridLayout) m_GridLayout->SetConstraintCount(small ? 5 : 6);

    auto cellTemplate = Utils::LoadPrefab(GameItem::kTemplatePath);
    for (const ModelObject& item : items) {
        GameItem* cell = RevealTemplates::MakeCell(
            cellTemplate, m_TransformContent ? m_TransformContent->sceneObject() : nullptr, item);
        if (!cell) continue;
        cell->transform()->SetLocalScale({0, 0, 0});
        if (count <= kHighlightMax && CheckShouldHighlightItem(item)) cell->ShowHighlight();
        m_Cells.emplace_back(cell->transform());
    }

    // Ten cells in five columns make two rows, 2 * 110 + 20 = 240 high before padding, which fits
    // the 400 high view, so scrolling is switched off and the content put at its origin.
    if (small) {
        if (m_TransformContent) m_TransformContent->SetAnchoredPosition({0, 0});
        if (m_ScrollRect) m_ScrollRect->SetEnabled(false);
        m_Reveal = StartCoroutine(SmallReveal());
    } else {
        if (m_TransformContent && m_ScrollRect) {
            engine::Transform* view =
                m_ScrollRect->viewport ? m_ScrollRect->viewport.get() : m_ScrollRect->transform();
            const float y = -0.5f * (view->rect().width - m_TransformContent->rect().width);
            m_TransformContent->SetAnchoredPosition({0, y});
        }
        if (m_ScrollRect) m_ScrollRect->SetEnabled(true);
        m_Reveal = StartCoroutine(LargeReveal());
    }

    if (m_GoButtonAction2) m_GoButtonAction2->SetActive(false);
    LayoutActionRow();
}

// Pops cell i at about 0.25 + 0.15 * i seconds. For ten cells the last starts at 1.6 s, and the
// close control follows at 1.85 s, after one more interval and kCloseDelay.
engine::Routine PopupShowBonusEffect::SmallReveal() {
    co_await engine::WaitForSeconds{kFirstDelay};
    for (size_t i = 0; i < m_Cells.size(); ++i) {
        PopIn(m_Cells[i].get());
        // Closing is allowed from the start of the last pop, not from its end.
        if (i + 1 == m_Cells.size()) showed = true;
        co_await engine::WaitForSeconds{kCellInterval};
    }
    // Also reached with no cells at all, when the loop never ran, so the popup can still be
    // closed.
    showed = true;
    co_await engine::WaitForSeconds{kCloseDelay};
    PopInCloseButton();
}

// The cells start at 0.25 s and the close control at 0.35 s, so it comes in while they are still
// growing; they reach full size at about 0.6 s.
engine::Routine PopupShowBonusEffect::LargeReveal() {
    co_await engine::WaitForSeconds{kFirstDelay};
    for (const auto& cell : m_Cells) PopIn(cell.get());
    showed = true;
    co_await engine::WaitForSeconds{kCloseDelay};
    PopInCloseButton();
}

void PopupShowBonusEffect::PopInCloseButton() {
    if (!m_CloseButton) return;
    m_CloseButton->SetActive(true);
    PopIn(m_CloseButton->transform());
}

void PopupShowBonusEffect::SkipAnim() {
    // Stopped first, or the routine could start a new pop on a cell already set to full size.
    StopCoroutine(m_Reveal);
    for (const auto& cell : m_Cells) {
        if (!cell) continue;
        // A pop still running would pull the cell back below full size.
        engine::Tweens::KillAll(cell.get());
        cell->SetLocalScale({1, 1, 1});
    }
    if (m_CloseButton) {
        engine::Tweens::KillAll(m_CloseButton->transform());
        m_CloseButton->transform()->SetLocalScale({1, 1, 1});
        m_CloseButton->SetActive(true);
    }
    showed = true;
}

// Serves both the backdrop and the close control. m_CloseClickCb runs before the popup is
// destroyed, so it can still read the popup.
void PopupShowBonusEffect::ButtonCloseClick() {
    if (!showed) return;
    if (m_CloseClickCb) m_CloseClickCb();
    engine::Destroy(sceneObject());
}

// Does not run m_CloseClickCb: work needed on both ways out has to be in both callbacks.
void PopupShowBonusEffect::ButtonAction2Click() {
    if (m_Action2Cb) m_Action2Cb();
    engine::Destroy(sceneObject());
}

// Call after SetBonusModel. The cost is only displayed here and nothing is taken; what the action
// does is up to action2Cb.
void PopupShowBonusEffect::ShowActionButton2(int itemConsumeKey, int numberCost, const std::string& strAction,
                                             Callback action2Cb) {
    m_Action2Cb = std::move(action2Cb);
    if (m_GoButtonAction2) m_GoButtonAction2->SetActive(true);
    if (m_ImageItemCostAction2)
        m_ImageItemCostAction2->SetSprite(ResourceHelper::LoadItemConsumableSprite(itemConsumeKey));
    if (m_TextCostAction2) m_TextCostAction2->SetText(std::to_string(numberCost));
    if (m_TextAction2) m_TextAction2->SetText(strAction);
    LayoutActionRow();
}

void PopupShowBonusEffect::LayoutActionRow() {
    if (m_RectGroupAction) engine::Layout::RebuildNow(m_RectGroupAction.get());
}

// Builds the tree that ShowPopup opens by kTemplatePath. The refs and clicks name nodes by path
// from the root, so renaming a child below means changing its path here too.
void PopupShowBonusEffect::RegisterTemplate() {
    using DialogTemplates::ButtonChild;
    using DialogTemplates::ImageChild;
    using DialogTemplates::TextChild;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // The backdrop is the tap-anywhere control: a tap closes once the reveal is done.
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.8f});
        b.Add<engine::Button>().Add<PopupShowBonusEffect>();
        b.Ref(&PopupShowBonusEffect::m_ScrollRect, "ScrollView")
            .Ref(&PopupShowBonusEffect::m_TransformContent, "ScrollView/Viewport/Content")
            .Ref(&PopupShowBonusEffect::m_GridLayout, "ScrollView/Viewport/Content")
            .Ref(&PopupShowBonusEffect::m_RectGroupAction, "GroupAction")
            .Ref(&PopupShowBonusEffect::m_CloseButton, "GroupAction/ButtonClose")
            .Ref(&PopupShowBonusEffect::m_GoButtonAction2, "GroupAction/ButtonAction2")
            .Ref(&PopupShowBonusEffect::m_TextCostAction2, "GroupAction/ButtonAction2/TextCost")
            .Ref(&PopupShowBonusEffect::m_TextAction2, "GroupAction/ButtonAction2/TextAction")
            .Ref(&PopupShowBonusEffect::m_ImageItemCostAction2, "GroupAction/ButtonAction2/ImageItemCost");
        FrameTemplates::BindClick(b, "", &PopupShowBonusEffect::ButtonCloseClick);
        FrameTemplates::BindClick(b, "GroupAction/ButtonClose", &PopupShowBonusEffect::ButtonCloseClick);
        FrameTemplates::BindClick(b, "GroupAction/ButtonAction2", &PopupShowBonusEffect::ButtonAction2Click);
        FrameTemplates::BindClick(b, "ButtonSkip", &PopupShowBonusEffect::SkipAnim);

        RevealTemplates::BuildScrollView(
            b, "ScrollView", {0, 40}, {800, 400}, RevealTemplates::ScrollAxis::Vertical,
            [](engine::TreeBuilder& content) {
                // Six columns fill the width; five sit centred in it.
                content.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {760, 0});
                content.Add<engine::GridLayoutGroup>([](engine::GridLayoutGroup& g) {
                    // Six columns take 6 * 110 + 5 * 20 = 760, the content's whole width; five
                    // take 630.
                    g.SetCellSize({110, 110});
                    g.SetSpacing({20, 20});
                    g.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
                    g.SetConstraintCount(5);
                    g.SetChildAlignment(engine::TextAnchor::UpperCenter);
                    g.SetPadding({0, 0, 10, 10});
                });
                // Only the height follows the rows. The pivot is at the top, so the content grows
                // downwards.
                content.Add<engine::ContentSizeFitter>([](engine::ContentSizeFitter& f) {
                    f.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                });
            });
        b.Child("GroupAction", [](engine::TreeBuilder& row) {
            row.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -240}, {800, 80});
            row.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
                // Both controls side by side take 220 + 40 + 260 = 520 of the row's 800; the group
                // leaves their own sizes alone.
                g.SetSpacing(40);
                g.SetChildAlignment(engine::TextAnchor::MiddleCenter);
                g.SetControlChildWidth(false);
                g.SetControlChildHeight(false);
                g.SetChildForceExpandWidth(false);
                g.SetChildForceExpandHeight(false);
            });
            // Hidden and at size 0 until the reveal pops it in.
            row.Child("ButtonClose", [](engine::TreeBuilder& close) {
                close.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 72})
                    .Scale({0, 0, 0})
                    .Active(false);
                close.Add<engine::Image>().Add<engine::Button>();
            });
            row.Child("ButtonAction2", [](engine::TreeBuilder& action) {
                action.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 72}).Active(false);
                action.Add<engine::Image>().Add<engine::Button>();
                // Within the 260 wide button (-130 to 130) the icon spans -117 to -73, the cost
                // -70 to 0 and the label 5 to 125, so there is little room to widen one alone.
                ImageChild(action, "ImageItemCost", {-95, 0}, {44, 44});
                TextChild(action, "TextCost", {-35, 0}, {70, 40}, 22);
                TextChild(action, "TextAction", {65, 0}, {120, 40}, 22);
            });
        });
        ButtonChild(b, "ButtonSkip", {480, -260}, {120, 60});
    });
}
