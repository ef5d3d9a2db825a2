#include "nFuncoesLeiauteProcTrab_U.h"

#include <stdexcept>

#include "nESocialCfg_U.h"
#include "nFuncoesLeiauteESocial_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr const char* kFuncaoCategoria4XX = "PEGARCATEGESOCIAL4XX";

TnValor Categoria4XXExpressao(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  return TnValor(CategoriaESocialComOrigem(InteiroDeTextoOuZero(ArgTexto(a, 0))));
}

}  // namespace

bool CategoriaESocialComOrigem(int categoria) { return categoria == 401 || categoria == 410; }

void RegistrarFuncoesLeiauteProcTrab() {
  RegistrarFuncoesLeiauteESocial();
  FieldExpressionFunctions().RegisterFunction(kFuncaoCategoria4XX, Categoria4XXExpressao);
}

void RemoverFuncoesLeiauteProcTrab() {
  FieldExpressionFunctions().UnregisterFunction(kFuncaoCategoria4XX);
}

}  // namespace bookkeeping
