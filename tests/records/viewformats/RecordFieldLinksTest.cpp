#include "tests/records/RecordFixture.h"

#include "platform/rtl/IntConversions.h"
#include "records/viewformats/ViewFormat.h"

#include <string>
#include <utility>

namespace {

// A record with a format on a form, and fields made and changed by one-letter steps:
//   a  a new field with a format joins      n  a new field without one joins
//   f  the last field without a format gets one
//   d  the first field leaves                x  the second field is freed
//   m  the last field moves to the front     r  the first field's format is replaced
//   h  the first field drops its format      o  a link to a loose format goes under the record's
//   p  the record's format goes to the printer
class TStepRecord {
public:
    TStepRecord()
    {
        Rec = new TQNDBRecord(Form.get());
        Rec->SetName(u"Rec");
        Rec->SetHasViewFormat(true);
    }
    ~TStepRecord()
    {
        Form.reset();
        Loose.clear(); // after the links to them went with the record
    }

    void Step(char step)
    {
        switch (step) {
        case 'a':
        case 'n': {
            auto* field = new TTestField(Form.get());
            field->SetName(u"Pole" + std::u16string(1, static_cast<char16_t>(u'A' + Made++)));
            field->SetHasViewFormat(step == 'a');
            field->SetRecord(Rec);
            break;
        }
        case 'f':
            for (Integer i = Rec->GetFieldCount() - 1; i >= 0; --i)
                if (!Rec->GetField(i)->GetHasViewFormat()) {
                    Rec->GetField(i)->SetHasViewFormat(true);
                    break;
                }
            break;
        case 'd':
            if (Rec->GetFieldCount() > 0) Rec->GetField(0)->SetRecord(nullptr);
            break;
        case 'x':
            if (Rec->GetFieldCount() > 1) delete Rec->GetField(1);
            break;
        case 'm':
            if (Rec->GetFieldCount() > 1) Rec->MoveField(Rec->GetFieldCount() - 1, 0);
            break;
        case 'r':
            if (Rec->GetFieldCount() > 0 && Rec->GetField(0)->GetHasViewFormat())
                Rec->GetField(0)->SetViewFormat(std::make_unique<TQNFieldViewVisibilityFormat>(nullptr, -1, -1, 0));
            break;
        case 'h':
            if (Rec->GetFieldCount() > 0) Rec->GetField(0)->SetHasViewFormat(false);
            break;
        case 'o': {
            Loose.push_back(std::make_unique<TCustomItemViewVisibilityFormat>());
            auto* link = new TViewFormatObjectLink();
            link->SetTarget(Loose.back().get());
            link->SetCreatedByParent(true);
            link->SetParent(Rec->GetViewFormat());
            break;
        }
        case 'p':
            Rec->GetViewFormat()->SetDisplayDevice(iv_Printer);
            break;
        }
    }

    // What a reader of the record's format sees: each child's target and flag, and
    // the output of every field format.
    using TSeen = std::vector<std::pair<const TObject*, Integer>>;
    TSeen Seen() const
    {
        TSeen seen;
        Rec->GetViewFormat()->ForEachChild([&](TStreamableObject* child) {
            auto* link = As<TViewFormatObjectLink>(child);
            seen.emplace_back(link ? link->GetTarget() : child, link && link->GetCreatedByParent());
        });
        for (Integer i = 0; i < Rec->GetFieldCount(); ++i)
            if (TQNFieldViewVisibilityFormat* format = Rec->GetField(i)->GetViewFormat())
                seen.emplace_back(format, format->GetDisplayDevice());
        return seen;
    }

    std::unique_ptr<TTestRecordForm> Form { std::make_unique<TTestRecordForm>(nullptr) };
    TQNDBRecord* Rec { nullptr };
    std::vector<std::unique_ptr<TCustomItemViewVisibilityFormat>> Loose;
    Integer Made { 0 };
};

class RecordFieldLinks : public ::testing::TestWithParam<const char*> {};

// After every step that attaches, detaches, moves or changes a field's format the
// links are those a full rebuild makes (f, o and p leave them for the next one).
TEST_P(RecordFieldLinks, AreThoseOfAFullRebuildAfterEveryFieldChange)
{
    const std::string steps = GetParam();
    for (std::size_t length = 1; length <= steps.size(); ++length) {
        if (std::string("fop").find(steps[length - 1]) != std::string::npos) continue;
        TStepRecord fresh;
        for (std::size_t i = 0; i < length; ++i) fresh.Step(steps[i]);
        const auto seen = fresh.Seen();
        fresh.Rec->RebuildViewFormat();
        EXPECT_EQ(seen, fresh.Seen()) << "after " << steps.substr(0, length);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, RecordFieldLinks,
    ::testing::Values("aaaa", "anana", "nfa", "anfa", "aadaa", "aaaxa", "aaama", "aaraa", "aahaa", "aoaa",
        "apaa", "naoafa", "aaadxmaoa", "aaaddd", "anadxd", "aapadd", "aoadda", "aarddh"));

// Ten times more fields each round: every field format is linked once, in field order.
TEST(RecordFieldLinksAtSize, EveryFieldFormatIsLinkedOnceInOrder)
{
    for (Integer count : { 10, 100, 1000 }) {
        TTestRecordForm form(nullptr);
        auto* rec = new TQNDBRecord(&form);
        rec->SetHasViewFormat(true);
        std::vector<TCustomQNField*> fields;
        for (Integer i = 0; i < count; ++i) {
            auto* field = new TTestField(&form);
            field->SetName(u"Pole" + IntToStr(i));
            field->SetHasViewFormat(true);
            field->SetRecord(rec);
            fields.push_back(field);
        }
        std::vector<TCustomQNField*> linked;
        rec->GetViewFormat()->ForEachChildFormat([&](TCustomItemViewFormat& format) {
            linked.push_back(static_cast<TQNFieldViewVisibilityFormat&>(format).GetDescribedField());
        });
        EXPECT_EQ(linked, fields) << count;
    }
}

} // namespace
