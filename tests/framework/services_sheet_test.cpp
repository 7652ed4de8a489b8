// Spreadsheet configuration: the sheet text turned into JSON, the JSON read into row records,
// and whole syncs through the real web download against a small HTTP server on 127.0.0.1, where a
// missing page, a refused connection and a stalled server each leave rows and caches untouched.
#include "framework/services/sheets/GoogleSheetConfigSO.h"
#include "framework/services/sheets/GoogleSheetHelper.h"

#include "engine/core/World.h"
#include "host/common/CurlWebText.h"
#include "tests/framework/FakePlatform.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;
using namespace Marrowkit;

namespace
{
// Answers each request on its own thread's loop: a status and a body, a redirect, or silence.
class TinyHttpServer
{
public:
    // What a route returns for one request. A non-empty location adds a Location header, and stall
    // overrides the other fields, since nothing is sent at all.
    struct Answer
    {
        int status = 200;
        std::string body;
        std::string location;
        // Takes the request and never answers.
        bool stall = false;
    };
    using Route = std::function<Answer(const std::string& target)>;

    // The port in the address stays zero, so the system picks a free one and parallel runs do not
    // collide; getsockname then tells which it was. The thread starts last, when the listener is
    // ready and every member it touches has been initialised.
    explicit TinyHttpServer(Route route) : _route(std::move(route))
    {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int yes = 1;
        setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(_listener, 8) != 0)
            throw std::runtime_error("the test server cannot listen");
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    // The thread is joined before any socket is closed, because Serve polls the listener and adds
    // to _held. After the join nothing else touches either, so no lock is needed here.
    ~TinyHttpServer()
    {
        _stop = true;
        _thread.join();
        for (int held : _held)
            close(held);
        close(_listener);
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(_port); }
    // Returns a copy made under the lock, as the server thread may append while a test reads.
    std::vector<std::string> Targets()
    {
        std::lock_guard lock(_mutex);
        return _targets;
    }

