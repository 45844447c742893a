#pragma once

#include "controls/tabs/TabId.h"
#include "platform/classes/Persistent.h"
#include "platform/rtl/Exceptions.h"

#include <memory>

class TBitmap;
class TTabs;

// What a tab strip keeps of one tab beside its entry text: its identity, state
// and glyph. The list that holds it owns it.
class TTabObject : public TPersistent {
    KELVO_CLASS(TTabObject, TPersistent)

    explicit TTabObject(TTabs* owner = nullptr);
    ~TTabObject() override;

    TPersistent* GetOwner() const override;

    // The tab's identity, independent of its position; the strip's TabIndex speaks in ids.
    TTabId Id { -1 };
    // The user cannot delete the tab.
    bool Predefined { true };
    // The two parts of the stored entry text, filled when a resource's tab records
    // are read and written back from there.
    String Caption;
    String SecondText;
    TTabs* Owner { nullptr };

    bool GetEnabled() const { return FEnabled; }
    // A different value repaints the strip.
    void SetEnabled(bool value);
    // Rewrites the tab's entry as its caption, "|" and Text ("|" even for an empty Text).
    void SetHint(const String& text);
    // The tab's own glyph (a private copy of the one given), nullptr for none.
    const TBitmap* GetGlyph() const { return FGlyph.get(); }
    // A bitmap makes ImageIndex -1; nullptr drops the glyph.
    void SetGlyph(const TBitmap* bitmap);
    Integer GetImageIndex() const { return FImageIndex; }
    // Below -1 counts as -1; a different value drops the glyph.
    void SetImageIndex(Integer value);

    // A separator: disabled, with "-" as its second text. It is laid out narrow and not drawn.
    bool IsSeparator() const { return !FEnabled && SecondText == u"-"; }

    // As a resource's tab record has them, without dropping the glyph or repainting.
    void LoadStored(bool enabled, Integer imageIndex, std::unique_ptr<TBitmap> glyph);

private:
    void Repaint() const;

    bool FEnabled { true };
    std::unique_ptr<TBitmap> FGlyph;
    Integer FImageIndex { -1 };
};

// Raised by a strip's change handler to have another tab (by position) selected instead.
class ESetTabError : public Exception {
public:
    ESetTabError(String message, Integer tabPosition) : Exception(std::move(message)), TabPosition(tabPosition) {}
    Integer TabPosition;
};
