#pragma once

#include "objects/StreamableObject.h"
#include "platform/rtl/Set.h"
#include "platform/rtl/Types.h"
#include "platform/xml/XmlNode.h"

#include <functional>
#include <span>

class TCustomTreeItem;
class TLinesItem;

// The program part a data item belongs to; stored as bit n of a 16-bit mask.
enum TProjectPart : Byte {
    pp_Unknown,
    pp_Plan,
    pp_BC,
    pp_Zone,
    pp_RLT,
    pp_KV,
    pp_DR,
    pp_WQ7,
    pp_WQ7SEW,
    pp_All,
    pp_FP,
    pp_nil
};
constexpr Integer ProjectPartCount = 12;
using TProjectPartSet = TSet<TProjectPart, 16>;

// A bit above 11 raises ERangeError.
TProjectPartSet WordToProjectParts(Word mask);
Word ProjectPartsToWord(const TProjectPartSet& parts);
bool ValueInArray(LongWord value, std::span<const LongWord> values);

// The key a sorted collection compares; what it points to is the collection's choice
// (the item itself by default).
using TSortKey = const void*;

// Called by ForEachVisible for every visible line: the item and its nesting level.
using TVisibleItemProc = std::function<void(Integer level, TLinesItem* item)>;

// Where GetLookupText finds the caption of a lookup item by its id. Nothing in this
// program sets one, so the hook stays nil and the text empty.
class TLookupCaptionSource {
public:
    virtual ~TLookupCaptionSource() = default;
    // True with the caption when an item with this id exists.
    virtual bool FindCaptionById(Integer id, String& caption) const = 0;
};
extern TLookupCaptionSource* LinesItemLookupSource;

// The base of the data items: one or more lines in a list or grid, with a caption,
// a hint, a name and an id, an optional data model and an optional target that
// editing requests are passed on to. Every operation has a neutral default so that
// each kind of item overrides only what it needs.
//
// Operations that are "forwarded" (Clear, the Target* queries and actions,
// TargetNotify) go to the target item when it is another lines item; object links
// override the other getters to forward them as well.
class TLinesItem : public TStreamableObject {
    KELVO_STREAMABLE(TLinesItem, TStreamableObject)

    TLinesItem() = default;

    // The stored id; 0 or the no-value marker mean "none" and GetId derives one.
    Integer Id { 0 };
    // The node this item's XML form is written to or read from.
    TXmlNode CurrentXmlNode;

    bool IsEmpty() const override;
    // The model, when there is one, belongs to the item.
    bool Holds(const TStreamableObject* object) const override;

    // --- neutral flags, numbers and texts
    virtual bool GetFlagA() const { return false; }
    virtual bool GetFlagB() const { return false; }
    virtual bool GetFlagC() const { return false; }
    virtual void SetFlagA(bool) {}
    virtual void SetFlagB(bool) {}
    virtual void SetFlagC(bool) {}
    virtual Integer GetNumberA() const { return 0; }
    virtual Integer GetNumberB() const { return 0; }
    virtual void SetNumberA(Integer) {}
    virtual void SetNumberB(Integer) {}
    virtual Integer GetNumberC() const;
    virtual String GetTextA() const { return {}; }
    virtual String GetTextB() const { return {}; }
    virtual String GetTextC() const { return {}; }
    virtual Double GetFloatA() const;
    virtual Double GetFloatB() const;
    virtual Integer GetNumberD() const;
    virtual void SetFloatA(Double) {}
    virtual void SetNumberD(Integer) {}
    virtual String GetTextD() const { return {}; }
    virtual String GetTextE() const { return {}; }
    // The caption of lookup item 35 of LinesItemLookupSource; empty without a source.
    virtual String GetLookupText() const;
    virtual void SetTextA(const String&) {}
    virtual String GetTextF() const { return {}; }
    virtual void SetNumberE(Integer) {}
    virtual Word GetWordA() const;
    virtual Integer GetNumberE() const;
    virtual Integer GetNumberF() const;
    virtual Integer GetNumberG() const { return GetNumberE(); }
    // SetNumberE of the remainder by 1000; the no-value marker passes unchanged.
    virtual void SetNumberG(Integer value);
    virtual Integer GetIntValue() const { return 0; }
    virtual String GetTextG() const { return {}; }
    virtual String GetTextH() const { return {}; }
    virtual String GetTextI() const { return {}; }
    virtual String GetTextJ() const { return {}; }
    virtual String GetTextK() const { return GetDisplayName(); }

