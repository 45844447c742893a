/*
 * Reads a binary component resource: a signature, then a tree of components, each with a prefix,
 * class name, name, a property list and a child list, each list closed by vaNull. Every value
 * starts with a TValueType tag; ReadValue consumes it, while NextValue and EndOfList peek by
 * seeking back one byte. ReadRootComponent drives the load, ReadComponent recurses into children,
 * and ReadProperty follows dotted paths or hands unknown names to the class's DefineProperties
 * through FPropName and FPropHandled. Component references wait in FFixups until the whole tree is
 * read, and FLoaded and FCreated record components for the final Loaded calls or for cleanup after
 * a failure.
 */
#include "platform/classes/Reader.h"

#include "platform/classes/Component.h"
#include "platform/classes/GlobalComponents.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Streams.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/CodePage1250.h"
#include "platform/rtl/Utf.h"

#include <cmath>
#include <cstring>

namespace {

const String InvalidPropertyValue = u"Invalid property value";

[[noreturn]] void Truncated()
{
    throw EReadError(u"Stream read error");
}

bool IsIntegerTag(TValueType type)
{
    return type == vaInt8 || type == vaInt16 || type == vaInt32;
}

// Bytes of the fixed-size values, 0 for the others.
constexpr Byte FixedSizeOf[HighestValueType + 1] = {
    0, 0, 1, 2, 4, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 8, 8, 0, 8, 0, 8
};

} // namespace

// The size is taken once, so BytesLeft and all the length checks measure against the stream as it
// was when reading began.
TReader::TReader(TStream& stream) : TFiler(stream), FSize(stream.GetSize())
{
}

Int64 TReader::Position() const
{
    return FStream.GetPosition();
}

Int64 TReader::BytesLeft() const
{
    return FSize - Position();
}

void TReader::Read(void* buffer, Integer count)
{
    // A count past the end raises "Stream read error" before the stream is touched.
    if (count < 0 || count > BytesLeft()) Truncated();
    FStream.ReadBuffer(buffer, count);
}

Byte TReader::ReadByte()
{
    return ReadRaw<Byte>();
}

template <typename T>
T TReader::ReadRaw()
{
    T value {};
    Read(&value, sizeof(T));
    return value;
}

void TReader::Skip(Int64 count)
{
    if (count < 0 || count > BytesLeft()) Truncated();
    FStream.Seek(count, soFromCurrent);
}

// A 32-bit count of units of UnitSize bytes that must fit in what is left.
Integer TReader::ReadLength(Integer unitSize)
{
    const auto length = ReadRaw<Integer>();
    // The product is formed in Int64, so a length of 0x40000000 two-byte units gives 2^31 without
    // overflowing Integer.
    if (length < 0 || static_cast<Int64>(length) * unitSize > BytesLeft()) Truncated();
    return length;
}

void TReader::InvalidValue()
{
    throw EReadError(InvalidPropertyValue);
}

void TReader::CheckDepth(Integer depth)
{
    // SkipValue, ReadComponent and ReadCollection check this limit, which bounds their recursion
    // on nested input.
    if (depth > MaxFilerNesting) throw EReadError(u"Resource nested too deeply");
}

TValueType TReader::ReadValue()
{
    const Byte tag = ReadByte();
    // Rejecting tags above HighestValueType also keeps the FixedSizeOf index in range.
    if (tag > HighestValueType) throw EReadError(u"Invalid stream format");
    return static_cast<TValueType>(tag);
}

TValueType TReader::NextValue()
{
    const TValueType type = ReadValue();
    FStream.Seek(-1, soFromCurrent);
    return type;
}

bool TReader::EndOfList()
{
    // EndOfList reads a raw byte instead of calling ReadValue, so it peeks without validating the
    // tag.
    const Byte next = ReadByte();
    FStream.Seek(-1, soFromCurrent);
    return next == vaNull;
}

void TReader::CheckValue(TValueType expected)
{
    if (ReadValue() != expected) InvalidValue();
}

void TReader::ReadListBegin()
{
    CheckValue(vaList);
}

void TReader::ReadListEnd()
{
    CheckValue(vaNull);
}

