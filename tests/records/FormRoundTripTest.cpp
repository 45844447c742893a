/*
 * Checks that forms survive being written as bytes and read back. FormWith places one component of
 * each creatable published class on a TRoundTripForm and changes every published property with
 * GiveEveryPropertyAValue. The form is then written, read into a fresh form and written again, and
 * the result is compared by bytes, by text and by ExpectEqualValues. The helpers convert between
 * component, byte vector and text through memory streams, so each step works on plain bytes. The
 * remaining tests build small forms by hand for references, platform events, bound fields, lookup
 * picture widths and tab selection.
 */
#include "tests/records/LibraryUnitsFixture.h"
#include "tests/records/PublishedNamesTable.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Strings.h"
#include "platform/classes/Writer.h"
#include "platform/pack/bars/dxBarItem.h"
#include "platform/pack/bars/dxBarManager.h"
#include "platform/rtl/Utf.h"
#include "platform/stdctrls/Buttons.h"
#include "platform/ui/DataModule.h"
#include "platform/ui/Forms.h"
#include "controls/tabs/QNTabSetExt.h"
#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"
#include "records/LookUpCtrls.h"
#include "records/QNDBControls.h"
#include "records/fields/BooleanField.h"
#include "records/fields/StringField.h"
#include "records/lookups/LookUpField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A form with one published method that every stored event is bound to.
class TRoundTripForm : public TForm {
    KELVO_CLASS(TRoundTripForm, TForm)
    explicit TRoundTripForm(TComponent* owner) : TForm(owner) {}
};

// Publishes one method, RoundTripHandler, with an empty body. Every event set by
// GiveEveryPropertyAValue or written in the event test names it. The static is built on the first
// call and shared by all tests.
const TPublishedProperties& RoundTripFormProperties()
{
    static const TPublishedProperties properties { {},
        { TPublishedMethod { u"RoundTripHandler", [](TComponent&, TObject*) {} } }, {} };
    return properties;
}

} // namespace

// Ties the method list above to TRoundTripForm, whose class info SetUp registers.
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TRoundTripForm, TForm, RoundTripFormProperties)

namespace {

using TRoundTripBytes = std::vector<Byte>;

TRoundTripBytes RoundTripBinary(TComponent& root)
{
    // Writes Root together with its components into memory. The copied bytes are the reference
    // that later writes are compared with.
    TMemoryStream stream;
    TWriter(stream).WriteDescendent(root);
    return { stream.Memory(), stream.Memory() + stream.GetSize() };
}

std::string RoundTripText(const TRoundTripBytes& binary)
{
    TMemoryStream input;
    input.WriteBuffer(binary.data(), static_cast<Integer>(binary.size()));
    // Rewinds after filling, so the converter reads the bytes just written rather than starting at
    // their end.
    input.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(input, text);
    // The text stream holds narrow bytes, copied as they are into the string by explicit length
    // with no terminator.
    return { reinterpret_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.GetSize()) };
}

TRoundTripBytes RoundTripTextToBinary(const std::string& text)
{
    TMemoryStream input;
    input.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
    input.SetPosition(0);
    TMemoryStream binary;
    ObjectTextToBinary(input, binary);
    return { binary.Memory(), binary.Memory() + binary.GetSize() };
}

void RoundTripRead(TComponent& root, const TRoundTripBytes& binary)
{
    TMemoryStream stream;
    stream.WriteBuffer(binary.data(), static_cast<Integer>(binary.size()));
    // Rewinds so the reader starts at the first byte.
    stream.SetPosition(0);
    // Reads into an existing root instead of creating one. A value that cannot be resolved comes
    // out as an exception, which the callers catch.
    TReader(stream).ReadRootComponent(&root);
}

// The texts a form holds: empty, several lines, the line mark, the mark-up's
// argument end and code sign, an accelerator, and characters outside the ANSI
// code page.
const char16_t* const kRoundTripTexts[] = {
    u"Wartość", u"", u"Pierwsza\r\nDruga", u"Parter\u00B6Piętro", u"gruby !B!b \u00A4", u"&Dodaj", u"\u00D822 m\u00B3/h",
};

// Nested objects and collection items as deep as forms hold them.
constexpr int kRoundTripDepth = 4;

