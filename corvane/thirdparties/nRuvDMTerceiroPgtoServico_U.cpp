/*
 * Runs the service lines of one payment as a detail screen and keeps the payment consistent when a
 * line is written. The update hook works directly on the database by the payment's key and leaves
 * two flags; the after-apply hook turns them into a single reload and at most one request to open
 * the alimony distribution. Field enabling and the origin check depend on the master row instead.
 * Totals follow a separate path: one query summed in memory and returned as JSON through the
 * cloud-method registry, which the unit object fills at start and empties at finish.
 */
#include "nRuvDMTerceiroPgtoServico_U.h"

#include <cstdint>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRecalculoTerceiroPgto_U.h"
#include "platform/bookkeeping/nLeiauteOpcaoSistema_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nOrdensGrade_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nFuncoesTerceiroPgtoServico_U.h"
#include "platform/payroll/rules/nIncidenciasESocial_U.h"

namespace corvane {

using namespace fw;

namespace {

// A detail of the payment: its right is the payment's, and it has no menu
// item of its own.
constexpr TnFatosClasse kFatosTerceiroPgtoServico{
    .categoria = menu::kTerceiros,
    .caption = "Pagamentos de Serviço Terceiros",
    .ordem = 60,
    .direitoDe = "TnRuvDMTerceiroPgto",
    .tabela = "TERCEIROPGTOSERVICO",
    .sql = "SELECT T.* FROM TERCEIROPGTOSERVICO T ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQ, "
           "T.CODIGOSERVICO",
    .criarMenu = false};
// The lookup of the services paid, of the selected company and competence;
// its action exists (by name, for the rights) without a menu item.
constexpr TnFatosClasse kFatosConsultaTerceiroPgtoServico =
    ConsultaDe(kFatosTerceiroPgtoServico,
               {.categoria = menu::kConsultaTerceiros,
                .caption = "Pagamentos de Serviço Terceiros",
                .ordem = 60,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQ, T.CODIGOSERVICO, T.VALOR "
                       "FROM TERCEIROPGTOSERVICO T ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQ, "
                       "T.CODIGOSERVICO",
                .criarMenu = false,
                .verificaSelecao = "CodigoEmpresa;Compet"});
constexpr TnOrdemGrade kOrdensConsultaTerceiroPgtoServico[] = {
    {"Compet / Terceiro", "CODIGOEMPRESA;CODIGOTERC;COMPET"},
};

// The LEFT JOIN keeps lines whose service is not registered, with a null TIPOEVENTO. An inner join
// would drop them, and with them a base line whose code has no SERVICOTERC row.
constexpr const char* kTextoLinhasTotais =
    "SELECT t_t.CODIGOEMPRESA, t_t.CODIGOTERC, t_t.COMPET, t_t.SEQ, t_t.CODIGOSERVICO, t_t.CODIGOPROCESSOJUDADM, "
    "t_t.VALOR, t_t.VALORRETIDO, t_t.COMPENSACAOSEFIP, S.TIPOEVENTO FROM TERCEIROPGTOSERVICO t_t "
    "LEFT JOIN SERVICOTERC S ON S.CODIGOSERVICO = t_t.CODIGOSERVICO WHERE t_t.CODIGOEMPRESA = :PCODIGOEMPRESA "
    "AND t_t.CODIGOTERC = :PCODIGOTERC AND t_t.SEQ = :PSEQ AND t_t.COMPET = :PCOMPET";

// The line's value changed: a new line with a value, or an edited value.
bool ValorDaLinhaMudou(const TnDelta& delta, TnUpdateKind kind) {
  const int i = delta.IndiceCampo("VALOR");
  // A delta that does not carry VALOR counts as unchanged.
  if (i < 0) return false;
  if (kind == TnUpdateKind::ukInsert) {
    const TnValor novo = delta.NewValue(i);
    // A new line with a null or zero value does not set off a recalculation.
    return !novo.EhNulo() && !novo.ComoDecimal().EhZero();
  }
  if (!delta.Alterado(i)) return false;
  const TnValor antes = delta.OldValue(i);
  const TnValor novo = delta.NewValue(i);
  // A null on either side counts as a change, as there is no decimal to compare. A field marked as
  // altered but rewritten from 100,00 to 100,00 does not count.
  return antes.EhNulo() || novo.EhNulo() || !(antes.ComoDecimal() == novo.ComoDecimal());
}

// The key comes from the delta, not from the dataset's current row, because the line being written
// need not be the one the grid stands on.
payroll::TnChaveTerceiroPgto ChaveDoDelta(const TnDelta& delta) {
  const TnValor compet = PegarValorDelta(delta, "COMPET");
  return {.codigoEmpresa = static_cast<int>(PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger()),
          .codigoTerc = static_cast<int>(PegarValorDelta(delta, "CODIGOTERC").ComoInteger()),
          .compet = compet.EhNulo() ? TnData() : compet.ComoData(),
          .seq = static_cast<int>(PegarValorDelta(delta, "SEQ").ComoInteger())};
}

// A null counts as 0,00, so a line of 500,00 without a retained value enters the totals as 500,00.
TnDecimal DecimalDaLinhaServico(const TnField& f) { return f.EhNulo() ? TnDecimal::DeUnidades(0, 2) : f.ComoDecimal(); }

// The amount goes out as quoted text in Brazilian format, not as a JSON number. The name is
// written without escaping, so it must stay a plain literal like those in EmJSON.
std::string MembroJSON(const char* nome, const TnDecimal& valor) {
  return std::string("\"") + nome + "\":\"" + valor.ParaTextoBR(2) + "\"";
}

}  // namespace

// ---------------------------------------------------------------- totals

std::string TnTotaisTerceiroPgto::EmJSON() const {
  return "{" + MembroJSON("ValorBaseIRRF", ValorBaseIRRF) + "," + MembroJSON("ValorBaseINSS", ValorBaseINSS) + "," +
         MembroJSON("ValorProventos", ValorProventos) + "," + MembroJSON("ValorDescontos", ValorDescontos) + "," +
         MembroJSON("ValorLiquido", ValorLiquido) + "}";
}

// Each line less its retained value: 9067 and 9066 are the bases, the other
// codes proceeds or deductions by their service's kind; other kinds and
// codes the registry lacks add nothing.
TnTotaisTerceiroPgto TotaisTerceiroPgto(TnDMConexao& conexao, int codigoEmpresa, int codigoTerc, const TnData& compet,
                                        int seq) {
  TnTotaisTerceiroPgto t;
  auto linhas = conexao.Abrir(kTextoLinhasTotais, {{"PCODIGOEMPRESA", codigoEmpresa},
                                                   {"PCODIGOTERC", codigoTerc},
                                                   {"PSEQ", seq},
                                                   {"PCOMPET", compet}});
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const int codigo = linhas->FieldByName("CODIGOSERVICO").ComoInteger();
    const TnDecimal valor =
        DecimalDaLinhaServico(linhas->FieldByName("VALOR")) - DecimalDaLinhaServico(linhas->FieldByName("VALORRETIDO"));
    const TnField& tipo = linhas->FieldByName("TIPOEVENTO");
    // The two codes are tested before the kind, so a base line never enters the proceeds even if
    // its service has kind 1. Bases are assigned, not added, which relies on one line of each code
    // per payment.
    if (codigo == 9067) t.ValorBaseIRRF = valor;
    else if (codigo == 9066) t.ValorBaseINSS = valor;
    else if (!tipo.EhNulo() && tipo.ComoInteger() == 1) t.ValorProventos = t.ValorProventos + valor;
    else if (!tipo.EhNulo() && tipo.ComoInteger() == 3) t.ValorDescontos = t.ValorDescontos + valor;
  }
  // The bases take no part in the net. With 9067 at 1.000,00, a proceeds line of 1.000,00 and a
  // deduction of 110,00, the net is 890,00; it turns negative when deductions exceed proceeds.
  t.ValorLiquido = t.ValorProventos - t.ValorDescontos;
  return t;
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMTerceiroPgtoServico::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The lines come from the calculator and the typed services: none is
  // deleted by hand.
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Delete}, false);
}

