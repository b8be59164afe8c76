/*
 * Asks for confirmation, then wipes the downloaded bundles and sends the player back to the login
 * box. ButtonClearClick does the wipe and ends in ForceToReLogin, with the login scene reached
 * only through callables kept by AssetBundleManager. A second path is a diagnostic one: repeated
 * taps on an invisible button make ButtonHiddenClick request the asset list, ProcessKEvent
 * receives and parses the reply, and a coroutine compares it with the local cache and shows a text
 * report.
 */
#include "content/PopupConfirmClearAsset.h"

#include <fmt/format.h>

#include "content/AssetBundleManager.h"
#include "engine/Bundle.h"
#include "engine/BundleCache.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

PopupConfirmClearAsset* PopupConfirmClearAsset::ShowUp() {
    return ShowPopup<PopupConfirmClearAsset>(kTemplatePath);
}

void PopupConfirmClearAsset::Start() {
    BasePopup::Start();
    Init();
}

void PopupConfirmClearAsset::Init() {
    if (m_TextTitle) m_TextTitle->SetText("");
}

void PopupConfirmClearAsset::ButtonCloseClick() { ClosePopup(); }

void PopupConfirmClearAsset::ButtonClearClick() {
    auto& manager = AssetBundleManager::GetInstance();
    const auto& login = manager.m_LoginScene;
    // Each hook may be unset, so it is tested before use. The login background is unloaded first,
    // then the loaded bundles, and the cache on disk is cleared last.
    if (login.isCurrentScene && login.isCurrentScene() && login.unloadBackground) login.unloadBackground();
    manager.UnloadAllAssetBundle();
    // When clearing fails, the popup stays open and the game context is kept, so the player can
    // press the button again.
    if (!engine::BundleCache::ClearAll()) {
        Toast::ShowToast("Unable to clear download resources!");
        return;
    }
    ClosePopup();
    Toast::ShowToast("Clear downloaded resources!");
    ForceToReLogin();
}

void PopupConfirmClearAsset::ForceToReLogin() {
    // The old session's data is dropped before the login box appears, so a new login starts from a
    // cleared context.
    GameContext::GetIntance().ClearData();
    const auto& login = AssetBundleManager::GetInstance().m_LoginScene;
    if (login.showBoxLogin) login.showBoxLogin();
}

void PopupConfirmClearAsset::ButtonHiddenClick() {
    // The first four taps raise the count from 0 to 4; the fifth finds 4, resets it and sends the
    // request. Each counted tap also starts its own delayed reset, so the first of these to fire
    // sets the count back to zero: the five taps must come before the first tap's delay of 3 runs
    // out.
    if (_countTapMade > 3) {
        _countTapMade = 0;
        if (m_DataSender) m_DataSender->RequestAssetBundleInfoToDebug();
        return;
    }
    ++_countTapMade;
    // The delayed call may fire after the popup has been closed, so it holds a Ref and checks it.
    engine::Ref<PopupConfirmClearAsset> self(this);
    DelayFunctionCalling(
        this,
        [self] {
            if (self) self->_countTapMade = 0;
        },
        3.f)
        .DoIt();
}

void PopupConfirmClearAsset::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base class sees each event first; after that, only the reply to the asset list request
    // is handled here.
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::REQUEST_LIST_ASSEST_BUNLDE_TO_DEBUG) return;
    if (!data || data->empty()) {
        PopupMessage::ShowUp("Error in loading asset list!", "OK");
        return;
    }
    // Builds the string from the byte range, so the payload needs no terminating zero.
    const std::string text(data->begin(), data->end());
    engine::Debug::Log("Asset bundle list: " + text);
    auto list = ParseAssetList(text);
    if (!list) {
        PopupMessage::ShowUp("ERROR PARSING ASSET BUNLDE DATA", "OK");
        engine::Debug::LogError("---- Error Data asset: " + text);
        return;
    }
    engine::Debug::Log("------ NUM ASSET PACK INFO: " + std::to_string(list->size()));
    ShowListAsset(std::move(*list));
}

