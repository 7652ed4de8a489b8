/*
 * Runs one libcurl transfer per call and blocks until it ends. libcurl hands the body piece by
 * piece to Collect, which gathers it in a Body on the stack of Get. Get then turns the transfer
 * code and the HTTP status into either the text or one error line.
 */
#include "host/common/CurlWebText.h"

#include <curl/curl.h>

namespace Host
{
namespace
{
struct Body
{
    std::string text;
    std::size_t limit;
    bool tooLarge = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& body = *static_cast<Body*>(user);
    auto bytes = size * count;
    // Checked before appending, so the kept text never passes the limit: with a limit of 10 and 8
    // bytes held, a piece of 2 fits and a piece of 3 is refused whole.
    if (body.text.size() + bytes > body.limit)
    {
        body.tooLarge = true;
        // Taking fewer bytes than offered makes libcurl abort the transfer.
        return 0;
    }
    body.text.append(data, bytes);
    return bytes;
}
}

Engine::WebTextResult CurlWebText::Get(const std::string& url, double timeoutSeconds, std::size_t maxBytes)
{
    Engine::WebTextResult result;
    CURL* curl = curl_easy_init();
    if (!curl)
    {
        result.error = "the download could not start";
        return result;
    }
    Body body{{}, maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    auto code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    // Tested first, since a refused piece also leaves a write error in code that would hide the
    // real cause.
    if (body.tooLarge)
        result.error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
    else if (code != CURLE_OK)
        result.error = curl_easy_strerror(code);
    else if (result.status < 200 || result.status >= 300)
        result.error = "the server answered " + std::to_string(result.status);
    else
    {
        result.ok = true;
        result.text = std::move(body.text);
    }
    return result;
}
}
