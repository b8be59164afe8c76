#pragma once
// Built-in table files in memory for the loader tests: every file of the step table as "[]" (bytes for
// the binary tables) under the English data folders, with helpers to drop or replace one.
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Behaviour.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/testing/EngineFixture.h"

namespace dbloader {

// The built-in path a step's file is read from for the English client.
inline std::string BuiltInPath(const DbLoadStep& step, const char* file) {
    if (step.source == DbFileSource::CatPath) return file;
    return std::string("_Pack/Db_En/") + file;
}

inline void PutFile(const std::string& path, const std::string& text) {
    engine::Resources::Register<engine::TextAsset>(path, engine::TextAsset::FromText(path, text));
}

class Host : public engine::Behaviour {};

}  // namespace dbloader

class DbLoaderFixture : public engine::testing::EngineFixture {
protected:
    // Registers every file of the table except those named in missing (file names).
    void PutAllFiles(const std::vector<std::string>& missing = {}) {
        for (const auto& step : DbManager::ParseSteps()) {
            for (const char* file : {step.file, step.secondFile}) {
                if (!file) continue;
                if (std::find(missing.begin(), missing.end(), file) != missing.end()) continue;
                dbloader::PutFile(dbloader::BuiltInPath(step, file),
                                  step.form == DbFileForm::Bytes ? "\x01" : "[]");
            }
        }
    }

    dbloader::Host& HostComponent() {
        if (!m_host) m_host = engine::SceneObject::Create("DbHost")->Add<dbloader::Host>();
        return *m_host;
    }

    // Runs the read phase to its end (64 step frames plus the one it waits first).
    void ReadAll(DbManager& db, DbManager::ProgressCallback cb = {}) {
        db.LoadAllDbFile(HostComponent(), 0.1f, 0.2f, std::move(cb));
        ASSERT_TRUE(RunUntil([&] { return db.HasInitDbLoadFile(); }, 200));
    }

private:
    dbloader::Host* m_host = nullptr;
};
