/*
 * Fills a player's profile from a ready record or from a line-up reply, and both ways meet in
 * SetPlayerInfo. For a user id, RequestPlayerInfo notes whom it asked about and ProcessKEvent
 * converts only that user's answer into a record. Hero rows and action buttons are copies of
 * registered templates, while the samples inside the dialog are hidden. SetAction may be called
 * before or after the data arrives, because m_ActionSet keeps a later SetPlayerInfo from hiding
 * the buttons.
 */
#include "arena/PopupPlayerInfoNew.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "arena/ArenaPlayer.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/PetHeadUI.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/SpriteTable.h"
#include "heroes/HeroesLineup.h"
#include "heroes/PlayerAvatar.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

constexpr const char* kButtonTable = "TableObj/ButtonImg";

void SetActive(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

// A line-up row: the pet head, then the front and back heads. prefix: the row's path from the root.
void BuildRow(engine::TreeBuilder& row, const std::string& prefix) {
    using namespace DialogTemplates;
    // The same builder serves the registered row template, where the row is the root and prefix is
    // empty, and the sample in the dialog. Front is then found at "Front" or at
    // "Content/LineUps/LineUp/Front", so a wrong prefix leaves the references unresolved.
    Centred(row, {0, 0}, {700, 120});
    row.Add<LineUp>();
    row.Ref(&LineUp::tf_front, prefix + "Front")
        .Ref(&LineUp::tf_back, prefix + "Back")
        .Ref(&LineUp::m_PetHeadUI, prefix + "Pet");
    row.Child("Front", [](engine::TreeBuilder& f) {
        Centred(f, {-120, 0}, {300, 100});
        f.Add<engine::HorizontalLayoutGroup>();
    });
    row.Child("Back", [](engine::TreeBuilder& k) {
        Centred(k, {180, 0}, {300, 100});
        k.Add<engine::HorizontalLayoutGroup>();
    });
    // The prefix is captured by value, since the nested builder needs its own path to ImagePet.
    row.Child("Pet", [prefix](engine::TreeBuilder& p) {
        Centred(p, {-310, 0}, {80, 80});
        Faces::Add(p, Faces::kFrameBack, true);
        p.Add<PetHeadUI>();
        // An empty slot until the line-up's pet is set.
        p.Child("ImagePet", [](engine::TreeBuilder& i) {
            Centred(i, {0, 0}, {70, 70});
            Faces::Add(i, Faces::kSlot);
        });
        p.Ref(&PetHeadUI::m_ImagePet, prefix + "Pet/ImagePet");
    });
}

// An action button with its caption as the first child.
void BuildButton(engine::TreeBuilder& button) {
    using namespace DialogTemplates;
    Centred(button, {0, 0}, {200, 64});
    button.Add<engine::Image>().Add<engine::Button>();
    // Has to remain the first child, because SetAction finds the caption with GetChild(0).
    TextChild(button, "Text", {0, 0}, {200, 64}, 24);
}

// Null when no template is stored under the path; callers skip that copy and go on.
engine::SceneObject* Copy(const char* path, engine::SceneObject* parent) {
    auto stored = engine::Resources::LoadTemplate(path);
    return stored ? engine::Instantiate(stored, parent) : nullptr;
}

}  // namespace

PopupPlayerInfoNew* PopupPlayerInfoNew::ShowUp(int64_t userId, LineupType lineupType) {
    auto* popup = ShowPopup<PopupPlayerInfoNew>(kTemplatePath);
    if (popup) popup->RequestPlayerInfo(userId, lineupType);
    return popup;
}

PopupPlayerInfoNew* PopupPlayerInfoNew::ShowUp(const PlayerInfoData& playerInfo) {
    auto* popup = ShowPopup<PopupPlayerInfoNew>(kTemplatePath);
    if (popup) popup->SetPlayerInfo(playerInfo);
    return popup;
}

int PopupPlayerInfoNew::RowCount(int heroCount) {
    // The limit is 6 * 3 + 6 = 24, so the message appears only when a fourth full row would exist;
    // 18 to 23 heroes give three rows without it.
    if (heroCount >= kHeroesPerRow * kMaxRows + kHeroesPerRow) {
        engine::Debug::Log("Number team out of UI can show");
        return kMaxRows;
    }
    // Only full rows count: 5 heroes give 0, 13 give 2 and the thirteenth is not shown.
    // SetPlayerInfo relies on this, as it takes six heroes for each row without checking the end
    // of the list.
    return heroCount < kHeroesPerRow ? 0 : heroCount / kHeroesPerRow;
}

