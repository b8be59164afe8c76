/*
 * Keeps one tab's label, images and click in step with its data. The on image's active flag is the
 * tab's selected state: turnOn and turnOff swap the two images, and isOn reads the flag back, so
 * without an on image the tab reports off.
 */
#include "guild/friends/TabFriend.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

void TabFriend::Start() { reloadTabName(); }

void TabFriend::setData(int id, std::string name) {
    tabId = id;
    tabName = std::move(name);
    reloadTabName();
}

void TabFriend::reloadTabName() {
    // An empty name leaves the label's text alone, so Start does not blank it before setData.
    if (m_TextName && !tabName.empty()) m_TextName->SetText(tabName);
}

void TabFriend::setSprite(std::shared_ptr<engine::Sprite> on, std::shared_ptr<engine::Sprite> off) {
    if (m_ImgOn) m_ImgOn->SetSprite(std::move(on));
    if (m_ImgOff) m_ImgOff->SetSprite(std::move(off));
}

void TabFriend::turnOn() {
    if (m_ImgOn) m_ImgOn->sceneObject()->SetActive(true);
    if (m_ImgOff) m_ImgOff->sceneObject()->SetActive(false);
}

void TabFriend::turnOff() {
    if (m_ImgOn) m_ImgOn->sceneObject()->SetActive(false);
    if (m_ImgOff) m_ImgOff->sceneObject()->SetActive(true);
}

bool TabFriend::isOn() const { return m_ImgOn && m_ImgOn->sceneObject()->activeSelf(); }

void TabFriend::onClick() {
    // The click only reports the id; the images wait for turnOn or turnOff.
    if (m_Callback) m_Callback(tabId);
}
