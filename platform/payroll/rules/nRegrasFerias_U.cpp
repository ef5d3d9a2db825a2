/*
 * Works out what an acquisition period has earned and decides whether a vacation, its questions
 * and its one-third movements go through. The open-period calculation feeds leaves, the union's
 * counting rule and the absence table into one balance. The receipt and schedule helpers share the
 * message texts and the readers of dates to disregard, while the one-third methods keep
 * FERIASMOVIM in step with the receipt's fields. Database access goes through the connection of
 * the current host context, so a context must be active before such a call.
 */
#include "nRegrasFerias_U.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nMergeUpsert_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

namespace {

// Looked up at each call and never stored, so a change of context takes effect at the next query.
TnDMConexao& Con() { return TnContextoHost::Atual().Conexao(); }

// Days of a year in twelfths, when the type counts the period by day.
const TnDecimal& DiasPorAvo() {
  // Rounded up in its eighth decimal, so 365 days divide to a hair under 12 twelfths; compare such
  // a quotient only after rounding.
  static const TnDecimal dias = TnDecimal::DeTexto("30.41666667");
  return dias;
}

}  // namespace

// Reads the contract type and the agreement separately, both for the same contract. The agreement
// is sought in the union in force at `data`: with an agreement starting 01/01/2025, a query for
// 01/06/2024 finds none and yields the defaults, even though the worker already belonged to the
// union.
TnRegraAvos PegarRegraAvos(int empresa, int contrato, TnData data) {
  TnRegraAvos regra;
  auto tipo = Con().Abrir(
      "SELECT T.PROPORCCALCULOFERIASDIA FROM FUNCCONTRATO F JOIN TIPOCONTRATO T "
      "ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C",
      {{"E", empresa}, {"C", contrato}});
  // The agreement in force of the union the worker belongs to at the date.
  auto convencao = Con().Abrir(
      "SELECT C.CONTRPERAQUIS, C.DIASAVOFERIAS FROM FUNCSINDICATO S JOIN SINDCONVENCAO C "
      "ON C.CODIGOSIND = S.CODIGOSIND WHERE S.CODIGOEMPRESA = :E AND S.CODIGOFUNCCONTR = :C AND " +
          CondicaoVigente({.tabela = "FUNCSINDICATO",
                           .coluna = "DATAINICIAL",
                           .linha = "S",
                           .chaves = ChavesContrato(":E", ":C"),
                           .data = ":D"}) +
          " AND " +
          CondicaoVigente({.tabela = "SINDCONVENCAO",
                           .coluna = "DATAINICIAL",
                           .linha = "C",
                           .sub = "Y",
                           .chaves = {{"CODIGOSIND", "S.CODIGOSIND"}},
                           .data = ":D"}),
      {{"E", empresa}, {"C", contrato}, {"D", data}});
  // Both rows are required. A type that counts by day still falls back to months when no agreement
  // is in force, because its flag is read only after this point.
  if (tipo->IsEmpty() || convencao->IsEmpty()) return regra;
  // A null column takes the same default as the struct, so an agreement that fills in only one of
  // the two still gives a usable rule.
  regra.contrPerAquis = convencao->Valor(0).EhNulo() ? 1 : convencao->Valor(0).ComoInteger();
  regra.diasAvoFerias = convencao->Valor(1).EhNulo() ? 15 : convencao->Valor(1).ComoInteger();
  regra.proporcionalDia = !tipo->Valor(0).EhNulo() && tipo->Valor(0).ComoString() == "1";
  return regra;
}

// The by-day quotient stays at the calculation scale; the days of right are derived from it, and
// rounding it here could shift their last cent. For example, 212 days are about 6.97 twelfths,
// which at 2.5 days each give 17.42.
TnDecimal AvosFeriasDaContagem(int contagem, bool proporcionalDia) {
  return proporcionalDia ? TnDecimal(contagem).Dividir(DiasPorAvo(), kEscalaCalculo) : TnDecimal(contagem);
}

