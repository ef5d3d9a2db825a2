/*
 * Presents the schedule table to the framework as an editing module and a query class, the query's
 * facts being derived from the module's. The unit object at the end pairs each class with its
 * facts, and creating the module also attaches the schedule's lines as a detail.
 */
#include "nRuvDMFuncEscalaProf_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFuncEscalaProfDet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Serves as the query's index and as both sides of the link to the lines, so the three columns
// must exist under these names in both tables.
constexpr const char* kChaveEscalaProf = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL";

constexpr TnFatosClasse kFatosFuncEscalaProf{
    .categoria = menu::kFuncionariosProfessores,
    .caption = "Escala Professores",
    .ordem = 20,
    .direitoDe = "TnRuvDMFuncContratoProfGrid",
    .tabela = "FUNCESCALAPROF",
    .sql = "SELECT T.* FROM FUNCESCALAPROF T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFuncEscalaProf =
    ConsultaDe(kFatosFuncEscalaProf, {.categoria = menu::kConsultas,
                                      .caption = "Escala Professores",
                                      .direito = TnDireitoClasse::NaoControlado,
                                      .indice = kChaveEscalaProf});
}  // namespace

// The schedule's lines follow it, under its grid, and go with it.
void TnRuvDMFuncEscalaProf::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // A line belongs to a schedule when all three columns match, so two start dates of one contract
  // keep separate lines.
  AddInfoDetalhe({.classe = kClasseFuncEscalaProfDet,
                  .camposMestre = kChaveEscalaProf,
                  .camposDetalhe = kChaveEscalaProf,
                  .nome = "",
                  .titulo = "Escala de Professores Detalhamento",
                  .emGrade = true});
}

}  // namespace corvane

namespace nRuvDMFuncEscalaProf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncEscalaProf>(corvane::kFatosFuncEscalaProf),
                                   fw::Classe<corvane::TnRuvDCFuncEscalaProf>(corvane::kFatosConsultaFuncEscalaProf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncEscalaProf_U
