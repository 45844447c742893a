#include "objects/FileHeader.h"

#include "objects/ObjectStreamErrors.h"
#include "platform/rtl/CodePage1250.h"
#include "platform/rtl/StrUtils.h"
#include "tools/numbers/NoValues.h"
#include "tools/markup/MarkupPlainText.h"
#include "tools/startup/ProgramIdentity.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

KELVO_DEFINE_CLASS(TFileVerInfo, TObject)

Word HeaderVersion = 0;
TFileVersion ProgramVersion {};

namespace {

// Header versions that add a field: the program version, the caller's flag byte,
// the stream's flag byte.
constexpr Word FirstVersionWithProgramVersion = 5;
constexpr Word FirstVersionWithFlagByte = 2;
constexpr Word FirstVersionWithStreamFlag = 3;
constexpr Byte NoIndex = 255;

struct TLegacyId {
    const char* Read;
    const char* Becomes;
};

constexpr TLegacyId kLegacyIds[] = {
    { "KV___DAT6.50", "ZF___DAT7.00" },
    { "KVLABSTY6.50", "ZFLABSTY7.00" },
    { "KV___BLO6.50", "ZF___BLO7.00" },
};

std::string TranslateLegacyId(std::string id)
{
    for (const TLegacyId& legacy : kLegacyIds) {
        if (id == legacy.Read)
            return legacy.Becomes;
    }
    return id;
}

std::string ReadBytes(TObjectStream& stream, Integer count)
{
    std::string bytes(static_cast<std::size_t>(count), '\0');
    stream.Read(bytes.data(), count);
    return bytes;
}

// A 16-byte text field: the text ends at its first zero byte.
String ReadTextField(TObjectStream& stream)
{
    const std::string field = ReadBytes(stream, HeaderTextLength);
    return Win1250ToString(std::string_view(field.data(), std::min(field.find('\0'), field.size())));
}

void WriteTextField(TObjectStream& stream, StringView text)
{
    std::string field = StringToWin1250(text);
    field.resize(HeaderTextLength - 1, '\0');
    field.push_back('\0');
    stream.Write(field.data(), HeaderTextLength);
}

Word ReadWord(TObjectStream& stream)
{
    SmallInt stored = 0;
    stream.ReadSmallInt(stored);
    return static_cast<Word>(stored);
}

// Refuses a file made by a newer program: each word is compared on its own.
void CheckProgramVersion(const TObjectStream& stream, StringView fileName)
{
    for (std::size_t i = 0; i < ProgramVersion.size(); ++i) {
        if (stream.FileVersion[i] > ProgramVersion[i])
            throw EFSubVersionError(Format(ObjectsText(FileSubVersionErrorTextId), { fileName }));
    }
}

[[noreturn]] void RaiseWrongVersion(StringView fileName, const TFileHeaderFound& found)
{
    const String version = TrimRight(found.TextD) + u" " + Trim(found.TextA);
    throw EFVersionError(Format(ObjectsText(FileVersionErrorTextId), { fileName, version }));
}

[[noreturn]] void RaiseDamagedHeader(StringView fileName)
{
    throw EObjectStream(osDamagedHeader, { fileName });
}

// The header after its signature, up to its end. Returns the header version.
Word ReadSignedHeader(TObjectStream& stream, StringView fileName, Byte& flagByte, TFileHeaderFound& found)
{
    found.Id = TranslateLegacyId(ReadBytes(stream, FileKindIdLength));
    // Unsigned, as the writer writes it.
    const Word headerVersion = ReadWord(stream);
    if (headerVersion >= FirstVersionWithProgramVersion) {
        for (Word& word : stream.FileVersion)
            word = ReadWord(stream);
    }

    Integer blockLength = 0;
    stream.ReadInteger(blockLength);
    // The block holds at least the five texts; a newer header's longer block is skipped
    // below, but it must lie within the file.
    if (blockLength < HeaderTextBlockLength || blockLength > stream.BytesLeft())
        RaiseDamagedHeader(fileName);
    Int64 end = stream.GetPosition() + static_cast<Int64>(blockLength);

    flagByte = 0;
    if (headerVersion >= FirstVersionWithFlagByte) {
        stream.ReadByte(flagByte);
        ++end;
    }
    stream.HeaderFlag = 0;
    if (headerVersion >= FirstVersionWithStreamFlag) {
        stream.ReadByte(stream.HeaderFlag);
        ++end;
    }

    std::array<String, HeaderTextCount> texts;
    for (String& text : texts)
        text = ReadTextField(stream);
    stream.SetProgramText(texts[0]);
    stream.SetLanguageText(texts[1]);
    found.TextA = texts[0];
    found.TextD = texts[3];
    if (end > stream.GetPosition() + stream.BytesLeft())
        RaiseDamagedHeader(fileName);
    stream.SetPosition(static_cast<Integer>(end));
    return headerVersion;
}

} // namespace

EFileHeaderError::EFileHeaderError(const String& markedUpMessage)
    : EStreamError(MarkupToPlainText(markedUpMessage, false)), FMarkedUpMessage(markedUpMessage)
{
}

// --- TFileVerInfo ---

TFileVerInfo::TFileVerInfo(bool withHeader, StringView id0, StringView id1, StringView id2, StringView id3,
    StringView id4, Integer number)
    : WithHeader(withHeader), Number(number)
{
    const StringView ids[] = { id0, id1, id2, id3, id4 };
    for (Integer i = 0; i < 5; ++i)
        SetId(i, ids[i]);
}

Byte TFileVerInfo::IndexFromSetting(Integer value)
{
    if (value == NoIntValue)
        return NoIndex;
    const Int64 magnitude = std::llabs(static_cast<Int64>(value));
    if (magnitude > 255)
        RaiseRangeCheckError();
    return static_cast<Byte>(magnitude);
}