void PopupPlayerInfoNew::Awake() {
    BasePopup::Awake();
    // A table that is already set is kept.
    if (!m_TbButtonImg) m_TbButtonImg = engine::Resources::Load<SpriteTable>(kButtonTable);
}

void PopupPlayerInfoNew::RequestPlayerInfo(int64_t userId, LineupType lineupType) {
    // Noted before sending, so the reply can be matched. A second request overwrites the id, and a
    // late answer about the earlier user is then dropped.
    m_AskedUserId = userId;
    m_Asked = true;
    // Blanks the texts and the avatar so that they do not show another player while the answer is
    // on its way.
    if (m_TextPower) m_TextPower->SetText("");
    if (m_TextGuildname) m_TextGuildname->SetText("");
    if (m_TextPlayername) m_TextPlayername->SetText("");
    if (m_PlayerAvatar) m_PlayerAvatar->SetEmpty();
    // Falls back to the sender of the game context when the popup has none of its own.
    auto sender = m_DataSender ? m_DataSender : GameContext::GetIntance().dataSender;
    if (sender) sender->GetPlayerLineUp(static_cast<int>(userId), lineupType);
}

void PopupPlayerInfoNew::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::COMMON_GET_PLAYER_LINEUP) return;
    auto user = NetworkController::ParsePb<pbdson::PbUser>(data);
    if (!user) return;
    // Only the answer about the user this popup asked for; a popup opened with a record asked nothing.
    if (!m_Asked || user->id() != m_AskedUserId) return;
    ArenaPlayer player;
    player.ImportFromPbUser(*user);
    // Comes after the import so that the frame sent in userInfo wins; without that block the
    // imported value stays.
    if (user->userInfo() && !user->userInfo()->aLong().empty())
        player.SetAvatarFrame(static_cast<int>(user->userInfo()->aLong()[0]));
    SetPlayerInfo(player.ToPlayerInfoData());
}

void PopupPlayerInfoNew::SetPlayerInfo(const PlayerInfoData& info) {
    m_Data = info;
    if (m_PlayerAvatar) {
        m_PlayerAvatar->SetAvatarInfo(info.m_TypeAvatar, info.m_PlayerAvatarId, info.m_PlayerLevel);
        m_PlayerAvatar->SetAvatarFrame(info.m_AvatarFrameId);
    }
    PlayerText::SetPlain(m_TextPlayername.get(), info.m_PlayerName);
    // True for an empty name as well as for one of spaces only, so both show as no guild. The
    // unsigned char matters: std::isspace is undefined for negative values, which bytes of UTF-8
    // text can be where char is signed.
    const bool blankGuild = std::all_of(info.m_GuildName.begin(), info.m_GuildName.end(),
                                        [](unsigned char c) { return std::isspace(c); });
    PlayerText::SetPlain(m_TextGuildname.get(), blankGuild ? std::string() : info.m_GuildName);
    if (m_TextId) {
        // Ids below 1 hide the whole label instead of showing a number.
        const bool hasId = info.m_UserId >= 1;
        if (hasId) m_TextId->SetText("ID: " + std::to_string(info.m_UserId));
        m_TextId->sceneObject()->SetActive(hasId);
    }
    if (m_TextPower) m_TextPower->SetText(Utils::FormatA(info.m_Power, false));

    // Removed at once and not deferred, so the old rows do not share the layout group with the new
    // copies. The null check covers rows that are already gone.
    for (auto& row : m_Rows)
        if (row) engine::DestroyImmediate(row.get());
    m_Rows.clear();
    // A static empty list lets the conditional below bind a reference in both cases; a temporary
    // there would force a copy of the hero list.
    static const PlayerInfoData::HeroList kNoHeroes;
    const auto& heroes = info.m_LstHeroModel ? *info.m_LstHeroModel : kNoHeroes;
    const int rows = RowCount(static_cast<int>(heroes.size()));
    for (int t = 0; t < rows && m_containLineUp; ++t) {
        engine::SceneObject* copy = Copy(kRowTemplatePath, m_containLineUp.get());
        if (!copy) continue;
        m_Rows.emplace_back(copy);
        copy->SetActive(true);
        auto* lineUp = copy->Get<LineUp>();
        if (!lineUp) continue;
        // Row 1 takes heroes 6 to 11. With t below RowCount the end of the slice cannot pass the
        // end of the list.
        const auto from = heroes.begin() + t * kHeroesPerRow;
        // Pets go by row index, like the heroes. The last argument is true for t = 2 only, the
        // third and last possible row.
        lineUp->SetUp({from, from + kHeroesPerRow}, info.GetPetModel(t), false, t >= kFirstSecretRow);
    }
    // The dialog's own row and button are samples; left active they would appear as an empty entry
    // among the copies.
    SetActive(m_LineUp.get(), false);
    SetActive(m_GoButton.get(), false);
    // Without this test, a reply arriving after SetAction would hide the buttons the opener has
    // added.
    if (!m_ActionSet) SetActive(m_GroupAction.get(), false);
}

