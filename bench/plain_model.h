// A plain model of the host's objects, in a library of its own: the floor
// a full pass is measured against. A call is a virtual call into another
// shared library; a creation keeps the new object in its parent's list; a
// text is copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace plainmodel {

class Node {
public:
    virtual ~Node() = default;
    // A new object, kept in this one's list.
    virtual Node* Add() = 0;
    // Keeps a copy of the text.
    virtual void SetText(const char16_t* text, std::size_t length) = 0;
    // A plain read.
    virtual std::int32_t Count() const = 0;
};

std::unique_ptr<Node> NewRoot();

}  // namespace plainmodel
