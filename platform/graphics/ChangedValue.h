#pragma once

// Stores Value in Field; true when that changed it (so the owner fires its OnChange).
template <typename T>
bool StoreChanged(T& field, const T& value)
{
    if (field == value) return false;
    field = value;
    return true;
}
