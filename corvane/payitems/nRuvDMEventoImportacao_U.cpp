#include "nRuvDMEventoImportacao_U.h"

#include "nRuvDMCalculoEvento_U.h"
#include "nRuvDMResultadoEventoBase_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

// No menu shows any of the six and none controls a right: they open by name.
namespace {
constexpr TnFatosClasse kFatosCalculoEventoImportacao{
    .caption = kCaptionCalculoEventoImportacao,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "CALCULOEVENTOIMPORTACAO",
    .sql = "SELECT T.* FROM CALCULOEVENTOIMPORTACAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, "
           "T.CODIGOFUNCCONTR, T.CODIGOEVENTOOUTRO"};
// Each code with the description of this system's pay item of the same
// number, when there is one.
constexpr TnFatosClasse kFatosConsultaCalculoEventoImportacao = ConsultaDe(
    kFatosCalculoEventoImportacao,
    {.caption = kCaptionCalculoEventoImportacao,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.CODIGOEVENTOOUTRO, E.DESCREVENTO "
            "FROM CALCULOEVENTOIMPORTACAO T LEFT JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTOOUTRO "
            "ORDER BY T.CODIGOEMPRESA"});

constexpr TnFatosClasse kFatosFeriasEventoImportacao{
    .caption = kCaptionFeriasEventoImportacao,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "FERIASEVENTOIMPORTACAO",
    .sql = "SELECT T.* FROM FERIASEVENTOIMPORTACAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
           "T.DATAINICIALFERIAS, T.SEQRECIBOFERIAS, T.CODIGOEVENTOOUTRO"};
// Only the items the other system shares with this one, with a value.
constexpr TnFatosClasse kFatosConsultaFeriasEventoImportacao = ConsultaDe(
    kFatosFeriasEventoImportacao,
    {.caption = kCaptionFeriasEventoImportacao,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAINICIALFERIAS, T.SEQRECIBOFERIAS, "
            "T.CODIGOEVENTOOUTRO FROM FERIASEVENTOIMPORTACAO T "
            "WHERE T.CODIGOEVENTOOUTRO < CAST(5000 AS INTEGER) AND T.VALOREVENTO > CAST(0 AS NUMERIC(18,2)) "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAINICIALFERIAS, "
            "T.SEQRECIBOFERIAS, T.CODIGOEVENTOOUTRO"});

constexpr TnFatosClasse kFatosRescisaoEventoImportacao{
    .caption = kCaptionRescisaoEventoImportacao,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "RESCISAOEVENTOIMPORTACAO",
    .sql = "SELECT T.* FROM RESCISAOEVENTOIMPORTACAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
           "T.COMPLEMENTAR, T.CODIGOEVENTOOUTRO"};
constexpr TnFatosClasse kFatosConsultaRescisaoEventoImportacao = ConsultaDe(
    kFatosRescisaoEventoImportacao,
    {.caption = kCaptionRescisaoEventoImportacao,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.CODIGOEVENTOOUTRO "
            "FROM RESCISAOEVENTOIMPORTACAO T "
            "WHERE T.CODIGOEVENTOOUTRO < CAST(5000 AS INTEGER) AND T.VALOREVENTO > CAST(0 AS NUMERIC(18,2)) "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.CODIGOEVENTOOUTRO"});
}  // namespace

// ---------------------------------------------------------------- calculation

std::string TnRuvDMCalculoEventoImportacao::PegarVerificaSelecao() const { return kSelecaoCalculoEventoImportacao; }

// Who typed the row and when are this system's own: an import never brings them.
void TnRuvDMCalculoEventoImportacao::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  GetDefinicao("CODIGOUSUARIO").SetNaoImportar(true);
  GetDefinicao("DATAHORALCTO").SetNaoImportar(true);
}

std::string TnRuvDCCalculoEventoImportacao::PegarVerificaSelecao() const { return kVerificaSelecaoResultado; }

// The description comes with the rows, and they sort by it too.
void TnRuvDCCalculoEventoImportacao::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("DESCREVENTO").SetDisplayLabel(kLegendaDescricaoEvento);
  nClientDataSet().AddIndex(kOrdemNome, "DESCREVENTO");
}

// ---------------------------------------------------------------- vacation

std::string TnRuvDMFeriasEventoImportacao::PegarVerificaSelecao() const { return kSelecaoEventoImportacaoEmpresa; }

std::string TnRuvDCFeriasEventoImportacao::PegarVerificaSelecao() const { return kSelecaoEventoImportacaoEmpresa; }

void TnRuvDCFeriasEventoImportacao::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex(kOrdemNome, "CODIGOEVENTOOUTRO");
}

// ---------------------------------------------------------------- termination

std::string TnRuvDMRescisaoEventoImportacao::PegarVerificaSelecao() const { return kSelecaoEventoImportacaoEmpresa; }

std::string TnRuvDCRescisaoEventoImportacao::PegarVerificaSelecao() const {
  return kSelecaoEventoImportacaoEmpresa;
}

void TnRuvDCRescisaoEventoImportacao::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex(kOrdemNome, "CODIGOEVENTOOUTRO");
}

}  // namespace corvane

namespace nRuvDMEventoImportacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMCalculoEventoImportacao>(corvane::kFatosCalculoEventoImportacao),
    fw::Classe<corvane::TnRuvDCCalculoEventoImportacao>(corvane::kFatosConsultaCalculoEventoImportacao),
    fw::Classe<corvane::TnRuvDMFeriasEventoImportacao>(corvane::kFatosFeriasEventoImportacao),
    fw::Classe<corvane::TnRuvDCFeriasEventoImportacao>(corvane::kFatosConsultaFeriasEventoImportacao),
    fw::Classe<corvane::TnRuvDMRescisaoEventoImportacao>(corvane::kFatosRescisaoEventoImportacao),
    fw::Classe<corvane::TnRuvDCRescisaoEventoImportacao>(corvane::kFatosConsultaRescisaoEventoImportacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoImportacao_U
