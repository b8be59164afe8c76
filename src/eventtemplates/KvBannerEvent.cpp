/*
 * Drives a banner whose optional parts start hidden and appear as a panel supplies their content.
 * InitBanner hides them, so it belongs before the setters; called later, it would hide what they
 * have shown. The reward and action setters store a callback that the matching button runs, and
 * the help setter stores the text its button opens. RegisterTemplate builds the tree and ties its
 * children and buttons to the fields and methods used here.
 */
#include "eventtemplates/KvBannerEvent.h"

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/EventViews.h"
#include "events/KvTextBannerUI.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"

namespace {

// An empty reference is skipped, so a banner laid out without some part still accepts the calls
// for it.
void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void KvBannerEvent::InitBanner() {
    Show(m_GoGroupInfo, false);
    Show(m_GoGroupFeat, false);
    // The caption is a child of this label, so switching off the label's object covers both.
    if (m_TextTime) m_TextTime->sceneObject()->SetActive(false);
    Show(m_GoButtonAction, false);
    Show(m_GoButtonHelp, false);
    Show(m_GoButtonReward, false);
}

// The sprite loaded here is handed over together with the path, and the panel face goes along as
// the last argument.
void KvBannerEvent::SetBannerImage(const std::string& pathBanner) {
    EventViews::ShowEventPicture(m_ImageBanner, pathBanner,
                                 ResourceHelper::LoadEventSpriteForNewEvent(pathBanner), Faces::kPanel);
}

void KvBannerEvent::SetTextBanner(const std::string& dataTextBanner) {
    KvEvent::KvTextBannerUI::GenTextBanner(m_ParrentTextBanner.get(), dataTextBanner);
}

void KvBannerEvent::SetInfo(const std::string& strInfo) {
    Show(m_GoGroupInfo, true);
    SetText(m_TextInfo, strInfo);
}

// The number overload shows the group and writes the count; this one adds the icon. A null sprite
// is passed on to the image as it is.
void KvBannerEvent::SetFeat(int64_t numberFeat, std::shared_ptr<const engine::Sprite> spriteFeat) {
    SetFeat(numberFeat);
    if (m_ImageIconFeat) m_ImageIconFeat->SetSprite(std::move(spriteFeat));
}

// The sprite overload runs first and puts the loaded icon in place. The image's current sprite is
// then read back and handed to ShowEventPicture with the path, so the order of the two calls
// matters.
void KvBannerEvent::SetFeat(int64_t numberFeat, const std::string& pathIconFeat) {
    SetFeat(numberFeat, ResourceHelper::LoadEventSprite(pathIconFeat, true));
    EventViews::ShowEventPicture(m_ImageIconFeat, pathIconFeat,
                                 m_ImageIconFeat ? m_ImageIconFeat->sprite() : nullptr);
}

void KvBannerEvent::SetFeat(int64_t numberFeat) {
    Show(m_GoGroupFeat, true);
    SetText(m_TextNumberFeat, std::to_string(numberFeat));
}

// Writes the caption alone; the text of m_TextTime is left as it was, and the second argument is
// unused.
void KvBannerEvent::SetTimeCountDown(const std::string& timeCaption, int) {
    if (m_TextTime) m_TextTime->sceneObject()->SetActive(true);
    SetText(m_TextTimeDesc, timeCaption);
}

void KvBannerEvent::SetRewardClickCb(std::function<void()> rewardClickCb) {
    m_RewardClickCallback = std::move(rewardClickCb);
    Show(m_GoButtonReward, true);
}

// An empty callback still shows the button, but a press then does nothing.
void KvBannerEvent::SetActionCb(const std::string& actionTitle, std::function<void()> actionClickCb) {
    Show(m_GoButtonAction, true);
    SetText(m_TextAction, actionTitle);
    m_ActionClickCallback = std::move(actionClickCb);
}

// The stored callback stays, so showing the button again needs no new one unless the action
// changes.
void KvBannerEvent::HideButtonAction() { Show(m_GoButtonAction, false); }

// An empty text shows the button as well; a panel without help should leave this call out.
void KvBannerEvent::SetHelpText(const std::string& strHelp) {
    _strHelp = strHelp;
    Show(m_GoButtonHelp, true);
}

void KvBannerEvent::ButtonHelpClick() { PopupHelp::showYourself(_strHelp); }

// Runs a copy, because the callback may set a new one or bring down the banner; destroying the
// stored function while it runs would pull its captures away.
void KvBannerEvent::ButtonRewardClick() {
    if (m_RewardClickCallback) {
        auto callback = m_RewardClickCallback;
        callback();
    }
}

// Copied before the call for the same reason as the reward callback: a press may lead to
// SetActionCb and replace the function being run.
void KvBannerEvent::ButtonActionClick() {
    if (m_ActionClickCallback) {
        auto callback = m_ActionClickCallback;
        callback();
    }
}

void KvBannerEvent::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // The child names given in this builder are also the paths used by the Ref and BindClick calls
    // at its end. Renaming or moving a child means changing its path there too, for example
    // "GroupFeat/ImageIconFeat" for an icon inside its group.
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        // Anchored at the top centre of the parent; 860 by 200 is repeated in the layout element
        // and the picture, so the three sizes change together.
        b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {860, 200});
        // Panels stack their rows under the banner: it keeps its height in their lists.
        b.Add<engine::LayoutElement>([](engine::LayoutElement& e) {
            e.SetPreferredWidth(860);
            e.SetPreferredHeight(200);
        });
        b.Add<KvBannerEvent>();
        ImageChild(b, "ImageBanner", {0, 0}, {860, 200});
        b.Child("TextBanner", [](TreeBuilder& t) { Centred(t, {-150, 40}, {520, 100}); });
        // The time label carries its caption: hiding the label hides both.
        b.Child("TextTime", [](TreeBuilder& t) {
            Centred(t, {-330, -70}, {160, 32});
            t.Add<engine::Text>([](engine::Text& text) {
                text.SetFontSize(18);
                // The label does not take part in hit tests, so it cannot catch a press meant for
                // something beneath it.
                text.SetRaycastTarget(false);
            });
            TextChild(t, "TextTimeDesc", {170, 0}, {180, 32}, 18);
        });
        b.Child("GroupInfo", [](TreeBuilder& g) {
            Centred(g, {150, -70}, {400, 36});
            TextChild(g, "TextInfo", {0, 0}, {400, 32}, 18);
        });
        b.Child("GroupFeat", [](TreeBuilder& g) {
            Centred(g, {330, 70}, {160, 44});
            ImageChild(g, "ImageIconFeat", {-55, 0}, {40, 40});
            TextChild(g, "TextNumberFeat", {20, 0}, {110, 36}, 20);
        });
        ButtonChild(b, "ButtonHelp", {390, 0}, {48, 48}, "Text");
        ButtonChild(b, "ButtonReward", {330, -70}, {120, 48}, "Text");
        ButtonChild(b, "ButtonAction", {190, -70}, {140, 48}, "TextAction");
        b.Ref(&KvBannerEvent::m_ImageBanner, "ImageBanner")
            .Ref(&KvBannerEvent::m_ImageIconFeat, "GroupFeat/ImageIconFeat")
            .Ref(&KvBannerEvent::m_TextTime, "TextTime")
            .Ref(&KvBannerEvent::m_TextTimeDesc, "TextTime/TextTimeDesc")
            .Ref(&KvBannerEvent::m_TextNumberFeat, "GroupFeat/TextNumberFeat")
            .Ref(&KvBannerEvent::m_TextAction, "ButtonAction/TextAction")
            .Ref(&KvBannerEvent::m_TextInfo, "GroupInfo/TextInfo")
            .Ref(&KvBannerEvent::m_GoGroupInfo, "GroupInfo")
            .Ref(&KvBannerEvent::m_GoGroupFeat, "GroupFeat")
            .Ref(&KvBannerEvent::m_GoButtonHelp, "ButtonHelp")
            .Ref(&KvBannerEvent::m_GoButtonReward, "ButtonReward")
            .Ref(&KvBannerEvent::m_GoButtonAction, "ButtonAction")
            .Ref(&KvBannerEvent::m_ParrentTextBanner, "TextBanner");
        // The buttons are bound to the banner's own methods, not to the panel's callbacks, so a
        // panel can set or replace a callback at a later time.
        FrameTemplates::BindClick(b, "ButtonHelp", &KvBannerEvent::ButtonHelpClick);
        FrameTemplates::BindClick(b, "ButtonReward", &KvBannerEvent::ButtonRewardClick);
        FrameTemplates::BindClick(b, "ButtonAction", &KvBannerEvent::ButtonActionClick);
    });
}
