#include "tools/files/Download.h"

#include "platform/os/CommandLine.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Utf.h"
#include "tools/files/CurlLibrary.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <memory>
#include <system_error>

namespace {

// Never "file" or the other protocols libcurl knows: a download must not read local data.
constexpr const char* AllowedProtocols = "http,https,ftp";
constexpr StringView AllowedSchemes[] = { u"http", u"https", u"ftp" };
constexpr long MaxRedirects = 10;
constexpr long ConnectTimeoutSeconds = 60;
// A transfer that moves no byte for this long counts as broken off.
constexpr long StallSeconds = 60;

// libcurl would guess "http://" for a URL without a scheme; such a URL is refused instead.
bool HasAllowedScheme(StringView url)
{
    const std::size_t end = url.find(u"://");
    if (end == StringView::npos)
        return false;
    const String scheme = LowerCase(url.substr(0, end));
    return std::find(std::begin(AllowedSchemes), std::end(AllowedSchemes), scheme) != std::end(AllowedSchemes);
}

String ErrorText(int errorCode) { return Utf8ToString(std::generic_category().message(errorCode)); }

// The target file, created on the first body bytes, so that a URL that cannot be
// opened leaves an existing file as it was.
class TTargetFile {
public:
    explicit TTargetFile(StringView fileName) : FFileName(fileName) {}
    TTargetFile(const TTargetFile&) = delete;
    TTargetFile& operator=(const TTargetFile&) = delete;
    ~TTargetFile()
    {
        if (FHandle >= 0)
            ::close(FHandle);
    }

    void Create()
    {
        if (FHandle >= 0)
            return;
        FHandle = ::open(NativeFileName(FFileName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (FHandle < 0)
            throw EFCreateError(u"Cannot create file \"" + FFileName + u"\". " + ErrorText(errno));
    }

    void Write(const char* data, std::size_t size)
    {
        Create();
        while (size > 0) {
            const ssize_t written = ::write(FHandle, data, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                RaiseWriteError(written < 0 ? errno : ENOSPC);
            data += written;
            size -= static_cast<std::size_t>(written);
        }
    }

    // Closes a created file; a failing close can lose written data, so it raises too.
    void Close()
    {
        if (FHandle < 0)
            return;
        const int handle = FHandle;
        FHandle = -1;
        if (::close(handle) != 0)
            RaiseWriteError(errno);
    }

private:
    [[noreturn]] void RaiseWriteError(int errorCode) const
    {
        throw EInOutError(u"Cannot write file \"" + FFileName + u"\". " + ErrorText(errorCode), errorCode);
    }

    String FFileName;
    int FHandle { -1 };
};

struct TTransfer {
    explicit TTransfer(StringView fileName) : File(fileName) {}
    TTargetFile File;
    // An exception must not cross libcurl's C frames: it waits here until perform returns.
    std::exception_ptr Failure;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* context)
{
    auto& transfer = *static_cast<TTransfer*>(context);
    try {
        transfer.File.Write(data, size * count);
        return size * count;
    } catch (...) {
        transfer.Failure = std::current_exception();
        return CURL_WRITEFUNC_ERROR;
    }
}

using TCurlHandle = std::unique_ptr<CURL, void (*)(CURL*)>;

// Proxy settings come from the environment (http_proxy, https_proxy, no_proxy...),
// which libcurl reads by itself when no proxy is set here.
bool SetOptions(const TCurlLibrary& lib, CURL* curl, const std::string& url, const std::string& agent, TTransfer& transfer)
{
    const auto setOption = lib.EasySetOpt;
    return setOption(curl, CURLOPT_URL, url.c_str()) == CURLE_OK
        && setOption(curl, CURLOPT_USERAGENT, agent.c_str()) == CURLE_OK
        && setOption(curl, CURLOPT_PROTOCOLS_STR, AllowedProtocols) == CURLE_OK
        && setOption(curl, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols) == CURLE_OK
        && setOption(curl, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK
        && setOption(curl, CURLOPT_MAXREDIRS, MaxRedirects) == CURLE_OK
        && setOption(curl, CURLOPT_FAILONERROR, 1L) == CURLE_OK
        && setOption(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK
        && setOption(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds) == CURLE_OK
        && setOption(curl, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK
        && setOption(curl, CURLOPT_LOW_SPEED_TIME, StallSeconds) == CURLE_OK
        && setOption(curl, CURLOPT_WRITEFUNCTION, WriteBody) == CURLE_OK
        && setOption(curl, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
}

} // namespace

bool DownloadUrlToFile(StringView url, StringView fileName)
{
    if (!HasAllowedScheme(url))
        return false;
    const TCurlLibrary* lib = CurlLibrary();
    if (!lib)
        return false;
    const TCurlHandle curl(lib->EasyInit(), lib->EasyCleanup);
    if (!curl)
        return false;
    const std::string urlText = StringToUtf8(url);
    const std::string agent = StringToUtf8(ExtractFileName(ExeFileName()));
    TTransfer transfer(fileName);
    if (!SetOptions(*lib, curl.get(), urlText, agent, transfer))
        return false;

    const CURLcode result = lib->EasyPerform(curl.get());
    if (transfer.Failure)
        std::rethrow_exception(transfer.Failure);
    if (result == CURLE_OK)
        transfer.File.Create(); // an empty body still gives a file
    // A transfer that broke off keeps what arrived, but is no success.
    transfer.File.Close();
    return result == CURLE_OK;
}