void TFileVerInfo::SetId(Integer index, StringView id)
{
    std::string& stored = FIds.at(static_cast<std::size_t>(index));
    stored = StringToWin1250(id);
    if (!stored.empty())
        stored.resize(FileKindIdLength, ' ');
}

// --- the header ---

std::array<String, HeaderTextCount> HeaderTexts()
{
    return { ProgramIdentity.ProgramCode15, ProgramIdentity.LanguageCode15[0], ProgramIdentity.LanguageCode15[1],
        ProgramIdentity.FirmCode15, String() };
}

Integer FileHeaderLength(Word headerVersion)
{
    Integer length = FileKindIdLength * 2 + 2 + 4 + HeaderTextBlockLength;
    if (headerVersion >= FirstVersionWithProgramVersion)
        length += static_cast<Integer>(sizeof(TFileVersion));
    if (headerVersion >= FirstVersionWithFlagByte)
        ++length;
    if (headerVersion >= FirstVersionWithStreamFlag)
        ++length;
    return length;
}

void CheckWritableFileKindId(const TFileVerInfo& verInfo)
{
    if (verInfo.WriteIndex() >= FileKindIdCount || verInfo.Id(verInfo.WriteIndex()).empty())
        RaiseRangeCheckError();
}

void WriteFileHeader(TObjectStream& stream, const TFileVerInfo& verInfo, Byte flagByte)
{
    CheckWritableFileKindId(verInfo);
    if (verInfo.WithHeader)
        stream.Write(FileHeaderSignature, FileKindIdLength);
    stream.Write(verInfo.Id(verInfo.WriteIndex()).data(), FileKindIdLength);
    if (!verInfo.WithHeader)
        return;

    stream.WriteSmallInt(static_cast<SmallInt>(HeaderVersion));
    if (HeaderVersion >= FirstVersionWithProgramVersion) {
        for (Word word : ProgramVersion)
            stream.WriteSmallInt(static_cast<SmallInt>(word));
    }
    stream.WriteInteger(HeaderTextBlockLength);
    if (HeaderVersion >= FirstVersionWithFlagByte)
        stream.WriteByte(flagByte);
    if (HeaderVersion >= FirstVersionWithStreamFlag)
        stream.WriteByte(stream.HeaderFlag);
    for (const String& text : HeaderTexts())
        WriteTextField(stream, text);
}

TFileHeaderFound ReadFileHeader(TObjectStream& stream, StringView fileName, Byte& flagByte)
{
    TFileHeaderFound found;
    Word headerVersion = 0;
    try {
        const std::string first = ReadBytes(stream, FileKindIdLength);
        if (first != FileHeaderSignature) {
            found.Id = TranslateLegacyId(first);
            stream.HeaderFlag = 0;
            return found;
        }
        headerVersion = ReadSignedHeader(stream, fileName, flagByte, found);
    } catch (const EObjectStream& e) {
        // Cut short: the header is damaged, whatever it would have said.
        if (e.Code() == osReadPastEnd || e.Code() == osCountExceedsData)
            RaiseDamagedHeader(fileName);
        throw;
    }
    // Only a header known to be whole says which program made it.
    if (headerVersion >= FirstVersionWithProgramVersion)
        CheckProgramVersion(stream, fileName);
    return found;
}

Integer MatchFileKindId(const TFileVerInfo& verInfo, const std::string& id)
{
    for (Integer i = 0; i < FileKindIdCount; ++i) {
        if (!verInfo.Id(i).empty() && verInfo.Id(i) == id)
            return i;
    }
    return -1;
}

// --- TObjectStream with a header ---

std::unique_ptr<TObjectStream> TObjectStream::CreateWithHeader(Integer progressMessageId, StringView fileName,
    TFileVerInfo* verInfo, Word mode, Byte& flagByte, bool reserved, bool inMemory)
{
    // Share flags do not change what a mode does with the header.
    const bool writes = FileModeCreates(mode) || (FileModeWrites(mode) && !FileModeReads(mode));
    const bool reads = !FileModeCreates(mode) && FileModeReads(mode);
    // Refused before the file is opened, which may empty it.
    if (verInfo && writes)
        CheckWritableFileKindId(*verInfo);
    std::vector<const TFileVerInfo*> tried;
    for (TFileVerInfo* info = verInfo;;) {
        auto stream = std::make_unique<TObjectStream>(fileName, mode, reserved, inMemory);
        stream->FProgressMessageId = progressMessageId;
        if (!info || !(writes || reads))
            return stream;
        if (writes) {
            stream->FileVersion = ProgramVersion;
            WriteFileHeader(*stream, *info, flagByte);
            stream->MatchedIdIndex = -static_cast<Integer>(info->WriteIndex());
            return stream;
        }

        const TFileHeaderFound found = ReadFileHeader(*stream, fileName, flagByte);
        const Integer index = MatchFileKindId(*info, found.Id);
        if (index >= 0) {
            stream->MatchedIdIndex = -index;
            info->SetMatchedIndex(-index);
            stream->FOk = true;
            return stream;
        }
        // The next record is tried on a fresh stream; a record seen before ends the chain.
        tried.push_back(info);
        info = info->Next;
        if (!info || std::find(tried.begin(), tried.end(), info) != tried.end())
            RaiseWrongVersion(fileName, found);
    }
}

std::unique_ptr<TObjectStream> TObjectStream::CreateWithHeader(
    Integer progressMessageId, bool inMemory, Word mode, TFileVerInfo* verInfo, StringView fileName)
{
    Byte flagByte = 0;
    return CreateWithHeader(progressMessageId, fileName, verInfo, mode, flagByte, true, inMemory);
}
