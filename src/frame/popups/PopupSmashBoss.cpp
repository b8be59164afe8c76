/*
 * Lets the player step a number of boss turns up and down and passes the result to a callback.
 * Both ShowUp forms end in SetData, which shows the picture and the total and writes the starting
 * number. From then on the number text is the state: StepNumber parses it, checks the new value
 * and writes it back, and the sweep click parses it once more. The callback is set separately, on
 * the popup that ShowUp returns.
 */
#include "frame/popups/PopupSmashBoss.h"

#include <utility>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"

PopupSmashBoss* PopupSmashBoss::ShowUp(std::shared_ptr<const engine::Sprite> spriteItem, int totalTurn) {
    PopupSmashBoss* popup = ShowPopup<PopupSmashBoss>(kTemplatePath);
    if (popup) popup->SetData(std::move(spriteItem), totalTurn);
    return popup;
}

PopupSmashBoss* PopupSmashBoss::ShowUp(const std::string& pathItem, int totalTurn) {
    return ShowUp(engine::Resources::Load<engine::Sprite>(pathItem), totalTurn);
}

void PopupSmashBoss::SetData(std::shared_ptr<const engine::Sprite> spriteItem, int totalTurn) {
    if (m_ImageItem) m_ImageItem->SetSprite(std::move(spriteItem));
    if (m_TextTotalTurn) m_TextTotalTurn->SetText(std::to_string(totalTurn));
    // Kept as a number for the limit check in StepNumber, which does not read the total's text
    // back.
    m_TotalTurn = totalTurn;
    // Starts at 1 when there is a turn to spend, so a total of 5 gives "1"; a total of 0 gives
    // "0", which the sweep button refuses.
    if (m_TextNumberTurn) m_TextNumberTurn->SetText(totalTurn < 1 ? "0" : "1");
}

void PopupSmashBoss::SetSmashClickCallback(SmashCallback smashClickCb) {
    m_SmashClickCb = std::move(smashClickCb);
}

void PopupSmashBoss::StepNumber(int step) {
    if (!m_TextNumberTurn) return;
    std::optional<int> number = DialogTemplates::ParseNumber(m_TextNumberTurn->text());
    // A text that is not a number is left as it is, and the click does nothing.
    if (!number) return;
    int next = *number + step;
    // With a total of 5, a step up from 5 gives 6 and a step down from 0 gives -1; both are
    // dropped and the text stays.
    if (next < 0 || next > m_TotalTurn) return;
    m_TextNumberTurn->SetText(std::to_string(next));
}

void PopupSmashBoss::ButtonPlusClick() { StepNumber(1); }
void PopupSmashBoss::ButtonMinusClick() { StepNumber(-1); }

void PopupSmashBoss::ButtonSmashClick() {
    if (!m_SmashClickCb) return;
    int number = 0;
    // A missing text or one that does not parse counts as 0 and so ends in the error toast below.
    if (m_TextNumberTurn) number = DialogTemplates::ParseNumber(m_TextNumberTurn->text()).value_or(0);
    if (number < 1) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NUMBER_ERROR"));
        return;
    }
    // Runs before the dialog is destroyed, with the number already copied out of the text.
    m_SmashClickCb(number);
    engine::Destroy(sceneObject());
}

void PopupSmashBoss::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupSmashBoss::RegisterTemplate() {
    using namespace DialogTemplates;
    // The paths bound in the first function must match the names built in the second, each below
    // Content.
    RegisterDialog<PopupSmashBoss>(
        kTemplatePath, {600, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupSmashBoss::m_ImageItem, "Content/ImageItem")
                .Ref(&PopupSmashBoss::m_TextNumberTurn, "Content/TextNumberTurn")
                .Ref(&PopupSmashBoss::m_TextTotalTurn, "Content/TextTotalTurn");
            FrameTemplates::BindClick(b, "Content/ButtonPlus", &PopupSmashBoss::ButtonPlusClick);
            FrameTemplates::BindClick(b, "Content/ButtonMinus", &PopupSmashBoss::ButtonMinusClick);
            FrameTemplates::BindClick(b, "Content/ButtonSmash", &PopupSmashBoss::ButtonSmashClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSmashBoss::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            ImageChild(c, "ImageItem", {0, 120}, {80, 80});
            TextChild(c, "TextNumberTurn", {-40, 30}, {100, 48}, 28);
            TextChild(c, "TextTotalTurn", {60, 30}, {100, 48}, 28);
            ButtonChild(c, "ButtonMinus", {-180, 30}, {64, 64});
            ButtonChild(c, "ButtonPlus", {180, 30}, {64, 64});
            ButtonChild(c, "ButtonSmash", {0, -140}, {220, 72}, "TextSmash");
            FrameTemplates::BindCaption(c, "Content/ButtonSmash/TextSmash", "LBL_SMASH");
            ButtonChild(c, "ButtonClose", {280, 180}, {56, 56});
        });
}
