#pragma once

#include "tools/messages/Messages.h"

// Sets MessagesEnabled for a scope and restores it, also when an exception passes.
class TMessagesSwitch {
public:
    explicit TMessagesSwitch(bool enabled) : FSaved(MessagesEnabled) { MessagesEnabled = enabled; }
    ~TMessagesSwitch() { MessagesEnabled = FSaved; }
    TMessagesSwitch(const TMessagesSwitch&) = delete;
    TMessagesSwitch& operator=(const TMessagesSwitch&) = delete;

private:
    bool FSaved;
};
