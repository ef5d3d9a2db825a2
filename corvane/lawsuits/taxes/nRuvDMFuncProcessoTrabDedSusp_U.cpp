/*
 * Registers the editing module of the suspended deductions and its lookup twin, and gives the
 * editing one its detail link and its save rules. On a save outside the import mode, the process
 * and values keys are looked at first, then the revenue code of the IRRF row, then the framework's
 * rules, and the amount last. An import takes the framework's path alone.
 */
#include "nRuvDMFuncProcessoTrabDedSusp_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// The right is borrowed from the IRRF module, so whoever may edit the IRRF rows may edit these.
constexpr TnFatosClasse kFatosDedSusp{
    .categoria = menu::kCadastros,
    .caption = "Detalhamento Dedução com exig. Suspensa",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseIRRFProcTrab,
    .tabela = "FUNCPROCESSOTRABDEDSUSP",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABDEDSUSP T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, "
           "T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQINFOPROCRET, T.SEQINFOVALORES, T.SEQDEDSUSP",
    .criarMenu = false,
    .verificaSelecao = "CODIGOEMPRESA"};
// Builds on the facts above and states what differs: an explicit column list, no controlled right,
// and a selection by the whole nine-column key.
constexpr TnFatosClasse kFatosConsultaDedSusp = ConsultaDe(
    kFatosDedSusp,
    {.categoria = menu::kCadastros,
     .caption = "Detalhamento Dedução com exig. Suspensa",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, "
            "T.SEQINFOPROCRET, T.SEQINFOVALORES, T.SEQDEDSUSP, T.INDTPDEDUCAO, T.VLRDEDSUSP FROM "
            "FUNCPROCESSOTRABDEDSUSP T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, "
            "T.SEQINFOCRIRRF, T.SEQINFOPROCRET, T.SEQINFOVALORES, T.SEQDEDSUSP",
     .criarMenu = false,
     .verificaSelecao =
         "CODIGOEMPRESA,NRPROCTRAB,IDESEQTRAB,DATAPGTO,CPFTRAB,SEQINFOCRIRRF,SEQINFOPROCRET,SEQINFOVALORES,SEQDEDSUSP"});
}  // namespace

// The detail is linked on the same key list on both sides, so a beneficiary row belongs to exactly
// one deduction.
void TnRuvDMFuncProcessoTrabDedSusp::DataModuleCreate() {
  TnDMTributoProcTrab::DataModuleCreate();
  DeixarPaisAoModulo(*this, {"SEQINFOPROCRET", "SEQINFOVALORES"});
  AddInfoDetalhe({"TnRuvDMFuncProcessoTrabBenefPen", kChaveDedSuspTrib, kChaveDedSuspTrib, "FuncProcessoTrabBenefPen",
                  "Informação das deduções suspensas por dependentes e beneficiários da pensão alimentícia"});
}

// The order decides which refusal the user sees when several rules are broken at once.
void TnRuvDMFuncProcessoTrabDedSusp::ValidarDado() {
  if (Importacao()) return TnDMTributoProcTrab::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  // Comes first because the base check further down would otherwise speak before it. The exception
  // is a plain one, tied to no field, as either of two keys may be the empty one.
  if (!PreenchidoTrib(ds, "SEQINFOPROCRET") || !PreenchidoTrib(ds, "SEQINFOVALORES"))
    throw std::runtime_error(kMsgValoresNaoCadastrados);
  ChecarReceitaDecisaoJT(ds, "SEQDEDSUSP");
  TnDMTributoProcTrab::ValidarDado();
  // Runs after the framework's checks, so a required-field refusal wins over this one.
  ChecarPositivoTrib(ds, "VLRDEDSUSP", kMsgDeducaoSuspensa);
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabDedSusp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabDedSusp>(corvane::kFatosDedSusp),
                                   fw::Classe<corvane::TnRuvDCFuncProcessoTrabDedSusp>(corvane::kFatosConsultaDedSusp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabDedSusp_U
