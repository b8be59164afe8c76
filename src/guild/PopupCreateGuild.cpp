/*
 * Lets a player without a guild found one or find and join one, with requests going out through
 * m_DataSender and replies coming back through ProcessKEvent. The search side turns a reply into
 * GuildInfo rows, which the pool binds to CellGuild objects; a cell's apply button calls back into
 * the popup with its guild id. The create side goes from the confirm message to the name check and
 * then to the request. A successful create or apply stores the guild id in GameContext before
 * teleporting to the guild scene.
 */
#include "guild/PopupCreateGuild.h"

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/gates/Teleport.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "guild/ButtonGuildAvatar.h"
#include "guild/GuildTemplates.h"
#include "guild/PopupSelectGuildAvatar.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

namespace {

constexpr engine::Vec2 kContentSize{900, 620};
// Used for the cell's own rect and for the list's row size, so the two stay equal.
constexpr engine::Vec2 kCellSize{780, 100};

// Builds a text field whose visible text is a child object. The path argument must be the field's
// full path from the popup root, because textComponent is bound through it and not through the
// local name. The text is inset by 20 in width and 8 in height: a field of 520 by 70 gets a text
// area of 500 by 62.
void ShowInput(engine::TreeBuilder& c, const std::string& name, engine::Vec2 position, engine::Vec2 size,
               const std::string& path) {
    c.Child(name, [=](engine::TreeBuilder& in) {
        in.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        in.Add<engine::Image>([](engine::Image& image) {
              Faces::Set(image, Faces::kField);
          }).Add<engine::InputField>();
        DialogTemplates::TextChild(in, "Text", {0, 0}, {size.x - 20, size.y - 8}, 24);
        in.Ref(&engine::InputField::textComponent, path + "/Text");
    });
}

}  // namespace

// ---- CellGuild

void CellGuild::SetData(const GuildInfo& info) {
    // The whole record is kept because ButtonApplyClick later needs the guild id from it.
    m_GuildInfo = info;
    if (m_ImageAvatar)
        m_ImageAvatar->SetSprite(
            Utils::LoadSprite(ButtonGuildAvatar::kAtlas, GuildRules::FlagSprite(info.m_GuildAvatar)));
    // The guild name is text a player chose, so it goes through PlayerText and not straight into
    // the label as the member count does.
    PlayerText::SetPlain(m_TextGuildName.get(), info.m_GuildName);
    if (m_TextMember)
        m_TextMember->SetText(std::to_string(info.m_NumMember) + "/" + std::to_string(info.m_MaxMember));
}

void CellGuild::ButtonApplyClick() {
    if (m_ApplyGuildCb) m_ApplyGuildCb(m_GuildInfo.m_GuildId);
}

void CellGuild::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        b.Add<engine::Image>([](engine::Image& image) {
             // The background doesn't catch touches; the apply button is a child of its own and
             // still gets its clicks.
             image.SetRaycastTarget(false);
             Faces::Set(image, Faces::kCell);
         }).Add<CellGuild>();
        b.Ref(&CellGuild::m_ImageAvatar, "ImageAvatar")
            .Ref(&CellGuild::m_TextGuildName, "TextGuildName")
            .Ref(&CellGuild::m_TextMember, "TextMember");
        ImageChild(b, "ImageAvatar", {-330, 0}, {80, 80});
        TextChild(b, "TextGuildName", {-90, 0}, {340, 40}, 26);
        TextChild(b, "TextMember", {140, 0}, {120, 40}, 24);
        ButtonChild(b, "ButtonApply", {300, 0}, {150, 64}, "Text");
        FrameTemplates::BindClick(b, "ButtonApply", &CellGuild::ButtonApplyClick);
        FrameTemplates::BindCaption(b, "ButtonApply/Text", "LBL_GUILD_APPLY");
    });
}

// ---- PopupCreateGuild

PopupCreateGuild* PopupCreateGuild::ShowUp() {
    auto* popup = ShowPopup<PopupCreateGuild>(kTemplatePath);
    // An empty text asks for the opening list, so the search tab has rows to show before the
    // player types anything.
    if (popup) popup->Search("");
    return popup;
}

// Opens the popup with one guild's id already searched for. Id 57, for example, becomes the text
// "57", which is put in the search field and sent as the query.
PopupCreateGuild* PopupCreateGuild::ShowUp(int guildIdSearch) {
    auto* popup = ShowPopup<PopupCreateGuild>(kTemplatePath);
    if (!popup) return nullptr;
    const std::string text = std::to_string(guildIdSearch);
    // The field is filled without raising its change event; the query is started explicitly by the
    // next call.
    if (popup->m_InputSearch) popup->m_InputSearch->SetTextWithoutNotify(text);
    popup->Search(text);
    return popup;
}

