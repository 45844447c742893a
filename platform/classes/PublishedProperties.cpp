/*
 * Gives by-name access to the properties that classes publish through TPublishedProperties tables,
 * following each TClassInfo's Parent chain. GetPropertyList merges the tables from the root class
 * down, applying withdrawals and redeclarations. FindPropInfo and every by-name accessor rebuild
 * that merged list on each call. GetPropValue and SetPropValue convert between a Variant and the
 * property's typed accessors, and they check ranges and element names before any setter runs. The
 * DefineProperties helpers pass a filer to the nearest class that declares extra streamed data.
 */
#include "platform/classes/PublishedProperties.h"

#include "platform/classes/Persistent.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/StrUtils.h"

#include <algorithm>
#include <limits>

namespace {

const TPublishedProperties* OwnProperties(const TClassInfo& info)
{
    // A class without a Properties callable publishes nothing of its own, and every caller skips
    // the nullptr.
    return info.Properties ? &info.Properties() : nullptr;
}

// The chain from the root class down to Info.
std::vector<const TClassInfo*> Lineage(const TClassInfo& info)
{
    std::vector<const TClassInfo*> chain;
    // For C derived from B derived from A, this pushes C, B, A and then reverses the vector to A,
    // B, C, so ancestors' tables are applied first.
    for (const TClassInfo* current = &info; current; current = current->Parent) chain.push_back(current);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

void CallNearestDefine(const TClassInfo* from, TPersistent& instance, TFiler& filer)
{
    // Stops at the first class upward whose table has a DefineProperties, so exactly one is
    // called. A null From, or a chain without one, calls nothing.
    for (const TClassInfo* current = from; current; current = current->Parent) {
        const TPublishedProperties* own = OwnProperties(*current);
        if (own && own->DefineProperties) {
            own->DefineProperties(instance, filer);
            return;
        }
    }
}

const TPropertyInfo& PublishedProperty(const TPersistent& instance, StringView name)
{
    const TPropertyInfo* property = FindPropInfo(instance.ClassType(), name);
    if (!property) throw EPropertyError(u"Property " + String(name) + u" does not exist");
    return *property;
}

[[noreturn]] void InvalidPropertyType(const TPropertyInfo& property)
{
    throw EPropertyError(u"Invalid property type: " + property.Name);
}

[[noreturn]] void InvalidPropertyValueError()
{
    throw EPropertyConvertError(u"Invalid property value");
}

[[noreturn]] void InvalidPropertyElement(StringView element)
{
    throw EPropertyConvertError(u"Invalid property element: " + String(element));
}

// Sets reach at most 64 elements, as in streaming.
std::size_t SetElementCount(const TPropertyInfo& property)
{
    // The ordinal is a 64-bit mask, so names past the 64th can never be shown or set.
    return std::min<std::size_t>(property.Names.size(), 64);
}

Integer ElementIndex(const TPropertyInfo& property, StringView name)
{
    // The match ignores case through SameText, and with duplicate names the first index wins.
    for (std::size_t i = 0; i < property.Names.size(); ++i)
        if (SameText(property.Names[i], name)) return static_cast<Integer>(i);
    return -1;
}

String SetToText(const TPropertyInfo& property, Int64 ordinal)
{
    // Treating the mask as unsigned lets bit 63 be tested like the others. For Names {a,b,c} and
    // ordinal 5, bits 0 and 2 give "[a,c]".
    const auto bits = static_cast<unsigned long long>(ordinal);
    String text = u"[";
    for (std::size_t i = 0; i < SetElementCount(property); ++i) {
        if (!(bits & (1ull << i))) continue;
        // A size above 1 means an element already follows the opening bracket.
        if (text.size() > 1) text += u',';
        text += property.Names[i];
    }
    return text + u"]";
}

// "[a,b]" or "a,b"; blanks around the elements are ignored.
Int64 TextToSet(const TPropertyInfo& property, StringView text)
{
    String elements = Trim(text);
    if (!elements.empty() && elements.front() == u'[') {
        // "[" alone has '[' as its last character too, so it raises here.
        if (elements.back() != u']') InvalidPropertyValueError();
        elements = elements.substr(1, elements.size() - 2);
    }
    unsigned long long bits = 0;
    std::size_t from = 0;
    // The `<=` lets the text after the last comma be read, because a missing comma is clamped to
    // size. For "a, c": "a" is read first, then " c" trims to "c", and from becomes 5, which ends
    // the loop. Empty pieces such as ",," or an empty text are skipped, so "" gives mask 0.
    while (from <= elements.size()) {
        const std::size_t comma = std::min(elements.find(u',', from), elements.size());
        const String element = Trim(StringView(elements).substr(from, comma - from));
        from = comma + 1;
        if (element.empty()) continue;
        const Integer index = ElementIndex(property, element);
        // A name found past the 64th element is rejected like an unknown one.
        if (index < 0 || static_cast<std::size_t>(index) >= SetElementCount(property)) InvalidPropertyElement(element);
        bits |= 1ull << index;
    }
    return static_cast<Int64>(bits);
}

Variant OrdinalVariant(const TPropertyInfo& property, Int64 value)
{
    constexpr Int64 IntegerMax = std::numeric_limits<Integer>::max();
    // Integer is chosen only when the property's MaxValue and the value both fit, and LongWord
    // covers 0..2^32-1 otherwise. With MaxValue 4294967295, the value 3000000000 becomes a
    // LongWord and 5 becomes a LongWord too.
    if (property.MaxValue <= IntegerMax && value >= std::numeric_limits<Integer>::min() && value <= IntegerMax)
        return Variant(static_cast<Integer>(value));
    if (value >= 0 && value <= std::numeric_limits<LongWord>::max()) return Variant(static_cast<LongWord>(value));
    return Variant(value);
}

// An Integer unless the property's range needs Int64, so that errors name the type.
Int64 OrdinalFromVariant(const TPropertyInfo& property, const Variant& value)
{
    const bool fitsInteger = property.MinValue >= std::numeric_limits<Integer>::min()
                             && property.MaxValue <= std::numeric_limits<Integer>::max();
    // An Integer range makes the variant converted with AsInteger, so an out-of-range number fails
    // in the conversion, before the range check.
    return fitsInteger ? value.AsInteger() : value.AsInt64();
}

Int64 IntegerFromVariant(const TPropertyInfo& property, const Variant& value)
{
    Int64 named = 0;
    // A known name wins and its ordinal skips the range check. An unknown name falls through to
    // numeric conversion, which may raise.
    if (property.IdentToOrdinal && VarType(value) == varString && property.IdentToOrdinal(value.AsString(), named))
        return named;
    const Int64 number = OrdinalFromVariant(property, value);
    if (number < property.MinValue || number > property.MaxValue) InvalidPropertyValueError();
    return number;
}

Int64 EnumerationFromVariant(const TPropertyInfo& property, const Variant& value)
{
    if (VarType(value) == varString) {
        const String name = value.AsString();
        const Integer index = ElementIndex(property, name);
        if (index < 0) InvalidPropertyElement(name);
        return index;
    }
    const Int64 ordinal = value.AsInteger();
    // Ordinals come through AsInteger and must index Names.
    if (ordinal < 0 || ordinal >= static_cast<Int64>(property.Names.size())) InvalidPropertyValueError();
    return ordinal;
}

Int64 SetFromVariant(const TPropertyInfo& property, const Variant& value)
{
    if (VarType(value) == varString) return TextToSet(property, value.AsString());
    const Int64 bits = value.AsInt64();
    const std::size_t count = SetElementCount(property);
    // With fewer than 64 elements, negative masks and bits at or above the count raise. With count
    // 3, mask 8 shifts to 1 and raises. With 64 elements every mask is accepted.
    if (bits < 0 && count < 64) InvalidPropertyValueError();
    if (count < 64 && static_cast<unsigned long long>(bits) >> count) InvalidPropertyValueError();
    return bits;
}

} // namespace

bool IsPublishedProp(const TPersistent& instance, StringView name)
{
    return FindPropInfo(instance.ClassType(), name) != nullptr;
}

Variant GetPropValue(const TPersistent& instance, StringView name)
{
    const TPropertyInfo& property = PublishedProperty(instance, name);
    switch (property.Kind) {
    case TPropertyKind::pkInteger: return OrdinalVariant(property, property.GetOrdinal(instance));
    case TPropertyKind::pkInt64: return Variant(property.GetOrdinal(instance));
    case TPropertyKind::pkBoolean: return Variant(property.GetOrdinal(instance) != 0);
    case TPropertyKind::pkEnumeration: {
        const Int64 ordinal = property.GetOrdinal(instance);
        // An ordinal with no name comes back as a number rather than raising.
        if (ordinal < 0 || ordinal >= static_cast<Int64>(property.Names.size())) return OrdinalVariant(property, ordinal);
        return Variant(property.Names[static_cast<std::size_t>(ordinal)]);
    }
    case TPropertyKind::pkSet: return Variant(SetToText(property, property.GetOrdinal(instance)));
    case TPropertyKind::pkString: return Variant(property.GetString(instance));
    case TPropertyKind::pkFloat: return Variant(property.GetFloat(instance));
    // Class, component, event and collection properties raise here. InvalidPropertyType never
    // returns, so the switch needs no trailing return.
    default: InvalidPropertyType(property);
    }
}

void SetPropValue(TPersistent& instance, StringView name, const Variant& value)
{
    const TPropertyInfo& property = PublishedProperty(instance, name);
    // Each value is converted in full before the setter runs, so a failure changes nothing.
    switch (property.Kind) {
    case TPropertyKind::pkInteger:
    // Integer and Int64 properties share the conversion, both checked against MinValue and
    // MaxValue.
    case TPropertyKind::pkInt64: return property.SetOrdinal(instance, IntegerFromVariant(property, value));
    // Booleans are stored as the ordinals 1 and 0.
    case TPropertyKind::pkBoolean: return property.SetOrdinal(instance, value.AsBoolean() ? 1 : 0);
    case TPropertyKind::pkEnumeration: return property.SetOrdinal(instance, EnumerationFromVariant(property, value));
    case TPropertyKind::pkSet: return property.SetOrdinal(instance, SetFromVariant(property, value));
    case TPropertyKind::pkString: return property.SetString(instance, VarToStr(value));
    case TPropertyKind::pkFloat: return property.SetFloat(instance, value.AsExtended());
    default: InvalidPropertyType(property);
    }
}

void AppendNamedProperties(std::vector<TPropertyInfo>& list, const std::vector<TPropertyInfo>& table,
                           std::initializer_list<StringView> names)
{
    for (StringView name : names) {
        // Names are compared with ==, so case matters here, unlike in FindPropInfo. The entry
        // found is copied into List.
        auto found = std::ranges::find(table, name, &TPropertyInfo::Name);
        if (found == table.end()) throw EPropertyError(u"Property " + String(name) + u" is not declared there");
        list.push_back(*found);
    }
}

bool CopyEventHandler(const TPersistent& from, TPersistent& to, StringView name)
{
    const TPropertyInfo* source = FindPropInfo(from.ClassType(), name);
    const TPropertyInfo* target = FindPropInfo(to.ClassType(), name);
    if (!source || !target || source->Kind != TPropertyKind::pkMethod || target->Kind != TPropertyKind::pkMethod)
        return false;
    // A missing HandlerType on either side refuses the copy. The types are compared through
    // type_info equality.
    if (!source->HandlerType || !target->HandlerType || *source->HandlerType != *target->HandlerType) return false;
    // The handler travels as std::any together with its method name, and SetHandler unpacks it as
    // the handler type.
    target->SetHandler(to, source->GetMethodName(from), source->GetHandler(from));
    return true;
}

std::vector<const TPropertyInfo*> GetPropertyList(const TClassInfo& info)
{
    std::vector<const TPropertyInfo*> list;
    for (const TClassInfo* current : Lineage(info)) {
        const TPublishedProperties* own = OwnProperties(*current);
        if (!own) continue;
        // Withdrawals are applied before the class's own entries, so a class may withdraw a name
        // and publish it again.
        for (const String& name : own->Withdrawn)
            std::erase_if(list, [&](const TPropertyInfo* known) { return SameText(known->Name, name); });
        for (const TPropertyInfo& property : own->Properties) {
            auto same = std::find_if(list.begin(), list.end(),
                [&](const TPropertyInfo* known) { return SameText(known->Name, property.Name); });
            // A redeclared name takes over the ancestor's slot, which keeps the list in ancestor
            // order.
            if (same != list.end())
                *same = &property;
            else
                list.push_back(&property);
        }
    }
    return list;
}

const TPropertyInfo* FindPropInfo(const TClassInfo& info, StringView name)
{
    // Each lookup merges the whole chain again, so the cost grows with the depth and size of the
    // tables.
    for (const TPropertyInfo* property : GetPropertyList(info))
        if (SameText(property->Name, name)) return property;
    return nullptr;
}

const TPublishedMethod* FindPublishedMethod(const TClassInfo& info, StringView name)
{
    // Searched from the class upward, so a descendant's method hides an ancestor's of the same
    // name. Withdrawals do not apply to methods.
    for (const TClassInfo* current = &info; current; current = current->Parent) {
        const TPublishedProperties* own = OwnProperties(*current);
        if (!own) continue;
        for (const TPublishedMethod& method : own->Methods)
            if (SameText(method.Name, name)) return &method;
    }
    return nullptr;
}

void DefineObjectProperties(TPersistent& instance, TFiler& filer)
{
    CallNearestDefine(&instance.ClassType(), instance, filer);
}

void DefineInheritedProperties(const TClassInfo& info, TPersistent& instance, TFiler& filer)
{
    // Starting at Parent keeps a class's own DefineProperties from calling itself.
    CallNearestDefine(info.Parent, instance, filer);
}
