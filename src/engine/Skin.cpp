/*
 * Stores a skin's attachments in an ordered map keyed by slot index and name. Setting null erases
 * the key, so lookups and listings need no empty entries, and attachments are shared by pointer,
 * not cloned.
 */
#include "engine/Skin.h"

#include "engine/Attachment.h"

namespace engine {

void Skin::SetAttachment(int slotIndex, const std::string& name,
                         std::shared_ptr<const Attachment> attachment) {
    if (!attachment) {
        m_attachments.erase({slotIndex, name});
        return;
    }
    m_attachments[{slotIndex, name}] = std::move(attachment);
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int slotIndex, std::string_view name) const {
    auto it = m_attachments.find(std::pair<int, std::string>(slotIndex, std::string(name)));
    return it == m_attachments.end() ? nullptr : it->second;
}

void Skin::CopyAll(const Skin& from) {
    if (&from == this) return;
    // Entries of this skin whose key is missing in from stay as they are.
    for (const auto& [key, attachment] : from.m_attachments) m_attachments[key] = attachment;
}

std::vector<Skin::Entry> Skin::attachments() const {
    std::vector<Entry> all;
    all.reserve(m_attachments.size());
    for (const auto& [key, attachment] : m_attachments) all.push_back({key.first, key.second, attachment});
    return all;
}

}  // namespace engine