// Gives every published property of Instance a value other than the one it has:
// numbers move, switches flip, enumerations take the next name, every bit of a
// set flips, texts and lists get Text, events are bound to the form's method,
// nested objects and two new items of each collection get the same treatment.
// References to other components stay as they are.
void GiveEveryPropertyAValue(TPersistent& instance, const String& text, int depth = 0)
{
    // Walks the published properties of the runtime class, so a descendant's own properties are
    // included. A property that lacks the getter or setter its branch needs is left alone.
    for (const TPropertyInfo* info : GetPropertyList(instance.ClassType())) {
        const TPropertyInfo& p = *info;
        try {
            switch (p.Kind) {
            case TPropertyKind::pkInteger:
            case TPropertyKind::pkInt64: {
                if (!p.SetOrdinal || !p.GetOrdinal) break;
                const Int64 now = p.GetOrdinal(instance);
                // Moves by three, downward when upward would pass MaxValue: with MaxValue 10, a
                // value of 9 becomes 6 and a value of 4 becomes 7.
                p.SetOrdinal(instance, now + 3 <= p.MaxValue ? now + 3 : now - 3);
                break;
            }
            case TPropertyKind::pkBoolean:
                // Any nonzero ordinal counts as true and becomes 0.
                if (p.SetOrdinal && p.GetOrdinal) p.SetOrdinal(instance, p.GetOrdinal(instance) ? 0 : 1);
                break;
            case TPropertyKind::pkEnumeration:
                // Steps to the next name and wraps: with three names, ordinal 2 becomes 0. An
                // enumeration with a single name has nothing else to take and is skipped.
                if (p.SetOrdinal && p.GetOrdinal && p.Names.size() > 1)
                    p.SetOrdinal(instance, (p.GetOrdinal(instance) + 1) % static_cast<Int64>(p.Names.size()));
                break;
            case TPropertyKind::pkSet:
                if (p.SetOrdinal && p.GetOrdinal && !p.Names.empty()) {
                    // One mask bit per name, capped at 63 so the shift stays inside 64 bits. With
                    // three names the mask is 0b111, which turns 0b001 into 0b110.
                    const std::size_t bits = std::min<std::size_t>(p.Names.size(), 63);
                    p.SetOrdinal(instance, p.GetOrdinal(instance) ^ static_cast<Int64>((1ull << bits) - 1));
                }
                break;
            case TPropertyKind::pkString:
                // Appends the property's name so string properties differ from one another, for
                // example "&Dodaj Caption". An empty text stays empty, so empty values get stored
                // too.
                if (p.SetString) p.SetString(instance, text.empty() ? text : text + u" " + p.Name);
                break;
            case TPropertyKind::pkFloat:
                if (p.SetFloat && p.GetFloat) p.SetFloat(instance, p.GetFloat(instance) + 1.5L);
                break;
            case TPropertyKind::pkMethod:
                // Binds by the name published in RoundTripFormProperties, the only method the form
                // offers.
                if (p.SetMethod) p.SetMethod(instance, u"RoundTripHandler", [](TObject*) {});
                break;
            case TPropertyKind::pkClass: {
                // A class property without a getter, or one that holds null, is skipped.
                TPersistent* nested = p.GetObject ? p.GetObject(instance) : nullptr;
                if (!nested) break;
                if (auto* strings = As<TStrings>(nested)) {
                    // Two lines and no break after the last: a list of lines cannot hold one.
                    strings->SetText(u"Pierwsza|jedna\r\nDruga");
                } else if (depth < kRoundTripDepth) {
                    // Recursion stops at kRoundTripDepth. Objects at depth four still get values,
                    // but their own nested objects do not.
                    GiveEveryPropertyAValue(*nested, text, depth + 1);
                }
                break;
            }
            case TPropertyKind::pkCollection:
                if (depth < kRoundTripDepth && p.Collection.Add)
                    for (int i = 0; i < 2; ++i) GiveEveryPropertyAValue(*p.Collection.Add(instance), text, depth + 1);
                break;
            // Component references are left untouched; the reference test sets them by hand.
            case TPropertyKind::pkComponent: break;
            }
        } catch (const Exception&) {
            // A value the property refuses: it keeps the one it has.
        }
    }
}

