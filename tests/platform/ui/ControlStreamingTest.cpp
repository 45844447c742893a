/*
 * Round-trips forms through the component streaming classes. FormText, a text form description, is
 * turned into binary by ObjectTextToBinary and read into a TF_Test with TReader; TWriter writes it
 * back out. The tests then check parents, owners, property values, which properties get written,
 * the order of children and the cleanup after a failed read. The fixture registers the test
 * classes in SetUp so that the reader can make them from the class names in the text, and
 * unregisters them in TearDown. Helpers copy streams into byte vectors, so written and read data
 * compare directly.
 */
#include "platform/classes/Reader.h"
#include "platform/classes/ResourceText.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using TBytes = std::vector<Byte>;

class TF_Test : public TForm {
    KELVO_CLASS(TF_Test, TForm)
    explicit TF_Test(TComponent* owner) : TForm(owner) {}
};

class TTestPanel : public TWinControl {
    KELVO_CLASS(TTestPanel, TWinControl)
    explicit TTestPanel(TComponent* owner) : TWinControl(owner) {}
};

class TTestLabel : public TControl {
    KELVO_CLASS(TTestLabel, TControl)
    explicit TTestLabel(TComponent* owner) : TControl(owner) {}
};

// Counts CM_ENABLEDCHANGED, to show that Enabled is read through its setter.
class TTestEdit : public TWinControl {
    KELVO_CLASS(TTestEdit, TWinControl)
    explicit TTestEdit(TComponent* owner) : TWinControl(owner) {}
    // Starts at 0 and rises once for each CM_ENABLEDCHANGED the control handles.
    Integer EnabledChanges { 0 };

protected:
    void WndProc(TMessage& message) override
    {
        // Counted before the inherited handling, which still receives every message.
        if (message.Msg == CM_ENABLEDCHANGED) ++EnabledChanges;
        inherited::WndProc(message);
    }
};

// Starts as a tab stop, hidden and with a font of its own.
class TTestHiddenStop : public TWinControl {
    KELVO_CLASS(TTestHiddenStop, TWinControl)
    explicit TTestHiddenStop(TComponent* owner) : TWinControl(owner)
    {
        // Values set here are this class's defaults, so the writer leaves them out until they are
        // changed, as the case table in TabStopVisibleAndParentFont... checks.
        SetDefaultTabStop(true);
        SetDefaultVisible(false);
        SetDefaultParentFont(false);
    }
};

class TTestTicker : public TComponent {
    KELVO_CLASS(TTestTicker, TComponent)
    explicit TTestTicker(TComponent* owner) : TComponent(owner) {}
};

} // namespace

KELVO_DEFINE_CLASS(TF_Test, TForm)
KELVO_DEFINE_CLASS(TTestPanel, TWinControl)
KELVO_DEFINE_CLASS(TTestLabel, TControl)
KELVO_DEFINE_CLASS(TTestEdit, TWinControl)
KELVO_DEFINE_CLASS(TTestHiddenStop, TWinControl)
KELVO_DEFINE_CLASS(TTestTicker, TComponent)

namespace {

// Properties in the order the classes publish them; the form is hidden, which is
// not its published default.
constexpr std::string_view FormText = R"(object F_Test: TF_Test
  Left = 10
  Top = 20
  Width = 400
  Height = 300
  Caption = 'Test'
  Visible = False
  object Panel: TTestPanel
    Left = 8
    Top = 8
    Width = 200
    Height = 100
    Caption = 'Panel'
    TabOrder = 0
    object Label1: TTestLabel
      Left = 4
      Top = 4
      Width = 50
      Height = 13
      Caption = 'Nazwa'
      Hint = 'Podpowied'#378
      ShowHint = True
    end
    object Edit: TTestEdit
      Tag = 3
      Left = 60
      Top = 4
      Width = 120
      Height = 21
      Enabled = False
      HelpContext = 12
      TabOrder = 0
      TabStop = True
      BevelEdges = [beLeft, beBottom]
      BevelInner = bvNone
      BevelKind = bkFlat
      BevelWidth = 2
      Ctl3D = False
    end
  end
  object Ticker: TTestTicker
    Tag = 5
  end
end
)";

TBytes BytesOf(TMemoryStream& stream)
{
    // Copies the whole content, Memory() through GetSize() bytes, whatever the current position
    // is.
    return { stream.Memory(), stream.Memory() + stream.GetSize() };
}

TBytes Binary(std::string_view text)
{
    TMemoryStream source;
    source.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
    // Writing leaves the position after the data, so it is set back to 0 before the conversion
    // reads it.
    source.SetPosition(0);
    TMemoryStream binary;
    ObjectTextToBinary(source, binary);
    return BytesOf(binary);
}

