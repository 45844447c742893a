#pragma once

#include <utility>

// A POSIX file descriptor that is closed with its owner, unless it was only borrowed.
class TFileHandle {
public:
    TFileHandle() = default;
    TFileHandle(int descriptor, bool owned) : FDescriptor(descriptor), FOwned(owned) {}
    TFileHandle(TFileHandle&& other) noexcept
        : FDescriptor(std::exchange(other.FDescriptor, -1)), FOwned(std::exchange(other.FOwned, false))
    {
    }
    TFileHandle& operator=(TFileHandle&& other) noexcept
    {
        if (this != &other) {
            Close();
            FDescriptor = std::exchange(other.FDescriptor, -1);
            FOwned = std::exchange(other.FOwned, false);
        }
        return *this;
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    ~TFileHandle() { Close(); }

    int Descriptor() const { return FDescriptor; }

private:
    void Close();

    int FDescriptor { -1 };
    bool FOwned { false };
};
