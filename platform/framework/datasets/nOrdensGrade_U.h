#pragma once
// The orders a grid offers, each a caption and the ";"-joined fields it
// sorts by, given to the dataset in the order listed.
#include <span>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace fw {

struct TnOrdemGrade {
  const char* caption;
  const char* campos;
};

inline void AdicionarOrdens(TnClientDataSet& ds, std::span<const TnOrdemGrade> ordens) {
  for (const TnOrdemGrade& o : ordens) ds.AddIndex(o.caption, o.campos);
}

}  // namespace fw
