/*
 * Tests TCustomDatModel through small subclasses: when a model counts as empty, how its optional
 * sub-object is created from the class named by GetSubObjectClass, how Assign and CopyTo copy
 * fields and sub-object, and how Store and Load lay out and read bytes through a TObjectStream.
 * The stream tests use a fixture that writes a model to the file named by StreamFileTest and reads
 * it back. They also build the file from raw bytes and compare it with expected byte lists. Errors
 * in all tests are expected as EObjectStream, with a code where the cause matters.
 */
#include "objects/DatModel.h"

#include "objects/ObjectStream.h"
#include "tests/objects/StreamTestFiles.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Declared ahead because TPlanModel's sub-object class is TLeafModel, which is defined below.
class TLeafModel;

// A model whose sub-object is a leaf model.
class TPlanModel : public TCustomDatModel {
    KELVO_STREAMABLE(TPlanModel, TCustomDatModel)
    const TStreamableClass& GetSubObjectClass() const override;
};

// Names its own class as its sub-object class, so chains of any depth can be built from it, as the
// nesting tests do.
class TLeafModel : public TCustomDatModel {
    KELVO_STREAMABLE(TLeafModel, TCustomDatModel)
    const TStreamableClass& GetSubObjectClass() const override { return TLeafModel::StreamableClass(); }
};

// Defined out of line because it needs TLeafModel's StreamableClass, which exists only once
// TLeafModel is complete.
const TStreamableClass& TPlanModel::GetSubObjectClass() const { return TLeafModel::StreamableClass(); }

// A host mistake: names the abstract base as its sub-object class.
class TBadModel : public TCustomDatModel {
    KELVO_STREAMABLE(TBadModel, TCustomDatModel)
    const TStreamableClass& GetSubObjectClass() const override { return TCustomDatModel::StreamableClass(); }
};

KELVO_DEFINE_STREAMABLE(TPlanModel, TCustomDatModel)
KELVO_DEFINE_STREAMABLE(TLeafModel, TCustomDatModel)
KELVO_DEFINE_STREAMABLE(TBadModel, TCustomDatModel)

// A model with both fields set and a sub-object with both of its own.
void FillWithSubObject(TPlanModel& model, Integer number, const String& name, Integer subNumber, const String& subName)
{
    // SetHasSubObject must come before GetSubObject, because the sub-object only exists once the
    // flag is set.
    model.Number = number;
    model.SetName(name);
    model.SetHasSubObject(true);
    model.GetSubObject()->Number = subNumber;
    model.GetSubObject()->SetName(subName);
}

class DatModelStreamTest : public StreamFileTest {
protected:
    void Write(TCustomDatModel& model)
    {
        // Flush makes the bytes reach the file before FileBytes or Read look at it.
        TObjectStream stream(FileName(), ObjectStreamCreateMode);
        model.Store(stream);
        stream.Flush();
    }

    void Read(TCustomDatModel& model)
    {
        // Opens the file last produced by Write or SetFileBytes.
        TObjectStream stream(FileName(), 0);
        model.Load(stream);
    }
};

} // namespace

TEST(DatModelTest, EmptyOnlyWithoutNumberNameAndFilledSubObject)
{
    struct TCase {
        const char* Name;
        void (*Change)(TPlanModel&);
        bool Empty;
    };
    // A blank-only name and a sub-object with nothing set both leave the model empty; any set
    // number or visible name, at either level, does not.
    const TCase cases[] = {
        { "new model", [](TPlanModel&) {}, true },
        { "number 1", [](TPlanModel& m) { m.Number = 1; }, false },
        { "name x", [](TPlanModel& m) { m.SetName(u"x"); }, false },
        { "name of blanks", [](TPlanModel& m) { m.SetName(u"  \t "); }, true },
        { "empty sub-object", [](TPlanModel& m) { m.SetHasSubObject(true); }, true },
        { "sub-object with a number",
            [](TPlanModel& m) {
                m.SetHasSubObject(true);
                m.GetSubObject()->Number = 5;
            },
            false },
    };
    for (const TCase& row : cases) {
        // Each row starts from a fresh model, so earlier changes never leak into later rows.
        TPlanModel model;
        row.Change(model);
        EXPECT_EQ(model.IsEmpty(), row.Empty) << row.Name;
    }
}

