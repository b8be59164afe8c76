/*
 * Shows the player's mails as a scrolling list with one mail opened beside it, and keeps that view
 * in step with the server. Start wires the row pool and asks for the list; each answer comes back
 * through ProcessKEvent, which rebuilds the list or settles a reward claim. The list, the pool
 * items and m_CurrentMail share the same MailContent objects, so a flag changed on one mail shows
 * in its row as soon as Redraw rebinds the visible cells. Claiming or deleting everything sends id
 * -1 and raises a flag, so that the answer triggers a fresh list request instead of a local
 * update.
 */
#include "home/PopupMailBox.h"

#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/timers/Timer.h"
#include "home/CellMail.h"
#include "home/MailContent.h"
#include "home/PopupSendMail.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/cells/GameItem.h"

namespace {

// Accepts an unset reference, so a template that lacks one of the optional parts does not stop the
// remaining parts from being switched.
void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// The result is also null when the instance carries no PopupMailBox component. The popup returned
// has no mails yet: they arrive after the request that Start sends.
PopupMailBox* PopupMailBox::ShowUp() {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!tpl) {
        engine::Debug::LogError(std::string("---- Missing template: ") + kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* go = engine::Instantiate(tpl, CanvasHelper::GetCanvasNew());
    return go ? go->Get<PopupMailBox>() : nullptr;
}

// Everything that depends on a mail is hidden first and the row handler is installed before the
// request goes out, so the answer finds the pool ready and no button is offered while
// m_CurrentMail is still null.
void PopupMailBox::Start() {
    BasePopup::Start();
    if (m_ScrollRect)
        if (auto* bg = m_ScrollRect->sceneObject()->Get<engine::Image>()) bg->SetEnabled(false);
    Show(m_GoCellMailPrefab, false);
    if (m_TextContent) m_TextContent->SetText("");
    for (auto* go : {&m_GoButtonDelete, &m_GoButtonClaim, &m_GoButtonReply, &m_GoTickCollected, &m_GoBoxBonus,
                     &m_BoxMail, &m_BoxNoMail})
        Show(*go, false);
    engine::Ref<PopupMailBox> self(this);
    // The pool calls this handler whenever it binds a row. The type asked of the item must stay
    // the one LoadListMail stores, a shared_ptr to MailContent; a row without a cell or a mail is
    // skipped.
    if (m_PoolMail)
        m_PoolMail->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellMail>() : nullptr;
            const auto* mail = item.As<std::shared_ptr<MailContent>>();
            if (!cell || !mail) return;
            cell->SetMail(*mail);
            // Rows are reused for different mails, so the callback takes the clicked mail as its
            // argument and captures only the popup. That reference is tested first, because the
            // popup may be gone by then.
            cell->m_MailClickCb = [self](const std::shared_ptr<MailContent>& clicked) {
                if (self) self->MailClicked(clicked);
            };
        });
    if (m_DataSender) m_DataSender->MailRequestList();
}

// A single delete needs no work here, because ButtonDeleteClick has already taken the mail out of
// the list. Only after a delete of all mails is the list asked for again.
void PopupMailBox::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::MAIL_REQUEST_LIST:
            OnListMail(data);
            break;
        case DataSender::MAIL_COLLECT_BONUS:
            OnCollectBonus(data);
            break;
        case DataSender::MAIL_DELETE:
            if (m_MailDeletedAll && m_DataSender) m_DataSender->MailRequestList();
            break;
        default:
            break;
    }
}

