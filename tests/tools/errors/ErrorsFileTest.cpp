/*
 * Tests the errors file. Its layout is a header naming the file kind and the program, then
 * streamed error items, then the stream's no-object code that ends the list. TErrorsFileWriter
 * works in FileName plus .tmp, and the tests expect only Commit to bring those bytes to the
 * target; Discard, or destruction without Commit, removes the working file and leaves the target
 * as it was. ReadErrorsFile checks the header and answers the items as a list, raising
 * EObjectStream or EFVersionError when the file is damaged or of another kind.
 */
#include "tools/errors/ErrorsFile.h"

#include "objects/FileHeader.h"
#include "objects/ObjectStream.h"
#include "objects/SortedCollection.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Utf.h"
#include "tests/objects/StreamTestFiles.h"
#include "tools/errors/ErrorItems.h"
#include "tools/startup/ProgramIdentity.h"

#include <string_view>
#include <utility>

namespace {

// Copies the characters as bytes with no terminating NUL, so each header piece has an exact
// length.
TBytes Ascii(std::string_view text) { return TBytes(text.begin(), text.end()); }

// The left list is taken by value, so each + builds a new list and kHeader can be written as one
// expression.
TBytes operator+(TBytes a, const TBytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The header at header version 0 of a program whose only header text is A "KVT 7.2".
const TBytes kHeader = Ascii("QNFILEVERINF") + Ascii("ZF___ERR7.01") +
    TBytes { 0x00, 0x00 } +             // HV 0
    TBytes { 0x50, 0x00, 0x00, 0x00 } + // text block of 80 bytes
    Ascii("KVT 7.2") + TBytes(9, 0) +   // text A
    TBytes(4 * 16, 0);                  // texts B..E empty

// One item: message 3506 with the string "Zła" and the check result's detail 3178.
const TBytes kItem = {
    0xAA, 0x00, 0x00, 0x00,                   // code 170
    0xB2, 0x0D, 0x00, 0x00,                   // MsgId 3506
    0x6A, 0x0C, 0x00, 0x00,                   // DetailMsgId 3178
    0x01, 0x00, 0x00, 0x00,                   // 1 string parameter
    0x03, 0x00, 0x5A, 0xB3, 0x61,             // "Zła" in Windows-1250
    0x00, 0x00, 0x00, 0x00,                   // no integers
    0x00, 0x00, 0x00, 0x00,                   // no doubles
    0x00, 0x00, 0x00, 0x00,                   // no idents
    0x00, 0x00, 0x00, 0x00,                   // Ref1
    0x07, 0x00,                               // Tag 7
    0x00, 0x00, 0x00, 0x00,                   // Ref2
    0x78, 0x56, 0x34, 0x12,                   // FieldCrc 0x12345678
    0xFF, 0xFF, 0xFF, 0xFF,                   // Ref3 -1
    0x00, 0x00, 0x00, 0x00,                   // Ref4
    0x2D, 0x00,                               // Flags 13, context 2
    0x00, 0x00,                               // Extra
    0x08,                                     // Level
};

const TBytes kEndOfList = { 0xFF, 0xC9, 0x9A, 0x3B }; // the no-object code 999999999

const TBytes kOneItemFile = kHeader + kItem + kEndOfList;

std::unique_ptr<TErrorItem> OneItem()
{
    auto item = std::make_unique<TErrorItem>();
    item->SetMsgId(3506);
    item->DetailMsgId = 3178;
    item->AddStrParam(u"Zła");
    item->Tag = 7;
    item->FieldCrc = 0x12345678;
    item->SetContext(2);
    item->Level = 8;
    return item;
}

class ErrorsFileTest : public StreamFileTest {
protected:
    void SetUp() override
    {
        StreamFileTest::SetUp();
        // Saves the real identity and starts from an empty one, so ProgramCode15 alone fills text
        // A of the header; TearDown puts the saved identity back.
        FSavedIdentity = std::exchange(ProgramIdentity, TProgramIdentity {});
        ProgramIdentity.ProgramCode15 = u"KVT 7.2";
        RegisterStreamable(TErrorItem::StreamableClass());
    }

    void TearDown() override
    {
        ProgramIdentity = FSavedIdentity;
        // Removes a working file that a failed test may have left behind.
        DeleteFile(TempName());
        StreamFileTest::TearDown();
    }

    // This is the writer's working file, kept next to the target.
    String TempName() const { return FileName() + u".tmp"; }

private:
    TProgramIdentity FSavedIdentity;
};

} // namespace

TEST_F(ErrorsFileTest, CommittedFileHasTheHeaderTheItemsAndTheEndOfTheList)
{
    TErrorsFileWriter writer(FileName());
    writer.Write(*OneItem());
    writer.Commit();
    // The committed file is the header, the single item and then the no-object code, byte for
    // byte.
    EXPECT_EQ(FileBytes(), kOneItemFile);
    EXPECT_FALSE(FileExists(TempName()));
}

TEST_F(ErrorsFileTest, HandWrittenFileReadsBack)
{
    SetFileBytes(kOneItemFile);
    const auto items = ReadErrorsFile(FileName());
    ASSERT_EQ(items.size(), 1u);
    const auto expected = OneItem();
    EXPECT_EQ(items[0]->GetText(), expected->GetText());
    EXPECT_EQ(items[0]->Flags, expected->Flags);
    EXPECT_EQ(items[0]->FieldCrc, expected->FieldCrc);
    EXPECT_EQ(items[0]->Level, 8);

    // A header followed directly by the end-of-list code is a valid file with no items.
    SetFileBytes(kHeader + kEndOfList);
    EXPECT_TRUE(ReadErrorsFile(FileName()).empty());
}

TEST_F(ErrorsFileTest, EveryTruncationIsAClearError)
{
    // Every proper prefix of the valid file, from zero bytes to one byte short, must raise an
    // error and never yield an empty or partial list.
    for (std::size_t length = 0; length < kOneItemFile.size(); ++length) {
        SCOPED_TRACE(length);
        SetFileBytes(TBytes(kOneItemFile.begin(), kOneItemFile.begin() + static_cast<std::ptrdiff_t>(length)));
        try {
            ReadErrorsFile(FileName());
            ADD_FAILURE() << "a file cut to " << length << " bytes was read";
        } catch (const EObjectStream& error) {
            // Within the first kHeader.size() bytes the header itself is cut. Past that point the
            // cut lands inside the item, where either a fixed field runs out or the string count
            // of 1 outruns the bytes left.
            if (length < kHeader.size())
                EXPECT_EQ(error.Code(), osDamagedHeader) << error.what();
            else
                EXPECT_TRUE(error.Code() == osReadPastEnd || error.Code() == osCountExceedsData) << error.what();
        }
    }
}

TEST_F(ErrorsFileTest, FileOfAnotherKindOrContentIsRefused)
{
    TBytes otherKind = kOneItemFile;
    // Index 17 lies in the second twelve-byte name, just after the twelve bytes of the first.
    otherKind[17] = 'D'; // "ZF___DRR7.01"
    SetFileBytes(otherKind);
    EXPECT_THROW(ReadErrorsFile(FileName()), EFVersionError);

    // A registered object of another class where an item belongs.
    RegisterCollectionClasses();
    {
        Byte flagByte = 0;
        // The header written here matches this file kind, so the reader gets past the header check
        // and must fail on the class of the first object.
        auto stream = TObjectStream::CreateWithHeader(0, FileName(), &ErrorsFileVerInfo(), ObjectStreamCreateMode,
            flagByte, true, false);
        TObjectCollection collection;
        stream->Put(&collection);
        stream->Put(nullptr);
    }
    try {
        ReadErrorsFile(FileName());
        FAIL() << "a collection was read as an error item";
    } catch (const EObjectStream& error) {
        EXPECT_EQ(error.Code(), osUnexpectedClass);
    }
}

TEST_F(ErrorsFileTest, DiscardedOrAbandonedWriterLeavesTheFileAsItWas)
{
    SetFileBytes(kOneItemFile);
    {
        TErrorsFileWriter writer(FileName());
        // The constructor already creates the working file before anything is written.
        EXPECT_TRUE(FileExists(TempName()));
        writer.Write(*OneItem());
        // Discard removes the working file at once, and the target still holds kOneItemFile.
        writer.Discard();
        EXPECT_FALSE(FileExists(TempName()));
    }
    {
        TErrorsFileWriter writer(FileName());
        // Neither Commit nor Discard is called here, so leaving the block has to clean up by
        // itself, as the checks below require.
        writer.Write(*OneItem());
    }
    EXPECT_FALSE(FileExists(TempName()));
    EXPECT_EQ(FileBytes(), kOneItemFile);
}

// An item whose "%I" shows a value: the file keeps that the ident holds a value, so
// the text read back is the text the box showed.
TEST_F(ErrorsFileTest, ValueIdentsReadBackAsTheValueTheyShow)
{
    TErrorItem item;
    item.SetMsgId(TextParamMsgId);
    item.AddStrParam(u"W %I %I");
    item.AddIdentParam(ExtendedToIdent(12.5L));
    item.AddIdentParam(TIdentParam { 1, 2, 3 });
    const TBytes itemBytes = {
        0xAA, 0x00, 0x00, 0x00,                                // code 170
        0x0C, 0x00, 0x00, 0x00,                                // MsgId 12: the template is the string
        0x00, 0x00, 0x00, 0x00,                                // no detail
        0x01, 0x00, 0x00, 0x00, 0x07, 0x00, 'W', ' ', '%', 'I', ' ', '%', 'I',
        0x00, 0x00, 0x00, 0x00,                                // no integers
        0x00, 0x00, 0x00, 0x00,                                // no doubles
        0x02, 0x00, 0x00, 0x00,                                // 2 idents:
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC8, 0x02, 0x40, 0x01, // 12.5 as 10 bytes, a value
        0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, // A 1, B 2, C 3, no value
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                    // Ref1, Tag
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,        // Ref2, FieldCrc
        0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00,        // Ref3 -1, Ref4
        0x0D, 0x00, 0x00, 0x00, 0x00,                          // Flags 13, Extra, Level
    };
    {
        TErrorsFileWriter writer(FileName());
        writer.Write(item);
        writer.Commit();
    }
    // The first ident's flag byte is 1 and the second's is 0, and this byte is what the file keeps
    // to mark an ident that holds a value.
    EXPECT_EQ(FileBytes(), kHeader + itemBytes + kEndOfList);

    const auto items = ReadErrorsFile(FileName());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->GetText(), item.GetText());
    // Read back as a reference, the value ident would show as "[0/..." because its B part is 0, so
    // that text must not appear.
    EXPECT_EQ(items[0]->GetText().find(u"[0/"), String::npos) << StringToUtf8(items[0]->GetText());
    // B 2 and C 3 show in base 36 as [2/3], wrapped in bold.
    EXPECT_NE(items[0]->GetText().find(u"!B[2/3]!b"), String::npos) << StringToUtf8(items[0]->GetText());
}
