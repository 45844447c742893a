/*
 * Tests ExpandFieldHintText, which turns a text "@$" followed by a live object number into that
 * field's current hint. Hot-key ampersands are removed from the result. Any other text comes back
 * only with its ampersands removed. A number belonging to a destroyed field, a non-field object,
 * or a field whose hint throws leaves the text as written. The last test checks that the record
 * units install the resolver into HintTextHook and remove it again.
 */
#include "records/fields/FieldHintResolver.h"

#include "platform/classes/LiveObjects.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "records/RecordUnits.h"
#include "tests/records/RecordFixture.h"
#include "tools/text/TextHook.h"

#include <memory>

namespace {

// Building its hint fails.
class TFailingHintField : public TTestValueField {
    KELVO_CLASS(TFailingHintField, TTestValueField)
    explicit TFailingHintField(TComponent* owner) : TTestValueField(owner) {}
    String GetHint() const override { throw EConvertError(u"no hint"); }
};

// Any object that stands for itself by number, but no field.
class TNumberedObject : public TObject {
public:
    // Registers the object under a live number, like a field, without being a TCustomQNField.
    TLiveObjectEntry Entry { this };
};

} // namespace

KELVO_DEFINE_CLASS(TFailingHintField, TTestValueField)

namespace {

// Builds a reference text: "@$" followed by the decimal live number.
String Reference(TLiveObjectId id) { return u"@$" + IntToStr(static_cast<Int64>(id)); }

String Expanded(const String& text)
{
    // Starts from a marker text. Every case expects something else, so each expectation also shows
    // that the expander always writes the result.
    String result = u"(untouched)";
    ExpandFieldHintText(text, result);
    return result;
}

TEST(FieldHintResolverTest, AReferenceShowsTheLiveFieldsCurrentHint)
{
    TTestValueField field(nullptr);
    field.SetHint(u"Moc &grzewcza");
    const String reference = Reference(field.LiveId());
    EXPECT_EQ(Expanded(reference), u"Moc grzewcza");
    field.SetHint(u"Temperatura zasilania");
    // The hint is read when the reference is expanded, not when the reference is built, so a
    // changed hint shows at once.
    EXPECT_EQ(Expanded(reference), u"Temperatura zasilania");
    // Spaces between "@$" and the number are allowed.
    EXPECT_EQ(Expanded(u"@$  " + IntToStr(static_cast<Int64>(field.LiveId()))), u"Temperatura zasilania");
}

TEST(FieldHintResolverTest, OtherTextsShowAsTheyStandWithoutHotKeyMarks)
{
    // An empty number, letters, trailing characters, zero, negative, overflowing or fractional
    // numbers, and a reference that is not at the start all show unchanged except for ampersands.
    // "&&" leaves a single "&".
    const struct {
        const char16_t* Text;
        const char16_t* Shown;
    } cases[] = {
        { u"&Plik", u"Plik" },
        { u"A&&B", u"A&B" },
        { u"", u"" },
        { u"@$", u"@$" },
        { u"@$abc", u"@$abc" },
        { u"@$12x", u"@$12x" },
        { u"@$0", u"@$0" },
        { u"@$-3", u"@$-3" },
        { u"@$99999999999999999999", u"@$99999999999999999999" },
        { u"@$1.5", u"@$1.5" },
        { u"x@$1", u"x@$1" },
        { u"@ $1 &a", u"@ $1 a" },
    };
    // The text length is added to the failure message so the failing case can be identified.
    for (const auto& c : cases) EXPECT_EQ(Expanded(c.Text), c.Shown) << String(c.Text).size();
}

// A number copied from somewhere else, or one whose field has gone, must never
// reach a field: the text shows as it stands.
TEST(FieldHintResolverTest, AStaleOrForeignNumberShowsThePlainText)
{
    auto field = std::make_unique<TTestValueField>(nullptr);
    field->SetHint(u"Zniknie");
    const String stale = Reference(field->LiveId());
    field.reset();
    // A new field exists when the stale number is expanded, and the stale number must still not
    // resolve to it.
    TTestValueField later(nullptr);
    later.SetHint(u"Inne pole");
    EXPECT_EQ(Expanded(stale), stale);

    TNumberedObject other;
    const String foreign = Reference(other.Entry.Id());
    EXPECT_EQ(Expanded(foreign), foreign);
}

TEST(FieldHintResolverTest, AHintThatFailsToBuildShowsThePlainText)
{
    TFailingHintField field(nullptr);
    const String reference = Reference(field.LiveId());
    // The EConvertError thrown by GetHint must not escape. The reference then shows as written.
    EXPECT_EQ(Expanded(reference), reference);
}

TEST(FieldHintResolverTest, TheRecordUnitsPutTheResolverInTheHookAndTakeItOutAgain)
{
    // Cleared first so that the record units, not a hook left by an earlier test, decide what is
    // installed.
    HintTextHook = nullptr;
    InitializeRecordUnits();
    // The object library's default goes in only where no hook is set yet.
    InitializeTextHookUnit();
    TTestValueField field(nullptr);
    field.SetHint(u"&Przepływ");
    EXPECT_EQ(HintHookText(Reference(field.LiveId())), u"Przepływ");

    FinalizeRecordUnits();
    EXPECT_FALSE(HintTextHook);
    // With the resolver gone, references are no longer expanded.
    EXPECT_EQ(HintHookText(Reference(field.LiveId())), Reference(field.LiveId()));

    // With the default hook set beforehand, the record units' hook strips "&" while installed.
    // After finalizing, the hook gives the text back unchanged.
    HintTextHook = &DefaultTextHook;
    InitializeRecordUnits();
    EXPECT_EQ(HintHookText(u"&Plik"), u"Plik");
    FinalizeRecordUnits();
    EXPECT_EQ(HintHookText(u"&Plik"), u"&Plik");
    // Leaves no hook behind for other tests.
    HintTextHook = nullptr;
}

} // namespace
