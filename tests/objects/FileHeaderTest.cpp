/*
 * Checks how TObjectStream::CreateWithHeader writes and reads the file header of a streamed-object
 * file, at every header version and in every file mode. The fixture sets the program identity,
 * HeaderVersion and ProgramVersion, whose values the writer puts into the header, and restores
 * them after each test; WriteHeader and ReadHeader go through the file that StreamFileTest
 * supplies. Expected files are sums of byte pieces: signature, 12-byte id, the header version
 * word, program version words from version 5 on, the text block length, flag bytes from version 2
 * on, then five 16-byte texts. Other tests cover id matching along a chain of TFileVerInfo
 * records, refusals with their messages, damaged or cut headers, and that reading leaves the file
 * as it was.
 */
#include "objects/FileHeader.h"

#include "objects/ClassRegistry.h"
#include "tests/objects/StreamTestFiles.h"
#include "tools/numbers/NoValues.h"
#include "tools/startup/ProgramIdentity.h"

#include <string_view>

namespace {

// Joins two byte strings: the left one arrives as a copy, is extended with the right one and
// returned, so the constants below can be written as sums of pieces without changing the pieces.
TBytes operator+(TBytes a, const TBytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const TBytes kSignature = Ascii("QNFILEVERINF");
const TBytes kDataId = Ascii("ZF___DAT7.00");
// Eighty is the size of the five texts below, 16 bytes each: 7 + 9, 6 + 10, 6 + 10, 15 + 1 and 16.
const TBytes kBlockLength = { 0x50, 0x00, 0x00, 0x00 }; // Integer 80
// Texts A..E: "KVT 7.2", "POLISH", "POLISH", the first 15 bytes of a 20-character
// firm text and a zero byte, and the empty E.
const TBytes kTexts = Ascii("KVT 7.2") + TBytes(9, 0) + Ascii("POLISH") + TBytes(10, 0) + Ascii("POLISH") +
    TBytes(10, 0) + Ascii("TORVEK FIRM 7.2") + TBytes(1, 0) + TBytes(16, 0);

// A streamable class whose code 1200 (bytes B0 04 00 00 in the truncation test) comes before its
// data; Load and Store handle its one string, so an object after the header is the code, a length
// word and the characters.
class TObjectSample : public TStreamableObject {
    KELVO_STREAMABLE(TObjectSample, TStreamableObject)
public:
    static Integer RegCode() { return 1200; }
    void Load(TObjectStream& reader) override { reader.ReadString(Text); }
    void Store(TObjectStream& writer) override { writer.WriteString(Text); }
    String Text;
};
KELVO_DEFINE_STREAMABLE(TObjectSample, TStreamableObject)

class FileHeaderTest : public StreamFileTest {
protected:
    void SetUp() override
    {
        StreamFileTest::SetUp();
        // The identity is saved before it is changed so TearDown can put it back; the four texts
        // set here are what the writer puts in texts A to D.
        FSavedIdentity = ProgramIdentity;
        ProgramIdentity.ProgramCode15 = u"KVT 7.2";
        ProgramIdentity.LanguageCode15[0] = u"POLISH";
        ProgramIdentity.LanguageCode15[1] = u"POLISH";
        // Twenty characters, of which the header keeps only the first 15, as text D of kTexts
        // shows.
        ProgramIdentity.FirmCode15 = u"TORVEK FIRM 7.2 ABCD";
        // Registration lets the stream build a TObjectSample when it reads code 1200 after the
        // header.
        RegisterStreamable(TObjectSample::StreamableClass());
    }

    void TearDown() override
    {
        // HeaderVersion and ProgramVersion are reset too, since several tests set them and a later
        // test would otherwise write with their values.
        ProgramIdentity = FSavedIdentity;
        HeaderVersion = 0;
        ProgramVersion = {};
        StreamFileTest::TearDown();
    }

    TBytes WriteHeader(TFileVerInfo& info, Byte flagByte = 0xC1)
    {
        {
            // The stream lives only in this block, so it is gone before FileBytes reads the file
            // back. For a write, MatchedIdIndex is the record's write index negated.
            auto stream = TObjectStream::CreateWithHeader(3265, FileName(), &info, ObjectStreamCreateMode, flagByte,
                true, false);
            EXPECT_EQ(stream->MatchedIdIndex, -static_cast<Integer>(info.WriteIndex()));
        }
        return FileBytes();
    }

    std::unique_ptr<TObjectStream> ReadHeader(const TBytes& bytes, TFileVerInfo& info, Byte& flagByte)
    {
        SetFileBytes(bytes);
        // Opens for reading with the stream kept on the file, not in memory; the returned stream
        // stands just after the header, where tests check the position or read on.
        return TObjectStream::CreateWithHeader(3265, FileName(), &info, fmOpenRead, flagByte, true, false);
    }

    // Names only the data id, at index 0; the other four ids are empty.
    TFileVerInfo FDataInfo { true, u"ZF___DAT7.00", u"", u"", u"", u"", 0 };

private:
    TProgramIdentity FSavedIdentity;
};

// The header at header version 0, written out in full: 110 bytes.
const TBytes kHeaderV0 = {
    0x51, 0x4E, 0x46, 0x49, 0x4C, 0x45, 0x56, 0x45, 0x52, 0x49, 0x4E, 0x46, // "QNFILEVERINF"
    0x5A, 0x46, 0x5F, 0x5F, 0x5F, 0x44, 0x41, 0x54, 0x37, 0x2E, 0x30, 0x30, // id "ZF___DAT7.00"
    0x00, 0x00,                                                             // HV 0
    0x50, 0x00, 0x00, 0x00,                                                 // L = 80
    0x4B, 0x56, 0x54, 0x20, 0x37, 0x2E, 0x32, 0, 0, 0, 0, 0, 0, 0, 0, 0,    // A "KVT 7.2"
    0x50, 0x4F, 0x4C, 0x49, 0x53, 0x48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // B "POLISH"
    0x50, 0x4F, 0x4C, 0x49, 0x53, 0x48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // C "POLISH"
    0x54, 0x4F, 0x52, 0x56, 0x45, 0x4B, 0x20, 0x46, 0x49, 0x52, 0x4D, 0x20, 0x37, 0x2E, 0x32, 0, // D, cut to 15
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                         // E ""
};

// One header version and the exact bytes the writer must give for it.
struct THeaderCase {
    Word Version;
    TBytes Bytes;
};

// The program version 1, 2, 0 .. 0 as 13 words.
const TBytes kProgramVersion = TBytes { 0x01, 0x00, 0x02, 0x00 } + TBytes(22, 0);

// Lengths: 110 at versions 0 and 1, 111 at version 2, 112 at version 3, and 138 at versions 5 and
// 0x8000, which add the 26 bytes of program version words.
const THeaderCase kHeaderCases[] = {
    { 0, kHeaderV0 },
    { 1, kSignature + kDataId + TBytes { 0x01, 0x00 } + kBlockLength + kTexts },
    // HV 2 adds the caller's flag byte.
    { 2, kSignature + kDataId + TBytes { 0x02, 0x00 } + kBlockLength + TBytes { 0xC1 } + kTexts },
    // HV 3 adds the stream's flag byte.
    { 3, kSignature + kDataId + TBytes { 0x03, 0x00 } + kBlockLength + TBytes { 0xC1, 0x00 } + kTexts },
    // HV 5 adds the program version after HV.
    { 5, kSignature + kDataId + TBytes { 0x05, 0x00 } + kProgramVersion + kBlockLength + TBytes { 0xC1, 0x00 } + kTexts },
    // HV is unsigned: 32768 has every field of HV 5.
    { 0x8000, kSignature + kDataId + TBytes { 0x00, 0x80 } + kProgramVersion + kBlockLength + TBytes { 0xC1, 0x00 } + kTexts },
};

TEST_F(FileHeaderTest, HeaderHasItsWireBytesAtEachVersion)
{
    // Ties the hand-written version 0 bytes to the pieces the other cases are built from, so both
    // descriptions must agree.
    ASSERT_EQ(kHeaderV0, (kSignature + kDataId + TBytes { 0x00, 0x00 } + kBlockLength + kTexts));
    for (const THeaderCase& c : kHeaderCases) {
        SCOPED_TRACE(c.Version);
        // HeaderVersion selects the layout to write; ProgramVersion {1, 2} gives the first two
        // version words, 01 00 02 00 in the file.
        HeaderVersion = c.Version;
        ProgramVersion = { 1, 2 };
        EXPECT_EQ(WriteHeader(FDataInfo), c.Bytes);
        EXPECT_EQ(FileHeaderLength(c.Version), static_cast<Integer>(c.Bytes.size()));
    }
    // Version 4 adds no field of its own and has the 112 bytes of version 3.
    EXPECT_EQ(FileHeaderLength(4), 112);
}

TEST_F(FileHeaderTest, HeaderReadsBackAtEachVersion)
{
    for (const THeaderCase& c : kHeaderCases) {
        SCOPED_TRACE(c.Version);
        HeaderVersion = c.Version;
        ProgramVersion = { 1, 2 };
        // The flag byte starts at 0x99 to show that reading overwrites it: with 0xC1 from version
        // 2 on, and with 0 before that.
        Byte flagByte = 0x99;
        // The data id is at index 1 of this record, so a match sets MatchedIndex to 1 and the
        // stream's MatchedIdIndex to -1.
        TFileVerInfo info(true, u"OTHER", u"ZF___DAT7.00", u"", u"", u"", 0);
        // The trailing 0xAB lets the position check show that reading stopped exactly at the end
        // of the header.
        auto stream = ReadHeader(c.Bytes + TBytes { 0xAB }, info, flagByte);
        EXPECT_TRUE(stream->Ok());
        EXPECT_EQ(stream->MatchedIdIndex, -1);
        EXPECT_EQ(info.MatchedIndex(), 1);
        EXPECT_EQ(flagByte, c.Version >= 2 ? 0xC1 : 0);
        EXPECT_EQ(stream->GetPosition(), static_cast<Integer>(c.Bytes.size()));
        // Only version 5 and later carry program version words, and 0x8000 counts as later since
        // the version is unsigned.
        EXPECT_EQ(stream->FileVersion[1], c.Version >= 5 ? 2 : 0);
    }
}

TEST_F(FileHeaderTest, WithoutSignatureTheHeaderIsTheIdAlone)
{
    // Without a header the file is the 12-byte id alone, and reading it leaves the caller's flag
    // byte as it was and HeaderFlag at 0.
    FDataInfo.WithHeader = false;
    EXPECT_EQ(WriteHeader(FDataInfo), kDataId);

    Byte flagByte = 0x77;
    auto stream = ReadHeader(kDataId + TBytes { 1, 2, 3 }, FDataInfo, flagByte);
    EXPECT_EQ(stream->GetPosition(), 12);
    EXPECT_EQ(flagByte, 0x77);
    EXPECT_EQ(stream->HeaderFlag, 0);
}

TEST_F(FileHeaderTest, LongerTextBlockOfANewerHeaderIsSkipped)
{
    // HV 3 declaring L = 84: four more bytes after the five texts.
    const TBytes header = kSignature + kDataId + TBytes { 0x03, 0x00 } + TBytes { 0x54, 0x00, 0x00, 0x00 } +
        TBytes { 0x05, 0x06 } + kTexts + TBytes { 0xEE, 0xEE, 0xEE, 0xEE };
    Byte flagByte = 0;
    // L = 84 is four more than the texts need; the stream skips the four 0xEE bytes after the
    // texts, so the next byte it gives is 0x2A.
    auto stream = ReadHeader(header + TBytes { 0x2A }, FDataInfo, flagByte);
    // Of the two flag bytes of version 3, the first goes to the caller's flagByte and the second
    // to the stream's HeaderFlag.
    EXPECT_EQ(flagByte, 0x05);
    EXPECT_EQ(stream->HeaderFlag, 0x06);
    Byte next = 0;
    stream->ReadByte(next);
    EXPECT_EQ(next, 0x2A);
}

TEST_F(FileHeaderTest, LegacyIdIsTranslatedBeforeTheCheck)
{
    Byte flagByte = 0;
    // A bare 12-byte id with no signature; the stream takes it as the data id, which matches at
    // index 0, so MatchedIdIndex is 0.
    auto stream = ReadHeader(Ascii("KV___DAT6.50"), FDataInfo, flagByte);
    EXPECT_TRUE(stream->Ok());
    EXPECT_EQ(stream->MatchedIdIndex, 0);
}

TEST_F(FileHeaderTest, FileOfANewerProgramIsRefused)
{
    // File version 7.1 against program 8.0: the second word is greater.
    ProgramVersion = { 8, 0 };
    // Version words 7 and 1 against the program's 8 and 0: the second word decides, 1 > 0, and the
    // file is refused although 7 < 8.
    const TBytes header = kSignature + kDataId + TBytes { 0x05, 0x00 } + TBytes { 0x07, 0x00, 0x01, 0x00 } +
        TBytes(22, 0) + kBlockLength + TBytes { 0, 0 } + kTexts;
    Byte flagByte = 0;
    try {
        ReadHeader(header, FDataInfo, flagByte);
        FAIL() << "no error";
    } catch (const EFSubVersionError& e) {
        // MarkedUpMessage keeps the !b and !B codes around the file name and the menu names;
        // Message has the same text with the codes removed.
        EXPECT_EQ(e.MarkedUpMessage(), u"!bPlik !B" + FileName() +
                u"!b został utworzony w nowszej wersji programu. Aby go otworzyć musisz zaktualizować program. "
                u"W tym celu w menu !BPomoc!b wybierz polecenie !BAktualizacje!b.");
        // What a program prints holds no mark-up codes.
        EXPECT_EQ(e.Message(), u"Plik " + FileName() +
                u" został utworzony w nowszej wersji programu. Aby go otworzyć musisz zaktualizować program. "
                u"W tym celu w menu Pomoc wybierz polecenie Aktualizacje.");
    }
}

TEST_F(FileHeaderTest, FileOfAnotherKindIsRefusedWithItsProgramTexts)
{
    // Expects another id, so every file in the cases is refused with EFVersionError.
    TFileVerInfo other(true, u"ZFLABSTY7.00", u"", u"", u"", u"", 0);
    const std::pair<const char*, std::pair<TBytes, String>> cases[] = {
        { "with header", { kHeaderV0, u"TORVEK FIRM 7.2 KVT 7.2" } },
        { "id alone", { kDataId, u" " } },
    };
    // With a header the message names text D, a space and text A of the file; with the id alone
    // both texts are empty, leaving a single space.
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        Byte flagByte = 0;
        try {
            ReadHeader(file.first, other, flagByte);
            ADD_FAILURE() << "no error";
        } catch (const EFVersionError& e) {
            EXPECT_EQ(e.MarkedUpMessage(), u"!bZła wersja pliku !B" + FileName() +
                    u"!b. Plik przeznaczony dla wersji !B" + file.second + u"!b.");
            EXPECT_EQ(e.Message(), u"Zła wersja pliku " + FileName() + u". Plik przeznaczony dla wersji " +
                    file.second + u".");
        }
    }
}

TEST_F(FileHeaderTest, ChainOfRecordsIsTriedInTurnAndACycleEndsIt)
{
    TFileVerInfo first(true, u"ZFLABSTY7.00", u"", u"", u"", u"", 0);
    TFileVerInfo second(true, u"ZF___BLO7.00", u"X", u"Y", u"ZF___DAT7.00", u"", 0);
    // The first record does not match, so the stream goes on to Next, where the data id is at
    // index 3: MatchedIdIndex is -3 and the match is recorded on the second record.
    first.Next = &second;
    Byte flagByte = 0;
    auto stream = ReadHeader(kHeaderV0, first, flagByte);
    EXPECT_EQ(stream->MatchedIdIndex, -3);
    EXPECT_EQ(second.MatchedIndex(), 3);
    EXPECT_EQ(stream->GetPosition(), 110);

    TFileVerInfo third(true, u"ZFLABSTY7.00", u"", u"", u"", u"", 0);
    // Clearing id 3 and closing the chain into a cycle leaves no record that matches; the walk
    // must end with EFVersionError rather than go round the cycle.
    second.SetId(3, u"");
    second.Next = &third;
    third.Next = &first;
    EXPECT_THROW(ReadHeader(kHeaderV0, first, flagByte), EFVersionError);
}

TEST_F(FileHeaderTest, WriteIndexMustNameAnIdAndAFileThatCannotHaveItStaysAsItWas)
{
    const TBytes existing = kHeaderV0 + TBytes { 1, 2, 3 };
    // SetWriteIndex(-1) stores write index 1, whose id is empty in FDataInfo, and NoIntValue is
    // refused as well; every mode, the creating ones included, must raise ERangeError before
    // touching the file, so the old bytes stay.
    for (Integer index : { -1, NoIntValue })
        for (Word mode : { ObjectStreamCreateMode, fmCreate, fmOpenWrite }) {
            SCOPED_TRACE(testing::Message() << index << ", mode " << mode);
            SetFileBytes(existing);
            FDataInfo.SetWriteIndex(index);
            Byte flagByte = 0;
            EXPECT_THROW(TObjectStream::CreateWithHeader(3265, FileName(), &FDataInfo, mode, flagByte, true, false),
                ERangeError);
            EXPECT_EQ(FileBytes(), existing);
        }
}

// A share flag changes nothing of what a mode does with the header.
TEST_F(FileHeaderTest, ModesWithShareFlagsWriteOrReadTheHeaderAsTheirAccessDoes)
{
    struct TCase {
        Word Mode;
        bool Writes;
    };
    // Read modes take the header from the file and leave the stream on the byte after it; writing
    // modes write the header, so the position is 110 either way.
    const TCase cases[] = {
        { fmOpenRead | fmShareDenyWrite, false },
        { fmOpenReadWrite | fmShareExclusive, false },
        { fmCreate, true },
        { fmCreate | fmShareExclusive, true },
        { fmOpenWrite | fmShareDenyNone, true },
    };
    // Each mode runs with the stream on the file and in memory, the last argument of
    // CreateWithHeader.
    for (bool inMemory : { false, true })
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << c.Mode << (inMemory ? ", in memory" : ""));
            SetFileBytes(kHeaderV0 + TBytes { 0xAB });
            Byte flagByte = 0;
            {
                auto stream = TObjectStream::CreateWithHeader(3265, FileName(), &FDataInfo, c.Mode, flagByte, true, inMemory);
                EXPECT_EQ(stream->GetPosition(), 110);
                if (!c.Writes) {
                    Byte next = 0;
                    stream->ReadByte(next);
                    EXPECT_EQ(next, 0xAB);
                }
            }
            // A creating mode truncates the file, leaving only the header; fmOpenWrite writes the
            // header over the old one and the trailing 0xAB stays, as it does for the read modes.
            const TBytes expected = c.Writes && FileModeCreates(c.Mode) ? kHeaderV0 : kHeaderV0 + TBytes { 0xAB };
            EXPECT_EQ(FileBytes(), expected);
        }
}

