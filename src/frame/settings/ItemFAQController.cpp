/*
 * Fills a row with one topic and passes it on at a click. Each InitData drops the other kind
 * first, so ItemClick can tell the kind by which pointer is set; a null model blanks the label and
 * leaves nothing to pass.
 */
#include "frame/settings/ItemFAQController.h"

#include <utility>

#include "engine/Text.h"
#include "frame/settings/FAQModel.h"

void ItemFAQController::InitData(std::shared_ptr<HelpModel> model) {
    faqModel.reset();
    helpModel = std::move(model);
    if (m_Label) m_Label->SetText(helpModel ? helpModel->header : std::string());
}

void ItemFAQController::InitData(std::shared_ptr<FAQModel> model) {
    helpModel.reset();
    faqModel = std::move(model);
    if (m_Label) m_Label->SetText(faqModel ? faqModel->header : std::string());
}

void ItemFAQController::ItemClick() {
    if (!onClickCB) return;
    // A copy: the callback may refill this very row.
    auto callback = onClickCB;
    if (helpModel)
        callback(Topic(helpModel));
    else if (faqModel)
        callback(Topic(faqModel));
}
