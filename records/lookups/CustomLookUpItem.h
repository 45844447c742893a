#pragma once

#include "objects/LinesItem.h"
#include "platform/rtl/Types.h"

class TBitmap;
class TCustomLookUp;

// One choice of a lookup list as the lists see it: the texts, the id and the
// image come from the descendants; the option word and the link to the list that
// holds the item live here. Every setter that really changes a value tells the
// list's clients.
class TCustomLookUpItem : public TLinesItem {
    KELVO_STREAMABLE(TCustomLookUpItem, TLinesItem)

    TCustomLookUpItem() = default;
    // An item still in a list leaves it first.
    ~TCustomLookUpItem() override;

    // A key text for the owner of the list; nothing here reads it.
    String Key;

    virtual void SetBitmap(const TBitmap* bitmap);
    virtual void StoreCaption(const String& text);
    virtual void StoreHint(const String& text);
    virtual void StoreId(Integer id);
    virtual void StoreIdStr(const String& text);
    // Option bit 2, set from the start and read by nothing.
    virtual void SetSpareOption(bool value);
    virtual void SetImageIndex(Integer index);
    virtual Integer GetImageIndex() const { return -1; }
    Integer GetId() const override;
    virtual String GetIdStr() const { return {}; }
    virtual TBitmap* GetGlyph() const;
    virtual TObject* GetPicture() const;
    virtual Int64 GetGlyphId() const;
    virtual Int64 GetPictureId() const;
    virtual bool GetEnabled() const { return (FOptions & OptionEnabled) != 0; }
    virtual bool GetFlagU() const { return false; }
    virtual bool GetFlagV() const { return false; }

    bool GetVisible() const override { return (FOptions & OptionVisible) != 0; }
    void SetVisible(bool value) override;
    bool GetMarked() const override { return (FOptions & OptionMarked) != 0; }
    void SetMarked(bool value) override;
    String GetCaption() const override { return {}; }
    String GetHint() const override { return {}; }
    void SetCaption(const String& text) override;
    void SetHint(const String& text) override;

    // GetCaption, GetHint or GetIdStr without a copy where the item keeps the text
    // as it shows it; otherwise Buffer holds a copy. Sorted lists compare by it.
    enum class TShownText { Caption, Hint, IdStr };
    virtual StringView ShownText(TShownText text, String& buffer) const;

    void SetId(Integer id);
    void SetIdStr(const String& text);
    void SetEnabled(bool value);
    // The owning list's clients hear of a change.
    void NotifyOwner() const;

    // Field N (0-based) of the id string split at "|"; '' past the last one.
    String GetIdStrPart(Integer n) const;
    String GetCaptionPart(Integer n) const;
    // Field N as a number, without message boxes; the no-value when it is none.
    Double GetIdStrPartAsFloat(Integer n) const;
    Integer GetIdStrPartAsInt(Integer n) const;
    // Keeps the id string up to its first "|".
    void CutIdStrAtBar();

    TCustomLookUp* LookUp() const { return FLookUp; }
    // Only the item list sets it, as it takes the item in or lets it go.
    void SetLookUp(TCustomLookUp* value) { FLookUp = value; }
    Word Options() const { return FOptions; }

protected:
    static constexpr Word OptionEnabled = 1;
    static constexpr Word OptionMarked = 2;
    static constexpr Word OptionSpare = 4;
    static constexpr Word OptionVisible = 8;

    void SetOption(Word option, bool value);
    // The owning list hears that a text or the id of the item changed.
    void KeysChanged() const;

private:
    TCustomLookUp* FLookUp { nullptr };
    Word FOptions { OptionEnabled | OptionSpare | OptionVisible };
};
