/*
 * Holds one check box, one button and one spin repository item. Every field column shares them.
 */
#include "records/treelist/QNDBcxEditRepositoryItems.h"

#include <memory>

KELVO_DEFINE_CLASS(TQNDBcxEditRepositoryButtonItem, TcxEditRepositoryItem)
KELVO_DEFINE_CLASS(TQNcxEditRepositoryCheckBoxItem, TcxEditRepositoryItem)
KELVO_DEFINE_CLASS(TcxEditRepositorySpinItem, TcxEditRepositoryItem)

namespace {

struct TSharedItems {
    std::unique_ptr<TQNcxEditRepositoryCheckBoxItem> CheckBox;
    std::unique_ptr<TQNDBcxEditRepositoryButtonItem> Button;
    std::unique_ptr<TcxEditRepositorySpinItem> Spin;
};

// The function-local static is made on first use, so the getters can be called before
// CreateSharedRepositoryItems and return nullptr then.
TSharedItems& Shared()
{
    static TSharedItems items;
    return items;
}

} // namespace

TQNcxEditRepositoryCheckBoxItem* SharedCheckBoxItem() { return Shared().CheckBox.get(); }
TQNDBcxEditRepositoryButtonItem* SharedButtonItem() { return Shared().Button.get(); }
TcxEditRepositorySpinItem* SharedSpinItem() { return Shared().Spin.get(); }

// The items have no owner, so the unique_ptrs own them. A second call frees the earlier items and
// replaces them.
void CreateSharedRepositoryItems()
{
    Shared().CheckBox = std::make_unique<TQNcxEditRepositoryCheckBoxItem>(nullptr);
    Shared().Button = std::make_unique<TQNDBcxEditRepositoryButtonItem>(nullptr);
    Shared().Spin = std::make_unique<TcxEditRepositorySpinItem>(nullptr);
}

// Assigning an empty set destroys all three items. The getters return nullptr afterwards.
void FreeSharedRepositoryItems() { Shared() = {}; }
