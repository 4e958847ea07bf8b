// The plain model's objects.
#include "plain_model.h"

#include <string>
#include <vector>

namespace plainmodel {

namespace {

class PlainNode final : public Node {
public:
    // The returned pointer stays valid while the parent lives, because vector growth moves the
    // unique_ptrs, not the nodes.
    Node* Add() override { return children_.emplace_back(std::make_unique<PlainNode>()).get(); }
    // Copies exactly length units, so no terminator is needed.
    void SetText(const char16_t* text, std::size_t length) override { text_.assign(text, length); }
    std::int32_t Count() const override { return static_cast<std::int32_t>(children_.size()); }

private:
    // Owns every child, so destroying the root frees the whole tree.
    std::vector<std::unique_ptr<PlainNode>> children_;
    std::u16string text_;
};

}  // namespace

std::unique_ptr<Node> NewRoot() { return std::make_unique<PlainNode>(); }

}  // namespace plainmodel