// Replaces the whole list with the server's. A payload that cannot be parsed leaves the old mails
// and both flags as they were; a good one ends any pending claim-all or delete-all, since the new
// list already reflects it.
void PopupMailBox::OnListMail(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::PbListMail>(data);
    if (!reply) return;
    m_MailCollectedAll = false;
    m_MailDeletedAll = false;
    m_LstMail.clear();
    for (const pbdson::PbMail& pb : reply->aMail()) {
        auto mail = std::make_shared<MailContent>();
        mail->m_MailId = pb.id();
        // The title is localized once here, while the content is stored raw and goes through
        // BuildMessage each time LoadMailContent opens the mail.
        mail->m_Title = ServerLocalization::Instance().BuildMessage(pb.title());
        mail->m_Content = pb.message();
        // Only the value 1 counts as processed; any other value leaves the mail open for claiming.
        mail->m_DoneProcessed = pb.receive() == 1;
        mail->m_BonusModel =
            BonusModel::ParseBonusPreview(std::vector<int64_t>(pb.bonus().begin(), pb.bonus().end()));
        mail->m_TimeSent = Timer::getTimeDisplay2(pb.time(), "dd/MM/yyyy");
        mail->m_SenderId = pb.senderId();
        m_LstMail.push_back(std::move(mail));
    }
    LoadListMail(m_LstMail);
}

// Answers three cases: a claimed reward, a claim of all mails, and the notice LoadMailContent
// sends for a mail without rewards. The last normally brings nothing to show, which is why the
// bonus is checked before its effect popup opens.
void PopupMailBox::OnCollectBonus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // The vectors are joined end to end in their order before parsing, so {1, 5} and {2, 7} become
    // 1, 5, 2, 7.
    std::vector<int64_t> joined;
    if (reply)
        for (const auto& v : reply->aVector())
            joined.insert(joined.end(), v.aLong().begin(), v.aLong().end());
    auto bonus = BonusModel::ParseBonusReceived(joined, true);
    if (bonus) {
        bool any = false;
        // An entry that holds an item counts only if its number is above zero; any other entry
        // counts if the model itself tests true. A bonus made up of items with number 0 therefore
        // opens no effect popup.
        for (const ModelObject& item : bonus->ToListModelObject(false))
            if (item.Item() ? item.Item()->GetNumber() > 0 : static_cast<bool>(item)) any = true;
        if (any) PopupShowBonusEffect::ShowUp(bonus);
    }
    // A claim of all touches many mails, so their states are read back from the server rather than
    // guessed here. OnListMail clears the flag when that list arrives.
    if (m_MailCollectedAll) {
        if (m_DataSender) m_DataSender->MailRequestList();
        return;
    }
    if (m_CurrentMail) {
        // The flag must be set before the reload: LoadMailContent reads it to swap the claim
        // button for the tick and the delete button, and to decide whether to notify the server.
        m_CurrentMail->m_DoneProcessed = true;
        LoadMailContent(m_CurrentMail);
    }
    Redraw();
}

// Opens the first mail of the list, or the empty notice if there is none. It serves both a list
// fresh from the server and the shortened one left by a delete.
void PopupMailBox::LoadListMail(const MailList& lstMail) {
    if (lstMail.empty()) {
        Show(m_BoxNoMail, true);
        Show(m_BoxMail, false);
        // With no current mail, the claim, delete and reply handlers all return without doing
        // anything.
        m_CurrentMail = nullptr;
    } else {
        Show(m_BoxNoMail, false);
        Show(m_BoxMail, true);
        // After a local delete the same mail objects come through here again with their old marks,
        // so all are cleared before the first is chosen.
        for (const auto& mail : lstMail) mail->m_Active = false;
        lstMail.front()->m_Active = true;
        LoadMailContent(lstMail.front());
    }
    // The pool is filled last, when the first mail's active and processed marks are settled, so
    // its row is bound with the final state. An empty list is passed on too, which takes the old
    // rows away.
    if (m_PoolMail) m_PoolMail->setAdapter(std::vector<PoolItem>(lstMail.begin(), lstMail.end()), true);
}

