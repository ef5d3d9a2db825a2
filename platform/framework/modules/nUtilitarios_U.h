#pragma once
// The context's utility registry: the helper objects that live for a user's
// context (configuration caches, run helpers) put themselves on it when they
// are made and take themselves off when they are freed. The registry only
// keeps them listed; it neither owns nor frees them.
#include <cstddef>
#include <memory>
#include <set>

namespace fw {

void RegistrarUtilitarios(const void* objeto);
bool UtilitarioRegistrado(const void* objeto);

// A member that registers its owner for its life in the context current at
// its making, and takes it off again even when it outlives that context's
// registry (a context is torn down in its own order).
class TnRegistroUtilitario {
 public:
  explicit TnRegistroUtilitario(const void* objeto);
  ~TnRegistroUtilitario();
  TnRegistroUtilitario(const TnRegistroUtilitario&) = delete;
  TnRegistroUtilitario& operator=(const TnRegistroUtilitario&) = delete;

 private:
  std::weak_ptr<std::set<const void*>> registro_;
  const void* objeto_;
};

}  // namespace fw
