#pragma once

// The component pack draws its marked-up texts (bar hints and captions,
// tree-list cells) with the mark-up engine from here on, and plainly again
// after the finalization.
void InitializePackMarkupUnit();
void FinalizePackMarkupUnit();