Integer TReader::ReadInteger()
{
    switch (ReadValue()) {
    case vaInt8: return ReadRaw<ShortInt>();
    case vaInt16: return ReadRaw<SmallInt>();
    case vaInt32: return ReadRaw<Integer>();
    default: InvalidValue();
    }
}

Int64 TReader::ReadInt64()
{
    // Any integer tag is accepted; only vaInt64 carries 8 bytes.
    if (NextValue() != vaInt64) return ReadInteger();
    ReadValue();
    return ReadRaw<Int64>();
}

bool TReader::ReadBoolean()
{
    const TValueType type = ReadValue();
    if (type != vaTrue && type != vaFalse) InvalidValue();
    return type == vaTrue;
}

Extended TReader::ReadFloat()
{
    const TValueType type = NextValue();
    // Integer-tagged values are widened, so a float property also accepts whole numbers.
    if (IsIntegerTag(type) || type == vaInt64) return static_cast<Extended>(ReadInt64());
    ReadValue();
    switch (type) {
    case vaExtended: {
        // The 10 bytes of the 80-bit form; the rest of a long double's storage is padding.
        Byte bytes[10];
        Read(bytes, sizeof bytes);
        Extended value = 0;
        std::memcpy(&value, bytes, sizeof bytes);
        return value;
    }
    case vaDouble:
    case vaDate: return ReadRaw<Double>();
    case vaSingle: return ReadRaw<Single>();
    // Currency is stored scaled by 10000, so a raw value of 12345 reads as 1.2345.
    case vaCurrency: return static_cast<Extended>(ReadRaw<Int64>()) / 10000;
    default: InvalidValue();
    }
}

Double TReader::ReadDouble()
{
    return static_cast<Double>(ReadFloat());
}

Single TReader::ReadSingle()
{
    return static_cast<Single>(ReadFloat());
}

Int64 TReader::ReadCurrency()
{
    if (NextValue() == vaCurrency) {
        ReadValue();
        return ReadRaw<Int64>();
    }
    // nearbyint rounds under the current rounding mode. With the default mode, 1.23456 scales to
    // 12345.6 and becomes 12346.
    const Extended scaled = std::nearbyint(ReadFloat() * 10000);
    // Outside Int64 (or NaN) the value has no currency form.
    if (!(scaled >= -9.2233720368547758e18L && scaled < 9.2233720368547758e18L)) InvalidValue();
    return static_cast<Int64>(scaled);
}

Double TReader::ReadDate()
{
    return ReadDouble();
}

String TReader::ReadStr()
{
    // The one-byte length limits these strings to 255 bytes, which are decoded as code page 1250.
    const Byte length = ReadByte();
    std::string bytes(length, '\0');
    Read(bytes.data(), length);
    return Win1250ToString(bytes);
}

String TReader::ReadString()
{
    const TValueType type = ReadValue();
    if (type == vaString) return ReadStr();
    if (type == vaWString) {
        // The length counts 16-bit units and is checked as twice that many bytes.
        const Integer count = ReadLength(2);
        String text(static_cast<std::size_t>(count), u'\0');
        for (WideChar& c : text) c = ReadRaw<Word>();
        return text;
    }
    if (type != vaLString && type != vaUTF8String) InvalidValue();
    const Integer length = ReadLength(1);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    Read(bytes.data(), length);
    // A vaLString is decoded as code page 1250 and a vaUTF8String as UTF-8.
    return type == vaLString ? Win1250ToString(bytes) : Utf8ToString(bytes);
}

String TReader::ReadIdent()
{
    // The True, False, nil and Null tags carry no text and are read back as those names.
    switch (ReadValue()) {
    case vaIdent: return ReadStr();
    case vaFalse: return u"False";
    case vaTrue: return u"True";
    case vaNil: return u"nil";
    case vaNull: return u"Null";
    default: InvalidValue();
    }
}

void TReader::SkipValue()
{
    SkipValue(0);
}