// Makes the mail current and rebuilds the right side from it. It can be called again for the same
// mail, as OnCollectBonus does, because the old reward cells are removed and every button is set
// anew on both paths.
void PopupMailBox::LoadMailContent(const std::shared_ptr<MailContent>& mail) {
    if (!mail) return;
    m_CurrentMail = mail;
    // A mail without rewards counts as processed once it is opened, and the server is told through
    // the same request as a claim. The flag is set before sending, so neither reopening the mail
    // nor the reload after the answer sends it twice.
    if (!mail->m_DoneProcessed && !mail->HasBonusAttachment()) {
        mail->m_DoneProcessed = true;
        if (m_DataSender) m_DataSender->MailCollectBonus(mail->m_MailId);
        Redraw();
    }
    if (m_TextContent) {
        const std::string content = ServerLocalization::Instance().BuildMessage(mail->m_Content);
        // A guild's or a player's mail (any sender) is member text: shown as written; the system's keeps
        // its markup.
        if (mail->m_SenderId != 0)
            PlayerText::SetPlain(m_TextContent.get(), content);
        else {
            // One text object serves all mails, so markup is switched on again in case the mail
            // before was shown as plain text.
            m_TextContent->SetRichText(true);
            m_TextContent->SetText(content);
        }
    }
    // Counting down from the last child keeps the remaining indexes valid even if a destroyed
    // child leaves its parent at once.
    if (m_TransformBonus)
        for (int i = m_TransformBonus->childCount() - 1; i >= 0; --i)
            engine::Destroy(m_TransformBonus->GetChild(i));
    const auto rewards =
        mail->m_BonusModel ? mail->m_BonusModel->ToListModelObject(false) : std::vector<ModelObject>();
    if (rewards.empty()) {
        Show(m_GoBoxBonus, false);
        Show(m_GoTickCollected, false);
        Show(m_GoButtonClaim, false);
        Show(m_GoButtonDelete, true);
        // Only a positive sender can be answered. Sender 42 gets plain text and a reply button,
        // sender -5 plain text without one, and sender 0 markup without one.
        Show(m_GoButtonReply, mail->m_SenderId > 0);
        return;
    }
    Show(m_GoBoxBonus, true);
    if (auto tpl = engine::Resources::LoadTemplate(GameItem::kTemplatePath); tpl && m_TransformBonus)
        for (const ModelObject& reward : rewards)
            if (engine::SceneObject* cell = engine::Instantiate(tpl, m_TransformBonus.get()))
                if (auto* item = cell->Get<GameItem>()) item->SetItem(reward, false);
    // With rewards, the claim button and the delete button exclude each other: an unclaimed mail
    // cannot be deleted singly from here, and a collected one shows the tick instead.
    Show(m_GoTickCollected, mail->m_DoneProcessed);
    Show(m_GoButtonDelete, mail->m_DoneProcessed);
    Show(m_GoButtonClaim, !mail->m_DoneProcessed);
    Show(m_GoButtonReply, false);
}

// Marks are compared by mail id, so exactly the rows with the clicked id light up. LoadMailContent
// may redraw once more if opening the mail also marks it processed.
void PopupMailBox::MailClicked(const std::shared_ptr<MailContent>& mail) {
    if (!mail) return;
    for (const auto& m : m_LstMail) m->m_Active = m->m_MailId == mail->m_MailId;
    Redraw();
    LoadMailContent(mail);
}

// Rebinds only the rows on screen from the items the pool already has. It suits changed flags; a
// list with mails added or removed needs setAdapter.
void PopupMailBox::Redraw() {
    if (m_PoolMail) m_PoolMail->reloadDataToVisibleCell();
}

void PopupMailBox::ButtonCloseClick() { engine::Destroy(sceneObject()); }

// Nothing changes on screen yet: the mail is marked as collected only when the answer reaches
// OnCollectBonus.
void PopupMailBox::ButtonClaimClick() {
    if (m_CurrentMail && m_DataSender) m_DataSender->MailCollectBonus(m_CurrentMail->m_MailId);
}

// Sends nothing unless at least one mail still has a reward to collect. The flag is raised before
// the request, because OnCollectBonus uses it to tell this answer from that of a single claim.
void PopupMailBox::ButtonClaimAllClick() {
    bool any = false;
    for (const auto& mail : m_LstMail) any = any || mail->HasUncollectedBonus();
    if (!any) return;
    m_MailCollectedAll = true;
    if (m_DataSender) m_DataSender->MailCollectBonus(-1);
}

