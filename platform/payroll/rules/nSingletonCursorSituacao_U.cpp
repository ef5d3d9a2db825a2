#include "nSingletonCursorSituacao_U.h"

#include "platform/framework/datasets/nCursorCompartilhado_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr TnDefCursorCompartilhado kCursorSituacoes{"SELECT T.* FROM SITUACAO T ORDER BY T.CODIGOSIT", "SITUACAO"};

}  // namespace

std::shared_ptr<TnClientDataSet> nSingletonCursorSituacao() { return CursorCompartilhado(kCursorSituacoes); }

void LiberarSingletonCursorSituacao() { TabelaGravada("SITUACAO"); }

bool TemSingletonCursorSituacao() { return TemCursorCompartilhado(kCursorSituacoes); }

TnValor PegarValorSituacao(int codigoSit, std::string_view campo) {
  const std::shared_ptr<TnClientDataSet> cursor = nSingletonCursorSituacao();
  const TnValores r = cursor->Lookup("CODIGOSIT", TnValores{TnValor(codigoSit)}, campo);
  return r.empty() ? TnValor() : r.front();
}

std::string PegarTipoSituacao(int codigoSit) {
  const TnValor tipo = PegarValorSituacao(codigoSit, "TIPOSIT");
  return tipo.EhNulo() ? std::string() : tipo.ComoString();
}

}  // namespace payroll
