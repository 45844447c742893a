#pragma once

#include "platform/classes/Filer.h"

struct TPropertyInfo;

// Writes the binary component form. Integers take their smallest form; strings are
// short or long ANSI text when code page 1250 holds them, UTF-8 otherwise, and the
// empty string is an empty wide string. Published properties are written in
// declaration order when stored and not at their default, then the defined ones.
class TWriter : public TFiler {
public:
    explicit TWriter(TStream& stream) : TFiler(stream) {}

    void DefineProperty(StringView name, const TReaderProc& readData, const TWriterProc& writeData,
                        bool hasData) override;
    void DefineBinaryProperty(StringView name, const TStreamProc& readData, const TStreamProc& writeData,
                              bool hasData) override;

    void WriteValue(TValueType type);
    void Write(const void* buffer, Integer count);
    void WriteListBegin() { WriteValue(vaList); }
    void WriteListEnd() { WriteValue(vaNull); }
    void WriteInteger(Integer value);
    void WriteInteger(Int64 value);   // the 64-bit form only outside 32 bits
    void WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }
    void WriteFloat(Extended value);  // the 10-byte extended form
    void WriteDouble(Double value);
    void WriteSingle(Single value);
    void WriteCurrency(Int64 tenThousandths);
    void WriteDate(Double value);
    void WriteString(StringView value);
    void WriteWideString(StringView value);
    void WriteUTF8Str(StringView value);
    // An identifier; False, True, nil and Null take their own tags.
    void WriteIdent(StringView ident);
    // A length byte and ANSI bytes, without tag; EWriteError past 255 bytes.
    void WriteStr(StringView value);

    void WriteSignature() { Write(FilerSignature, 4); }
    void WriteProperties(TPersistent& instance);
    // The component's header and properties, then the children its GetChildren hands over.
    void WriteComponent(TComponent& component);
    // The signature, then Root with its properties and its children.
    void WriteDescendent(TComponent& root);

private:
    class TWritingScope;
    void WriteProperty(TPersistent& instance, const TPropertyInfo& property);
    void WritePropName(StringView name);
    String ReferenceName(const TComponent& component) const;
    template <typename T>
    void WriteRaw(T value)
    {
        Write(&value, sizeof value);
    }
    template <typename T>
    void WriteTagged(TValueType type, T value)
    {
        WriteValue(type);
        WriteRaw(value);
    }

    String FPropPath;   // the prefix of nested objects' properties ("Font.")
};
