// Writes the preferences file. The threaded form writes off the frame, in order, keeping only the
// newest content when writes pile up; the direct form writes at once. A folder that cannot be
// written is logged once, and the newest content is written when it can be again.
#pragma once

#include "engine/platform/Platform.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Host
{
class DirectPreferenceWriter : public Engine::IPreferenceWriter
{
public:
    explicit DirectPreferenceWriter(Engine::IFileSystem& files) : _files(files) {}
    void Write(const std::string& path, std::string content) override;
    void WaitIdle() override {}
    bool LastWriteSucceeded() override { return _ok; }

private:
    Engine::IFileSystem& _files;
    bool _ok = true;
    bool _reported = false;
};

class ThreadedPreferenceWriter : public Engine::IPreferenceWriter
{
public:
    explicit ThreadedPreferenceWriter(Engine::IFileSystem& files);
    ~ThreadedPreferenceWriter() override;
    void Write(const std::string& path, std::string content) override;
    void WaitIdle() override;
    bool LastWriteSucceeded() override;

private:
    void Run();

    Engine::IFileSystem& _files;
    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::optional<std::pair<std::string, std::string>> _next;
    bool _busy = false, _stop = false, _ok = true, _reported = false;
    std::thread _thread;
};
}
