/*
 * Turns an enhance or tier reply into changes of one epic equipment piece. HandleReply decodes the
 * vectors and runs the given apply function, which checks the shape before its first write and
 * returns the reward list; the toast and the reward popup follow only after that succeeds.
 * TakeOldest pairs a reply with its request by arrival order, so it must be called once for each
 * reply, before the reply's content is looked at.
 */
#include "items/epic/EpicUpgradeReplies.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/EpicEquipment.h"
#include "heroes/info/PanelSpecialEquip.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "state/bonus/BonusModel.h"
#include "state/models/HeroModel.h"

namespace epicupgrade {

namespace {

constexpr size_t kFlagNumbers = 4;

// The first test must come first, as it makes the two lookups after it valid; for that, next and
// flags have to be below vectors. More vectors or more flags than needed are accepted.
bool Checked(const char* action, const Vectors& v, size_t vectors, size_t next, size_t flags) {
    std::string why;
    if (v.size() < vectors)
        why = std::to_string(v.size()) + " vectors";
    else if (v[next].empty())
        why = "no next value";
    else if (v[flags].size() < kFlagNumbers)
        why = "flags of " + std::to_string(v[flags].size()) + " numbers";
    if (why.empty()) return true;
    engine::Debug::LogWarning(std::string("------ ") + action + " reply malformed, ignored: " + why);
    return false;
}

// [enhance attack, tier attack, enhance armor, tier armor], each set by a 1.
void ReadFlags(EpicEquipment& e, const std::vector<int64_t>& f) {
    e.haveNotifyEnhanceATK = f[0] == 1;
    e.haveNotifyUpgradeATK = f[1] == 1;
    e.haveNotifyEnhanceArmor = f[2] == 1;
    e.haveNotifyUpgradeArmor = f[3] == 1;
}

void LogList(const char* what, const std::vector<int64_t>& numbers) {
    std::string line = std::string("------ ") + what + ":";
    for (int64_t n : numbers) line += " " + std::to_string(n);
    engine::Debug::Log(line);
}

}  // namespace

std::optional<std::vector<int64_t>> ApplyEnhance(EpicEquipment& e, int piece, const Vectors& v) {
    if (!Checked("Epic enhance", v, 4, 1, 3)) return std::nullopt;
    // Any piece other than TAB_ATTACK is treated as armor.
    const bool attack = piece == TAB_ATTACK;
    (attack ? e.listFeeEnhanceAttack : e.listFeeEnhanceArmor) = v[0];
    // The reply carries no level, so each applied reply counts one up. Applying the same reply
    // twice would raise it by two.
    ++(attack ? e.attackLevel : e.armorLevel);
    // The old next value becomes the current one before the reply overwrites it. With 120 now and
    // 150 next, a reply of 190 leaves 150 now and 190 next; in the other order both would be 190.
    int64_t& next = attack ? e.nextAttackNormal : e.nextArmorNormal;
    (attack ? e.attackNormal : e.armorNormal) = next;
    next = v[1][0];
    // The flags cover both pieces, so an attack reply can also change the armor notices.
    ReadFlags(e, v[3]);
    return v[2];
}

std::optional<std::vector<int64_t>> ApplyUpgrade(EpicEquipment& e, int piece, const Vectors& v) {
    if (!Checked("Epic upgrade", v, 5, 2, 4)) return std::nullopt;
    LogList("Epic upgrade item fee", v[0]);
    LogList("Epic upgrade resource fee", v[1]);
    const bool attack = piece == TAB_ATTACK;
    (attack ? e.listFeeUpgradeItemAttack : e.listFeeUpgradeItemArmor) = v[0];
    (attack ? e.listFeeUpgradeAssetAttack : e.listFeeUpGradeAssetArmor) = v[1];
    ++(attack ? e.attackTier : e.armorTier);
    // The same shift as in ApplyEnhance, on the percentages: the stored next value moves up, then
    // the reply's value takes its place.
    int64_t& next = attack ? e.nextAttackPercent : e.nextArmorPercent;
    (attack ? e.attackPercent : e.armorPercent) = next;
    next = v[2][0];
    ReadFlags(e, v[4]);
    return v[3];
}

bool HandleReply(const std::vector<uint8_t>* data, EpicEquipment& epic, int piece, Apply apply) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!list) return false;
    Vectors vectors;
    for (const auto& v : list->aVector()) vectors.push_back(v.aLong());
    // A null result means nothing was written, so no success may be shown. An empty reward list is
    // still a success.
    auto received = apply(epic, piece, vectors);
    if (!received) return false;
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_UPGRADE_SUCCESS"));
    PopupShowBonusEffect::ShowUp(BonusModel::ParseBonusReceived(*received, true));
    return true;
}

// The entry is removed even if the reply later fails to decode. Left in the queue, it would be
// matched with the following reply and shift every later one to the wrong piece.
std::optional<SentUpgrade> TakeOldest(std::deque<SentUpgrade>& sent, int eventId) {
    if (sent.empty()) {
        engine::Debug::LogWarning("---- Epic upgrade reply " + std::to_string(eventId) +
                                  " without a request");
        return std::nullopt;
    }
    SentUpgrade oldest = std::move(sent.front());
    sent.pop_front();
    return oldest;
}

std::string PieceSpriteName(const HeroModel& hero, int piece) {
    return piece == TAB_ATTACK ? PanelSpecialEquip::ClassSpriteName(hero.m_Class)
                               : PanelSpecialEquip::FactionSpriteName(hero.m_Faction);
}

const char* StatIconName(int piece) { return piece == TAB_ATTACK ? "icon_attack" : "icon_hp"; }

// An empty name clears the picture, so that of the previous hero or piece does not stay on screen.
void ShowSprite(engine::Image* image, const char* atlas, const std::string& name) {
    if (image) image->SetSprite(name.empty() ? nullptr : Utils::LoadSprite(atlas, name));
}

}  // namespace epicupgrade
