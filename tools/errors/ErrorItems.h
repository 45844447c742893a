#pragma once

#include "objects/StreamableObject.h"
#include "platform/rtl/Types.h"
#include "tools/errors/ParamsObject.h"

#include <memory>

// Flag bits of an error item.
constexpr Word ErrorItemStartFlags = 13; // bits 0, 2 and 3
constexpr Word ErrorItemFlag1Bit = 1u << 2;
constexpr Word ErrorItemFlag2Bit = 1u << 3;
constexpr Integer ErrorItemContextShift = 4;
// The context takes the 12 bits above the four flag bits.
constexpr Word ErrorContextLimit = 4096;

// One reported validation error: a self-formatting message (the main message, the
// check result's detail message and their parameters) with the caller's references.
// The errors file keeps it in the object form under its own registration code.
class TErrorItem : public TStreamableObject, public TParamsObject {
    KELVO_STREAMABLE(TErrorItem, TStreamableObject)
    static Integer RegCode() { return 170; }

    TErrorItem() = default;

    // The context number held in bits 4..15 of Flags.
    Word GetContext() const { return static_cast<Word>(Flags >> ErrorItemContextShift); }
    // Keeps the four flag bits; Context must be below ErrorContextLimit.
    void SetContext(Word context);
    void SetItemFlags(bool flag1, bool flag2);

    // Creates Dest (as an error item) when it is empty; copies the params part, and
    // every field of an error item when Dest is one.
    void AssignTo(std::unique_ptr<TParamsObject>& dest) const override;
    void AssignTo(std::unique_ptr<TErrorItem>& dest) const;
    void CopyTo(TStreamableObject*& dest) const override;

    // The object form: the params part (both ids, then each list as an Integer count
    // and its values; an ident as Integer, Word, Integer and a Boolean that says it
    // holds a value), then the fields below in their order.
    void Load(TObjectStream& reader) override;
    void Store(TObjectStream& writer) override;

    Integer Ref1 { 0 };
    Word Tag { 0 };
    Integer Ref2 { 0 };
    Integer FieldCrc { 0 };
    Integer Ref3 { -1 };
    Integer Ref4 { 0 };
    Word Flags { ErrorItemStartFlags };
    Word Extra { 0 };
    // 0..8; 0 takes the level from the kind of MsgId.
    Byte Level { 0 };

protected:
    // The platform's Assign protocol stays reachable beside the params object's AssignTo.
    using TStreamableObject::AssignTo;

private:
    void CopyItemFieldsTo(TErrorItem& dest) const;
    void LoadParams(TObjectStream& reader);
    void StoreParams(TObjectStream& writer) const;
};

// ERangeError for a context that does not fit the 12 context bits.
void CheckErrorContext(Word context);
