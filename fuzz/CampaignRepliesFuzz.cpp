// What the game server sends the campaign screen and the token claim: 300, 354 and 1001. The first
// byte picks the reader, the rest is its input; each read reply is then used as the screens use it.
#include "FuzzSupport.h"
#include "campaign/CampaignScene.h"
#include "campaign/PopupCollectPelk.h"
#include "frame/utils/Utils.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "state/bonus/BonusModel.h"

namespace {

using Reader = void (*)(const pbdson::ListCommonVector& reply);

constexpr Reader kReaders[] = {
    [](const pbdson::ListCommonVector& reply) {
        if (auto status = CampaignScene::ReadStatus(reply)) {
            CampaignScene::FormatAmounts(status->spirit, status->exp);
            Utils::FormatHourFromSec(status->secAfk);
            Utils::ParseFaction(status->bonusFactionCode);
        }
    },
    [](const pbdson::ListCommonVector& reply) { CampaignScene::ReadQuickBonus(reply); },
    [](const pbdson::ListCommonVector& reply) {
        const PopupCollectPelk::ClaimReply claim = PopupCollectPelk::ReadClaim(reply);
        if (claim.reward.size() >= 2) BonusModel::ParseBonusReceived(claim.reward, false);
    },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    if (auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(&body))
        kReaders[data[0] % (sizeof(kReaders) / sizeof(kReaders[0]))](*reply);
    fuzzsupport::Stop();
    return 0;
}
