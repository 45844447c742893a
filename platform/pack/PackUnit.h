#pragma once

// Registers the pack's streamed classes (page control, tab sheet, style repository,
// style) and removes them again.
void InitializePackUnit();
void FinalizePackUnit();