void TReader::SkipValue(Integer depth)
{
    CheckDepth(depth);
    const TValueType type = ReadValue();
    // Fixed-size values are skipped by table size, and every other tag is handled below.
    if (FixedSizeOf[type]) return Skip(FixedSizeOf[type]);
    switch (type) {
    case vaList:
        while (!EndOfList()) SkipValue(depth + 1);
        ReadListEnd();
        break;
    case vaString:
    case vaIdent: Skip(ReadByte()); break;
    case vaLString:
    case vaUTF8String:
    case vaBinary: Skip(ReadLength(1)); break;
    case vaWString: Skip(static_cast<Int64>(ReadLength(2)) * 2); break;
    case vaSet:
        while (Byte length = ReadByte()) Skip(length);
        break;
    case vaCollection:
        while (!EndOfList()) {
            // An item may start with an order number; after the list tag come name and value pairs
            // until vaNull.
            if (IsIntegerTag(NextValue())) ReadInteger();
            ReadListBegin();
            while (!EndOfList()) {
                Skip(ReadByte());
                SkipValue(depth + 1);
            }
            ReadListEnd();
        }
        ReadListEnd();
        break;
    default: break;   // tags without data
    }
}

void TReader::ReadSignature()
{
    char signature[4];
    // Checking first turns a short stream into a format error rather than a read error.
    if (BytesLeft() < 4) throw EReadError(u"Invalid stream format");
    Read(signature, 4);
    if (std::memcmp(signature, FilerSignature, 4) != 0) throw EReadError(u"Invalid stream format");
}

void TReader::ReadPrefix(Byte& flags, Integer& childPos)
{
    flags = 0;
    childPos = 0;
    // A high nibble of 0xF marks a prefix byte. Otherwise the byte starts the class name and is
    // put back.
    if ((ReadByte() & 0xF0) != 0xF0) {
        FStream.Seek(-1, soFromCurrent);
        return;
    }
    FStream.Seek(-1, soFromCurrent);
    flags = ReadByte() & 0x0F;
    // ChildPos is read only when the ffChildPos flag is set and stays 0 otherwise.
    if (flags & ffChildPos) childPos = ReadInteger();
}

void TReader::DefineProperty(StringView name, const TReaderProc& readData, const TWriterProc&, bool)
{
    // DefineProperties may declare every extra property on each call; only the one named FPropName
    // reads from the stream, and only once.
    if (FPropHandled || !readData || !SameText(name, FPropName)) return;
    FPropHandled = true;
    readData(*this);
}

void TReader::DefineBinaryProperty(StringView name, const TStreamProc& readData, const TStreamProc&, bool)
{
    if (FPropHandled || !readData || !SameText(name, FPropName)) return;
    FPropHandled = true;
    // The binary block is copied into a memory stream, so readData sees exactly its bytes.
    CheckValue(vaBinary);
    const Integer size = ReadLength(1);
    TMemoryStream data;
    data.SetSize(size);
    Read(data.Memory(), size);
    readData(data);
}

TComponent* TReader::ReadRootComponent(TComponent* root)
{
    // A null Root means this reader creates the root from the class named in the resource and
    // deletes it if loading fails.
    const bool created = root == nullptr;
    try {
        ReadSignature();
        Byte flags;
        Integer childPos;
        ReadPrefix(flags, childPos);
        const String className = ReadStr();
        if (created) {
            const TClassInfo& info = FindClass(className);
            if (!info.CreateComponent) throw EReadError(className + u" is not a component class");
            root = info.CreateComponent(nullptr);
        }
        FRoot = root;
        // The root joins FLoaded so that a failure resets its state and a success calls its
        // Loaded.
        FLoaded.push_back(root);
        root->SetComponentState(TComponentStateFlag::csLoading, true);
        root->SetComponentState(TComponentStateFlag::csReading, true);
        String name = ReadStr();
        // FRootName keeps the stored name, which references in the resource use even after the
        // root is renamed.
        FRootName = name;
        // A second instance under the same owner gets a name of its own, as Name_1.
        if (TComponent* owner = root->Owner(); owner && !name.empty()) {
            const String base = name;
            for (Integer n = 1; owner->FindComponent(name) && owner->FindComponent(name) != root; ++n)
                name = base + u"_" + Utf8ToString(std::to_string(n));
        }
        FComponentName = name;
        root->SetName(name);
        ReadComponentData(*root, 0);
        // References are resolved only after the whole tree is read, so they may point forward.
        // Loaded runs last and sees them set.
        FixupReferences();
        FCreated.clear();
        FinishLoading();
        return root;
    } catch (const Exception& error) {
        for (TComponent* component : FLoaded) {
            component->SetComponentState(TComponentStateFlag::csReading, false);
            component->SetComponentState(TComponentStateFlag::csLoading, false);
        }
        FLoaded.clear();
        FCreated.clear();
        FFixups.clear();
        if (created) delete root;
        FRoot = nullptr;
        // Errors that already carry a position, and missing classes, pass through unchanged; any
        // other error is wrapped with the current position.
        const bool located = dynamic_cast<const EReadErrorAt*>(&error) != nullptr;
        if (located || dynamic_cast<const EClassNotFound*>(&error)) throw;
        throw EReadErrorAt(error.Message(), Position());
    }
}

