#include "platform/classes/Writer.h"

#include "platform/classes/Component.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Streams.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/CodePage1250.h"
#include "platform/rtl/Utf.h"

#include <cstring>
#include <limits>

namespace {

bool FitsCodePage(StringView text, const std::string& bytes)
{
    return Win1250ToString(bytes) == text;
}

// Restores a member on leaving the scope.
class TPathScope {
public:
    TPathScope(String& path, String value) : FPath(path), FSaved(std::move(path)) { FPath = std::move(value); }
    ~TPathScope() { FPath = std::move(FSaved); }
    TPathScope(const TPathScope&) = delete;
    TPathScope& operator=(const TPathScope&) = delete;

private:
    String& FPath;
    String FSaved;
};

} // namespace

void TWriter::WriteValue(TValueType type)
{
    WriteRaw(static_cast<Byte>(type));
}

void TWriter::Write(const void* buffer, Integer count)
{
    FStream.WriteBuffer(buffer, count);
}

void TWriter::WriteInteger(Integer value)
{
    if (value >= -128 && value <= 127) {
        WriteValue(vaInt8);
        WriteRaw(static_cast<ShortInt>(value));
    } else if (value >= -32768 && value <= 32767) {
        WriteValue(vaInt16);
        WriteRaw(static_cast<SmallInt>(value));
    } else {
        WriteValue(vaInt32);
        WriteRaw(value);
    }
}

void TWriter::WriteInteger(Int64 value)
{
    if (value >= std::numeric_limits<Integer>::min() && value <= std::numeric_limits<Integer>::max())
        return WriteInteger(static_cast<Integer>(value));
    WriteValue(vaInt64);
    WriteRaw(value);
}

void TWriter::WriteFloat(Extended value)
{
    Byte bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    WriteValue(vaExtended);
    Write(bytes, sizeof bytes);
}

void TWriter::WriteDouble(Double value)
{
    WriteTagged(vaDouble, value);
}

void TWriter::WriteSingle(Single value)
{
    WriteTagged(vaSingle, value);
}

void TWriter::WriteCurrency(Int64 tenThousandths)
{
    WriteTagged(vaCurrency, tenThousandths);
}

void TWriter::WriteDate(Double value)
{
    WriteTagged(vaDate, value);
}

void TWriter::WriteString(StringView value)
{
    if (value.empty()) return WriteWideString(value);
    const std::string bytes = StringToWin1250(value);
    if (!FitsCodePage(value, bytes)) return WriteUTF8Str(value);
    if (bytes.size() <= 255) {
        WriteValue(vaString);
        return WriteStr(value);
    }
    WriteValue(vaLString);
    WriteRaw(static_cast<Integer>(bytes.size()));
    Write(bytes.data(), static_cast<Integer>(bytes.size()));
}

void TWriter::WriteWideString(StringView value)
{
    WriteValue(vaWString);
    WriteRaw(static_cast<Integer>(value.size()));
    for (WideChar c : value) WriteRaw(static_cast<Word>(c));
}

void TWriter::WriteUTF8Str(StringView value)
{
    const std::string bytes = StringToUtf8(value);
    WriteValue(vaUTF8String);
    WriteRaw(static_cast<Integer>(bytes.size()));
    Write(bytes.data(), static_cast<Integer>(bytes.size()));
}

void TWriter::WriteIdent(StringView ident)
{
    struct TTaggedIdent {
        StringView Text;
        TValueType Type;
    };
    static constexpr TTaggedIdent tagged[] = {
        { u"False", vaFalse }, { u"True", vaTrue }, { u"nil", vaNil }, { u"Null", vaNull }
    };
    for (const TTaggedIdent& entry : tagged)
        if (SameText(entry.Text, ident)) return WriteValue(entry.Type);
    WriteValue(vaIdent);
    WriteStr(ident);
}

void TWriter::WriteStr(StringView value)
{
    const std::string bytes = StringToWin1250(value);
    if (bytes.size() > 255) throw EWriteError(u"String too long for the component form: " + String(value));
    WriteRaw(static_cast<Byte>(bytes.size()));
    Write(bytes.data(), static_cast<Integer>(bytes.size()));
}

void TWriter::WritePropName(StringView name)
{
    WriteStr(FPropPath + String(name));
}

void TWriter::DefineProperty(StringView name, const TReaderProc&, const TWriterProc& writeData, bool hasData)
{
    if (!hasData || !writeData) return;
    WritePropName(name);
    writeData(*this);
}

void TWriter::DefineBinaryProperty(StringView name, const TStreamProc&, const TStreamProc& writeData, bool hasData)
{
    if (!hasData || !writeData) return;
    TMemoryStream data;
    writeData(data);
    WritePropName(name);
    WriteValue(vaBinary);
    WriteRaw(static_cast<Integer>(data.GetSize()));
    Write(data.Memory(), static_cast<Integer>(data.GetSize()));
}

