#pragma once
// Who answers each game action: every action id has one owner (a kept state, the account, a fixture
// file), claimed when the server starts. A second claim of an id fails with both owners' names, so the
// server never starts with two answers to one request of which only the first would be heard.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace devserver {

class ActionOwners {
public:
    // Action ids a predicate is asked about: every id the client and its tools send lies below.
    static constexpr int kIdsBelow = 20000;

    struct Conflict : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Claims the ids for owner; throws Conflict ("action 96 is claimed by tower and by help texts") when
    // one already has another owner.
    void Claim(const std::string& owner, const std::vector<int>& ids);
    // Claims every id below kIdsBelow the predicate answers.
    void ClaimWhere(const std::string& owner, bool (*answers)(int));
    // The owner of the id; null when it has none.
    const std::string* OwnerOf(int actionId) const;
    const std::map<int, std::string>& All() const { return m_owners; }

private:
    std::map<int, std::string> m_owners;
};

}  // namespace devserver
