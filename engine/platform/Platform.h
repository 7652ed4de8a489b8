// What the engine asks of the machine it runs on. The hosts implement these small interfaces
// (the desktop host for real, the headless host on a virtual clock), and tests replace them to
// inject failures: a disk that refuses writes, a network that is down, a dialog that is answered.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class IImageRasterizer;

// One entry of a folder: a file with its length in bytes, or a folder.
struct FolderEntry
{
    std::string name;
    bool isFolder = false;
    std::uint64_t size = 0;
};

// Files under the data folder and beside the program. Paths are plain strings with '/'.
class IFileSystem
{
public:
    virtual ~IFileSystem() = default;
    virtual bool Exists(const std::string& path) = 0;
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    // Replaces the file whole: a temporary file, synced, renamed over it, the folder synced.
    virtual bool WriteAtomic(const std::string& path, const std::string& content) = 0;
    virtual bool Move(const std::string& from, const std::string& to) = 0;
    virtual bool Delete(const std::string& path) = 0;
    virtual bool CreateDirectory(const std::string& path) = 0;
    // What the framework's folder tools need. A file system that cannot do them says so loudly
    // rather than pretending a folder is empty.
    // The entries directly in a folder, or nothing when it is not a folder that can be read.
    virtual std::optional<std::vector<FolderEntry>> List(const std::string& folder);
    // The length of a file, or nothing when there is no file there.
    virtual std::optional<std::uint64_t> FileSize(const std::string& path);
    // Removes a folder that is empty.
    virtual bool DeleteFolder(const std::string& path);
};

enum class NetworkReachability
{
    NotReachable,
    ViaCarrierDataNetwork,
    ViaLocalAreaNetwork,
};

enum class RuntimePlatform
{
    LinuxPlayer,
    Android,
    IPhonePlayer,
    Editor,
};

// Facts about the device and the application.
class IDevice
{
public:
    virtual ~IDevice() = default;
    // An identifier of the language such as "en", "ja", "pt", "zh-Hans", "zh-Hant".
    virtual std::string SystemLanguage() = 0;
    virtual std::string DeviceUniqueIdentifier() = 0;
    virtual NetworkReachability InternetReachability() = 0;
    // The machine's own addresses, as the host-name resolution lists them.
    virtual std::vector<std::string> LocalAddresses() = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    // The bridge to an Android runtime; false where there is none.
    virtual bool StartAndroidActivity(const std::string& action) = 0;
};

// Native dialogs. The answer comes later, through the callback.
class IDialogs
{
public:
    virtual ~IDialogs() = default;
    virtual void ShowInfo(const std::string& title, const std::string& message, const std::string& button,
                          std::function<void()> done) = 0;
    virtual void ShowConfirm(const std::string& title, const std::string& message, const std::string& yes,
                             const std::string& no, std::function<void(bool)> answered) = 0;
};

struct WebTextResult
{
    bool ok = false;
    long status = 0;
    std::string text;
    std::string error;
};

// Where the system keeps its fonts: a family and style to a file and the face inside it.
struct FontFile
{
    std::string path;
    int faceIndex = 0;
};

class IFontLocator
{
public:
    virtual ~IFontLocator() = default;
    // Nothing when no installed font is of that family (no look-alike stands in).
    virtual std::optional<FontFile> Find(const std::string& family, const std::string& style) = 0;
};

// A blocking download of a text, with a time limit and a size limit.
class IWebText
{
public:
    virtual ~IWebText() = default;
    virtual WebTextResult Get(const std::string& url, double timeoutSeconds, std::size_t maxBytes) = 0;
};

// Where the preferences go. The desktop host writes off the frame, in order; WaitIdle returns when
// every write handed over so far is on disk.
class IPreferenceWriter
{
public:
    virtual ~IPreferenceWriter() = default;
    virtual void Write(const std::string& path, std::string content) = 0;
    virtual void WaitIdle() = 0;
    // False when the last write failed (the folder cannot be written).
    virtual bool LastWriteSucceeded() = 0;
};

namespace Platform
{
struct Services
{
    IFileSystem* files = nullptr;
    IDevice* device = nullptr;
    IDialogs* dialogs = nullptr;
    IWebText* web = nullptr;
    IPreferenceWriter* preferences = nullptr;
    // Draws the interface's vector art.
    IImageRasterizer* images = nullptr;
    IFontLocator* fonts = nullptr;
    // The data folder (for the save file, the preferences, the event log) and the assets folder.
    std::string dataPath;
    std::string assetsPath;
};

void Install(const Services& services);
const Services& Current();
IFileSystem& Files();
IDevice& Device();
IDialogs& Dialogs();
IWebText& Web();
IPreferenceWriter& PreferenceWriter();
IImageRasterizer& Images();
IFontLocator& Fonts();
}
}
