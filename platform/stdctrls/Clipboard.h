#pragma once

#include "platform/rtl/Types.h"

#include <optional>

// Clipboard formats.
constexpr Word CF_TEXT = 1;
constexpr Word CF_BITMAP = 2;
constexpr Word CF_OEMTEXT = 7;
constexpr Word CF_UNICODETEXT = 13;

// The program's clipboard. Headless it keeps what was put on it in memory; a
// display backend can take the store over below the same interface. Text put on
// it is offered in every text format, as the platform converts between them.
class TClipboard {
public:
    TClipboard() = default;
    TClipboard(const TClipboard&) = delete;
    TClipboard& operator=(const TClipboard&) = delete;

    // Open and Close nest; the store is only read and written between them, and
    // the text functions open it themselves for their call.
    void Open();
    void Close();
    bool IsOpen() const { return FOpenCount > 0; }

    // Empties the clipboard.
    void Clear();
    bool HasFormat(Word format) const;

    // An empty text while no text is on the clipboard.
    String GetAsText() const;
    // Replaces whatever was on the clipboard with the text.
    void SetAsText(const String& value);

private:
    Integer FOpenCount { 0 };
    std::optional<String> FText;
};

// The program-wide clipboard, made at first use.
TClipboard& Clipboard();