void ReadInto(TComponent& root, const TBytes& bytes)
{
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    stream.SetPosition(0);
    // ReadRootComponent fills the root it is given instead of making a new one; every test relies
    // on this to read into an existing form.
    TReader(stream).ReadRootComponent(&root);
}

TBytes Written(TComponent& root)
{
    TMemoryStream stream;
    // Produces the same binary format that ReadInto accepts, so a written form can be read
    // straight back.
    TWriter(stream).WriteDescendent(root);
    return BytesOf(stream);
}

std::vector<String> ChildNames(TComponent& component, TComponent* root)
{
    std::vector<String> names;
    // Which children are handed over depends on the root passed in, as
    // ChildrenAreTheControlsTheRootOwns... shows.
    component.GetChildren([&](TComponent* child) { names.push_back(child->GetName()); }, root);
    return names;
}

class ControlStreamingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TF_Test is not in the list: the root already exists, and only the components inside it
        // are made by class name.
        for (const TClassInfo* info : Classes) RegisterClass(*info);
    }
    void TearDown() override
    {
        for (const TClassInfo* info : Classes) UnRegisterClass(*info);
    }

    const std::vector<const TClassInfo*> Classes { &TTestPanel::ClassInfo(), &TTestLabel::ClassInfo(),
        &TTestEdit::ClassInfo(), &TTestTicker::ClassInfo(), &TTestHiddenStop::ClassInfo() };
    // Made with no owner; the reader makes it the owner of every component it reads, so those
    // components go with the fixture.
    TF_Test Form { nullptr };
};

TEST_F(ControlStreamingTest, ControlsGoIntoTheirParentsAndTheFormOwnsEverything)
{
    ReadInto(Form, Binary(FormText));

    auto* panel = As<TTestPanel>(Form.FindComponent(u"Panel"));
    auto* label = As<TTestLabel>(Form.FindComponent(u"Label1"));
    auto* edit = As<TTestEdit>(Form.FindComponent(u"Edit"));
    auto* ticker = As<TTestTicker>(Form.FindComponent(u"Ticker"));
    ASSERT_TRUE(panel && label && edit && ticker);
    // Four owned components: the label and the edit sit inside the panel but are still owned by
    // the form.
    EXPECT_EQ(Form.ComponentCount(), 4);
    EXPECT_EQ(panel->GetParent(), &Form);
    // For a control, the parent component is its parent window, as seen by the reader.
    EXPECT_EQ(panel->GetParentComponent(), &Form);
    EXPECT_EQ(label->GetParent(), panel);
    EXPECT_EQ(edit->GetParent(), panel);
    ASSERT_EQ(panel->ControlCount(), 2);
    EXPECT_EQ(panel->Controls(0), label);
    EXPECT_EQ(panel->Controls(1), edit);
    // The name is printed with any failure so the failing component can be told apart.
    for (TComponent* component : { static_cast<TComponent*>(panel), static_cast<TComponent*>(label),
                                   static_cast<TComponent*>(edit), static_cast<TComponent*>(ticker) })
        EXPECT_EQ(component->Owner(), &Form) << StringToUtf8(component->GetName());
}

TEST_F(ControlStreamingTest, PublishedPropertiesReachTheControlsThroughTheirSetters)
{
    ReadInto(Form, Binary(FormText));
    auto* label = As<TTestLabel>(Form.FindComponent(u"Label1"));
    auto* edit = As<TTestEdit>(Form.FindComponent(u"Edit"));
    ASSERT_TRUE(label && edit);

    EXPECT_EQ(Form.GetBoundsRect(), Bounds(10, 20, 400, 300));
    EXPECT_EQ(Form.GetCaption(), u"Test");
    EXPECT_FALSE(Form.GetVisible());
    EXPECT_EQ(label->GetBoundsRect(), Bounds(4, 4, 50, 13));
    EXPECT_EQ(label->GetText(), u"Nazwa");
    // In the text, #378 joins the quoted part as one character code, which reads back as U+017A.
    EXPECT_EQ(label->Hint, u"Podpowied\u017A");
    EXPECT_TRUE(label->GetShowHint());
    EXPECT_TRUE(label->GetEnabled());
    EXPECT_FALSE(edit->GetEnabled());
    // Exactly one notification: the reader set Enabled once, through its setter, from true to
    // false.
    EXPECT_EQ(edit->EnabledChanges, 1);
    EXPECT_EQ(edit->HelpContext, 12);
    EXPECT_EQ(edit->GetBevelEdges(), (TBevelEdges { beLeft, beBottom }));
    EXPECT_EQ(edit->GetBevelInner(), bvNone);
    // BevelOuter does not appear in FormText, so the control keeps its default.
    EXPECT_EQ(edit->GetBevelOuter(), bvLowered) << "the default, not stored";
    EXPECT_EQ(edit->GetBevelKind(), bkFlat);
    EXPECT_EQ(edit->GetBevelWidth(), 2);
    EXPECT_FALSE(edit->GetCtl3D());
    EXPECT_EQ(edit->Tag, 3);
    EXPECT_TRUE(edit->GetTabStop());
    EXPECT_EQ(edit->GetTabOrder(), 0);
    // The loading state is cleared once ReadRootComponent returns.
    EXPECT_FALSE(edit->IsLoading());
}

