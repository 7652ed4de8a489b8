/*
 * Downloads a spreadsheet tab as tab-separated text, turns it into a JSON list of objects and
 * reads such a list back as name and text pairs. Control passes from step to step through
 * callbacks that run before the starting call returns, so a step that fails logs an error and
 * simply does not call the next. StoreSheet sits between download and reading, and writes the
 * caches on the way. The address and the download limits come from one endpoint per world, which
 * must have its base address before a sheet is fetched.
 */
#include "framework/services/sheets/GoogleSheetHelper.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace Marrowkit::GoogleSheetHelper
{
namespace
{
class EndpointSetting : public Engine::WorldSystem
{
public:
    SheetEndpoint endpoint;
};

// Everything but the unreserved characters of an address is escaped.
std::string Encode(const std::string& text)
{
    constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    // The byte must be unsigned: a negative char would be invalid for isalnum and would index
    // outside the hex digits. A space, 0x20, gives 2 and 0 and so "%20"; a character of several
    // UTF-8 bytes gives one escape per byte.
    for (unsigned char c : text)
    {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            encoded += static_cast<char>(c);
        else
        {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return encoded;
}

std::vector<std::string> SplitRows(const std::string& text)
{
    // Starting with one row means that even empty text has a first row, which the converter takes
    // as the header without checking.
    std::vector<std::string> rows(1);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (c == '\r' || c == '\n')
        {
            // Skips the second half of "\r\n", which would otherwise count as another break and
            // add an empty row after every line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            rows.emplace_back();
        }
        else
            rows.back() += c;
    }
    return rows;
}

std::vector<std::string> SplitCells(const std::string& row)
{
    // Empty cells are kept, so that a cell's position still matches its header: "a\t\tb" gives
    // "a", "" and "b".
    std::vector<std::string> cells(1);
    for (char c : row)
        if (c == '\t')
            cells.emplace_back();
        else
            cells.back() += c;
    return cells;
}

bool EndsWithLineBreak(const std::string& text)
{
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}
}

SheetEndpoint& Endpoint()
{
    return Engine::World::Current().System<EndpointSetting>().endpoint;
}

std::string ExportAddress(const std::string& sheetId, const std::string& gridId)
{
    return Endpoint().baseAddress + "/spreadsheets/d/" + Encode(sheetId) + "/export?gid=" + Encode(gridId) +
           "&format=tsv";
}

std::string EditAddress(const std::string& sheetId, const std::string& gridId)
{
    return Endpoint().baseAddress + "/spreadsheets/d/" + Encode(sheetId) + "/edit#gid=" + Encode(gridId);
}

void LoadTextFromWeb(const std::string& url, const std::function<void(const std::string&)>& callBack)
{
    auto& endpoint = Endpoint();
    auto result = Engine::Platform::Web().Get(url, endpoint.timeoutSeconds, endpoint.maxBytes);
    // A failed download ends here with the error line; the callback is not told.
    if (!result.ok)
    {
        Engine::Log::Error("GoogleSheetHelper: the download of {} failed: {}", url, result.error);
        return;
    }
    // Runs on the calling thread before this function returns, which is what lets GetConfig
    // capture its arguments by reference.
    if (callBack)
        callBack(result.text);
}

void GetSheetTSVText(const std::string& sheetId, const std::string& gridId,
                     const std::function<void(const std::string&)>& callback)
{
    // Stopped before the download, as an empty base would leave an address without a host.
    if (Endpoint().baseAddress.empty())
    {
        Engine::Log::Error("GoogleSheetHelper: no spreadsheet address is set");
        return;
    }
    LoadTextFromWeb(ExportAddress(sheetId, gridId), callback);
}

std::string ConvertTSVTextToJsonListObject(const std::string& tsvText)
{
    // For example "id\tname\n7\tBob\n" splits into three rows, the last one empty; that one is
    // dropped below, and one record is left.
    auto rows = SplitRows(tsvText);
    auto header = SplitCells(rows.front());
    // The empty row that a final line break leaves is no record, unless a one-cell header makes
    // it a row of the header's width.
    if (header.size() > 1 && rows.size() > 1 && EndsWithLineBreak(tsvText))
        rows.pop_back();
    // The ordered kind keeps members in header order, where the plain JSON type would sort them by
    // name.
    auto list = nlohmann::ordered_json::array();
    for (std::size_t r = 1; r < rows.size(); ++r)
    {
        auto cells = SplitCells(rows[r]);
        auto object = nlohmann::ordered_json::object();
        // Cells beyond the header have no name and are dropped. An empty cell gets no member, so
        // ReadRows leaves that field at the row type's initial value: under "id" and "name", the
        // row "7\t" gives only id.
        for (std::size_t c = 0; c < header.size() && c < cells.size(); ++c)
            if (!cells[c].empty())
                object[header[c]] = cells[c];
        // A blank row between others still adds an empty object, which keeps the list index in
        // step with the sheet rows named in error lines.
        list.push_back(std::move(object));
    }
    // Bytes that are not valid UTF-8 are replaced, since the default handler would throw on them.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool TryWriteTextToFile(const std::string& path, const std::string& text)
{
    if (path.empty())
        return false;
    return Engine::Platform::Files().WriteAtomic(path, text);
}

std::optional<std::vector<std::vector<std::pair<std::string, std::string>>>> ReadObjects(const std::string& json)
{
    // Parsing without exceptions: malformed text gives a discarded value, which is no array and so
    // fails the next test.
    auto list = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!list.is_array())
    {
        Engine::Log::Error("GoogleSheetHelper: the rows are not a JSON array");
        return std::nullopt;
    }
    std::vector<std::vector<std::pair<std::string, std::string>>> objects;
    for (std::size_t index = 0; index < list.size(); ++index)
    {
        auto& object = list[index];
        if (!object.is_object())
        {
            // The index counts from 0 and the header is sheet row 1, so index 3 is reported as row
            // 5.
            Engine::Log::Error("GoogleSheetHelper: sheet row {} is not an object", index + 2);
            return std::nullopt;
        }
        auto& members = objects.emplace_back();
        for (auto& [key, value] : object.items())
        {
            if (!value.is_string())
            {
                // One value that is not text rejects the whole list, so a caller never gets part
                // of the rows.
                Engine::Log::Error("GoogleSheetHelper: sheet row {}, column \"{}\" is not text", index + 2, key);
                return std::nullopt;
            }
            members.emplace_back(key, value.get<std::string>());
        }
    }
    return objects;
}

void StoreSheet(const std::string& tsvText, const std::string& tsvCachePath, const std::string& jsonCachePath,
                const std::function<void(const std::string& json)>& then)
{
    auto write = [](const std::string& path, const std::string& text) {
        // The empty path is tested first because TryWriteTextToFile returns false for it, while
        // here it means that no cache is wanted.
        if (path.empty() || TryWriteTextToFile(path, text))
            return true;
        Engine::Log::Error("GoogleSheetHelper: could not write {}", path);
        return false;
    };
    if (!write(tsvCachePath, tsvText))
        return;
    auto json = ConvertTSVTextToJsonListObject(tsvText);
    if (!write(jsonCachePath, json))
        return;
    // Comes last, so the rows are handed on only after each wanted cache has been written.
    if (then)
        then(json);
}
}
