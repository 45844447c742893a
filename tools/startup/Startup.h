#pragma once

// The start-up routine: reads the command line and fixes the program's identity,
// its settings stores, help file and title. Runs once, before Application.Initialize.
// With UseRegistryFolder the program folder comes from the settings ("Path\Program",
// current user first, then local machine) instead of the executable's folder.
void InitApplication(bool useRegistryFolder);
