/*
 * Tests how a field copies from its source field. Each TInherOptions flag must copy exactly its
 * own property. Event options copy a handler together with its method name. The help handler is
 * taken when the field has none. A copy runs again only when a setting changes, and a field that
 * is its own source copies nothing. Named properties are copied through published-property tables:
 * names that one side lacks are skipped, and values a setter refuses are dropped. Rings of sources
 * must end both when reading through and when copying. Fields are created on a shared owner, and
 * the tables of cases drive most of the tests.
 */
#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "platform/rtl/Utf.h"
#include "tests/records/RecordFixture.h"
#include "tests/records/fields/FieldTextFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Remembers the lookup it was given and whether a copy from the source was running.
class TLookUpRecordingField : public TTestValueField {
    KELVO_CLASS(TLookUpRecordingField, TTestValueField)
    explicit TLookUpRecordingField(TComponent* owner) : TTestValueField(owner) {}

    // Records the lookup it was given and whether fsInheriting was set at that moment, then passes
    // the call to the base setter.
    void SetLookUp(TComponent* value) override
    {
        LookUpGiven = true;
        GivenLookUp = value;
        // The all-options test expects this to be true, which shows that the lookup reaches the
        // field during a copy.
        InheritingWhenGiven = HasStateBit(fsInheriting);
        inherited::SetLookUp(value);
    }
    bool LookUpGiven { false };
    TComponent* GivenLookUp { nullptr };
    bool InheritingWhenGiven { false };
};

// Publishes every name the copy by name knows. "ValueProperty" refuses "zły".
class TWideNamedField : public TTestValueField {
    KELVO_CLASS(TWideNamedField, TTestValueField)
    explicit TWideNamedField(TComponent* owner) : TTestValueField(owner) {}

    String GetValueProperty() const { return ValueProperty; }
    void SetValueProperty(String value)
    {
        // The refused value used by the test of a value that one property refuses.
        if (value == u"zły") throw EConvertError(u"no such property");
        ValueProperty = value;
    }

    // These members are published through WideNamedProperties, so the copy by name reaches them.
    String ValueProperty;
    String DefaultValueProperty;
    Integer DisplayScale { 0 };
    String FormulaProperty;
    bool FormulaEnabled { false };
    bool Multyline { false };
    Double Increment { 0 };
    Double MaxValue { 0 };
    Double MinValue { 0 };
    Integer NumFp { 0 };
};

// Publishes "FormulaEnabled" alone.
class TNarrowNamedField : public TTestValueField {
    KELVO_CLASS(TNarrowNamedField, TTestValueField)
    explicit TNarrowNamedField(TComponent* owner) : TTestValueField(owner) {}
    bool FormulaEnabled { false };
};

// Built once in a function-local static. Each entry pairs a published name with a member or a
// getter/setter pair; DefaultValueProperty is published as "DeafultValueProperty".
const TPublishedProperties& WideNamedProperties()
{
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        all.Properties = {
            Property(u"ValueProperty", &TWideNamedField::GetValueProperty, &TWideNamedField::SetValueProperty),
            Property(u"DeafultValueProperty", &TWideNamedField::DefaultValueProperty),
            Property(u"DisplayScale", &TWideNamedField::DisplayScale),
            Property(u"FormulaProperty", &TWideNamedField::FormulaProperty),
            Property(u"FormulaEnabled", &TWideNamedField::FormulaEnabled),
            Property(u"Multyline", &TWideNamedField::Multyline),
            Property(u"Increment", &TWideNamedField::Increment),
            Property(u"MaxValue", &TWideNamedField::MaxValue),
            Property(u"MinValue", &TWideNamedField::MinValue),
            Property(u"NumFp", &TWideNamedField::NumFp),
        };
        return all;
    }();
    return properties;
}

// Publishes one of the wide names only, so a copy in either direction has names that are missing
// on one side.
const TPublishedProperties& NarrowNamedProperties()
{
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        all.Properties = { Property(u"FormulaEnabled", &TNarrowNamedField::FormulaEnabled) };
        return all;
    }();
    return properties;
}

} // namespace