    // --- structure
    virtual TLinesItem* GetOwnerItem() const { return nullptr; }
    virtual TObject* GetObjectA() const { return nullptr; }
    virtual TObject* GetObjectB() const { return nullptr; }
    virtual TObject* GetObjectC() const { return nullptr; }
    virtual TObject* GetObjectD() const { return nullptr; }
    virtual TObject* GetObjectE() const { return nullptr; }
    virtual TObject* GetObjectF() const { return nullptr; }
    virtual void HookWithByte(Byte, Integer) {}
    // The owner's root when there is an owner, else this item.
    virtual TLinesItem* GetRootItem() const;
    virtual TLinesItem* GetOwnItem() const { return Self(); }

    // --- flags of the item's state
    virtual bool GetFlagD() const { return false; }
    virtual void SetFlagD(bool) {}
    virtual bool GetFlagE() const { return false; }
    virtual bool GetFlagF() const { return true; }
    virtual bool GetNotFlagF() const { return !GetFlagF(); }
    virtual bool GetFlagG() const { return false; }
    virtual void SetFlagG(bool) {}
    virtual void SetFlagH(bool) {}
    virtual void SetFlagI(bool) {}
    virtual bool GetFlagJ() const { return false; }
    virtual void SetFlagJ(bool) {}
    virtual bool GetFlagK() const { return false; }
    virtual void SetFlagK(bool) {}
    virtual bool GetFlagL() const { return false; }
    virtual void SetFlagL(bool) {}
    virtual bool GetVisible() const { return true; }
    virtual void SetVisible(bool) {}
    virtual void SetFlagM(bool) {}
    virtual bool GetFlagN() const { return false; }
    virtual void SetFlagN(bool) {}
    virtual bool GetMarked() const { return false; }
    virtual void SetMarked(bool) {}
    virtual bool GetFlagO() const { return false; }
    virtual void SetFlagO(bool) {}
    virtual Integer GetLineCount() const { return 1; }
    virtual Word GetWordB() const { return 0; }
    virtual Word GetWordC() const { return 0; }
    virtual void SetWordB(Word) {}
    virtual Integer GetTag() const { return 0; }
    virtual void SetTag(Integer) {}
    // The caption with link mark-up removed.
    virtual String GetCaptionText() const;
    // "[¤©®" + the item's address in decimal + "®©¤]": names this very item in a text.
    virtual String MakeRefTag() const;

    // --- data model (a lines item of its own)
    virtual TLinesItem* GetModel() const { return nullptr; }
    virtual void CreateModel() {}
    virtual void FreeModel() {}
    virtual bool HasModel() const { return GetModel() != nullptr; }
    virtual bool GetFlagP() const { return false; }
    virtual void SetFlagP(bool) {}
    virtual bool GetHasSubObject() const;
    // True creates the model when needed; False keeps the model.
    virtual void SetHasSubObject(bool value);
    virtual String GetTextL() const { return {}; }
    virtual void SetTextL(const String&) {}
    virtual Integer GetNumberH() const;
    virtual void SetNumberH(Integer) {}
    virtual String GetModelName() const;
    virtual TLinesItem* GetSelfItem() const { return Self(); }
    // The hint without link mark-up, cut before its first carriage return.
    virtual String GetHintFirstLine() const;
    virtual Integer GetSecondaryInt() const { return GetIntValue(); }
    virtual TObject* GetObjectG() const { return nullptr; }
    virtual TObject* GetLineObject() const { return nullptr; }
    virtual TObject* GetDataObject() const { return GetLineObject(); }
    virtual bool GetFlagQ() const { return false; }

    // --- names and identity
    virtual String GetName() const { return GetShortName(); }
    virtual String GetNameCopy() const { return GetName(); }
    // StrCrc32 of the name, or of the display name when the name is empty.
    virtual Integer GetIdentCrc() const;
    virtual void SetName(const String&) {}
    virtual String GetShortName() const { return {}; }
    virtual void SetShortName(const String&) {}
    // The short name when it is not empty, else the name.
    virtual String GetDisplayName() const;
    virtual String GetNameText() const { return GetName(); }
    virtual String GetDisplayText() const { return GetDisplayName(); }

    // --- target
    virtual TObject* GetTarget() const { return Self(); }
    virtual void SetTarget(TObject*) {}
    virtual TObject* GetValueObject() const { return GetTarget(); }
    virtual void SetValueObject(TObject*) {}
    // The target when it is a lines item, else none.
    virtual TLinesItem* GetTargetItem() const;

