/*
 * Checks which view-format classes the object stream knows by class code, and that each known
 * class survives a write and a read. A round trip puts a new object, checks the exact bytes, gets
 * it back from those bytes, and checks both the class name and a second write. The two generic
 * formats cannot be put at all.
 */
#include "tests/records/viewformats/ViewFormatStreamFixture.h"

#include <functional>

namespace {

class ViewFormatRegistrationTest : public ViewFormatStreamFixture {};

TEST_F(ViewFormatRegistrationTest, OnlyTheRecordModelsThreeClassesAreRegistered)
{
    // In the stored bytes below, 167 is 0xA7, 168 is 0xA8 and 163 is 0xA3, written as the first
    // four bytes, lowest byte first.
    for (LongWord code : { 163u, 167u, 168u }) EXPECT_NE(FindStreamRec(code), nullptr) << code;
    for (LongWord code : { 160u, 161u }) EXPECT_EQ(FindStreamRec(code), nullptr) << code;
}

struct TRoundTripCase {
    const char* Name;
    // A factory rather than an object, so that each run of a case starts from a freshly made
    // format.
    std::function<std::unique_ptr<TStreamableObject>()> Make;
    TBytes Stored;
};

const std::vector<TRoundTripCase>& RoundTripCases()
{
    static const std::vector<TRoundTripCase> cases = {
        // A visibility format stores its code and nothing more.
        { "FieldFormat", [] { return std::make_unique<TQNFieldViewVisibilityFormat>(); }, { 0xA7, 0x00, 0x00, 0x00 } },
        { "RecordFormat", [] { return std::make_unique<TDBRecordViewFormat>(); }, { 0xA8, 0x00, 0x00, 0x00 } },
        { "ValueFormat", [] { return std::make_unique<TQNFieldObjectValueViewFormat>(); },
            { 0xA3, 0x00, 0x00, 0x00, 0x00, 0x00 } },
    };
    return cases;
}

class ViewFormatRoundTripTest : public ViewFormatStreamFixture, public ::testing::WithParamInterface<TRoundTripCase> {};

TEST_P(ViewFormatRoundTripTest, ReadsBackAsItsClassAndStoresTheSameBytes)
{
    const TRoundTripCase& c = GetParam();
    auto original = c.Make();
    // ASSERT, because the read-back below takes these bytes as its input.
    ASSERT_EQ(Written([&](TObjectStream& s) { s.Put(original.get()); }), c.Stored);
    std::unique_ptr<TStreamableObject> loaded;
    {
        auto stream = Reading(c.Stored);
        // Get creates the object from the class code it reads, so a class name that differs would
        // show a wrong or missing registration.
        loaded = stream->Get();
    }
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ClassName(), original->ClassName());
    // Writing the object again must give the same bytes, so nothing is lost or added on reading.
    EXPECT_EQ(Written([&](TObjectStream& s) { s.Put(loaded.get()); }), c.Stored);
}

INSTANTIATE_TEST_SUITE_P(Classes, ViewFormatRoundTripTest, ::testing::ValuesIn(RoundTripCases()),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ViewFormatRegistrationTest, TheGenericFormatsCannotBeWritten)
{
    TCustomObjectViewVisibilityFormat generic;
    TCustomObjectValueViewFormat value;
    // Put throws for a class without a stream registration, for both generic formats.
    EXPECT_THROW(Written([&](TObjectStream& s) { s.Put(&generic); }), EObjectStream);
    EXPECT_THROW(Written([&](TObjectStream& s) { s.Put(&value); }), EObjectStream);
}

} // namespace
