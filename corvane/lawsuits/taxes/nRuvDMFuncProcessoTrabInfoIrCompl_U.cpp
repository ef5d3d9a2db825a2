/*
 * Validates and registers the illness date of a worker in a lawsuit payment. A save goes through
 * the framework's checks, then the payment month, the company's eSocial layout and the date
 * itself, and stops at the first failure with an error tied to a field. The two fact tables
 * describe the editing class and its lookup twin, and the unit object at the end joins each class
 * to its facts.
 */
#include "nRuvDMFuncProcessoTrabInfoIrCompl_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {
constexpr TnFatosClasse kFatosInfoIrCompl{
    .categoria = menu::kCadastros,
    .caption = "Data da Moléstia",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseTribProcTrab,
    .tabela = "FUNCPROCESSOTRABINFOIRCOMPL",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABINFOIRCOMPL T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, "
           "T.DATAPGTO, T.CPFTRAB, T.SEQINFOIRCOMPL",
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaInfoIrCompl = ConsultaDe(
    kFatosInfoIrCompl,
    {.categoria = menu::kCadastros,
     .caption = "Data da Moléstia",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOIRCOMPL, T.DTLAUDO "
            "FROM FUNCPROCESSOTRABINFOIRCOMPL T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, "
            "T.CPFTRAB, T.SEQINFOIRCOMPL",
     .verificaSelecao = "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;SEQINFOIRCOMPL"});

// The first date accepted, as the comparison below is strict: 31/12/1899 is refused and 01/01/1900
// passes.
const TnData kMenorLaudo = TnData::DeAnoMesDia(1900, 1, 1);
}  // namespace

void TnRuvDMFuncProcessoTrabInfoIrCompl::ValidarDado() {
  TnDMTributoProcTrab::ValidarDado();
  // An import still goes through the framework's checks above, but skips the rules below.
  if (Importacao()) return;
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZeroTrib(ds, "CODIGOEMPRESA");
  const TnField& pagamento = ds.FieldByName("DATAPGTO");
  const TnData mesPagamento = pagamento.EhNulo() ? TnData() : pagamento.ComoData().InicioDoMes();
  const TnData competenciaValida = PegarDataCompetenciaValida(empresa);
  // Both sides are first days of a month. With a valid competence of 01/2024 the limit is
  // 01/12/2023, so a payment of 12/2023 is refused and one of 01/2024 passes. With no valid
  // competence the check is skipped.
  if (competenciaValida != TnData() && mesPagamento <= competenciaValida.InicioDoMes().SomarMeses(-1))
    throw EnField("SEQINFOIRCOMPL", kMsgPagamentoAposLeiaute);
  const bool configurada = eSocialRuv(Contexto()).TemCFGEmpresa(empresa);
  // The order matters: the configuration is read only once it is known to exist.
  if (!configurada || eSocialRuv(Contexto()).PegarCFGEmpresa(empresa, {}, true).versaoLeiauteESocial <
                          TneSocialVersaoLeiaute::nvlS01_02_00)
    throw EnField("SEQINFOIRCOMPL", kMsgSoLeiaute12);
  const TnField& laudo = ds.FieldByName("DTLAUDO");
  // The null test comes first, so an empty date gets the same message without being compared.
  if (laudo.EhNulo() || laudo.ComoData() < kMenorLaudo) throw EnField("DTLAUDO", kMsgLaudoAntes1900);
  // Only the report's date is taken to the start of its month: for a payment of 01/03/2025, a
  // report of 20/03/2025 becomes 01/03/2025 and passes.
  if (TneSocialUtil::ConferirVersaoLeiaute(empresa, kVersaoLeiauteS13) && !pagamento.EhNulo() &&
      laudo.ComoData().InicioDoMes() > pagamento.ComoData())
    throw EnField("DTLAUDO", kMsgLaudoAposPagamento);
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabInfoIrCompl_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabInfoIrCompl>(corvane::kFatosInfoIrCompl),
    fw::Classe<corvane::TnRuvDCFuncProcessoTrabInfoIrCompl>(corvane::kFatosConsultaInfoIrCompl));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabInfoIrCompl_U
