/*
 * Opens the offer under the scene's canvas and fills it from the event it is given. ShowUp yields
 * null while a tutorial runs or when the canvas or template is missing; otherwise it creates the
 * popup and passes the event to LoadEventData at once. The purchase button opens the store popup
 * and then closes this one.
 */
#include "shop/store/PopupFirstPurchase.h"

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/GameFirstPurchaseEvent.h"
#include "events/LibEvent.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "shop/store/PopupStoreAndBenefit.h"
#include "startup/TutorialManager.h"

PopupFirstPurchase* PopupFirstPurchase::ShowUp(const GameFirstPurchaseEvent& eventData) {
    if (TutorialManager::GetInstance().getCurrentTutorial()) return nullptr;
    engine::SceneObject* canvas = Utils::FindCanvas();
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!canvas || !tpl) return nullptr;
    engine::SceneObject* go = engine::Instantiate(tpl, canvas);
    auto* popup = go ? go->Get<PopupFirstPurchase>() : nullptr;
    if (popup) popup->LoadEventData(eventData);
    return popup;
}

void PopupFirstPurchase::Awake() {
    BasePopup::Awake();
    // One translated word serves all three captions: a translation of "Day" gives "Day 1", "Day 2"
    // and "Day 3".
    const std::string day = I2LanguagesHelper::GetTranslation("MISC_2_LBL_DAY_2");
    if (textDay1) textDay1->SetText(day + " 1");
    if (textDay2) textDay2->SetText(day + " 2");
    if (textDay3) textDay3->SetText(day + " 3");
}

void PopupFirstPurchase::LoadEventData(const GameFirstPurchaseEvent& eventData) {
    engine::Ref<engine::SceneObject>* groups[] = {&m_GroupReWard1, &m_GroupReWard2, &m_GroupReWard3};
    std::vector<engine::Ref<GameItem>>* lists[] = {&m_ListReward1, &m_ListReward2, &m_ListReward3};
    // Bounded by the three groups as well as by the event: two entries fill the first two groups
    // and leave the third alone, and a fourth entry is ignored.
    for (size_t i = 0; i < 3 && i < eventData.lstAcc.size(); ++i)
        LibEvent::ShowListGameItem({LibEvent::ConverJsonArrayToBonusModel(eventData.lstAcc[i].m_Reward)},
                                   groups[i]->get(), *lists[i], true);
}

void PopupFirstPurchase::ButtonPurchaseClick() {
    PopupStoreAndBenefit::ShowUp(I2LanguagesHelper::GetTranslation("LBL_ACTION_STORE"));
    ClosePopup();
}
