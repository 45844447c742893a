#pragma once

// The panels, labels, group boxes, bevels, speed buttons, images, track bars and
// image lists become creatable by name, so form and data-module resources can hold them.
void InitializeStaticControlsUnit();
void FinalizeStaticControlsUnit();
