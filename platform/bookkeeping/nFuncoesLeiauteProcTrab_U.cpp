#include "nFuncoesLeiauteProcTrab_U.h"

#include <stdexcept>

#include "nESocialCfg_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr const char* kFuncaoConferirVersao = "CONFERIRVERSAOLEIAUTE";
constexpr const char* kFuncaoCategoria4XX = "PEGARCATEGESOCIAL4XX";

// A version code outside the enumeration is no layout the company is on.
TnValor ConferirVersaoLeiauteExpressao(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const int empresa = InteiroDeTextoOuZero(ArgTexto(a, 0));
  const int versao = InteiroDeTextoOuZero(ArgTexto(a, 2));
  try {
    return TnValor(TneSocialUtil::ConferirVersaoLeiaute(empresa, versao));
  } catch (const std::exception&) {
    return TnValor(false);
  }
}

TnValor Categoria4XXExpressao(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  return TnValor(CategoriaESocialComOrigem(InteiroDeTextoOuZero(ArgTexto(a, 0))));
}

}  // namespace

bool CategoriaESocialComOrigem(int categoria) { return categoria == 401 || categoria == 410; }

void RegistrarFuncoesLeiauteProcTrab() {
  FieldExpressionFunctions().RegisterFunction(kFuncaoConferirVersao, ConferirVersaoLeiauteExpressao);
  FieldExpressionFunctions().RegisterFunction(kFuncaoCategoria4XX, Categoria4XXExpressao);
}

void RemoverFuncoesLeiauteProcTrab() {
  FieldExpressionFunctions().UnregisterFunction(kFuncaoConferirVersao);
  FieldExpressionFunctions().UnregisterFunction(kFuncaoCategoria4XX);
}

}  // namespace bookkeeping
