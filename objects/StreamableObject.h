#pragma once

#include "objects/FreeNotice.h"
#include "platform/classes/Persistent.h"
#include "platform/rtl/Types.h"

#include <memory>
#include <type_traits>

class TObjectStream;
class TStreamableObject;
class TXmlCursor;

// Class-level data of a streamable class: what the registry keeps as its class
// reference. RegCode and ShortId are "class functions": each class answers its own,
// callable without an instance.
struct TStreamableClass {
    const TClassInfo& Info;
    Integer (*RegCodeOf)();
    Integer (*ShortIdOf)();
    TStreamableObject* (*CreateEmpty)(); // nullptr for an abstract class

    Integer RegCode() const { return RegCodeOf(); }
    Integer ShortId() const { return ShortIdOf(); }
    String ClassName() const { return Info.Name; }
    bool InheritsFrom(const TStreamableClass& other) const { return Info.InheritsFrom(other.Info); }
};

// A GUID-style interface id and the query interface that objects answer.
struct TGUID {
    LongWord D1 { 0 };
    Word D2 { 0 };
    Word D3 { 0 };
    Byte D4[8] {};
    bool operator==(const TGUID&) const = default;
};

constexpr LongWord E_NOINTERFACE = 0x80004002u;

class IInterface {
public:
    virtual ~IInterface() = default;
    virtual LongWord QueryInterface(const TGUID& iid, void** result) = 0;
};

// The four operations of the plain text form that WriteText produces.
class TTextWriter {
public:
    virtual ~TTextWriter() = default;
    virtual void WriteChar(WideChar c) = 0;
    virtual void WriteCardinal(Cardinal value) = 0;
    virtual void WriteIntegerLine(Integer value) = 0;
    virtual void WriteTextLine(StringView text) = 0;
};

// A text writer that collects the text form in memory; lines end with CR LF.
class TStringTextWriter : public TTextWriter {
public:
    void WriteChar(WideChar c) override { Text += c; }
    void WriteCardinal(Cardinal value) override;
    void WriteIntegerLine(Integer value) override;
    void WriteTextLine(StringView text) override;

    String Text;
};

namespace kelvo::detail {

template <typename T>
Integer RegCodeOf()
{
    return T::RegCode();
}

// A class that declares its own static ShortId() (or inherits one) answers it;
// every other class answers its RegCode, as the base class function does.
template <typename T>
Integer ShortIdOf()
{
    if constexpr (requires { T::ShortId(); })
        return T::ShortId();
    else
        return T::RegCode();
}

template <typename T>
TStreamableObject* CreateEmptyStreamable()
{
    return new T();
}

template <typename T>
constexpr auto StreamableFactory()
{
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        return &CreateEmptyStreamable<T>;
    else
        return static_cast<TStreamableObject* (*)()>(nullptr);
}

} // namespace kelvo::detail

// Put first in the body of every streamable class (instead of KELVO_CLASS). A class
// that has a code of its own declares `static Integer RegCode() { return ...; }`;
// one that keeps its parent's code declares nothing. Likewise for `static Integer ShortId()`.
#define KELVO_STREAMABLE(Self, Base)                                              \
    KELVO_CLASS(Self, Base)                                                       \
    static const TStreamableClass& StreamableClass();                             \
    const TStreamableClass& StreamableType() const override { return Self::StreamableClass(); }

// The class-level data of a streamable class, for the two macros below.
#define KELVO_DEFINE_STREAMABLE_CLASS(Self)                                       \
    const TStreamableClass& Self::StreamableClass()                               \
    {                                                                             \
        static const TStreamableClass info { Self::ClassInfo(), &kelvo::detail::RegCodeOf<Self>, \
            &kelvo::detail::ShortIdOf<Self>, kelvo::detail::StreamableFactory<Self>() }; \
        return info;                                                              \
    }

// Put once in the class's source file (instead of KELVO_DEFINE_CLASS).
#define KELVO_DEFINE_STREAMABLE(Self, Base)                                       \
    KELVO_DEFINE_CLASS(Self, Base)                                                \
    KELVO_DEFINE_STREAMABLE_CLASS(Self)

// As KELVO_DEFINE_STREAMABLE, for a class that publishes properties.
#define KELVO_DEFINE_STREAMABLE_WITH_PROPERTIES(Self, Base, PropertiesFunction)    \
    KELVO_DEFINE_CLASS_WITH_PROPERTIES(Self, Base, PropertiesFunction)            \
    KELVO_DEFINE_STREAMABLE_CLASS(Self)

