/*
 * Checks a beneficiary row of FUNCPROCESSOTRABPENALIM before it is saved and registers its editing
 * class and query twin. ValidarDado runs the inherited checks, then the CPF, the value and,
 * through ChecarRRA, the match between the rent type of the row and the revenue code of its IRRF
 * parent. Each failure throws on the field at fault; a row that passes them ends with an
 * information dialog.
 */
#include "nRuvDMFuncProcessoTrabPenAlim_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosPenAlim{
    .categoria = menu::kCadastros,
    .caption = "Informação dos beneficiários da pensão alimentícia",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseIRRFProcTrab,
    .tabela = "FUNCPROCESSOTRABPENALIM",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABPENALIM T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, "
           "T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQPENALIM",
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaPenAlim = ConsultaDe(
    kFatosPenAlim,
    {.caption = "Informação dos beneficiários da pensão alimentícia",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQPENALIM, "
            "T.TPREND, T.CPFDEP, T.VLRPENSAO FROM FUNCPROCESSOTRABPENALIM T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, "
            "T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQPENALIM",
     .verificaSelecao = "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;SEQINFOCRIRRF;SEQPENALIM"});
}  // namespace

void TnRuvDMFuncProcessoTrabPenAlim::ValidarDado() {
  TnDMTributoProcTrab::ValidarDado();
  // The inherited checks have already run for an import; leaving here also keeps the closing
  // dialog from appearing for each imported row.
  if (Importacao()) return;
  const TnClientDataSet& ds = nClientDataSet();
  ChecarCPFTrib(ds, "CPFDEP");
  // An empty value reads as 0 and is refused just like a typed 0 or a negative one.
  if (ValorOuZeroTrib(ds, "VLRPENSAO") <= TnDecimal()) throw EnField("VLRPENSAO", kMsgValorPensao);
  ChecarRRA();
  // Reached only when nothing above threw; it informs and does not stop the save.
  nMessageDlg(kMsgCPFBeneficiarioCadastrado, TnTipoDialogo::Informacao, {"Ok"});
}

// The two directions differ. An RRA parent with another rent type is refused under each layout,
// while the RRA rent type under another parent is refused only when the layout test for the
// company holds. If both are RRA or neither is, the row passes.
void TnRuvDMFuncProcessoTrabPenAlim::ChecarRRA() {
  const TnClientDataSet& ds = nClientDataSet();
  const bool soRRA = ReceitaDoIRRFTrib(ds) == kTPCRRRA;
  const bool rendaRRA =
      InteiroOuZeroTrib(ds, "TPREND") == TnTipoRendaPensaoEnum::EnumToValue(TnTipoRendaPensao::trpRRA);
  if (soRRA && !rendaRRA) throw EnField("TPREND", kMsgSoCodigoRRA);
  if (!soRRA && rendaRRA &&
      bookkeeping::TneSocialUtil::ConferirVersaoLeiaute(InteiroOuZeroTrib(ds, "CODIGOEMPRESA"), kVersaoLeiauteS13))
    throw EnField("TPREND", kMsgCodigoRRASoReceitaRRA);
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabPenAlim_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabPenAlim>(corvane::kFatosPenAlim),
                                   fw::Classe<corvane::TnRuvDCFuncProcessoTrabPenAlim>(corvane::kFatosConsultaPenAlim));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabPenAlim_U
