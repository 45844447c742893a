#pragma once

#include "objects/SortedCollection.h"
#include "platform/classes/Component.h"
#include "platform/rtl/Types.h"
#include "tools/text/Histories.h"

#include <functional>
#include <memory>

class TObjectStream;

// Compares two keys for one sort key; Result comes in as the answer so far.
using TCompareEvent = std::function<void(TSortKey key1, TSortKey key2, Integer compareKey, Integer& result)>;
using TCompareKeyChangeEvent = std::function<void(TObject* sender, Integer newCompareKey)>;
// Lets the user pick a key: the handler's value is applied.
using TCompareKeyEditEvent = std::function<void(TObject* sender, Integer& compareKey)>;
// ChangeType: 1 the row mask, 2 the column mask, 3 first-line-only changed.
using TFormatChangeEvent =
    std::function<void(TObject* sender, bool newFirstLineOnly, Integer newRowMask, Int64 newColMask, Byte changeType)>;
// Lets the user edit the format: the handler's values are applied.
using TFormatEditEvent = std::function<void(TObject* sender, bool& firstLineOnly, Integer& rowMask, Int64& colMask)>;

// The current sort key of a list and the format options of its output. Two keys
// are compared through OnCompare; with the history on, the keys chosen before act
// as tie-breakers, newest first. Serves a compare-object sorted collection as its
// compare object. Publishes CompareHistory, CompareKey and the five events, so it
// can stand in a form resource.
class TCompare : public TComponent, public ICompareKeys {
    KELVO_CLASS(TCompare, TComponent)

    explicit TCompare(TComponent* owner);
    ~TCompare() override;

    Integer GetCompareKey() const { return FCompareKey; }
    // A new key >= 0 goes into the history (when it is on) and is announced by
    // OnCompareKeyChange; a negative key is only stored. Screen shows the wait
    // cursor meanwhile.
    virtual void SetCompareKey(Integer value);
    bool GetCompareHistory() const { return FCompareHistory; }
    // Switching it off frees the history.
    void SetCompareHistory(bool value);
    // The keys chosen so far, newest first; nullptr until the first one.
    const TIntHistory* GetHistory() const { return FHistory.get(); }

    bool GetFirstLineOnly() const { return FFirstLineOnly; }
    virtual void SetFirstLineOnly(bool value);
    Integer GetRowMask() const { return FRowMask; }
    virtual void SetRowMask(Integer value);
    Int64 GetColMask() const { return FColMask; }
    virtual void SetColMask(Int64 value);

    // The key's text: none here; descendants that name their keys override these.
    virtual void GetKeyText(String& text) const { text.clear(); }
    virtual void SetKeyText(Integer) {}
    virtual bool HasKeyText() const;
    virtual void GetStoredKeyText(String& text) const { GetKeyText(text); }
    virtual void KeyTextHook() {}
    // A stored text that differs from the current one.
    virtual bool KeyTextChanged() const;

    // -1 without OnCompare; otherwise the handler's answer for the current key, or
    // with a history the first non-zero answer for its keys, newest first.
    Integer CompareKeys(TSortKey key1, TSortKey key2) override;
    virtual void EditCompareKey();
    virtual void EditFormat();
    // The key alone, as an Integer; reading bypasses the history and the event.
    virtual void ReadCompareKey(TObjectStream& reader);
    virtual void WriteCompareKey(TObjectStream& writer);
    virtual void ResetCompareKey() { FCompareKey = 0; }
    virtual void FormatChanged(Byte changeType);

    TCompareEvent OnCompare;
    TCompareKeyChangeEvent OnCompareKeyChange;
    TCompareKeyEditEvent OnCompareKeyEdit;
    TFormatChangeEvent OnFormatChange;
    TFormatEditEvent OnFormatEdit;
    // The root methods the events were bound to by a form resource.
    String OnCompareMethod;
    String OnCompareKeyChangeMethod;
    String OnCompareKeyEditMethod;
    String OnFormatChangeMethod;
    String OnFormatEditMethod;

private:
    bool FCompareHistory { true };
    Integer FCompareKey { 0 };
    bool FFirstLineOnly { false };
    Integer FRowMask { 0 };
    Int64 FColMask { 0 };
    std::unique_ptr<TIntHistory> FHistory;
};

// The change types that OnFormatChange reports.
constexpr Byte fcRowMask = 1;
constexpr Byte fcColMask = 2;
constexpr Byte fcFirstLineOnly = 3;
