/*
 * Tests the link that ties a view format into a tree of links, and the 32-bit identity it works
 * out for that format. Each link walks up its parents to build a dotted path from owner names,
 * component names and ids. It then takes the CRC-32 of the path's Windows-1250 bytes as its
 * identity, works this out on first request and keeps it until it gets a new target. Store writes
 * that identity in four little-endian bytes, then the target's own form. Load reads an identity
 * back and gives the rest to the target only when the identity matches; otherwise it reads the
 * rest and discards it.
 */
#include "tests/records/viewformats/ViewFormatStreamFixture.h"

#include "platform/rtl/CodePage1250.h"

#include <string>
#include <vector>

namespace {

// CRC-32 (reflected, polynomial EDB88320), bit by bit: a check of its own.
Integer ReferenceCrc32(const std::string& bytes)
{
    // The register starts with all bits set, and the result is inverted on return; this matches
    // the common CRC-32, so the test does not rely on the code under test.
    Cardinal crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // Each input byte is folded into the low byte and shifted out over eight rounds; a set low
        // bit brings in the reflected polynomial.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return static_cast<Integer>(~crc);
}

TBytes LittleEndian(Integer value)
{
    const auto v = static_cast<Cardinal>(value);
    // Lowest byte first, as the stream writes it: 0x11223344 becomes 44 33 22 11.
    return { Byte(v), Byte(v >> 8), Byte(v >> 16), Byte(v >> 24) };
}

// One level of a link path: the described component, its owner's name and the Id.
struct TLevel {
    // A null owner leaves out the owner's name and its dot for that level, as the WithoutOwner
    // case shows with "Loose5".
    const char16_t* Owner;
    const char16_t* Name;
    Integer Id;
};

// Path is the text the deepest link must give: each level adds "Owner.NameId", and levels are
// joined by dots. A negative id keeps its minus sign, as in "D-1".
struct TPathCase {
    const char* Name;
    std::vector<TLevel> Levels;
    String Path;
};

const std::vector<TPathCase>& PathCases()
{
    static const std::vector<TPathCase> cases = {
        { "OneLevel", { { u"F_Main", u"Rec", 0 } }, u"F_Main.Rec0" },
        { "RecordAndField", { { u"F_Main", u"Rec", 0 }, { u"F_Main", u"Moc", 2 } }, u"F_Main.Rec0.F_Main.Moc2" },
        { "WithoutOwner", { { nullptr, u"Loose", 5 } }, u"Loose5" },
        { "ThreeLevels", { { u"A", u"B", 1 }, { u"C", u"D", -1 }, { nullptr, u"E", 12 } }, u"A.B1.C.D-1.E12" },
        { "LargeId", { { u"DM_Languages", u"Flags", 300 } }, u"DM_Languages.Flags300" },
    };
    return cases;
}

class LinkPathTest : public ::testing::TestWithParam<TPathCase> {};

TEST_P(LinkPathTest, IdentityIsTheCrcOfTheDottedPath)
{
    const TPathCase& c = GetParam();
    std::vector<std::unique_ptr<TComponent>> owners;
    std::vector<std::unique_ptr<TComponent>> objects;
    std::vector<std::unique_ptr<TCustomItemViewVisibilityFormat>> formats;
    TCustomTreeItem top;
    TCustomTreeItem* parent = &top;
    TViewFormatObjectLink* last = nullptr;
    for (const TLevel& level : c.Levels) {
        TComponent* owner = nullptr;
        if (level.Owner) {
            owners.push_back(std::make_unique<TComponent>(nullptr));
            owners.back()->SetName(level.Owner);
            owner = owners.back().get();
        }
        objects.push_back(std::make_unique<TComponent>(nullptr));
        objects.back()->SetName(level.Name);
        // With an owner, the owner's name comes first in the level's part of the path.
        if (owner) owner->InsertComponent(objects.back().get());
        formats.push_back(std::make_unique<TCustomItemViewVisibilityFormat>(objects.back().get(), -1, -1, level.Id));
        auto* link = new TViewFormatObjectLink();
        link->SetTarget(formats.back().get());
        link->SetParent(parent);
        // Each new link hangs under the one before, so the last link's path covers every level
        // from the top down.
        parent = last = link;
    }
    EXPECT_EQ(last->GetPathText(), c.Path);
    EXPECT_EQ(last->GetIdentCrc(), ReferenceCrc32(StringToWin1250(c.Path)));
    // The links were made with new and handed to the tree, so they are freed through top's
    // children before the formats they point at are destroyed.
    top.GetChildren().FreeAll();
    for (auto& object : objects)
        if (object->Owner()) object->Owner()->RemoveComponent(object.get());
}

INSTANTIATE_TEST_SUITE_P(Paths, LinkPathTest, ::testing::ValuesIn(PathCases()),
    [](const auto& info) { return std::string(info.param.Name); });

class ViewFormatObjectLinkTest : public ViewFormatStreamFixture {
protected:
    void SetUp() override
    {
        ViewFormatStreamFixture::SetUp();
        Record->SetHasViewFormat(true);
        Field->SetHasViewFormat(true);
        // Record and Field are both owned by the form "F_Main" and have id 0, so FieldLink's path
        // is "F_Main.Rec0.F_Main.Moc0".
        RecordLink.SetTarget(Record->GetViewFormat());
        FieldLink = new TViewFormatObjectLink();
        FieldLink->SetTarget(Field->GetViewFormat());
        FieldLink->SetParent(&RecordLink);
    }

