#pragma once

#include "platform/classes/Component.h"
#include "platform/graphics/Colors.h"

#include <memory>
#include <vector>

class TFont;
class TcxStyle;
class TcxStyleRepository;

// Told of every change of a style it listens to, and of the style going away.
class IcxStyleChangeListener {
public:
    virtual void StyleChanged(TcxStyle* sender) = 0;
    virtual void StyleRemoved(TcxStyle* sender) = 0;

protected:
    ~IcxStyleChangeListener() = default;
};

// A named set of look values (a colour and a font) kept in a style repository.
// The root owns the style; the repository it lies in is its parent in a resource.
class TcxStyle : public TComponent {
    KELVO_CLASS(TcxStyle, TComponent)

    explicit TcxStyle(TComponent* owner);
    ~TcxStyle() override;

    TColor GetColor() const { return FColor; }
    void SetColor(TColor value);
    TFont* GetFont() const { return FFont.get(); }

    TcxStyleRepository* GetStyleRepository() const { return FStyleRepository; }
    void SetStyleRepository(TcxStyleRepository* value);

    // A listener added twice is told once; one removed that was not added is ignored.
    void AddListener(IcxStyleChangeListener* listener);
    void RemoveListener(IcxStyleChangeListener* listener);

    // A resource keeps a style inside its repository.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TcxStyleRepository;
    void Changed();

    TColor FColor { clDefault };
    std::unique_ptr<TFont> FFont;
    TcxStyleRepository* FStyleRepository { nullptr };
    std::vector<IcxStyleChangeListener*> FListeners;
};

// The styles of a form or data module, in the order they were added.
class TcxStyleRepository : public TComponent {
    KELVO_CLASS(TcxStyleRepository, TComponent)

    explicit TcxStyleRepository(TComponent* owner);
    // The styles stay with their owner, outside any repository.
    ~TcxStyleRepository() override;

    Integer Count() const { return static_cast<Integer>(FItems.size()); }
    // Index 0..Count-1; EListError otherwise.
    TcxStyle* Items(Integer index) const;

    void GetChildren(const TGetChildProc& proc, TComponent* root) override;

private:
    friend class TcxStyle;
    std::vector<TcxStyle*> FItems;
};
