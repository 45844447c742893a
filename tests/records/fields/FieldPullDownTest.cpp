/*
 * Tests how a field chooses and carries out its pull-down and its help. FieldPullDown creates
 * string, boolean, lookup and untyped fields on the fixture's form and can attach the fixture's
 * lookup list. Table tests check DefaultPullDownKind and CanPullDown without opening anything.
 * Later tests drive PullDown and ShowHelp against Target and watch the results: the order of the
 * before-event and the handler, the popup list or pair that opens, the scripted text editor,
 * message boxes, and texts coming back into Picked. The help tests also check that the form's help
 * context is 0 while the request runs and restored after it.
 */
#include "tests/records/LookUpListFixture.h"

#include "controls/edits/QNCustomMemo.h"
#include "platform/graphics/Font.h"
#include "platform/os/MessageBox.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/CustomMemo.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screen.h"
#include "records/fields/BooleanField.h"
#include "records/fields/StringField.h"
#include "records/lookups/LookUpField.h"
#include "tests/controls/SimpleTextEditorScript.h"
#include "tests/platform/ui/CaseName.h"
#include "tests/records/RecordFixture.h"
#include "tools/messages/HelpKey.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class TFieldKind { String, Boolean, LookUp, Plain };

// One field of each kind on the fixture's form, with the fixture's lookup list
// when it has items.
class FieldPullDown : public LookUpListFixture {
protected:
    // Each field is created with Form as its owner; no test deletes it.
    TCustomQNField& Make(TFieldKind kind)
    {
        TCustomQNField* field = nullptr;
        switch (kind) {
        case TFieldKind::String: field = new TDataStringField(Form); break;
        case TFieldKind::Boolean: field = new TDataBooleanField(Form); break;
        case TFieldKind::LookUp: field = new TDataLookUpField(Form); break;
        case TFieldKind::Plain: field = new TTestField(Form); break;
        }
        return *field;
    }

    TCustomQNField& MakeWithItems(TFieldKind kind, Integer items)
    {
        TCustomQNField& field = Make(kind);
        // A negative count means no lookup: FillItems and SetLookUp are skipped, while 0 would
        // still attach an empty list.
        if (items < 0) return field;
        FillItems(items);
        field.SetLookUp(LookUp);
        return field;
    }

    bool PullDownAtTarget(TCustomQNField& field, const String& text = u"")
    {
        // The rectangle 110,130,100,20 is what the events tests expect the handler to receive as
        // x, y, w and h. Texts picked through Recorder() appear in Picked.
        return field.PullDown(Target, text, 110, 130, 100, 20, Recorder());
    }

    static std::vector<String> PopupCaptions()
    {
        std::vector<String> captions;
        const TCustomLookUpList* list = TCustomLookUpList::OpenPopup();
        // With no popup open the result is empty, so a comparison with expected captions fails
        // instead of crashing.
        if (!list) return captions;
        for (Integer i = 0; i < list->GetItemCount(); ++i) {
            String caption;
            list->GetItemCaption(i, false, caption);
            captions.push_back(caption);
        }
        return captions;
    }
};

struct TKindRow {
    const char* Name;
    TFieldKind Kind;
    Integer Items;   // -1: no lookup
    bool ReadOnly;
    TPullDownDisplayStyle Style;
    TFieldPullDownKind Opens;
};

