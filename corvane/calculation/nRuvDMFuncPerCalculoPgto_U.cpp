#include "nRuvDMFuncPerCalculoPgto_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kChaveFuncPerCalculoPgto = "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;DATAPGTO";

constexpr TnFatosClasse kFatosFuncPerCalculoPgto{
    .categoria = menu::kUtilitariosFolha,
    .caption = kCaptionFuncPerCalculoPgto,
    .ordem = 60,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "FUNCPERCALCULOPGTO",
    .sql = "SELECT T.* FROM FUNCPERCALCULOPGTO T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, "
           "T.DATAPGTO"};
constexpr TnFatosClasse kFatosConsultaFuncPerCalculoPgto = ConsultaDe(
    kFatosFuncPerCalculoPgto,
    {.categoria = menu::kConsultaUtilitariosCalculo,
     .caption = kCaptionConsultaFuncPerCalculoPgto,
     .ordem = 15,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.DATAPGTO, P.NOMEFUNC "
            "FROM FUNCPERCALCULOPGTO T "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.DATAPGTO",
     .criarMenu = false});
}  // namespace

std::string TnRuvDMFuncPerCalculoPgto::PegarVerificaSelecao() const { return kVerificaSelecaoFuncPerCalculoPgto; }

std::string TnRuvDCFuncPerCalculoPgto::PegarVerificaSelecao() const { return kVerificaSelecaoFuncPerCalculoPgto; }

void TnRuvDCFuncPerCalculoPgto::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex(kOrdemCodigoFuncPerCalculoPgto, kChaveFuncPerCalculoPgto);
}

}  // namespace corvane

namespace nRuvDMFuncPerCalculoPgto_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncPerCalculoPgto>(corvane::kFatosFuncPerCalculoPgto),
    fw::Classe<corvane::TnRuvDCFuncPerCalculoPgto>(corvane::kFatosConsultaFuncPerCalculoPgto));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPerCalculoPgto_U
