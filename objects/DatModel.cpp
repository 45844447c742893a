#include "objects/DatModel.h"

#include "objects/ObjectStream.h"
#include "tools/text/TextUtils.h"

KELVO_DEFINE_STREAMABLE(TCustomDatModel, TLinesItem)

namespace {

// Sub-objects are read without the stream's own object framing, so their nesting
// is counted here: damaged data must not run the stack out.
thread_local Integer SubObjectNesting = 0;

class TSubObjectLevel {
public:
    TSubObjectLevel()
    {
        if (SubObjectNesting >= MaxObjectNesting)
            throw EObjectStream(osNestingTooDeep, { MaxObjectNesting });
        ++SubObjectNesting;
    }
    ~TSubObjectLevel() { --SubObjectNesting; }
    TSubObjectLevel(const TSubObjectLevel&) = delete;
    TSubObjectLevel& operator=(const TSubObjectLevel&) = delete;
};

} // namespace

TCustomDatModel::~TCustomDatModel() = default;

Integer TCustomDatModel::SubObjectDepth() const
{
    Integer depth = 0;
    for (const TCustomDatModel* model = FSubObject.get(); model; model = model->FSubObject.get())
        ++depth;
    return depth;
}

std::unique_ptr<TCustomDatModel> TCustomDatModel::NewSubObject() const
{
    const TStreamableClass& subClass = GetSubObjectClass();
    if (!subClass.CreateEmpty || !subClass.InheritsFrom(TCustomDatModel::StreamableClass()))
        throw EObjectStream(u"Class mismatch.");
    return std::unique_ptr<TCustomDatModel>(static_cast<TCustomDatModel*>(subClass.CreateEmpty()));
}

void TCustomDatModel::SetHasSubObject(bool value)
{
    if (value == GetHasSubObject())
        return;
    if (value)
        FSubObject = NewSubObject();
    else
        FSubObject.reset();
}

bool TCustomDatModel::IsEmpty() const
{
    return inherited::IsEmpty() && Number == 0 && IsBlank(FName) && (!FSubObject || FSubObject->IsEmpty());
}

bool TCustomDatModel::Holds(const TStreamableObject* object) const
{
    return (FSubObject && (FSubObject.get() == object || FSubObject->Holds(object))) || inherited::Holds(object);
}

void TCustomDatModel::Load(TObjectStream& reader)
{
    inherited::Load(reader);
    Integer number = 0;
    reader.ReadInteger(number);
    std::unique_ptr<TCustomDatModel> subObject;
    if (reader.ReadBool()) {
        TSubObjectLevel level;
        subObject = NewSubObject();
        subObject->Load(reader);
    }
    String name;
    reader.ReadString(name);
    Number = number;
    FSubObject = std::move(subObject);
    FName = std::move(name);
}

void TCustomDatModel::Store(TObjectStream& writer)
{
    // A chain that Load would refuse is refused before any of it is written.
    if (SubObjectNesting + SubObjectDepth() > MaxObjectNesting)
        throw EObjectStream(osNestingTooDeep, { MaxObjectNesting });
    inherited::Store(writer);
    writer.WriteInteger(Number);
    writer.WriteBoolean(FSubObject != nullptr);
    if (FSubObject) {
        TSubObjectLevel level;
        FSubObject->Store(writer);
    }
    writer.WriteString(FName);
}

void TCustomDatModel::CopyTo(TStreamableObject*& dest) const
{
    inherited::CopyTo(dest);
    if (!dest || dest == this)
        return;
    auto* model = static_cast<TCustomDatModel*>(dest);
    model->Number = Number;
    if (FSubObject) {
        model->SetHasSubObject(true);
        TStreamableObject* subDest = model->FSubObject.get();
        FSubObject->CopyTo(subDest);
    } else {
        model->FSubObject.reset();
    }
    model->FName = FName;
}
