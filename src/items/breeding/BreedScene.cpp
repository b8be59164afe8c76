/*
 * Drives the breeding screen from server replies: ProcessKEvent reads a reply, stores the
 * countdown and hands the state to InitData, which picks the visible box and its buttons. Choosing
 * parents goes through the picker to SelectHero and then SetDataUI, which works out the fees and
 * whether breeding is allowed. Button methods send requests and leave the state alone; the next
 * reply changes it. The chosen parents are held both in the scene and in StaticData, so the two
 * copies have to be set and cleared together. RegisterScene at the end builds the layout that all
 * the references point into.
 */
#include "items/breeding/BreedScene.h"

#include <algorithm>

#include "battle/record/HeroBattleInfo.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/CanvasHero.h"
#include "items/BreedCost.h"
#include "items/PopupUseItemConsume.h"
#include "items/breeding/PopupSelectHeroBreed.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "state/bonus/BonusModel.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr const char* kAtlas = "Breed";
constexpr const char* kHeartPicture = "Images/Breed/Heart";
constexpr const char* kSpriteOn = "btn-yellow";
constexpr const char* kSpriteOff = "btngray";
constexpr int64_t kSecondsPerDay = 86400;
const engine::Color kFeeShort{1, 0, 0, 1};
const engine::Color kFeeMet{1, 1, 1, 1};

// Records the sprite's name in the given field even when there is no image, so the field tells
// what was asked for. An empty name clears the picture instead of loading one.
void SetSprite(engine::Image* image, std::string& name, const std::string& sprite) {
    name = sprite;
    if (image) image->SetSprite(sprite.empty() ? nullptr : Utils::LoadSprite(kAtlas, sprite));
}

// The title's words from a text key (none: no words).
void SetTitle(engine::Text* text, const char* key) {
    if (text) text->SetText(key ? I2LanguagesHelper::GetTranslation(key) : std::string());
}

// Accepts a null object, which lets callers pass optional parts of the layout without a check of
// their own.
void Show(engine::SceneObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Copies the numbers from index from onward. {1, 3600, 5, 7} with from 2 gives {5, 7}; a from at
// or past the end gives an empty list, and that test also keeps the iterator inside the vector.
std::vector<int64_t> Tail(const std::vector<int64_t>& numbers, size_t from) {
    return from < numbers.size()
               ? std::vector<int64_t>(numbers.begin() + static_cast<std::ptrdiff_t>(from), numbers.end())
               : std::vector<int64_t>{};
}

}  // namespace

std::optional<int> BreedScene::ParseFeeKey(const std::string& text) {
    const auto key = DialogTemplates::ParseNumber(text);
    // Zero and negative numbers are refused as well as text that does not parse, because ShowFee
    // takes a key above zero to mean a real item. "400001" passes, "0" is logged and gives none.
    if (!key || *key <= 0) {
        engine::Debug::LogWarning("----- Breed fee key is not an item key: " + text);
        return std::nullopt;
    }
    return key;
}

std::shared_ptr<BreedCost> BreedScene::CostOf(const HeroModel& hero) {
    // The lookup goes by the hero's own breed count, so two parents with different counts get
    // different rows. Callers must test the result before reading a cost.
    auto row = DbManager::GetInstance().GetBreedCostByBreedNum(hero.m_BreedNum);
    if (!row)
        engine::Debug::LogWarning("----- No breed cost for breed number " + std::to_string(hero.m_BreedNum) +
                                  " of hero " + std::to_string(hero.m_HeroId));
    return row;
}

int BreedScene::PotionCap(int64_t secondsLeft) {
    // Whole days, rounded down: 200000 seconds is 2 days, so 2 potions, while 3600 seconds is 0
    // days and is raised to 1. A zero or negative time also gives 1. The upper limit keeps the
    // cast to int in range.
    const int64_t days = secondsLeft / kSecondsPerDay;
    return days < 1 ? 1 : static_cast<int>(std::min<int64_t>(days, INT32_MAX));
}

void BreedScene::Start() {
    BaseScene::Start();
    // The state stays UNKNOW until the reply to this request reaches ProcessKEvent. Until then the
    // screen is as the template built it, with the parent box on and the breeding box off.
    if (m_DataSender) m_DataSender->BreedStatus();
    LoadCurrentTutorial();
}

