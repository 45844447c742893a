/*
 * Tests how a field moves its value through the object stream: a typed value read back into the
 * matching setter, a skip that reads one value without calling any setter, the bytes written for
 * the text and the display text, the XML form, and the store and load for one object that switch
 * the record's linked object. TSetterLogField records which setter a read reached and the state it
 * ran in. TTrailingTextField writes one more string after its value, so a skip must read that
 * string too. Each read test writes bytes into the fixture's file, opens a fresh TObjectStream on
 * it, and checks where the read stopped by reading the byte placed after the value.
 */
#include "objects/ObjectStream.h"
#include "objects/ObjectStreamErrors.h"
#include "objects/XmlRecordForms.h"
#include "platform/rtl/FloatConversions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/IntConversions.h"
#include "records/fields/RefreshNesting.h"
#include "tests/objects/StreamTestFiles.h"
#include "tests/records/RecordFixture.h"

#include <memory>
#include <vector>

namespace {

// Logs every typed setter the stream hands a value to, with the state it ran in,
// and keeps the text as TTestValueField does.
class TSetterLogField : public TTestValueField {
    KELVO_CLASS(TSetterLogField, TTestValueField)
    explicit TSetterLogField(TComponent* owner) : TTestValueField(owner) {}

    // None of the typed setters forwards to the base, so Value changes only through SetAsString;
    // the other setters only show up in Calls.
    void SetAsBoolean(bool v) override { Log(u"Boolean " + IntToStr(v)); }
    void SetAsBooleanExt(Byte v) override { Log(u"BooleanExt " + IntToStr(v)); }
    void SetAsFloat(Double v) override { Log(u"Float " + FloatToStr(v, InvariantFormatSettings())); }
    void SetAsInteger(Integer v) override { Log(u"Integer " + IntToStr(v)); }
    void SetAsWord(Word v) override { Log(u"Word " + IntToStr(v)); }
    void SetAsByte(Byte v) override { Log(u"Byte " + IntToStr(v)); }
    // Logs the text and then stores it, so a string read shows both in Calls and in Value, which
    // the read-back and linked-object tests rely on.
    void SetAsString(const String& v) override
    {
        Log(u"String " + v);
        inherited::SetAsString(v);
    }
    // With AtDefault set, StoreToStream and StoreToXml in the tests below write an empty text,
    // while StoreDisplayToStream still writes DisplayText.
    bool IsDefaultValue() const override { return AtDefault; }
    String GetDisplayText() const override { return DisplayText; }

    // Captures the field and record state at the moment a setter runs, so a test can check that
    // the load had change events off, was inside an update bracket and had the record linked to
    // the object being loaded. Each call overwrites the last capture.
    void Log(const String& entry)
    {
        Calls.push_back(entry);
        ChangeEventsOffInSetter = HasStateBit(fsNoChangeEvents);
        UpdatingInSetter = IsUpdating();
        // Stays null for a field with no record, which the record-less test checks.
        LinkedInSetter = Record() ? Record()->LinkedObject() : nullptr;
    }

    std::vector<String> Calls;
    bool AtDefault { false };
    String DisplayText;
    bool ChangeEventsOffInSetter { false };
    bool UpdatingInSetter { false };
    TObject* LinkedInSetter { nullptr };
};

// Stores a second text behind its value, as a field that keeps a default of its own.
class TTrailingTextField : public TTestValueField {
    KELVO_CLASS(TTrailingTextField, TTestValueField)
    explicit TTrailingTextField(TComponent* owner) : TTestValueField(owner) {}

    void LoadFromStream(TObjectStream& stream) override
    {
        inherited::LoadFromStream(stream);
        stream.ReadString(Trailing);
    }
    void StoreToStream(TObjectStream& stream) const override
    {
        inherited::StoreToStream(stream);
        stream.WriteString(Trailing);
    }
    // Load, store and skip must agree on one layout: the inherited value first, then one more
    // string. If the skip left the trailing string unread, the next field's read would start
    // inside it.
    void SkipStoredValue(TObjectStream& stream) const override
    {
        inherited::SkipStoredValue(stream);
        String dropped;
        stream.ReadString(dropped);
    }

