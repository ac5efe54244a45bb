// ConfigTestFolder: a private copy of the fixture tables, made the content root for its lifetime,
// so a test can break one table in place; plus a scene holding a fresh LocalDataManager.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Content.h"
#include "engine/core/Scene.h"
#include "game/core/LocalDataManager.h"

namespace paw::game::test {

class ConfigTestFolder {
public:
    ConfigTestFolder() : previousRoot_(Content::Root()), previousGenerated_(Content::GeneratedRoot()) {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("paw-config-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::copy(std::filesystem::path(PAW_FIXTURES_DIR) / "configs", root_,
                              std::filesystem::copy_options::recursive);
        Content::SetRoot(root_.string());
        // Nothing from the build's generated folder may stand in for a removed table.
        Content::SetGeneratedRoot("");
    }
    ~ConfigTestFolder() {
        Content::SetRoot(previousRoot_);
        Content::SetGeneratedRoot(previousGenerated_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ConfigTestFolder(const ConfigTestFolder&) = delete;
    ConfigTestFolder& operator=(const ConfigTestFolder&) = delete;

    nlohmann::json Read(const std::string& path) const {
        std::ifstream in(root_ / path);
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& path, const nlohmann::json& json) const { WriteText(path, json.dump(2)); }
    void WriteText(const std::string& path, const std::string& text) const {
        std::ofstream out(root_ / path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    void Remove(const std::string& path) const { std::filesystem::remove(root_ / path); }
    void Edit(const std::string& path, const std::function<void(nlohmann::json&)>& edit) const {
        nlohmann::json json = Read(path);
        edit(json);
        Write(path, json);
    }

private:
    std::filesystem::path root_;
    std::string previousRoot_;
    std::string previousGenerated_;
};

/// A scene with a LocalDataManager over a private copy of the fixture tables.
class ConfigTest : public testing::Test {
protected:
    void SetUp() override {
        LocalDataManager::ResetSingleton();
        scene_ = std::make_unique<Scene>();
        scene_->CreateObject("LDM")->AddComponent<LocalDataManager>();
        ldm_ = LocalDataManager::Instance();
        ASSERT_NE(ldm_, nullptr);
    }
    void TearDown() override {
        scene_.reset();
        LocalDataManager::ResetSingleton();
    }

    ConfigTestFolder folder_;
    std::unique_ptr<Scene> scene_;
    LocalDataManager* ldm_ = nullptr;
};

}  // namespace paw::game::test