// Sets the first tab, draws a starting flag so that a guild can be created without opening the
// picker, and installs the callbacks. The callbacks hold a Ref and test it when they run, since
// they're stored in other objects and may be called later than the popup expects.
void PopupCreateGuild::Start() {
    BasePopup::Start();
    OnTabActive(0, TAB_BUTTON_SEARCH);
    // 1 to 9: the draw's upper bound is left out.
    m_GuildAvatar = Utils::RandomInt(GuildRules::kFirstFlag, GuildRules::kLastFlag);
    if (m_ButtonAvatar) {
        m_ButtonAvatar->SetAvatar(m_GuildAvatar);
        engine::Ref<PopupCreateGuild> self(this);
        m_ButtonAvatar->m_AvatarClickCb = [self](int) {
            if (self) self->ButtonAvatarClick();
        };
    }
    if (m_PoolGuild) {
        engine::Ref<PopupCreateGuild> self(this);
        // This binding runs for a cell object and a row item together. It sets the data and the
        // apply callback in one go, so a cell that is bound again to another row applies to the
        // guild it then shows. An item that holds no GuildInfo is skipped.
        m_PoolGuild->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<CellGuild>();
            const auto* info = item.As<GuildInfo>();
            if (!cell || !info) return;
            cell->SetData(*info);
            cell->m_ApplyGuildCb = [self](int guildId) {
                if (self) self->ApplyGuildCallback(guildId);
            };
        });
    }
}

// Just one box is visible at a time. An id other than TAB_BUTTON_CREATE shows the search box, and
// the tab id isn't used.
void PopupCreateGuild::OnTabActive(int, int buttonTabId) {
    const bool create = buttonTabId == TAB_BUTTON_CREATE;
    if (m_GoBoxCreate) m_GoBoxCreate->SetActive(create);
    if (m_GoBoxSearch) m_GoBoxSearch->SetActive(!create);
}

void PopupCreateGuild::ButtonAvatarClick() {
    PopupSelectGuildAvatar* picker = PopupSelectGuildAvatar::ShowUp();
    if (!picker) return;
    engine::Ref<PopupCreateGuild> self(this);
    // The picked flag is stored for the create request as well as drawn on the button; changing
    // only one of them would make the created guild differ from the preview.
    picker->m_AvatarSelectCb = [self](int id) {
        if (!self) return;
        self->m_GuildAvatar = id;
        if (self->m_ButtonAvatar) self->m_ButtonAvatar->SetAvatar(id);
    };
}

// Only asks for confirmation. The name is read and checked in CreateGuild, after the player
// agrees, so the request uses the field's text at that moment.
void PopupCreateGuild::ButtonCreateClick() {
    engine::Ref<PopupCreateGuild> self(this);
    PopupMessage::ShowUp(
        kCreateConfirm, I2LanguagesHelper::GetTranslation("LBL_GUILD_CREATE"),
        [self] {
            if (self) self->CreateGuild();
        },
        I2LanguagesHelper::GetTranslation("LBL_CLOSE"), {}, "", "1", kCharterIcon, true);
}

void PopupCreateGuild::CreateGuild() {
    // A missing input field counts as an empty name. A name that is refused brings a toast and
    // sends nothing, and the popup stays open for another try.
    const std::string name = GuildRules::Trim(m_InputCreate ? m_InputCreate->text() : std::string());
    if (!GuildRules::IsNameAllowed(name)) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_POUP_CREATE_GUILD_DESC"));
        return;
    }
    if (m_DataSender) m_DataSender->GuildCreate(name, m_GuildAvatar);
}

void PopupCreateGuild::ButtonSearchClick() {
    Search(GuildRules::Trim(m_InputSearch ? m_InputSearch->text() : std::string()));
}

void PopupCreateGuild::Search(const std::string& text) {
    // Receives text that ButtonSearchClick has already trimmed, or the text from ShowUp; the
    // result comes later in OnSearch.
    if (m_DataSender) m_DataSender->GuildSearch(text);
}

void PopupCreateGuild::ApplyGuildCallback(int guildId) {
    // The id is remembered because OnApply reads only a result value from the reply and needs to
    // know which guild was joined.
    m_LastGuildIdApply = guildId;
    if (m_DataSender) m_DataSender->GuildApply(guildId);
}

void PopupCreateGuild::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::GUILD_CREATE:
            OnCreated(data);
            break;
        case DataSender::GUILD_SEARCH:
            OnSearch(data);
            break;
        case DataSender::GUILD_APPLY:
            OnApply(data);
            break;
        default:
            break;
    }
}

// The reply is a list of numbers: the new guild's id first, then any bonus data. For {57, 3, 10},
// the bonus parser gets {3, 10} and the guild id becomes 57; for {57} the bonus step is skipped. A
// reply that can't be parsed changes nothing.
void PopupCreateGuild::OnCreated(const engine::Bytes* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!v) return;
    const auto& numbers = v->aLong();
    if (numbers.size() > 1)
        BonusModel::ParseBonusReceived(std::vector<int64_t>(numbers.begin() + 1, numbers.end()), true);
    // Set before the teleport, so the player's guild is known by the time the guild scene is
    // requested.
    GameContext::GetIntance().m_GuildId = static_cast<int>(Utils::GetListValue(numbers, 0));
    TeleportEx::Teleport::To(TeleportEx::GateWayID::GuildScene);
    ClosePopup();
    Utils::ResetInforHero();
}

