/*
 * Fills the labels of the player's own standing from values the caller has already formatted, and
 * sends the back button to the world scene.
 */
#include "arena/rank/RankSceneView.h"

#include "engine/Text.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/UtilsScene.h"

namespace {

// A label that is not set is skipped, so the other labels still get their text.
void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void RankSceneView::GetData(int IndexMyRank, const std::string& avatar, const std::string& myName,
                            const std::string& sumDesc, const std::string& likeRemain, const std::string& likeDesc) {
    m_Avatar = avatar;
    Write(m_TextIndex, IndexMyRank >= 1 ? std::to_string(IndexMyRank) : "-");
    PlayerText::SetPlain(m_TextName.get(), myName);
    Write(m_TextSumDesc, sumDesc);
    Write(m_TextLikeRemain, likeRemain);
    Write(m_TextLikeDesc, likeDesc);
}

void RankSceneView::ButtonBackHome() { Utils::LoadWorldScene(); }
