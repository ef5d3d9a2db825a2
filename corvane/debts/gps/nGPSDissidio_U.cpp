// The collective-agreement rules of the GPS calculation (nGPSDissidio_U.h).
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "nGPSDissidio_U.h"

#include "corvane/debts/screens/nGeracaoDebitoTela_U.h"
#include "nRuvConstSqlGPS_U.h"
#include "nruvDPCalculoGPS_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nCalcAutoEtapaEmp_U.h"
#include "platform/payroll/debts/nIGerarDebitoGPSEmpresa_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/debts/nRotinasGPS_U.h"
#include "platform/payroll/debts/nVencimentoImposto_U.h"

namespace corvane {

using namespace calculogps;
using namespace calculogps::campos;
using namespace fw;
using namespace report;
using namespace payroll;

namespace {

// The due date of the agreement's GPS is that of the company's normal GPS.
constexpr int kImpostoVencimento = 2100, kVariacaoVencimento = 51;
constexpr const char* kMsgSemTabelaFeriado = "Nenhuma Tabela de Feriado encontrada para a Filial: ";
}  // namespace

namespace gpsdissidio {

// The agreement rows of the range, without the companies that have no
// monthly period in the first month.
std::vector<TnLinhaGPSEmpresa> LerLinhasDissidio(const TnruvDPCalculoGPS& calculo) {
  TnDMConexao& con = calculo.Contexto().Conexao();
  const std::string filtro = FilterInterval("E.CODIGOEMPRESA", calculo.Empresas(), true, kInclusaoInteiro, con.PegarTipoCon()) +
                             FilterInterval("S.CODIGOESTAB", calculo.CodigoEstab(), true, kInclusaoInteiro, con.PegarTipoCon());
  std::vector<TnLinhaGPSEmpresa> linhas;
  auto ds = ExecutarSQL(con, ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaGpsComDissidio(), filtro),
                        TnParametros{{"pDataInicial", calculo.DataInicial()}, {"pDataFinal", calculo.DataFinal()}});
  std::map<int, bool> temMensal;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnLinhaGPSEmpresa l = LerLinhaGPSEmpresa(*ds);
    auto [it, novo] = temMensal.try_emplace(l.empresa, false);
    if (novo)
      it->second = !ExecutarSQL(con, TnRuvConstSqlGPS::GetSqlCalculoMensalNaCompetGPS(),
                                TnParametros{{"pDataInicial", calculo.DataInicial()}, {"pCodigoEmpresa", l.empresa}})
                        ->IsEmpty();
    if (!it->second) continue;
    l.codigoPerCalculo = Inteiro(ds->Fields(8));
    l.seq = Inteiro(ds->Fields(9));
    l.dataHomologacao = Data(ds->Fields(10));
    l.competIni = Data(ds->Fields(11));
    l.codigoSindDissidio = Inteiro(ds->Fields(12));
    l.descricao = Texto(ds->Fields(13));
    l.codigoImposto = Texto(ds->Fields(14));
    l.variacaoImposto = Texto(ds->Fields(15));
    l.menorCompet = Data(ds->Fields(16));
    linhas.push_back(std::move(l));
  }
  return linhas;
}

void CalcularVencimentoImposto(TnruvDPCalculoGPS& calculo, TnNoMensagem* no, const TnLinhaGPSEmpresa* linha,
                               TnNoMensagem* processoItem) {
  if (!calculo.EmDissidio() || !ApararEspacos(calculo.GetControlValues(kImpostoVenc)).empty()) return;
  int tabela = 0;
  if (linha) {
    auto ds = ExecutarSQL(calculo.Contexto().Conexao(), TnRuvConstSqlGPS::GetSqlCoditoTabFeriadoFilial(),
                          TnParametros{{"pCODIGOEMPRESA", linha->empresa}, {"PCODIGOESTAB", linha->estab}});
    if (!ds->IsEmpty()) tabela = Inteiro(ds->Fields(0));
  }
  const TnData vencimento =
      CalcularDataVencimento(tabela, kImpostoVencimento, kVariacaoVencimento, calculo.DataInicial(), false, 1);
  calculo.SetControlValues(kImpostoVenc, vencimento.ParaTextoBR());
  if (tabela != 0) return;
  const std::string texto = std::string(kMsgSemTabelaFeriado) + std::to_string(linha ? linha->estab : 0) + " - " +
                            (linha ? linha->nomeEstab : std::string());
  calculo.MsgTree(TnTipoMensagem::Erro, texto, processoItem);
  if (no) calculo.Mensagens().SetarIconErro(no);
  if (processoItem) calculo.Mensagens().SetarIconErro(processoItem);
  ControleCalcAutoEtapaEmp(calculo.Contexto())
      .AtualizarStatusEtapaConfigTodasEmp(kEtapaCalcAutoGPS, kStatusEtapaRejeitado, texto);
}

void PassarImpostoDissidio(TnruvDPCalculoGPS& calculo, TnDMPowerParam& gerador, TnNoMensagem* no,
                           const TnLinhaGPSEmpresa& linha, TnNoMensagem* processoItem) {
  CalcularVencimentoImposto(calculo, no, &linha, processoItem);
  const std::pair<const char*, std::string> agreement[] = {{kCodigoImpostoCompl, linha.codigoImposto},
                                                           {kVariacaoImpostoCompl, linha.variacaoImposto},
                                                           {kCodigoPerCalculo, std::to_string(linha.codigoPerCalculo)}};
  for (const auto& [alias, valor] : agreement) {
    calculo.SetControlValues(alias, valor);
    gerador.SetControlValues(alias, valor);
  }
  gerador.SetControlValues(kCodigoEmpresa, std::to_string(linha.empresa));
  gerador.SetControlValues(kCodigoEstab, std::to_string(linha.estab));
  gerador.SetControlValues("pCompensacaoGPS", linha.compensacaoGPS);
  gerador.SetControlValues("pTipoInscr", std::to_string(linha.tipoInscr));
  gerador.SetControlValues(kImpostoVenc, std::string(ApararEspacos(calculo.GetControlValues(kImpostoVenc))));
}

// In the agreement run the cursor stands on its first row when the generator
// is filled.
void PassarPainelDissidio(TnruvDPCalculoGPS& calculo, const TnLinhaGPSEmpresa* primeira, TnNoMensagem* processoItem) {
  CalcularVencimentoImposto(calculo, nullptr, primeira, processoItem);
  if (!calculo.EmDissidio() || !primeira) return;
  calculo.SetControlValues(kCodigoImpostoCompl, primeira->codigoImposto);
  calculo.SetControlValues(kVariacaoImpostoCompl, primeira->variacaoImposto);
  calculo.SetControlValues(kCodigoPerCalculo, std::to_string(primeira->codigoPerCalculo));
}

}  // namespace gpsdissidio
}  // namespace corvane
