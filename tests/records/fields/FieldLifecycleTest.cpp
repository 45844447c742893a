/*
 * Tests how a field keeps track of objects whose lifetime it does not control: a lookup list it
 * watches, a source field it reads from, and its own entry among the live objects. It also checks
 * what Loaded does to the tab caption and the colours. Most tests work on the fixture's Name and
 * City fields and observe the effects through a bound control's refresh counters or the field's
 * getters.
 */
#include "tests/records/fields/FieldValueFixture.h"

#include "platform/classes/LiveObjects.h"
#include "platform/rtl/Exceptions.h"
#include "tests/controls/EditFixture.h"

namespace {

// A lookup list as a component of its own, so that freeing it can be heard.
class TFakeLookUpList : public TComponent, public TFakeLookUp {
public:
    // The list is both a component and a lookup source, which SetLookUp needs; passing a field
    // that is not such a list throws EInvalidCast.
    explicit TFakeLookUpList(TComponent* owner)
        : TComponent(owner), TFakeLookUp({ { 1, u"Jeden", u"", u"J", clRed }, { 2, u"Dwa", u"", u"D", clBlue } })
    {
    }
};

TEST_F(FieldValueFixture, AFieldWatchesItsLookUpList)
{
    auto* list = new TFakeLookUpList(nullptr);
    TFakeBoundControl control;
    control.SetQNField(Name);
    Name->SetLookUp(list);
    // Setting the same list a second time must count as no change: the control expects exactly one
    // value refresh and no property refresh.
    Name->SetLookUp(list);
    EXPECT_EQ(Name->LookUp(), static_cast<TLookUpSource*>(list));
    EXPECT_EQ(Name->LookUpComponent(), list);
    EXPECT_EQ(control.Values, 1);
    EXPECT_EQ(control.Props, 0);
    // Freeing the list is expected to clear both the lookup and the component pointer, so the
    // field must be told when it is freed.
    delete list;
    EXPECT_EQ(Name->LookUp(), nullptr);
    EXPECT_EQ(Name->LookUpComponent(), nullptr);
    control.SetQNField(nullptr);
}

TEST_F(FieldValueFixture, ALookUpThatIsNoListIsRefused)
{
    TFakeLookUpList list(nullptr);
    Name->SetLookUp(&list);
    // The refused cast leaves the earlier list in place, so a failed SetLookUp changes nothing.
    EXPECT_THROW(Name->SetLookUp(City), EInvalidCast);
    EXPECT_EQ(Name->LookUpComponent(), &list);
    Name->SetLookUp(nullptr);
    EXPECT_EQ(Name->LookUp(), nullptr);
}

// The old list no longer reaches the field once it is replaced.
TEST_F(FieldValueFixture, AReplacedLookUpListIsNoLongerWatched)
{
    auto* first = new TFakeLookUpList(nullptr);
    TFakeLookUpList second(nullptr);
    Name->SetLookUp(first);
    Name->SetLookUp(&second);
    // Had the field kept watching the first list, freeing it would have cleared the lookup; the
    // second list staying proves the old link was dropped.
    delete first;
    EXPECT_EQ(Name->LookUpComponent(), &second);
    Name->SetLookUp(nullptr);
}

TEST_F(FieldValueFixture, AFreedSourceFieldIsForgotten)
{
    Name->SetSourceField(City);
    // Freeing the source must reset SourceField to null instead of leaving a dangling pointer.
    delete City;
    EXPECT_EQ(Name->SourceField(), nullptr);
}

struct TTabCaptionCase {
    const char* Name;
    String Stored;
    bool Designing;
    String Loaded;
};

// Only an uppercase "!B" at the very start is stripped, only once, and never while designing;
// lowercase "!b" survives.
const TTabCaptionCase kTabCaptionCases[] = {
    { "bold mark dropped", u"!BNazwisko", false, u"Nazwisko" },
    { "kept in the designer", u"!BNazwisko", true, u"!BNazwisko" },
    { "other mark-up kept", u"!bNazwisko", false, u"!bNazwisko" },
    { "only the first mark", u"!B!BNazwisko", false, u"!BNazwisko" },
    { "plain", u"Nazwisko", false, u"Nazwisko" },
};

TEST_F(FieldValueFixture, LoadedDropsALeadingBoldMarkOfTheTabCaption)
{
    for (const TTabCaptionCase& c : kTabCaptionCases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a new field, so no caption or designing flag carries over.
        TTestValueField field(nullptr);
        field.SetTabCaption(c.Stored);
        field.SetDesigning(c.Designing);
        field.Loaded();
        EXPECT_EQ(field.GetTabCaption(), c.Loaded);
    }
}

TEST_F(FieldValueFixture, LoadedTakesTheDesignColours)
{
    TTestValueField field(nullptr);
    field.SetBackGroundColor(clYellow);
    field.SetFontColor(clNavy);
    // Loaded copies the current colours into the design colours, e.g. yellow and navy here.
    field.Loaded();
    EXPECT_EQ(field.DesignBackGroundColor(), clYellow);
    EXPECT_EQ(field.DesignFontColor(), clNavy);
}

TEST_F(FieldValueFixture, AFreedFieldIsNoLongerLive)
{
    // The id is read before the delete because Name dangles afterwards.
    const TLiveObjectId id = Name->LiveId();
    EXPECT_EQ(FindLiveObject(id), Name);
    delete Name;
    EXPECT_EQ(FindLiveObject(id), nullptr);
}

} // namespace
