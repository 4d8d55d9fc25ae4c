#pragma once

#include "platform/scene/Node.h"

namespace Quorvex {

/// Nodes of one layout under one parent, hidden and used again in place of being destroyed.
class SceneObjectsPool {
public:
    SceneObjectsPool(Node parent, std::string layout) : parent(std::move(parent)), layout(std::move(layout)) {}

    /// The node returned last, or a new one. It is active.
    Node GetObject() {
        if (parked.empty()) parked.push_back(parent.Spawn(layout));
        const Node node = parked.back();
        parked.pop_back();
        node.SetActive(true);
        return node;
    }

    void ReturnObject(const Node& node) {
        node.KillTweens();
        node.SetActive(false);
        parked.push_back(node);
    }

private:
    Node parent;
    std::string layout;
    std::vector<Node> parked;
};

} // namespace Quorvex
