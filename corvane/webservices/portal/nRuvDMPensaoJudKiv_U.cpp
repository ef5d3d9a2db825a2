/*
 * Registers the staging module of judicial alimony and prepares each staged row before it is
 * handed on. Creation adds the print action after the base's own work, and the table's set-up
 * loosens four fields. PrepararRepasse then settles the two codes that identify the row at its
 * destination, the contract first and the beneficiary second.
 */
#include "nRuvDMPensaoJudKiv_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

namespace {
// No row is read: the statement gives the staged fields the declarations of
// the alimony and of the worker's CPF.
constexpr const char* kSQLPensaoJudKiv =
    "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.CPFFUNC, T.CODIGOBENEF, T.NOMEBENEF, T.CODIGOTIPOLOGRAD, "
    "T.ENDERBENEF, T.NUMEROENDER, T.COMPLENDER, T.BAIRROBENEF, T.SIGLAESTADO, T.CODIGOMUNIC, T.DATANASC, "
    "T.PARENTESCO, T.CEPBENEF, T.DDDFONE, T.NUMEROFONE, T.RAMALFONE, T.ENDERELETR, T.CPFBENEF, T.PERPGTO, "
    "T.MODOPGTO, T.TIPOCONTA, T.CODIGOBANCO, T.NUMEROAGENCIA, T.NUMEROCONTA, T.DIGITOCONTA, T.TIPOPGTO, "
    "T.QUOTASSALFAM, T.IMPRIMIRCAMPO27RESC, T.PERCVALOR, T.DESCONTAIRRF, T.DATAINICIAL, T.DATAFINAL, "
    "T.DESCNORMAL, T.DESC13ADTO, T.DESC13, T.DESC13INDENIZADO, T.DESCFERIAS FROM PENSAOJUD T JOIN FUNCCONTRATO C "
    "ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
    "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE 1 = 0 ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
    "T.CODIGOBENEF";
constexpr TnFatosClasse kFatosPensaoJudKiv{.categoria = menu::kCadastrosKiv,
                                           .caption = "Pensão Judicial - KIV",
                                           .ordem = 50,
                                           .tabela = "PENSAOJUD",
                                           .sql = kSQLPensaoJudKiv,
                                           .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF",
                                           .verificaSelecao = "CodigoEmpresa"};
}  // namespace

// The contract and the beneficiary's code are settled before the copy; the
// period and the income-tax choice may come empty.
void TnRuvDMPensaoJudKiv::DataModuleCreate() {
  TnRuvDMBaseCadastroKiv::DataModuleCreate();
  report::CriarAcaoImprimir(*this, "nruvRRPensaoJud");
}

void TnRuvDMPensaoJudKiv::ConfigurarTabela() {
  TnRuvDMBaseCadastroKiv::ConfigurarTabela();
  ConfigurarCamposTrabalhador();
  // Runs after the base and worker set-up, so that its answer is the last one given here for these
  // four fields. CODIGOBENEF can be left out because PrepararRepasse gives it a value afterwards.
  for (const char* campo : {"CODIGOBENEF", "DATAINICIAL", "DATAFINAL", "DESCONTAIRRF"})
    GetDefinicao(campo).SetRequired(false);
}

// The contract has to be fixed first, since a code is vacant only with respect to one contract.
// With codes 1 and 2 in use, a row staged without a code gets 3; one staged with 4 starts its
// search at 5. The result is true in every case, so it never holds a row back.
bool TnRuvDMPensaoJudKiv::PrepararRepasse() {
  FixarContrato();
  DarCodigoVago("PENSAOJUD", "CODIGOBENEF");
  return true;
}

}  // namespace corvane

namespace nRuvDMPensaoJudKiv_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMPensaoJudKiv>(corvane::kFatosPensaoJudKiv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPensaoJudKiv_U
