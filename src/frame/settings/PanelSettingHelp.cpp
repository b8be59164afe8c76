/*
 * Forwards its two buttons to the shared popups and keeps no state of its own.
 */
#include "frame/settings/PanelSettingHelp.h"

#include "frame/popups/PopupChangePass.h"
#include "frame/settings/PanelSettingAccount.h"

void PanelSettingHelp::ButtonChangePassword() { PopupChangePass::ShowUp(); }

void PanelSettingHelp::ButtonFeedback() { PanelSettingAccount::OpenFeedbackInput(); }
