#pragma once

#include <functional>

class TObject;

// The platform's event without arguments beyond its sender. An empty function is "no handler".
using TNotifyEvent = std::function<void(TObject* sender)>;
