#pragma once
// What the GPS calculation does once its run's transaction closed: the GPS
// report or the bar-code emission of the debts the run generated, and the
// federal revenue's contribution-calculation page offered to the user when a
// company of the run is an employer that calculates its contributions there.
// The page is never opened by the server: it is offered as a link (the web
// client shows it, the command line prints it), and only the https address
// of the installation setting is ever offered.
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/report/nRelatorioProcesso_U.h"

namespace fw {
class TnControleMensagem;
class TnContextoHost;
}  // namespace fw

namespace corvane {

namespace calculogps {
inline constexpr const char* kRelatorioGPS = "nDurnRRDebitoGPS";
inline constexpr const char* kEmissaoGPS = "TnDurnDPEmitirGPS";
// The installation setting of the contribution-calculation page's address.
inline constexpr const char* kVariavelPaginaContribuicoes = "TAVIREL_PAGINA_CALCULO_CONTRIBUICOES";
inline constexpr const char* kTituloPaginaContribuicoes = "Cálculo de Contribuições - Receita Federal";
// pImprimir: 1 the GPS report, 2 the bar-code emission.
inline constexpr int kImprimirRelatorio = 1;
inline constexpr int kImprimirCodigoBarras = 2;
inline constexpr int kTipoInscricaoPagina = 2;
inline constexpr int kClassificacoesPagina[] = {7, 21};
}  // namespace calculogps

// The run's state the printing reads.
struct TnImpressaoGPS {
  int imprimir = 0;
  std::string calcular;
  fw::TnData dataInicial, dataFinal;
  std::string codigoEmpresa, codigoEstab, codigoTerc;
  std::string tipoGPS1;  // the panel's checked kinds, as typed
  std::string chaves;    // the debt keys the run generated, ";"-joined
  std::string empresas;  // the run's companies (interval text; empty: all)
};

// The report's parameters: the companies' for calcular "1" or "2", the third
// party's for "3"; empty for any other value (no report).
report::TnParametrosRelatorio ParesRelatorioGPS(const TnImpressaoGPS& impressao);
// The bar-code emission's parameters.
report::TnParametrosRelatorio ParesEmissaoGPS(const TnImpressaoGPS& impressao);
// Whether a company of the run's GPS debts of codes 2615 or 2712 is
// registered in eSocial by CPF with the tax classification 7 or 21; never
// for a range wholly before 2019.
bool OferecePaginaContribuicoes(fw::TnContextoHost& contexto, const TnImpressaoGPS& impressao);
// The page's address from the installation setting; "" when it is not set
// or is not a safe https address.
std::string EnderecoPaginaContribuicoes();
// Prints as pImprimir says (the report's messages in `arvore`) and offers the
// page when the check answers true.
void ImprimirGPS(fw::TnContextoHost& contexto, const TnImpressaoGPS& impressao, fw::TnControleMensagem& arvore);

}  // namespace corvane
