#include "platform/graphics/BidiText.h"

#include <unicode/ubidi.h>

#include <memory>
#include <numeric>
#include <utility>

namespace {

struct TBidiDeleter {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

bool IsHighSurrogate(WideChar c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

// The visual map reverses the units of a surrogate pair in a right-to-left run;
// the reordered text keeps them in order, and so must the map.
void KeepPairsInOrder(const String& text, std::vector<std::size_t>& logical)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (IsHighSurrogate(text[i]) && logical[i] == logical[i + 1] + 1) std::swap(logical[i], logical[i + 1]);
}

// Without ICU's answer the line is shown as it is, rather than not at all.
TVisualText AsItIs(StringView line)
{
    TVisualText shown { String(line), std::vector<std::size_t>(line.size()) };
    std::iota(shown.Logical.begin(), shown.Logical.end(), std::size_t { 0 });
    return shown;
}

} // namespace

TVisualText RightToLeftVisualOrder(StringView line, bool mirror)
{
    if (line.empty()) return {};
    const auto length = static_cast<int32_t>(line.size());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, TBidiDeleter> bidi { ubidi_openSized(length, 0, &status) };
    if (U_FAILURE(status)) return AsItIs(line);
    ubidi_setPara(bidi.get(), line.data(), length, UBIDI_RTL, nullptr, &status);
    if (U_FAILURE(status)) return AsItIs(line);

    TVisualText shown;
    shown.Text.resize(line.size());
    const int32_t written = ubidi_writeReordered(bidi.get(), shown.Text.data(), length,
        mirror ? UBIDI_DO_MIRRORING : 0, &status);
    std::vector<int32_t> map(line.size());
    ubidi_getVisualMap(bidi.get(), map.data(), &status);
    if (U_FAILURE(status) || written != length) return AsItIs(line);
    shown.Logical.assign(map.begin(), map.end());
    KeepPairsInOrder(shown.Text, shown.Logical);
    return shown;
}