// Defines the three classes. The two named-property classes are defined with their property
// tables.
KELVO_DEFINE_CLASS(TLookUpRecordingField, TTestValueField)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TWideNamedField, TTestValueField, WideNamedProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TNarrowNamedField, TTestValueField, NarrowNamedProperties)

namespace {

using ::testing::Eq;

// A source and a field on one owner; the field copies nothing until told.
class FieldInheritanceTest : public ::testing::Test {
protected:
    // The owner frees the field, so replacing Owner destroys every field made so far.
    template <typename T = TTestValueField>
    T* MakeField(const String& name)
    {
        auto* field = new T(Owner.get());
        field->SetName(name);
        return field;
    }

    // Declared before Source and Field so that it exists when their initialisers call MakeField.
    std::unique_ptr<TComponent> Owner { std::make_unique<TComponent>(nullptr) };
    TLookUpRecordingField* Source { MakeField<TLookUpRecordingField>(u"Source") };
    TLookUpRecordingField* Field { MakeField<TLookUpRecordingField>(u"Field") };
};

// One copied property: what the source is given, and the field's value as text.
struct TPropertyCase {
    // The case name, shown by SCOPED_TRACE.
    const char* Name;
    TInherOption Option;
    // Sets a value on the source that differs from a new field's default. The lookup argument is
    // used only by the LookUp case.
    std::function<void(TLookUpRecordingField&, TComponent* lookUp)> SetOnSource;
    std::function<String(const TLookUpRecordingField&)> Read;
    // What the field must read after the copy, when that is not Read of the source.
    std::function<String(const TLookUpRecordingField&)> ReadSource {};
};

// Gives the value the field must reach. ReadSource is needed where the field's and the source's
// values are read differently.
String SourceValue(const TPropertyCase& c, const TLookUpRecordingField& source)
{
    return c.ReadSource ? c.ReadSource(source) : c.Read(source);
}

// Gives a readable text for a null component, so the lookup cases can be compared as strings.
String ComponentName(const TComponent* component) { return component ? component->GetName() : String(u"(nil)"); }

// Turns flags, enums and colours into text so every case can share one String comparison.
String IntText(Int64 value) { return IntToStr(value); }

const std::vector<TPropertyCase>& PropertyCases()
{
    using F = TLookUpRecordingField;
    // Twenty-six cases, one per property option. The count is checked in the first test.
    static const std::vector<TPropertyCase> cases = {
        { "LookUpReturnStr", io_LookUpReturnStr, [](F& s, TComponent*) { s.LookUpReturnStr = rsIdStr; },
          [](const F& f) { return IntText(f.LookUpReturnStr); } },
        { "Caption", io_Caption, [](F& s, TComponent*) { s.SetCaption(u"Moc grzewcza"); },
          [](const F& f) { return f.GetCaption(); } },
        { "TabCaption", io_TabCaption, [](F& s, TComponent*) { s.SetTabCaption(u"Moc"); },
          [](const F& f) { return f.GetTabCaption(); } },
        { "TabEditStretch", io_TabEditStretch, [](F& s, TComponent*) { s.SetOptionBit(foTabEditStretch, true); },
          [](const F& f) { return IntText(f.GetOptionBit(foTabEditStretch)); } },
        { "Hint", io_Hint, [](F& s, TComponent*) { s.SetHint(u"Moc z obliczeń"); },
          [](const F& f) { return f.StoredHint(); } },
        { "Units", io_Units, [](F& s, TComponent*) { s.SetUnits(u"kW"); }, [](const F& f) { return f.GetUnits(); } },
        { "Enabled", io_Enabled, [](F& s, TComponent*) { s.SetEnabled(false); },
          [](const F& f) { return IntText(f.GetEnabled()); } },
        { "Visible", io_Visible, [](F& s, TComponent*) { s.SetVisible(false); },
          [](const F& f) { return IntText(f.GetVisible()); } },
        { "Required", io_Required, [](F& s, TComponent*) { s.SetRequired(false); },
          [](const F& f) { return IntText(f.GetRequired()); } },
        { "Calculated", io_Calculated, [](F& s, TComponent*) { s.SetCalculated(true); },
          [](const F& f) { return IntText(f.GetCalculated()); } },
        { "SetTextMode", io_SetTextMode, [](F& s, TComponent*) { s.SetTextMode = stmInsert; },
          [](const F& f) { return IntText(f.SetTextMode); } },
        { "ErrorMsg", io_ErrorMsg, [](F& s, TComponent*) { s.SetErrorMsg(u"Za dużo"); },
          [](const F& f) { return f.GetErrorMsg(); } },
        { "SampleText", io_SampleText, [](F& s, TComponent*) { s.SampleText = u"12,5"; },
          [](const F& f) { return f.SampleText; } },
        { "ErrorColor", io_ErrorColor, [](F& s, TComponent*) { s.SetErrorColor(0x123456); },
          [](const F& f) { return IntText(f.GetErrorColor()); } },
        { "BackGroundColor", io_BackGroundColor, [](F& s, TComponent*) { s.SetBackGroundColor(0x00C0FF); },
          [](const F& f) { return IntText(f.GetBackGroundColor()); } },
        { "FontColor", io_FontColor, [](F& s, TComponent*) { s.SetFontColor(0x804000); },
          [](const F& f) { return IntText(f.GetFontColor()); } },
        { "BtnStyle", io_BtnStyle, [](F& s, TComponent*) { s.SetBtnStyle(btnsDots); },
          [](const F& f) { return IntText(f.GetBtnStyle()); } },
        { "HelpContext", io_HelpContext, [](F& s, TComponent*) { s.HelpContext = 4711; },
          [](const F& f) { return IntText(f.HelpContext); } },
        { "Alignment", io_Alignment, [](F& s, TComponent*) { s.SetAlignment(TAlignmentEx::taCenter); },
          [](const F& f) { return IntText(static_cast<Integer>(f.GetAlignment())); } },
        { "MaxLength", io_MaxLength, [](F& s, TComponent*) { s.SetMaxLength(12); },
          [](const F& f) { return IntText(f.GetMaxLength()); } },
        { "CharCase", io_CharCase, [](F& s, TComponent*) { s.SetCharCase(ecUpperCase); },
          [](const F& f) { return IntText(f.GetCharCase()); } },
        { "DisplayLength", io_DisplayLength, [](F& s, TComponent*) { s.SetDisplayLength(9); },
          [](const F& f) { return IntText(f.GetDisplayLength()); } },
        { "TabDisplayLength", io_TabDisplayLength, [](F& s, TComponent*) { s.SetTabDisplayLength(14); },
          [](const F& f) { return IntText(f.GetTabDisplayLength()); } },
        { "DisplayStyle", io_DisplayStyle, [](F& s, TComponent*) { s.SetDisplayStyle(dsIdStr); },
          [](const F& f) { return IntText(f.GetDisplayStyle()); } },
        { "StoreEnabled", io_StoreEnabled, [](F& s, TComponent*) { s.SetStoreEnabled(false); },
          [](const F& f) { return IntText(f.GetStoreEnabled()); } },
        // The field's lookup setter is given the source's lookup.
        { "LookUp", io_LookUp, [](F& s, TComponent* lookUp) { s.SetLookUp(lookUp); },
          [](const F& f) { return f.LookUpGiven ? ComponentName(f.GivenLookUp) : String(u"(not given)"); },
          [](const F& s) { return ComponentName(s.LookUpComponent()); } },
    };
    return cases;
}

TEST_F(FieldInheritanceTest, EachOptionCopiesItsPropertyAndNoOther)
{
    // Keeps the table in step with the expected set of options. An entry added or removed without
    // updating this count fails here.
    ASSERT_EQ(PropertyCases().size(), 26u);
    TFakeLookUpComponent lookUp({});
    lookUp.SetName(u"Lista");
    for (const TPropertyCase& c : PropertyCases()) {
        SCOPED_TRACE(c.Name);
        // A fresh owner and fresh fields for each case. The previous owner frees the fields of the
        // case before.
        Owner = std::make_unique<TComponent>(nullptr);
        Source = MakeField<TLookUpRecordingField>(u"Source");
        Field = MakeField<TLookUpRecordingField>(u"Field");
        const String before = c.Read(*Field);
        c.SetOnSource(*Source, &lookUp);
        const String wanted = SourceValue(c, *Source);
        // Without this check, a setter that leaves the default would let the copy pass without
        // copying anything.
        ASSERT_NE(wanted, before);

        // Every other option: the property stays as it was.
        TInherOptions others;
        for (const TPropertyCase& other : PropertyCases())
            if (other.Option != c.Option) others.Include(other.Option);
        // Options are set before the source is attached, so the copy runs when SetSourceField is
        // called.
        Field->SetInherOptions(others);
        Field->SetSourceField(Source);
        EXPECT_EQ(c.Read(*Field), before);

        // Changing the options on a field that already has a source copies again, now including
        // this property.
        Field->SetInherOptions(TInherOptions { c.Option });
        EXPECT_EQ(c.Read(*Field), wanted);
    }
}

TEST_F(FieldInheritanceTest, AllOptionsAtOnceCopyEveryProperty)
{
    TFakeLookUpComponent lookUp({});
    lookUp.SetName(u"Lista");
    TInherOptions all;
    for (const TPropertyCase& c : PropertyCases()) {
        c.SetOnSource(*Source, &lookUp);
        all.Include(c.Option);
    }
    Field->SetSourceField(Source);
    Field->SetInherOptions(all);
    for (const TPropertyCase& c : PropertyCases()) EXPECT_EQ(c.Read(*Field), SourceValue(c, *Source)) << c.Name;
    EXPECT_TRUE(Field->InheritingWhenGiven);
    // Per the expectations, the fsInheriting bit is set only while the copy runs.
    EXPECT_EQ(Field->State() & fsInheriting, 0);
}

// One copied event: the option, whether the field has it, and its method name.
struct TEventCase {
    const char* Name;
    TInherEventOption Option;
    std::function<void(TCustomQNField&, const String& method)> SetOnSource;
    std::function<bool(const TCustomQNField&)> Assigned;
    std::function<String(const TCustomQNField&)> Method;
};

// Handler is a pointer to the event member and MethodName a pointer to its method-name string. One
// template therefore serves every event type.
template <auto Handler, auto MethodName>
TEventCase EventCase(const char* name, TInherEventOption option)
{
    return { name, option,
        [](TCustomQNField& s, const String& method) {
            // The generic lambda converts to any of the event signatures.
            s.*Handler = [](auto&&...) {};
            s.*MethodName = method;
        },
        [](const TCustomQNField& f) { return static_cast<bool>(f.*Handler); },
        [](const TCustomQNField& f) { return f.*MethodName; } };
}

const std::vector<TEventCase>& EventCases()
{
    using F = TCustomQNField;
    static const std::vector<TEventCase> cases = {
        EventCase<&F::OnChange, &F::OnChangeMethod>("OnChange", io_OnChange),
        EventCase<&F::OnCheckText, &F::OnCheckTextMethod>("OnCheckText", io_OnCheckText),
        EventCase<&F::OnGetText, &F::OnGetTextMethod>("OnGetText", io_OnGetText),
        EventCase<&F::OnSetText, &F::OnSetTextMethod>("OnSetText", io_OnSetText),
        EventCase<&F::OnGetValueFromFormula, &F::OnGetValueFromFormulaMethod>(
            "OnGetValueFromFormula", io_OnGetValueFromFormula),
        EventCase<&F::OnPullDown, &F::OnPullDownMethod>("OnPullDown", io_OnPullDown),
        EventCase<&F::OnGetTabCellStyle, &F::OnGetTabCellStyleMethod>("OnGetTabCellStyle", io_OnGetTabCellStyle),
        EventCase<&F::OnGetGlyph, &F::OnGetGlyphMethod>("OnGetGlyph", io_OnGetGlyph),
    };
    return cases;
}

TEST_F(FieldInheritanceTest, EachEventOptionCopiesItsHandlerWithItsMethodName)
{
    // Every source event gets a handler and a distinct method name, so a wrongly copied event
    // would show up.
    for (const TEventCase& c : EventCases()) c.SetOnSource(*Source, String(u"Form") + Utf8ToString(c.Name));
    for (const TEventCase& selected : EventCases()) {
        SCOPED_TRACE(selected.Name);
        // A new field per selected event, so earlier copies cannot leak into this check.
        TLookUpRecordingField* field = MakeField<TLookUpRecordingField>(u"Copy" + Utf8ToString(selected.Name));
        field->SetSourceField(Source);
        field->SetInherEventOptions(TInherEventOptions { selected.Option });
        for (const TEventCase& c : EventCases()) {
            // Cases are matched by address, since each entry occurs once in the static vector.
            const bool wanted = &c == &selected;
            EXPECT_EQ(c.Assigned(*field), wanted) << c.Name;
            // Events that were not selected must stay unassigned and have an empty method name.
            EXPECT_EQ(c.Method(*field), wanted ? c.Method(*Source) : String()) << c.Name;
        }
    }
}

TEST_F(FieldInheritanceTest, CopiedHandlerIsTheSourcesOwn)
{
    std::vector<TCustomQNField*> senders;
    Source->OnChange = [&](TCustomQNField* sender) { senders.push_back(sender); };
    Field->SetSourceField(Source);
    Field->SetInherEventOptions(TInherEventOptions { io_OnChange });
    Field->SetAsString(u"nowa");
    // The copied handler is called with the field as sender, not with the source.
    EXPECT_EQ(senders, std::vector<TCustomQNField*> { Field });
}

TEST_F(FieldInheritanceTest, HelpComesFromTheSourceWhenTheFieldHasNone)
{
    Integer sourceHelps = 0;
    Integer ownHelps = 0;
    Source->OnHelp = [&](TObject*, const TSetTextEvent&, const String&) { ++sourceHelps; };
    Source->OnHelpMethod = u"SourceHelp";

    // No event option is set, yet the help handler and its method name are taken because the field
    // has none.
    Field->SetSourceField(Source);
    ASSERT_TRUE(Field->OnHelp);
    Field->OnHelp(nullptr, nullptr, u"");
    EXPECT_EQ(sourceHelps, 1);
    EXPECT_EQ(Field->OnHelpMethod, u"SourceHelp");

    TLookUpRecordingField* own = MakeField<TLookUpRecordingField>(u"Own");
    own->OnHelp = [&](TObject*, const TSetTextEvent&, const String&) { ++ownHelps; };
    own->OnHelpMethod = u"OwnHelp";
    own->SetSourceField(Source);
    // Even with io_OnHelp set, a field that has its own help handler keeps it and its method name.
    own->SetInherEventOptions(TInherEventOptions { io_OnHelp });
    own->OnHelp(nullptr, nullptr, u"");
    EXPECT_EQ(ownHelps, 1);
    EXPECT_EQ(own->OnHelpMethod, u"OwnHelp");
}

TEST_F(FieldInheritanceTest, OnlyAChangedSettingCopiesAgain)
{
    Source->SetErrorMsg(u"pierwszy");
    Field->SetSourceField(Source);
    Field->SetInherOptions(TInherOptions { io_ErrorMsg });
    ASSERT_EQ(Field->GetErrorMsg(), u"pierwszy");

    Source->SetErrorMsg(u"drugi");
    // Setting the same options and the same source again does not copy, so "pierwszy" stays.
    Field->SetInherOptions(TInherOptions { io_ErrorMsg });
    Field->SetInherEventOptions(TInherEventOptions {});
    Field->SetSourceField(Source);
    EXPECT_EQ(Field->GetErrorMsg(), u"pierwszy");

    // A change to the event options copies the property options as well, which picks up "drugi".
    Field->SetInherEventOptions(TInherEventOptions { io_OnChange });
    EXPECT_EQ(Field->GetErrorMsg(), u"drugi");

    Source->SetErrorMsg(u"trzeci");
    // A different option set counts as a change, so the latest source text is copied.
    Field->SetInherOptions(TInherOptions { io_ErrorMsg, io_SampleText });
    EXPECT_EQ(Field->GetErrorMsg(), u"trzeci");
}

TEST_F(FieldInheritanceTest, AFieldThatIsItsOwnSourceCopiesNothing)
{
    Field->SetErrorMsg(u"własny");
    Field->SetInherOptions(TInherOptions { io_ErrorMsg, io_Caption });
    // The self reference is stored, but IsInherited answers false and nothing is copied.
    Field->SetSourceField(Field);
    EXPECT_EQ(Field->SourceField(), Field);
    EXPECT_FALSE(Field->IsInherited(io_Caption));
    EXPECT_EQ(Field->GetErrorMsg(), u"własny");
    Field->SetSourceField(nullptr);
}

TEST_F(FieldInheritanceTest, NamedPropertiesCopyWhereBothFieldsPublishThem)
{
    auto* source = MakeField<TWideNamedField>(u"Wide");
    source->ValueProperty = u"wartość";
    source->DefaultValueProperty = u"domyślna";
    source->DisplayScale = 3;
    source->FormulaProperty = u"a+b";
    source->FormulaEnabled = true;
    source->Multyline = true;
    source->Increment = 0.5;
    source->MaxValue = 90;
    source->MinValue = -5;
    source->NumFp = 2;

    auto* wide = MakeField<TWideNamedField>(u"WideCopy");
    wide->SetSourceField(source);
    // The numeric mask decides which numeric names copy, alongside the four named options.
    wide->NumericInherOptions = 0x1F;
    wide->SetInherOptions(TInherOptions { io_ValueProperty, io_FormulaProperty, io_FormulaEnabled, io_MultyLine });
    EXPECT_EQ(wide->ValueProperty, u"wartość");
    EXPECT_EQ(wide->DefaultValueProperty, u"domyślna");
    EXPECT_EQ(wide->DisplayScale, 3);
    EXPECT_EQ(wide->FormulaProperty, u"a+b");
    EXPECT_TRUE(wide->FormulaEnabled);
    EXPECT_TRUE(wide->Multyline);
    EXPECT_EQ(wide->Increment, 0.5);
    EXPECT_EQ(wide->MaxValue, 90);
    EXPECT_EQ(wide->MinValue, -5);
    EXPECT_EQ(wide->NumFp, 2);

    // Without their option (or numeric bit) the names are left alone.
    auto* partial = MakeField<TWideNamedField>(u"Partial");
    // With this mask the test expects MaxValue to copy and MinValue to keep its default.
    partial->NumericInherOptions = 0x04;
    partial->SetSourceField(source);
    partial->SetInherOptions(TInherOptions { io_MultyLine });
    EXPECT_TRUE(partial->Multyline);
    EXPECT_FALSE(partial->FormulaEnabled);
    // io_ValueProperty is not among the options here, so ValueProperty is left empty.
    EXPECT_EQ(partial->ValueProperty, u"");
    EXPECT_EQ(partial->MaxValue, 90);
    EXPECT_EQ(partial->MinValue, 0);
}

TEST_F(FieldInheritanceTest, ANameOneFieldDoesNotPublishIsSkipped)
{
    const TInherOptions named { io_ValueProperty, io_FormulaProperty, io_FormulaEnabled, io_MultyLine };
    auto* wide = MakeField<TWideNamedField>(u"Wide");
    wide->FormulaEnabled = true;
    wide->Multyline = true;
    auto* narrow = MakeField<TNarrowNamedField>(u"Narrow");
    narrow->NumericInherOptions = 0x1F;
    narrow->SetSourceField(wide);
    // Names that Narrow does not publish are skipped without throwing, and FormulaEnabled is still
    // copied.
    EXPECT_NO_THROW(narrow->SetInherOptions(named));
    EXPECT_TRUE(narrow->FormulaEnabled);

    auto* back = MakeField<TWideNamedField>(u"Back");
    back->NumFp = 7;
    back->NumericInherOptions = 0x1F;
    back->SetSourceField(narrow);
    EXPECT_NO_THROW(back->SetInherOptions(named));
    EXPECT_TRUE(back->FormulaEnabled);
    EXPECT_FALSE(back->Multyline);
    // Narrow has neither Multyline nor NumFp, so Back keeps its own values for both.
    EXPECT_EQ(back->NumFp, 7);
}

TEST_F(FieldInheritanceTest, AValueOnePropertyRefusesIsDroppedAndTheCopyGoesOn)
{
    auto* source = MakeField<TWideNamedField>(u"Wide");
    source->ValueProperty = u"zły";
    source->DefaultValueProperty = u"domyślna";
    source->Multyline = true;
    auto* field = MakeField<TWideNamedField>(u"Copy");
    field->ValueProperty = u"stara";
    field->SetSourceField(source);
    // The refused ValueProperty is dropped with the field's old value kept. DefaultValueProperty
    // and Multyline still copy, and fsInheriting is cleared afterwards.
    EXPECT_NO_THROW(field->SetInherOptions(TInherOptions { io_ValueProperty, io_MultyLine }));
    EXPECT_EQ(field->ValueProperty, u"stara");
    EXPECT_EQ(field->DefaultValueProperty, u"domyślna");
    EXPECT_TRUE(field->Multyline);
    EXPECT_EQ(field->State() & fsInheriting, 0);
}

// Fields whose sources run round in a ring read through to the first field that
// comes round again instead of without end, and copying in the ring ends too.
class SourceCycleTest : public FieldInheritanceTest, public ::testing::WithParamInterface<int> {};

// Each field records its own caption, units and hint before the ring closes. Afterwards every read
// must end on one of those originals, and the tab display length must stay at or above the
// smallest value set.
TEST_P(SourceCycleTest, ReadThroughAndCopyEndInARingOfSources)
{
    const int count = GetParam();
    std::vector<TLookUpRecordingField*> ring;
    std::vector<String> captions, units, hints;
    for (int i = 0; i < count; ++i) {
        const String n = IntToStr(i);
        TLookUpRecordingField* field = MakeField<TLookUpRecordingField>(u"Ring" + n);
        field->SetCaption(u"Pole " + n);
        field->SetUnits(u"j" + n);
        field->SetHint(u"Podpowiedź " + n);
        field->SetTabDisplayLength(10 + i);
        field->SetInherOptions(
            TInherOptions { io_Caption, io_TabCaption, io_Units, io_Hint, io_TabDisplayLength });
        captions.push_back(field->GetCaption());
        units.push_back(field->GetUnits());
        hints.push_back(field->GetHint());
        ring.push_back(field);
    }
    // Closing the ring copies along it.
    for (int i = 0; i < count; ++i) ring[i]->SetSourceField(ring[(i + 1) % count]);

    const auto oneOf = [](const std::vector<String>& texts) {
        std::vector<::testing::Matcher<String>> matchers;
        for (const String& text : texts) matchers.push_back(Eq(text));
        return ::testing::AnyOfArray(matchers);
    };
    for (TLookUpRecordingField* field : ring) {
        EXPECT_THAT(field->GetCaption(), oneOf(captions));
        // The result is not checked; the call only has to return rather than loop.
        field->GetTabCaption();
        EXPECT_THAT(field->GetUnits(), oneOf(units));
        EXPECT_THAT(field->GetHint(), oneOf(hints));
        EXPECT_GE(field->GetTabDisplayLength(), 10);
        // An explicit copy inside the ring must end too.
        field->InheritFromSource();
    }
}

// Runs the ring test with two fields and with three.
INSTANTIATE_TEST_SUITE_P(TwoAndThree, SourceCycleTest, ::testing::Values(2, 3));

} // namespace
