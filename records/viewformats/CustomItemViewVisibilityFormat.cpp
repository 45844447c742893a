/*
 * Keeps the set of outputs a visibility format shows its object in, and publishes one boolean
 * switch per output for the property system. Every setter builds new bits and hands them to
 * SetVisibility. SetVisibility runs them through ApplyVisibilityRule and stores only a changed
 * result. It then marks the displayed fields changed and walks the format tree to tell each
 * visible format. The switches are never stored themselves; the classes that publish them store
 * Visibility whole.
 */
#include "records/viewformats/CustomItemViewVisibilityFormat.h"

#include "platform/classes/PublishedProperties.h"
#include "records/fields/DisplayedFieldsGeneration.h"

namespace {

// Each output is one bit of a Word, shifted by the output's number, so output 2 gives 4.
constexpr Word Bit(TDisplayDevice output) { return static_cast<Word>(1u << output); }
constexpr Word AllBit = Bit(iv_All);
constexpr Word NoBit = Bit(iv_No);

// The hook of every format below that shows its object in its own output.
void TellVisibilityChanged(TCustomItemViewFormat& format)
{
    // A format is told only when it is visible in its own resolved output, but its children are
    // walked either way, so a hidden format does not stop the walk below it.
    if (format.IsVisible(format.GetDisplayDevice())) format.VisibilityChanged();
    format.ForEachChildFormat(TellVisibilityChanged);
}

TPropertyInfo Switch(String name, bool (*get)(const TCustomItemViewVisibilityFormat&),
    void (*set)(TCustomItemViewVisibilityFormat&, bool))
{
    TPropertyInfo info;
    info.Name = std::move(name);
    info.Kind = TPropertyKind::pkBoolean;
    // Booleans travel as ordinals: true reads as 1, and any non-zero ordinal sets true.
    info.GetOrdinal = [get](const TPersistent& p) -> Int64 {
        return get(static_cast<const TCustomItemViewVisibilityFormat&>(p)) ? 1 : 0;
    };
    info.SetOrdinal = [set](TPersistent& p, Int64 v) { set(static_cast<TCustomItemViewVisibilityFormat&>(p), v != 0); };
    // The whole set is stored as Visibility by the classes that publish it.
    return info.StoredWhen([](const TPersistent&) { return false; });
}

template <TDisplayDevice Output>
TPropertyInfo OutputSwitch(String name)
{
    return Switch(std::move(name), [](const TCustomItemViewVisibilityFormat& f) { return f.GetIVOutput(Output); },
        [](TCustomItemViewVisibilityFormat& f, bool v) { f.SetIVOutput(Output, v); });
}

const TPublishedProperties& VisibilityFormatProperties()
{
    static const TPublishedProperties properties { {
        Switch(u"IVAll", [](const TCustomItemViewVisibilityFormat& f) { return f.GetIVAll(); },
            [](TCustomItemViewVisibilityFormat& f, bool v) { f.SetIVAll(v); }),
        Switch(u"IVNo", [](const TCustomItemViewVisibilityFormat& f) { return f.GetIVNo(); },
            [](TCustomItemViewVisibilityFormat& f, bool v) { f.SetIVNo(v); }),
        OutputSwitch<iv_Screen>(u"IVScreen"),
        OutputSwitch<iv_Printer>(u"IVPrinter"),
        OutputSwitch<iv_File>(u"IVFile"),
        OutputSwitch<iv_Excel>(u"IVExcel"),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_STREAMABLE_WITH_PROPERTIES(
    TCustomItemViewVisibilityFormat, TCustomItemViewFormat, VisibilityFormatProperties)

void TCustomItemViewVisibilityFormat::SetVisibility(TVisibility value)
{
    // The rule also sees the old bits, so the stored result may differ from Value. Comparing with
    // the current bits keeps a change that has no effect from notifying the tree.
    const Word stored = ApplyVisibilityRule(VisibilityBits(), static_cast<Word>(value.Bits()));
    if (stored == VisibilityBits()) return;
    FVisibility = TVisibility::FromBits(stored);
    DisplayedFieldsChanged();
    TellVisibilityChanged(*this);
}

bool TCustomItemViewVisibilityFormat::GetIVOutput(TDisplayDevice output) const
{
    // Under All every output reads true, even one whose own bit is clear.
    return FVisibility.Contains(iv_All) || FVisibility.Contains(output);
}

void TCustomItemViewVisibilityFormat::SetIVAll(bool value)
{
    if (IsReadOnly()) return;
    // Turning All on ticks every output and clears No. Turning it off clears only the All bit, so
    // the outputs that were ticked stay ticked.
    ChangeVisibility(value ? static_cast<Word>((VisibilityBits() | AllOutputsBits) & ~NoBit)
                           : static_cast<Word>(VisibilityBits() & ~AllBit));
}

void TCustomItemViewVisibilityFormat::SetIVNo(bool value)
{
    if (IsReadOnly()) return;
    ChangeVisibility(value ? static_cast<Word>((VisibilityBits() | NoBit) & ~AllOutputsBits)
                           : static_cast<Word>(VisibilityBits() & ~NoBit));
}

void TCustomItemViewVisibilityFormat::SetIVOutput(TDisplayDevice output, bool value)
{
    if (IsReadOnly()) return;
    // Ticking an output clears No. Unticking it also clears All, since All would otherwise keep
    // GetIVOutput true for that output.
    ChangeVisibility(value ? static_cast<Word>((VisibilityBits() | Bit(output)) & ~NoBit)
                           : static_cast<Word>(VisibilityBits() & ~(Bit(output) | AllBit)));
}

void TCustomItemViewVisibilityFormat::SetVisibleInCurrentDevice(bool visible)
{
    // Acts on the output GetDisplayDevice resolves, which is inherited from a format above when
    // this one stores iv_No.
    SetIVOutput(GetDisplayDevice(), visible);
}

bool TCustomItemViewVisibilityFormat::IsVisible(TDisplayDevice output) const
{
    return GetVisible() && TestVisibility(VisibilityBits(), output);
}

void TCustomItemViewVisibilityFormat::CopyTo(TStreamableObject*& dest) const
{
    inherited::CopyTo(dest);
    // The base copy runs first, so Dest already is of this class. Visibility goes straight into
    // the field, passing by the rule and the notifications.
    static_cast<TCustomItemViewVisibilityFormat&>(*dest).FVisibility = FVisibility;
}
