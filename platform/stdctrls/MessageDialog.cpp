#include "platform/stdctrls/MessageDialog.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/stdctrls/Buttons.h"
#include "platform/stdctrls/Labels.h"
#include "platform/stdctrls/MessageDialogIcon.h"
#include "platform/ui/Screen.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TMessageDialog, TForm)

namespace {

// The layout, in pixels.
constexpr Integer kMargin = 12;
constexpr Integer kIconTextGap = 12;
// Longer lines wrap at blanks.
constexpr Integer kMaxTextWidth = 420;
constexpr Integer kGapAboveButtons = 16;
constexpr Integer kButtonWidth = 75;
constexpr Integer kButtonHeight = 23;
constexpr Integer kButtonSpacing = 6;
// A caption wider than the button's face widens the button by this much.
constexpr Integer kButtonPadding = 16;
// The caption bar's close box and margins beside the title.
constexpr Integer kTitleExtra = 48;

// As the label draws its text: line breaks kept, "&" shown as it is.
constexpr Cardinal kTextFlags = DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX;

struct TButtonCaption {
    Integer Id;
    const char16_t* Caption;
};

// The platform's own texts of the message-box buttons.
constexpr TButtonCaption kButtonCaptions[] = {
    { IDOK, u"OK" },
    { IDCANCEL, u"Anuluj" },
    { IDABORT, u"Przerwij" },
    { IDRETRY, u"Ponów próbę" },
    { IDIGNORE, u"Ignoruj" },
    { IDYES, u"Tak" },
    { IDNO, u"Nie" },
    { IDTRYAGAIN, u"Spróbuj ponownie" },
    { IDCONTINUE, u"Kontynuuj" },
};

String ButtonCaption(Integer id)
{
    const auto* found = std::ranges::find(kButtonCaptions, id, &TButtonCaption::Id);
    return found == std::end(kButtonCaptions) ? String() : String(found->Caption);
}

// An empty text still measures one line high.
TSize TextExtent(const TFont& font, const String& text, Integer maxWidth, Cardinal flags)
{
    TCanvas canvas;
    canvas.Font().Assign(&font);
    const String measured = text.empty() ? String(u" ") : text;
    TRect rect = Rect(0, 0, maxWidth, 0);
    DrawTextW(canvas, measured.c_str(), static_cast<Integer>(measured.size()), rect, flags | DT_CALCRECT);
    return { rect.Width(), rect.Height() };
}

// What Esc and the close request answer: Cancel, or OK in a box of OK alone; 0 for none.
Integer EscapeAnswer(const std::vector<Integer>& buttons)
{
    if (std::ranges::find(buttons, IDCANCEL) != buttons.end()) return IDCANCEL;
    return buttons == std::vector<Integer> { IDOK } ? IDOK : 0;
}

// Where an extent of Size starts centred on Middle, kept inside Low .. High.
Integer CentredWithin(Integer middle, Integer size, Integer low, Integer high)
{
    return std::max(low, std::min(middle - size / 2, high - size));
}

} // namespace

TMessageDialog::TMessageDialog(const TMessageBoxRequest& request) : TForm(nullptr)
{
    SetBorderStyle(bsDialog);
    SetCaption(request.Caption);
    const Cardinal icon = request.Flags & MB_ICONMASK;
    if (icon == MB_ICONERROR || icon == MB_ICONQUESTION || icon == MB_ICONWARNING || icon == MB_ICONINFORMATION) {
        FIcon = new TMessageDialogIcon(this);
        FIcon->SetKind(icon);
        FIcon->SetParent(this);
    }
    FText = new TLabel(this);
    FText->SetAutoSize(false);
    FText->SetWordWrap(true);
    FText->SetShowAccelChar(false);
    FText->SetCaption(request.Text);
    FText->SetParent(this);
    AddButtons(request.Flags);
    Arrange();
    PlaceOnScreen();
}

void TMessageDialog::AddButtons(Cardinal flags)
{
    const std::vector<Integer> ids = MessageBoxButtons(flags);
    const Integer defaultId = MessageBoxDefaultButton(flags);
    FEscapeAnswer = EscapeAnswer(ids);
    for (Integer id : ids) {
        auto* button = new TButton(this);
        button->SetCaption(ButtonCaption(id));
        button->ModalResult = id;
        button->SetCancel(id == FEscapeAnswer);
        button->SetParent(this);
        FButtons.push_back(button);
        if (id == defaultId) {
            button->SetDefault(true);
            SetActiveControl(button);
        }
    }
}