void TnRuvDMTerceiroPgtoServico::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ConfigurarCamposCompraRural();
}

void TnRuvDMTerceiroPgtoServico::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  // The enabled state belongs to the screen and not to a row, so it is worked out again at each
  // scroll.
  ConfigurarCamposCompraRural();
}

void TnRuvDMTerceiroPgtoServico::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // Outside an edit nothing is stamped, so merely browsing leaves the rows unchanged.
  if (!ds.EmEdicao()) return;
  ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
  ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  // Written on each call during an edit, so a line that came in by import with 3 turns to 2 once
  // it is edited by hand.
  ds.FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(Importacao() ? 3 : 2));
  // Filled only when null, so a value already there is kept.
  if (ds.FieldByName("COMPENSACAOSEFIP").EhNulo()) ds.FieldByName("COMPENSACAOSEFIP").DefinirValor(TnDecimal(0));
}

int TnRuvDMTerceiroPgtoServico::OrigemDoPagamento() const {
  const TnClientDataSet* mestre = nClientDataSet().Mestre();
  // The result 0 therefore also covers a closed or empty master, and callers cannot tell these
  // cases from a payment without an origin.
  if (!mestre || !mestre->Active() || mestre->IsEmpty()) return 0;
  return InteiroOuZero(mestre->FieldByName("GPSORIGEM"));
}