// Root of every data object that writes itself to the object stream, the XML record
// forms and the plain text form, and rebuilds itself from them.
//
// Loading is a factory plus a virtual load: the stream creates an empty object of the
// registered class (StreamableClass().CreateEmpty) and then calls the matching Load
// operation on it, because a C++ constructor cannot call overrides. An override first
// calls the inherited load, then reads its own fields in the order its store wrote them.
class TStreamableObject : public TPersistent {
    KELVO_CLASS(TStreamableObject, TPersistent)
    static const TStreamableClass& StreamableClass();
    virtual const TStreamableClass& StreamableType() const { return StreamableClass(); }

    TStreamableObject() = default;
    // Those watching the object by free notice hear of its end.
    ~TStreamableObject() override
    {
        if (FWatched)
            TellFreeListeners(this);
    }

    // Copies Source into this object through Source's CopyTo. Source must be of this
    // object's class or a descendant; otherwise (or no Source) EObjectStream "Class mismatch."
    // and this object is unchanged.
    void Assign(const TPersistent* source) override;
    // Copies this object into Dest. The base does nothing for no Dest (descendants may
    // create it; the caller then owns it) and refuses a Dest of another class with
    // "Class mismatch."; overrides call the inherited CopyTo first, then copy their fields.
    virtual void CopyTo(TStreamableObject*& dest) const;
    // Whether Object belongs to this object, directly or deeper: a collection's items,
    // a tree item's children, a model's sub-object. Assign copies such a source aside
    // first.
    virtual bool Holds(const TStreamableObject* object) const;

    // Answered by the outer interface when one is set, else by InterfaceTable.
    virtual LongWord QueryInterface(const TGUID& iid, void** result);
    void SetOuterInterface(IInterface* outer) { FOuterInterface = outer; }
    IInterface* GetOuterInterface() const { return FOuterInterface; }

    // Added to the class's RegCode by the flagged form.
    virtual LongWord GetCodeOffset() const { return 0x80000000u; }

    // Load forms, each the counterpart of a store form.
    virtual void Load(TObjectStream& reader);
    virtual void LoadXml(TXmlCursor& cursor);
    virtual void LoadShort(TObjectStream& reader);
    // An object written with the old code table; reads as Load unless overridden.
    virtual void LoadLegacy(TObjectStream& reader);
    // The form read by TObjectStream::GetVariant.
    virtual void LoadVariant(TObjectStream& reader);

    // Store forms: the base writes nothing.
    virtual void Store(TObjectStream& writer);
    virtual void StoreXml(TXmlCursor& cursor);
    virtual void StoreShort(TObjectStream& writer);
    virtual void StoreFlagged(TObjectStream& writer);

    // The body of Form that ReadBackAs reads (TObjectStream::Put and PutShort). An
    // object whose class keeps a code that another class registered is read back as
    // that class, so a class whose form adds to an ancestor's writes only what that
    // class reads when it is not one of its own. The base writes Store or StoreShort.
    enum class TBodyForm { Standard, Short };
    virtual void StoreReadBackAs(TObjectStream& writer, TBodyForm form, const TStreamableClass& readBackAs);

    // The plain text form: the class's code and ";" (nothing for the collection code 150).
    // A negative code raises ERangeError and writes nothing.
    virtual void WriteText(TTextWriter& writer);

    // Hooks that collections apply to their items; a plain object is empty and does nothing.
    virtual void RemoveEmptyItems() {}
    virtual void RemoveTrailingEmptyItems() {}
    virtual bool IsEmpty() const { return true; }
    virtual void AfterLoad() {}
    virtual void Pack() {}

    virtual String GetClassName() const { return ClassName(); }

    // Class level: the code under which the stream writes the class.
    static Integer RegCode() { return 0; }
    // The code of the object's own class.
    virtual Integer GetRegCode() const { return StreamableType().RegCode(); }

protected:
    // The object's own interfaces: true with Result set when it has Iid.
    virtual bool InterfaceTable(const TGUID& iid, void** result);

private:
    [[noreturn]] static void ClassMismatch();
    // A copy of Source that belongs to nothing.
    static std::unique_ptr<TStreamableObject> CopyAside(const TStreamableObject& source);

    IInterface* FOuterInterface { nullptr };

public:
    // One-shot flag of the text form: a collection skips this item's part line once.
    // Last, so that the first fields of a descendant fill the padding behind it.
    bool TextFormFlag { false };

private:
    friend void WatchFree(TStreamableObject&, IFreeNoticeListener&);
    friend void UnwatchFree(TStreamableObject&, IFreeNoticeListener&);
    // Someone watches the object by free notice (FreeNotice.h).
    bool FWatched { false };
};

// The code of a collection: its text form starts without a code.
constexpr Integer CollectionRegCode = 150;
