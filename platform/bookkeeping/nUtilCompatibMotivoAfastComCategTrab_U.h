#pragma once
// The compatibility of an eSocial leave motive (Table 18, codMotAfast) with
// the worker's eSocial category (Table 1): the table gives, for some
// motives, the only categories that may take them in a period of its
// validity. A motive the table does not restrict is compatible with every
// category.
#include <utility>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// One restriction of the table: from `inicio` (to `fim`, open when zero) the
// motive takes only the categories listed, each a code (101) or the hundred
// it opens (100 for every 1XX).
struct TnRestricaoMotivoAfast {
  int motivo = 0;
  std::vector<int> categorias;
  fw::TnData inicio, fim;
};

// The restrictions of the published table this system knows.
const std::vector<TnRestricaoMotivoAfast>& RestricoesTabela18();

class TnUtilCompatibMotivoAfastComCategTrab {
 public:
  TnUtilCompatibMotivoAfastComCategTrab() : restricoes_(RestricoesTabela18()) {}
  explicit TnUtilCompatibMotivoAfastComCategTrab(std::vector<TnRestricaoMotivoAfast> restricoes)
      : restricoes_(std::move(restricoes)) {}
  // Whether the worker of the category may be on leave for the motive on
  // the date. Without a motive (0) or a category (0) nothing is refused.
  bool ValidarCategeSocial(int motivo, int categoria, fw::TnData data) const;

 private:
  std::vector<TnRestricaoMotivoAfast> restricoes_;
};

}  // namespace bookkeeping
