#pragma once
// A UI test scene for the settings windows: the feedback surfaces (toasts, message boxes), the
// settings templates and the text-input popup, the client words they show, a logged-in session and a
// real network controller over a scripted transport, so tests see what the windows send and deliver
// server replies through the controller's dispatch.
#include <memory>
#include <string>
#include <vector>

#include "ServerFeedbackFixture.h"
#include "TestWords.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/testing/ScriptedHttp.h"
#include "frame/settings/SettingsTemplates.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/PopupTextInput.h"
#include "state/context/GameContext.h"

class SettingsFixture : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        SettingsTemplates::RegisterAll();
        PopupTextInput::RegisterTemplate();
        UseWords({{"LBL_INFO", "Information"},
                  {"LBL_FEED_BACK", "Feedback"},
                  {"LBL_FEED_BACK_2", "Send us your feedback"},
                  {"LBL_HELP", "Help"},
                  {"LBL_SEND", "Send"},
                  {"LBL_CLOSE", "Close"},
                  {"ACTION_ACCEPT", "Accept"},
                  {"ACTION_NO", "No"},
                  {"MSG_QUEST", "Question:"},
                  {"LBL_ANSWER", "Answer:"},
                  {"MSG_FEED_BACK_SUSS", "Thanks!"},
                  {"MSG_NEED_WRITE_MIN", "Write at least"},
                  {"LBL_CHAR", "characters"},
                  {"MSG_CONFIRM_CHANGE_LANGUAGE", "Change the language?"},
                  {"MSG_POPUP_SETTING_ACC_VERIFICATION", "Account verified"},
                  {"MISC_2_MSG_CONTENT_EMPTY", "Fill in every field"},
                  {"LBL_OLD_PASS_NOT_AVAILABLE", "Old password wrong"},
                  {"LBL_NEW_PASS_NOT_AVAILABLE", "New passwords differ"},
                  {"MISC_2_MSG_CHANGE_PASS_SUCCESS", "Password changed"},
                  {"MSG_CHANGE_PASS_ERROR", "Could not change the password"}});
        GameContext::GetIntance().m_Username = "Player1";
    }

    // A server reply handed to the next dispatch pass, which the next frame runs.
    void Deliver(int eventId, const std::string& payload) {
        ServerFeedbackFixture::Deliver(eventId, engine::Bytes(payload.begin(), payload.end()));
    }
    void Deliver(int eventId) { ServerFeedbackFixture::Deliver(eventId); }

    // The texts of every feedback action (115) sent so far, in order (one frame runs first, so what
    // was queued goes out).
    std::vector<std::string> FeedbackSent() {
        RunFrames(1);
        std::vector<std::string> texts;
        for (const auto& payload : SentPayloads(DataSender::FEED_BACK))
            if (payload.aString().size() == 1) texts.push_back(payload.aString()[0]);
        return texts;
    }
    // The web requests sent so far whose URL holds part.
    std::vector<std::string> WebRequestsTo(const std::string& part) {
        RunFrames(1);
        std::vector<std::string> urls;
        for (const auto& request : http->Requests())
            if (request.method == "GET" && request.url.find(part) != std::string::npos)
                urls.push_back(request.url);
        return urls;
    }

    void Type(const std::string& path, const std::string& text) {
        auto* input = Find(path)->Get<engine::InputField>();
        ASSERT_NE(input, nullptr) << path;
        input->SetText(text);
    }
    // The click a player's tap gives, for buttons that share a name with their siblings' copies.
    static void Press(engine::SceneObject* button) {
        ASSERT_NE(button, nullptr);
        button->Get<engine::Button>()->onClick.Invoke();
    }
};
