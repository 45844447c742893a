/*
 * Turns a control hint made of "@$" and a live-object id into the hint of that field. The resolver
 * is installed as the global hint text hook, and the previous hook is kept so that finalisation
 * can hand it back.
 */
#include "records/fields/FieldHintResolver.h"

#include "platform/classes/LiveObjects.h"
#include "records/fields/CustomQNField.h"
#include "tools/numbers/NumberText.h"
#include "tools/text/TextHook.h"
#include "tools/text/TextUtils.h"

namespace {

constexpr StringView FieldHintPrefix = u"@$";

// The live field a hint reference names; nil for anything else.
TCustomQNField* ReferencedField(const String& text)
{
    if (!StringView(text).starts_with(FieldHintPrefix)) return nullptr;
    Int64 number = 0;
    // "@$42" looks up object 42; a zero, negative or non-numeric id gives nil.
    if (!NumTextToInt64(StringView(text).substr(FieldHintPrefix.size()), number) || number <= 0) return nullptr;
    return dynamic_cast<TCustomQNField*>(FindLiveObject(static_cast<TLiveObjectId>(number)));
}

bool ResolveFieldHint(const String& text, String& result)
{
    const TCustomQNField* field = ReferencedField(text);
    if (!field) return false;
    // An exception while building the hint makes the caller fall back to the default hook.
    try {
        result = field->GetResolvedHint();
    } catch (const Exception&) {
        return false;
    }
    return true;
}

THintTextHookProc HintHookBeforeFieldResolver;
bool FieldHintResolverInstalled = false;

bool HintHookIsFieldResolver()
{
    using TProc = void (*)(const String&, String&);
    const TProc* target = HintTextHook.target<TProc>();
    // True only while the hook still holds this plain function; if another unit has replaced it
    // since, finalisation leaves that hook in place.
    return target && *target == &ExpandFieldHintText;
}

} // namespace

void ExpandFieldHintText(const String& text, String& result)
{
    if (!ResolveFieldHint(text, result)) DefaultTextHook(text, result);
    StripHotkeyMarks(result);
}

void InitializeFieldHintResolverUnit()
{
    // Repeated calls do nothing, so the saved hook is never overwritten with the resolver itself.
    if (FieldHintResolverInstalled) return;
    HintHookBeforeFieldResolver = HintTextHook;
    HintTextHook = &ExpandFieldHintText;
    FieldHintResolverInstalled = true;
}

void FinalizeFieldHintResolverUnit()
{
    if (!FieldHintResolverInstalled) return;
    if (HintHookIsFieldResolver()) HintTextHook = HintHookBeforeFieldResolver;
    HintHookBeforeFieldResolver = nullptr;
    FieldHintResolverInstalled = false;
}
