#pragma once

#include "platform/classes/FileHandle.h"
#include "platform/classes/Object.h"

#include <vector>

// Where Seek counts its offset from.
enum TSeekOrigin : Word { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

// File modes of TFileStream: one access mode, or fmCreate, combined with a share flag.
// Share flags are accepted and have no effect. Any mode whose high byte is all ones
// creates, so the older create value 0xFFFF creates as well.
constexpr Word fmOpenRead = 0x0000;
constexpr Word fmOpenWrite = 0x0001;
constexpr Word fmOpenReadWrite = 0x0002;
constexpr Word fmShareCompat = 0x0000;
constexpr Word fmShareExclusive = 0x0010;
constexpr Word fmShareDenyWrite = 0x0020;
constexpr Word fmShareDenyRead = 0x0030;
constexpr Word fmShareDenyNone = 0x0040;
constexpr Word fmCreate = 0xFF00;

// What a mode opens a file for, its share flags aside. Creating opens for both.
constexpr bool FileModeCreates(Word mode) { return (mode & fmCreate) == fmCreate; }
constexpr bool FileModeReads(Word mode)
{
    return FileModeCreates(mode) || (mode & 3) == fmOpenRead || (mode & 3) == fmOpenReadWrite;
}
constexpr bool FileModeWrites(Word mode)
{
    return FileModeCreates(mode) || (mode & 3) == fmOpenWrite || (mode & 3) == fmOpenReadWrite;
}

// The platform's byte stream. Read and Write move at most Count bytes and answer how
// many moved (reads past the end move fewer); ReadBuffer and WriteBuffer insist on all
// of them. A seek before the start raises EStreamError "Stream seek error" and leaves
// the position as it was.
class TStream : public TObject {
    KELVO_CLASS(TStream, TObject)

    virtual Integer Read(void* buffer, Integer count) = 0;
    virtual Integer Write(const void* buffer, Integer count) = 0;
    // The new position from the start.
    virtual Int64 Seek(Int64 offset, TSeekOrigin origin) = 0;

    // EReadError "Stream read error" / EWriteError "Stream write error" when fewer bytes move.
    void ReadBuffer(void* buffer, Integer count);
    void WriteBuffer(const void* buffer, Integer count);
    // Copies Count bytes from Source's position; Count 0 copies the whole of Source from
    // its start. Answers the number of bytes copied.
    Int64 CopyFrom(TStream& source, Int64 count);

    Int64 GetPosition() { return Seek(0, soFromCurrent); }
    void SetPosition(Int64 position) { Seek(position, soFromBeginning); }
    virtual Int64 GetSize();
    // Negative sizes, or sizes the stream cannot take, raise EWriteError.
    virtual void SetSize(Int64 size);

protected:
    [[noreturn]] static void SeekError();
};

// A stream over a file descriptor it does not own.
class THandleStream : public TStream {
    KELVO_CLASS(THandleStream, TStream)

    explicit THandleStream(int handle) : FHandle(handle, false) {}

    Integer Read(void* buffer, Integer count) override;
    Integer Write(const void* buffer, Integer count) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    // Cuts or extends the file; the position moves to the new end, as on the platform.
    void SetSize(Int64 size) override;

    int Handle() const { return FHandle.Descriptor(); }

protected:
    explicit THandleStream(TFileHandle handle) : FHandle(std::move(handle)) {}

private:
    TFileHandle FHandle;
};

// A stream over a named file, open for the stream's lifetime. The name goes through
// NativeFileName. Failures raise EFCreateError "Cannot create file "<name>". <OS text>"
// (fmCreate) or EFOpenError "Cannot open file "<name>". <OS text>"; a folder cannot be opened.
class TFileStream : public THandleStream {
    KELVO_CLASS(TFileStream, THandleStream)

    TFileStream(StringView fileName, Word mode);

    const String& FileName() const { return FFileName; }

private:
    String FFileName;
};

// A stream in memory. Writing past the end grows it; seeking past the end is allowed
// and a later write fills the gap with zero bytes.
class TMemoryStream : public TStream {
    KELVO_CLASS(TMemoryStream, TStream)

    TMemoryStream() = default;

    Integer Read(void* buffer, Integer count) override;
    Integer Write(const void* buffer, Integer count) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    Int64 GetSize() override { return static_cast<Int64>(FData.size()); }
    // The position stays, unless it lay past the new end: then it moves to the end.
    void SetSize(Int64 size) override;

    Byte* Memory() { return FData.data(); }
    const Byte* Memory() const { return FData.data(); }
    void Clear();

    // Replaces the contents with the whole of Stream (read from its start). A failing
    // read leaves the contents as they were.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadFromFile(StringView fileName);
    void SaveToFile(StringView fileName) const;

protected:
    std::size_t DataSize() const { return FData.size(); }

private:
    std::vector<Byte> FData;
    Int64 FPosition { 0 };
};

// A memory stream holding text as UTF-8 bytes.
class TStringStream : public TMemoryStream {
    KELVO_CLASS(TStringStream, TMemoryStream)

    explicit TStringStream(StringView text = {});

    // The whole contents as text.
    String DataString() const;
    // Up to Count bytes from the position, as text.
    String ReadString(Integer count);
    void WriteString(StringView text);
};
