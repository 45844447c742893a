#pragma once

// The panels, labels, group boxes, bevels, speed buttons, images and track bars
// become creatable by name, so form resources can hold them.
void InitializeStaticControlsUnit();
void FinalizeStaticControlsUnit();