void PopupCreateGuild::OnSearch(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::ClanList>(data);
    if (!list) return;
    // Rows are collected in a local list first, so m_Guilds is replaced only when the search found
    // something.
    std::vector<GuildInfo> found;
    found.reserve(list->clan().size());
    for (const auto& clan : list->clan()) found.push_back(GuildInfo::FromClan(clan));
    engine::Debug::Log("------- Count guild found:" + std::to_string(found.size()));
    if (found.empty()) {
        // The earlier result stays on screen.
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_POPUP_CREATE_GUILD_DESC_FIND_GUILD"));
        return;
    }
    m_Guilds = std::move(found);
    if (!m_PoolGuild) return;
    // Wraps the records in PoolItem, the type that the binding in Start unpacks with
    // As<GuildInfo>. A different row type here would make that binding skip the rows.
    std::vector<PoolItem> rows(m_Guilds.begin(), m_Guilds.end());
    m_PoolGuild->setAdapter(rows, true);
}

void PopupCreateGuild::OnApply(const engine::Bytes* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!v) return;
    // The value 1 means the player is now a member, so the remembered id becomes the current
    // guild. Other values show a toast and leave m_GuildId as it was.
    if (Utils::GetListValue(v->aLong(), 0) == 1) {
        GameContext::GetIntance().m_GuildId = m_LastGuildIdApply;
        TeleportEx::Teleport::To(TeleportEx::GateWayID::GuildScene);
        return;
    }
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_POPUP_CREATE_GUILD_DESC_APPLY"));
}

void PopupCreateGuild::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list below names the cell template by its path, so the cell is registered along with the
    // popup.
    CellGuild::RegisterTemplate();
    RegisterDialog<PopupCreateGuild>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            // These paths must match the names given in the second lambda. Renaming a child there
            // means changing its path here and in the click and caption bindings.
            b.Ref(&PopupCreateGuild::m_GoBoxSearch, "Content/BoxSearch")
                .Ref(&PopupCreateGuild::m_GoBoxCreate, "Content/BoxCreate")
                .Ref(&PopupCreateGuild::m_InputCreate, "Content/BoxCreate/InputName")
                .Ref(&PopupCreateGuild::m_InputSearch, "Content/BoxSearch/InputSearch")
                .Ref(&PopupCreateGuild::m_ButtonAvatar, "Content/BoxCreate/ButtonAvatar")
                .Ref(&PopupCreateGuild::m_PoolGuild, "Content/BoxSearch/ListGuild");
            FrameTemplates::BindClick(b, "Content/TabCreate", &PopupCreateGuild::TabCreateClick);
            FrameTemplates::BindClick(b, "Content/TabSearch", &PopupCreateGuild::TabSearchClick);
            FrameTemplates::BindClick(b, "Content/BoxCreate/ButtonCreate",
                                      &PopupCreateGuild::ButtonCreateClick);
            FrameTemplates::BindClick(b, "Content/BoxSearch/ButtonSearch",
                                      &PopupCreateGuild::ButtonSearchClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupCreateGuild::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TabCreate/Text", "LBL_GUILD_CREATE");
            FrameTemplates::BindCaption(b, "Content/TabSearch/Text", "LBL_GUILD_SEARCH");
            FrameTemplates::BindCaption(b, "Content/BoxCreate/ButtonCreate/Text", "LBL_GUILD_CREATE");
            FrameTemplates::BindCaption(b, "Content/BoxSearch/ButtonSearch/Text", "LBL_GUILD_SEARCH");
        },
        [](engine::TreeBuilder& c) {
            ButtonChild(c, "TabCreate", {-300, 270}, {200, 60}, "Text");
            ButtonChild(c, "TabSearch", {-90, 270}, {200, 60}, "Text");
            GuildTemplates::GlyphButton(c, "ButtonClose", {420, 280}, {56, 56}, Faces::kClose);
            // Children are placed relative to their box. The box's centre lies 30 below the
            // content's centre, so InputName at y -20 ends up at -50 in the content.
            c.Child("BoxCreate", [](engine::TreeBuilder& box) {
                box.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {860, 520});
                ButtonGuildAvatar::BuildChild(box, "ButtonAvatar", {0, 120}, 140);
                ShowInput(box, "InputName", {0, -20}, {520, 70}, "Content/BoxCreate/InputName");
                ButtonChild(box, "ButtonCreate", {0, -150}, {240, 72}, "Text");
            });
            c.Child("BoxSearch", [](engine::TreeBuilder& box) {
                box.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {860, 520});
                ShowInput(box, "InputSearch", {-120, 210}, {520, 64}, "Content/BoxSearch/InputSearch");
                ButtonChild(box, "ButtonSearch", {260, 210}, {180, 64}, "Text");
                // The view is 420 high and a row 100, so about four rows fit before the list has
                // to scroll.
                VerticalPoolGroupTemplates::ListChild(box, "Content/BoxSearch/ListGuild", {0, -40},
                                                      {kCellSize.x, 420}, kCellSize,
                                                      CellGuild::kTemplatePath);
            });
        });
}