// A file that starts with the signature but whose header is not whole is damaged; only
// a whole header may say that a newer program made it.
TEST_F(FileHeaderTest, DamagedHeaderIsReportedAsDamagedNotAsNewer)
{
    const TBytes versionWords(26, 0xFF); // every word 65535: newer than any program
    // Whole, each case would claim a newer program or need bytes the file lacks: a 0x7FFFFFFF-byte
    // block, a block length of -16, a 4-byte block that cannot hold the 80 text bytes, 40 of the
    // 80 text bytes, or nothing after the signature.
    const std::pair<const char*, TBytes> cases[] = {
        { "a block length beyond the file",
            kSignature + kDataId + TBytes { 0x3A, 0x7F } + versionWords + TBytes { 0xFF, 0xFF, 0xFF, 0x7F } + kTexts },
        { "a negative block length", kSignature + kDataId + TBytes { 0x00, 0x00 } + TBytes { 0xF0, 0xFF, 0xFF, 0xFF } + kTexts },
        { "a block too short for the texts",
            kSignature + kDataId + TBytes { 0x05, 0x00 } + versionWords + TBytes { 0x04, 0x00, 0x00, 0x00 } + kTexts },
        { "texts cut short", kSignature + kDataId + TBytes { 0x05, 0x00 } + versionWords + kBlockLength + TBytes(40, 0) },
        { "the signature alone", kSignature },
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Byte flagByte = 0;
        try {
            ReadHeader(bytes, FDataInfo, flagByte);
            ADD_FAILURE() << "no error";
        } catch (const EObjectStream& e) {
            EXPECT_EQ(e.Code(), osDamagedHeader);
            EXPECT_EQ(e.Message(), u"The header of file " + FileName() + u" is damaged");
        } catch (const Exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(FileHeaderTest, IndexesAreSetNegatedAndReadBackNegated)
{
    TFileVerInfo info;
    info.SetWriteIndex(-3);
    // The write index is stored negated: -3 reads back as 3 from WriteIndex and as -3 from
    // GetWriteIndex.
    EXPECT_EQ(info.WriteIndex(), 3);
    EXPECT_EQ(info.GetWriteIndex(), -3);
    info.SetMatchedIndex(NoIntValue);
    // NoIntValue is accepted and reads back as 255, while -256 is out of range.
    EXPECT_EQ(info.MatchedIndex(), 255);
    EXPECT_THROW(info.SetMatchedIndex(-256), ERangeError);
    // Ids come back as 12 characters: shorter ones padded with spaces, longer ones cut; index 16
    // is valid.
    info.SetId(16, u"SHORT");
    EXPECT_EQ(info.Id(16), "SHORT       ");
    info.SetId(0, u"MUCH-TOO-LONG-ID");
    EXPECT_EQ(info.Id(0), "MUCH-TOO-LON");
}

// Every cut of a file of a header and one object raises a clear error.
TEST_F(FileHeaderTest, EveryTruncationOfAHeaderAndObjectFileIsRefused)
{
    // 119 bytes: the 110-byte header, then the object's code 1200 and its string as a length word
    // and three characters.
    const TBytes file = kHeaderV0 + TBytes { 0xB0, 0x04, 0x00, 0x00, // code 1200
                                        0x03, 0x00, 0x61, 0x62, 0x63 }; // "abc"
    {
        Byte flagByte = 0;
        auto stream = ReadHeader(file, FDataInfo, flagByte);
        // The whole file reads back one TObjectSample holding "abc", so the cuts below fail only
        // because bytes are missing.
        auto obj = stream->Get();
        ASSERT_TRUE(obj && obj->Is<TObjectSample>());
        EXPECT_EQ(static_cast<TObjectSample*>(obj.get())->Text, u"abc");
    }
    // Every length from 0 to 118 is tried: below 110 the header itself is short, from 110 on the
    // object is.
    for (std::size_t length = 0; length < file.size(); ++length) {
        SCOPED_TRACE(length);
        Byte flagByte = 0;
        try {
            auto stream = ReadHeader(TBytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)), FDataInfo,
                flagByte);
            stream->Get();
            ADD_FAILURE() << "no error";
        } catch (const EObjectStream& e) {
            // Within the header the file is damaged; after it, its object is cut short.
            if (length < kHeaderV0.size())
                EXPECT_EQ(e.Code(), osDamagedHeader) << e.what();
            else
                EXPECT_TRUE(e.Code() == osReadPastEnd || e.Code() == osCountExceedsData) << e.what();
        }
    }
}

} // namespace

