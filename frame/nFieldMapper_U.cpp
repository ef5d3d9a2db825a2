#include "nFieldMapper_U.h"

namespace corvane {

using namespace fw;

void TnFieldMapper::Ligar(TnClientDataSet& ds, std::string_view nome, TnField*& membro) {
  membro = ds.FindField(nome);
}

}  // namespace corvane
