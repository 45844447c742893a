/*
 * Publishes the lookup list's properties, registers both classes, and runs the list's life: its
 * base items, its property setters and its window. The base shows no items of its own; when
 * AddEditItem is on, every index answers with the edit entry. A list read from a resource sets
 * FFormPlaced in Loaded, and a designed one sets it in CreateParams; CreateParams reads the flag
 * before the window exists, so it must be settled by then. Without it, the window is a top-most
 * pop-up. CreateWnd lays the cells out, registers the pop-up with TLookUpPopupState and places it,
 * and CloseList later closes it through that same state.
 */
#include "records/lookups/LookUpList.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/graphics/Bitmap.h"
#include "platform/os/Sound.h"
#include "platform/os/StringTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/Screen.h"
#include "records/lookups/LookUpDisplayStyles.h"
#include "records/lookups/LookUpListPopups.h"
#include "records/lookups/LookUpProperties.h"
#include "records/lookups/SharedGlyphImages.h"
#include "tools/numbers/NoValues.h"
#include "tools/startup/ToolsUnit.h"

String LookUpListItemPrefix;

namespace {

// String resource ids that LoadStr reads for the edit entry's caption and hint.
constexpr Integer kEditEntryCaption = 3495;
constexpr Integer kEditEntryHint = 3494;
// The edit entry's glyph in the shared glyph list.

const TPublishedProperties& CustomLookUpListProperties()
{
    // Built once, on the first call, and kept from then on; properties are published in the order
    // they are pushed.
    static const TPublishedProperties properties = [] {
        using L = TCustomLookUpList;
        TPublishedProperties all;
        auto& list = all.Properties;
        list.push_back(Property(u"LookUpReturnStr", &L::LookUpReturnStr)
                           .WithNames({ u"rsCaption", u"rsHint", u"rsId", u"rsIdStr", u"rsNo" })
                           .WithDefault(rsCaption));
        // The shared appearance properties sit between LookUpReturnStr and Alignment in that
        // order.
        for (TPropertyInfo& info : ControlAppearanceProperties()) list.push_back(std::move(info));
        list.push_back(Property(u"Alignment", &L::GetAlignment, &L::SetAlignment)
                           .WithNames({ u"taLeftJustify", u"taRightJustify", u"taCenter" })
                           .WithDefault(taLeftJustify));
        PublishControlProperties(list, { u"Align" });
        list.push_back(Property(u"DisplayStyle", &L::GetDisplayStyle, &L::SetDisplayStyle)
                           .WithNames(DisplayStyleNames())
                           .WithDefault(dsCaptionGlyph));
        list.push_back(Property(u"Columns", &L::GetColumns, &L::SetColumns).WithDefault(0));
        // The list shows its lookup's edit entry: a form may name it, but it is the lookup's to store.
        list.push_back(Property(u"AddEditItem", &L::GetAddEditItem, &L::SetAddEditItem)
                           .StoredWhen([](const TPersistent&) { return false; }));
        list.push_back(Property(u"AutoSizeList", &L::GetAutoSizeList, &L::SetAutoSizeList).WithDefault(1));
        list.push_back(Property(u"Style", &L::GetStyle, &L::SetStyle)
                           .WithNames({ u"lsDefault", u"lsStandsrd", u"lsEnhanced", u"lsFlat" })
                           .WithDefault(lsDefault));
        list.push_back(Property(u"BorderStyle", &L::GetBorderStyle, &L::SetBorderStyle)
                           .WithNames({ u"bsNone", u"bsSingle", u"bsEveryItem" })
                           .WithDefault(static_cast<Int64>(TLookUpListBorderStyle::bsSingle)));
        list.push_back(TypedEventProperty(u"OnSetText", &L::OnSetText, &L::OnSetTextMethod));
        list.push_back(Property(u"PictureWidth", &L::PictureWidth).WithDefault(0));
        list.push_back(Property(u"ItemHeight", &L::GetItemHeight, &L::SetItemHeight).WithDefault(0));
        list.push_back(TypedEventProperty(u"OnDrawItem", &L::OnDrawItem, &L::OnDrawItemMethod));
        list.push_back(TypedEventProperty(u"OnMeasureItem", &L::OnMeasureItem, &L::OnMeasureItemMethod));
        list.push_back(Property(u"Active", &L::Active).WithDefault(1));
        return all;
    }();
    return properties;
}

const TPublishedProperties& LookUpListProperties()
{
    // Holds only the LookUp reference; the two empty brace lists leave the other two parts empty.
    static const TPublishedProperties properties { {
        ReferenceProperty(u"LookUp", &TLookUpList::GetLookUp, &TLookUpList::SetLookUp),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomLookUpList, TCustomControl, CustomLookUpListProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TLookUpList, TCustomLookUpList, LookUpListProperties)

const TMessageMap& TCustomLookUpList::MessageMap()
{
    // Chained to the inherited map, so a message not listed here goes to TCustomControl's
    // handlers.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TCustomLookUpList::CMMouseLeave>(CM_MOUSELEAVE),
        On<&TCustomLookUpList::CMFontChanged>(CM_FONTCHANGED),
        On<&TCustomLookUpList::WMNCCalcSize>(WM_NCCALCSIZE),
        On<&TCustomLookUpList::WMNCPaint>(WM_NCPAINT),
        On<&TCustomLookUpList::WMGetDlgCode>(WM_GETDLGCODE),
    } };
    return map;
}

TCustomLookUpList::TCustomLookUpList(TComponent* owner) : TCustomControl(owner)
{
    // Keeps the position and gives a starting size of 100 by 100; CalculateLayout sets the real
    // size when the window is created.
    SetBounds(GetLeft(), GetTop(), 100, 100);
    // Screen can be null; the menu font is taken only when it exists.
    if (Screen) SetFont(&Screen->MenuFont());
}

TCustomLookUpList::~TCustomLookUpList()
{
    // The pop-up state is told before the object goes, so it does not keep naming a freed list.
    if (Application) Application->CancelHint();
    TLookUpPopupState::Forget(this);
}

TCustomLookUpList* TCustomLookUpList::OpenPopup() { return TLookUpPopupState::Open(); }

// --- the base items: only the edit entry, after no items

void TCustomLookUpList::GetItemCaption(Integer, bool, String& text) const
{
    // With no items in the base, any index is the edit entry's cell; without an edit entry the
    // caption is empty.
    text = GetAddEditItem() ? LoadStr(kEditEntryCaption) : String();
}

void TCustomLookUpList::GetItemHint(Integer, String& text) const
{
    text = GetAddEditItem() ? LoadStr(kEditEntryHint) : String();
}

// The base gives every index NoIntValue as its id.
Integer TCustomLookUpList::GetItemId(Integer) const { return NoIntValue; }

TBitmap* TCustomLookUpList::GetItemGlyph(Integer) const
{
    // Every index answers with the edit entry's glyph.
    return EditEntryGlyph();
}

// The picture falls back to the glyph, so an override of GetItemGlyph also changes what is drawn
// here.
TObject* TCustomLookUpList::GetItemPicture(Integer index) const { return GetItemGlyph(index); }

// A cell is enabled exactly when the control is.
bool TCustomLookUpList::IsItemEnabled(Integer) const { return GetEnabled(); }

bool TCustomLookUpList::WindowColors() const
{
    // For example, lsFlat gives true; lsDefault gives true only while ListWindowColors holds;
    // lsStandsrd and lsEnhanced always give false.
    return FStyle == lsFlat || (FStyle == lsDefault && ListWindowColors);
}

// --- properties: a change repaints

namespace {

// Reports whether the field took the new value, so each setter repaints only on a real change, and
// setting the same value twice leaves the window alone.
template <typename V>
bool Change(V& field, V value)
{
    if (field == value) return false;
    field = value;
    return true;
}

} // namespace

void TCustomLookUpList::SetAutoSizeList(bool value) { if (Change(FAutoSizeList, value)) Invalidate(); }
void TCustomLookUpList::SetColumns(Word value) { if (Change(FColumns, value)) Invalidate(); }
void TCustomLookUpList::SetDisplayStyle(TDisplayStyle value) { if (Change(FDisplayStyle, value)) Invalidate(); }
void TCustomLookUpList::SetStyle(TLookUpListStyle value) { if (Change(FStyle, value)) Invalidate(); }
void TCustomLookUpList::SetItemHeight(Integer value) { if (Change(FItemHeight, value)) Invalidate(); }

void TCustomLookUpList::SetBorderStyle(TLookUpListBorderStyle value)
{
    // The border changes the non-client area that WMNCCalcSize works out; only a live window has a
    // frame to recompute, and one without a handle gets the border when it is created.
    if (!Change(FBorderStyle, value)) return;
    if (HandleAllocated()) FrameChanged();
    Invalidate();
}

void TCustomLookUpList::SetAlignment(TAlignment value)
{
    // Unlike the other setters, this one repaints even when the value is unchanged.
    FAlignment = value;
    Invalidate();
}

void TCustomLookUpList::CMFontChanged(TMessage& message)
{
    // The inherited handling runs first, so the new font is in place before the repaint.
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}

// --- life of the window

void TCustomLookUpList::Loaded()
{
    inherited::Loaded();
    // A list streamed from a resource is a child control; this has to happen before the window is
    // created, because CreateParams reads the flag.
    FFormPlaced = true;
}

void TCustomLookUpList::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    // While designing, the list is never a pop-up.
    if (IsDesigning()) FFormPlaced = true;
    if (FFormPlaced) return;
    // The style is replaced, not added to, so the window's child style is dropped; the top-most
    // tool window keeps off the taskbar and stays above other windows.
    params.Style = WS_POPUP;
    params.ExStyle |= WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    params.WindowClass.style = CS_SAVEBITS | CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
}

void TCustomLookUpList::CreateWnd()
{
    inherited::CreateWnd();
    // Placement needs the final size, so layout comes first.
    CalculateLayout();
    // Plays the system's MenuPopup sound alias asynchronously; SND_NODEFAULT plays nothing when
    // the alias is not set, and SND_NOSTOP leaves a sound that is already playing alone.
    PlaySoundW(u"MenuPopup", 0, SND_ALIAS | SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT);
    if (FFormPlaced) return;
    // Registered as the open pop-up before it is placed, so OpenPopup names it from here on.
    TLookUpPopupState::Register(this);
    if (TControl* owner = OwnerControl()) PlaceUnderControl(owner);
    else PlaceAtAnchor();
}

// An owner that is not a control gives nullptr, and CreateWnd then places the list at AnchorRect.
TControl* TCustomLookUpList::OwnerControl() const { return As<TControl>(GetOwner()); }

void TCustomLookUpList::CloseList()
{
    // A form-placed list stays on its form after a pick.
    if (FFormPlaced) return;
    TLookUpPopupState::Close(this);
    // Drops the queued mouse messages of the picking click, so they do not reach the window that
    // lies under the list once it closes.
    TLookUpPopupState::RemovePendingMouseMessages();
}
