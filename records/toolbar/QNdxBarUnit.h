#pragma once

// The toolbar items' unit: the bar managers' hint window becomes the framework's,
// and the pull-down buttons and the lookup combo join the bar item registry and
// the classes that forms are read with.
void InitializeQNdxBarUnit();
// Stops the shared pull-down timer and undoes the registrations.
void FinalizeQNdxBarUnit();
