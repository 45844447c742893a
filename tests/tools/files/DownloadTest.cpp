/*
 * Tests DownloadUrlToFile against small HTTP servers on the loopback address. Each
 * TOneShotHttpServer owns a bound TLoopbackSocket, listens on it, and answers a single connection
 * on its own thread with a fixed response while recording the request; its destructor stops that
 * thread and joins it. The fixture gives each test a fresh temporary folder and sets no_proxy to
 * "*" for the test's duration, restoring the variable afterwards. The cases check the boolean
 * result, whether the target exists and its exact bytes, which URLs must never reach a server, and
 * which exceptions target errors raise.
 */
#include "tools/files/Download.h"

#include "platform/os/CommandLine.h"
#include "platform/os/Environment.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A socket on 127.0.0.1 with an ephemeral port, closed with its owner.
class TLoopbackSocket {
public:
    TLoopbackSocket()
    {
        FHandle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The {} leaves the port at 0, so bind lets the system pick a free port, which getsockname
        // then writes back into the same structure.
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // Any of the three failures throws. length starts at the structure's size and is updated
        // by getsockname.
        if (FHandle < 0 || ::bind(FHandle, reinterpret_cast<sockaddr*>(&address), length) != 0
            || ::getsockname(FHandle, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot bind a loopback socket");
        // sin_port is in network byte order, so it is converted before it is stored.
        FPort = ntohs(address.sin_port);
    }
    TLoopbackSocket(const TLoopbackSocket&) = delete;
    TLoopbackSocket& operator=(const TLoopbackSocket&) = delete;
    ~TLoopbackSocket() { ::close(FHandle); }

    int Handle() const { return FHandle; }
    int Port() const { return FPort; }
    std::string Url(const std::string& path = "/file.bin") const
    {
        return "http://127.0.0.1:" + std::to_string(FPort) + path;
    }

private:
    int FHandle { -1 };
    int FPort { 0 };
};

// Answers one connection with a fixed response, then closes it: gracefully, or with
// a reset when asked. The thread gives up by itself after a few seconds.
class TOneShotHttpServer {
public:
    explicit TOneShotHttpServer(std::string response, bool resetAfterResponse = false)
        : FResponse(std::move(response)), FReset(resetAfterResponse)
    {
        // A backlog of 1 is enough because only one connection is ever served.
        if (::listen(FSocket.Handle(), 1) != 0)
            throw std::runtime_error("cannot listen");
        // The thread starts last, so a throw from listen leaves no running thread behind.
        FThread = std::thread([this] { Serve(); });
    }
    ~TOneShotHttpServer()
    {
        // Setting FStop ends WaitReadable's loop within one 50 ms poll, so join returns even when
        // no client ever connected.
        FStop = true;
        FThread.join();
    }

    std::string Url(const std::string& path = "/file.bin") const { return FSocket.Url(path); }
    // Copies the request under the lock because the server thread writes it.
    std::string Request() const
    {
        std::lock_guard lock(FMutex);
        return FRequest;
    }
    bool WasContacted() const { return FContacted; }

private:
    // Polls in 50 ms slices so that a stop is noticed quickly. It answers false after 10 s or once
    // stopped, and true as soon as the handle has data or a pending connection.
    bool WaitReadable(int handle)
    {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!FStop && std::chrono::steady_clock::now() < deadline) {
            pollfd poller { handle, POLLIN, 0 };
            if (::poll(&poller, 1, 50) > 0)
                return true;
        }
        return false;
    }

    void Serve()
    {
        if (!WaitReadable(FSocket.Handle()))
            return;
        // SOCK_CLOEXEC keeps the descriptor from being inherited across exec.
        const int connection = ::accept4(FSocket.Handle(), nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            return;
        // Set right after accept, so any accepted connection counts as contact even if nothing
        // useful is read.
        FContacted = true;
        // The request is read up to its blank line before the response goes out.
        ReadRequest(connection);
        SendAll(connection, FResponse);
        if (FReset) {
            // Linger on with a zero timeout makes close reset the connection instead of ending it
            // normally, so the client sees it aborted.
            const linger abortive { 1, 0 };
            ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        }
        ::close(connection);
    }

    void ReadRequest(int connection)
    {
        std::string request;
        char buffer[1024];
        // Stops at the blank line that ends the headers, on timeout or stop, or when the client
        // closes or fails; no request body is read.
        while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(connection)) {
            const ssize_t received = ::recv(connection, buffer, sizeof buffer, 0);
            if (received <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(received));
        }
        std::lock_guard lock(FMutex);
        // Stored even when incomplete, so Request answers whatever arrived.
        FRequest = request;
    }

    static void SendAll(int connection, std::string_view data)
    {
        while (!data.empty()) {
            // MSG_NOSIGNAL turns a send to a closed peer into an error instead of SIGPIPE, whose
            // default would end the test program. A result of zero or below stops sending.
            const ssize_t sent = ::send(connection, data.data(), data.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return;
            data.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    TLoopbackSocket FSocket;
    std::string FResponse;
    bool FReset;
    std::atomic<bool> FStop { false };
    // Written by the server thread and read by the test thread, so it is atomic.
    std::atomic<bool> FContacted { false };
    // Declared mutable so that the const Request can lock it.
    mutable std::mutex FMutex;
    std::string FRequest;
    std::thread FThread;
};

std::string BinaryBody(std::size_t size)
{
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>((i * 7 + i / 251) & 0xFF); // every byte value, NULs too
    return body;
}

// contentLength may differ from body.size(), so a test can announce more bytes than it sends.
// Connection: close tells the client that the server ends the connection after the body.
std::string Response(const std::string& status, const std::string& body, std::size_t contentLength)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream\r\nContent-Length: "
        + std::to_string(contentLength) + "\r\nConnection: close\r\n\r\n" + body;
}

std::string Response(const std::string& status, const std::string& body)
{
    return Response(status, body, body.size());
}

// Each test downloads into a folder of its own, with no proxy between it and the server.
class DownloadUrlToFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pid and a per-process counter keep folders apart across parallel runs and successive
        // tests, and any leftover folder of the same name is removed first.
        FFolder = std::filesystem::temp_directory_path()
            / ("kelvo-download-" + std::to_string(::getpid()) + "-" + std::to_string(++FCounter));
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
        // Records the value and, on the next line, whether the variable existed, so TearDown can
        // either restore it or unset it.
        FSavedNoProxy = Utf8ToString(std::getenv("no_proxy") ? std::getenv("no_proxy") : "");
        FHadNoProxy = std::getenv("no_proxy") != nullptr;
        // "*" exempts every host from any proxy set in the environment.
        SetEnvironmentVariable(u"no_proxy", u"*");
    }

    void TearDown() override
    {
        if (FHadNoProxy)
            SetEnvironmentVariable(u"no_proxy", FSavedNoProxy);
        else
            UnsetEnvironmentVariable(u"no_proxy");
        std::filesystem::remove_all(FFolder);
    }

    std::filesystem::path Target() const { return FFolder / "target.bin"; }

    static bool Download(const std::string& url, const std::filesystem::path& file)
    {
        return DownloadUrlToFile(Utf8ToString(url), Utf8ToString(file.string()));
    }

    static void WriteFile(const std::filesystem::path& file, const std::string& content)
    {
        std::ofstream(file, std::ios::binary) << content;
    }

    static std::optional<std::string> FileContent(const std::filesystem::path& file)
    {
        // nullopt tells a missing file apart from an empty one, which the empty-body case needs.
        if (!std::filesystem::exists(file))
            return std::nullopt;
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream content;
        content << stream.rdbuf();
        return content.str();
    }

    std::filesystem::path FFolder;

private:
    String FSavedNoProxy;
    bool FHadNoProxy { false };
    static inline int FCounter = 0;
};

} // namespace