TEST_F(ControlStreamingTest, FormWritesBackTheBytesItWasReadFrom)
{
    const TBytes bytes = Binary(FormText);
    ReadInto(Form, bytes);
    // Byte equality needs the writer to emit exactly the properties the text gave, in the same
    // order and with the same values.
    EXPECT_EQ(Written(Form), bytes);
}

TEST_F(ControlStreamingTest, AnOwnCtl3DIsWrittenAndAParentsIsNot)
{
    auto* panel = new TTestPanel(&Form);
    panel->SetName(u"Panel");
    panel->SetParent(&Form);
    // The panel's Ctl3D becomes False; Follower keeps ParentCtl3D and so takes its value from the
    // panel.
    panel->SetCtl3D(false);
    auto* follower = new TTestEdit(&Form);
    follower->SetName(u"Follower");
    follower->SetParent(panel);
    auto* own = new TTestEdit(&Form);
    own->SetName(u"Own");
    own->SetParent(panel);
    own->SetCtl3D(true); // from the panel's False to a value of its own

    TF_Test copy(nullptr);
    ReadInto(copy, Written(Form));
    auto* readFollower = As<TTestEdit>(copy.FindComponent(u"Follower"));
    auto* readOwn = As<TTestEdit>(copy.FindComponent(u"Own"));
    ASSERT_TRUE(readFollower && readOwn);
    // Follower's False comes from the reloaded panel rather than from a stored value of its own,
    // since its ParentCtl3D is still true.
    EXPECT_FALSE(readFollower->GetCtl3D());
    EXPECT_TRUE(readFollower->GetParentCtl3D());
    EXPECT_TRUE(readOwn->GetCtl3D()) << "its own True, not the panel's False";
    EXPECT_FALSE(readOwn->GetParentCtl3D());
}

// The class's own start values are the defaults: each other value is written,
// and comes back.
TEST_F(ControlStreamingTest, TabStopVisibleAndParentFontAreWrittenWhenTheyDifferFromTheClasss)
{
    // One case: a change made to a fresh control, the only line the writer should add (null for
    // none), and the three values the read-back copy must have.
    struct TCase {
        const char* Name;
        void (*Change)(TTestHiddenStop&);
        const char* Written;
        bool TabStop, Visible, ParentFont;
    };
    const TCase cases[] = {
        { "as made", [](TTestHiddenStop&) {}, nullptr, true, false, false },
        { "no tab stop", [](TTestHiddenStop& c) { c.SetTabStop(false); }, "TabStop = False", false, false, false },
        { "shown", [](TTestHiddenStop& c) { c.SetVisible(true); }, "Visible = True", true, true, false },
        { "the parent's font", [](TTestHiddenStop& c) { c.SetParentFont(true); }, "ParentFont = True", true, false, true },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TF_Test form(nullptr);
        auto* control = new TTestHiddenStop(&form);
        control->SetName(u"Stop");
        control->SetParent(&form);
        c.Change(*control);
        const TBytes bytes = Written(form);
        TMemoryStream binary;
        binary.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
        binary.SetPosition(0);
        TMemoryStream text;
        ObjectBinaryToText(binary, text);
        // The text form, taken as plain bytes so std::string searching works on it.
        const std::string written(reinterpret_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.GetSize()));
        // Only the Stop object's part is searched, so the form's own lines cannot match the
        // property names.
        const std::string stop = written.substr(written.find("object Stop"));
        for (const char* name : { "TabStop", "Visible", "ParentFont" }) {
            // A property must appear only when the case's Written line names it, and then at the
            // position of that line; otherwise find must return npos. For "no tab stop", TabStop
            // must be found where "TabStop = False" starts, while Visible and ParentFont give
            // npos.
            const bool expected = c.Written && std::string_view(c.Written).starts_with(name);
            EXPECT_EQ(stop.find(std::string(name) + " ="), expected ? stop.find(c.Written) : std::string::npos) << stop;
        }

        TF_Test copy(nullptr);
        ReadInto(copy, bytes);
        auto* read = As<TTestHiddenStop>(copy.FindComponent(u"Stop"));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetTabStop(), c.TabStop);
        EXPECT_EQ(read->GetVisible(), c.Visible);
        EXPECT_EQ(read->GetParentFont(), c.ParentFont);
    }
}

