/*
 * Chooses the start of a new contract's acquisition periods from the staged row and passes it to
 * the shared routine that writes them.
 */
#include "nRuvPersistirPeriodoAquisAdmissao_U.h"

#include "corvane/registries/employee/nRuvGravacaoContrato_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;

TnData TPersistirPeriodoAquisAdmissao::AjustarDataInicialPeriodo(TnData hoje) {
  TnClientDataSet& cds = CDSAdmissao();
  const TnField& entrada = cds.FieldByName("DATAINPERAQUIS");
  const TnData admissao = cds.FieldByName("DATAADM").ComoData();
  if (entrada.EhNulo()) return admissao;
  const TnData inicio = entrada.ComoData();
  // A future start gives a difference of zero or less and is therefore kept; a zero date counts as
  // not given.
  if (inicio.EhZero() || hoje.Ano() - inicio.Ano() >= 10) return admissao;
  return inicio;
}

void TPersistirPeriodoAquisAdmissao::Inserir() {
  // The controller's vacation right must be set before this runs, since 0 or less ends the step
  // without writing.
  if (ControleAdmissao().codigoDirFerias <= 0) return;
  TnClientDataSet& cds = CDSAdmissao();
  const TnData hoje = TnData::Hoje();
  InserirPeriodosAquisitivos(TnContextoHost::Atual().Conexao(), InteiroRascunho(cds.FieldByName("CODIGOEMPRESA").Valor()),
                             InteiroRascunho(cds.FieldByName("CODIGOFUNCCONTR").Valor()), AjustarDataInicialPeriodo(hoje),
                             hoje, CadastroEmEdicao(), true);
}

}  // namespace corvane