void TReader::ReadComponent(TComponent& parent, Integer depth)
{
    CheckDepth(depth);
    const Int64 start = Position();
    Byte flags;
    Integer childPos;
    ReadPrefix(flags, childPos);
    const String className = ReadStr();
    const String name = ReadStr();
    TComponent* component = nullptr;
    bool created = false;
    // An inherited component must already exist in the root; it is reused, never created, so a
    // failure never deletes it.
    if (flags & ffInherited) {
        component = FRoot->FindComponent(name);
        if (!component) throw EReadErrorAt(u"Ancestor for '" + name + u"' not found", start);
    } else {
        const TClassInfo& info = FindClass(className);
        if (!info.CreateComponent) throw EReadErrorAt(className + u" is not a component class", start);
        component = info.CreateComponent(nullptr);
        created = true;
        // FCreated marks the components this reader owns until the load succeeds.
        FCreated.push_back(component);
    }
    const std::size_t mark = FLoaded.size();
    FLoaded.push_back(component);
    try {
        if (created) {
            component->SetName(name);
            FRoot->InsertComponent(component);
        }
        component->SetComponentState(TComponentStateFlag::csLoading, true);
        component->SetComponentState(TComponentStateFlag::csReading, true);
        // The root stays the owner; the component the child is nested in becomes its
        // parent, before its properties, which may depend on where it lies.
        if (component->HasParent()) component->SetParentComponent(&parent);
        // FComponentName is swapped so that error texts and fixup locations name the innermost
        // component.
        const String outerName = FComponentName;
        FComponentName = name;
        ReadComponentData(*component, depth);
        FComponentName = outerName;
    } catch (const Exception& error) {
        // An inherited component's error propagates unchanged; it stays in FLoaded for the root's
        // handler to reset.
        if (!created) throw;
        DiscardComponentsFrom(mark);
        if (dynamic_cast<const EReadErrorAt*>(&error) || dynamic_cast<const EClassNotFound*>(&error)) throw;
        throw EReadErrorAt(error.Message(), start);
    }
}

// A component that failed takes what was read inside it along: its child controls
// would go with it anyway, and nothing of them may stay behind in the lists.
void TReader::DiscardComponentsFrom(std::size_t mark)
{
    // The tail is copied before truncating so it can be walked while FLoaded shrinks.
    const std::vector<TComponent*> read(FLoaded.begin() + static_cast<std::ptrdiff_t>(mark), FLoaded.end());
    FLoaded.resize(mark);
    // Last first, so children go before the component they lie in.
    for (auto it = read.rbegin(); it != read.rend(); ++it) {
        TComponent* component = *it;
        std::erase_if(FFixups, [&](const TFixup& fixup) { return fixup.Instance == component; });
        // Only components this reader created are deleted; inherited ones just have their loading
        // state cleared.
        if (std::erase(FCreated, component)) {
            delete component;
            continue;
        }
        component->SetComponentState(TComponentStateFlag::csReading, false);
        component->SetComponentState(TComponentStateFlag::csLoading, false);
    }
}

void TReader::ReadComponentData(TComponent& component, Integer depth)
{
    while (!EndOfList()) ReadProperty(component, depth);
    // The property list comes first, then the child list, each closed by vaNull.
    ReadListEnd();
    while (!EndOfList()) ReadComponent(component, depth + 1);
    ReadListEnd();
}

