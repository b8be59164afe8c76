/*
 * Forwards to the platform's current sign-in service; LoginFb passes the callbacks as they stand,
 * so set them first.
 */
#include "frame/settings/FacebookHandler.h"

#include "engine/Debug.h"

void FacebookHandler::InitFb() { platform::SocialSignIn::Current().Init(); }

void FacebookHandler::LoginFb() {
    platform::SocialSignIn::Current().Login(m_LoginFbSuccessCb, m_LoginFbFailCb);
}

void FacebookHandler::OnHideGame(bool isGameShown) {
    engine::Debug::Log(isGameShown ? "Social sign-in: game shown" : "Social sign-in: game hidden");
}