    // An address where nobody listens: bound once, then let go.
    static std::string RefusingBase()
    {
        int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // With port zero the system assigns a free port. The socket never calls listen, and after
        // the close a connection to that port is refused at once instead of timing out.
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

private:
    // Handles one client at a time on the server thread: read the headers, record the target, ask
    // the route, then answer and close, or keep the socket silent. A redirect therefore arrives as
    // a second connection and a second recorded target.
    void Serve()
    {
        while (!_stop)
        {
            pollfd waiting{_listener, POLLIN, 0};
            // The 20 ms limit lets the loop look at _stop regularly; a blocking accept would leave
            // the destructor waiting in join for a client that never comes.
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            int client = accept(_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            std::string request;
            char buffer[4096];
            // TCP may deliver the headers in pieces, so reading goes on until the blank line that
            // ends them, or until the client closes or an error occurs. A request body is not
            // read.
            while (request.find("\r\n\r\n") == std::string::npos)
            {
                auto got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0)
                    break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            // Takes the text between the first two spaces. For "GET /exports/enemies.tsv HTTP/1.1"
            // start is 4 and the next space is at 24, which gives the 20 characters of the path.
            auto start = request.find(' ') + 1;
            auto target = request.substr(start, request.find(' ', start) - start);
            {
                // Recorded before the answer goes out, so a client that has its response can be
                // sure to find its target in Targets(). The lock is released before the route
                // runs.
                std::lock_guard lock(_mutex);
                _targets.push_back(target);
            }
            auto answer = _route(target);
            if (answer.stall)
            {
                // The socket stays open, since closing it would show the client a broken
                // connection instead of a stall. The destructor closes it.
                _held.push_back(client);
                continue;
            }
            // Content-Length counts bytes, as std::string::size does, and "Connection: close"
            // announces the close below, so the client opens a new connection for its next
            // request.
            auto response = "HTTP/1.1 " + std::to_string(answer.status) +
                            " Whatever\r\nContent-Length: " + std::to_string(answer.body.size()) +
                            "\r\nConnection: close\r\n";
            if (!answer.location.empty())
                response += "Location: " + answer.location + "\r\n";
            response += "\r\n" + answer.body;
            // Without MSG_NOSIGNAL, a client that has already gone could raise SIGPIPE and end the
            // whole test process.
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    Route _route;
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stop{false};
    std::mutex _mutex;
    std::vector<std::string> _targets;
    std::vector<int> _held;
};

struct EnemyRow
{
    std::string id;
    int hp = 0;
    float speed = 0;
    bool boss = false;

    // Binds header names to fields. "note" is not bound, so that column reaches the JSON but no
    // row.
    static void SheetColumns(Marrowkit::SheetColumns<EnemyRow>& columns)
    {
        columns.Add("id", &EnemyRow::id)
            .Add("hp", &EnemyRow::hp)
            .Add("speed", &EnemyRow::speed)
            .Add("boss", &EnemyRow::boss);
    }
    // Compares field by field, floats exactly; the speeds used here, such as 4.5, 1.25 and -20,
    // have exact binary forms.
    bool operator==(const EnemyRow&) const = default;
};

class EnemyTable : public GoogleSheetConfigSO<EnemyRow>
{
public:
    int synced = 0;

protected:
    // Counts each delivery of rows, then hands them to the base, which still has to store them for
    // Datas().
    void OnSynced(std::vector<EnemyRow> rows) override
    {
        ++synced;
        GoogleSheetConfigSO::OnSynced(std::move(rows));
    }
};

// Built to be uneven: the carrier row has no "note" cell, the booleans differ in case, and the
// text ends in a line break that must not become a third row.
const std::string Sheet = "id\thp\tspeed\tboss\tnote\r\n"
                          "frigate\t120\t4.5\tFALSE\tfast\r\n"
                          "carrier\t900\t1.25\ttrue\r\n";
const std::vector<EnemyRow> SheetRows{{"frigate", 120, 4.5f, false}, {"carrier", 900, 1.25f, true}};
// Every cell stays a JSON string, numbers and booleans too; they are converted only when the rows
// are read.
const std::string SheetJson =
    R"([{"id":"frigate","hp":"120","speed":"4.5","boss":"FALSE","note":"fast"},{"id":"carrier","hp":"900","speed":"1.25","boss":"true"}])";

class Sheets : public Testing::FrameworkTest
{
protected:
    // The base sets up the platform first, then only its web service is swapped for the real
    // download and the whole set installed again. The folder is registered so that cache writes
    // under /data/Config succeed.
    void SetUp() override
    {
        FrameworkTest::SetUp();
        auto services = Platform::Current();
        services.web = &web;
        Platform::Install(services);
        files.folders.insert("/data/Config");
        table._sheetId = "1AbC-d_E";
        table._gridId = "7";
        table._tsvCachePath = "/data/Config/enemies.tsv";
        table._jsonCachePath = "/data/Config/enemies.json";
    }

    // The platform keeps the address of this member, so it has to live as long as downloads may
    // run.
    Host::CurlWebText web;
    EnemyTable table;
};
}

TEST(SheetText, EachRowBecomesAnObjectOfItsNonEmptyCellsKeyedByTheHeader)
{
    struct Case
    {
        const char* what;
        std::string tsv;
        std::string json;
    };
    // The final line break depends on the header: with two columns it adds no row, with the single
    // column "id" it adds {}. For the repeated header a, the row 1, 2, 3 gives a = 3, but in the
    // row 4, 5 and an empty cell the later a has nothing to give, so a stays 4.
    for (auto& [what, tsv, json] : std::vector<Case>{
             {"an empty cell gives no member", "id\tname\n1\t", R"([{"id":"1"}])"},
             {"cells past the header are dropped", "id\tname\n1\ta\textra", R"([{"id":"1","name":"a"}])"},
             {"every kind of line break splits alike", "id\tname\r\n1\ta\r2\tb\n3\tc",
              R"([{"id":"1","name":"a"},{"id":"2","name":"b"},{"id":"3","name":"c"}])"},
             {"a final CRLF adds no row", "id\tname\r\n1\tx\r\n", R"([{"id":"1","name":"x"}])"},
             {"a one-cell header keeps the final empty row", "id\n1\n", R"([{"id":"1"},{}])"},
             {"an empty row inside is an empty object", "id\tname\n\n2\tb", R"([{},{"id":"2","name":"b"}])"},
             {"missing cells count as empty", "id\tname\tsea\n4\n5\tx", R"([{"id":"4"},{"id":"5","name":"x"}])"},
             {"the later of two equal headers wins", "a\tb\ta\n1\t2\t3\n4\t5\t",
              R"([{"a":"3","b":"2"},{"a":"4","b":"5"}])"},
             {"a header alone", "id\tname", "[]"},
             {"nothing", "", "[]"},
             {"an empty header cell names the empty member", "\tname\nx\ty", R"([{"":"x","name":"y"}])"},
             {"quotes and backslashes are escaped", "say\n\"hi\"\\", R"([{"say":"\"hi\"\\"}])"},
             {"UTF-8 stays as it is", "名前\n戦艦", R"([{"名前":"戦艦"}])"},
         })
        EXPECT_EQ(GoogleSheetHelper::ConvertTSVTextToJsonListObject(tsv), json) << what;
}

TEST_F(Sheets, RowsTakeTheirCellsByExactNameAndACellThatDoesNotFitNamesItsRowAndColumn)
{
    auto rows = GoogleSheetHelper::ReadRows<EnemyRow>(SheetJson);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, SheetRows);
    // Names are matched by case, so "ID" fills nothing. Missing members leave a field at its
    // default, and exponents are read: -2e1 becomes -20.
    auto partial = GoogleSheetHelper::ReadRows<EnemyRow>(R"([{"ID":"x","speed":"-2e1"},{}])");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(*partial, (std::vector<EnemyRow>{{"", 0, -20.0f, false}, {}})) << "ID is not id";

