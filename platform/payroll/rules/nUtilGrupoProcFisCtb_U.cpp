#include "nUtilGrupoProcFisCtb_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

void TnUtilGrupoProcFisCtb::Limpar() {
  grupo_ = 0;
  atual_ = 0;
  empresas_.clear();
}

void TnUtilGrupoProcFisCtb::SetCodigoGrupoProcessamento(int codigo) {
  Limpar();
  grupo_ = codigo;
  if (codigo == 0) return;
  auto linhas = fw::TnContextoHost::Atual().Conexao().Abrir(
      "SELECT G.CODIGOEMPRESAPROC FROM GRUPOEMPRESA G JOIN EMPRESA E ON E.CODIGOEMPRESA = G.CODIGOEMPRESAPROC "
      "WHERE G.CODIGOGRUPOPROC = :pGrupo ORDER BY G.CODIGOEMPRESAPROC",
      {{"pGrupo", fw::TnValor(codigo)}});
  for (; !linhas->Eof(); linhas->Next()) empresas_.push_back(linhas->Fields(0).ComoInteger());
}

void TnUtilGrupoProcFisCtb::ForEach(const std::function<void()>& rotina) {
  struct TnRestaurar {
    int& atual;
    ~TnRestaurar() { atual = 0; }
  } restaurar{atual_};
  const std::vector<int> empresas = empresas_;
  for (int empresa : empresas) {
    atual_ = empresa;
    rotina();
  }
}

TnUtilGrupoProcFisCtb& ControleGrupoProcessamento(fw::TnContextoHost& contexto) {
  return contexto.Servico<TnUtilGrupoProcFisCtb>();
}

TnUtilGrupoProcFisCtb& ControleGrupoProcessamento() {
  return ControleGrupoProcessamento(fw::TnContextoHost::Atual());
}

}  // namespace payroll