TEST(DatModelTest, SubObjectIsCreatedOnceAndFreedOnRequest)
{
    TPlanModel model;
    model.SetHasSubObject(true);
    TCustomDatModel* first = model.GetSubObject();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->InheritsFrom(TLeafModel::ClassInfo()));
    first->Number = 7;
    // Setting the flag again keeps the same instance and its data rather than replacing it.
    model.SetHasSubObject(true);
    EXPECT_EQ(model.GetSubObject(), first);
    EXPECT_EQ(model.GetSubObject()->Number, 7);
    model.SetHasSubObject(false);
    EXPECT_FALSE(model.GetHasSubObject());
}

TEST(DatModelTest, AbstractSubObjectClassIsRefused)
{
    TBadModel model;
    EXPECT_THROW(model.SetHasSubObject(true), EObjectStream);
    // The failed request leaves no sub-object behind.
    EXPECT_FALSE(model.GetHasSubObject());
}

TEST(DatModelTest, CopyToCopiesFieldsAndSubObject)
{
    TPlanModel source;
    FillWithSubObject(source, 3, u"plan", 9, u"leaf");

    TPlanModel dest;
    dest.Assign(&source);
    EXPECT_EQ(dest.Number, 3);
    EXPECT_EQ(dest.GetName(), u"plan");
    ASSERT_TRUE(dest.GetHasSubObject());
    // A deep copy: dest gets its own sub-object with the same values, not the source's pointer.
    EXPECT_NE(dest.GetSubObject(), source.GetSubObject());
    EXPECT_EQ(dest.GetSubObject()->Number, 9);
    EXPECT_EQ(dest.GetSubObject()->GetName(), u"leaf");

    // Without a sub-object the copy drops Dest's own.
    TPlanModel plain;
    dest.Assign(&plain);
    EXPECT_FALSE(dest.GetHasSubObject());
    EXPECT_TRUE(dest.IsEmpty());
}

TEST(DatModelTest, CopyToRefusesAnotherClassAndIgnoresNoDest)
{
    TPlanModel source;
    source.Number = 1;
    TLeafModel other;
    TStreamableObject* dest = &other;
    // A mismatched class throws before anything is copied, so other keeps its zero Number.
    EXPECT_THROW(source.CopyTo(dest), EObjectStream);
    EXPECT_EQ(other.Number, 0);
    TStreamableObject* none = nullptr;
    // A null destination is left null; no object is created for it.
    source.CopyTo(none);
    EXPECT_EQ(none, nullptr);
}

TEST_F(DatModelStreamTest, WithoutSubObjectWritesNumberFalseAndName)
{
    TPlanModel model;
    // Each byte differs, so the expected list shows the order the bytes are written in.
    model.Number = 0x01020304;
    model.SetName(u"Ab");
    Write(model);
    const TBytes expected {
        0x04, 0x03, 0x02, 0x01, // Number
        0x00,                   // no sub-object follows
        0x02, 0x00, 'A', 'b',   // Name: byte count, Windows-1250 bytes
    };
    EXPECT_EQ(FileBytes(), expected);
}

TEST_F(DatModelStreamTest, SubObjectFieldsSitBetweenFlagAndName)
{
    TPlanModel model;
    FillWithSubObject(model, 1, u"ż", 2, u"s");
    Write(model);
    // The sub-object is written as a complete record of its own, with its own flag, before the
    // outer Name.
    const TBytes expected {
        0x01, 0x00, 0x00, 0x00, // Number
        0x01,                   // a sub-object follows
        0x02, 0x00, 0x00, 0x00, //   its Number
        0x00,                   //   it has no sub-object
        0x01, 0x00, 's',        //   its Name
        0x01, 0x00, 0xBF,       // Name "ż" in Windows-1250
    };
    EXPECT_EQ(FileBytes(), expected);

    TPlanModel loaded;
    Read(loaded);
    EXPECT_EQ(loaded.Number, 1);
    EXPECT_EQ(loaded.GetName(), u"ż");
    ASSERT_TRUE(loaded.GetHasSubObject());
    EXPECT_TRUE(loaded.GetSubObject()->InheritsFrom(TLeafModel::ClassInfo()));
    EXPECT_EQ(loaded.GetSubObject()->Number, 2);
    EXPECT_EQ(loaded.GetSubObject()->GetName(), u"s");
    EXPECT_FALSE(loaded.GetSubObject()->GetHasSubObject());
}

