#pragma once

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"

#include <string_view>

class TComponent;
class TStream;
struct TClassInfo;

// A syntax error in the text form: "<what> on line <n>, column <m>".
KELVO_EXCEPTION(EParserError, EReadError);

// The text form of component resources (object Name: TClass ... end, UTF-8) and the
// binary form (TPF0 ...). Strings become the writer's string forms, integers their
// smallest form; binary values are hex in braces.
void ObjectTextToBinary(TStream& input, TStream& output);
void ObjectBinaryToText(TStream& input, TStream& output);

// Resources of our own, kept as text and registered under the name of their root class.
void RegisterComponentResource(StringView name, std::string_view text);
void UnregisterComponentResource(StringView name);
// Reads the resource of that name into Instance; false when there is none.
bool ReadComponentResource(TComponent& instance, StringView name);
// Reads the resources of Instance's classes, from the one below RootAncestor down to
// its own class, so that inherited components come first. False when none was found.
bool InitInheritedComponent(TComponent& instance, const TClassInfo& rootAncestor);
