/*
 * Implements the file operations with POSIX calls where durability or exact behaviour matters and
 * with std::filesystem elsewhere, using error codes so that failures come back as false or an
 * empty optional. The sync flag governs the flushing in WriteAtomic and Move alike, and both use
 * SyncFolder to make a rename last.
 */
#include "host/common/LocalFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Host
{
namespace
{
bool WriteAll(int fd, const std::string& content)
{
    std::size_t done = 0;
    // write may take only part of the data: if 4 of 10 bytes go out, the next round offers the
    // remaining 6. A call interrupted by a signal is simply repeated.
    while (done < content.size())
    {
        auto written = ::write(fd, content.data() + done, content.size() - done);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// A rename changes the folder, not the file, so the folder needs its own fsync to survive a power
// cut. Failure here is not reported.
void SyncFolder(const std::string& path)
{
    auto folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path, so the current folder is meant.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
}

bool LocalFiles::Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::string> LocalFiles::Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    // An empty file passes this test and gives an empty string; only a file that cannot be opened
    // or read gives no value.
    if (file.bad())
        return std::nullopt;
    return content.str();
}

bool LocalFiles::WriteAtomic(const std::string& path, const std::string& content)
{
    // Placed beside the target, so both are on one file system, which rename needs to replace the
    // target in one step.
    auto temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, content) && (!_sync || ::fsync(fd) == 0);
    // close stands first so that it runs even after a failed write; its own failure also counts,
    // as it can report a late write error.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    if (_sync)
        SyncFolder(path);
    return true;
}

bool LocalFiles::Move(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return false;
    if (_sync)
        SyncFolder(to);
    return true;
}

bool LocalFiles::Delete(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool LocalFiles::CreateDirectory(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so the result is whether
    // the folder is there now.
    return std::filesystem::is_directory(path, error);
}

std::optional<std::vector<Engine::FolderEntry>> LocalFiles::List(const std::string& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return std::nullopt;
    std::vector<Engine::FolderEntry> listed;
    for (const auto& entry : entries)
    {
        Engine::FolderEntry made;
        made.name = entry.path().filename().string();
        made.isFolder = entry.is_directory(error);
        if (!made.isFolder)
        {
            auto size = entry.file_size(error);
            // An entry whose size cannot be read, such as a dangling link, is still listed, with
            // size 0.
            made.size = error ? 0 : size;
        }
        listed.push_back(std::move(made));
    }
    return listed;
}

std::optional<std::uint64_t> LocalFiles::FileSize(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    return size;
}

bool LocalFiles::DeleteFolder(const std::string& path)
{
    // rmdir removes only an empty folder, so contents have to be deleted first.
    return ::rmdir(path.c_str()) == 0;
}

std::string DefaultDataFolder()
{
    if (auto xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/Korvane";
    auto home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/Korvane";
}

std::string ProgramFolder()
{
    std::error_code error;
    // On Linux this link names the running executable, so the result does not depend on the
    // current folder.
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}
}
