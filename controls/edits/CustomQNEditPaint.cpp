// The edit's look while it does not have the focus: its value as text, glyph
// and text, or the drawing of a lookup item.
#include "controls/edits/CustomQNEdit.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/Math.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Painting.h"
#include "tools/drawing/ListItemDrawing.h"
#include "tools/pick/LookUpSource.h"

namespace {

// What each display style draws: the glyph (or picture), the text, or both.
struct TStyleParts {
    bool Glyph;
    bool Text;
};

constexpr TStyleParts kStyleParts[] = {
    { false, true }, // dsCaption
    { true, false }, // dsGlyph
    { true, true },  // dsCaptionGlyph
    { false, true }, // dsIdStr
    { true, true },  // dsIdStrGlyph
    { false, true }, // dsId
    { true, true },  // dsIdGlyph
    { true, false }, // dsPicture
    { true, true },  // dsCaptionPicture
    { true, true },  // dsIdStrPicture
    { true, true },  // dsIdPicture
};

// DrawItemGlyphAndText's alignment of each TAlignment.
constexpr Integer kItemAlignments[] = { ItemAlignLeft, ItemAlignRight, ItemAlignCenter };

} // namespace

void TCustomQNEdit::WMPaint(TMessage& message)
{
    if (Focused()) {
        // The borderless frame band follows the colour the client is painted in.
        PaintedColor = GetColor();
        DispatchInherited(inherited::MessageMap(), message);
        return;
    }
    PAINTSTRUCT paint;
    const HWND handle = GetHandle();
    if (TCanvas* dc = BeginPaint(handle, paint)) PaintUnfocused(*dc);
    EndPaint(handle, paint);
}

void TCustomQNEdit::PaintUnfocused(TCanvas& canvas)
{
    TOwnerDrawState state;
    if (!GetEnabled()) state.Include(odDisabled);
    const TRect client = GetClientRect();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(GetColor());
    PaintedColor = GetColor();
    canvas.Font().Assign(&GetFont());
    canvas.FillRect(client);

    TLookUpSource* lookUp = GetLookUp();
    if (FNormal.NormalState && lookUp && lookUp->DrawStyle() == ldsLookUpDraw) {
        const Integer id = GetLookUpId();
        if (id > -1) {
            lookUp->DrawItemOf(this, canvas, FDisplayStyle, id, 0, client, FAlignment, state, PictureWidth);
            return;
        }
    }
    const TStyleParts parts = kStyleParts[FDisplayStyle];
    const Integer indent = static_cast<Integer>(Trunc(GetFont().GetSize() / 5.0)) + 1;
    const TBitmap* glyph = parts.Glyph ? GetGlyph() : nullptr;
    const String text = parts.Text ? GetValueText() : String();
    DrawItemGlyphAndText(canvas, indent, client, glyph, text, kItemAlignments[FAlignment], ItemStateBits(state), 0, 0);
}
