// One configuration table kept in a spreadsheet tab, as the editor makes it: the spreadsheet and
// tab identifiers, the two optional cache files, and the rows last synced. A sync downloads the
// tab at once, on the calling thread; a failed one leaves the rows as they were. T is the row
// record and declares its columns (SheetColumns.h).
#pragma once

#include "framework/services/sheets/GoogleSheetHelper.h"

#include "engine/platform/Platform.h"

#include <functional>
#include <string>
#include <vector>

namespace Marrowkit
{
template <class T>
class GoogleSheetConfigSO
{
public:
    virtual ~GoogleSheetConfigSO() = default;

    // Editor settings.
    std::string _sheetId;
    std::string _gridId;
    std::string _tsvCachePath;
    std::string _jsonCachePath;

    const std::vector<T>& Datas() const { return _datas; }

    // Opens the tab's edit page.
    void OpenSheet() const { Engine::Platform::Device().OpenUrl(GoogleSheetHelper::EditAddress(_sheetId, _gridId)); }
    // With both caches.
    void Sync()
    {
        GoogleSheetHelper::GetConfig<T>(
            _sheetId, _gridId, [this](std::vector<T> rows) { OnSynced(std::move(rows)); }, _tsvCachePath,
            _jsonCachePath);
    }
    // Without caches; the callback runs after the rows have arrived.
    void SyncRuntime(const std::function<void()>& callback)
    {
        GoogleSheetHelper::GetConfig<T>(
            _sheetId, _gridId,
            [&](std::vector<T> rows) {
                OnSynced(std::move(rows));
                if (callback)
                    callback();
            },
            "", "");
    }

protected:
    // Keeps the rows; a derived table may do more with them.
    virtual void OnSynced(std::vector<T> googleSheetData) { _datas = std::move(googleSheetData); }

    std::vector<T> _datas;
};
}