// After a line is written, in this order: the payment recalculated when the
// line's value changed (any line) with its single beneficiary's alimony row,
// the alimony distribution asked for when several share it, the withheld
// IRRF's bracket on an IRRF line, and the payment's eSocial marks set back.
void TnRuvDMTerceiroPgtoServico::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  // A deletion stops here: it neither recalculates the payment nor touches its eSocial marks.
  if (kind == TnUpdateKind::ukDelete) return;
  TnDMConexao& conexao = Contexto().Conexao();
  const payroll::TnChaveTerceiroPgto pgto = ChaveDoDelta(delta);
  const int servico = static_cast<int>(PegarValorDelta(delta, "CODIGOSERVICO").ComoInteger());
  const bool existePagamento =
      PegarTemRegistro(conexao, "TERCEIROPGTO", "SEQ",
                       "CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C AND SEQ = :S",
                       {{"E", pgto.codigoEmpresa}, {"T", pgto.codigoTerc}, {"C", pgto.compet}, {"S", pgto.seq}});
  // All the steps below work on the payment, so a line whose payment row is not in the database is
  // left as written.
  if (!existePagamento) return;
  if (ValorDaLinhaMudou(delta, kind)) {
    // Comes first because the alimony step and the alimony value read next must see the
    // recalculated lines.
    CalcularServicosTerceiro(conexao, {.chave = pgto}, false);
    const int beneficiarios = AtualizarPensaoBeneficiarioUnico(conexao, pgto);
    // One beneficiary was already brought up to date by the call above; with several, the split is
    // left to the user. Two beneficiaries and an alimony of 300,00 set the flag, while two with
    // 0,00 do not.
    if (beneficiarios > 1 &&
        payroll::PegarValorTerceiroPgtoServico(conexao, pgto, payroll::kServicoPensao).Sinal() > 0)
      abrirPensao_ = true;
    recalculou_ = true;
  }
  // Stands outside the value test, so an IRRF line is handled even when its value did not change,
  // and after the recalculation, so it starts from the new lines.
  if (servico == payroll::kServicoIRRF) {
    const TnDecimal irrf = RecalcularIRRFRetido(conexao, pgto, pgto.codigoEmpresa);
    // Direct SQL by key replaces the value just written. It does not pass through this dataset's
    // provider, so this hook is not entered again.
    conexao.Executar(
        "UPDATE TERCEIROPGTOSERVICO SET VALOR = :V WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C "
        "AND SEQ = :S AND CODIGOSERVICO = :X",
        {{"V", irrf}, {"E", pgto.codigoEmpresa}, {"T", pgto.codigoTerc}, {"C", pgto.compet}, {"S", pgto.seq},
         {"X", payroll::kServicoIRRF}});
    // The grid still holds the value as typed, so it needs the reload as well.
    recalculou_ = true;
  }
  // Reached for every insert or edit of an existing payment's line, whether or not its value
  // changed.
  DesmarcarEventosTerceiroPgto(conexao, pgto);
}

// The recalculated lines are read again; the distribution opens once.
void TnRuvDMTerceiroPgtoServico::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSet::nClientDataSetAfterApplyUpdates();
  // The request is copied and cleared before the reload and the callback, so an exception or a
  // nested apply in either cannot leave it set for a later save.
  const bool abrir = abrirPensao_;
  abrirPensao_ = false;
  // However many lines were applied together, one reload serves them all. It comes before the
  // distribution opens, so the lines on screen are already the recalculated ones.
  if (recalculou_) {
    recalculou_ = false;
    Refresh();
  }
  // The callback is optional; calling an empty std::function would throw, so without one the
  // request is simply dropped.
  if (abrir && AoPedirDetalhePensao) AoPedirDetalhePensao();
}

// The process and the retained value belong to a rural purchase.
void TnRuvDMTerceiroPgtoServico::ConfigurarCamposCompraRural() {
  // Without a usable master row the origin is 0, so both fields are disabled.
  const bool rural = OrigemDoPagamento() == 10;
  EdEnabledField("CODIGOPROCESSOJUDADM", rural);
  EdEnabledField("VALORRETIDO", rural);
}

// ---------------------------------------------------------------- checks

