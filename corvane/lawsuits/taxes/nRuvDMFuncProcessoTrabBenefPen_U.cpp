/*
 * Registers the editing module and the query of the beneficiaries of a suspended deduction, and
 * checks each row before it is saved. DataModuleCreate frees the parent sequences from the
 * required-field rule so that ValidarDado can refuse their absence with its own message. The stamp
 * comes from the shared base class.
 */
#include "nRuvDMFuncProcessoTrabBenefPen_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// The right is borrowed from the IRRF module, so whoever may edit IRRF rows may edit these.
constexpr TnFatosClasse kFatosBenefPen{
    .categoria = menu::kCadastros,
    .caption = "Informação das deduções suspensas por dependentes e beneficiários da pensão alimentícia",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseIRRFProcTrab,
    .tabela = "FUNCPROCESSOTRABBENEFPEN",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABBENEFPEN T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, "
           "T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQINFOPROCRET, T.SEQINFOVALORES, T.SEQDEDSUSP, T.SEQBENEFPEN",
    .criarMenu = false,
    .verificaSelecao = "CODIGOEMPRESA"};
// Starts from the editing module's facts and replaces what differs: no right of its own is
// checked, the columns are listed, and the selection carries the row's whole ten-column key.
constexpr TnFatosClasse kFatosConsultaBenefPen = ConsultaDe(
    kFatosBenefPen,
    {.categoria = menu::kCadastros,
     .caption = "Informação das deduções suspensas por dependentes e beneficiários da pensão alimentícia",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, "
            "T.SEQINFOPROCRET, T.SEQINFOVALORES, T.SEQDEDSUSP, T.SEQBENEFPEN, T.CPFDEP, T.VLRDEPENSUSP FROM "
            "FUNCPROCESSOTRABBENEFPEN T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, "
            "T.SEQINFOCRIRRF, T.SEQINFOPROCRET, T.SEQINFOVALORES, T.SEQDEDSUSP, T.SEQBENEFPEN",
     .criarMenu = false,
     .verificaSelecao = "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;SEQINFOCRIRRF;SEQINFOPROCRET;"
                        "SEQINFOVALORES;SEQDEDSUSP;SEQBENEFPEN"});
}  // namespace

void TnRuvDMFuncProcessoTrabBenefPen::DataModuleCreate() {
  TnDMTributoProcTrab::DataModuleCreate();
  // With the flags left on, an empty parent would stop at the framework's required-field error.
  DeixarPaisAoModulo(*this, {"SEQINFOPROCRET", "SEQINFOVALORES", "SEQDEDSUSP"});
}

void TnRuvDMFuncProcessoTrabBenefPen::ValidarDado() {
  // An import gets the framework's checks alone, and no dialog interrupts it.
  if (Importacao()) return TnDMTributoProcTrab::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  // Tested before the revenue code, since a row without its parents has no chain to hang from.
  if (!PreenchidoTrib(ds, "SEQINFOPROCRET") || !PreenchidoTrib(ds, "SEQINFOVALORES") ||
      !PreenchidoTrib(ds, "SEQDEDSUSP"))
    throw std::runtime_error(kMsgDeducoesSuspensasNaoCadastradas);
  // Reported on SEQBENEFPEN, this row's own number. A row whose IRRF row is not found passes.
  ChecarReceitaDecisaoJT(ds, "SEQBENEFPEN");
  TnDMTributoProcTrab::ValidarDado();
  ChecarCPFTrib(ds, "CPFDEP");
  // An empty amount counts as 0 and is refused too, unlike in ChecarPositivoTrib; 0.01 is
  // accepted.
  if (ValorOuZeroTrib(ds, "VLRDEPENSUSP") <= TnDecimal()) throw EnField("VLRDEPENSUSP", kMsgValorBeneficiario);
  // Only a reminder, shown once every check has passed; it refuses nothing.
  nMessageDlg(kMsgBeneficiarioCadastrado, TnTipoDialogo::Informacao, {"OK"});
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabBenefPen_U {
namespace {
// Ties each class to its facts, the editing module first and then its query.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabBenefPen>(corvane::kFatosBenefPen),
                                   fw::Classe<corvane::TnRuvDCFuncProcessoTrabBenefPen>(corvane::kFatosConsultaBenefPen));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabBenefPen_U