    String Trailing;
};

} // namespace

KELVO_DEFINE_CLASS(TSetterLogField, TTestValueField)
KELVO_DEFINE_CLASS(TTrailingTextField, TTestValueField)

namespace {

// The byte after every stored value in the tests: where the next read must start.
constexpr Byte Sentinel = 0x5A;

// Each test resets the refresh nesting, so a count left by an earlier test cannot make IsUpdating
// true. It also names the field Moc, which the XML element takes as its name.
class FieldStorageTest : public StreamFileTest {
protected:
    void SetUp() override
    {
        StreamFileTest::SetUp();
        ResetRefreshNesting();
        Field->SetName(u"Moc");
    }

    // Each call opens a new stream on the fixture's file, so it reads whatever SetFileBytes or
    // Written last put there.
    std::unique_ptr<TObjectStream> OpenForReading() const { return std::make_unique<TObjectStream>(FileName(), 0); }

    std::unique_ptr<TSetterLogField> Field { std::make_unique<TSetterLogField>(nullptr) };
};

// A stored typed value: the type byte, then the value in the object stream's encoding.
struct TTypedValueCase {
    const char* Name;
    TBytes Bytes;
    std::vector<String> Calls;
};

// Built once and shared by the read test and the skip test, so both are checked against the same
// layouts. An empty Calls marks a type byte with no value after it: a load then calls no setter,
// and a skip reads only the type byte.
const std::vector<TTypedValueCase>& TypedValueCases()
{
    static const std::vector<TTypedValueCase> cases = {
        // type 1, count 4, "Łódź" in Windows-1250
        { "text", { 0x01, 0x04, 0x00, 0xA3, 0xF3, 0x64, 0x9F }, { u"String Łódź" } },
        { "empty text", { 0x01, 0x00, 0x00 }, { u"String " } },
        // types 3, 8, 9, 11: 32-bit little-endian
        { "integer", { 0x03, 0x2A, 0x00, 0x00, 0x00 }, { u"Integer 42" } },
        { "integer kind 8", { 0x08, 0xFE, 0xFF, 0xFF, 0xFF }, { u"Integer -2" } },
        { "integer kind 9", { 0x09, 0x00, 0x00, 0x00, 0x80 }, { u"Integer -2147483648" } },
        { "lookup id", { 0x0B, 0x01, 0x00, 0x00, 0x80 }, { u"Integer -2147483647" } },
        // type 4: 16 bits
        { "word", { 0x04, 0x34, 0x12 }, { u"Word 4660" } },
        { "word top", { 0x04, 0xFF, 0xFF }, { u"Word 65535" } },
        // type 5: one byte
        { "byte", { 0x05, 0xFF }, { u"Byte 255" } },
        // type 6: one byte, not 0 is True
        { "true", { 0x06, 0x01 }, { u"Boolean 1" } },
        { "false", { 0x06, 0x00 }, { u"Boolean 0" } },
        // type 7: IEEE double 2.5
        { "double", { 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40 }, { u"Float 2.5" } },
        // type 12: 8 bits
        { "third state", { 0x0C, 0x80 }, { u"BooleanExt 128" } },
        { "boolean ext true", { 0x0C, 0x01 }, { u"BooleanExt 1" } },
        // no value follows
        { "no type", { 0x00 }, {} },
        { "integer kind 2", { 0x02 }, {} },
        { "float kind 10", { 0x0A }, {} },
        { "unknown type", { 0x0D }, {} },
    };
    return cases;
}

TEST_F(FieldStorageTest, EachTypeByteReadsItsValueIntoItsSetter)
{
    for (const TTypedValueCase& c : TypedValueCases()) {
        SCOPED_TRACE(c.Name);
        TBytes bytes = c.Bytes;
        // The sentinel proves the read took exactly the value's bytes; one byte too few or too
        // many and the next ReadByte returns something else.
        bytes.push_back(Sentinel);
        SetFileBytes(bytes);
        // The same field serves every case, so the log from the previous case is dropped first.
        Field->Calls.clear();

        auto stream = OpenForReading();
        Field->LoadFromStream(*stream);
        EXPECT_EQ(Field->Calls, c.Calls);
        Byte next = 0;
        stream->ReadByte(next);
        EXPECT_EQ(next, Sentinel);
    }
}

TEST_F(FieldStorageTest, SkippingReadsExactlyOneStoredValue)
{
    for (const TTypedValueCase& c : TypedValueCases()) {
        SCOPED_TRACE(c.Name);
        TBytes bytes = c.Bytes;
        bytes.push_back(Sentinel);
        SetFileBytes(bytes);
        Field->Calls.clear();

        auto stream = OpenForReading();
        // SkipTypedValue is static and takes no field, so Calls must stay empty and only the
        // stream position is checked.
        TCustomQNField::SkipTypedValue(*stream);
        EXPECT_TRUE(Field->Calls.empty());
        Byte next = 0;
        stream->ReadByte(next);
        EXPECT_EQ(next, Sentinel);
    }
}

// The value goes in without change events and without a refresh per setter, and
// the bound controls are shown it once the load is over: an edit that kept its old
// text would write it over the loaded value when the user leaves it.
TEST_F(FieldStorageTest, LoadingHoldsChangeEventsThenShowsTheValueInTheBoundControls)
{
    TFakeBoundControl control;
    control.SetQNField(Field.get());
    SetFileBytes({ 0x01, 0x03, 0x00, 'a', 'b', 'c' });
    auto stream = OpenForReading();
    Field->LoadFromStream(*stream);

    EXPECT_EQ(Field->Value, u"abc");
    EXPECT_TRUE(Field->ChangeEventsOffInSetter);
    EXPECT_TRUE(Field->UpdatingInSetter);
    // One value shown means the bound control was refreshed once after the load, not once for each
    // setter.
    EXPECT_EQ(control.Values, 1);
    // Once the load is over, the no-change-events bit is cleared and the update bracket is closed
    // again.
    EXPECT_EQ(Field->State() & fsNoChangeEvents, 0);
    EXPECT_FALSE(IsUpdating());
    control.SetQNField(nullptr);
}

TEST_F(FieldStorageTest, AReadPastTheEndRestoresTheRefreshCountAndChangeEvents)
{
    const std::vector<TBytes> truncated = {
        { 0x03, 0x2A, 0x00 },          // an integer cut short
        { 0x01, 0x05, 0x00, 'a', 'b' }, // a text shorter than its count
        { 0x07, 0x00, 0x00 },          // a double cut short
    };
    for (const TBytes& bytes : truncated) {
        SetFileBytes(bytes);
        // The test opens its own bracket before the failing load; one EndUpdate then brings
        // IsUpdating back to false only if the load undid its own nesting as the exception left
        // it.
        BeginUpdate();   // the caller's own bracket stays as it was
        auto stream = OpenForReading();
        EXPECT_THROW(Field->LoadFromStream(*stream), EObjectStream);
        EXPECT_EQ(Field->State() & fsNoChangeEvents, 0);
        EndUpdate();
        EXPECT_FALSE(IsUpdating());
    }
}

TEST_F(FieldStorageTest, StoredBytesOfTheTextAndTheDisplayText)
{
    Field->Value = u"Łódź";
    Field->DisplayText = u"12,5 kW";
    EXPECT_EQ(Written([&](TObjectStream& s) { Field->StoreToStream(s); }),
        (TBytes { 0x01, 0x04, 0x00, 0xA3, 0xF3, 0x64, 0x9F }));
    EXPECT_EQ(Written([&](TObjectStream& s) { Field->StoreDisplayToStream(s); }),
        (TBytes { 0x01, 0x07, 0x00, '1', '2', ',', '5', ' ', 'k', 'W' }));

    // At its default value the text is stored empty; the display text is not.
    Field->AtDefault = true;
    EXPECT_EQ(Written([&](TObjectStream& s) { Field->StoreToStream(s); }), (TBytes { 0x01, 0x00, 0x00 }));
    EXPECT_EQ(Written([&](TObjectStream& s) { Field->StoreDisplayToStream(s); }),
        (TBytes { 0x01, 0x07, 0x00, '1', '2', ',', '5', ' ', 'k', 'W' }));
}

// Round trip through a second field: the stored text must read back unchanged through SetAsString.
TEST_F(FieldStorageTest, StoredTextReadsBack)
{
    Field->Value = u"zażółć gęślą";
    Written([&](TObjectStream& s) { Field->StoreToStream(s); });
    TSetterLogField copy(nullptr);
    auto stream = OpenForReading();
    copy.LoadFromStream(*stream);
    EXPECT_EQ(copy.Value, u"zażółć gęślą");
}

TEST_F(FieldStorageTest, XmlFormIsOneTypedTextNamedAfterTheField)
{
    constexpr const char16_t* declaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Field->Value = u"Łódź & co";
    {
        TXmlDocument document;
        TXmlNode holder = document.Root().AddChild(u"Pola");
        TXmlCursor cursor(document, holder);
        // The cursor stands on Pola, so the field adds its element as a child named after the
        // field, with its type in Typ and its text escaped.
        Field->StoreToXml(cursor);
        EXPECT_EQ(document.SaveToString(), String(declaration) +
                      u"<Pola>\n"
                      u"  <Moc Typ=\"String\">Łódź &amp; co</Moc>\n"
                      u"</Pola>\n");
    }
    Field->AtDefault = true;
    TXmlDocument document;
    // With no holder node the cursor starts at the empty document, so the field's element becomes
    // the document element; at its default value it is still written, with an empty text.
    TXmlCursor cursor(document);
    Field->StoreToXml(cursor);
    EXPECT_EQ(document.DocumentElement().GetName(), u"Moc");
    EXPECT_EQ(document.DocumentElement().GetAttribute(u"Typ"), u"String");
    EXPECT_EQ(document.DocumentElement().GetText(), u"");
}

// Values of fields of a record for one application object at a time.
class FieldValueForTest : public FieldStorageTest {
protected:
    void SetUp() override
    {
        FieldStorageTest::SetUp();
        InitializeQNDBRecordUnit();
        // Rec, Trailing and Logged are owned by Form. The record starts linked to Shown, and
        // OnFLinkObject appends the linked object each time it fires, so a test sees which object
        // the record holds after every switch back.
        Rec = new TQNDBRecord(Form.get());
        Rec->SetName(u"Rec");
        Trailing = new TTrailingTextField(Form.get());
        Trailing->SetName(u"Trailing");
        Trailing->SetRecord(Rec);
        Logged = new TSetterLogField(Form.get());
        Logged->SetName(u"Logged");
        Logged->SetRecord(Rec);
        Rec->ClearLinkedObject(&Shown);
        Rec->OnFLinkObject = [this](TCustomQNDBRecord* sender) { Links.push_back(sender->LinkedObject()); };
    }

