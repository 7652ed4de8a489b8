// Configuration tables kept by designers in an online spreadsheet: one tab is downloaded as
// tab-separated text, turned into a JSON array of objects keyed by the tab's header row,
// optionally kept as two cache files, and read into records of the app's own row type.
//
// The download blocks the calling thread until it is complete or has failed, so no frame advances
// meanwhile. A download that fails (no answer, an answer other than success, a stalled server, a
// body too large) is an error line: the caches and the callers' rows stay as they were and the
// callback does not run. So does a cell that does not fit its field.
//
// The sheet text: rows split at "\r\n", "\r" or "\n", cells at tabs; the first row is the header.
// Each later row gives one object with a member per non-empty cell, named by its header cell, in
// header order. A row shorter than the header has empty cells at its end; with a header of more
// than one cell, the empty row after a final line break is no record; of two equal header cells
// the later wins.
#pragma once

#include "framework/services/sheets/SheetColumns.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Marrowkit
{
// Where the spreadsheet service is and how long a download may take. The base address has no
// slash at its end and must be set by the app; it is "" until then.
struct SheetEndpoint
{
    std::string baseAddress;
    double timeoutSeconds = 30;
    std::size_t maxBytes = 16 << 20;
};

namespace GoogleSheetHelper
{
// This run's endpoint.
SheetEndpoint& Endpoint();

// base + "/spreadsheets/d/" + sheet + "/export?gid=" + tab + "&format=tsv"; the identifiers are
// percent-encoded, so that none can reach another address.
std::string ExportAddress(const std::string& sheetId, const std::string& gridId);
std::string EditAddress(const std::string& sheetId, const std::string& gridId);

void LoadTextFromWeb(const std::string& url, const std::function<void(const std::string&)>& callBack);
void GetSheetTSVText(const std::string& sheetId, const std::string& gridId,
                     const std::function<void(const std::string&)>& callback);
std::string ConvertTSVTextToJsonListObject(const std::string& tsvText);
// Replaces the file's contents with the text. False when the path is empty or the write failed;
// the folder is not made.
bool TryWriteTextToFile(const std::string& path, const std::string& text);

// The members of each object of a JSON array whose values are all text, in order; nothing, with
// an error line, when the text is not such an array.
std::optional<std::vector<std::vector<std::pair<std::string, std::string>>>> ReadObjects(const std::string& json);

// The rows as records of T; nothing, with an error line naming the sheet row and the column, when
// a cell does not fit its field. The first object is the sheet's second row.
template <class T>
std::optional<std::vector<T>> ReadRows(const std::string& json)
{
    auto objects = ReadObjects(json);
    if (!objects)
        return std::nullopt;
    SheetColumns<T> columns;
    T::SheetColumns(columns);
    std::vector<T> rows;
    rows.reserve(objects->size());
    for (std::size_t index = 0; index < objects->size(); ++index)
    {
        T row{};
        for (auto& [member, text] : (*objects)[index])
        {
            auto column = columns.Find(member);
            if (column && !column->set(row, text))
            {
                Engine::Log::Error("GoogleSheetHelper: sheet row {}, column \"{}\": \"{}\" is not {}", index + 2,
                                   member, text, column->kind);
                return std::nullopt;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Writes the sheet text to its cache, converts it, writes the JSON to its cache (an empty path
// skips its cache) and then passes the JSON on; a failed write ends it there, with an error line.
void StoreSheet(const std::string& tsvText, const std::string& tsvCachePath, const std::string& jsonCachePath,
                const std::function<void(const std::string& json)>& then);

// Downloads the tab, keeps both caches, and hands the rows to the callback.
template <class T>
void GetConfig(const std::string& sheetId, const std::string& gridId,
               const std::function<void(std::vector<T>)>& callback, const std::string& tsvCachePath,
               const std::string& jsonCachePath)
{
    GetSheetTSVText(sheetId, gridId, [&](const std::string& tsvText) {
        StoreSheet(tsvText, tsvCachePath, jsonCachePath, [&](const std::string& json) {
            if (!callback)
                return;
            if (auto rows = ReadRows<T>(json))
                callback(std::move(*rows));
        });
    });
}
}
}
