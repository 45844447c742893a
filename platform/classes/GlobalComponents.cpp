#include "platform/classes/GlobalComponents.h"

#include "platform/classes/Component.h"
#include "platform/rtl/CaseMapping.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TComponent*>& GlobalComponents()
{
    static std::vector<TComponent*> roots;
    return roots;
}

} // namespace

void AddGlobalComponent(TComponent* root)
{
    if (root) GlobalComponents().push_back(root);
}

void RemoveGlobalComponent(TComponent* root)
{
    std::erase(GlobalComponents(), root);
}

TComponent* FindGlobalComponent(StringView name)
{
    if (name.empty()) return nullptr;
    const auto& roots = GlobalComponents();
    const auto found = std::find_if(roots.begin(), roots.end(),
                                    [&](const TComponent* root) { return SameText(root->GetName(), name); });
    return found == roots.end() ? nullptr : *found;
}
