/*
 * Tests action lists and actions. It reads them from resource text and writes them back through
 * the streaming classes, checks that Execute runs only when the action is enabled, and checks that
 * lists, actions and image lists clear their links to each other when one of them is deleted.
 */
#include "platform/ui/ActnList.h"

#include "platform/classes/Writer.h"
#include "platform/graphics/ImageList.h"

#include "tests/platform/classes/ReadResourceText.h"

#include <gtest/gtest.h>

namespace {

// Hands only the owned components without a parent to the writer. The round trip in the first test
// expects the list's two actions to come back inside it.
class TActionsForm : public TComponent {
    KELVO_CLASS(TActionsForm, TComponent)
    explicit TActionsForm(TComponent* owner) : TComponent(owner) {}
    void GetChildren(const TGetChildProc& proc, TComponent*) override { GetComponentsWithoutParent(proc); }
};

} // namespace

KELVO_DEFINE_CLASS(TActionsForm, TComponent)

namespace {

class ActnListTest : public ::testing::Test {
protected:
    static inline const TClassInfo* const kClasses[] = { &TActionsForm::ClassInfo(), &TActionList::ClassInfo(),
        &TAction::ClassInfo(), &TImageList::ClassInfo() };

    // Registration lets the reader create each class named in the resource text, and TearDown
    // undoes it so every test starts with the same registry.
    void SetUp() override
    {
        for (const TClassInfo* info : kClasses) RegisterClass(*info);
    }
    void TearDown() override
    {
        for (const TClassInfo* info : kClasses) UnRegisterClass(*info);
    }
};

// The actions lie in their list in the resource; the form owns them.
TEST_F(ActnListTest, AResourceHoldsTheActionsInsideTheirList)
{
    TActionsForm form(nullptr);
    ReadResourceText(form, R"(object Form: TActionsForm
  object Pictures: TImageList
  end
  object Actions: TActionList
    Images = Pictures
    object Save: TAction
      Caption = 'Zapisz'
      Hint = 'Zapisuje projekt'
      ImageIndex = 2
    end
    object Print: TAction
      Caption = 'Drukuj'
      Enabled = False
      Visible = False
    end
  end
end
)");
    auto* actions = As<TActionList>(form.FindComponent(u"Actions"));
    auto* save = As<TAction>(form.FindComponent(u"Save"));
    auto* print = As<TAction>(form.FindComponent(u"Print"));
    ASSERT_TRUE(actions && save && print);
    EXPECT_EQ(save->Owner(), &form);
    // Actions keep their resource order, so Print, written second, sits at index 1.
    ASSERT_EQ(actions->ActionCount(), 2);
    EXPECT_EQ(actions->Actions(1), print);
    EXPECT_EQ(save->GetActionList(), actions);
    // The list's Images names Pictures in the resource, and the action reports its list's images.
    EXPECT_EQ(save->Images(), form.FindComponent(u"Pictures"));
    EXPECT_EQ(save->ImageIndex, 2);
    EXPECT_EQ(save->Hint, u"Zapisuje projekt");
    EXPECT_TRUE(save->Enabled);
    EXPECT_FALSE(print->Enabled);
    EXPECT_FALSE(print->Visible);

    TMemoryStream written;
    TWriter(written).WriteDescendent(form);
    TActionsForm copy(nullptr);
    // Writing leaves the stream at its end, so it is rewound before the copy is read.
    written.SetPosition(0);
    TReader(written).ReadRootComponent(&copy);
    auto* copied = As<TActionList>(copy.FindComponent(u"Actions"));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->ActionCount(), 2);
    EXPECT_EQ(copied->GetImages(), copy.FindComponent(u"Pictures"));
}

TEST_F(ActnListTest, ExecuteUpdatesFirstAndRunsOnlyAnEnabledAction)
{
    TAction action(nullptr);
    Integer runs = 0;
    bool allow = false;
    // Execute calls OnUpdate before OnExecute, so allow decides each run: the first call returns
    // false with runs still 0.
    action.OnUpdate = [&](TObject*) { action.Enabled = allow; };
    action.OnExecute = [&](TObject* sender) {
        EXPECT_EQ(sender, &action);
        ++runs;
    };
    EXPECT_FALSE(action.Execute());
    allow = true;
    EXPECT_TRUE(action.Execute());
    EXPECT_EQ(runs, 1);
    // Without handlers, both Update and Execute return false.
    TAction silent(nullptr);
    EXPECT_FALSE(silent.Update());
    EXPECT_FALSE(silent.Execute());
}

TEST_F(ActnListTest, ListAndActionsForgetEachOther)
{
    auto* list = new TActionList(nullptr);
    auto* images = new TImageList(nullptr);
    list->SetImages(images);
    auto* first = new TAction(nullptr);
    TAction second(nullptr);
    first->SetActionList(list);
    second.SetActionList(list);
    // Deleting the image list clears it from the list and, through the list, from the action.
    // Deleting first drops it from the list, and deleting the list leaves second unlinked.
    delete images;
    EXPECT_EQ(list->GetImages(), nullptr);
    EXPECT_EQ(second.Images(), nullptr);
    delete first;
    ASSERT_EQ(list->ActionCount(), 1);
    EXPECT_EQ(list->Actions(0), &second);
    // An index past the last action throws EListError.
    EXPECT_THROW(list->Actions(1), EListError);
    delete list;
    EXPECT_EQ(second.GetActionList(), nullptr);
}

} // namespace
