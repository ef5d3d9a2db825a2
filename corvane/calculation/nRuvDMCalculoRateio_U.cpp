#include "nRuvDMCalculoRateio_U.h"

#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/payitems/nRegrasGradeLancamento_U.h"
#include "corvane/payitems/nRuvDMCalculoEvento_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/payitems/nTotaisPorEvento_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

// The editing classes have an action (the record's right, by name) and no
// menu item: they are the record's detail.
namespace {
constexpr TnFatosClasse kFatosCalculoRateio{.categoria = menu::kUtilitarios,
                                            .caption = kCaptionCalculoRateio,
                                            .direitoDe = kClasseFuncPerCalculo,
                                            .tabela = "CALCULORATEIO",
                                            .sql =
                                                "SELECT T.* FROM CALCULORATEIO T ORDER BY T.CODIGOEMPRESA, "
                                                "T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.CODIGOEVENTO, T.SEQ",
                                            .criarMenu = false};
constexpr TnFatosClasse kFatosCalculoRateioCloud{.categoria = menu::kUtilitarios,
                                                 .caption = kCaptionCalculoRateio,
                                                 .direitoDe = kClasseFuncPerCalculoCloud,
                                                 .tabela = kFatosCalculoRateio.tabela,
                                                 .sql = kFatosCalculoRateio.sql,
                                                 .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaCalculoRateio =
    ConsultaDe(kFatosCalculoRateio,
               {.categoria = menu::kConsultaUtilitariosCalculo,
                .caption = kCaptionConsultaCalculoRateio,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.CODIGOEVENTO, T.SEQ "
                       "FROM CALCULORATEIO T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, "
                       "T.CODIGOEVENTO, T.SEQ"});


}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDMCalculoRateio::DataModuleCreate() {
  TnRuvDMResultadoEventoBase::DataModuleCreate();
  EdRequiredField("CODIGOEVENTO", true);
}

void TnRuvDMCalculoRateio::ConfigurarTabela() {
  TnRuvDMResultadoEventoBase::ConfigurarTabela();
  MostrarColunasDoRateio();
}

void TnRuvDMCalculoRateio::DepoisConfigurar() {
  TnRuvDMResultadoEventoBase::DepoisConfigurar();
  MostrarColunasDoRateio();
}

// A share names a cost centre where the company apportions by managerial
// cost centres, an other company (then required) where it apportions among
// other companies, and a class type where it calculates teachers by class.
void TnRuvDMCalculoRateio::MostrarColunasDoRateio() {
  const TnChavesRateio chaves = TnChavesRateio::Ler();
  const bool utilRateio = chaves.utilRateio;
  EdVisibleField("CODIGOCENTROCUSTO", chaves.rateioGerencial);
  EdVisibleField("CODIGOOUTEMP", utilRateio);
  EdRequiredField("CODIGOOUTEMP", utilRateio);
  EdVisibleField("CODIGOPROFTIPOAULA", chaves.utilCalcProf);
}

// ---------------------------------------------------------------- lookup twin

std::string TnRuvDCCalculoRateio::PegarVerificaSelecao() const { return kVerificaSelecaoResultado; }

void TnRuvDCCalculoRateio::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  MostrarContratoForaDaFicha(*this);
  OferecerTotaisPorEvento(*this);
}

}  // namespace corvane

namespace nRuvDMCalculoRateio_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCalculoRateio>(corvane::kFatosCalculoRateio),
                                   fw::Classe<corvane::TnRuvDMCalculoRateioCloud>(corvane::kFatosCalculoRateioCloud),
                                   fw::Classe<corvane::TnRuvDCCalculoRateio>(corvane::kFatosConsultaCalculoRateio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalculoRateio_U