// Every published value of Read equals the one of Written, nested ones included.
void ExpectEqualValues(const std::string& where, const TPersistent& written, const TPersistent& read, int depth = 0)
{
    // Reads each property of Written's class from Read as well, so both are expected to be of one
    // class.
    for (const TPropertyInfo* info : GetPropertyList(written.ClassType())) {
        const TPropertyInfo& p = *info;
        // Builds a dotted path, for example "TButton.Caption" from where "TButton", so a failing
        // expectation names the property.
        const std::string name = where + "." + StringToUtf8(p.Name);
        switch (p.Kind) {
        case TPropertyKind::pkInteger:
        case TPropertyKind::pkInt64:
        case TPropertyKind::pkBoolean:
        case TPropertyKind::pkEnumeration:
        case TPropertyKind::pkSet:
            // All ordinal kinds are compared by their raw ordinal values.
            if (p.GetOrdinal) {
                EXPECT_EQ(p.GetOrdinal(written), p.GetOrdinal(read)) << name;
            }
            break;
        case TPropertyKind::pkString:
            if (p.GetString) {
                EXPECT_EQ(StringToUtf8(p.GetString(written)), StringToUtf8(p.GetString(read))) << name;
            }
            break;
        case TPropertyKind::pkFloat:
            if (p.GetFloat) {
                // Floats are compared exactly, without a tolerance.
                EXPECT_EQ(p.GetFloat(written), p.GetFloat(read)) << name;
            }
            break;
        case TPropertyKind::pkMethod:
            // Events are compared by the bound method's name, not by code.
            if (p.GetMethodName) {
                EXPECT_EQ(StringToUtf8(p.GetMethodName(written)), StringToUtf8(p.GetMethodName(read))) << name;
            }
            break;
        case TPropertyKind::pkClass: {
            // GetObject takes a non-const instance, hence the casts; nothing is changed through
            // them.
            auto* a = p.GetObject ? p.GetObject(const_cast<TPersistent&>(written)) : nullptr;
            auto* b = p.GetObject ? p.GetObject(const_cast<TPersistent&>(read)) : nullptr;
            // When either side holds no object there is nothing to compare.
            if (!a || !b) break;
            // When the written object is a list of lines, the read one is taken to be one as well.
            if (auto* strings = As<TStrings>(a))
                EXPECT_EQ(StringToUtf8(strings->GetText()), StringToUtf8(As<TStrings>(b)->GetText())) << name;
            else if (depth < kRoundTripDepth)
                ExpectEqualValues(name, *a, *b, depth + 1);
            break;
        }
        case TPropertyKind::pkCollection: {
            auto& w = const_cast<TPersistent&>(written);
            auto& r = const_cast<TPersistent&>(read);
            const Integer count = p.Collection.Count(w);
            EXPECT_EQ(count, p.Collection.Count(r)) << name;
            // Items are compared only when the counts agree, so indexing Read never passes its
            // last item.
            if (depth >= kRoundTripDepth || count != p.Collection.Count(r)) break;
            for (Integer i = 0; i < count; ++i)
                ExpectEqualValues(name + "[" + std::to_string(i) + "]", *p.Collection.Item(w, i),
                    *p.Collection.Item(r, i), depth + 1);
            break;
        }
        case TPropertyKind::pkComponent: {
            const TComponent* a = p.GetComponent ? p.GetComponent(written) : nullptr;
            const TComponent* b = p.GetComponent ? p.GetComponent(read) : nullptr;
            // References are compared by component name, with "nil" for none, because the written
            // and read forms hold different objects.
            EXPECT_EQ(a ? StringToUtf8(a->GetName()) : "nil", b ? StringToUtf8(b->GetName()) : "nil") << name;
            break;
        }
        }
    }
}

class FormRoundTripTest : public LibraryUnitsFixture {
protected:
    void SetUp() override
    {
        LibraryUnitsFixture::SetUp();
        // Registers the form class after the library units, so the reader can create
        // TRoundTripForm from its stored class name.
        RegisterClass(TRoundTripForm::ClassInfo());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the form class goes first, then the units are finalized.
        UnRegisterClass(TRoundTripForm::ClassInfo());
        LibraryUnitsFixture::TearDown();
    }

