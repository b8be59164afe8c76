/*
 * Lets the player step a number of turns up and down and passes the result to a callback. Each
 * ShowUp opens the dialog from its template and fills it through the matching SetData, which
 * stores the numbers and lets ShowTurn redraw both texts from them. The plus and minus clicks
 * change m_Turn and redraw the same way. The callback is set separately, on the popup that ShowUp
 * returns.
 */
#include "frame/popups/PopupSmash.h"

#include <string>
#include <utility>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"

PopupSmash* PopupSmash::ShowUp(std::shared_ptr<const engine::Sprite> spriteItemCost, int costPerTurn,
                               int maxTurn, int defautTurn) {
    PopupSmash* popup = ShowPopup<PopupSmash>(kTemplatePath);
    // The popup can be null, and the caller gets that null back, so it has to test the result
    // before setting a callback.
    if (popup) popup->SetData(std::move(spriteItemCost), costPerTurn, maxTurn, defautTurn);
    return popup;
}

PopupSmash* PopupSmash::ShowUp(int maxTurn, int defautTurn) {
    PopupSmash* popup = ShowPopup<PopupSmash>(kTemplatePath);
    if (popup) popup->SetData(maxTurn, defautTurn);
    return popup;
}

void PopupSmash::SetData(std::shared_ptr<const engine::Sprite> spriteItemCost, int costPerTurn, int maxTurn,
                         int defautTurn) {
    if (m_ImageItemCost) m_ImageItemCost->SetSprite(std::move(spriteItemCost));
    if (m_GroupCost) m_GroupCost->SetActive(true);
    m_CostPerTurn = costPerTurn;
    m_MaxTurn = maxTurn;
    m_Turn = defautTurn;
    // Comes last, because both texts are built from the fields set above.
    ShowTurn();
}

void PopupSmash::SetData(int maxTurn, int defautTurn) {
    // ShowTurn still multiplies by this -1, so 3 turns write "-3", but into a text inside the
    // group hidden on the next line.
    m_CostPerTurn = -1;
    if (m_GroupCost) m_GroupCost->SetActive(false);
    m_MaxTurn = maxTurn;
    m_Turn = defautTurn;
    ShowTurn();
}

void PopupSmash::SetSmashClickCallback(SmashCallback smashClickCb) {
    m_SmashClickCb = std::move(smashClickCb);
}

void PopupSmash::ShowTurn() {
    if (m_TextTurn) m_TextTurn->SetText(std::to_string(m_Turn) + "/" + std::to_string(m_MaxTurn));
    // Widened before the product, which could overflow an int: 50000 turns at 100000 each give
    // 5000000000.
    if (m_TextCost) m_TextCost->SetText(std::to_string(static_cast<int64_t>(m_Turn) * m_CostPerTurn));
}

void PopupSmash::ButtonPlusClick() {
    if (m_Turn + 1 > m_MaxTurn) return;
    ++m_Turn;
    ShowTurn();
}

void PopupSmash::ButtonMinusClick() {
    // 0 can be reached here; ButtonSmashClick then refuses it with a toast.
    if (m_Turn - 1 < 0) return;
    --m_Turn;
    ShowTurn();
}

void PopupSmash::ButtonSmashClick() {
    // Without a callback the click has no effect: no toast, and the dialog stays open.
    if (!m_SmashClickCb) return;
    if (m_Turn < 1) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NUMBER_ERROR"));
        return;
    }
    m_SmashClickCb(m_Turn);
    engine::Destroy(sceneObject());
}

void PopupSmash::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupSmash::RegisterTemplate() {
    using namespace DialogTemplates;
    // The first function binds parts by their full path under Content, the second builds them by
    // name, so a renamed part must change in both.
    RegisterDialog<PopupSmash>(
        kTemplatePath, {600, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupSmash::m_TextTurn, "Content/TextTurn")
                .Ref(&PopupSmash::m_GroupCost, "Content/GroupCost")
                .Ref(&PopupSmash::m_ImageItemCost, "Content/GroupCost/ImageItemCost")
                .Ref(&PopupSmash::m_TextCost, "Content/GroupCost/TextCost");
            FrameTemplates::BindClick(b, "Content/ButtonPlus", &PopupSmash::ButtonPlusClick);
            FrameTemplates::BindClick(b, "Content/ButtonMinus", &PopupSmash::ButtonMinusClick);
            FrameTemplates::BindClick(b, "Content/ButtonSmash", &PopupSmash::ButtonSmashClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSmash::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTurn", {0, 60}, {200, 48}, 28);
            ButtonChild(c, "ButtonMinus", {-160, 60}, {64, 64});
            ButtonChild(c, "ButtonPlus", {160, 60}, {64, 64});
            // Picture and price sit under one parent, so that SetData shows or hides both with a
            // single SetActive.
            c.Child("GroupCost", [](engine::TreeBuilder& g) {
                g.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {240, 48});
                ImageChild(g, "ImageItemCost", {-60, 0}, {40, 40});
                TextChild(g, "TextCost", {40, 0}, {140, 40});
            });
            ButtonChild(c, "ButtonSmash", {0, -140}, {220, 72}, "TextSmash");
            FrameTemplates::BindCaption(c, "Content/ButtonSmash/TextSmash", "LBL_SMASH");
            ButtonChild(c, "ButtonClose", {280, 180}, {56, 56});
        });
}
