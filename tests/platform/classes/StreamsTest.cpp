#include "platform/classes/Streams.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace {

std::string Contents(TMemoryStream& stream)
{
    return { reinterpret_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize()) };
}

void WriteText(TStream& stream, const std::string& text)
{
    stream.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
}

std::string ReadText(TStream& stream, Integer count)
{
    std::string text(static_cast<std::size_t>(count), '\0');
    text.resize(static_cast<std::size_t>(stream.Read(text.data(), count)));
    return text;
}

TEST(MemoryStreamTest, ReadWriteAndSeek)
{
    TMemoryStream stream;
    WriteText(stream, "Hello, world");
    EXPECT_EQ(stream.GetPosition(), 12);
    EXPECT_EQ(stream.GetSize(), 12);

    struct Case {
        Int64 Offset;
        TSeekOrigin Origin;
        Int64 Position;
        std::string Read; // up to 5 bytes from there
    };
    const Case cases[] = {
        { 0, soFromBeginning, 0, "Hello" },
        { 7, soFromBeginning, 7, "world" },
        { -5, soFromEnd, 7, "world" },
        { 2, soFromCurrent, 9, "rld" }, // from 7
        { 20, soFromBeginning, 20, "" },
    };
    for (const Case& c : cases) {
        if (c.Origin == soFromCurrent) stream.SetPosition(7);
        EXPECT_EQ(stream.Seek(c.Offset, c.Origin), c.Position) << c.Offset;
        EXPECT_EQ(ReadText(stream, 5), c.Read) << c.Offset;
    }
}

TEST(MemoryStreamTest, WritingPastTheEndFillsTheGapWithZeros)
{
    TMemoryStream stream;
    WriteText(stream, "ab");
    stream.SetPosition(4);
    WriteText(stream, "c");
    EXPECT_EQ(Contents(stream), std::string("ab\0\0c", 5));
}

TEST(MemoryStreamTest, SeekBeforeTheStartIsAnErrorAndKeepsThePosition)
{
    TMemoryStream stream;
    WriteText(stream, "abc");
    stream.SetPosition(1);
    for (auto [offset, origin] : { std::pair<Int64, TSeekOrigin> { -1, soFromBeginning }, { -2, soFromCurrent }, { -4, soFromEnd } }) {
        try {
            stream.Seek(offset, origin);
            ADD_FAILURE() << offset;
        } catch (const EStreamError& e) {
            EXPECT_EQ(e.Message(), u"Stream seek error");
        }
        EXPECT_EQ(stream.GetPosition(), 1);
    }
}

TEST(MemoryStreamTest, PositionsAtTheLimitFailCleanly)
{
    TMemoryStream stream;
    constexpr Int64 Last = std::numeric_limits<Int64>::max();
    EXPECT_EQ(stream.Seek(Last, soFromBeginning), Last);
    EXPECT_THROW(stream.Seek(1, soFromCurrent), EStreamError);
    EXPECT_THROW(stream.WriteBuffer("x", 1), EStreamError);
    EXPECT_EQ(stream.GetSize(), 0);
}

TEST(MemoryStreamTest, SetSizeKeepsThePositionUnlessItFallsOff)
{
    TMemoryStream stream;
    WriteText(stream, "abcdef");
    stream.SetPosition(2);
    stream.SetSize(4);
    EXPECT_EQ(stream.GetPosition(), 2);
    stream.SetSize(1);
    EXPECT_EQ(stream.GetPosition(), 1);
    stream.SetSize(3);
    EXPECT_EQ(Contents(stream), std::string("a\0\0", 3));
    EXPECT_THROW(stream.SetSize(-1), EWriteError);
    stream.Clear();
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_EQ(stream.GetPosition(), 0);
}

TEST(MemoryStreamTest, WritingItsOwnMemoryIntoItself)
{
    TMemoryStream stream;
    WriteText(stream, "abcd");
    // Growing moves the memory the source points into.
    stream.WriteBuffer(stream.Memory(), 4);
    stream.SetPosition(1);
    stream.WriteBuffer(stream.Memory(), 3);
    EXPECT_EQ(Contents(stream), "aabcabcd");
}