    // A form holding one component of Info with every property set.
    std::unique_ptr<TRoundTripForm> FormWith(const TClassInfo& info, const String& text)
    {
        // The form has no owner. The returned pointer owns it, and with it every component created
        // on it.
        auto form = std::make_unique<TRoundTripForm>(nullptr);
        form->SetName(u"F_RoundTrip");
        TComponent* component = info.CreateComponent(form.get());
        // C1 is the name under which the component is looked up after reading.
        component->SetName(u"C1");
        // Controls get the form as parent, as a control on a program's form has.
        if (auto* control = As<TControl>(component)) control->SetParent(form.get());
        // A bar item lies in a bar manager, as a program's form holds it.
        if (auto* item = As<TdxBarItem>(component)) {
            // The form owns the manager and writes it along, so the item's reference to
            // BarManager1 has something to resolve to on reading.
            auto* manager = new TdxBarManager(form.get());
            manager->SetName(u"BarManager1");
            item->SetBarManager(manager);
        }
        // Only C1's properties are changed; the form and the bar manager keep their defaults.
        GiveEveryPropertyAValue(*component, text);
        return form;
    }
};

TEST_F(FormRoundTripTest, EveryClassComesBackByteForByteWithEveryValue)
{
    // Every class is run once per text, so each one is stored with empty, multi-line, mark-up and
    // non-ANSI strings.
    for (const char16_t* text : kRoundTripTexts)
    for (const TPublishedNamesRow& row : PublishedNamesRows()) {
        SCOPED_TRACE(row.Name);
        SCOPED_TRACE(StringToUtf8(text));
        // Rows whose class cannot be created as a component are skipped.
        if (!row.Info.CreateComponent) continue;
        auto form = FormWith(row.Info, text);
        const TRoundTripBytes first = RoundTripBinary(*form);

        // Reads into a fresh form, so none of the written objects can take part in the comparison.
        TRoundTripForm read(nullptr);
        try {
            RoundTripRead(read, first);
        } catch (const Exception& error) {
            // The failure prints the text form of the unreadable bytes, and the loop moves on to
            // the next class instead of ending the test.
            ADD_FAILURE() << row.Name << " does not read back: " << StringToUtf8(error.Message()) << "\n"
                          << RoundTripText(first);
            continue;
        }
        const TRoundTripBytes second = RoundTripBinary(read);
        // The text comparison comes first because its difference is readable. The byte comparison
        // then catches what the text hides.
        EXPECT_EQ(RoundTripText(second), RoundTripText(first)) << row.Name;
        EXPECT_EQ(second, first) << row.Name;
        if (TComponent* c = read.FindComponent(u"C1")) {
            // The written form's C1 is looked up again, since FormWith gave the component that
            // name.
            ExpectEqualValues(row.Name, *form->FindComponent(u"C1"), *c);
            if (auto* item = As<TdxBarItem>(c)) {
                // The item must point at the read form's own manager, not at the written one.
                EXPECT_EQ(item->GetBarManager(), read.FindComponent(u"BarManager1")) << row.Name;
            }
        } else {
            ADD_FAILURE() << row.Name << ": no component C1 read";
        }

        // The text form turns back into the same bytes.
        EXPECT_EQ(RoundTripTextToBinary(RoundTripText(first)), first) << row.Name;
    }
}

// --- What real forms hold, one fault each.

// Form written and read back into a new form of its class.
std::unique_ptr<TRoundTripForm> ReadBack(TComponent& form)
{
    // The new form has no owner and goes to the caller. Exceptions from reading propagate.
    auto read = std::make_unique<TRoundTripForm>(nullptr);
    RoundTripRead(*read, RoundTripBinary(form));
    return read;
}

// The text form of one component of Form, from its "object" line to its "end".
std::string StoredObjectText(TComponent& form, const std::string& name)
{
    const std::string text = RoundTripText(RoundTripBinary(form));
    // Matches the object line of the component, such as "object C1:".
    const std::size_t from = text.find("object " + name + ":");
    if (from == std::string::npos) return {};
    // Cuts up to the first line reading "  end" after it; the two-space indent matches a component
    // placed directly on the root. If no such line follows, find gives npos and substr takes the
    // rest of the text. A missing object gives an empty string.
    return text.substr(from, text.find("\n  end", from) - from);
}

// A module of the program's kind: a record's field and a lookup list that forms
// of the program point into.
struct TDataModuleParts {
    explicit TDataModuleParts(StringView name) : Module(std::make_unique<TDataModule>(nullptr))
    {
        // The module is owned by Module and freed with this struct. The field and the lookup are
        // created with the module as their owner, so their pointers are only good while the struct
        // lives.
        Module->SetName(String(name));
        Field = new TDataStringField(Module.get());
        Field->SetName(u"Miasto");
        LookUp = new TLookUp(Module.get());
        LookUp->SetName(u"LU_Miasta");
    }
    std::unique_ptr<TDataModule> Module;
    TDataStringField* Field;
    TLookUp* LookUp;
};

