#pragma once

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"

#include <functional>
#include <vector>

class TStream;

// The platform's list of strings, each with an associated object the list does not own.
// Derived classes store the strings (TStringList, a memo's lines, a list box's items)
// and implement Get, GetCount, Insert, Delete and Clear; everything else is built on those.
class TStrings : public TPersistent {
    KELVO_CLASS(TStrings, TPersistent)

    virtual Integer Add(const String& s);
    virtual Integer AddObject(const String& s, TObject* object);
    void Append(const String& s) { Add(s); }
    // Adds the strings and objects of Strings (also when it is this list).
    virtual void AddStrings(const TStrings* strings);
    // Copies strings, objects, delimiters and separator of another TStrings.
    void Assign(const TPersistent* source) override;

    virtual void Clear() = 0;
    virtual void Delete(Integer index) = 0;
    virtual void Insert(Integer index, const String& s) = 0;
    virtual void InsertObject(Integer index, const String& s, TObject* object);
    virtual void Exchange(Integer index1, Integer index2);
    // Both indexes must lie in 0..Count-1; nothing happens when they are equal.
    virtual void Move(Integer currentIndex, Integer newIndex);

    // Compared as CompareStrings compares (without case, unless a subclass says otherwise).
    virtual Integer IndexOf(StringView s) const;
    Integer IndexOfName(StringView name) const;
    Integer IndexOfObject(const TObject* object) const;

    Integer Count() const { return GetCount(); }
    String Strings(Integer index) const { return Get(index); }
    void SetStrings(Integer index, const String& s) { Put(index, s); }
    TObject* Objects(Integer index) const { return GetObject(index); }
    void SetObjects(Integer index, TObject* object) { PutObject(index, object); }

    // "Name=Value" lines: the part before the first separator, "" when there is none.
    String Names(Integer index) const;
    // The value after "Name=" of the first line with that name, "" when there is none.
    String Values(StringView name) const;
    // Replaces the line's value, adds "Name=Value" when there is no such line, and
    // deletes the line when Value is empty.
    void SetValues(StringView name, const String& value);
    // The part after the first separator, "" when the line has none.
    String ValueFromIndex(Integer index) const;
    void SetValueFromIndex(Integer index, const String& value);

    // Every line followed by CR LF.
    virtual String GetText() const;
    // Splits at CR LF, LF or CR; a final line break adds no empty line.
    virtual void SetText(StringView text);
    // The lines joined by Delimiter; lines holding a blank, the quote or the delimiter
    // are quoted, the quote doubled inside.
    String GetDelimitedText() const;
    // Splits at Delimiter and at blanks outside quotes.
    void SetDelimitedText(StringView text);
    // DelimitedText with "," and """.
    String GetCommaText() const;
    void SetCommaText(StringView text);

    // Nested; the first BeginUpdate announces Changing, the last EndUpdate Changed.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }

    // Text in UTF-8 (written without a byte-order mark). Reading honours a UTF-8 or
    // UTF-16 byte-order mark; text without one that is not valid UTF-8 is read as
    // Windows-1250, the system's ANSI code page.
    void LoadFromFile(StringView fileName);
    void SaveToFile(StringView fileName) const;
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

    WideChar Delimiter { u',' };
    WideChar QuoteChar { u'"' };
    WideChar NameValueSeparator { u'=' };

protected:
    virtual String Get(Integer index) const = 0;
    virtual Integer GetCount() const = 0;
    virtual TObject* GetObject(Integer index) const;
    // The default replaces the line, keeping its object.
    virtual void Put(Integer index, const String& s);
    virtual void PutObject(Integer index, TObject* object);
    // Told when an update begins (true) and ends (false).
    virtual void SetUpdateState(bool updating);
    virtual Integer CompareStrings(StringView s1, StringView s2) const;

    [[noreturn]] static void Error(const String& message);
    [[noreturn]] static void IndexError(Integer index);

private:
    String JoinDelimited(WideChar delimiter, WideChar quote) const;
    void SplitDelimited(StringView text, WideChar delimiter, WideChar quote);

    Integer FUpdateCount { 0 };
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
// < 0, 0 or > 0 as the string at Index1 sorts before, with or after the one at Index2.
using TStringListSortCompare = std::function<Integer(TStringList* list, Integer index1, Integer index2)>;

// Strings kept in an array; optionally sorted, then searched by binary search.
class TStringList : public TStrings {
    KELVO_CLASS(TStringList, TStrings)

    TStringList() = default;
    ~TStringList() override;

    Integer Add(const String& s) override;
    // A sorted list places the string in order; a duplicate is ignored (the index of the
    // string already there is answered and Object stays the caller's), accepted or
    // refused with "String list does not allow duplicates", as Duplicates says.
    Integer AddObject(const String& s, TObject* object) override;
    void Clear() override;
    void Delete(Integer index) override;
    // Not on a sorted list: "Operation not allowed on sorted list".
    void Insert(Integer index, const String& s) override;
    void InsertObject(Integer index, const String& s, TObject* object) override;
    void Exchange(Integer index1, Integer index2) override;
    // Moves string and object together (an owned object is not freed on the way);
    // not on a sorted list.
    void Move(Integer currentIndex, Integer newIndex) override;
    Integer IndexOf(StringView s) const override;

    // Binary search of a sorted list: true when S is there; Index is where it is or
    // where it would be inserted.
    bool Find(StringView s, Integer& index) const;
    void Sort();
    void CustomSort(const TStringListSortCompare& compare);

    bool GetSorted() const { return FSorted; }
    void SetSorted(bool value);
    bool GetCaseSensitive() const { return FCaseSensitive; }
    // Re-sorts a sorted list under the new rule.
    void SetCaseSensitive(bool value);

    TDuplicates Duplicates { TDuplicates::dupIgnore };
    // When set, the list frees the objects of the strings it deletes and of itself.
    bool OwnsObjects { false };
    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    String Get(Integer index) const override;
    Integer GetCount() const override { return static_cast<Integer>(FItems.size()); }
    TObject* GetObject(Integer index) const override;
    // Not on a sorted list: "Operation not allowed on sorted list".
    void Put(Integer index, const String& s) override;
    void PutObject(Integer index, TObject* object) override;
    void SetUpdateState(bool updating) override;
    Integer CompareStrings(StringView s1, StringView s2) const override;

    virtual void Changed();
    virtual void Changing();

private:
    struct TItem {
        String Text;
        TObject* Object;
    };

    void CheckIndex(Integer index) const;
    void InsertItem(Integer index, const String& s, TObject* object);
    void SortItems(const TStringListSortCompare& compare);
    void FreeObjects();

    std::vector<TItem> FItems;
    bool FSorted { false };
    bool FCaseSensitive { false };
};
