#pragma once
// Table parser tests: a fresh engine and static-data store per test, texts that read "{KEY}", and the
// small table files under tests/data/tables/.
#include <fstream>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "content/DbManager.h"
#include "state/DbFixture.h"

namespace tablefixture {

inline std::string Read(const std::string& name) {
    std::ifstream in(std::string(KESTROW_TEST_DATA) + "/tables/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tablefixture

class TableFixture : public DbFixture {
protected:
    DbManager& db() { return DbManager::GetInstance(); }
    static std::string File(const std::string& name) { return tablefixture::Read(name); }
};
