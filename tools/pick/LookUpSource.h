#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/OwnerDraw.h"
#include "tools/pick/DisplayStyle.h"
#include "tools/pick/PickEvents.h"

class ILookUpClient;
class TBitmap;
class TCanvas;
class TComponent;
class TWinControl;

// Whether controls draw a list's items themselves or let the list measure and draw them.
enum TLookUpDrawStyle { ldsStandard, ldsLookUpDraw };

// What an entry control asks of the lookup list whose items it shows and pulls
// down. The lookup lists implement it; a control works without one.
class TLookUpSource {
public:
    // The id of the item that matches Text; NoValue when none does.
    virtual Integer IdOfCaption(const String& text) const = 0;
    virtual Integer IdOfHint(const String& text) const = 0;
    virtual Integer IdOfIdStr(const String& text) const = 0;
    // Text read as an integer with message boxes off: -1 for a text that is no
    // number, NoValue when no item has that id.
    virtual Integer IdOfIdText(const String& text) const = 0;

    // The glyph and the picture of the item of Id; nullptr when it has none or
    // there is no such item.
    virtual TBitmap* GlyphOf(Integer id) const = 0;
    virtual TBitmap* PictureOf(Integer id) const = 0;

    // Opens the pop-up list for Control; a pick comes back through OnSetText as
    // the item's text that ReturnStr names.
    virtual void PopupFor(TWinControl* control, TReturnStr returnStr, const TSetTextEvent& onSetText,
        const String& text, Integer options) = 0;
    // Draws the item of Id into Rect of Control's canvas.
    virtual void DrawItemOf(TWinControl* control, TCanvas& canvas, TDisplayStyle style, Integer id, Integer level,
        const TRect& rect, TAlignment alignment, TOwnerDrawState state, Integer pictureWidth) = 0;
    virtual TLookUpDrawStyle DrawStyle() const = 0;

    // The items by position, for the fields whose value names one; -1 when none matches.
    virtual Integer GetCount() const = 0;
    virtual Integer IndexOfCaption(const String& text) const = 0;
    virtual Integer IndexOfHint(const String& text) const = 0;
    virtual Integer IndexOfIdStr(const String& text) const = 0;
    virtual Integer IndexOfId(Integer id) const = 0;
    virtual String ItemCaption(Integer index) const = 0;
    virtual String ItemIdStr(Integer index) const = 0;
    virtual Int64 ItemId(Integer index) const = 0;
    virtual TBitmap* ItemGlyph(Integer index) const = 0;
    virtual TBitmap* ItemPicture(Integer index) const = 0;
    virtual Int64 ItemGlyphId(Integer index) const = 0;
    virtual Int64 ItemPictureId(Integer index) const = 0;

    // Component hears through Client of every change of the items, and of the
    // list's end, until it leaves. A source without clients tells nobody.
    virtual void JoinClients(TComponent* /*component*/, ILookUpClient* /*client*/) {}
    virtual void LeaveClients(TComponent* /*component*/) {}

protected:
    ~TLookUpSource() = default;
};
