// A first-in-first-out queue for many producer threads and one consumer. Producers never block:
// a push is one atomic exchange. A push still in flight on another thread may hide the entries
// behind it until it completes, so the consumer sees them on its next pass.
#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace qlFW {

template <class T>
class MpscQueue {
 public:
  MpscQueue() : head_(MakeNode(T())), tail_(head_.load(std::memory_order_relaxed)) {}
  ~MpscQueue() {
    while (TryPop()) {
    }
    std::unique_ptr<Node> last(tail_);
  }
  MpscQueue(const MpscQueue&) = delete;
  MpscQueue& operator=(const MpscQueue&) = delete;

  // Any thread.
  void Push(T value) {
    Node* node = MakeNode(std::move(value));
    Node* previous = head_.exchange(node, std::memory_order_acq_rel);
    previous->next.store(node, std::memory_order_release);
  }

  // The consumer thread only.
  std::optional<T> TryPop() {
    Node* next = tail_->next.load(std::memory_order_acquire);
    if (!next) return std::nullopt;
    std::unique_ptr<Node> done(tail_);
    tail_ = next;
    // The node that held the value becomes the new placeholder at the tail.
    return std::optional<T>(std::exchange(next->value, T()));
  }

 private:
  struct Node {
    explicit Node(T v) : value(std::move(v)) {}
    std::atomic<Node*> next{nullptr};
    T value;
  };
  // Nodes are owned by the chain from tail_ to head_; each is freed once the consumer passes it.
  static Node* MakeNode(T value) { return std::make_unique<Node>(std::move(value)).release(); }

  std::atomic<Node*> head_;  // the newest node
  Node* tail_;               // a placeholder before the oldest value
};

}  // namespace qlFW
