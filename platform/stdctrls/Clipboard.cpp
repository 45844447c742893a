#include "platform/stdctrls/Clipboard.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr Word kTextFormats[] = { CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT };

// Open for the length of one call, closed again also when that call throws.
class TOpenedClipboard {
public:
    explicit TOpenedClipboard(TClipboard& clipboard) : FClipboard(clipboard) { FClipboard.Open(); }
    ~TOpenedClipboard() { FClipboard.Close(); }
    TOpenedClipboard(const TOpenedClipboard&) = delete;
    TOpenedClipboard& operator=(const TOpenedClipboard&) = delete;

private:
    TClipboard& FClipboard;
};

} // namespace

void TClipboard::Open() { ++FOpenCount; }

void TClipboard::Close()
{
    // An unmatched Close is harmless, as on the platform.
    if (FOpenCount > 0) --FOpenCount;
}

void TClipboard::Clear()
{
    TOpenedClipboard opened(*this);
    FText.reset();
}

bool TClipboard::HasFormat(Word format) const
{
    return FText.has_value() && std::ranges::find(kTextFormats, format) != std::end(kTextFormats);
}

String TClipboard::GetAsText() const
{
    if (!FText) return {};
    // The platform's text formats end at the first null character.
    return FText->substr(0, FText->find(u'\0'));
}

void TClipboard::SetAsText(const String& value)
{
    TOpenedClipboard opened(*this);
    FText = value;
}

TClipboard& Clipboard()
{
    static TClipboard clipboard;
    return clipboard;
}
