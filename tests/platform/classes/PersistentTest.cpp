#include "platform/classes/Persistent.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

class TPoint3 : public TPersistent {
    KELVO_CLASS(TPoint3, TPersistent)
    Integer X { 0 };

    void Assign(const TPersistent* source) override
    {
        if (const auto* point = As<TPoint3>(source)) {
            X = point->X;
            return;
        }
        TPersistent::Assign(source);
    }
};

// Knows how to put itself into a TPoint3, which does not know it.
class TVector : public TPersistent {
    KELVO_CLASS(TVector, TPersistent)
    Integer Length { 0 };

protected:
    void AssignTo(TPersistent* dest) const override
    {
        if (auto* point = As<TPoint3>(dest)) {
            point->X = Length;
            return;
        }
        TPersistent::AssignTo(dest);
    }
};

KELVO_DEFINE_CLASS(TPoint3, TPersistent)
KELVO_DEFINE_CLASS(TVector, TPersistent)

TEST(PersistentTest, AssignCopiesWhatTheDestinationKnows)
{
    TPoint3 source;
    source.X = 7;
    TPoint3 dest;
    dest.Assign(&source);
    EXPECT_EQ(dest.X, 7);
}

TEST(PersistentTest, AssignFallsBackOnTheSourcesAssignTo)
{
    TVector vector;
    vector.Length = 5;
    TPoint3 point;
    point.Assign(&vector);
    EXPECT_EQ(point.X, 5);
}

TEST(PersistentTest, AssignBetweenStrangersRaisesConvertError)
{
    struct Case {
        const char* Name;
        const TPersistent* Source;
        TPersistent* Dest;
        const char16_t* Message;
    };
    TPoint3 point;
    TVector vector;
    TPersistent plain;
    const Case cases[] = {
        { "unknown source", &point, &vector, u"Cannot assign a TPoint3 to a TVector" },
        { "plain base", &plain, &plain, u"Cannot assign a TPersistent to a TPersistent" },
        { "nil source", nullptr, &point, u"Cannot assign a nil to a TPoint3" },
    };
    for (const Case& c : cases) {
        try {
            c.Dest->Assign(c.Source);
            ADD_FAILURE() << c.Name << ": no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.Message) << c.Name;
        }
    }
}

} // namespace