TEST(StreamTest, BufferCallsInsistOnEveryByte)
{
    TMemoryStream stream;
    WriteText(stream, "abc");
    stream.SetPosition(1);
    char buffer[4];
    try {
        stream.ReadBuffer(buffer, 3);
        FAIL() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), u"Stream read error");
    }
    stream.SetPosition(0);
    stream.ReadBuffer(buffer, 0);
    stream.ReadBuffer(buffer, 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");
}

TEST(StreamTest, CopyFrom)
{
    TMemoryStream source;
    WriteText(source, "0123456789");
    struct Case {
        const char* Name;
        Int64 SourcePosition;
        Int64 Count;
        std::string Copied;
    };
    const Case cases[] = {
        { "count from the position", 4, 3, "456" },
        { "0 copies all from the start", 6, 0, "0123456789" },
        { "negative copies nothing", 0, -1, "" },
    };
    for (const Case& c : cases) {
        TMemoryStream dest;
        source.SetPosition(c.SourcePosition);
        EXPECT_EQ(dest.CopyFrom(source, c.Count), static_cast<Int64>(c.Copied.size())) << c.Name;
        EXPECT_EQ(Contents(dest), c.Copied) << c.Name;
    }
    TMemoryStream dest;
    source.SetPosition(8);
    EXPECT_THROW(dest.CopyFrom(source, 3), EReadError);
}

TEST(StreamTest, CopyFromMovesLargeStreamsInChunks)
{
    TMemoryStream source;
    std::string big(200000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    WriteText(source, big);
    TMemoryStream dest;
    EXPECT_EQ(dest.CopyFrom(source, 0), 200000);
    EXPECT_EQ(Contents(dest), big);
}

// A stream that claims more bytes than it can deliver.
class TShortStream : public TMemoryStream {
public:
    Int64 GetSize() override { return TMemoryStream::GetSize() + 10; }
};

TEST(MemoryStreamTest, LoadFromStreamThatFailsKeepsTheContents)
{
    TMemoryStream stream;
    WriteText(stream, "keep");
    TShortStream source;
    WriteText(source, "new");
    EXPECT_THROW(stream.LoadFromStream(source), EReadError);
    EXPECT_EQ(Contents(stream), "keep");

    TMemoryStream good;
    WriteText(good, "fresh data");
    stream.LoadFromStream(good);
    EXPECT_EQ(Contents(stream), "fresh data");
}

TEST(StringStreamTest, HoldsTextAsUtf8)
{
    TStringStream stream(u"Zażółć");
    // Z a ż(C5 BC) ó(C3 B3) ł(C5 82) ć(C4 87)
    EXPECT_EQ(Contents(stream), "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87");
    EXPECT_EQ(stream.GetPosition(), 0);
    EXPECT_EQ(stream.ReadString(4), u"Zaż");
    EXPECT_EQ(stream.ReadString(1 << 30), u"ółć");
    stream.SetPosition(stream.GetSize());
    stream.WriteString(u" gęślą");
    EXPECT_EQ(stream.DataString(), u"Zażółć gęślą");
}

// A folder of its own for each test, removed afterwards.
class FileStreamTest : public testing::Test {
protected:
    std::filesystem::path Folder;

    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-streams-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    String Name(const char* file) const { return Utf8ToString((Folder / file).string()); }

    std::string FileContents(const char* file) const
    {
        std::ifstream in(Folder / file, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), {} };
    }

    void MakeFile(const char* file, const std::string& contents) const
    {
        std::ofstream(Folder / file, std::ios::binary) << contents;
    }
};

TEST_F(FileStreamTest, CreateWritesANewFile)
{
    {
        TFileStream stream(Name("new.bin"), fmCreate);
        WriteText(stream, std::string("\x00\x01\xFF", 3));
        EXPECT_EQ(stream.GetSize(), 3);
        EXPECT_EQ(stream.FileName(), Name("new.bin"));
    }
    EXPECT_EQ(FileContents("new.bin"), std::string("\x00\x01\xFF", 3));
}

