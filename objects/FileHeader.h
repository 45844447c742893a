#pragma once

#include "objects/ObjectStream.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"

#include <array>
#include <string>

// A file that its header refuses. The message is plain text, fit for any output;
// the same text with its mark-up is kept for a box that shows mark-up.
class EFileHeaderError : public EStreamError {
public:
    explicit EFileHeaderError(const String& markedUpMessage);
    const String& MarkedUpMessage() const { return FMarkedUpMessage; }

private:
    String FMarkedUpMessage;
};

// A file of another kind, or of no accepted id.
KELVO_EXCEPTION(EFVersionError, EFileHeaderError);
// A file written by a newer program version.
KELVO_EXCEPTION(EFSubVersionError, EFileHeaderError);

constexpr Integer FileVersionErrorTextId = 3063;
constexpr Integer FileSubVersionErrorTextId = 3064;

// The signature that opens a header, and the sizes of its fields.
inline constexpr char FileHeaderSignature[] = "QNFILEVERINF";
constexpr Integer FileKindIdLength = 12;
constexpr Integer HeaderTextLength = 16;
constexpr Integer HeaderTextCount = 5;
constexpr Integer HeaderTextBlockLength = HeaderTextLength * HeaderTextCount; // 80
constexpr Integer FileKindIdCount = 17;

// Which file-kind ids a program accepts, and which one it writes.
class TFileVerInfo : public TObject {
    KELVO_CLASS(TFileVerInfo, TObject)

    // Ids[0..4] from the five ids (cut or padded with blanks to 12 characters).
    TFileVerInfo(bool withHeader, StringView id0, StringView id1, StringView id2, StringView id3,
        StringView id4, Integer number);
    TFileVerInfo() = default;

    // Both indexes are set from 0, -1 .. -16 (the index is the magnitude) and read back
    // negated; NoIntValue stores 255; a magnitude above 255 raises ERangeError.
    Integer GetMatchedIndex() const { return -static_cast<Integer>(FMatchedIndex); }
    void SetMatchedIndex(Integer value) { FMatchedIndex = IndexFromSetting(value); }
    Integer GetWriteIndex() const { return -static_cast<Integer>(FWriteIndex); }
    void SetWriteIndex(Integer value) { FWriteIndex = IndexFromSetting(value); }
    // The stored magnitudes.
    Byte MatchedIndex() const { return FMatchedIndex; }
    Byte WriteIndex() const { return FWriteIndex; }

    void SetId(Integer index, StringView id);
    // The 12 stored bytes of Ids[Index] (Windows-1250), empty when unset.
    const std::string& Id(Integer index) const { return FIds.at(static_cast<std::size_t>(index)); }

    bool WithHeader { false };
    Integer Number { 0 };
    TFileVerInfo* Next { nullptr }; // not owned

private:
    static Byte IndexFromSetting(Integer value);

    Byte FMatchedIndex { 0 };
    Byte FWriteIndex { 0 };
    std::array<std::string, FileKindIdCount> FIds;
};

// The host program's header values: its header version (HV) and program version,
// both 0 in this system, and the five texts A..E written into every header.
extern Word HeaderVersion;
extern TFileVersion ProgramVersion;
// Texts A (program code and version), B and C (the language), D (firm and program), E.
std::array<String, HeaderTextCount> HeaderTexts();

// The header's length as written at header version HV (with signature).
Integer FileHeaderLength(Word headerVersion);

// ERangeError unless VerInfo's WriteIndex names an id that can be written.
void CheckWritableFileKindId(const TFileVerInfo& verInfo);

// Writes the header of VerInfo at the stream's position (see TObjectStream::CreateWithHeader).
// WriteIndex above 16 or an empty id raises ERangeError.
void WriteFileHeader(TObjectStream& stream, const TFileVerInfo& verInfo, Byte flagByte);

// What reading a header found: the id (after the legacy table) and texts A and D.
struct TFileHeaderFound {
    std::string Id;
    String TextA;
    String TextD;
};

// Reads a header at the stream's position, filling the stream's version, flag byte and
// FlagByte; leaves the stream after the header. A header that is cut short or whose
// text block cannot be there raises EObjectStream osDamagedHeader; a whole header of
// a newer program version EFSubVersionError.
TFileHeaderFound ReadFileHeader(TObjectStream& stream, StringView fileName, Byte& flagByte);

// The index of the accepted id, or -1.
Integer MatchFileKindId(const TFileVerInfo& verInfo, const std::string& id);