void TMessageDialog::Arrange()
{
    constexpr Integer iconSize = TMessageDialogIcon::Size;
    const TSize text = TextExtent(FText->GetFont(), FText->GetCaption(), kMaxTextWidth, kTextFlags);
    const Integer textLeft = FIcon ? kMargin + iconSize + kIconTextGap : kMargin;
    Integer textTop = kMargin;
    Integer contentBottom = kMargin + text.cy;
    if (FIcon) {
        FIcon->SetBounds(kMargin, kMargin, iconSize, iconSize);
        // A text lower than the icon stands beside its middle.
        if (text.cy < iconSize) textTop += (iconSize - text.cy) / 2;
        contentBottom = std::max(textTop + text.cy, kMargin + iconSize);
    }
    FText->SetBounds(textLeft, textTop, text.cx, text.cy);

    std::vector<Integer> widths;
    Integer rowWidth = 0;
    for (TButton* button : FButtons) {
        const Integer captionWidth = TextExtent(button->GetFont(), button->GetCaption(), 0, DT_SINGLELINE).cx;
        widths.push_back(std::max(kButtonWidth, captionWidth + kButtonPadding));
        rowWidth += widths.back() + (rowWidth > 0 ? kButtonSpacing : 0);
    }
    const Integer titleWidth = TextExtent(GetFont(), GetCaption(), 0, DT_SINGLELINE | DT_NOPREFIX).cx + kTitleExtra;
    const Integer clientWidth = std::max({ textLeft + text.cx + kMargin, rowWidth + 2 * kMargin, titleWidth });
    const Integer buttonsTop = contentBottom + kGapAboveButtons;
    // The row stands in the middle.
    Integer left = (clientWidth - rowWidth) / 2;
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        FButtons[i]->SetBounds(left, buttonsTop, widths[i], kButtonHeight);
        left += widths[i] + kButtonSpacing;
    }
    const Integer clientHeight = buttonsTop + kButtonHeight + kMargin;
    // The frame is known once the window is made.
    HandleNeeded();
    SetBounds(GetLeft(), GetTop(), clientWidth + GetWidth() - ClientWidth(), clientHeight + GetHeight() - ClientHeight());
}

void TMessageDialog::PlaceOnScreen()
{
    if (!Screen) return;
    // Over the form the person works in; on the screen's middle without one.
    const TCustomForm* active = Screen->ActiveForm();
    const TRect primary = Screen->PrimaryMonitor().WorkareaRect();
    const TRect over = active && active != this && active->GetVisible() ? active->GetBoundsRect() : primary;
    const TPoint middle { over.Left + over.Width() / 2, over.Top + over.Height() / 2 };
    const TRect monitor = Screen->MonitorFromPoint(middle).WorkareaRect();
    SetBounds(CentredWithin(middle.X, GetWidth(), monitor.Left, monitor.Right),
        CentredWithin(middle.Y, GetHeight(), monitor.Top, monitor.Bottom), GetWidth(), GetHeight());
}

TButton* TMessageDialog::ButtonOf(Integer id) const
{
    const auto found = std::ranges::find(FButtons, id, [](const TButton* button) { return button->ModalResult; });
    return found == FButtons.end() ? nullptr : *found;
}

bool TMessageDialog::CloseQuery()
{
    if (GetModalResult() == mrCancel && !ButtonOf(IDCANCEL)) {
        if (FEscapeAnswer == 0) return false;
        SetModalResult(FEscapeAnswer);
    }
    return inherited::CloseQuery();
}

Integer TMessageDialog::Execute()
{
    const TModalResult result = ShowModal();
    return ButtonOf(result) ? result : FEscapeAnswer;
}

Integer ShowMessageDialog(const TMessageBoxRequest& request)
{
    if (MessageBoxButtons(request.Flags).empty()) return 0;
    if (!Screen) return PrintMessageBox(request);
    TMessageDialog dialog(request);
    return dialog.Execute();
}