TEST_F(DatModelStreamTest, DamagedDataRaisesAndKeepsTheModel)
{
    TPlanModel model;
    model.Number = 4;
    model.SetName(u"kept");
    // Number, a sub-object flag, then the data ends.
    SetFileBytes({ 0x01, 0x00, 0x00, 0x00, 0x01 });
    EXPECT_THROW(Read(model), EObjectStream);
    // Load must gather everything before changing the model, since a failure part way leaves the
    // old number, name and sub-object state in place.
    EXPECT_EQ(model.Number, 4);
    EXPECT_EQ(model.GetName(), u"kept");
    EXPECT_FALSE(model.GetHasSubObject());
}

TEST_F(DatModelStreamTest, EndlessSubObjectChainIsRefused)
{
    TBytes bytes;
    // Each group is a zero Number and a set flag, so every level announces one more sub-object.
    // With twice the allowed levels, the depth limit is hit before the data runs out. That is why
    // the error code, not just the exception, is checked.
    for (int level = 0; level < 2 * MaxObjectNesting; ++level)
        bytes.insert(bytes.end(), { 0x00, 0x00, 0x00, 0x00, 0x01 });
    SetFileBytes(bytes);
    TLeafModel model;
    try {
        Read(model);
        FAIL() << "no error";
    } catch (const EObjectStream& error) {
        EXPECT_EQ(error.Code(), osNestingTooDeep);
    }
}

// What Load refuses, Store refuses too, before it writes a byte; the deepest chain
// that loads is written and read back whole.
TEST_F(DatModelStreamTest, ChainDeeperThanLoadingTakesIsNotWritten)
{
    // Builds a top leaf holding subObjects nested leaves. For example, chainOf(2) gives Numbers 0,
    // 1, 2 from the top down.
    const auto chainOf = [](Integer subObjects) {
        auto top = std::make_unique<TLeafModel>();
        TCustomDatModel* last = top.get();
        for (Integer i = 0; i < subObjects; ++i) {
            last->SetHasSubObject(true);
            last = last->GetSubObject();
            last->Number = i + 1;
        }
        return top;
    };
    const auto deepest = chainOf(MaxObjectNesting);
    Write(*deepest);
    TLeafModel read;
    Read(read);
    const TCustomDatModel* last = &read;
    // GetSubObject returns null where a chain ends, which stops the walk at the deepest model.
    while (last->GetSubObject())
        last = last->GetSubObject();
    // The deepest Number equals the depth, so every level came back.
    EXPECT_EQ(last->Number, MaxObjectNesting);

    const auto tooDeep = chainOf(MaxObjectNesting + 1);
    {
        TObjectStream stream(FileName(), ObjectStreamCreateMode);
        try {
            tooDeep->Store(stream);
            // ADD_FAILURE, not FAIL, so the position check below still runs.
            ADD_FAILURE() << "no error";
        } catch (const EObjectStream& error) {
            EXPECT_EQ(error.Code(), osNestingTooDeep);
        }
        // Position 0 shows the refusal came before the first byte was written.
        EXPECT_EQ(stream.GetPosition(), 0);
    }
}

TEST(DatModelTest, AssignBetweenAModelAndItsSubObjectCopiesWhatTheSourceHeld)
{
    // A leaf model's sub-object is a leaf model too, so either may be assigned from the other.
    const auto makeOwner = [](TLeafModel& owner) {
        owner.Number = 1;
        owner.SetName(u"owner");
        owner.SetHasSubObject(true);
        owner.GetSubObject()->Number = 2;
        owner.GetSubObject()->SetName(u"sub");
    };
    {
        TLeafModel owner;
        makeOwner(owner);
        // The sub-object goes as the owner drops its own.
        owner.Assign(owner.GetSubObject());
        EXPECT_EQ(owner.Number, 2);
        EXPECT_EQ(owner.GetName(), u"sub");
        EXPECT_FALSE(owner.GetHasSubObject());
    }
    {
        TLeafModel owner;
        makeOwner(owner);
        TCustomDatModel* sub = owner.GetSubObject();
        // Copying the owner into its own sub-object would never end.
        sub->Assign(&owner);
        EXPECT_EQ(sub->Number, 1);
        EXPECT_EQ(sub->GetName(), u"owner");
        ASSERT_TRUE(sub->GetHasSubObject());
        EXPECT_EQ(sub->GetSubObject()->Number, 2);
        EXPECT_FALSE(sub->GetSubObject()->GetHasSubObject());
    }
}