TEST_F(FormRoundTripTest, ReferencesToASiblingAModuleAnotherFormAndNilComeBack)
{
    // The module and the other form stay alive through reading, so references into them must
    // resolve to the very same objects.
    TDataModuleParts dane(u"DM_Dane");
    TRoundTripForm other(nullptr);
    other.SetName(u"F_Inny");
    auto* otherField = new TDataStringField(&other);
    otherField->SetName(u"Pole");

    TRoundTripForm form(nullptr);
    form.SetName(u"F_RoundTrip");
    auto* sibling = new TDataStringField(&form);
    sibling->SetName(u"Nazwa");
    struct TReferenceCase {
        const char16_t* Control;
        TQNField0* Field;
    };
    // One edit per kind of reference: a field on the same form, on the module, on another form,
    // and none.
    const TReferenceCase cases[] = {
        { u"E_Sibling", sibling }, { u"E_Module", dane.Field }, { u"E_OtherForm", otherField }, { u"E_Nil", nullptr },
    };
    for (const TReferenceCase& c : cases) {
        auto* edit = new TQNDBEdit(&form);
        edit->SetName(c.Control);
        edit->SetParent(&form);
        edit->SetQNField(c.Field);
    }

    std::unique_ptr<TRoundTripForm> read;
    try {
        read = ReadBack(form);
    } catch (const Exception& error) {
        FAIL() << StringToUtf8(error.Message());
    }
    for (const TReferenceCase& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Control));
        auto* edit = As<TQNDBEdit>(read->FindComponent(c.Control));
        ASSERT_NE(edit, nullptr);
        // A sibling reference must point at the copy held by the read form; every other case must
        // point at the original object or stay null.
        const TQNField0* expected = c.Field == sibling ? As<TQNField0>(read->FindComponent(u"Nazwa")) : c.Field;
        EXPECT_EQ(edit->GetQNField(), expected);
    }
}

TEST_F(FormRoundTripTest, AReferenceToAModuleThatIsGoneIsStillAnError)
{
    TRoundTripForm form(nullptr);
    form.SetName(u"F_RoundTrip");
    auto* edit = new TQNDBEdit(&form);
    edit->SetName(u"E1");
    edit->SetParent(&form);
    TRoundTripBytes stored;
    {
        // The module exists only in this block. The bytes are written while it lives, and it is
        // destroyed before reading.
        TDataModuleParts dane(u"DM_Dane");
        edit->SetQNField(dane.Field);
        stored = RoundTripBinary(form);
    }
    TRoundTripForm read(nullptr);
    try {
        // Reading must throw an EReadError that names the missing module and field. Reaching the
        // next line means nothing was thrown.
        RoundTripRead(read, stored);
        ADD_FAILURE() << "read without its module";
    } catch (const EReadError& error) {
        EXPECT_NE(StringToUtf8(error.Message()).find("Component DM_Dane.Miasto not found"), std::string::npos)
            << StringToUtf8(error.Message());
    }
}

// A platform control's events as its kind publishes them, bound to the form's method.
TEST_F(FormRoundTripTest, PlatformControlsTakeTheEventsOfTheirKind)
{
    struct TEventsCase {
        const char* Class;
        std::vector<const char*> Events;
    };
    // Each platform class is paired with events it publishes. The pairs are written as designer
    // text rather than set through properties.
    const TEventsCase cases[] = {
        { "TButton", { "OnClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseUp" } },
        { "TBitBtn", { "OnClick", "OnEnter", "OnExit", "OnMouseMove" } },
        { "TSpeedButton", { "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp" } },
        { "TLabel", { "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp" } },
        { "TImage", { "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp" } },
        { "TPanel", { "OnClick", "OnDblClick", "OnEnter", "OnExit", "OnMouseDown", "OnResize" } },
        { "TGroupBox", { "OnClick", "OnDblClick", "OnEnter", "OnExit", "OnMouseUp" } },
        { "TEdit", { "OnChange", "OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp" } },
        { "TMemo", { "OnChange", "OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyPress", "OnMouseDown" } },
        { "TTrackBar", { "OnChange", "OnEnter", "OnExit", "OnKeyDown", "OnKeyUp" } },
    };
    for (const TEventsCase& c : cases) {
        SCOPED_TRACE(c.Class);
        // Builds the text of a form holding one component C1 of the class, with its events at the
        // designer's indents.
        std::string text = "object F_RoundTrip: TRoundTripForm\n  object C1: " + std::string(c.Class) + "\n";
        for (const char* event : c.Events) text += "    " + std::string(event) + " = RoundTripHandler\n";
        text += "  end\nend\n";
        TRoundTripForm read(nullptr);
        try {
            // The text becomes bytes and is read, so an event the class does not publish fails
            // here.
            RoundTripRead(read, RoundTripTextToBinary(text));
        } catch (const Exception& error) {
            ADD_FAILURE() << StringToUtf8(error.Message());
            continue;
        }
        // Writes the read form again and checks that each event line reappears in C1's text.
        const std::string stored = StoredObjectText(read, "C1");
        for (const char* event : c.Events)
            EXPECT_NE(stored.find(std::string(event) + " = RoundTripHandler"), std::string::npos) << event;
    }
}