void PopupConfirmClearAsset::ShowListAsset(std::vector<AssetInfo> lstAssetInfo) {
    StartCoroutine(DelayLoadAssetInfo(std::move(lstAssetInfo)));
}

// The list is taken by value because the coroutine suspends: its own copy lives in the coroutine
// frame after ShowListAsset has returned.
engine::Routine PopupConfirmClearAsset::DelayLoadAssetInfo(std::vector<AssetInfo> lstAssetInfo) {
    // Waits one frame, so the event handler that started this finishes before the cache is read
    // and the report built.
    co_await engine::NextFrame{};
    const std::string rule(34, '=');
    std::string report = rule + "\n" + std::string(11, ' ') + "PATH CACHE\n";
    for (const std::string& folder : engine::BundleCache::ListFolders()) report += "-" + folder + "\n";
    report += rule + "\n";
    const auto& manager = AssetBundleManager::GetInstance();
    int number = 1;
    for (const AssetInfo& info : lstAssetInfo) {
        // Three outcomes: "Not found" when this url and version are not cached, "NA" when they are
        // cached but the manager has no bundle for the id or the bundle has no "_pack.meta", and
        // otherwise the text of that file.
        std::string status = "Not found";
        if (engine::BundleCache::IsCached(info.m_AssetUrl, info.m_Version)) {
            status = "NA";
            if (auto bundle = manager.GetAssetBundle(info.m_BundleId))
                if (auto meta = bundle->Load<engine::TextAsset>("_pack.meta")) status = meta->text();
        }
        // Numbering starts at 1, so a first bundle without readable meta gives "1. <name> (NA)".
        report += fmt::format("{0}. {1} ({2})\n", number++, info.GetBundleName(), status);
    }
    PopupHelp::showYourself(report);
}

void PopupConfirmClearAsset::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // Black at 0.6 alpha dims the screen behind the popup without hiding it.
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<PopupConfirmClearAsset>();
        b.Ref(&PopupConfirmClearAsset::m_GoContent, "Content")
            .Ref(&PopupConfirmClearAsset::m_TextTitle, "Content/TextTitle")
            .Ref(&PopupConfirmClearAsset::m_TextMessage, "Content/TextMessage");
        // The three buttons are bound by path to methods on the root component; the buttons
        // themselves are added under "Content" below, and their names must match these paths.
        FeedbackTemplates::BindClickToRoot(b, "Content/ButtonClose",
                                           &PopupConfirmClearAsset::ButtonCloseClick);
        FeedbackTemplates::BindClickToRoot(b, "Content/ButtonClear",
                                           &PopupConfirmClearAsset::ButtonClearClick);
        FeedbackTemplates::BindClickToRoot(b, "Content/ButtonHidden",
                                           &PopupConfirmClearAsset::ButtonHiddenClick);
        b.Child("Content", [](engine::TreeBuilder& content) {
            content.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 360});
            content.Add<engine::Image>();
            content.Child("TextTitle", [](engine::TreeBuilder& t) {
                t.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, -16}, {-48, 48});
                t.Add<engine::Text>();
            });
            content.Child("TextMessage", [](engine::TreeBuilder& t) {
                t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-64, -140});
                t.Add<engine::Text>(
                    [](engine::Text& text) { text.SetText("Clear all downloaded resources?"); });
            });
            content.Child("ButtonClear", [](engine::TreeBuilder& button) {
                button.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {220, 64});
                button.Add<engine::Image>().Add<engine::Button>();
            });
            content.Child("ButtonClose", [](engine::TreeBuilder& close) {
                close.Rect({1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {56, 56});
                close.Add<engine::Image>().Add<engine::Button>();
            });
            // The hidden tap spot: a transparent corner.
            content.Child("ButtonHidden", [](engine::TreeBuilder& hidden) {
                hidden.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {80, 80});
                hidden.Add<engine::Image>([](engine::Image& image) {
                          // Zero alpha makes the image invisible, yet it stays in place as the
                          // button's graphic.
                          image.SetColor({1, 1, 1, 0});
                      })
                    .Add<engine::Button>();
            });
        });
    });
}
