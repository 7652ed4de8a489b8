// The file system of a POSIX machine. Whole-file replacement goes through a temporary file that
// is synced and renamed, and the folder is synced after, so a crash leaves the old file or the new
// one, never half of either.
#pragma once

#include "engine/platform/Platform.h"

namespace Host
{
class LocalFiles : public Engine::IFileSystem
{
public:
    // Tests and the headless host may skip the syncs; the rename stays.
    explicit LocalFiles(bool sync = true) : _sync(sync) {}

    bool Exists(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    bool WriteAtomic(const std::string& path, const std::string& content) override;
    bool Move(const std::string& from, const std::string& to) override;
    bool Delete(const std::string& path) override;
    bool CreateDirectory(const std::string& path) override;
    std::optional<std::vector<Engine::FolderEntry>> List(const std::string& folder) override;
    std::optional<std::uint64_t> FileSize(const std::string& path) override;
    bool DeleteFolder(const std::string& path) override;

private:
    bool _sync;
};

// The data folder: $XDG_DATA_HOME/Korvane, by default ~/.local/share/Korvane.
std::string DefaultDataFolder();
// The folder of the running program, where its assets are.
std::string ProgramFolder();
}