void PopupMailBox::ButtonDeleteClick() {
    if (!m_CurrentMail) return;
    // The id is copied first, because LoadListMail moves m_CurrentMail on. With mails 7, 8, 9 and
    // 8 open, the list becomes 7, 9, mail 7 opens, and the delete still goes out for 8.
    const int id = m_CurrentMail->m_MailId;
    for (auto it = m_LstMail.begin(); it != m_LstMail.end(); ++it)
        if ((*it)->m_MailId == id) {
            m_LstMail.erase(it);
            break;
        }
    LoadListMail(m_LstMail);
    if (m_DataSender) m_DataSender->MailDelete(id);
}

// The list stays as it is until the server answers; ProcessKEvent then asks for a new one. The
// question may outlast this popup, so the handler tests its reference before touching any member.
void PopupMailBox::ButtonDeleteAllClick() {
    engine::Ref<PopupMailBox> self(this);
    PopupMessage::ShowUp(
        I2LanguagesHelper::GetTranslation("MSG_POPUP_MAIL_DELETE_ALL_MAIL"),
        I2LanguagesHelper::GetTranslation("LBL_HAVE"),
        [self] {
            if (!self) return;
            self->m_MailDeletedAll = true;
            if (self->m_DataSender) self->m_DataSender->MailDelete(-1);
        },
        I2LanguagesHelper::GetTranslation("ACTION_NO"));
}

void PopupMailBox::ButtonReplyClick() {
    if (m_CurrentMail) PopupSendMail::ShowUp(m_CurrentMail->m_SenderId, true);
}