void BreedScene::OnDisable() {
    // StaticData outlives the scene, so without these resets it would keep both hero models
    // referenced and leave an old choice in place for the next visit.
    StaticData::m_HeroSelectedToBreed_Left.reset();
    StaticData::m_HeroSelectedToBreed_Right.reset();
}

void BreedScene::Update() {
    // The clock runs only while the offspring is growing. The initial -1 and a finished countdown
    // of 0 both stop it here, so the number does not go below zero by ticking.
    if (m_State != BreedStatus::BREEDING_ADULT || m_TimeCountDown <= 0) return;
    m_CountDownTick += engine::Time::deltaTime();
    if (m_CountDownTick < 1.f) return;
    // Subtracting one second instead of zeroing keeps the remainder, so the clock does not drift:
    // a tick of 1.03 leaves 0.03 for the next second. At most one second is taken per frame, and
    // after a long frame the rest is caught up over the following ones.
    m_CountDownTick -= 1.f;
    --m_TimeCountDown;
    ShowCountDown();
}

void BreedScene::ShowCountDown() {
    // The clamp covers the starting value of -1 and any negative time from a reply, which would
    // otherwise reach the formatter.
    if (m_TextCountDown)
        m_TextCountDown->SetText("Adult: " + Utils::FormatHourFromSec(std::max<int64_t>(m_TimeCountDown, 0)));
}

void BreedScene::InitData(BreedStatus state) {
    m_State = state;
    // Exactly one of the two boxes is on. Every state other than BREEDING_SELECT_HERO, the unknown
    // one included, gets the breeding box.
    Show(m_GoBoxBreeding.get(), state != BreedStatus::BREEDING_SELECT_HERO);
    Show(m_GoBoxNoBreeding.get(), state == BreedStatus::BREEDING_SELECT_HERO);
    switch (state) {
        case BreedStatus::BREEDING_CLAIM:
            // A grown offspring needs no countdown and no potions, so both are hidden and the
            // claim button is lit. BREEDING_ADULT below reverses each of these, which matters
            // because the same objects are reused when the state changes without a scene reload.
            Show(m_TextCountDown ? m_TextCountDown->sceneObject() : nullptr, false);
            if (m_SpineBreeding) m_SpineBreeding->PlayAnimationLoop("Loop");
            SetSprite(m_ImgClaim.get(), m_ClaimSprite, kSpriteOn);
            Show(m_BtnPotion ? m_BtnPotion->sceneObject() : nullptr, false);
            Show(m_TextClaim ? m_TextClaim->sceneObject() : nullptr, true);
            SetSprite(m_ImgTitle.get(), m_TitleSprite, "baby-vardel");
            SetTitle(m_TextTitle.get(), "LBL_BREED_SCENE_TITLE_BABY");
            break;
        case BreedStatus::BREEDING_ADULT:
            // Starts the new countdown on a full second. m_TimeCountDown must already hold the
            // server's figure when InitData is called, since ShowCountDown prints it at once.
            m_CountDownTick = 0;
            Show(m_TextCountDown ? m_TextCountDown->sceneObject() : nullptr, true);
            ShowCountDown();
            if (m_SpineBreeding) m_SpineBreeding->PlayAnimationLoop("Loop");
            Show(m_BtnPotion ? m_BtnPotion->sceneObject() : nullptr, true);
            SetSprite(m_ImgClaim.get(), m_ClaimSprite, kSpriteOff);
            Show(m_TextClaim ? m_TextClaim->sceneObject() : nullptr, false);
            SetSprite(m_ImgTitle.get(), m_TitleSprite, "baby-vardel");
            SetTitle(m_TextTitle.get(), "LBL_BREED_SCENE_TITLE_BABY");
            break;
        case BreedStatus::BREEDING_SELECT_HERO:
            // Recomputes from the parents currently held and does not clear them while one is
            // still chosen, so a status reply in the middle of choosing leaves the choice as it
            // was.
            SetDataUI();
            Show(m_GoImgBacThem.get(), true);
            SetSprite(m_ImgTitle.get(), m_TitleSprite, "vardel-breeding");
            SetTitle(m_TextTitle.get(), "LBL_BREED_SCENE_TITLE");
            break;
        default:
            // For an unknown state the title picture and words are cleared and the claim caption
            // is hidden, so nothing left from an earlier state names what is going on.
            SetSprite(m_ImgTitle.get(), m_TitleSprite, "");
            SetTitle(m_TextTitle.get(), nullptr);
            Show(m_GoImgBacThem.get(), false);
            Show(m_TextClaim ? m_TextClaim->sceneObject() : nullptr, false);
            break;
    }
}