void TReader::ReadProperty(TPersistent& instance, Integer depth)
{
    const Int64 start = Position();
    const String path = ReadStr();
    try {
        ReadPropertyPath(instance, path, start, depth);
    } catch (const EReadErrorAt&) {
        throw;
    } catch (const Exception& error) {
        // This produces messages such as "Error reading Button1.Font.Size: Invalid property
        // value", positioned at the property name.
        throw EReadErrorAt(u"Error reading " + FComponentName + u"." + path + u": " + error.Message(), start);
    }
}

void TReader::ReadPropertyPath(TPersistent& instance, StringView path, Int64 start, Integer depth)
{
    TPersistent* target = &instance;
    std::size_t from = 0;
    // Each segment before a dot must be a pkClass property with an object that is not read-only.
    // For "Font.Style", Font's object becomes the target and Style is looked up on it.
    for (std::size_t dot = path.find(u'.'); dot != StringView::npos; dot = path.find(u'.', from)) {
        const StringView part = path.substr(from, dot - from);
        const TPropertyInfo* property = FindPropInfo(target->ClassType(), part);
        if (!property) throw EReadError(u"Property " + String(part) + u" does not exist");
        if (property->ReadOnly) throw EReadError(u"Property " + String(part) + u" is read-only");
        TPersistent* nested = property->Kind == TPropertyKind::pkClass ? property->GetObject(*target) : nullptr;
        if (!nested) throw EReadError(u"Invalid property path");
        target = nested;
        from = dot + 1;
    }
    const StringView name = path.substr(from);
    // A published property takes precedence over a defined one of the same name.
    if (const TPropertyInfo* property = FindPropInfo(target->ClassType(), name))
        return ReadPropertyValue(*target, *property, path, start, depth);

    // The outer name and flag are saved so that a nested read inside a defined property's reader
    // cannot disturb them.
    const String outerName = FPropName;
    const bool outerHandled = FPropHandled;
    FPropName = String(name);
    FPropHandled = false;
    DefineObjectProperties(*target, *this);
    const bool handled = FPropHandled;
    FPropName = outerName;
    FPropHandled = outerHandled;
    if (!handled) throw EReadError(u"Property " + String(name) + u" does not exist");
}

void TReader::ReadPropertyValue(TPersistent& instance, const TPropertyInfo& property, StringView path,
                                Int64 start, Integer depth)
{
    switch (property.Kind) {
    case TPropertyKind::pkInteger:
    case TPropertyKind::pkInt64: {
        // A name accepted by IdentToOrdinal skips the range check, as in SetPropValue.
        if (property.IdentToOrdinal && NextValue() == vaIdent) {
            Int64 named = 0;
            if (!property.IdentToOrdinal(ReadIdent(), named)) InvalidValue();
            return property.SetOrdinal(instance, named);
        }
        const Int64 value = ReadInt64();
        if (value < property.MinValue || value > property.MaxValue) InvalidValue();
        return property.SetOrdinal(instance, value);
    }
    case TPropertyKind::pkBoolean: return property.SetOrdinal(instance, ReadBoolean() ? 1 : 0);
    case TPropertyKind::pkEnumeration: {
        // Enumerations are read only by name. An unknown name, or an ordinal tag, raises.
        const String ident = ReadIdent();
        for (std::size_t i = 0; i < property.Names.size(); ++i)
            if (SameText(property.Names[i], ident)) return property.SetOrdinal(instance, static_cast<Int64>(i));
        InvalidValue();
    }
    case TPropertyKind::pkSet:
        return property.SetOrdinal(instance, static_cast<Int64>(ReadSetBits(property.Names)));
    case TPropertyKind::pkString: return property.SetString(instance, ReadString());
    case TPropertyKind::pkFloat: return property.SetFloat(instance, ReadFloat());
    case TPropertyKind::pkComponent: {
        const TValueType type = NextValue();
        if (type == vaNil) {
            ReadValue();
            return property.SetComponent(instance, nullptr);
        }
        if (type != vaIdent) InvalidValue();
        // The fixup records the instance, the property, the referenced name, a location
        // "Component.Path" and the start offset for a later error.
        FFixups.push_back({ &instance, &property, ReadIdent(), FComponentName + u"." + String(path), start });
        return;
    }
    case TPropertyKind::pkMethod: return ReadEvent(instance, property);
    case TPropertyKind::pkCollection: return ReadCollection(instance, property, depth + 1);
    // Nested objects are only reached through dotted paths; a value for one directly is invalid.
    case TPropertyKind::pkClass: InvalidValue();
    }
}