    TViewFormatObjectLink RecordLink;
    TViewFormatObjectLink* FieldLink { nullptr };
};

TEST_F(ViewFormatObjectLinkTest, TheIdentityIsWorkedOutOnceAndKept)
{
    // The first request works out the identity and keeps it.
    EXPECT_EQ(FieldLink->GetIdentCrc(), ReferenceCrc32("F_Main.Rec0.F_Main.Moc0"));
    // A rename or a move afterwards leaves the kept identity.
    Field->SetName(u"Dlugosc");
    Form->SetName(u"F_Other");
    // Without its parent the path would lose "F_Main.Rec0.", yet the kept value is still returned.
    FieldLink->SetParent(nullptr);
    EXPECT_EQ(FieldLink->GetIdentCrc(), ReferenceCrc32("F_Main.Rec0.F_Main.Moc0"));

    // A link made now works out the new path; a new target drops the kept identity.
    TViewFormatObjectLink fresh;
    fresh.SetTarget(Field->GetViewFormat());
    // A link with no parent gives only the field's own level, under the new names.
    EXPECT_EQ(fresh.GetIdentCrc(), ReferenceCrc32("F_Other.Dlugosc0"));
    FieldLink->SetTarget(Record->GetViewFormat());
    // The kept value is dropped, and the path is now worked out with no parent, as the parent was
    // removed above.
    EXPECT_EQ(FieldLink->GetIdentCrc(), ReferenceCrc32("F_Other.Rec0"));
    delete FieldLink;
}

TEST_F(ViewFormatObjectLinkTest, StoredFormIsTheIdentityAndTheTargetsOwnForm)
{
    // A visibility format stores nothing of its own.
    EXPECT_EQ(Written([&](TObjectStream& s) { FieldLink->Store(s); }),
        LittleEndian(ReferenceCrc32("F_Main.Rec0.F_Main.Moc0")));

    Field->Value = u"ab";
    auto format = ValueFormat(Field, nullptr);
    TViewFormatObjectLink link;
    link.SetTarget(format.get());
    // This link has no parent, so its path is only the field's level.
    TBytes expected = LittleEndian(ReferenceCrc32("F_Main.Moc0"));
    // The value format's own bytes follow the identity, and the field's text "ab" appears among
    // them.
    expected.insert(expected.end(), { 0x00, 0x01, 0x02, 0x00, 'a', 'b', 0x00 });
    EXPECT_EQ(Written([&](TObjectStream& s) { link.Store(s); }), expected);
}

TEST_F(ViewFormatObjectLinkTest, LoadsIntoTheTargetOnlyWhenTheIdentityMatches)
{
    auto format = ValueFormat(Field, nullptr);
    TViewFormatObjectLink link;
    link.SetTarget(format.get());
    // The sentinel after the body shows whether Load consumed exactly the stored bytes.
    const TBytes body { 0x00, 0x01, 0x02, 0x00, 'a', 'b', 0x00, Sentinel };

    TBytes foreign = LittleEndian(ReferenceCrc32("F_Main.Other0"));
    foreign.insert(foreign.end(), body.begin(), body.end());
    {
        auto stream = Reading(foreign);
        link.Load(*stream);
        EXPECT_EQ(NextByte(*stream), Sentinel) << "the foreign form is read past";
    }
    // A mismatch leaves the field untouched.
    EXPECT_EQ(Field->Value, u"");

    TBytes own = LittleEndian(ReferenceCrc32("F_Main.Moc0"));
    own.insert(own.end(), body.begin(), body.end());
    {
        auto stream = Reading(own);
        link.Load(*stream);
        EXPECT_EQ(NextByte(*stream), Sentinel);
    }
    EXPECT_EQ(Field->Value, u"ab");
}

TEST_F(ViewFormatObjectLinkTest, WithoutATargetFormatNothingIsStoredOrRead)
{
    TViewFormatObjectLink link;
    EXPECT_EQ(link.GetIdentCrc(), 0);
    // Store fails before writing anything, so the file stays empty.
    EXPECT_THROW(Written([&](TObjectStream& s) { link.Store(s); }), EObjectStream);
    EXPECT_TRUE(FileBytes().empty());

    TComponent notAFormat(nullptr);
    link.SetTarget(&notAFormat);
    auto stream = Reading({ 0x01, 0x02, 0x03, 0x04 });
    EXPECT_THROW(link.Load(*stream), EObjectStream);
    // The wrong kind of target is caught before the identity is read, so the stream has not moved.
    EXPECT_EQ(stream->GetPosition(), 0);
}

TEST_F(ViewFormatObjectLinkTest, TheTagIsTheLinksOwn)
{
    FieldLink->SetTag(9);
    EXPECT_EQ(FieldLink->GetTag(), 9);
    // Setting the link's tag does not reach the target format, which keeps 0.
    EXPECT_EQ(Field->GetViewFormat()->GetTag(), 0);
}

TEST_F(ViewFormatObjectLinkTest, OtherQuestionsGoToTheTarget)
{
    Field->SetCaption(u"Moc");
    EXPECT_EQ(FieldLink->GetName(), u"Moc");
    EXPECT_EQ(FieldLink->GetCaption(), u"Moc");
}

} // namespace
