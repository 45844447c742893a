#pragma once

// Registers the pack's streamed classes (page control, tab sheet, style
// repository, style, tree list and column, editors and their properties, bar
// manager, bar and bar items) and its bar items with their controls, and
// removes them again.
void InitializePackUnit();
void FinalizePackUnit();