unsigned long long TReader::ReadSetBits(const std::vector<String>& names)
{
    CheckValue(vaSet);
    unsigned long long bits = 0;
    for (String element = ReadStr(); !element.empty(); element = ReadStr()) {
        std::size_t index = 0;
        while (index < names.size() && index < 64 && !SameText(names[index], element)) ++index;
        if (index == names.size() || index == 64) InvalidValue();
        bits |= 1ull << index;
    }
    return bits;
}

void TReader::ReadEvent(TPersistent& instance, const TPropertyInfo& property)
{
    const String name = ReadIdent();
    // "nil" clears both the handler and its method name.
    if (name == u"nil") return property.SetMethod(instance, String(), TNotifyEvent());
    const TPublishedMethod* method = FRoot ? FindPublishedMethod(FRoot->ClassType(), name) : nullptr;
    if (!method) throw EReadError(u"Method " + name + u" not found");
    TComponent* root = FRoot;
    // The handler captures the root pointer and the method's callable, so it calls the method on
    // this root.
    property.SetMethod(instance, method->Name, [root, call = method->Call](TObject* sender) { call(*root, sender); });
}

void TReader::ReadCollection(TPersistent& instance, const TPropertyInfo& property, Integer depth)
{
    CheckDepth(depth);
    CheckValue(vaCollection);
    const TCollectionAccess& items = property.Collection;
    // References waiting for items about to be freed go with them.
    for (Integer i = 0; i < items.Count(instance); ++i) {
        TPersistent* item = items.Item(instance, i);
        std::erase_if(FFixups, [&](const TFixup& fixup) { return fixup.Instance == item; });
    }
    items.Clear(instance);
    while (!EndOfList()) {
        // The optional order number is read and discarded.
        if (IsIntegerTag(NextValue())) ReadInteger();
        ReadListBegin();
        // Each item is created before its properties are read, in resource order.
        TPersistent* item = items.Add(instance);
        while (!EndOfList()) ReadProperty(*item, depth);
        ReadListEnd();
    }
    ReadListEnd();
}

void TReader::FixupReferences()
{
    for (const TFixup& fixup : FFixups) {
        StringView reference = fixup.Reference;
        TComponent* target = nullptr;
        // The resource names its root as it was stored, whatever name the root took.
        if (SameText(reference, FRootName) || SameText(reference, u"Owner")) {
            target = FRoot;
        } else {
            // "Root.Child" and "Owner.Child" name a child of this root.
            const std::size_t dot = reference.find(u'.');
            const StringView prefix = dot == StringView::npos ? StringView() : reference.substr(0, dot);
            // "Label1" is sought among the root's components, then as a global component.
            // "Form1.Button1" with stored root name "Form1" is sought in the root, and
            // "Other.Edit1" in the global "Other".
            if (dot == StringView::npos)
                target = FRoot->FindComponent(reference);
            else if (SameText(prefix, FRootName) || SameText(prefix, u"Owner"))
                target = FRoot->FindComponent(reference.substr(dot + 1));
            // Else a form or data module that exists already, or a component of one.
            else if (TComponent* module = FindGlobalComponent(prefix); module && module != FRoot)
                target = module->FindComponent(reference.substr(dot + 1));
            if (!target && dot == StringView::npos) {
                TComponent* module = FindGlobalComponent(reference);
                // The root is never taken as its own global match, and a null result leaves the
                // target null.
                if (module != FRoot) target = module;
            }
        }
        if (!target)
            throw EReadErrorAt(u"Error reading " + fixup.Where + u": Component " + fixup.Reference + u" not found",
                               fixup.Position);
        fixup.Property->SetComponent(*fixup.Instance, target);
    }
    FFixups.clear();
}

void TReader::FinishLoading()
{
    // FLoaded is moved out first, and csReading is cleared on every component before the first
    // Loaded call.
    const std::vector<TComponent*> loaded = std::move(FLoaded);
    FLoaded.clear();
    for (TComponent* component : loaded) component->SetComponentState(TComponentStateFlag::csReading, false);
    for (TComponent* component : loaded) component->Loaded();
}
