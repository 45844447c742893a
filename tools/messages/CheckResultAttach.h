#pragma once

class TCheckResult;
class TErrorItem;

// Completes Item with the failure recorded in Check: the item takes its level and,
// as its detail message, the check result's message without the field name (for a
// kind of 128 or more: the kind itself with all the check result's parameters).
void AttachCheckResult(TErrorItem& item, const TCheckResult& check);