// The row template is registered first, since the pool below looks it up by path. Reference and
// click paths all start at the dialog's root, even inside nested builders, so renaming a child
// means changing each path that names it.
void PopupMailBox::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    CellMail::RegisterTemplate();
    PopupSendMail::RegisterTemplate();
    // Shared by the list width and the pool's cell size, so a row fills the list exactly. Rows
    // repeat every 96 units (90 plus a gap of 6), so the 460 high list shows four whole rows and
    // part of a fifth.
    const engine::Vec2 cell{380, 90};
    RegisterDialog<PopupMailBox>(
        kTemplatePath, {980, 600},
        [](TreeBuilder& b) {
            b.Ref(&PopupMailBox::m_ScrollRect, "Content/ListMail")
                .Ref(&PopupMailBox::m_PoolMail, "Content/ListMail")
                .Ref(&PopupMailBox::m_GoCellMailPrefab, "Content/CellMail")
                .Ref(&PopupMailBox::m_BoxMail, "Content/BoxMail")
                .Ref(&PopupMailBox::m_BoxNoMail, "Content/BoxNoMail")
                .Ref(&PopupMailBox::m_TextContent, "Content/BoxMail/TextContent")
                .Ref(&PopupMailBox::m_GoBoxBonus, "Content/BoxMail/BoxBonus")
                .Ref(&PopupMailBox::m_TransformBonus, "Content/BoxMail/BoxBonus/Items")
                .Ref(&PopupMailBox::m_GoTickCollected, "Content/BoxMail/TickCollected")
                .Ref(&PopupMailBox::m_GoButtonClaim, "Content/BoxMail/ButtonClaim")
                .Ref(&PopupMailBox::m_GoButtonDelete, "Content/BoxMail/ButtonDelete")
                .Ref(&PopupMailBox::m_GoButtonReply, "Content/BoxMail/ButtonReply")
                .Ref(&PopupMailBox::m_BtnClaimAll, "Content/ButtonClaimAll");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupMailBox::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonClaimAll", &PopupMailBox::ButtonClaimAllClick);
            FrameTemplates::BindClick(b, "Content/ButtonDeleteAll", &PopupMailBox::ButtonDeleteAllClick);
            FrameTemplates::BindClick(b, "Content/BoxMail/ButtonClaim", &PopupMailBox::ButtonClaimClick);
            FrameTemplates::BindClick(b, "Content/BoxMail/ButtonDelete", &PopupMailBox::ButtonDeleteClick);
            FrameTemplates::BindClick(b, "Content/BoxMail/ButtonReply", &PopupMailBox::ButtonReplyClick);
            FrameTemplates::BindCaption(b, "Content/ButtonClaimAll/TextClaimAll", "LBL_MAIL_CLAIM_ALL");
            FrameTemplates::BindCaption(b, "Content/ButtonDeleteAll/TextDeleteAll", "LBL_MAIL_DELETE_ALL");
            FrameTemplates::BindCaption(b, "Content/BoxMail/ButtonClaim/TextClaim", "LBL_RECEIVE");
            FrameTemplates::BindCaption(b, "Content/BoxMail/ButtonDelete/TextDelete", "LBL_MAIL_DELETE");
            FrameTemplates::BindCaption(b, "Content/BoxMail/ButtonReply/TextReply", "LBL_MAIL_REPLY");
        },
        [cell](TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {460, 270}, {56, 56});
            ButtonChild(c, "ButtonClaimAll", {-350, -260}, {200, 60}, "TextClaimAll");
            ButtonChild(c, "ButtonDeleteAll", {-130, -260}, {200, 60}, "TextDeleteAll");
            // An empty placeholder that Start hides. The rows themselves are made from the
            // CellMail template given to the pool below.
            c.Child("CellMail", [](TreeBuilder& t) {
                t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {380, 90});
            });
            c.Child("ListMail", [cell](TreeBuilder& list) {
                list.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-260, 10}, {cell.x, 460});
                list.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                list.Add<engine::ScrollView>([](engine::ScrollView& s) { s.SetHorizontal(false); });
                list.Ref(&engine::ScrollView::content, "Content/ListMail/Viewport/Content")
                    .Ref(&engine::ScrollView::viewport, "Content/ListMail/Viewport");
                list.Add<VerticalPoolGroup>([cell](VerticalPoolGroup& g) {
                    g.m_CellSize = cell;
                    g.m_Spacing = {0, 6};
                    g.m_CellPrefabs = {engine::Resources::LoadTemplate(CellMail::kTemplatePath)};
                });
                list.Ref(&VerticalPoolGroup::m_ScrollRect, "Content/ListMail");
                list.Child("Viewport", [](TreeBuilder& viewport) {
                    viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                    viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                    viewport.Add<engine::Mask>();
                    viewport.Child("Content", [](TreeBuilder& content) {
                        content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                    });
                });
            });
            c.Child("BoxNoMail", [](TreeBuilder& box) {
                box.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200});
                TextChild(box, "TextNoMail", {0, 0}, {600, 60}, 26);
            });
            c.Child("BoxMail", [](TreeBuilder& box) {
                box.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {540, 520});
                TextChild(box, "TextContent", {0, 110}, {520, 260}, 22);
                box.Child("BoxBonus", [](TreeBuilder& bonus) {
                    bonus.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {520, 120});
                    bonus.Child("Items", [](TreeBuilder& items) {
                        items.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                        items.Add<engine::HorizontalLayoutGroup>();
                    });
                });
                box.Child("TickCollected", [](TreeBuilder& tick) {
                    tick.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, -200}, {48, 48});
                    Faces::Add(tick, Faces::kCheck);
                });
                // The claim button spans x -100 to 100 and overlaps both delete (-220 to -20) and
                // reply (20 to 220). This works because LoadMailContent never shows claim together
                // with either of them.
                ButtonChild(box, "ButtonClaim", {0, -210}, {200, 64}, "TextClaim");
                ButtonChild(box, "ButtonDelete", {-120, -210}, {200, 64}, "TextDelete");
                ButtonChild(box, "ButtonReply", {120, -210}, {200, 64}, "TextReply");
            });
        });
}
