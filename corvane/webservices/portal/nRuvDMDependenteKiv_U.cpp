/*
 * Stages a worker's dependants in memory and settles the contract and the code of a row before it
 * is handed on to the dependants' own module. A new row starts without a code, is filled in
 * without one and gets it in PrepararRepasse. The statement lends the fields their declarations,
 * so the index, the field settings and the code search must keep to its column names.
 */
#include "nRuvDMDependenteKiv_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

namespace {
// No row is read: the statement gives the staged fields the declarations of
// the dependants and of the worker's CPF.
constexpr const char* kSQLDependenteKiv =
    "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.CPFFUNC, T.CODIGODEPEND, T.NOMEDEPEND, T.CPFDEPEND, T.DATANASC, "
    "T.PARENTESCO, T.SEXO, T.ESTADOCIVIL, T.GRAUINSTR, T.IDADEMINCRECHE, T.IDADELIMCRECHE, T.IDADELIMSALFAM, "
    "T.IDADELIMIR, T.INCAPAZTRABALHAR, T.FORMACONTROLEIR, T.CONTROLEVACIN, T.DATAVACIN, T.SIGLAESTADO, "
    "T.CODIGOMUNIC, T.NACIONALIDADE, T.CARTORIO, T.LIVROREG, T.FOLHALIVROREG, T.NUMEROREG, T.MATRICULA, "
    "T.NUMDECLARNASCVIVO, T.ENTREGACERT, T.NUMEROCONVENIO, T.FUMANTE, T.CONSOMEALCOOL, T.DATABAIXA, "
    "T.TIPOALTERACAOESOCIAL, T.EHDEPENDENTEIR FROM DEPENDENTE T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
    "T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
    "C.CODIGOFUNCPESSOA WHERE 1 = 0 ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGODEPEND";
// The index repeats the statement's ORDER BY column by column; change both together.
constexpr TnFatosClasse kFatosDependenteKiv{.categoria = menu::kCadastrosKiv,
                                            .caption = "Dependentes - Kiv",
                                            .ordem = 40,
                                            .tabela = "DEPENDENTE",
                                            .sql = kSQLDependenteKiv,
                                            .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGODEPEND",
                                            .verificaSelecao = "CodigoEmpresa"};
}  // namespace

// The contract and the code are settled before the copy; the dependant's
// code is the staging's to give.
void TnRuvDMDependenteKiv::DataModuleCreate() {
  TnRuvDMBaseCadastroKiv::DataModuleCreate();
  report::CriarAcaoImprimir(*this, "nruvRRDependente");
}

void TnRuvDMDependenteKiv::ConfigurarTabela() {
  TnRuvDMBaseCadastroKiv::ConfigurarTabela();
  ConfigurarCamposTrabalhador();
  EdVisibleField("CODIGOFUNCCONTR", false);
  // Not required, because the row has no code while it is being filled in; PrepararRepasse gives
  // it later. For the same reason the field is hidden and read-only.
  GetDefinicao("CODIGODEPEND").SetRequired(false);
  EdVisibleField("CODIGODEPEND", false);
  EdReadOnlyField("CODIGODEPEND", true);
  GetDefinicao("NACIONALIDADE").SetRequired(true);
  GetDefinicao("ENTREGACERT").SetDisplayLabel("Competência Inicial Cálculo");
  GetDefinicao("DATABAIXA").SetDisplayLabel("Data de Baixa");
}

void TnRuvDMDependenteKiv::nClientDataSetNewRecord() {
  TnRuvDMBaseCadastroKiv::nClientDataSetNewRecord();
  // Cleared after the base's handling, so that no code set there survives: the search for a free
  // code would start from that code plus one instead of from 1.
  nClientDataSet().FieldByName("CODIGODEPEND").DefinirValor(TnValor());
}

bool TnRuvDMDependenteKiv::PrepararRepasse() {
  // The CPF is consulted just for a null contract; a staged one is kept, even where the CPF would
  // lead to another.
  if (nClientDataSet().FieldByName("CODIGOFUNCCONTR").EhNulo()) FixarContrato();
  // Must follow the contract, since the free code is searched among that contract's dependants:
  // with code 1 taken in contract 2, the row gets 2.
  DarCodigoVago("DEPENDENTE", "CODIGODEPEND");
  return true;
}

}  // namespace corvane

namespace nRuvDMDependenteKiv_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMDependenteKiv>(corvane::kFatosDependenteKiv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDependenteKiv_U