TEST_F(FileStreamTest, ModesOpenAsThePlatformDoes)
{
    struct Case {
        const char* Name;
        Word Mode;
        std::string Read; // what a read of 10 bytes gives
        std::string After; // the file after writing "XY" at the start
    };
    const Case cases[] = {
        { "create truncates", fmCreate, "", "XY" },
        { "older create value", 0xFFFF, "", "XY" },
        { "create with share flag", fmCreate | fmShareExclusive, "", "XY" },
        { "read only", fmOpenRead | fmShareDenyWrite, "abcd", "abcd" },
        { "write only", fmOpenWrite, "", "XYcd" },
        { "read and write", fmOpenReadWrite | fmShareDenyNone, "abcd", "abcdXY" },
    };
    for (const Case& c : cases) {
        MakeFile("data.txt", "abcd");
        {
            TFileStream stream(Name("data.txt"), c.Mode);
            EXPECT_EQ(ReadText(stream, 10), c.Read) << c.Name;
            stream.Write("XY", 2);
        }
        EXPECT_EQ(FileContents("data.txt"), c.After) << c.Name;
    }
}

TEST_F(FileStreamTest, FailuresNameTheFileAndTheReason)
{
    std::filesystem::create_directory(Folder / "folder");
    struct Case {
        const char* Name;
        String File;
        Word Mode;
        bool Create;
        String Reason;
    };
    const Case cases[] = {
        { "missing file", Name("missing.txt"), fmOpenRead, false, u"No such file or directory" },
        { "missing folder", Name("nowhere/new.txt"), fmCreate, true, u"No such file or directory" },
        { "a folder", Name("folder"), fmOpenRead, false, u"Is a directory" },
        { "bad access mode", Name("folder"), 3, false, u"Invalid argument" },
    };
    for (const Case& c : cases) {
        try {
            TFileStream stream(c.File, c.Mode);
            ADD_FAILURE() << c.Name << ": no exception";
        } catch (const EFCreateError& e) {
            EXPECT_TRUE(c.Create) << c.Name;
            EXPECT_EQ(e.Message(), u"Cannot create file \"" + c.File + u"\". " + c.Reason) << c.Name;
        } catch (const EFOpenError& e) {
            EXPECT_FALSE(c.Create) << c.Name;
            EXPECT_EQ(e.Message(), u"Cannot open file \"" + c.File + u"\". " + c.Reason) << c.Name;
        }
    }
}

TEST_F(FileStreamTest, SeekSizeAndErrors)
{
    MakeFile("data.txt", "0123456789");
    TFileStream stream(Name("data.txt"), fmOpenReadWrite);
    EXPECT_EQ(stream.Seek(-3, soFromEnd), 7);
    EXPECT_EQ(ReadText(stream, 10), "789");
    EXPECT_THROW(stream.Seek(-1, soFromBeginning), EStreamError);
    EXPECT_EQ(stream.GetPosition(), 10);
    stream.SetSize(4);
    EXPECT_EQ(stream.GetPosition(), 4);
    EXPECT_EQ(stream.GetSize(), 4);
    EXPECT_EQ(FileContents("data.txt"), "0123");

    TFileStream reader(Name("data.txt"), fmOpenRead);
    EXPECT_THROW(reader.WriteBuffer("x", 1), EWriteError);
}

TEST_F(FileStreamTest, MemoryStreamFilesRoundTrip)
{
    TMemoryStream stream;
    WriteText(stream, std::string("\x00line\r\n\xC4\x85", 9));
    stream.SaveToFile(Name("copy.bin"));
    TMemoryStream loaded;
    loaded.LoadFromFile(Name("copy.bin"));
    EXPECT_EQ(Contents(loaded), Contents(stream));
    EXPECT_THROW(loaded.LoadFromFile(Name("missing.bin")), EFOpenError);
    EXPECT_EQ(Contents(loaded), Contents(stream));
}

} // namespace