// The order of the steps matters: leaves come first, because military service enters the twelfth
// count and absences choose the days of right. For 12 twelfths with 6 absences the table gives 24
// days instead of 30, so the right is 12 x 2.5 x 24 / 30 = 24.00.
TnDiasPeriodoAquis CalcularDiasPeriodoAquisAberto(int empresa, int contrato, TnData inicio, TnData fim,
                                                  TnDecimal diasPagos, TnDecimal abonoPago, bool ateHoje) {
  TnDiasPeriodoAquis r;
  r.diasDireito = TnDecimal::DeUnidades(0, 2);
  // With `ateHoje`, a period that starts in the future gets an end before its start and so falls
  // into the branch that earns nothing.
  TnData ate = ateHoje ? std::min(fim, TnData::Hoje()) : fim;
  if (!inicio.EhZero() && !ate.EhZero() && ate >= inicio) {
    r.afastamento = DiasAfastamento(empresa, contrato, inicio, ate);
    // The rule is taken at the end of the count, so an agreement that starts midway through the
    // period governs all of it.
    const TnRegraAvos regra = PegarRegraAvos(empresa, contrato, ate);
    // For a by-day type this holds days, not twelfths (212 for 01/02 to 31/08/2025). Callers that
    // show or reuse `avos` must convert it as the next step does.
    r.avos = CalcularAvosFerias(inicio, ate, regra.contrPerAquis, regra.diasAvoFerias, empresa, contrato,
                                regra.proporcionalDia, 0, r.afastamento.servicoMilitar, true, 0);
    const TnDecimal avos = AvosFeriasDaContagem(r.avos, regra.proporcionalDia);
    const TnDireitoFerias direito = DiasDirFerias(empresa, contrato, r.afastamento.faltas, inicio);
    r.diasDireito = PegarDiasDireitoFerias(direito.diasDireito, direito.base, avos, direito.diasPorAvo);
  }
  // Computed even when nothing was counted, so the balance can go negative: no right and 4 days
  // paid give -4.00.
  r.diasSaldo = ArredondarCentavos(r.diasDireito - diasPagos - abonoPago);
  return r;
}

// ---- starts before the period is complete ----

bool TnRuvUtilFeriasPeriodoAquisitivo::AntesDoPeriodoVencido() const {
  // Without a start date there is no vacation to judge, so even excess days do not ask for the
  // right.
  if (inicioFerias.EhZero()) return false;
  // A start on the period's last day still counts as early. The comparison of days holds on its
  // own, also after the period has ended: 20 days against 17.50 earned need the right, 17.5 do
  // not.
  return (!fimPeriodo.EhZero() && inicioFerias <= fimPeriodo) || diasFerias > diasDireitoAvos;
}

// The user's right is consulted only when the vacation needs it; returning normally means the save
// may go on.
void TnRuvUtilFeriasPeriodoAquisitivo::ObterDireitoInserirFeriasAntesPeriodoVencido() const {
  if (!AntesDoPeriodoVencido() || PegarDireito(kDireitoFeriasPeriodoNaoVencido) == kDireitoConcedido) return;
  throw EnRegraFolha("Férias que começam antes do fim do período aquisitivo (" + fimPeriodo.ParaTextoBR() +
                     ") ou com mais dias que os avos adquiridos (" + diasDireitoAvos.ParaTextoBR() +
                     ") pedem o direito \"Usuário pode Incluir Férias Parciais com Período Não Vencido\".");
}

// ---- questions ----

std::string PegarMensagemReciboProgramacaoFerias(TnQuestaoFerias tipo, TnOrigemQuestaoFerias origem) {
  // Kinds without a schedule text leave this switch and take the receipt's wording below.
  if (origem == TnOrigemQuestaoFerias::Programacao) {
    switch (tipo) {
      case TnQuestaoFerias::DiasAcimaDoDireito: return kMsgProgramacaoDiasAcimaDireito;
      case TnQuestaoFerias::InicioNaSexta: return kMsgProgramacaoInicioNaSexta;
      case TnQuestaoFerias::MenosDeDezDias: return kMsgProgramacaoMenosDeDezDias;
      default: break;
    }
  }
  switch (tipo) {
    case TnQuestaoFerias::DiasAcimaDoDireito:
      return "Recibo Férias: Dias de Férias maior que Dias de Direito!\r\nContinuar ?";
    case TnQuestaoFerias::PeriodoNaoVencido: return "Recibo Férias: Férias não Vencidas!\r\nContinuar ?";
    case TnQuestaoFerias::InicioNaSexta:
      return "Recibo Férias: Data do Início das Férias é Sexta-Feira !\r\nContinuar ?";
    case TnQuestaoFerias::MenosDeDezDias:
      return "Recibo Férias: Atenção, Dias de Férias menor que 10 !\r\nContinuar ?";
    case TnQuestaoFerias::ImportarProgramacao:
      return "Recibo Férias: Existe Programação de Férias pendente para este período aquisitivo.\r\n"
             "Deseja importá-la ?";
  }
  // Reached only by a value outside the enumeration; the cases above all return.
  return {};
}