    // --- numbering
    virtual Integer GetNumber() const;
    virtual Integer GetNumberCopy() const { return GetNumber(); }
    // Id when it is set, else StrCrc32 of the display name.
    virtual Integer GetId() const;
    virtual void SetNumber(Integer) {}
    virtual Integer GetNumberI() const;
    virtual void SetNumberI(Integer) {}
    virtual Integer GetNumberJ() const;
    virtual void SetNumberJ(Integer) {}

    // --- caption and hint (the published Caption and Hint)
    virtual String GetCaption() const { return GetDisplayName(); }
    virtual String GetHint() const { return GetCaption(); }
    virtual void SetCaption(const String&) {}
    virtual void SetHint(const String&) {}
    virtual void CreateLinkTree(TCustomTreeItem* parent);

    // --- project part
    // The set of GetProjectPart alone; a part of 12 or more raises ERangeError.
    virtual TProjectPartSet GetProjectParts() const;
    virtual TProjectPart GetProjectPart() const { return pp_Unknown; }
    // ProjectPartChanged when the value differs.
    virtual void SetProjectPart(TProjectPart value);
    virtual Integer GetNumberK() const { return 0; }
    virtual void UpdateAll() {}
    virtual void ProjectPartChanged() {}
    virtual bool GetNotMarkedCopy() const { return GetNotMarked(); }
    virtual bool GetFlagR() const { return true; }
    virtual bool GetNotMarked() const { return !GetMarked(); }
    virtual bool GetFlagS() const { return false; }
    virtual void NotifyItems() {}
    virtual void ReferencedItemDestroyed(TObject* item, bool flag);
    // Forwarded; nothing without another target item.
    virtual void Clear();
    virtual bool GetFlagT() const { return false; }
    virtual void SetValueA(Integer) {}
    virtual void SetValueB(Integer) {}
    virtual Integer GetCellKindA(Integer, Integer, Integer) const { return 2; }
    virtual Integer GetCellKindB(Integer, Integer, Integer, Integer) const { return 2; }

    // --- lines
    virtual String GetLineText(Integer line, Integer data) const;
    virtual Integer GetLineKind(Integer line) const;
    // Without Skip, Proc sees this item at Level.
    virtual void ForEachVisible(Integer level, Integer data, bool skip, const TVisibleItemProc& proc);

    // --- ids and numbers over a structure
    virtual void AssignSequentialId(Integer& counter);
    virtual void AssignHashedId(Integer& counter);
    virtual void AssignNumber(Integer& counter);
    virtual void AssignNumberIfNone(Integer& counter);

    // --- queries and actions; the Target* ones are forwarded
    virtual bool QueryA() const { return true; }
    virtual bool QueryB() const { return true; }
    virtual bool TargetQueryA(bool& flag);
    virtual bool TargetQueryB();
    virtual bool QueryC() const { return true; }
    virtual bool TargetActionA(bool& flag, Int64& pair, Integer extra);
    virtual bool TargetActionB(bool& flag, Int64& pair);
    virtual bool TargetQueryC();
    virtual bool TargetActionC(bool& flag, Int64& pair);
    virtual bool TargetQueryD();
    virtual bool QueryD(Integer) const { return false; }
    virtual void TargetNotify();
    virtual void NotifyA() {}
    virtual void NotifyB();
    virtual void NotifyC() { NotifyA(); }
    virtual bool QueryE() const { return true; }
    virtual void NotifyD() {}
    virtual void NotifyE() {}
    virtual void NotifyF() {}
    virtual bool AcceptA(Integer) const { return true; }
    virtual bool AcceptB(Integer) const { return true; }
    virtual void RunWithProgress(bool, Integer, Integer, Integer) {}
    virtual void RunItem(bool, Integer, Integer, Integer) {}
    // Line in this item: Line - 1 and the line and value objects, True. Otherwise
    // Line less this item's line count, no objects, False.
    virtual bool FindLine(Integer& line, TObject*& lineObject, TObject*& dataObject) const;
    virtual bool QueryF(Integer, Byte, Integer) const { return false; }
    // Sorted collections find a key; a plain item finds nothing.
    virtual bool Search(TSortKey key, Integer& index) const;
    virtual void HookA() {}
    virtual void HookB() {}
    virtual void HookC() {}
    virtual void HookD() {}
    virtual Integer GetNumberL(Integer, Integer) const { return 0; }
    virtual void HookE(Integer, Integer, Integer) {}

protected:
    // The target item when it is another lines item: where forwarded calls go.
    TLinesItem* OtherTargetItem() const;

private:
    // The platform's objects have no constness: self-answers hand out a usable pointer.
    TLinesItem* Self() const { return const_cast<TLinesItem*>(this); }
};
