#pragma once

// Fixes the date separator "." and the short date format "dd.mm.yyyy" whatever the
// user's locale says; numbers keep the locale's decimal separator.
void InitializeDateFormatUnit();