void BreedScene::ButtonSelectHeroToBreed(int rightOrLeft) {
    PopupSelectHeroBreed* picker = PopupSelectHeroBreed::ShowUp();
    if (!picker) return;
    engine::Ref<BreedScene> self(this);
    // The picker reports back later, so the callback keeps a Ref to the scene and the side by
    // value. A null hero leaves the current parent in place.
    picker->SetClickHeroSelectedCallback([self, rightOrLeft](std::shared_ptr<HeroModel> hero) {
        if (!self || !hero) return;
        auto& old = rightOrLeft == kLeft ? self->m_HeroModelLeft : self->m_HeroModelRight;
        // The old parent is unmarked before the new one is marked. If the player picks the same
        // hero again, both names point to one model, and this order leaves it at 1; the reverse
        // would leave it at 0.
        if (old) old->m_Selected = 0;
        hero->m_Selected = 1;
        self->SelectHero(std::move(hero), rightOrLeft);
    });
}

void BreedScene::SelectHero(std::shared_ptr<HeroModel> hero, int side) {
    // Dereferences hero at once, so it must not be null; the picker's callback checks that before
    // calling. The battle info is made here and carried by value into the delayed step.
    auto info = HeroBattleInfo::Convert(*hero);
    const bool left = side == kLeft;
    if (SpineObject* fade = (left ? m_FadeLeft : m_FadeRight).get()) fade->PlayAnimationOnce("Fade", "");
    (left ? m_HeroModelLeft : m_HeroModelRight) = hero;
    (left ? StaticData::m_HeroSelectedToBreed_Left : StaticData::m_HeroSelectedToBreed_Right) = hero;
    engine::Ref<BreedScene> self(this);
    // The hero canvas is switched on 0.2 seconds after the fade starts, so the effect leads the
    // figure. The scene may be gone by then, hence the test of self, and the canvas is looked up
    // again at that moment.
    After(0.2f, [self, info, left] {
        if (!self) return;
        CanvasHero* canvas = (left ? self->m_CanvasHeroLeft : self->m_CanvasHeroRight).get();
        if (!canvas) return;
        canvas->sceneObject()->SetActive(true);
        canvas->SetHeroInfo(info, true);
    });
    // Fees and the breed button are refreshed right away, without waiting for the delayed figure.
    SetDataUI();
}

void BreedScene::ShowFee(engine::Text* text, engine::Image* icon, int key, int64_t fee) const {
    // A key of zero or less means no item: the count is taken as 0 and the icon is cleared, so a
    // fee of 250 reads as a held amount of 0 against 250.
    const int64_t held = key > 0 ? PlayerInventory::GetInstance().CountItemConsumable(key) : 0;
    if (text) {
        text->SetText(Utils::FormatM(held, false) + "/" + std::to_string(fee));
        text->SetColor(held > fee ? kFeeMet : kFeeShort);
    }
    if (icon) icon->SetSprite(key > 0 ? ResourceHelper::LoadItemConsumableSprite(key) : nullptr);
}