// A stored Text is the value: the edit format and the units stay out of it, and
// the font colour the field was designed in stays when the text is read after it.
TEST_F(FormRoundTripTest, AStringFieldComesBackWithItsValueAndItsDesignedColour)
{
    struct TTextCase {
        const char* Name;
        const char16_t* EditFormat;
        const char16_t* Units;
    };
    const TTextCase cases[] = {
        { "EditFormat", u"<%s>", u"" },
        { "Units", u"", u"szt." },
        { "EditFormatAndUnits", u"%s %U", u"m" },
    };
    for (const TTextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRoundTripForm form(nullptr);
        form.SetName(u"F_RoundTrip");
        auto* field = new TDataStringField(&form);
        field->SetName(u"Pole");
        // The colour and the formats are set before the value. The value must still come back as
        // "abc", and the colour must survive the text being read after it.
        field->SetFontColor(clRed);
        field->SetEditFormat(c.EditFormat);
        field->SetUnits(c.Units);
        field->SetAsString(u"abc");
        auto read = ReadBack(form);
        auto* readField = As<TDataStringField>(read->FindComponent(u"Pole"));
        ASSERT_NE(readField, nullptr);
        EXPECT_EQ(StringToUtf8(readField->GetAsString()), "abc");
        EXPECT_EQ(readField->GetFontColor(), clRed);
        // And once more: nothing piles up.
        auto again = ReadBack(*read);
        EXPECT_EQ(StringToUtf8(As<TDataStringField>(again->FindComponent(u"Pole"))->GetAsString()), "abc");
    }
}

// What a bound control takes from its field is the field's, never stored as the control's.
TEST_F(FormRoundTripTest, ABoundControlStoresNoneOfItsFieldsState)
{
    enum TFieldKind { fkString, fkBoolean, fkLookUp };
    struct TBoundCase {
        const char* Name;
        const TClassInfo& Info;
        TFieldKind Kind;
    };
    const TBoundCase cases[] = {
        { "TQNDBEdit", TQNDBEdit::ClassInfo(), fkString },
        { "TQNDBMemo", TQNDBMemo::ClassInfo(), fkString },
        { "TQNDBComboBox", TQNDBComboBox::ClassInfo(), fkString },
        { "TQNDBListBox", TQNDBListBox::ClassInfo(), fkString },
        { "TQNDBLookUpComboBox", TQNDBLookUpComboBox::ClassInfo(), fkLookUp },
        { "TQNDBLookUpListBox", TQNDBLookUpListBox::ClassInfo(), fkLookUp },
        { "TQNDBCheckBox", TQNDBCheckBox::ClassInfo(), fkBoolean },
        { "TQNDBExtCheckBox", TQNDBExtCheckBox::ClassInfo(), fkBoolean },
        { "TQNDBRadioButton", TQNDBRadioButton::ClassInfo(), fkBoolean },
        { "TQNDBRadioGroup", TQNDBRadioGroup::ClassInfo(), fkLookUp },
        { "TQNDBTrackBar", TQNDBTrackBar::ClassInfo(), fkString },
        { "TQNDBSpeedButton", TQNDBSpeedButton::ClassInfo(), fkString },
        { "TQNDBBitBtn", TQNDBBitBtn::ClassInfo(), fkString },
    };
    // Properties the field holds; none may appear as a line of the control's stored text.
    const char* fieldState[] = { "HelpContext", "MaxLength", "Alignment", "Caption", "Visible", "Enabled" };
    for (const TBoundCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRoundTripForm form(nullptr);
        form.SetName(u"F_RoundTrip");
        TCustomQNField* field = nullptr;
        // Each control gets a field of the kind it shows: a string, a boolean or a lookup field.
        switch (c.Kind) {
        case fkString: field = new TDataStringField(&form); break;
        case fkBoolean: field = new TDataBooleanField(&form); break;
        case fkLookUp: field = new TDataLookUpField(&form); break;
        }
        field->SetName(u"Pole");
        field->HelpContext = 7;
        field->SetMaxLength(12);
        field->SetAlignment(TAlignmentEx::taRightJustify);
        field->SetCaption(u"Pokój");
        field->SetEnabled(false);
        field->SetReadOnly(true);
        TComponent* component = c.Info.CreateComponent(&form);
        component->SetName(u"C1");
        As<TControl>(component)->SetParent(&form);
        // Binds through the published QNField property, the same way the reader sets it.
        const TPropertyInfo* qnField = FindPropInfo(component->ClassType(), u"QNField");
        ASSERT_NE(qnField, nullptr);
        qnField->SetComponent(*component, field);

        const std::string stored = StoredObjectText(form, "C1");
        for (const char* name : fieldState)
            EXPECT_EQ(stored.find(std::string("    ") + name + " ="), std::string::npos) << name << "\n" << stored;
    }
}

