#include "objects/StreamableObject.h"

#include "objects/ObjectStreamErrors.h"
#include "platform/rtl/IntConversions.h"

#include <memory>

KELVO_DEFINE_CLASS(TStreamableObject, TPersistent)

const TStreamableClass& TStreamableObject::StreamableClass()
{
    static const TStreamableClass info { TStreamableObject::ClassInfo(), &kelvo::detail::RegCodeOf<TStreamableObject>,
        &kelvo::detail::ShortIdOf<TStreamableObject>, kelvo::detail::StreamableFactory<TStreamableObject>() };
    return info;
}

void TStringTextWriter::WriteCardinal(Cardinal value) { Text += IntToStr(static_cast<Int64>(value)); }

void TStringTextWriter::WriteIntegerLine(Integer value)
{
    Text += IntToStr(value);
    Text += u"\r\n";
}

void TStringTextWriter::WriteTextLine(StringView text)
{
    Text += text;
    Text += u"\r\n";
}

void TStreamableObject::ClassMismatch() { RaiseClassMismatch(); }

void TStreamableObject::Assign(const TPersistent* source)
{
    // Copying an object into itself would first empty what it is to copy.
    if (source == this)
        return;
    const auto* streamable = As<TStreamableObject>(source);
    if (!streamable || !streamable->InheritsFrom(ClassType()))
        ClassMismatch();
    // A source that this object holds goes while this object lets go of its old
    // contents, and one that holds this object copies into itself without end: such
    // a source is copied aside first.
    std::unique_ptr<TStreamableObject> aside;
    if (Holds(streamable) || streamable->Holds(this)) {
        aside = CopyAside(*streamable);
        streamable = aside.get();
    }
    TStreamableObject* self = this;
    streamable->CopyTo(self);
}

std::unique_ptr<TStreamableObject> TStreamableObject::CopyAside(const TStreamableObject& source)
{
    TStreamableObject* made = nullptr;
    source.CopyTo(made);
    std::unique_ptr<TStreamableObject> copy(made);
    if (!copy) {
        // A class whose CopyTo needs a destination gets an empty object of its own class.
        const auto create = source.StreamableType().CreateEmpty;
        if (!create)
            ClassMismatch();
        copy.reset(create());
        made = copy.get();
        source.CopyTo(made);
    }
    return copy;
}

bool TStreamableObject::Holds(const TStreamableObject*) const { return false; }

void TStreamableObject::CopyTo(TStreamableObject*& dest) const
{
    if (!dest)
        return;
    if (!dest->InheritsFrom(ClassType()))
        ClassMismatch();
}

LongWord TStreamableObject::QueryInterface(const TGUID& iid, void** result)
{
    if (FOuterInterface)
        return FOuterInterface->QueryInterface(iid, result);
    return InterfaceTable(iid, result) ? 0 : E_NOINTERFACE;
}

bool TStreamableObject::InterfaceTable(const TGUID&, void** result)
{
    if (result)
        *result = nullptr;
    return false;
}

void TStreamableObject::Load(TObjectStream&) {}
void TStreamableObject::LoadXml(TXmlCursor&) {}
void TStreamableObject::LoadShort(TObjectStream&) {}
void TStreamableObject::LoadLegacy(TObjectStream& reader) { Load(reader); }
void TStreamableObject::LoadVariant(TObjectStream&) {}

void TStreamableObject::Store(TObjectStream&) {}
void TStreamableObject::StoreXml(TXmlCursor&) {}
void TStreamableObject::StoreShort(TObjectStream&) {}

void TStreamableObject::StoreReadBackAs(TObjectStream& writer, TBodyForm form, const TStreamableClass&)
{
    if (form == TBodyForm::Short)
        StoreShort(writer);
    else
        Store(writer);
}
void TStreamableObject::StoreFlagged(TObjectStream&) {}

void TStreamableObject::WriteText(TTextWriter& writer)
{
    const Integer code = StreamableType().RegCode();
    if (code < 0)
        RaiseRangeCheckError();
    if (code == CollectionRegCode)
        return;
    writer.WriteCardinal(static_cast<Cardinal>(code));
    writer.WriteChar(u';');
}