bool QuestionarUsuarioReciboProgramacaoFerias(TnQuestaoFerias tipo, TnOrigemQuestaoFerias origem) {
  // The position of "Sim" in the button list below; reordering the buttons without changing it
  // would invert every answer.
  constexpr int kSim = 0;
  const int resposta =
      nMessageDlg(PegarMensagemReciboProgramacaoFerias(tipo, origem), TnTipoDialogo::Confirmacao, {"Sim", "Não"});
  // Any result other than "Sim" takes the cautious side: the save stops, or the schedule is not
  // imported.
  return tipo == TnQuestaoFerias::ImportarProgramacao ? resposta == kSim : resposta != kSim;
}

// ---- dates to disregard ----

namespace {

// Reads the first column only, so the queries passed here must select the date first. Null dates
// are dropped and the query's order is kept.
std::vector<TnData> Datas(const std::unique_ptr<TnClientDataSet>& ds) {
  std::vector<TnData> datas;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!ds->Valor(0).EhNulo()) datas.push_back(ds->Valor(0).ComoData());
  return datas;
}

}  // namespace

std::vector<TnData> TnRuvDatasFeriasUtil::PegarDatasDesconsiderarRecibo(int empresa, int contrato,
                                                                        TnData inicioPeriodo, TnData inicioFerias,
                                                                        int seqRecibo) const {
  // The receipt sequence is part of the filter, so the dates of another instalment with the same
  // start stay out.
  return Datas(Con().Abrir(
      "SELECT DATA FROM RECIBOFERIASDIASDESCON WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C "
      "AND DATAINICIAL = :P AND DATAINICIALFERIAS = :F AND SEQRECIBOFERIAS = :S ORDER BY DATA",
      {{"E", empresa}, {"C", contrato}, {"P", inicioPeriodo}, {"F", inicioFerias}, {"S", seqRecibo}}));
}

std::vector<TnData> TnRuvDatasFeriasUtil::PegarDatasDesconsiderarProgramacao(int empresa, int contrato,
                                                                             TnData inicioPeriodo,
                                                                             TnData inicioProgramacao) const {
  // Rows of this table also carry a receipt sequence, which is not filtered here; DISTINCT keeps a
  // date stored under several sequences from coming back twice.
  return Datas(Con().Abrir(
      "SELECT DISTINCT DATA FROM PROGFERIASDIASDESCON WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C "
      "AND DATAINICIAL = :P AND INICPROGFERIAS = :F ORDER BY DATA",
      {{"E", empresa}, {"C", contrato}, {"P", inicioPeriodo}, {"F", inicioProgramacao}}));
}

int TnRuvDatasFeriasUtil::PegarDiasDesconsiderar(const std::vector<TnData>& datas, TnData dataReferencia) const {
  // The namespace qualifier is required: the bare name would find this member and call itself
  // without end.
  return payroll::PegarDiasDesconsiderar(datas, dataReferencia);
}

TnData TnRuvDatasFeriasUtil::PegarDataFinalAbono(TnData inicioFerias, int diasFerias,
                                                 const std::vector<TnData>& datas) const {
  if (inicioFerias.EhZero()) return {};
  std::set<std::int32_t> desconsiderar;
  for (TnData d : datas) desconsiderar.insert(d.Dias());
  // Each disregarded day inside the days enjoyed pushes them one day on.
  TnData dia = inicioFerias;
  // The day advances on every pass but the count only on days enjoyed, so the loop ends one day
  // past the last of them. From 04/08/2025, 20 days give 24/08; disregarding 15/08 gives 25/08,
  // and a date of 30/08 is never reached. Zero days return the start itself.
  for (int gozados = 0; gozados < diasFerias; dia = dia.SomarDias(1))
    if (!desconsiderar.count(dia.Dias())) ++gozados;
  return dia;
}