    struct Case
    {
        const char* json;
        const char* error;
    };
    // Row numbers are those of the sheet, where the header is row 1, so the second object, at
    // index 1, is row 3. 3000000000 exceeds the int limit of 2147483647, and a bare 7 is refused
    // because cells must be strings.
    for (auto [json, error] : {
             Case{R"([{},{"hp":"12x"}])", R"(sheet row 3, column "hp": "12x" is not a whole number in range)"},
             Case{R"([{"hp":"3000000000"}])", R"(sheet row 2, column "hp": "3000000000" is not a whole number)"},
             Case{R"([{"hp":"1.5"}])", R"(column "hp": "1.5" is not a whole number)"},
             Case{R"([{"speed":"fast"}])", R"(column "speed": "fast" is not a number)"},
             Case{R"([{"speed":"nan"}])", R"(column "speed": "nan" is not a number)"},
             Case{R"([{"boss":"yes"}])", R"(column "boss": "yes" is not true or false)"},
             Case{R"([{"hp":7}])", R"(sheet row 2, column "hp" is not text)"},
             Case{R"({"hp":"7"})", "the rows are not a JSON array"},
         })
    {
        // The expectation has to be in place before the read that logs the error.
        ExpectError(error);
        EXPECT_FALSE(GoogleSheetHelper::ReadRows<EnemyRow>(json).has_value()) << json;
    }
}

TEST_F(Sheets, ASyncDownloadsTheTabFollowingRedirectsAndKeepsBothCachesAndTheRows)
{
    // The Location is a relative path, so the download must resolve it against the server's own
    // address before asking again.
    TinyHttpServer server([](const std::string& target) {
        if (target.starts_with("/spreadsheets/"))
            return TinyHttpServer::Answer{302, "", "/exports/enemies.tsv"};
        return TinyHttpServer::Answer{200, Sheet};
    });
    GoogleSheetHelper::Endpoint().baseAddress = server.Base();
    table.Sync();
    EXPECT_EQ(server.Targets(),
              (std::vector<std::string>{"/spreadsheets/d/1AbC-d_E/export?gid=7&format=tsv", "/exports/enemies.tsv"}));
    EXPECT_EQ(table.Datas(), SheetRows);
    EXPECT_EQ(table.synced, 1);
    EXPECT_EQ(files.files.at("/data/Config/enemies.tsv"), Sheet);
    EXPECT_EQ(files.files.at("/data/Config/enemies.json"), SheetJson);

    // Forgets the file changes of the first sync, so that anything recorded from here on belongs
    // to the run-time one.
    files.changes.clear();
    int after = 0;
    // Copies the counter inside the callback. A value of 2 means the second delivery had already
    // happened by then; a callback run too early would have copied 1.
    table.SyncRuntime([&] { after = table.synced; });
    EXPECT_EQ(after, 2) << "the callback runs after the rows have arrived";
    EXPECT_TRUE(files.changes.empty()) << "a run-time sync keeps no caches";

    table.OpenSheet();
    EXPECT_EQ(device.openedUrls, (std::vector<std::string>{server.Base() + "/spreadsheets/d/1AbC-d_E/edit#gid=7"}));
}

TEST_F(Sheets, AFailedDownloadIsAnErrorThatLeavesRowsAndCachesAsTheyWere)
{
    bool broken = false;
    TinyHttpServer server([&](const std::string&) {
        if (!broken)
            return TinyHttpServer::Answer{200, Sheet};
        return TinyHttpServer::Answer{404, "<html>Not Found</html>"};
    });
    TinyHttpServer stalled([](const std::string&) { return TinyHttpServer::Answer{.stall = true}; });
    GoogleSheetHelper::Endpoint().baseAddress = server.Base();
    GoogleSheetHelper::Endpoint().timeoutSeconds = 0.5;
    // A good sync first, so that each failure below has rows and caches it could damage.
    table.Sync();
    ASSERT_EQ(table.Datas(), SheetRows);
    broken = true;
    auto cachesBefore = files.files;

    struct Case
    {
        const char* what;
        std::string base;
        const char* error;
    };
    for (auto& [what, base, error] :
         std::vector<Case>{{"a missing page", server.Base(), "the server answered 404"},
                           {"a refused connection", TinyHttpServer::RefusingBase(), "Couldn't connect to server"},
                           {"a stalled server", stalled.Base(), "Timeout was reached"}})
    {
        SCOPED_TRACE(what);
        GoogleSheetHelper::Endpoint().baseAddress = base;
        // The one line of each failed sync names the address and the reason.
        auto line = "the download of " + base + "/spreadsheets/d/1AbC-d_E/export?gid=7&format=tsv failed: " + error;
        // Expected twice, once for Sync and once for SyncRuntime.
        ExpectError(line);
        ExpectError(line);
        bool called = false;
        auto started = std::chrono::steady_clock::now();
        table.Sync();
        table.SyncRuntime([&] { called = true; });
        // The stalled server costs both calls their 0.5 s timeout, about one second together; five
        // leaves room for a slow machine while still catching a timeout that is ignored.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_FALSE(called);
        // Still the one delivery of the good sync, and the callback of the failed run-time sync
        // was not called.
        EXPECT_EQ(table.synced, 1);
        EXPECT_EQ(table.Datas(), SheetRows);
        EXPECT_EQ(files.files, cachesBefore);
    }
}

TEST_F(Sheets, ACacheThatCannotBeWrittenStopsTheSyncBeforeTheRows)
{
    TinyHttpServer server([](const std::string&) { return TinyHttpServer::Answer{200, Sheet}; });
    GoogleSheetHelper::Endpoint().baseAddress = server.Base();
    // This folder was never registered in SetUp, so the JSON write fails after the TSV write has
    // gone through. The rows come last and are not delivered.
    table._jsonCachePath = "/data/Missing/enemies.json";
    ExpectError("GoogleSheetHelper: could not write /data/Missing/enemies.json");
    table.Sync();
    EXPECT_EQ(table.synced, 0);
    EXPECT_TRUE(table.Datas().empty());
    EXPECT_EQ(files.files.at("/data/Config/enemies.tsv"), Sheet) << "the raw cache came first";
}

TEST_F(Sheets, IdentifiersAreEscapedSoThatNoneCanReachAnotherAddressAndNoAddressMeansNoDownload)
{
    ExpectError("GoogleSheetHelper: no spreadsheet address is set");
    table.Sync();
    EXPECT_EQ(table.synced, 0);

    GoogleSheetHelper::Endpoint().baseAddress = "https://sheets.example";
    // This only builds text and contacts nobody. An escaped slash, question mark or hash cannot
    // leave the path segment, and the escaped & and = keep "format=html" inside the gid value, so
    // the real format parameter stays tsv.
    EXPECT_EQ(GoogleSheetHelper::ExportAddress("a/../b?x#", "1&format=html"),
              "https://sheets.example/spreadsheets/d/a%2F..%2Fb%3Fx%23/export?gid=1%26format%3Dhtml&format=tsv");
}
