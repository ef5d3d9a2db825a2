#include "nRuvDMCalculoEvento_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "nTotaisPorEvento_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCalculoEvento{.categoria = menu::kUtilitarios,
                                            .caption = kCaptionCalculoEvento,
                                            .direitoDe = kClasseFuncPerCalculo,
                                            .tabela = "CALCULOEVENTO",
                                            .sql =
                                                "SELECT T.* FROM CALCULOEVENTO T ORDER BY T.CODIGOEMPRESA, "
                                                "T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.CODIGOEVENTO"};
constexpr TnFatosClasse kFatosCalculoEventoCloud{.categoria = menu::kUtilitarios,
                                                 .caption = kCaptionCalculoEvento,
                                                 .direitoDe = kClasseFuncPerCalculoCloud,
                                                 .tabela = kFatosCalculoEvento.tabela,
                                                 .sql = kFatosCalculoEvento.sql};
// The twin names each pay item.
constexpr TnFatosClasse kFatosConsultaCalculoEvento =
    ConsultaDe(kFatosCalculoEvento,
               {.categoria = menu::kConsultaUtilitariosCalculo,
                .caption = kCaptionConsultaCalculoEvento,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.*, E.DESCREVENTO FROM CALCULOEVENTO T "
                       "LEFT JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTO "
                       "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.CODIGOEVENTO"});
}  // namespace

// ---------------------------------------------------------------- lookup twin

std::string TnRuvDCCalculoEvento::PegarVerificaSelecao() const { return kVerificaSelecaoResultado; }

// The pay item's description comes with the rows, and they sort by it too.
void TnRuvDCCalculoEvento::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("DESCREVENTO").SetDisplayLabel(kLegendaDescricaoEvento);
  nClientDataSet().AddIndex(kOrdemNome, "DESCREVENTO");
}

void TnRuvDCCalculoEvento::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  MostrarContratoForaDaFicha(*this);
  OferecerTotaisPorEvento(*this);
}

}  // namespace corvane

namespace nRuvDMCalculoEvento_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCalculoEvento>(corvane::kFatosCalculoEvento),
                                   fw::Classe<corvane::TnRuvDMCalculoEventoCloud>(corvane::kFatosCalculoEventoCloud),
                                   fw::Classe<corvane::TnRuvDCCalculoEvento>(corvane::kFatosConsultaCalculoEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalculoEvento_U