TEST_F(ControlStreamingTest, ChildrenAreTheControlsTheRootOwnsInZOrderThenItsOtherComponents)
{
    auto* panel = new TTestPanel(&Form);
    panel->SetName(u"Panel");
    panel->SetParent(&Form);
    auto* ticker = new TTestTicker(&Form);
    ticker->SetName(u"Ticker");
    auto* back = new TTestLabel(&Form);
    back->SetName(u"Back");
    back->SetParent(&Form);
    // SendToBack moves Back before Panel in the z-order, so it is handed over first.
    back->SendToBack();
    // Owned by the panel, not the root: it belongs to the panel's own resource.
    auto* foreign = new TTestLabel(panel);
    foreign->SetName(u"Foreign");
    foreign->SetParent(panel);

    // The root's own controls come first in z-order, then the ticker, which has no parent.
    EXPECT_EQ(ChildNames(Form, &Form), (std::vector<String> { u"Back", u"Panel", u"Ticker" }));
    // Foreign is owned by the panel, not by the root Form, so the panel hands over nothing when
    // Form is the root.
    EXPECT_TRUE(ChildNames(*panel, &Form).empty());
    EXPECT_EQ(ChildNames(*panel, panel), (std::vector<String> { u"Foreign" }));
    // A form that is not the root hands over only its controls.
    EXPECT_EQ(ChildNames(Form, nullptr), (std::vector<String> {}));
}

TEST_F(ControlStreamingTest, ParentComponentOfAControlMustBeAWindowedControl)
{
    TTestLabel label(nullptr);
    label.SetName(u"Label1");
    TTestTicker ticker(nullptr);
    TTestPanel panel(nullptr);

    // Setting a windowed control as the parent component sets the parent, and null clears it.
    label.SetParentComponent(&panel);
    EXPECT_EQ(label.GetParent(), &panel);
    label.SetParentComponent(nullptr);
    EXPECT_EQ(label.GetParent(), nullptr);
    try {
        // A ticker is no windowed control, so it is refused with an EInvalidOperation naming the
        // control, and the parent stays null.
        label.SetParentComponent(&ticker);
        FAIL() << "no error";
    } catch (const EInvalidOperation& error) {
        EXPECT_EQ(error.Message(), u"Control 'Label1' has no parent window");
    }
    EXPECT_EQ(label.GetParent(), nullptr);
}

// One broken form text, named for the test output, and the message its read must fail with.
struct TDamagedFormCase {
    const char* Name;
    std::string_view Text;
    String Message;
};

// Each fails part of the way in; what was read inside the failing component goes with it.
const TDamagedFormCase DamagedFormCases[] = {
    { "control inside a non-visual component", R"(object F_Test: TF_Test
  object Ticker: TTestTicker
    object Label1: TTestLabel
    end
  end
end
)", u"Control 'Label1' has no parent window" },
    { "bad property after a control was read into the panel", R"(object F_Test: TF_Test
  object Panel: TTestPanel
    object Label1: TTestLabel
      Caption = 'Nazwa'
    end
    object Edit: TTestEdit
      Colour = 1
    end
  end
end
)", u"Error reading Edit.Colour: Property Colour does not exist" },
};

// Lets gtest print a case by its Name instead of dumping the struct's bytes.
void PrintTo(const TDamagedFormCase& c, std::ostream* out) { *out << c.Name; }

class DamagedFormTest : public ControlStreamingTest, public ::testing::WithParamInterface<TDamagedFormCase> {};

// The read must fail with EReadErrorAt carrying the case's message, then leave the form owning
// nothing, listing no controls and no longer loading.
TEST_P(DamagedFormTest, FailsWithTheReasonAndLeavesNothingHalfRead)
{
    try {
        ReadInto(Form, Binary(GetParam().Text));
        FAIL() << "no error";
    } catch (const EReadErrorAt& error) {
        EXPECT_EQ(error.Message(), GetParam().Message);
    }
    EXPECT_EQ(Form.ComponentCount(), 0);
    EXPECT_EQ(Form.ControlCount(), 0);
    EXPECT_FALSE(Form.IsLoading());
}

// Runs the test once for each damaged text, with names from CaseName().
INSTANTIATE_TEST_SUITE_P(Damage, DamagedFormTest, ::testing::ValuesIn(DamagedFormCases), CaseName());

} // namespace