// The rows encode the rules. Read-only turns a lookup list into the editor for strings and into
// help for boolean and lookup fields. pdsTreeListIfManyItems keeps the list at 60 items and goes
// to help at 61. pdsTreeList never gives the list: strings get the editor, booleans their pair and
// lookup fields help.
const TKindRow kKindRows[] = {
    { "StringOpensTheEditor", TFieldKind::String, -1, false, pdsStandard, pdkTextEditor },
    { "ReadOnlyStringOpensTheEditor", TFieldKind::String, -1, true, pdsStandard, pdkTextEditor },
    { "StringWithLookUpOpensTheList", TFieldKind::String, 3, false, pdsStandard, pdkLookUpList },
    { "ReadOnlyStringWithLookUpOpensTheEditor", TFieldKind::String, 3, true, pdsStandard, pdkTextEditor },
    { "BooleanOpensItsPair", TFieldKind::Boolean, -1, false, pdsStandard, pdkTextPair },
    { "ReadOnlyBooleanShowsHelp", TFieldKind::Boolean, -1, true, pdsStandard, pdkHelp },
    { "BooleanWithLookUpOpensTheList", TFieldKind::Boolean, 2, false, pdsStandard, pdkLookUpList },
    { "LookUpFieldOpensTheList", TFieldKind::LookUp, 3, false, pdsStandard, pdkLookUpList },
    { "ReadOnlyLookUpFieldShowsHelp", TFieldKind::LookUp, 3, true, pdsStandard, pdkHelp },
    { "LookUpFieldWithoutListShowsHelp", TFieldKind::LookUp, -1, false, pdsStandard, pdkHelp },
    { "SixtyItemsAreNotMany", TFieldKind::LookUp, 60, false, pdsTreeListIfManyItems, pdkLookUpList },
    { "SixtyOneItemsAreManyAndGoToHelp", TFieldKind::LookUp, 61, false, pdsTreeListIfManyItems, pdkHelp },
    { "TreeListAlwaysGoesToHelp", TFieldKind::LookUp, 2, false, pdsTreeList, pdkHelp },
    { "TreeListStringWithLookUpOpensTheEditor", TFieldKind::String, 3, false, pdsTreeList, pdkTextEditor },
    { "TreeListBooleanWithLookUpOpensItsPair", TFieldKind::Boolean, 2, false, pdsTreeList, pdkTextPair },
    { "TreeListWithoutLookUpOpensTheEditor", TFieldKind::String, -1, false, pdsTreeList, pdkTextEditor },
    { "UntypedFieldShowsHelp", TFieldKind::Plain, -1, false, pdsStandard, pdkHelp },
};

class FieldPullDownKinds : public FieldPullDown, public ::testing::WithParamInterface<TKindRow> {};

TEST_P(FieldPullDownKinds, FollowTypeLookUpAndReadOnly)
{
    const TKindRow& row = GetParam();
    TCustomQNField& field = MakeWithItems(row.Kind, row.Items);
    // Read-only and the style are set after the lookup is attached; the kind is only queried,
    // nothing opens.
    field.SetReadOnly(row.ReadOnly);
    field.PullDownDisplayStyle = row.Style;
    EXPECT_EQ(field.DefaultPullDownKind(), row.Opens);
}

INSTANTIATE_TEST_SUITE_P(Table, FieldPullDownKinds, ::testing::ValuesIn(kKindRows), CaseName());

struct TCanRow {
    const char* Name;
    TFieldKind Kind;
    bool ReadOnly;
    const char16_t* Hint;
    bool Handler;
    bool Can;
};

// Read-only refuses the pull-down unless there is a handler or a hint. A hint of a single space
// counts as none for a boolean field, yet a read-only string field can still pull down without
// one.
const TCanRow kCanRows[] = {
    { "Editable", TFieldKind::Plain, false, u"", false, true },
    { "ReadOnlyWithHandler", TFieldKind::Plain, true, u"", true, true },
    { "ReadOnlyWithHint", TFieldKind::Boolean, true, u"Opis", false, true },
    { "ReadOnlyWithoutHint", TFieldKind::Boolean, true, u" ", false, false },
    { "ReadOnlyStringWithoutHint", TFieldKind::String, true, u"", false, true },
};

class FieldCanPullDown : public FieldPullDown, public ::testing::WithParamInterface<TCanRow> {};

TEST_P(FieldCanPullDown, WhenEditableHandledOrExplained)
{
    const TCanRow& row = GetParam();
    TCustomQNField& field = Make(row.Kind);
    // A hint is the caption when blank, so the caption is left empty.
    field.SetHint(row.Hint);
    field.SetReadOnly(row.ReadOnly);
    // An empty handler is enough, since only its presence is checked.
    if (row.Handler) field.OnPullDown = [](TObject*, const TSetTextEvent&, const String&, Integer, Integer, Integer, Integer) {};
    EXPECT_EQ(field.CanPullDown(), row.Can);
}