void BreedScene::SetDataUI() {
    const bool both = m_HeroModelLeft && m_HeroModelRight;
    // Read only when exactly one parent is set. It then points to that parent, and it is null when
    // neither side is filled.
    const HeroModel* only = m_HeroModelLeft ? m_HeroModelLeft.get() : m_HeroModelRight.get();
    // Starts from false so that each path that does not find both parents and both cost rows
    // leaves breeding off.
    m_CanBreed = false;
    if (both) {
        // strValueHeart is more than a label: it is the name of the heart animation played at the
        // end of this method, so the three values must match animations in the heart skeleton.
        strValueHeart = "Full";
        Show(m_GoPlaceholderLeft.get(), false);
        Show(m_GoPlaceholderRight.get(), false);
        Show(m_ImgHeart ? m_ImgHeart->sceneObject() : nullptr, true);
        auto left = CostOf(*m_HeroModelLeft);
        auto right = CostOf(*m_HeroModelRight);
        if (left && right) {
            // The first fee is the sum over both parents, added in 64 bits: rows of 100 and 150
            // give 250.
            m_Fee1 = static_cast<int64_t>(left->m_Cost1) + right->m_Cost1;
            m_Fee2 = left->m_Cost2;
            // A key that is not a number names no item.
            fee1Key = ParseFeeKey(left->m_TypeCost1Name).value_or(-1);
            fee2Key = ParseFeeKey(left->m_TypeCost2Name).value_or(-1);
            m_CanBreed = true;
        } else {
            // With a row missing for either parent the fees show as zero, but m_CanBreed is still
            // false, so a zero here does not mean a free breeding.
            m_Fee1 = m_Fee2 = 0;
        }
    } else if (only) {
        strValueHeart = "Half";
        Show(m_ImgHeart ? m_ImgHeart->sceneObject() : nullptr, false);
        // The placeholder stays on the empty side only: with just a left parent, the left one is
        // hidden and the right one shown.
        Show(m_GoPlaceholderLeft.get(), !m_HeroModelLeft);
        Show(m_GoPlaceholderRight.get(), !m_HeroModelRight);
        // A preview with one parent shows that parent's own costs, or zeros when the table has no
        // row. The breed button stays off in either case.
        auto row = CostOf(*only);
        m_Fee1 = row ? row->m_Cost1 : 0;
        m_Fee2 = row ? row->m_Cost2 : 0;
    } else {
        // SetEmpty writes a plain "0" into the fee texts, but in this path ShowFee overwrites them
        // below with the held amount and the fee. The plain "0" remains only when SetEmpty is
        // called on its own.
        SetEmpty();
        m_Fee1 = m_Fee2 = 0;
    }
    isOnClaim = both;
    ShowFee(m_TextFee1.get(), m_IconFee1.get(), fee1Key, m_Fee1);
    ShowFee(m_TextFee2.get(), m_IconFee2.get(), fee2Key, m_Fee2);
    if (m_BtnBreed) m_BtnBreed->sceneObject()->SetActive(true);
    // The sprite and the clickable state both come from m_CanBreed, so the button looks as it
    // behaves.
    SetSprite(m_ImgBreed.get(), m_BreedSprite, m_CanBreed ? kSpriteOn : kSpriteOff);
    if (m_BtnBreed) m_BtnBreed->SetInteractable(m_CanBreed);
    if (m_SpineHeart) m_SpineHeart->PlayAnimationLoop(strValueHeart);
}

void BreedScene::SetEmpty() {
    strValueHeart = "Null";
    Show(m_ImgHeart ? m_ImgHeart->sceneObject() : nullptr, false);
    for (CanvasHero* canvas : {m_CanvasHeroLeft.get(), m_CanvasHeroRight.get()})
        if (canvas) canvas->sceneObject()->SetActive(false);
    // The list holds pointers to the members, so reset clears the scene's own references and not
    // copies. The mark is written first because the model can no longer be reached through the
    // member after the reset.
    for (auto* hero : {&m_HeroModelLeft, &m_HeroModelRight}) {
        if (*hero) (*hero)->m_Selected = -1;
        hero->reset();
    }
    for (engine::Text* text : {m_TextFee1.get(), m_TextFee2.get()})
        if (text) text->SetText("0");
    m_CanBreed = false;
    isOnClaim = false;
    if (m_BtnBreed) m_BtnBreed->SetInteractable(false);
    Show(m_GoPlaceholderLeft.get(), true);
    Show(m_GoPlaceholderRight.get(), true);
    // Cleared along with the members; otherwise StaticData would still name parents that the scene
    // has dropped.
    StaticData::m_HeroSelectedToBreed_Left.reset();
    StaticData::m_HeroSelectedToBreed_Right.reset();
}

void BreedScene::ButtonBreeding() {
    // Checks again what the button's state already shows, because the method is public and can be
    // called without a click. Both ids are read from the models, so both must be present.
    if (!m_CanBreed || !m_HeroModelLeft || !m_HeroModelRight || !m_DataSender) return;
    m_DataSender->HeroBreeding(m_HeroModelLeft->m_HeroId, m_HeroModelRight->m_HeroId);
}

void BreedScene::ButtonClaimClick() {
    // InitData changes the claim button's sprite and caption but does not disable it, so a click
    // while the offspring is still growing does arrive here and is stopped by this test.
    if (m_State == BreedStatus::BREEDING_CLAIM) ShowHeroClaimed();
}

void BreedScene::ShowHeroClaimed() {
    if (m_DataSender) m_DataSender->HeroBreedingClaim();
}

