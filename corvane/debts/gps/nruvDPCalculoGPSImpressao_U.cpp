#include "nruvDPCalculoGPSImpressao_U.h"

#include <algorithm>
#include <iterator>

#include "nRuvConstSqlGPS_U.h"
#include "nruvDPCalculoGPS_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParamAreaTrabalho_U.h"

namespace corvane {

using namespace calculogps;
using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

// Before this date the contributions were not calculated on the page.
const TnData kInicioPagina = TnData::DeAnoMesDia(2019, 1, 1);

template <class Lista>
bool Contem(const Lista& lista, int valor) {
  return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

}  // namespace

TnParametrosRelatorio ParesRelatorioGPS(const TnImpressaoGPS& i) {
  const bool empresas = i.calcular == "1" || i.calcular == "2";
  const bool terceiros = i.calcular == "3";
  if (!empresas && !terceiros) return {};
  return {{"pDataInicial", i.dataInicial.ParaTextoBR()},
          {"pDataFinal", i.dataFinal.ParaTextoBR()},
          {"pCodigoEmpresa", empresas ? i.codigoEmpresa : ""},
          {"pCodigoEstab", empresas ? i.codigoEstab : ""},
          {"pClassifOrgan", ""},
          {"pCodigoOutEmp", ""},
          {"pCodigoTerc", terceiros ? i.codigoTerc : ""},
          {"pChaveDebitoGPS", MontarInclusion(i.chaves)}};
}

TnParametrosRelatorio ParesEmissaoGPS(const TnImpressaoGPS& i) {
  return {{"pDataInicial", i.dataInicial.ParaTextoBR()},
          {"pDataFinal", i.dataFinal.ParaTextoBR()},
          {"pCodigoEmpresa", i.codigoEmpresa},
          {"pCodigoEstab", i.codigoEstab},
          {"pClassifOrgan", ""},
          {"pCodigoOutEmp", ""},
          {"pCodigoTerc", ""},
          {"pChaveDebitoGPS", i.chaves},
          {"pImpCodEmp", "1"},
          {"pCalcularMultaJuros", "0"},
          {"pIgnorarOutrasEntidades", "0"},
          {"pDeclGFIP", "1"},
          {"pImpRemun", "0"},
          {"pImpGPSPaga", "0"},
          {"pImpInferior", "0"},
          {"pFiltroTipoGPS", i.tipoGPS1},
          {"pCodigoGrupoProc", ""},
          {"pOmiteObs", "0"},
          {"pOrdenacao", "1"},
          {"pImpValorTotal", "1"}};
}

bool OferecePaginaContribuicoes(TnContextoHost& contexto, const TnImpressaoGPS& i) {
  if (i.dataInicial < kInicioPagina && i.dataFinal < kInicioPagina) return false;
  const std::string chaves = MontarInclusion(i.chaves);
  if (chaves.empty()) return false;
  TnDMConexao& con = contexto.Conexao();
  const std::string filtro =
      FilterInterval("D.CHAVEDEBITOGPS", chaves, true, kInclusaoInteiro, con.PegarTipoCon()) +
      FilterInterval("D.CODIGOEMPRESA", i.empresas, true, kInclusaoInteiro, con.PegarTipoCon());
  auto ds = ExecutarSQL(con, ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaDebitoGPSPagina(), filtro));
  TnESocial& esocial = eSocialRuv(contexto);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int empresa = ds->Fields(0).ComoInteger();
    // A company not yet configured for eSocial is no employer of the page.
    if (!esocial.TemCFGEmpresa(empresa)) continue;
    const TnCFGEmpresa& cfg = esocial.PegarCFGEmpresa(empresa, {}, true);
    if (cfg.tipoInsc == kTipoInscricaoPagina && Contem(kClassificacoesPagina, cfg.classifTrib)) return true;
  }
  return false;
}

std::string EnderecoPaginaContribuicoes() {
  const std::string endereco(ApararEspacos(EnderecoConfigurado(kVariavelPaginaContribuicoes, "")));
  return EnderecoSeguro(endereco) ? endereco : std::string();
}

void ImprimirGPS(TnContextoHost& contexto, const TnImpressaoGPS& impressao, TnControleMensagem& arvore) {
  if (impressao.imprimir == kImprimirRelatorio) {
    if (const TnParametrosRelatorio pares = ParesRelatorioGPS(impressao); !pares.empty())
      ExecutarRelatorioPorNome(kRelatorioGPS, pares, &arvore);
  } else if (impressao.imprimir == kImprimirCodigoBarras) {
    ExecutarRelatorioPorNome(kEmissaoGPS, ParesEmissaoGPS(impressao), &arvore);
  }
  // Without the setting (or with an address that is not https) there is
  // nothing to offer.
  const std::string endereco = EnderecoPaginaContribuicoes();
  if (endereco.empty() || !OferecePaginaContribuicoes(contexto, impressao)) return;
  EnderecosOferecidos(contexto).Oferecer(kTituloPaginaContribuicoes, endereco);
}

// The printing once the run's transaction closed; a test run, or a run that
// generated no debt, prints nothing.
void TnruvDPCalculoGPS::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  if (ModoTeste() || FChaveDebitos.empty()) return;
  ImprimirDepoisCalculo();
}

void TnruvDPCalculoGPS::ImprimirDepoisCalculo() {
  const TnImpressaoGPS impressao{.imprimir = FImprimir,
                                 .calcular = FCalcular,
                                 .dataInicial = FDataInicial,
                                 .dataFinal = FDataFinal,
                                 .codigoEmpresa = FCodigoEmpresa,
                                 .codigoEstab = FCodigoEstab,
                                 .codigoTerc = FCodigoTerc,
                                 .tipoGPS1 = std::string(ApararEspacos(GetControlValues(kTipoGPS1))),
                                 .chaves = FChaveDebitos,
                                 .empresas = FEmpresas};
  ImprimirGPS(Contexto(), impressao, Mensagens());
}

}  // namespace corvane