INSTANTIATE_TEST_SUITE_P(Table, FieldCanPullDown, ::testing::ValuesIn(kCanRows), CaseName());

// What the field's handlers are told: "before:" with the text, then the handler's arguments.
class FieldPullDownEvents : public FieldPullDown {
protected:
    void Listen(TCustomQNField& field, bool withHandler)
    {
        field.OnBeforePullDown = [this](TCustomQNField*, const String& text) { Log.push_back(u"before:" + text); };
        if (!withHandler) return;
        field.OnPullDown = [this](TObject* sender, const TSetTextEvent& onSetText, const String& text, Integer x,
                               Integer y, Integer w, Integer h) {
            Log.push_back(u"pull:" + text + u"@" + IntToStr(x) + u"," + IntToStr(y) + u"," + IntToStr(w) + u"," +
                IntToStr(h));
            EXPECT_EQ(sender, Target);
            // The handler answers through the callback it is given, so "wybrane" must reach
            // Picked.
            onSetText(sender, u"wybrane", u"");
        };
    }

    std::vector<String> Log;
};

TEST_F(FieldPullDownEvents, ADisabledFieldRefusesWithoutEvents)
{
    TCustomQNField& field = Make(TFieldKind::String);
    Listen(field, true);
    field.SetEnabled(false);
    // A disabled field returns false before either event fires.
    EXPECT_FALSE(PullDownAtTarget(field, u"abc"));
    EXPECT_TRUE(Log.empty());
}

TEST_F(FieldPullDownEvents, TheHandlerReplacesTheDefaultAndGetsTheRectangle)
{
    TCustomQNField& field = Make(TFieldKind::Boolean);
    Listen(field, true);
    EXPECT_TRUE(PullDownAtTarget(field, u"abc"));
    EXPECT_EQ(Log, (std::vector<String> { u"before:abc", u"pull:abc@110,130,100,20" }));
    EXPECT_EQ(Picked, std::vector<String> { u"wybrane" });
    // The handler replaces the default, so no popup list is opened.
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), nullptr);

    // A read-only field still has its handler, with the before-event.
    Log.clear();
    field.SetReadOnly(true);
    EXPECT_TRUE(PullDownAtTarget(field, u"x"));
    EXPECT_EQ(Log, (std::vector<String> { u"before:x", u"pull:x@110,130,100,20" }));
}

// A read-only field without handler goes straight to its default, without the
// before-event: a lookup field then shows its help.
TEST_F(FieldPullDownEvents, AReadOnlyFieldWithoutHandlerGoesToTheDefault)
{
    // The message boxes are recorded in Boxes, which the test reads afterwards.
    TScriptedMessageBoxes boxes;
    TCustomQNField& field = Make(TFieldKind::LookUp);
    Listen(field, false);
    // The hint is "caption|text", and the box shows only the part after the bar.
    field.SetHint(u"Kolor|Barwa przewodu.");
    Target->Hint = u"Kolor|Barwa przewodu.";
    field.SetReadOnly(true);
    EXPECT_TRUE(PullDownAtTarget(field));
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), nullptr);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, u"Barwa przewodu.");
}

// Help offers a read-only boolean field's two texts all the same.
TEST_F(FieldPullDownEvents, AReadOnlyBooleanFieldOffersItsPairAsHelp)
{
    TCustomQNField& field = Make(TFieldKind::Boolean);
    field.SetReadOnly(true);
    EXPECT_TRUE(PullDownAtTarget(field));
    EXPECT_EQ(PopupCaptions(), (std::vector<String> { u"Prawda", u"Fałsz" }));
}

