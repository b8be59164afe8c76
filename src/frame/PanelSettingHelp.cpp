/*
 * Forwards the help panel's two buttons to other classes and keeps no state.
 */
#include "frame/PanelSettingHelp.h"

#include "frame/PanelSettingAccount.h"
#include "frame/PopupChangePass.h"

void PanelSettingHelp::ButtonChangePassword() { PopupChangePass::ShowUp(); }

void PanelSettingHelp::ButtonFeedback() { PanelSettingAccount::OpenFeedbackInput(); }
