#pragma once

#include "platform/classes/ClassInfo.h"

#include <initializer_list>
#include <span>

// What one class a form can hold publishes: the names it must publish, the
// names it must not publish although an ancestor does, and whether the list is
// the class's whole list (then only the names every component and control
// publishes may come on top).
struct TPublishedNamesRow {
    const char* Name;
    const TClassInfo& Info;
    std::initializer_list<const char16_t*> Published;
    std::initializer_list<const char16_t*> NotPublished {};
    bool Exact { false };
    // The row of an ancestor whose published names this class publishes too.
    const char* AlsoAs { nullptr };
};

// The classes of the control library, the record model and the platform
// classes that a form holds, each with its names.
std::span<const TPublishedNamesRow> PublishedNamesRows();

// Registered classes that are no class a form holds by itself (ancestors that
// registration brings along, items kept inside another class's property),
// each with the reason.
struct TLeftOutClass {
    const char16_t* ClassName;
    const char* Reason;
};
std::span<const TLeftOutClass> LeftOutClasses();