TEST_F(FieldPullDown, ALookUpOpensItsPopupListUnderTheControl)
{
    TCustomQNField& field = MakeWithItems(TFieldKind::LookUp, 3);
    EXPECT_TRUE(PullDownAtTarget(field));
    const auto* list = As<TLookUpList>(TCustomLookUpList::OpenPopup());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetLookUp(), LookUp);
    TRect target;
    // The list's top must equal the bottom of Target's window rectangle.
    GetWindowRect(Target->GetHandle(), target);
    EXPECT_EQ(list->GetTop(), target.Bottom);
}

// The pair pop-up offers the true text first.
TEST_F(FieldPullDown, ABooleanFieldOffersItsTwoTexts)
{
    auto& field = static_cast<TDataBooleanField&>(Make(TFieldKind::Boolean));
    // The value is split at the semicolon into the true text, then the false text.
    field.SetDisplayValues(u"Tak;Nie");
    EXPECT_TRUE(PullDownAtTarget(field));
    EXPECT_EQ(PopupCaptions(), (std::vector<String> { u"Tak", u"Nie" }));
}

// A string field opens the simple text editor, read-only when the field is.
class FieldPullDownEditor : public FieldPullDown {
protected:
    void SetUp() override
    {
        FieldPullDown::SetUp();
        // The memo and editor units start after the base set-up and are finalised in reverse
        // order; Editor.Stop() runs before them.
        InitializeQNMemoUnit();
        InitializeSimpleTextEditorUnit();
    }

    void TearDown() override
    {
        Editor.Stop();
        FinalizeSimpleTextEditorUnit();
        FinalizeQNMemoUnit();
        FieldPullDown::TearDown();
    }

    TSimpleTextEditorScript Editor;
};

TEST_F(FieldPullDownEditor, AReadOnlyStringFieldOpensTheEditorReadOnly)
{
    auto& field = static_cast<TDataStringField&>(Make(TFieldKind::String));
    field.MultyLine = true;
    field.SetMaxLength(40);
    field.SetReadOnly(true);
    // The font charset, MaxLength and read-only state must all be carried over into the dialog's
    // memo.
    Target->GetFont().SetCharset(238);
    bool readOnly = false;
    Integer maxLength = 0;
    Integer charset = 0;
    String shown;
    // The callback runs while the dialog is shown; closing it lets PullDown return.
    Editor.WhileShown([&](TF_SimpleTextEditor& dialog) {
        readOnly = dialog.M_Text->GetReadOnly();
        maxLength = dialog.M_Text->GetMaxLength();
        charset = dialog.M_Text->GetFont().GetCharset();
        shown = dialog.M_Text->GetLines()->Strings(1);
        dialog.Btn_Close->Click();
    });
    EXPECT_TRUE(PullDownAtTarget(field, u"pierwsza\u00B6druga"));
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(maxLength, 40);
    EXPECT_EQ(charset, 238);
    EXPECT_EQ(shown, u"druga");
    EXPECT_TRUE(Picked.empty());
}

// A tree-list pull-down is not the pop-up list: a string field with many lookup
// items gets its text editor instead.
TEST_F(FieldPullDownEditor, ManyItemsLeaveThePopupListOut)
{
    TCustomQNField& field = MakeWithItems(TFieldKind::String, 61);
    // 61 items exceed the limit for pdsTreeListIfManyItems, so the string field falls back to its
    // editor and no popup exists meanwhile.
    field.PullDownDisplayStyle = pdsTreeListIfManyItems;
    bool editorShown = false;
    Editor.WhileShown([&](TF_SimpleTextEditor& dialog) {
        editorShown = true;
        EXPECT_EQ(TCustomLookUpList::OpenPopup(), nullptr);
        dialog.Btn_Close->Click();
    });
    EXPECT_TRUE(PullDownAtTarget(field, u"Item 7"));
    EXPECT_TRUE(editorShown);
}

