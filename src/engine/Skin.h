#pragma once
// A named set of attachments keyed by (slot index, attachment name). The skeleton looks an attachment
// up in its skin first, then in the data's default skin.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Attachment;

class Skin {
public:
    explicit Skin(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }

    // A null attachment removes the entry.
    void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<const Attachment> attachment);
    // Null when the skin has none there.
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view name) const;
    // Adds every attachment of from; an entry at the same slot and name is replaced.
    void CopyAll(const Skin& from);
    void Clear() { m_attachments.clear(); }

    struct Entry {
        int slotIndex;
        std::string name;
        std::shared_ptr<const Attachment> attachment;
    };
    // By slot index, then name.
    std::vector<Entry> attachments() const;
    size_t size() const { return m_attachments.size(); }

private:
    std::string m_name;
    std::map<std::pair<int, std::string>, std::shared_ptr<const Attachment>, std::less<>> m_attachments;
};

}  // namespace engine
