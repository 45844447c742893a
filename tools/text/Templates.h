#pragma once

#include "platform/rtl/Types.h"

#include <vector>

// String-table texts with placeholders in braces, such as "{Firm} {Program}".
// Pairs holds keys and values alternately: {u"{Firm}", firm, u"{Program}", program}.

// Replaces every occurrence of each non-empty key, in pair order and without regard
// to case; an odd last element is ignored. Then every "{ENTER}" becomes CR LF.
String FillTemplate(StringView templ, const std::vector<String>& pairs);
// FillTemplate of the string-table text of Id (its low 16 bits select the text).
String FillTemplateId(Integer id, const std::vector<String>& pairs);
// The string-table text of Id with every "{ENTER}" as CR LF.
String LoadTemplate(Integer id);