TEST_F(FormRoundTripTest, ALookUpControlKeepsItsOwnPictureWidthNotTheOneWorkedOut)
{
    TRoundTripForm form(nullptr);
    form.SetName(u"F_RoundTrip");
    auto* combo = new TLookUpComboBox0(&form);
    combo->SetName(u"CB");
    combo->SetParent(&form);
    combo->SetDisplayStyle(dsCaptionGlyph);
    auto* list = new TLookUpListBox0(&form);
    list->SetName(u"LB");
    list->SetParent(&form);
    list->SetDisplayStyle(dsCaptionGlyph);
    // With the caption-glyph style the control reports a width of 16; asserting it fixes the
    // starting point.
    ASSERT_EQ(combo->GetPictureWidth(), 16);

    auto read = ReadBack(form);
    auto* readCombo = As<TLookUpComboBox0>(read->FindComponent(u"CB"));
    auto* readList = As<TLookUpListBox0>(read->FindComponent(u"LB"));
    readCombo->SetDisplayStyle(dsCaptionPicture);
    readList->SetDisplayStyle(dsCaptionPicture);
    // Switching to the caption-picture style after reading must give 30, which shows the 16 was
    // not read back as a fixed width.
    EXPECT_EQ(readCombo->GetPictureWidth(), 30);
    EXPECT_EQ(readList->GetPictureWidth(), 30);
}

TEST_F(FormRoundTripTest, ATabWithoutIdStaysSelected)
{
    struct TSelectionCase {
        const char* Name;
        Integer Selected;   // a position
    };
    // Positions: 0 is the inserted tab without an id, 2 a tab that has an id, and -1 selects
    // nothing.
    const TSelectionCase cases[] = { { "InsertedTabWithoutId", 0 }, { "TabWithAnId", 2 }, { "None", -1 } };
    for (const TSelectionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRoundTripForm form(nullptr);
        form.SetName(u"F_RoundTrip");
        auto* strip = new TQNTabSetExt(&form);
        strip->SetName(u"TS");
        strip->SetParent(&form);
        strip->GetTabs()->Add(u"Parter");
        strip->GetTabs()->Add(u"Piętro");
        strip->GetTabs()->Insert(0, u"Piwnica");
        // Inserting at the front gives a tab whose Id is negative, which this assertion checks.
        ASSERT_LT(strip->GetTabs()->TabObject(0)->Id, 0);
        if (c.Selected >= 0) strip->SelectTab(c.Selected);
        // The expected value is the position the strip reports before writing, not the case's
        // number, so the -1 case compares against the strip's own default.
        const Integer selected = strip->CurrentPosition();

        auto read = ReadBack(form);
        auto* readStrip = As<TQNTabSetExt>(read->FindComponent(u"TS"));
        EXPECT_EQ(readStrip->CurrentPosition(), selected);
    }
}

} // namespace