TnRuvDatasFeriasUtil& ControleDatasFeriasUtil() { return TnContextoHost::Atual().Servico<TnRuvDatasFeriasUtil>(); }

std::vector<TnData> PegarDatasDesconsiderarSindicato(int, int, TnData, int, int) { return {}; }

// ---- the one third paid apart ----

const std::vector<TnJanelaUmTercoEmSeparado>& JanelasUmTercoEmSeparado() {
  // Built once and kept for the life of the program, so the returned reference stays valid for
  // callers.
  static const std::vector<TnJanelaUmTercoEmSeparado> janelas = {
      {TnData::DeAnoMesDia(2020, 3, 22), TnData::DeAnoMesDia(2020, 7, 19), "MP 927/2020"},
      {TnData::DeAnoMesDia(2021, 4, 27), TnData::DeAnoMesDia(2021, 8, 24), "MP 1.046/2021"},
  };
  return janelas;
}

bool InicioFeriasEmJanelaUmTercoEmSeparado(TnData inicioFerias) {
  const auto& janelas = JanelasUmTercoEmSeparado();
  return std::any_of(janelas.begin(), janelas.end(), [inicioFerias](const TnJanelaUmTercoEmSeparado& j) {
    return inicioFerias >= j.inicio && inicioFerias <= j.fim;
  });
}

// Only the exact text "0" means paid apart; an empty field pays nothing here, just like "1".
bool TnRuvUtilFeriasUmTerco::PagaFerias() const { return pagaUmTerco == "0" && diasFerias.Sinal() > 0; }
bool TnRuvUtilFeriasUmTerco::PagaAbono() const { return pagaUmTerco == "0" && diasAbono.Sinal() > 0; }

int EventoDaEstrutura(std::string_view estrutura) {
  auto ds = Con().Abrir("SELECT MIN(CODIGOEVENTO) FROM EVENTO WHERE CODIGOESTRUT = :S", {{"S", std::string(estrutura)}});
  // MIN without grouping returns one row even when no pay item matches, so it is the null test
  // that detects a missing item.
  return ds->IsEmpty() || ds->Valor(0).EhNulo() ? 0 : ds->Valor(0).ComoInteger();
}

namespace {

// The names are the FERIASMOVIM columns because the same set serves both the delete and the
// upsert, which binds by column name.
TnParametros ChaveMovimento(const TnRuvUtilFeriasUmTerco& r, int evento) {
  return {{"CODIGOEMPRESA", r.empresa},       {"CODIGOFUNCCONTR", r.contrato},
          {"DATAINICIAL", r.inicioPeriodo},   {"DATAINICIALFERIAS", r.inicioFerias},
          {"SEQRECIBOFERIAS", r.seqRecibo},   {"CODIGOEVENTO", evento},
          {"SEQ", 1}};
}

// The condition leaves SEQ out, so it removes the pay item's rows of this receipt under any SEQ.
void ExcluirMovimento(const TnRuvUtilFeriasUmTerco& r, int evento) {
  Con().Executar(
      "DELETE FROM FERIASMOVIM WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
      "AND DATAINICIAL = :DATAINICIAL AND DATAINICIALFERIAS = :DATAINICIALFERIAS "
      "AND SEQRECIBOFERIAS = :SEQRECIBOFERIAS AND CODIGOEVENTO = :CODIGOEVENTO",
      ChaveMovimento(r, evento));
}

void GravarMovimento(const TnRuvUtilFeriasUmTerco& r, int evento, const TnDecimal& dias) {
  constexpr int kOrigemAutomatica = 1;
  TnParametros p = ChaveMovimento(r, evento);
  p.Adicionar("REFEREVENTO", ArredondarCentavos(dias));
  // The value is part of the upsert, so writing the movement again sets it back to zero; only the
  // reference carries the days.
  p.Adicionar("VALOREVENTO", TnDecimal::DeUnidades(0, 2));
  p.Adicionar("ORIGEMDADO", kOrigemAutomatica);
  Con().Executar(SQLGravarFeriasMovim(Con().PegarTipoCon()), p);
}

}  // namespace

