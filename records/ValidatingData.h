#pragma once

// What one validation run has learnt about one field, so that the run asks the
// field's value only once. The four further flags are cleared at the start of a
// run; InUse marks the shared instance as taken.
class TValidatingData {
public:
    bool DefaultKnown { false };
    bool DefaultValue { false };
    bool Flags[4] {};
    bool InUse { false };
};
