/*
 * Takes its unlock test and refusal from the shared table's GuildScene row and decides for itself
 * only how to enter.
 */
#include "frame/gates/GWGuild.h"

#include "frame/popups/PopupMessage.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "guild/PopupCreateGuild.h"
#include "state/context/GameContext.h"

namespace TeleportEx::GateWays {

bool GWGuild::Check() { return PassesUnlock(GateWayID::GuildScene); }

void GWGuild::Go() {
    if (GameContext::GetIntance().m_GuildId > 0) {
        Utils::LoadScene("GuildScene");
        return;
    }
    // Reached through Excute, this box appears only once the last campaign level is above 61; up
    // to 61 the refusal toast shows instead.
    PopupMessage::ShowUp(
        I2LanguagesHelper::GetTranslation("MISC_2_UTILS_REQUIRED_JOIN_GUILD"),
        I2LanguagesHelper::GetTranslation("LBL_JOIN_CLAN"), [] { PopupCreateGuild::ShowUp(); },
        I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
}

void GWGuild::ShowDesc() { ShowRefusal(GateWayID::GuildScene); }

}  // namespace TeleportEx::GateWays