TEST_F(FieldPullDownEditor, TheEditedTextComesBackThroughThePickHandler)
{
    TCustomQNField& field = Make(TFieldKind::String);
    Editor.WhileShown([](TF_SimpleTextEditor& dialog) {
        dialog.M_Text->SetText(u"nowy");
        // Ok passes the memo's text to the pick handler, replacing "stary" with "nowy".
        dialog.Btn_Ok->Click();
    });
    EXPECT_TRUE(PullDownAtTarget(field, u"stary"));
    EXPECT_EQ(Picked, std::vector<String> { u"nowy" });
}

// Help: the parent that carries the help context has 0 while the request runs,
// and its own context again after it.
class FieldShowHelp : public FieldPullDown {
protected:
    void SetUp() override
    {
        FieldPullDown::SetUp();
        // A non-zero context on the form lets the tests see it set to 0 and restored.
        Form->HelpContext = 4711;
    }

    bool Help(TCustomQNField& field, const String& text = u"") { return field.ShowHelp(Target, text, Recorder()); }
};

TEST_F(FieldShowHelp, WithoutHintHandlerOrListThereIsNone)
{
    TScriptedMessageBoxes boxes;
    TCustomQNField& field = Make(TFieldKind::String);
    // With no hint, no handler and no list, ShowHelp returns false, installs no hook and shows no
    // box.
    EXPECT_FALSE(Help(field));
    EXPECT_EQ(HelpMessageHook(), 0);
    EXPECT_TRUE(boxes.Boxes.empty());
    EXPECT_EQ(Form->HelpContext, 4711);
}

TEST_F(FieldShowHelp, TheHintIsShownAndTheNextHelpMessageSwallowed)
{
    TScriptedMessageBoxes boxes;
    TCustomQNField& field = Make(TFieldKind::String);
    field.SetHint(u"Moc|Moc kotła w kW.");
    Target->Hint = u"Moc|Moc kotła w kW.";
    EXPECT_TRUE(Help(field));
    // A non-zero hook is expected after a hint is shown, for the next help message.
    EXPECT_NE(HelpMessageHook(), 0);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, u"Moc kotła w kW.");
    EXPECT_EQ(Form->HelpContext, 4711);
    // Target itself is expected to have 0, so the context being switched belongs to the form.
    EXPECT_EQ(Target->HelpContext, 0);
}

TEST_F(FieldShowHelp, TheHandlerGetsTheDisplayTextWithTheHelpContextOff)
{
    auto& field = static_cast<TDataStringField&>(Make(TFieldKind::String));
    field.SetAsString(u"Kocioł");
    std::vector<String> log;
    Integer contextMeanwhile = -1;
    field.OnBeforeHelp = [&](TCustomQNField*, const String& text) { log.push_back(u"before:" + text); };
    field.OnHelp = [&](TObject* sender, const TSetTextEvent&, const String& text) {
        EXPECT_EQ(sender, Target);
        contextMeanwhile = Form->HelpContext;
        log.push_back(u"help:" + text);
    };
    // The blank text "  " is replaced by the field's display text, "Kocioł", for both the
    // before-event and the handler.
    EXPECT_TRUE(Help(field, u"  "));
    EXPECT_EQ(log, (std::vector<String> { u"before:Kocioł", u"help:Kocioł" }));
    EXPECT_EQ(contextMeanwhile, 0);
    EXPECT_EQ(Form->HelpContext, 4711);
    EXPECT_NE(HelpMessageHook(), 0);
}

TEST_F(FieldShowHelp, AListOrAPairIsOfferedAsHelp)
{
    TCustomQNField& listed = MakeWithItems(TFieldKind::LookUp, 2);
    EXPECT_TRUE(Help(listed));
    EXPECT_EQ(PopupCaptions(), (std::vector<String> { u"Item 0", u"Item 1" }));
    // The open popup is freed and Pump() runs before the next field opens its pair popup.
    delete TCustomLookUpList::OpenPopup();
    Pump();

    TCustomQNField& pair = Make(TFieldKind::Boolean);
    pair.SetReadOnly(true);
    EXPECT_TRUE(Help(pair));
    EXPECT_EQ(PopupCaptions(), (std::vector<String> { u"Prawda", u"Fałsz" }));
}

} // namespace
