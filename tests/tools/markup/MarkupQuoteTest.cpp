#include "tools/markup/MarkupQuote.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/DrawText.h"
#include "tools/markup/MarkupEngine.h"
#include "tools/markup/MarkupLinks.h"
#include "tools/markup/MarkupPlainText.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Random values made of the characters the mark-up reads, and a few others.
std::vector<String> RandomValues()
{
    const String alphabet = u"!!!\u00A4\u00A4BbLlCG25 a&|";
    std::mt19937 random(32);
    std::vector<String> values = { u"", u"!", u"\u00A4", u"12 \u00A4", u"!!", u"!\u00A4", u"\u00A4\u00A4" };
    for (int round = 0; round < 3000; ++round) {
        String value;
        const int length = int(random() % 16);
        for (int i = 0; i < length; ++i) value += alphabet[random() % alphabet.size()];
        values.push_back(value);
    }
    return values;
}

// The value drawn: the texts of its runs joined.
String DrawnText(StringView text)
{
    TCanvas canvas;
    canvas.Font().SetName(u"Arial");
    TCanvasRecorder recorder(canvas);
    TRect rect = Rect(0, 0, 100000, 1000);
    DrawMarkupText(canvas, text, rect, 1.0, DT_NOPREFIX, MarkupAlignLeft);
    String drawn;
    for (const TCanvasRecord& run : recorder.Of(TCanvasOperation::TextOut)) drawn += run.Text;
    return drawn;
}

} // namespace

TEST(QuoteMarkup, EscapesEveryMarkAndArgumentEnd)
{
    EXPECT_EQ(QuoteMarkup(u"12 \u00A4"), u"12 !\u00A4");
    EXPECT_EQ(QuoteMarkup(u"!Bx!b"), u"!!Bx!!b");
    EXPECT_EQ(QuoteMarkup(u"plain"), u"plain");
}

// Quoted, a value comes back whole from the plain-text form, the link removal and
// the engine, also inside a marked-up text.
TEST(QuoteMarkup, AValueSurvivesEveryReaderOfMarkup)
{
    for (const String& value : RandomValues()) {
        const String quoted = QuoteMarkup(value);
        SCOPED_TRACE(testing::PrintToString(value));
        EXPECT_EQ(MarkupToPlainText(quoted, false), value);
        EXPECT_EQ(MarkupToPlainText(u"!B" + quoted + u"!b \u00A4x\u00A4", false), value + u" ");
        EXPECT_EQ(StripLinkMarkup(quoted), quoted);
        EXPECT_EQ(DrawnText(quoted), value);
    }
}
