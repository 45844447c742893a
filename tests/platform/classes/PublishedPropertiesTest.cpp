#include "platform/classes/PublishedProperties.h"

#include "tests/platform/rtl/DecimalCommaFixture.h"

#include "platform/classes/Component.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/rtl/Utf.h"
#include "tests/platform/classes/ReadResourceText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum TShade { shLight, shDark, shGrey };
using TShades = TSet<TShade, 3>;

// A component with a published property of each kind a variant carries, and events.
class TPropHolder : public TComponent {
    KELVO_CLASS(TPropHolder, TComponent)
    explicit TPropHolder(TComponent* owner) : TComponent(owner) {}

    Integer Count { 3 };
    Int64 Big { 0 };
    Cardinal Mask { 0 };
    Word Width { 0 };
    bool Active { false };
    TShade Shade { shLight };
    TShades Shades;
    String Title;
    Double Ratio { 0 };
    Integer Tone { 0 };   // takes the names "Warm" and "Cold" as well as numbers
    TComponent* Buddy { nullptr };

    TNotifyEvent OnClick;
    String OnClickMethod;
    std::function<void(TObject*, Integer&)> OnStep;
    String OnStepMethod;
};

// Another class: OnClick of the same type, OnStep of another one.
class TOtherHolder : public TComponent {
    KELVO_CLASS(TOtherHolder, TComponent)
    explicit TOtherHolder(TComponent* owner) : TComponent(owner) {}

    Integer Count { 0 };
    TNotifyEvent OnClick;
    String OnClickMethod;
    TNotifyEvent OnStep;
    String OnStepMethod;
};

bool ToneIdent(StringView ident, Int64& value)
{
    if (ident == u"Warm") value = 1000;
    else if (ident == u"Cold") value = 2000;
    else return false;
    return true;
}

const TPublishedProperties& PropHolderProperties()
{
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        TPropertyInfo tone = Property(u"Tone", &TPropHolder::Tone);
        tone.IdentToOrdinal = ToneIdent;
        all.Properties = {
            Property(u"Count", &TPropHolder::Count),
            Property(u"Big", &TPropHolder::Big),
            Property(u"Mask", &TPropHolder::Mask),
            Property(u"Width", &TPropHolder::Width),
            Property(u"Active", &TPropHolder::Active),
            Property(u"Shade", &TPropHolder::Shade).WithNames({ u"shLight", u"shDark", u"shGrey" }),
            Property(u"Shades", &TPropHolder::Shades).WithNames({ u"shLight", u"shDark", u"shGrey" }),
            Property(u"Title", &TPropHolder::Title),
            Property(u"Ratio", &TPropHolder::Ratio),
            tone,
            ComponentProperty(u"Buddy", &TPropHolder::Buddy),
            EventProperty(u"OnClick", &TPropHolder::OnClick, &TPropHolder::OnClickMethod),
            TypedEventProperty(u"OnStep", &TPropHolder::OnStep, &TPropHolder::OnStepMethod),
        };
        return all;
    }();
    return properties;
}

const TPublishedProperties& OtherHolderProperties()
{
    static const TPublishedProperties properties { {
        Property(u"Count", &TOtherHolder::Count),
        EventProperty(u"OnClick", &TOtherHolder::OnClick, &TOtherHolder::OnClickMethod),
        EventProperty(u"OnStep", &TOtherHolder::OnStep, &TOtherHolder::OnStepMethod),
    }, {}, {} };
    return properties;
}

// A holder that no longer publishes Ratio and OnClick, and one below it that
// publishes Ratio again.
class TNarrowHolder : public TPropHolder {
    KELVO_CLASS(TNarrowHolder, TPropHolder)
    explicit TNarrowHolder(TComponent* owner) : TPropHolder(owner) {}
};

class TRestoredHolder : public TNarrowHolder {
    KELVO_CLASS(TRestoredHolder, TNarrowHolder)
    explicit TRestoredHolder(TComponent* owner) : TNarrowHolder(owner) {}
};

const TPublishedProperties& NarrowHolderProperties()
{
    static const TPublishedProperties properties { {}, {}, {}, { u"RATIO", u"OnClick" } };
    return properties;
}

