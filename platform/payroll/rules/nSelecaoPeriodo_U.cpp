#include "nSelecaoPeriodo_U.h"

#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

bool EmpresaConfiguradaGerenciador(int codigoEmpresa) {
  if (codigoEmpresa <= 0) return false;
  const TnParametros p{{"EMPRESA", codigoEmpresa}};
  return PegarTemRegistro("EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA = :EMPRESA", p) &&
         PegarTemRegistro("ESTAB", "CODIGOESTAB", "CODIGOEMPRESA = :EMPRESA AND CODIGOESTAB = 1", p);
}

void SelecionarPerCalculo(int codigoEmpresa, int codigoPerCalculo) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  conexao.StartTransaction(1);
  try {
    ExecutarSQLDireto(conexao,
                      "UPDATE CFGEMPRESARUV SET CODIGOPERCALCULO = :PERIODO WHERE CODIGOEMPRESA = :EMPRESA "
                      "AND EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :EMPRESA "
                      "AND P.CODIGOPERCALCULO = :PERIODO)",
                      {{"PERIODO", codigoPerCalculo}, {"EMPRESA", codigoEmpresa}});
    conexao.Commit(1);
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
}

void TnNotificacaoRuv::AdicionarVerificador(TnVerificador verificador) {
  if (verificador) verificadores_.push_back(std::move(verificador));
}

bool TnNotificacaoRuv::VerificarNotificacoes(int codigoEmpresa) const {
  for (const auto& v : verificadores_)
    if (v(codigoEmpresa)) return true;
  return false;
}

TnNotificacaoRuv& nUtilNotificacaoRuv() { return TnContextoHost::Atual().Servico<TnNotificacaoRuv>(); }

bool ConsultarNotificacoesSelecao(int codigoEmpresa) {
  if (!nUtilNotificacaoRuv().VerificarNotificacoes(codigoEmpresa)) return false;
  if (!nFindClass(kClasseConsultaNotificacao)) return false;
  TnDM& dm = CriarDM(kClasseConsultaNotificacao, nullptr, "SelecaoFiltro");
  const std::string instancia = dm.Nome();
  const std::string hoje = TnData::Hoje().ParaTextoBR();
  const std::string empresa = std::to_string(codigoEmpresa);
  try {
    ExecutarProcesso(dm, {{"pCodigoEmpresa", empresa}, {"pDataInicial", hoje}, {"pDataFinal", hoje},
                          {"pEmpresas", empresa}});
  } catch (...) {
    DestruirDMDefinitivo(kClasseConsultaNotificacao, instancia);
    throw;
  }
  DestruirDMDefinitivo(kClasseConsultaNotificacao, instancia);
  return true;
}

}  // namespace payroll
