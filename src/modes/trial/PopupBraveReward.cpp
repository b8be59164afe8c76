/*
 * Shows the row of chests and the progress bar, either as a plain state (ShowUpNoReward) or with a
 * range of chests opening and a bonus shown after them (ShowUpWithReward). Both set the bar first,
 * then walk m_LstGoChest, which the template's links fill. A chest's place in that list is its
 * number.
 */
#include "modes/trial/PopupBraveReward.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/widgets/SpineObject.h"
#include "modes/trial/ChestBraveReward.h"
#include "state/bonus/BonusModel.h"

float PopupBraveReward::ProgressOf(int stageIndex) {
    if (stageIndex < 1) return 0;
    if (stageIndex >= 10) return 1;
    // Stages 1 to 9 are interpolated between table entries three stages apart. Stage 4 gives c = 1
    // and a remainder of 1, so 0.1 + 1/3 * (0.3 - 0.1), about 0.167. Here c is at most 3, so c + 1
    // stays inside the table.
    const size_t c = static_cast<size_t>(stageIndex / 3);
    const float step = m_ArrProgressValue[c + 1] - m_ArrProgressValue[c];
    return m_ArrProgressValue[c] + static_cast<float>(stageIndex % 3) / 3.f * step;
}

void PopupBraveReward::SetProgress(int stageIndex) {
    if (m_SliderProgress) m_SliderProgress->SetValue(ProgressOf(stageIndex));
}

PopupBraveReward* PopupBraveReward::ShowUpNoReward(int numChestAlreadyOpen, int currentStageIndex) {
    auto* popup = ShowPopup<PopupBraveReward>(kTemplatePath);
    if (!popup) return nullptr;
    popup->SetProgress(currentStageIndex);
    for (size_t i = 0; i < popup->m_LstGoChest.size(); ++i)
        if (ChestBraveReward* chest = popup->m_LstGoChest[i].get()) {
            // The argument is a count, not an index: 2 shows chests 0 and 1 opened and the others
            // closed.
            if (static_cast<int>(i) < numChestAlreadyOpen)
                chest->ShowOpened();
            else
                chest->ShowClosed();
        }
    return popup;
}

PopupBraveReward* PopupBraveReward::ShowUpWithReward(int64_t chestStartOpen, int64_t chestEndOpen,
                                                     std::shared_ptr<BonusModel> bonus,
                                                     int currentStageIndex) {
    auto* popup = ShowPopup<PopupBraveReward>(kTemplatePath);
    if (!popup) return nullptr;
    popup->SetProgress(currentStageIndex);
    // Both bounds are zero-based and inclusive. With 1 and 2, chest 0 is shown opened, chests 1
    // and 2 play their opening, and chest 3 is closed. If the end lies before the start, no chest
    // is touched.
    if (chestEndOpen >= chestStartOpen)
        for (size_t i = 0; i < popup->m_LstGoChest.size(); ++i) {
            ChestBraveReward* chest = popup->m_LstGoChest[i].get();
            if (!chest) continue;
            const auto k = static_cast<int64_t>(i);
            if (k < chestStartOpen) {
                chest->ShowOpened();
            } else if (k <= chestEndOpen) {
                // The chest may be gone when the delay runs out, so the callback holds a Ref and
                // tests it instead of keeping the raw pointer.
                engine::Ref<ChestBraveReward> ref(chest);
                popup->After(kOpenDelay, [ref] {
                    if (ref) ref->PlayOpening();
                });
            } else {
                chest->ShowClosed();
            }
        }
    // The captured shared pointer keeps the bonus alive until it is shown.
    if (bonus) popup->After(kRevealDelay, [bonus] { PopupShowBonusEffect::ShowUp(bonus); });
    return popup;
}

void PopupBraveReward::ButtonCloseClick() { ClosePopup(); }

void PopupBraveReward::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupBraveReward>(
        kTemplatePath, {760, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupBraveReward::m_SliderProgress, "Content/SliderProgress");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupBraveReward::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 170}, {500, 44}, 28);
            c.Child("SliderProgress", [](engine::TreeBuilder& s) {
                Centred(s, {0, -100}, {640, 30});
                s.Add<engine::Slider>();
                FrameTemplates::ProgressBarFill(s, "Content/SliderProgress");
            });
            for (int i = 0; i < kChests; ++i) {
                const std::string name = "Chest" + std::to_string(i);
                c.Child(name, [i, name](engine::TreeBuilder& g) {
                    // Centres fall at -240, -80, 80 and 240.
                    Centred(g, {-240.f + 160.f * static_cast<float>(i), 20}, {140, 140});
                    g.Add<SpineObject>().Add<ChestBraveReward>();
                    // Paths are given from the popup's root even inside a child, hence the
                    // "Content/" prefix.
                    g.Ref(&ChestBraveReward::m_SpineChest, "Content/" + name);
                    g.Link("Content/" + name, [](engine::SceneObject* target) {
                        auto* popup = target->FindInParents<PopupBraveReward>();
                        auto* chest = target->Get<ChestBraveReward>();
                        if (!popup || !chest) return false;
                        // Links have to run in build order, Chest0 first, because the position
                        // here becomes the chest number used when showing.
                        popup->m_LstGoChest.emplace_back(chest);
                        return true;
                    });
                });
            }
            ButtonChild(c, "ButtonClose", {350, 180}, {56, 56});
        });
}