TEST_F(FileHeaderTest, ReadingAHeaderWithModeTwoNeverWritesTheFile)
{
    TFileVerInfo other(true, u"ZFLABSTY7.00", u"", u"", u"", u"", 0);
    // The four bytes after the header show a read worked: they come back as the integer
    // 0x04030201, low byte first.
    const TBytes file = kHeaderV0 + TBytes { 1, 2, 3, 4 };
    struct TCase {
        const char* Name;
        TBytes Bytes;
        TFileVerInfo* Info;
        bool Fails;
    };
    // A matching header, a header with another id and one cut at byte 40 inside the header; the
    // last two throw, and each leaves the file with its bytes.
    const TCase cases[] = {
        { "a header that matches", file, &FDataInfo, false },
        { "a header of another kind", file, &other, true },
        { "a header cut short", TBytes(file.begin(), file.begin() + 40), &FDataInfo, true },
    };
    for (bool inMemory : { false, true })
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (inMemory ? ", in memory" : ", on the file"));
            SetFileBytes(c.Bytes);
            Byte flagByte = 0;
            try {
                auto stream = TObjectStream::CreateWithHeader(3265, FileName(), c.Info, fmOpenReadWrite, flagByte, true, inMemory);
                EXPECT_FALSE(c.Fails);
                EXPECT_EQ(stream->GetPosition(), 110);
                Integer data = 0;
                stream->ReadInteger(data);
                EXPECT_EQ(data, 0x04030201);
            } catch (const Exception&) {
                EXPECT_TRUE(c.Fails);
            }
            EXPECT_EQ(FileBytes(), c.Bytes);
        }
}

TEST_F(FileHeaderTest, WritingAfterTheHeaderReadWithModeTwoReachesTheFile)
{
    SetFileBytes(kHeaderV0 + TBytes { 1, 2, 3, 4 });
    Byte flagByte = 0;
    {
        auto stream = TObjectStream::CreateWithHeader(3265, FileName(), &FDataInfo, fmOpenReadWrite, flagByte, true, true);
        // Writes 05 06 07 08 over the four bytes after the header; the stream is in memory, and
        // the write must reach the file once the block ends and the stream is gone.
        stream->WriteInteger(0x08070605);
    }
    const TBytes expected = kHeaderV0 + TBytes { 5, 6, 7, 8 };
    EXPECT_EQ(FileBytes(), expected);
}