void TnRuvDMTerceiroPgtoServico::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // The refusal comes before the notice, so the user is not shown a message about a line that is
  // then rejected.
  ChecarOrigemProvento();
  AvisarIncidenciaDescontinuada();
}

// A new proceeds line: its service's GPS origin is the payment's.
void TnRuvDMTerceiroPgtoServico::ChecarOrigemProvento() {
  const TnClientDataSet& ds = nClientDataSet();
  // Without a master dataset there is no payment to compare with, so the check is skipped. A
  // master that is present but empty still goes through, with origin 0.
  if (ds.State() != TnDataSetState::dsInsert || !ds.Mestre()) return;
  if (ProventoDeOutraOrigemGPS(Contexto().Conexao(), ds.FieldByName("CODIGOSERVICO").Valor(), OrigemDoPagamento()))
    throw EnField("CODIGOSERVICO", kMsgServicoProventoOrigemGPS);
}

void TnRuvDMTerceiroPgtoServico::AvisarIncidenciaDescontinuada() {
  if (!bookkeeping::EhLeiauteSimplicadoOpcaoSistema()) return;
  // Read from the service's registration by the code on the line, not from the line itself. A null
  // result, from an unknown service or an empty column, gives no notice.
  const TnValor incidencia = PegarValorCampo(Contexto().Conexao(), "SERVICOTERC", "INCIDESOCIALCP", "CODIGOSERVICO = :S",
                                             {{"S", nClientDataSet().FieldByName("CODIGOSERVICO").Valor()}});
  if (incidencia.EhNulo() || payroll::EhIncidenciaCPValidaLeiauteSimplificado(incidencia.ComoInteger())) return;
  // Only informs: nothing is thrown, so the line can still be saved.
  nMessageDlg(kMsgIncidenciaDescontinuada, TnTipoDialogo::Informacao, {"OK"});
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCTerceiroPgtoServico::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  AdicionarOrdens(nClientDataSet(), kOrdensConsultaTerceiroPgtoServico);
}

}  // namespace corvane

namespace nRuvDMTerceiroPgtoServico_U {
namespace {

// Each argument is accepted under two names, a parameter-style one and the column's. The totals
// cards registered below list the column names.
std::string TotaisCloud(fw::TnDM& dm, std::string_view argumentos) {
  const fw::TnArgumentosCloud a(argumentos);
  return corvane::TotaisTerceiroPgto(dm.Contexto().Conexao(), a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                                     a.Inteiro({"ACodigoTerc", "CODIGOTERC"}), a.Data({"ACompet", "COMPET"}),
                                     a.Inteiro({"ASeq", "SEQ"}))
      .EmJSON();
}

void RegistrarTotais() {
  // Registered as a read because the totals only run a SELECT; a version that wrote to the
  // database would need another effect here.
  fw::RegistrarMetodoCloud(corvane::kClasseTerceiroPgtoServico, corvane::kMetodoTotaisTerceiroPgto,
                           fw::TnEfeitoMetodo::Le, TotaisCloud);
  // The first text of each triple must match a member name written by EmJSON, and the four key
  // columns must match names that TotaisCloud accepts. A rename has to be made in both places.
  fw::RegistrarTotalizadoresCloud(corvane::kClasseTerceiroPgtoServico,
                                  {corvane::kMetodoTotaisTerceiroPgto,
                                   {"CODIGOEMPRESA", "CODIGOTERC", "COMPET", "SEQ"},
                                   {{"ValorBaseIRRF", "Base IRRF", "0,00"},
                                    {"ValorBaseINSS", "Base INSS", "0,00"},
                                    {"ValorProventos", "Proventos", "0,00"},
                                    {"ValorDescontos", "Descontos", "0,00"},
                                    {"ValorLiquido", "Líquido", "0,00"}}});
}

// Undoes the registration in reverse order, so the cards are gone before the method they refer to.
void RemoverTotais() {
  fw::DesregistrarTotalizadoresCloud(corvane::kClasseTerceiroPgtoServico);
  fw::DesregistrarMetodoCloud(corvane::kClasseTerceiroPgtoServico, corvane::kMetodoTotaisTerceiroPgto);
}

// Ties the two routines to the unit's start and finish, so a registration added to RegistrarTotais
// needs its removal in RemoverTotais.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarTotais, .aoFinalizar = RemoverTotais},
                                   fw::Classe<corvane::TnRuvDMTerceiroPgtoServico>(corvane::kFatosTerceiroPgtoServico),
                                   fw::Classe<corvane::TnRuvDCTerceiroPgtoServico>(
                                       corvane::kFatosConsultaTerceiroPgtoServico));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTerceiroPgtoServico_U
