/*
 * Describes the class value table to the framework as an editing module and a query, and adds two
 * hooks to the module. One marks the origin of a row while it is edited, the other narrows the
 * lookup of class types. Both let the base class act first and then work on its result.
 */
#include "nRuvDMFuncSalarioProf_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosFuncSalarioProf{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Detalhamento Professores",
    .ordem = 210,
    .direitoDe = "TnRuvDMFuncSalario",
    .tabela = "FUNCSALARIOPROF",
    .sql = "SELECT T.* FROM FUNCSALARIOPROF T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
           "T.SEQFUNCSALARIO, T.CODIGOPROFTIPOAULA"};
// Names its columns, so one added to the table reaches the module's T.* but not this query.
constexpr TnFatosClasse kFatosConsultaFuncSalarioProf = ConsultaDe(
    kFatosFuncSalarioProf,
    {.categoria = menu::kConsultas,
     .caption = "Detalhamento Professores",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.SEQFUNCSALARIO, T.CODIGOPROFTIPOAULA, "
            "T.VALORAULA FROM FUNCSALARIOPROF T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
            "T.SEQFUNCSALARIO, T.CODIGOPROFTIPOAULA",
     .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;CODIGOPROFTIPOAULA"});
}  // namespace

std::string FiltroTipoAulaSemDataFinal(std::string filtro) {
  // A blank filter cannot be joined with AND, so it is replaced: two spaces give DATAFINAL IS NULL
  // alone, while CODIGOFUNCCONTR = 1 gets the condition appended.
  const std::string aparado(ApararEspacos(filtro));
  return aparado.empty() ? std::string(" DATAFINAL IS NULL ") : aparado + " AND DATAFINAL IS NULL ";
}

// The user and moment are the framework's stamp; a class value saved here
// is always typed.
void TnRuvDMFuncSalarioProf::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // Runs for whatever field is passed in, and sets nothing unless the data set is in edit state.
  if (ds.EmEdicao()) ds.FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{2});
}

// Only the contract's class types still without an end date are offered.
void TnRuvDMFuncSalarioProf::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  // The name is compared without regard to case; lookups of other fields keep the filter the base
  // left.
  if (IguaisSemCaixa(campo.Nome(), "CODIGOPROFTIPOAULA")) filtro = FiltroTipoAulaSemDataFinal(filtro);
}

}  // namespace corvane

namespace nRuvDMFuncSalarioProf_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncSalarioProf>(corvane::kFatosFuncSalarioProf),
    fw::Classe<corvane::TnRuvDCFuncSalarioProf>(corvane::kFatosConsultaFuncSalarioProf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncSalarioProf_U