void BreedScene::ButtonUsePotion() {
    auto potion = PlayerInventory::GetInstance().GetItemConsumable(itemPotionKey);
    // A missing stack and an empty one are treated alike: a toast, and no popup.
    if (!potion || potion->GetNumber() < 1) {
        Toast::ShowToast("Not enough item");
        return;
    }
    const int days = PotionCap(m_TimeCountDown);
    engine::Debug::Log("========= Total days to adult: " + std::to_string(days));
    engine::Ref<BreedScene> self(this);
    // The popup returns the number the player chose. The limit is applied in UsePotions, and the
    // value computed above goes to the log only.
    PopupUseItemConsume::ShowUp(potion, [self](int number) {
        if (self) self->UsePotions(number);
    });
}

void BreedScene::UsePotions(int number) {
    // The cap is worked out again here because the countdown may have moved while the popup was
    // open. Choosing 5 with 200000 seconds left sends 2. The cap is at least 1, so the test below
    // catches only a chosen number under 1.
    const int used = std::min(number, PotionCap(m_TimeCountDown));
    if (used < 1) return;
    Toast::ShowToast("You used " + std::to_string(used) + " love potion");
    // Tells the server how many potions to spend. The countdown is not shortened here; the new
    // time comes with the HERO_BREED_QUICK_CLAIM reply.
    if (m_DataSender) m_DataSender->HeroBreedingQuickClaim(used);
}

void BreedScene::ButtonHelp() { PopupHelp::showYourselfWithKey(kHelpKey); }

void BreedScene::ButtonBack() {
    // The hero models are shared, so a mark left on them could outlast this scene. They are
    // unmarked before the teleport starts.
    for (auto* hero : {m_HeroModelLeft.get(), m_HeroModelRight.get()})
        if (hero) hero->m_Selected = 0;
    TeleportEx::Teleport::To(TeleportEx::GateWayID::Home2Scene);
}

void BreedScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::BREED_STATUS: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            // An empty list has no state to read, so the screen stays as it is.
            if (!reply || reply->aLong().empty()) return;
            const auto& numbers = reply->aLong();
            int64_t state = numbers[0];
            // State 1 must come with its seconds in the fourth number: {1, 0, 0, 90000} sets a
            // countdown of 90000. A shorter list is dropped whole, since showing the growing state
            // with an old time would mislead. The time is stored before InitData because InitData
            // prints it.
            if (state == 1) {
                if (numbers.size() < 4) {
                    engine::Debug::LogWarning("----- Breed status without its countdown");
                    return;
                }
                m_TimeCountDown = static_cast<int32_t>(numbers[3]);
            }
            // Numbers outside 0 to 2 become UNKNOW before the cast, which sends them to InitData's
            // default case.
            if (state < 0 || state > 2) state = static_cast<int64_t>(BreedStatus::UNKNOW);
            InitData(static_cast<BreedStatus>(state));
            break;
        }
        case DataSender::HERO_BREEDING: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply) return;
            BonusModel::ParseBonusReceived(reply->aLong(), true);
            // The opening effect plays once and then loops until the claim reply hides it. The
            // status request that follows brings the new state, and with it the switch to the
            // breeding box.
            if (m_SpineBreedStart) {
                m_SpineBreedStart->sceneObject()->SetActive(true);
                m_SpineBreedStart->PlayAnimationOnce("Open", "Loop");
            }
            if (m_DataSender) m_DataSender->BreedStatus();
            break;
        }
        case DataSender::HERO_BREEDING_CLAIM: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply) return;
            // The bonus is kept in a member because the popup waits for another reply: a bonus
            // with a hero triggers a hero list request, and the HERO_LIST case shows it once the
            // list has come.
            m_BonusModelHero = BonusModel::ParseBonusReceived(reply->aLong(), true);
            if (m_SpineClaim) {
                m_SpineClaim->sceneObject()->SetActive(true);
                m_SpineClaim->PlayAnimationOnce("Open", "");
            }
            if (m_SpineBreedStart) m_SpineBreedStart->sceneObject()->SetActive(false);
            if (m_BonusModelHero && m_BonusModelHero->CountTotalHero() > 0 && m_DataSender)
                m_DataSender->HeroRequestList();
            break;
        }
        case DataSender::HERO_LIST: {
            // A hero list can arrive with no claim pending, and then there is nothing to show.
            if (!m_BonusModelHero) return;
            // Taking the bonus out of the member first means a second hero list does not open the
            // same popup again.
            std::shared_ptr<const BonusModel> shown = std::move(m_BonusModelHero);
            m_BonusModelHero.reset();
            PopupShowBonusEffect* popup = PopupShowBonusEffect::ShowUp(shown);
            if (!popup) return;
            engine::Ref<BreedScene> self(this);
            // Closing the popup asks for the state anew and clears both parents, so the next
            // breeding starts from an empty choice. The popup may outlive the scene, hence the
            // Ref.
            popup->m_CloseClickCb = [self] {
                if (!self) return;
                if (self->m_DataSender) self->m_DataSender->BreedStatus();
                self->SetEmpty();
            };
            break;
        }
        case DataSender::HERO_BREED_QUICK_CLAIM: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply) return;
            const auto& numbers = reply->aLong();
            // The reply is the state, the seconds left, then the bonus, so two numbers are the
            // least that can be used. {1, 3600, 5, 7} sets 3600 seconds, passes {5, 7} on as the
            // bonus and shows state 1.
            if (numbers.size() < 2) {
                engine::Debug::LogWarning("----- Potion reply too short: " + std::to_string(numbers.size()));
                return;
            }
            m_TimeCountDown = static_cast<int32_t>(numbers[1]);
            BonusModel::ParseBonusReceived(Tail(numbers, 2), true);
            const int64_t state = numbers[0];
            InitData(state >= 0 && state <= 2 ? static_cast<BreedStatus>(state) : BreedStatus::UNKNOW);
            break;
        }
        default:
            break;
    }
}

void BreedScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    // The base class sees every action, null included, before this filter. Only the step that
    // points at the help button is handled here, and the hand's callback marks it done.
    if (!tutAct || tutAct->m_ActionID != TutorialAction::ACT_SCENE_BREED_TO_HELP) return;
    engine::Ref<BreedScene> self(this);
    HandTutorial::LoadHandWithAction(
        m_BtnHelp.get(), -120, 0.5f,
        [self] {
            if (self) self->DoneTutorialAction();
        },
        true);
}

namespace {

// The effects' skeletons (the parents' fade is the altar's burn).
constexpr const char* kBreedStartSkeleton = "Spine/Breed/BreedStart";
constexpr const char* kBreedClaimSkeleton = "Spine/Breed/Claim";
constexpr const char* kBreedingSkeleton = "Spine/Breed/Breeding";
constexpr const char* kBreedHeartSkeleton = "Spine/Breed/Heart";
constexpr const char* kBreedFadeSkeleton = "Spine/Misc/Altar_hero";

// A canvas skeleton with the data of spine (path without "_SkeletonData") and its SpineObject, both on
// the node at path from the template root.
void BreedEffect(engine::TreeBuilder& s, const std::string& at, const char* spine) {
    s.Add<engine::CanvasSkeleton>([spine](engine::CanvasSkeleton& k) {
        k.SetSkeletonData(
            engine::Resources::Load<engine::SkeletonData>(std::string(spine) + "_SkeletonData"));
        k.SetRaycastTarget(false);
    });
    s.Add<SpineObject>();
    s.Ref(&SpineObject::m_SkeletonGraphic, at).Ref(&SpineObject::m_GoMesh, at);
}

}  // namespace