void TWriter::WriteProperties(TPersistent& instance)
{
    // What a component took from elsewhere while running is not its own.
    const auto* component = FPropPath.empty() ? dynamic_cast<const TComponent*>(&instance) : nullptr;
    for (const TPropertyInfo* property : GetPropertyList(instance.ClassType())) {
        if (property->Stored && !property->Stored(instance)) continue;
        if (component && component->HoldsRuntimeValue(*property)) continue;
        WriteProperty(instance, *property);
    }
    DefineObjectProperties(instance, *this);
}

void TWriter::WriteProperty(TPersistent& instance, const TPropertyInfo& property)
{
    const auto atDefault = [&](Int64 value) { return property.HasDefault && value == property.Default; };
    switch (property.Kind) {
    case TPropertyKind::pkInteger:
    case TPropertyKind::pkInt64: {
        const Int64 value = property.GetOrdinal(instance);
        if (atDefault(value)) return;
        WritePropName(property.Name);
        return WriteInteger(value);
    }
    case TPropertyKind::pkBoolean: {
        const Int64 value = property.GetOrdinal(instance);
        if (atDefault(value)) return;
        WritePropName(property.Name);
        return WriteBoolean(value != 0);
    }
    case TPropertyKind::pkEnumeration: {
        const Int64 value = property.GetOrdinal(instance);
        if (atDefault(value)) return;
        if (value < 0 || value >= static_cast<Int64>(property.Names.size()))
            throw EWriteError(u"Invalid property value of " + property.Name);
        WritePropName(property.Name);
        return WriteIdent(property.Names[static_cast<std::size_t>(value)]);
    }
    case TPropertyKind::pkSet: {
        const auto bits = static_cast<unsigned long long>(property.GetOrdinal(instance));
        if (atDefault(static_cast<Int64>(bits))) return;
        WritePropName(property.Name);
        WriteValue(vaSet);
        for (std::size_t i = 0; i < property.Names.size() && i < 64; ++i)
            if (bits & (1ull << i)) WriteStr(property.Names[i]);
        return WriteStr(u"");
    }
    case TPropertyKind::pkString: {
        const String value = property.GetString(instance);
        if (value.empty()) return;
        WritePropName(property.Name);
        return WriteString(value);
    }
    case TPropertyKind::pkFloat: {
        const Extended value = property.GetFloat(instance);
        if (value == 0) return;
        WritePropName(property.Name);
        return WriteFloat(value);
    }
    case TPropertyKind::pkClass: {
        TPersistent* nested = property.GetObject(instance);
        if (!nested) return;
        TPathScope scope(FPropPath, FPropPath + property.Name + u".");
        return WriteProperties(*nested);
    }
    case TPropertyKind::pkComponent: {
        const TComponent* component = property.GetComponent(instance);
        if (!component || component->GetName().empty()) return;
        WritePropName(property.Name);
        return WriteIdent(ReferenceName(*component));
    }
    case TPropertyKind::pkMethod: {
        const String method = property.GetMethodName(instance);
        if (method.empty()) return;
        WritePropName(property.Name);
        return WriteIdent(method);
    }
    case TPropertyKind::pkCollection: {
        const TCollectionAccess& items = property.Collection;
        const Integer count = items.Count(instance);
        if (count == 0) return;
        WritePropName(property.Name);
        WriteValue(vaCollection);
        TPathScope scope(FPropPath, String());
        for (Integer i = 0; i < count; ++i) {
            WriteListBegin();
            WriteProperties(*items.Item(instance, i));
            WriteListEnd();
        }
        return WriteListEnd();
    }
    }
}

// Components of the root go by their name; others by their owner's name and theirs.
String TWriter::ReferenceName(const TComponent& component) const
{
    if (&component == FRoot || !component.Owner() || component.Owner() == FRoot) return component.GetName();
    return component.Owner()->GetName() + u"." + component.GetName();
}

// csWriting is set while the component (and its children) are written, and cleared
// however the write ends.
class TWriter::TWritingScope {
public:
    explicit TWritingScope(TComponent& component) : FComponent(component)
    {
        FComponent.SetComponentState(TComponentStateFlag::csWriting, true);
    }
    ~TWritingScope() { FComponent.SetComponentState(TComponentStateFlag::csWriting, false); }
    TWritingScope(const TWritingScope&) = delete;
    TWritingScope& operator=(const TWritingScope&) = delete;

private:
    TComponent& FComponent;
};

void TWriter::WriteComponent(TComponent& component)
{
    TWritingScope writing(component);
    WriteStr(component.ClassName());
    WriteStr(component.GetName());
    {
        TPathScope scope(FPropPath, String());
        WriteProperties(component);
    }
    WriteListEnd();
    component.GetChildren([this](TComponent* child) { WriteComponent(*child); }, FRoot);
    WriteListEnd();
}

void TWriter::WriteDescendent(TComponent& root)
{
    FRoot = &root;
    WriteSignature();
    WriteComponent(root);
}