void PopupPlayerInfoNew::SetAction(const std::vector<ButtonTmp>& buttons) {
    // Set even for an empty list, which then shows the group without buttons.
    m_ActionSet = true;
    SetActive(m_GroupAction.get(), true);
    for (const ButtonTmp& record : buttons) {
        if (!m_GroupAction) break;
        engine::SceneObject* copy = Copy(kButtonTemplatePath, m_GroupAction.get());
        if (!copy) continue;
        // The picture is optional: without the sprite table the button keeps its plain image and
        // still works.
        if (auto* image = copy->Get<engine::Image>(); image && m_TbButtonImg)
            image->SetSprite(m_TbButtonImg->GetSprite(record.m_Type));
        if (copy->childCount() > 0) {
            if (auto* caption = copy->GetChild(0)->Get<engine::Text>()) {
                caption->SetText(record.m_text);
                caption->SetColor(record.m_colorText);
            }
        }
        if (auto* button = copy->Get<engine::Button>()) {
            engine::Ref<PopupPlayerInfoNew> self(this);
            // Copied out of the record because the listener outlives this loop and may outlive the
            // caller's vector.
            auto action = record.m_action;
            button->onClick.AddListener([self, action] {
                // The action runs first and may itself destroy the popup, so self is checked
                // afterwards. An empty action makes the button a plain close button.
                if (action) action();
                if (self) engine::Destroy(self->sceneObject());
            });
        }
        copy->SetActive(true);
    }
    SetActive(m_GoButton.get(), false);
}

void PopupPlayerInfoNew::RegisterTemplate() {
    using namespace DialogTemplates;
    // SetPlayerInfo and SetAction load these two by path for their copies; unregistered, they
    // would yield no rows and no buttons.
    engine::Templates::Register(kRowTemplatePath, [](engine::TreeBuilder& row) { BuildRow(row, ""); });
    engine::Templates::Register(kButtonTemplatePath, BuildButton);
    RegisterDialog<PopupPlayerInfoNew>(
        kTemplatePath, {760, 600},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupPlayerInfoNew::m_PlayerAvatar, "Content/PlayerAvatar")
                .Ref(&PopupPlayerInfoNew::m_TextPlayername, "Content/TextName")
                .Ref(&PopupPlayerInfoNew::m_TextGuildname, "Content/TextGuild")
                .Ref(&PopupPlayerInfoNew::m_TextId, "Content/TextId")
                .Ref(&PopupPlayerInfoNew::m_TextPower, "Content/TextPower")
                .Ref(&PopupPlayerInfoNew::m_LineUp, "Content/LineUps/LineUp")
                .Ref(&PopupPlayerInfoNew::m_containLineUp, "Content/LineUps")
                .Ref(&PopupPlayerInfoNew::m_GoButton, "Content/GroupAction/ButtonTmp")
                .Ref(&PopupPlayerInfoNew::m_GroupAction, "Content/GroupAction");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupPlayerInfoNew::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            PlayerAvatar::BuildChild(c, "Content/PlayerAvatar/", {-280, 220}, 110);
            TextChild(c, "TextName", {-20, 250}, {360, 40}, 28);
            TextChild(c, "TextGuild", {-20, 210}, {360, 32}, 22);
            TextChild(c, "TextId", {-20, 175}, {360, 30}, 20);
            TextChild(c, "TextPower", {250, 210}, {200, 36}, 24);
            c.Child("LineUps", [](engine::TreeBuilder& list) {
                // The height of 390 holds the three possible rows of 120, 360 in all.
                Centred(list, {0, -20}, {700, 390});
                list.Add<engine::VerticalLayoutGroup>();
                list.Child("LineUp",
                           [](engine::TreeBuilder& row) { BuildRow(row, "Content/LineUps/LineUp/"); });
            });
            c.Child("GroupAction", [](engine::TreeBuilder& group) {
                Centred(group, {0, -260}, {700, 70});
                group.Add<engine::HorizontalLayoutGroup>();
                group.Child("ButtonTmp", [](engine::TreeBuilder& button) { BuildButton(button); });
            });
            ButtonChild(c, "ButtonClose", {350, 270}, {56, 56});
        });
}
