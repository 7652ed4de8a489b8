/*
 * Saves preference text through the file system, either directly in the caller or on a worker
 * thread. In the threaded form Write fills a single slot, Run empties it, and WaitIdle watches
 * both the slot and the busy flag, all under one mutex. LastWriteSucceeded tells of the latest
 * finished attempt, not of one still queued.
 */
#include "host/common/PreferenceWriter.h"

#include <cstdio>

namespace Host
{
namespace
{
// The log is the game thread's; a failure found off it goes to standard error once.
void ReportOnce(bool& reported, const std::string& path)
{
    if (reported)
        return;
    reported = true;
    std::fprintf(stderr, "warning: %s cannot be written; the game goes on and writes it when it can\n", path.c_str());
}
}

void DirectPreferenceWriter::Write(const std::string& path, std::string content)
{
    _ok = _files.WriteAtomic(path, content);
    if (!_ok)
        ReportOnce(_reported, path);
    else
        _reported = false;
}

// The thread member is declared last, so the mutex and flags exist before Run uses them.
ThreadedPreferenceWriter::ThreadedPreferenceWriter(Engine::IFileSystem& files)
    : _files(files), _thread([this] { Run(); })
{
}

ThreadedPreferenceWriter::~ThreadedPreferenceWriter()
{
    WaitIdle();
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

void ThreadedPreferenceWriter::Write(const std::string& path, std::string content)
{
    {
        std::lock_guard lock(_mutex);
        _next = std::make_pair(path, std::move(content));
    }
    _wake.notify_all();
}

void ThreadedPreferenceWriter::WaitIdle()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return !_next && !_busy; });
}

bool ThreadedPreferenceWriter::LastWriteSucceeded()
{
    std::lock_guard lock(_mutex);
    return _ok;
}

void ThreadedPreferenceWriter::Run()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _wake.wait(lock, [&] { return _stop || _next; });
        if (!_next)
            return;
        auto [path, content] = std::move(*_next);
        _next.reset();
        _busy = true;
        // The mutex is released during the disk write so that Write on the frame does not wait for
        // it; _busy keeps WaitIdle waiting meanwhile.
        lock.unlock();
        bool ok = _files.WriteAtomic(path, content);
        lock.lock();
        _busy = false;
        _ok = ok;
        if (!ok)
            ReportOnce(_reported, path);
        else
            _reported = false;
        _idle.notify_all();
    }
}
}