void BreedScene::RegisterScene() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // The picker's template is registered along with the scene that opens it, so
    // ButtonSelectHeroToBreed can rely on it.
    PopupSelectHeroBreed::RegisterTemplate();
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        // The template root is inactive; the scene builder at the end of this method turns on the
        // instance it makes.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<BreedScene>();
        struct Click {
            const char* path;
            void (BreedScene::*method)();
        };
        // Click paths count from the template root, as do the Ref paths below. Renaming or moving
        // a child further down means changing its path in each of these tables too.
        static constexpr Click kClicks[] = {
            {"ButtonBack", &BreedScene::ButtonBack},
            {"ButtonHelp", &BreedScene::ButtonHelp},
            {"BoxNoBreeding/ButtonLeft", &BreedScene::ButtonSelectLeft},
            {"BoxNoBreeding/ButtonRight", &BreedScene::ButtonSelectRight},
            {"BoxNoBreeding/ButtonBreed", &BreedScene::ButtonBreeding},
            {"BoxBreeding/ButtonClaim", &BreedScene::ButtonClaimClick},
            {"BoxBreeding/ButtonPotion", &BreedScene::ButtonUsePotion},
        };
        for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
        b.Ref(&BreedScene::m_GoBoxNoBreeding, "BoxNoBreeding")
            .Ref(&BreedScene::m_GoBoxBreeding, "BoxBreeding")
            .Ref(&BreedScene::m_GoImgBacThem, "BoxNoBreeding/ImgBacThem")
            .Ref(&BreedScene::m_ImgTitle, "ImgTitle")
            .Ref(&BreedScene::m_TextTitle, "ImgTitle/Text")
            .Ref(&BreedScene::m_BtnClaim, "BoxBreeding/ButtonClaim")
            .Ref(&BreedScene::m_ImgClaim, "BoxBreeding/ButtonClaim")
            .Ref(&BreedScene::m_TextClaim, "BoxBreeding/ButtonClaim/Text")
            .Ref(&BreedScene::m_BtnPotion, "BoxBreeding/ButtonPotion")
            .Ref(&BreedScene::m_TextCountDown, "BoxBreeding/TextCountDown")
            .Ref(&BreedScene::m_SpineBreeding, "BoxBreeding/SpineBreeding")
            .Ref(&BreedScene::m_SpineBreedStart, "SpineBreedStart")
            .Ref(&BreedScene::m_SpineClaim, "SpineClaim")
            .Ref(&BreedScene::m_BtnBreed, "BoxNoBreeding/ButtonBreed")
            .Ref(&BreedScene::m_ImgBreed, "BoxNoBreeding/ButtonBreed")
            .Ref(&BreedScene::m_ImgHeart, "BoxNoBreeding/ImgHeart")
            .Ref(&BreedScene::m_SpineHeart, "BoxNoBreeding/SpineHeart")
            .Ref(&BreedScene::m_TextFee1, "BoxNoBreeding/Fee1/Text")
            .Ref(&BreedScene::m_IconFee1, "BoxNoBreeding/Fee1/Icon")
            .Ref(&BreedScene::m_TextFee2, "BoxNoBreeding/Fee2/Text")
            .Ref(&BreedScene::m_IconFee2, "BoxNoBreeding/Fee2/Icon")
            .Ref(&BreedScene::m_GoPlaceholderLeft, "BoxNoBreeding/ButtonLeft/Placeholder")
            .Ref(&BreedScene::m_GoPlaceholderRight, "BoxNoBreeding/ButtonRight/Placeholder")
            .Ref(&BreedScene::m_FadeLeft, "BoxNoBreeding/ButtonLeft/Fade")
            .Ref(&BreedScene::m_FadeRight, "BoxNoBreeding/ButtonRight/Fade")
            .Ref(&BreedScene::m_CanvasHeroLeft, "BoxNoBreeding/ButtonLeft/Hero")
            .Ref(&BreedScene::m_CanvasHeroRight, "BoxNoBreeding/ButtonRight/Hero")
            .Ref(&BreedScene::m_BtnHelp, "ButtonHelp");
        ButtonChild(b, "ButtonBack", {-520, 280}, {72, 64});
        ButtonChild(b, "ButtonHelp", {520, 280}, {72, 64});
        b.Child("ImgTitle", [](TreeBuilder& t) {
            Centred(t, {0, 280}, {360, 60});
            t.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
            TextChild(t, "Text", {0, 0}, {340, 56}, 30);
        });
        // Takes both a name and a path because the child is named relative to its parent while
        // references count from the root: "SpineBreeding" inside its box is
        // "BoxBreeding/SpineBreeding" there.
        auto spine = [](TreeBuilder& parent, const char* name, const std::string& path, const char* skeleton,
                        engine::Vec2 at, bool active) {
            parent.Child(name, [&](TreeBuilder& s) {
                Centred(s, at, {200, 200});
                s.Active(active);
                BreedEffect(s, path, skeleton);
            });
        };
        spine(b, "SpineBreedStart", "SpineBreedStart", kBreedStartSkeleton, {0, 0}, false);
        spine(b, "SpineClaim", "SpineClaim", kBreedClaimSkeleton, {0, 0}, false);
        b.Child("BoxNoBreeding", [&](TreeBuilder& n) {
            Centred(n, {0, -20}, {1000, 520});
            ImageChild(n, "ImgBacThem", {0, 0}, {1000, 520});
            // Looks up the child just made by the line above, so the two must stay in this order.
            Faces::Set(*n.object()->FindChild("ImgBacThem")->Get<engine::Image>(), Faces::kPanel);
            for (const auto& [sideName, sideX] :
                 {std::pair{"ButtonLeft", -260.f}, std::pair{"ButtonRight", 260.f}}) {
                // Copied into plain variables because C++17 does not let a lambda capture a
                // structured binding. The builders below take them by reference, so they count on
                // Child running its builder before this pass of the loop ends.
                const std::string name = sideName;
                const float x = sideX;
                const std::string at = "BoxNoBreeding/" + name;
                n.Child(name, [&](TreeBuilder& side) {
                    Centred(side, {x, 40}, {260, 320});
                    side.Add<engine::Image>().Add<engine::Button>();
                    ImageChild(side, "Placeholder", {0, 0}, {120, 120});
                    Faces::Set(*side.object()->FindChild("Placeholder")->Get<engine::Image>(), Faces::kSlot);
                    side.Child("Hero", [&](TreeBuilder& h) {
                        Centred(h, {0, -40}, {240, 280});
                        h.Active(false);
                        // Gets its root path with a trailing slash, for example
                        // "BoxNoBreeding/ButtonLeft/Hero/", so that it can append its own child
                        // names. The node starts hidden and SelectHero switches it on.
                        CanvasHero::Build(h, at + "/Hero/", false);
                    });
                    side.Child("Fade", [&](TreeBuilder& f) {
                        Centred(f, {0, 0}, {240, 280});
                        // Hidden until a parent is chosen on that side.
                        f.Active(false);
                        BreedEffect(f, at + "/Fade", kBreedFadeSkeleton);
                    });
                });
            }
            n.Child("ImgHeart", [](TreeBuilder& h) {
                Centred(h, {0, 60}, {100, 100});
                h.Active(false).Add<engine::Image>([](engine::Image& image) {
                    // Uses TryLoad, unlike the skeletons, which go through Load.
                    image.SetSprite(engine::Resources::TryLoad<engine::Sprite>(kHeartPicture));
                });
            });
            n.Child("SpineHeart", [](TreeBuilder& h) {
                Centred(h, {0, 60}, {100, 100});
                BreedEffect(h, "BoxNoBreeding/SpineHeart", kBreedHeartSkeleton);
            });
            // The fees and the breed button stacked inside the box's bottom edge.
            for (const auto& [name, y] : {std::pair{"Fee1", -145.f}, std::pair{"Fee2", -182.f}})
                n.Child(name, [y = y](TreeBuilder& f) {
                    Centred(f, {0, y}, {240, 36});
                    ImageChild(f, "Icon", {-90, 0}, {32, 32});
                    TextChild(f, "Text", {20, 0}, {180, 34}, 22);
                });
            ButtonChild(n, "ButtonBreed", {0, -230}, {180, 56}, "Text");
        });
        b.Child("BoxBreeding", [&](TreeBuilder& m) {
            Centred(m, {0, -20}, {1000, 520});
            // Hidden at first, so the parent box is what shows until InitData has a state from the
            // server.
            m.Active(false);
            spine(m, "SpineBreeding", "BoxBreeding/SpineBreeding", kBreedingSkeleton, {0, 40}, true);
            TextChild(m, "TextCountDown", {0, -150}, {400, 40}, 24);
            ButtonChild(m, "ButtonPotion", {-120, -220}, {180, 56}, "Text");
            ButtonChild(m, "ButtonClaim", {120, -220}, {180, 56}, "Text");
        });
        struct Caption {
            const char* path;
            const char* key;
        };
        static constexpr Caption kCaptions[] = {
            {"BoxNoBreeding/ButtonBreed/Text", "LBL_BREED_SCENE_BREED"},
            {"BoxBreeding/ButtonPotion/Text", "LBL_BREED_SCENE_POTION"},
            {"BoxBreeding/ButtonClaim/Text", "LBL_BREED_SCENE_CLAIM"},
        };
        for (const Caption& caption : kCaptions)
            b.Link(caption.path, [key = caption.key](engine::SceneObject* target) {
                auto* text = target->Get<engine::Text>();
                if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
                return text != nullptr;
            });
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // Without an instance of the layout there is nothing to name or turn on, so the scene is
        // left without this root.
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
