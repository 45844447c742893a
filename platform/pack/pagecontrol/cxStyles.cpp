/*
 * Holds a style's colour and font and tells its listeners of every change and of the style's
 * destruction. A style lies in at most one repository through its own setter, which edits the
 * repository's list directly. The owner component owns the style; the repository only lists it,
 * and when streaming it hands out the styles the root owns as its children.
 */
#include "platform/pack/pagecontrol/cxStyles.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

namespace {

const TPublishedProperties& StyleProperties()
{
    static const TPublishedProperties properties { {
        ColorProperty(u"Color", &TcxStyle::GetColor, &TcxStyle::SetColor).WithDefault(clDefault),
        ObjectProperty(u"Font", &TcxStyle::GetFont),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TcxStyle, TComponent, StyleProperties)
KELVO_DEFINE_CLASS(TcxStyleRepository, TComponent)

TcxStyle::TcxStyle(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>())
{
    // A font change reaches the listeners just as a colour change does.
    FFont->OnChange = [this](TObject*) { Changed(); };
}

TcxStyle::~TcxStyle()
{
    // Leaves the repository first, so its list never holds a destroyed style.
    SetStyleRepository(nullptr);
    // A listener may remove itself while it is told.
    const auto listeners = FListeners;
    for (IcxStyleChangeListener* listener : listeners) listener->StyleRemoved(this);
}

void TcxStyle::SetColor(TColor value)
{
    // Setting the same colour again tells nobody.
    if (value == FColor) return;
    FColor = value;
    Changed();
}

void TcxStyle::SetStyleRepository(TcxStyleRepository* value)
{
    if (value == FStyleRepository) return;
    // The style leaves the old list before joining the new one, so it never sits in two.
    if (FStyleRepository) std::erase(FStyleRepository->FItems, this);
    FStyleRepository = value;
    if (value) value->FItems.push_back(this);
}

void TcxStyle::AddListener(IcxStyleChangeListener* listener)
{
    if (std::ranges::find(FListeners, listener) == FListeners.end()) FListeners.push_back(listener);
}

void TcxStyle::RemoveListener(IcxStyleChangeListener* listener)
{
    std::erase(FListeners, listener);
}

TComponent* TcxStyle::GetParentComponent() const
{
    return FStyleRepository;
}

void TcxStyle::SetParentComponent(TComponent* parent)
{
    SetStyleRepository(As<TcxStyleRepository>(parent));
}

void TcxStyle::Changed()
{
    const auto listeners = FListeners;
    for (IcxStyleChangeListener* listener : listeners) listener->StyleChanged(this);
}

TcxStyleRepository::TcxStyleRepository(TComponent* owner) : TComponent(owner) {}

TcxStyleRepository::~TcxStyleRepository()
{
    // Only each style's back pointer is cleared; the styles themselves stay alive with their
    // owner.
    for (TcxStyle* style : FItems) style->FStyleRepository = nullptr;
}

TcxStyle* TcxStyleRepository::Items(Integer index) const
{
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FItems[static_cast<std::size_t>(index)];
}

void TcxStyleRepository::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    // Only styles owned by the given root are handed out, so a resource stores just its own.
    for (TcxStyle* style : FItems)
        if (style->Owner() == root) proc(style);
}
