#pragma once

class TLookUpItem;

// The lookup lists' unit: registers their classes and keeps the one item that
// every ordered search of a lookup list puts its key into.
void InitializeLookUpUnit();
void FinalizeLookUpUnit();

// The shared search item; it belongs to no list, so setting it tells nobody.
TLookUpItem& LookUpSearchItem();