std::string SQLGravarFeriasMovim(int tipoCon) {
  // The columns listed here must match the parameters added in GravarMovimento; a new one has to
  // be added in both places.
  const TMergeUpsert upsert = MergeUpsertDaTabela(TnDicionario::Instancia()->PegarTabela("FERIASMOVIM"),
                                                  {"REFEREVENTO", "VALOREVENTO", "ORIGEMDADO"});
  return MontarSQLMergeUpsert(upsert, tipoCon);
}

// Brings the stored rows in line with the current fields, so it can be called again after any
// edit. With 20 days enjoyed and 10 sold it writes two rows; changed to 30 and 0, it updates the
// first and deletes the second.
void TnRuvUtilFeriasUmTerco::GravarMovimentos() const {
  const struct {
    const char* estrutura;
    bool paga;
    const TnDecimal& dias;
  } movimentos[] = {{kEstruturaUmTercoFerias, PagaFerias(), diasFerias}, {kEstruturaUmTercoAbono, PagaAbono(), diasAbono}};
  for (const auto& m : movimentos) {
    const int evento = EventoDaEstrutura(m.estrutura);
    // Without a pay item there is no key to write or delete by, so the structure is passed over
    // and the other one is still handled.
    if (evento == 0) continue;
    if (m.paga)
      GravarMovimento(*this, evento, m.dias);
    else
      ExcluirMovimento(*this, evento);
  }
}

// Deletes without looking at `pagaUmTerco` or the days, so it also suits a receipt whose fields
// still say the third is paid apart.
void TnRuvUtilFeriasUmTerco::ExcluirMovimentos() const {
  for (const char* estrutura : {kEstruturaUmTercoFerias, kEstruturaUmTercoAbono})
    if (const int evento = EventoDaEstrutura(estrutura)) ExcluirMovimento(*this, evento);
}

// ---- notices and settings ----

void NotificarDebitoBaixado(const TnLimpezaDebito& limpeza) {
  // Debts merely removed do not trigger the notice; only the count of those kept does.
  if (limpeza.baixados <= 0) return;
  nShowMessage("A folha do mês tem " + std::to_string(limpeza.baixados) +
               " débito(s) já baixado(s) ou com protocolo: eles foram mantidos e a folha não será recalculada.");
}

bool TemConfigNaoVanta() {
  const char* valor = std::getenv("TAVIREL_ENVIAR_KIV");
  // An unset variable yields a null pointer, which must be tested before the string is built from
  // it.
  return valor && std::string(valor) == "1";
}

// Several changes may share one start date; the descending sequence puts the last of them first,
// and only that row is read. With 2100.00 and 2200.00 both from 01/03/2025, sequence 2 wins and
// gives 2200.00.
TnDecimal PegarSalarioContratualFuncionario(int empresa, int contrato, TnData data) {
  auto ds = Con().Abrir(
      "SELECT S.VALORSAL FROM FUNCSALARIO S WHERE S.CODIGOEMPRESA = :E AND S.CODIGOFUNCCONTR = :C AND " +
          CondicaoVigente({.tabela = "FUNCSALARIO",
                           .coluna = "DATAINICIAL",
                           .linha = "S",
                           .chaves = ChavesContrato(":E", ":C"),
                           .data = ":D"}) +
          " ORDER BY S.SEQ DESC",
      {{"E", empresa}, {"C", contrato}, {"D", data}}, 1);
  // A missing salary and a stored zero look the same to the caller.
  return ds->IsEmpty() || ds->Valor(0).EhNulo() ? TnDecimal::DeUnidades(0, 2) : ds->Valor(0).ComoDecimal();
}

bool PagarAssiduidadeRetornoFerias(int, int, TnData) { return false; }
TnDecimal PegarPremioAssiduidade(int, int, TnData) { return TnDecimal::DeUnidades(0, 2); }

}  // namespace payroll