TEST_F(DownloadUrlToFileTest, ResultAndFileFollowTheServersAnswer)
{
    const std::string body = BinaryBody(70000); // many blocks of any reader's size
    struct TCase {
        const char* Name;
        std::string Response;
        std::optional<std::string> Existing; // file content before the download
        bool Expected;
        std::optional<std::string> File; // nothing: no file afterwards
    };
    // The rows with an existing file show which failures keep it and which successes replace it,
    // even when the new body is shorter.
    const TCase cases[] = {
        { "binary body in several blocks", Response("200 OK", body), std::nullopt, true, body },
        { "longer existing file is replaced", Response("200 OK", "short"), body, true, "short" },
        { "empty body gives an empty file", Response("200 OK", ""), std::nullopt, true, "" },
        { "not found creates nothing", Response("404 Not Found", "no such file"), std::nullopt, false,
          std::nullopt },
        { "server error keeps the existing file", Response("500 Internal Server Error", "oops"), "keep me",
          false, "keep me" },
        { "body shorter than its length keeps the part", Response("200 OK", body.substr(0, 600), 2000),
          std::nullopt, false, body.substr(0, 600) },
        { "redirect to a local file is not followed",
          "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n", std::nullopt,
          false, std::nullopt },
    };
    for (const TCase& row : cases) {
        // Each row starts without a target and with its own server, so nothing carries over
        // between rows.
        std::filesystem::remove(Target());
        if (row.Existing)
            WriteFile(Target(), *row.Existing);
        TOneShotHttpServer server(row.Response);
        EXPECT_EQ(Download(server.Url(), Target()), row.Expected) << row.Name;
        EXPECT_EQ(FileContent(Target()), row.File) << row.Name;
    }
}

