#pragma once

#include "platform/rtl/Types.h"
#include "tools/messages/Messages.h"

#include <memory>

class TErrorItem;
class TIntHistory;

// Receives the error items of validation runs: each add operation builds one item,
// completes it with the program-wide check result and hands it to WriteItem, which
// the descendant defines. The writer also stamps an error context (12 bits) into
// every item, with a stack for nested runs.
class TCustomErrorsWriter {
public:
    TCustomErrorsWriter();
    virtual ~TCustomErrorsWriter();
    TCustomErrorsWriter(const TCustomErrorsWriter&) = delete;
    TCustomErrorsWriter& operator=(const TCustomErrorsWriter&) = delete;

    virtual Byte GetMaxLevel() const { return FMaxLevel; }
    // One item, between an add operation and its end; it is freed afterwards.
    virtual void WriteItem(TErrorItem& item) = 0;
    // The file mode; the base has none.
    virtual void BeginWrite(StringView fileName);
    virtual void EndWrite(bool commit);
    // Forgets what was reported.
    virtual void Reset();

    // Saves Context; a pop brings back the newest saved context, and leaves Context
    // as it is when nothing is saved. The stack, a history of MaxContextDepth entries,
    // exists only while it holds one; a push onto a full stack drops the oldest.
    void PushContext();
    void PopContext();
    Word GetContext() const { return FContext; }
    // ERangeError for a context of ErrorContextLimit or more; Context stays.
    void SetContext(Word value);
    Integer ContextDepth() const;
    static constexpr Integer MaxContextDepth = 10;

    // The add operations. A text parameter "~~" stands for no text and is not added.
    // Text1, then Text2, as string parameters.
    void AddFieldError(Word tag, Integer ref1, Integer ref2, Integer fieldCrc, Integer msgId, StringView text1,
        StringView text2);
    // Args by type (integers as integer parameters; 64-bit integers and floating-point
    // values as doubles; characters and texts as strings; others none), then Text.
    void AddFieldErrorArgs(Word tag, Integer ref1, Integer ref2, Integer fieldCrc, Integer msgId, TConstArgs args,
        StringView text);
    // Value as an ident parameter (its 10 bytes), then as AddFieldErrorArgs.
    void AddFieldErrorValue(Word tag, Integer ref1, Integer ref2, Integer fieldCrc, Integer msgId, Extended value,
        TConstArgs args, StringView text);
    void AddFieldErrorRange(Word tag, Integer ref1, Integer ref2, Integer fieldCrc, Integer msgId, Extended minValue,
        Extended maxValue, TConstArgs args, StringView text);

    bool HasWritten() const { return FHasWritten; }

    Word Extra { 0 };
    bool ItemFlag1 { true };
    bool ItemFlag2 { true };
    // Off: items are dropped without a box.
    bool Enabled { true };
    // The current item takes the check result's message; every add operation sets it.
    bool AttachCheckResult { false };
    // When not 0 (Tag) or not -1 (the others), replace the item's value.
    Word TagOverride { 0 };
    Integer Ref1Override { -1 };
    Integer Ref2Override { -1 };
    Integer MsgIdOverride { -1 };
    Integer Ref3Override { -1 };

protected:
    // The override values that are set, into Item.
    void ApplyOverrides(TErrorItem& item) const;

    bool FHasWritten { false };
    Byte FMaxLevel { 0 };

private:
    TErrorItem& NewItem(Word tag, Integer ref1, Integer ref2, Integer fieldCrc, Integer msgId);
    void AddText(StringView text);
    void AddArgs(TConstArgs args);
    // The tail of the add operations with arguments: Args, then Text, then finishing.
    void FinishWithArgs(TConstArgs args, StringView text);
    void FinishItem();

    std::unique_ptr<TIntHistory> FContextStack;
    Word FContext { 0 };
    std::unique_ptr<TErrorItem> FCurrentItem;
};