    void TearDown() override
    {
        // Form is reset before the record unit is finalized, so the components it owns are
        // destroyed while the unit is still set up.
        Form.reset();
        FinalizeQNDBRecordUnit();
        FieldStorageTest::TearDown();
    }

    std::unique_ptr<TComponent> Form { std::make_unique<TComponent>(nullptr) };
    TQNDBRecord* Rec { nullptr };
    TTrailingTextField* Trailing { nullptr };
    TSetterLogField* Logged { nullptr };
    // Shown is the object the record is linked to outside the calls; Other is the object a value
    // is stored for and loaded for.
    TObject Shown;
    TObject Other;
    std::vector<TObject*> Links;
};

TEST_F(FieldValueForTest, ValuesMoveWithTheObjectLinkedAndThePopTellsTheForm)
{
    Trailing->Value = u"a";
    Trailing->Trailing = u"domyślna";
    Logged->Value = u"b";
    Written([&](TObjectStream& s) {
        Trailing->StoreValueFor(s, &Other);
        Logged->StoreValueFor(s, &Other);
    });
    // One Shown entry per store: each StoreValueFor fires the event once, after the record is
    // linked back to Shown.
    EXPECT_EQ(Links, (std::vector<TObject*> { &Shown, &Shown }));
    EXPECT_EQ(Rec->LinkedObject(), &Shown);

    Links.clear();
    Logged->Value.clear();
    auto stream = OpenForReading();
    Trailing->LoadValueFor(*stream, &Other);
    Logged->LoadValueFor(*stream, &Other);
    EXPECT_EQ(Logged->Value, u"b");
    // Inside the setter the record was linked to Other, yet afterwards it holds Shown again.
    EXPECT_EQ(Logged->LinkedInSetter, &Other);
    EXPECT_EQ(Links, (std::vector<TObject*> { &Shown, &Shown }));
    EXPECT_EQ(Rec->LinkedObject(), &Shown);
}

TEST_F(FieldValueForTest, AFieldThatTakesNoStoredValueSkipsAllItsStoreWrote)
{
    Trailing->Value = u"stored";
    Trailing->Trailing = u"domyślna";
    Logged->Value = u"next";
    Written([&](TObjectStream& s) {
        Trailing->StoreValueFor(s, &Other);
        Logged->StoreValueFor(s, &Other);
        s.WriteByte(Sentinel);
    });

    // With storing off, LoadValueFor must still pass over everything StoreValueFor wrote, the
    // trailing string included. Otherwise Logged would start reading inside Trailing's bytes and
    // the sentinel would not follow.
    Trailing->SetStoreEnabled(false);
    Trailing->Value = u"kept";
    Trailing->Trailing = u"own";
    Logged->Value.clear();
    auto stream = OpenForReading();
    Trailing->LoadValueFor(*stream, &Other);
    Logged->LoadValueFor(*stream, &Other);
    EXPECT_EQ(Trailing->Value, u"kept");
    EXPECT_EQ(Trailing->Trailing, u"own");
    EXPECT_EQ(Logged->Value, u"next");
    Byte next = 0;
    stream->ReadByte(next);
    EXPECT_EQ(next, Sentinel);
}

TEST_F(FieldValueForTest, TheLinkedObjectComesBackWhenTheReadFails)
{
    // An integer whose bytes end early, so the read throws partway through the load.
    SetFileBytes({ 0x03, 0x2A });
    auto stream = OpenForReading();
    EXPECT_THROW(Logged->LoadValueFor(*stream, &Other), EObjectStream);
    // Even when the read throws, the record gets Shown back, the event fires once, and no update
    // bracket is left open.
    EXPECT_EQ(Rec->LinkedObject(), &Shown);
    EXPECT_EQ(Links, (std::vector<TObject*> { &Shown }));
    EXPECT_FALSE(IsUpdating());
}

TEST_F(FieldValueForTest, AFieldWithoutRecordMovesItsValueAlone)
{
    Field->Value = u"sam";
    Written([&](TObjectStream& s) { Field->StoreValueFor(s, &Other); });
    Field->Value.clear();
    auto stream = OpenForReading();
    Field->LoadValueFor(*stream, &Other);
    EXPECT_EQ(Field->Value, u"sam");
    // With no record there is no object to switch, so the value moves alone and the setter sees no
    // linked object.
    EXPECT_EQ(Field->LinkedInSetter, nullptr);
}

} // namespace