TEST_F(DownloadUrlToFileTest, ResetConnectionIsNoSuccess)
{
    const std::string body = BinaryBody(3000);
    // Announces 3000 bytes, sends 1000 and then resets the connection.
    TOneShotHttpServer server(Response("200 OK", body.substr(0, 1000), body.size()), true);
    EXPECT_FALSE(Download(server.Url(), Target()));
    // What arrived before the reset may stay, but never more than was sent.
    const std::optional<std::string> kept = FileContent(Target());
    if (kept) {
        // Whatever length stayed on disk must be an exact prefix of the body.
        EXPECT_EQ(*kept, body.substr(0, kept->size()));
    }
}

TEST_F(DownloadUrlToFileTest, RequestNamesTheExecutableAsAgent)
{
    TOneShotHttpServer server(Response("200 OK", "x"));
    ASSERT_TRUE(Download(server.Url(), Target()));
    const std::string exe = StringToUtf8(ExeFileName());
    // Only the file name after the last slash is expected, and the trailing CRLF means a longer
    // agent name would not match.
    const std::string agent = "User-Agent: " + exe.substr(exe.find_last_of('/') + 1) + "\r\n";
    EXPECT_NE(server.Request().find(agent), std::string::npos) << server.Request();
}

TEST_F(DownloadUrlToFileTest, UrlsThatCannotBeOpenedGiveFalseAndNoFile)
{
    // Bound but never listening, so a connection to its port is refused at once.
    TLoopbackSocket refusing; // bound but not listening: connections are refused
    // This server appears in the cases only as a URL without its scheme, so WasContacted shows
    // that such a URL was never turned into a request.
    TOneShotHttpServer server(Response("200 OK", "should not be fetched"));
    const std::string hostAndPath = "127.0.0.1:" + std::to_string(refusing.Port()) + "/file.bin";
    const std::string cases[] = {
        refusing.Url(),
        "file://" + (FFolder / "local.txt").string(), // local files are never read
        server.Url().substr(std::string("http://").size()), // a URL needs its scheme
        "gopher://" + hostAndPath,
        "",
    };
    // The local file exists before any download is tried, so a file URL would really have
    // something to read.
    WriteFile(FFolder / "local.txt", "secret");
    for (const std::string& url : cases) {
        EXPECT_FALSE(Download(url, Target())) << url;
        EXPECT_FALSE(std::filesystem::exists(Target())) << url;
    }
    EXPECT_FALSE(server.WasContacted());
}

TEST_F(DownloadUrlToFileTest, TargetThatCannotBeCreatedRaisesAFileError)
{
    const std::filesystem::path cases[] = {
        FFolder / "missing-folder" / "target.bin",
        FFolder, // a folder is no file
    };
    // Each case has a live server, so the expected EFCreateError can only come from creating the
    // target.
    for (const std::filesystem::path& target : cases) {
        TOneShotHttpServer server(Response("200 OK", "data"));
        EXPECT_THROW(Download(server.Url(), target), EFCreateError) << target;
    }
}

TEST_F(DownloadUrlToFileTest, TargetThatCannotBeWrittenRaisesAnInOutError)
{
    // /dev/full opens normally but fails every write with ENOSPC, so writing the 5000-byte body
    // must fail.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    TOneShotHttpServer server(Response("200 OK", BinaryBody(5000)));
    try {
        Download(server.Url(), "/dev/full");
        FAIL() << "no error raised";
    } catch (const EInOutError& error) {
        // The system's error number is expected unchanged in ErrorCode.
        EXPECT_EQ(error.ErrorCode, ENOSPC);
    }
}