const TPublishedProperties& RestoredHolderProperties()
{
    static const TPublishedProperties properties { { Property(u"Ratio", &TPropHolder::Ratio) }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TPropHolder, TComponent, PropHolderProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TOtherHolder, TComponent, OtherHolderProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TNarrowHolder, TPropHolder, NarrowHolderProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TRestoredHolder, TNarrowHolder, RestoredHolderProperties)

namespace {

class PublishedPropertiesTest : public DecimalCommaFixture {
protected:
    TPropHolder Holder { nullptr };
};

std::string Shown(const Variant& value)
{
    return StringToUtf8(VarTypeAsText(VarType(value)) + u" " + VarToStr(value));
}

TEST_F(PublishedPropertiesTest, ValuesReadByNameInTheirVariantKinds)
{
    Holder.Count = -7;
    Holder.Big = 5000000000;
    Holder.Mask = 4000000000u;
    Holder.Width = 640;
    Holder.Active = true;
    Holder.Shade = shGrey;
    Holder.Shades = { shLight, shGrey };
    Holder.Title = u"Nowy";
    Holder.Ratio = 2.5;
    const struct {
        const char16_t* Name;
        const char* Expected;
    } cases[] = {
        { u"Count", "Integer -7" },     { u"Big", "Int64 5000000000" }, { u"Mask", "LongWord 4000000000" },
        { u"Width", "Integer 640" },    { u"Active", "Boolean True" },  { u"Shade", "String shGrey" },
        { u"Shades", "String [shLight,shGrey]" }, { u"Title", "String Nowy" }, { u"Ratio", "Extended 2,5" },
        { u"count", "Integer -7" },
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(GetPropValue(Holder, c.Name)), c.Expected) << StringToUtf8(c.Name);
    Holder.Shades = {};
    EXPECT_EQ(Shown(GetPropValue(Holder, u"Shades")), "String []");
}

struct SetCase {
    const char* Name;
    const char16_t* Property;
    Variant Value;
    const char* Expected;   // the value read back
};

TEST_F(PublishedPropertiesTest, ValuesWrittenByNameFromEachKind)
{
    const SetCase cases[] = {
        { "integer from a number", u"Count", Variant(12), "Integer 12" },
        { "integer from a text", u"Count", Variant(u"-4"), "Integer -4" },
        { "integer from a Double, rounded", u"Count", Variant(2.5), "Integer 2" },
        { "Int64 from a text", u"Big", Variant(u"6000000000"), "Int64 6000000000" },
        { "Boolean from True", u"Active", Variant(true), "Boolean True" },
        { "Boolean from a text", u"Active", Variant(u"TRUE"), "Boolean True" },
        { "Boolean from zero", u"Active", Variant(0), "Boolean False" },
        { "enumeration by name", u"Shade", Variant(u"shDark"), "String shDark" },
        { "enumeration by name in any case", u"Shade", Variant(u"SHGREY"), "String shGrey" },
        { "enumeration by ordinal", u"Shade", Variant(Byte(1)), "String shDark" },
        { "set with brackets", u"Shades", Variant(u"[shGrey, shLight]"), "String [shLight,shGrey]" },
        { "set without brackets", u"Shades", Variant(u"shDark"), "String [shDark]" },
        { "empty set", u"Shades", Variant(u"[]"), "String []" },
        { "set from bits", u"Shades", Variant(6), "String [shDark,shGrey]" },
        { "string from a number", u"Title", Variant(1.5), "String 1,5" },
        { "string from null", u"Title", Null(), "String " },
        { "float from a text", u"Ratio", Variant(u"0,25"), "Extended 0,25" },
        { "named integer by name", u"Tone", Variant(u"Cold"), "Integer 2000" },
        { "named integer by number text", u"Tone", Variant(u"$10"), "Integer 16" },
    };
    for (const SetCase& c : cases) {
        TPropHolder holder(nullptr);
        SetPropValue(holder, c.Property, c.Value);
        EXPECT_EQ(Shown(GetPropValue(holder, c.Property)), c.Expected) << c.Name;
    }
}

// "Class: message" of the error SetPropValue raises, or "no error".
template <typename Action>
std::string Failure(Action action)
{
    try {
        action();
    } catch (const EVariantTypeCastError& error) {
        return std::string("Cast: ") + error.what();
    } catch (const EVariantOverflowError& error) {
        return std::string("Overflow: ") + error.what();
    } catch (const EPropertyConvertError& error) {
        return std::string("Convert: ") + error.what();
    } catch (const EPropertyError& error) {
        return std::string("Property: ") + error.what();
    }
    return "no error";
}

TEST_F(PublishedPropertiesTest, FailingConversionsLeaveThePropertyUnchanged)
{
    const SetCase cases[] = {
        { "integer from a word", u"Count", Variant(u"many"),
          "Cast: Could not convert variant of type (String) into type (Integer)" },
        { "integer from null", u"Count", Null(), "Cast: Could not convert variant of type (Null) into type (Integer)" },
        { "integer beyond Integer", u"Count", Variant(Int64(5000000000)), "Overflow: Arithmetic overflow occurred" },
        { "Int64 from a word", u"Big", Variant(u"many"),
          "Cast: Could not convert variant of type (String) into type (Int64)" },
        { "Int64 beyond its range", u"Big", Variant(1e30), "Overflow: Arithmetic overflow occurred" },
        { "Word beyond its range", u"Width", Variant(70000), "Convert: Invalid property value" },
        { "Boolean from a word", u"Active", Variant(u"maybe"),
          "Cast: Could not convert variant of type (String) into type (Boolean)" },
        { "unknown enumeration name", u"Shade", Variant(u"shBlue"), "Convert: Invalid property element: shBlue" },
        { "enumeration ordinal beyond its names", u"Shade", Variant(3), "Convert: Invalid property value" },
        { "unknown set element", u"Shades", Variant(u"[shDark,shBlue]"), "Convert: Invalid property element: shBlue" },
        { "set with one bracket", u"Shades", Variant(u"[shDark"), "Convert: Invalid property value" },
        { "set bits beyond its elements", u"Shades", Variant(8), "Convert: Invalid property value" },
        { "float from a text with another separator", u"Ratio", Variant(u"0.25"),
          "Cast: Could not convert variant of type (String) into type (Extended)" },
        { "named integer from an unknown name", u"Tone", Variant(u"Hot"),
          "Cast: Could not convert variant of type (String) into type (Integer)" },
        { "enumeration from null", u"Shade", Null(), "Cast: Could not convert variant of type (Null) into type (Integer)" },
        { "component reference", u"Buddy", Variant(1), "Property: Invalid property type: Buddy" },
        { "event", u"OnClick", Variant(u"x"), "Property: Invalid property type: OnClick" },
        { "unknown name", u"Colour", Variant(1), "Property: Property Colour does not exist" },
    };
    for (const SetCase& c : cases) {
        TPropHolder holder(nullptr);
        holder.Width = 5;
        holder.Shade = shDark;
        holder.Shades = { shGrey };
        holder.Ratio = 1.5;
        holder.Tone = 7;
        const bool readable = c.Property != String(u"Colour") && c.Property != String(u"Buddy")
                              && c.Property != String(u"OnClick");
        const std::string before = readable ? Shown(GetPropValue(holder, c.Property)) : "";
        EXPECT_EQ(Failure([&] { SetPropValue(holder, c.Property, c.Value); }), c.Expected) << c.Name;
        if (readable) {
            EXPECT_EQ(Shown(GetPropValue(holder, c.Property)), before) << c.Name;
        }
    }
}

TEST_F(PublishedPropertiesTest, UnknownNamesAndKindsWithoutAVariant)
{
    EXPECT_TRUE(IsPublishedProp(Holder, u"Title"));
    EXPECT_TRUE(IsPublishedProp(Holder, u"TITLE"));
    EXPECT_TRUE(IsPublishedProp(Holder, u"OnClick"));
    EXPECT_FALSE(IsPublishedProp(Holder, u"Colour"));
    EXPECT_EQ(Failure([&] { GetPropValue(Holder, u"Colour"); }), "Property: Property Colour does not exist");
    EXPECT_EQ(Failure([&] { GetPropValue(Holder, u"Buddy"); }), "Property: Invalid property type: Buddy");
}

TEST_F(PublishedPropertiesTest, EventHandlersCopiedByNameWhenTheTypesMatch)
{
    TPropHolder source(nullptr);
    TObject* clicked = nullptr;
    source.OnClick = [&](TObject* sender) { clicked = sender; };
    source.OnClickMethod = u"SourceClick";
    source.OnStep = [](TObject*, Integer& value) { value += 5; };
    source.OnStepMethod = u"SourceStep";

    TPropHolder same(nullptr);
    EXPECT_TRUE(CopyEventHandler(source, same, u"onclick"));
    EXPECT_TRUE(CopyEventHandler(source, same, u"OnStep"));
    ASSERT_TRUE(same.OnClick && same.OnStep);
    same.OnClick(&same);
    EXPECT_EQ(clicked, &same);
    Integer step = 1;
    same.OnStep(&same, step);
    EXPECT_EQ(step, 6);
    EXPECT_EQ(same.OnClickMethod, u"SourceClick");
    EXPECT_EQ(same.OnStepMethod, u"SourceStep");

    // Across classes only the event of the same type is copied.
    TOtherHolder other(nullptr);
    EXPECT_TRUE(CopyEventHandler(source, other, u"OnClick"));
    EXPECT_TRUE(static_cast<bool>(other.OnClick));
    EXPECT_FALSE(CopyEventHandler(source, other, u"OnStep"));
    EXPECT_FALSE(other.OnStep);
    EXPECT_EQ(other.OnStepMethod, u"");

    // Names that are no event on either side copy nothing.
    EXPECT_FALSE(CopyEventHandler(source, other, u"Count"));
    EXPECT_FALSE(CopyEventHandler(source, other, u"OnMissing"));

    // An empty handler is copied too: the target's own goes.
    TPropHolder empty(nullptr);
    EXPECT_TRUE(CopyEventHandler(empty, same, u"OnClick"));
    EXPECT_FALSE(same.OnClick);
    EXPECT_EQ(same.OnClickMethod, u"");
}

std::vector<String> PublishedNames(const TClassInfo& info)
{
    std::vector<String> names;
    for (const TPropertyInfo* property : GetPropertyList(info)) names.push_back(property->Name);
    return names;
}

String ReadFailure(TComponent& root, const char* text)
{
    try {
        ReadResourceText(root, text);
    } catch (const Exception& error) {
        return error.Message();
    }
    return u"(read)";
}

TEST_F(PublishedPropertiesTest, AWithdrawnPropertyIsUnknownToTheClassAndBelowIt)
{
    const std::vector<String> all = PublishedNames(TPropHolder::ClassInfo());
    std::vector<String> narrow = all;
    std::erase(narrow, u"Ratio");
    std::erase(narrow, u"OnClick");
    EXPECT_EQ(PublishedNames(TNarrowHolder::ClassInfo()), narrow);
    // Published again it comes last, as a property of the class that declares it.
    std::vector<String> restored = narrow;
    restored.push_back(u"Ratio");
    EXPECT_EQ(PublishedNames(TRestoredHolder::ClassInfo()), restored);

    TNarrowHolder holder(nullptr);
    EXPECT_EQ(FindPropInfo(TNarrowHolder::ClassInfo(), u"ratio"), nullptr);
    EXPECT_NE(FindPropInfo(TPropHolder::ClassInfo(), u"ratio"), nullptr);
    EXPECT_FALSE(IsPublishedProp(holder, u"Ratio"));
    EXPECT_FALSE(IsPublishedProp(holder, u"OnClick"));
    EXPECT_TRUE(IsPublishedProp(holder, u"OnStep"));
    EXPECT_EQ(Failure([&] { GetPropValue(holder, u"Ratio"); }), "Property: Property Ratio does not exist");
    EXPECT_EQ(Failure([&] { SetPropValue(holder, u"Ratio", Variant(1.5)); }), "Property: Property Ratio does not exist");
    EXPECT_EQ(holder.Ratio, 0);
    holder.OnClick = [](TObject*) {};
    EXPECT_FALSE(CopyEventHandler(holder, Holder, u"OnClick"));

    TRestoredHolder again(nullptr);
    SetPropValue(again, u"Ratio", Variant(1.5));
    EXPECT_EQ(again.Ratio, 1.5);
    EXPECT_FALSE(IsPublishedProp(again, u"OnClick"));
}

TEST_F(PublishedPropertiesTest, StreamingLeavesAWithdrawnPropertyOut)
{
    TNarrowHolder narrow(nullptr);
    narrow.SetName(u"Holder");
    narrow.Ratio = 2.5;
    narrow.OnClickMethod = u"HolderClick";
    narrow.OnClick = [](TObject*) {};
    EXPECT_EQ(WrittenResourceText(narrow), u"object Holder: TNarrowHolder\n"
                                           u"  Count = 3\n  Big = 0\n  Mask = 0\n  Width = 0\n  Active = False\n"
                                           u"  Shade = shLight\n  Shades = []\n  Tone = 0\n"
                                           u"end\n");

    TRestoredHolder restored(nullptr);
    restored.SetName(u"Holder");
    restored.Ratio = 2.5;
    const String restoredText = WrittenResourceText(restored);
    EXPECT_NE(restoredText.find(u"  Tone = 0\n  Ratio = 2.5\nend\n"), String::npos) << StringToUtf8(restoredText);

    // A stored form that still holds it reads as one with a name never published.
    TNarrowHolder reader(nullptr);
    EXPECT_EQ(ReadFailure(reader, "object Holder: TNarrowHolder\n  Colour = 2.5\nend\n"),
        u"Error reading Holder.Colour: Property Colour does not exist");
    EXPECT_EQ(ReadFailure(reader, "object Holder: TNarrowHolder\n  Ratio = 2.5\nend\n"),
        u"Error reading Holder.Ratio: Property Ratio does not exist");
    EXPECT_EQ(ReadFailure(reader, "object Holder: TNarrowHolder\n  OnClick = HolderClick\nend\n"),
        u"Error reading Holder.OnClick: Property OnClick does not exist");
    EXPECT_EQ(reader.Ratio, 0);
    TRestoredHolder rereader(nullptr);
    EXPECT_EQ(ReadFailure(rereader, "object Holder: TRestoredHolder\n  Ratio = 2.5\nend\n"), u"(read)");
    EXPECT_EQ(rereader.Ratio, 2.5);
}

} // namespace
