/*
 * Works out the figures a termination needs from the worker's records, and runs the termination
 * calculation itself. Free functions count days, move dates and read FGTS, dependant and
 * convocation rows through Con(). TDadosRescisao carries the state of one termination: Configurar
 * fills it, CriarCalculo reads the row into lida_ and may prepare the monthly run, and
 * CalcularRescisao computes from lida_, writes, and then publishes resultado_. Configurar comes
 * first; a sequence is named after it, because it clears the earlier one. TDiasTrab keeps a day
 * total in step with whether a weekly rest follows the termination.
 */
#include "nDadosRescisao_U.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nCargaRescisao_U.h"
#include "nDadosCalculo_U.h"
#include "nMemoriaRescisao_U.h"
#include "nRateioRescisao_U.h"
#include "nTipoCalculo_U.h"
#include "platform/payroll/debts/nVencimentoImposto_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

namespace {

// Fetched at each call rather than kept, so a read uses the connection of the context that is
// current at that moment.
TnDMConexao& Con() { return TnContextoHost::Atual().Conexao(); }

constexpr const char* kPontoGravarRescisao = "GRAVARRESCISAO";

TnData DataOuZero(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }

// "1;2" -> " IN (:T0, :T1)" with its values; the codes are bound, never spliced.
// An empty list matches nothing.
std::string CondicaoTipos(std::string_view tipos, TnParametros& p) {
  // The list grows one marker at a time: "1;2;5" gives " IN (:T0, :T1, :T2)". The T names must not
  // clash with the caller's own; DebitosFGTS binds E, C, A and B.
  std::string in;
  int i = 0;
  for (const std::string& t : SepararLista(tipos)) {
    const std::string nome = "T" + std::to_string(i++);
    in += (in.empty() ? "" : ", ") + (":" + nome);
    p.Adicionar(nome, TnValor(InteiroDeTextoOuZero(t)));
  }
  // Comparing with NULL is never true in SQL, so no row matches and the statement stays well
  // formed without a code to bind.
  return in.empty() ? " IN (NULL)" : " IN (" + in + ")";
}

// The debts of the contract of the competence, with their latest credit.
struct TnDebitoFGTSFunc {
  // A debt counts as paid once it has a credit with a date; amounts are not read.
  bool quitado = false;
  TnData credito;
};
// Shared by the three FGTS debt functions, so they agree on what belongs to a competence:
// DATALCTOCTR from the first to the last day of the month of `compet`, whichever day of it is
// passed.
std::vector<TnDebitoFGTSFunc> DebitosFGTS(int empresa, int contrato, std::string_view tipos, TnData compet) {
  TnParametros p{{"E", empresa}, {"C", contrato}, {"A", compet.InicioDoMes()}, {"B", compet.FimDoMes()}};
  // Adds the T parameters to p, so it has to run before p is handed to Abrir.
  const std::string in = CondicaoTipos(tipos, p);
  auto ds = Con().Abrir(
      "SELECT D.CHAVEDEBITOFGTS, (SELECT MAX(R.DATACREDITO) FROM CREDITOFGTS R WHERE R.CODIGOEMPRESA = "
      "D.CODIGOEMPRESA AND R.CHAVEDEBITOFGTS = D.CHAVEDEBITOFGTS) FROM DEBITOFGTSFUNC D WHERE D.CODIGOEMPRESA = :E "
      "AND D.CODIGOFUNCCONTR = :C AND D.DATALCTOCTR BETWEEN :A AND :B AND D.TIPOFGTS" + in,
      p);
  std::vector<TnDebitoFGTSFunc> debitos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnData credito = DataOuZero(ds->Valor(1));
    debitos.push_back({!credito.EhZero(), credito});
  }
  return debitos;
}

}  // namespace

// ---- worked days ----

int DiasTrabalhadosRescisao(TnData inicioPeriodo, TnData dataRescisao, TnData dataAdmissao, int pgtoDemMens,
                            const std::function<bool()>& adicionarDia) {
  constexpr int kMesComercial = 30;
  if (dataRescisao.EhZero()) return kMesComercial;
  // An unknown start falls back to the first of the month. The loop then skips periods that end
  // too early: from 16/02/2025, with a termination on 10/04/2025, the period ends on 15/03, so the
  // start moves to 16/03 and n is 16 days of March plus 10 of April, 26.
  TnData inicio = inicioPeriodo.EhZero() ? dataRescisao.InicioDoMes() : inicioPeriodo;
  while (inicio.SomarMeses(1).SomarDias(-1) < dataRescisao) inicio = inicio.SomarMeses(1);
  const int n = dataRescisao.Dias() - inicio.Dias() + 1;
  const bool peloMes = pgtoDemMens != kPgtoDemMensPeloCalendario;
  // Decided before the rest day is asked for, so 01/04 to 30/04 stays at 30 even when a rest
  // follows. By the calendar, the 31 days of January go on and may become 32.
  if (n >= kMesComercial && peloMes) return kMesComercial;
  // Calling an empty std::function throws, so its presence is tested first.
  auto comDescanso = [&] { return n + (adicionarDia && adicionarDia() ? 1 : 0); };
  const bool fimDeFevereiro = dataRescisao.Mes() == 2 && dataRescisao == dataRescisao.FimDoMes();
  if (fimDeFevereiro && peloMes) {
    // Admitted on 10/02/2025 and dismissed on 28/02/2025, the worker gets 19 days, or 20 with the
    // rest; admitted in an earlier month, 30.
    const bool admitidoNoMes = !dataAdmissao.EhZero() && dataAdmissao >= dataRescisao.InicioDoMes() &&
                               dataAdmissao <= dataRescisao;
    return admitidoNoMes ? comDescanso() : kMesComercial;
  }
  return comDescanso();
}

// Blanks are trimmed first, so a value of spaces alone counts as empty. DiasTrabalhadosRescisao
// tests for 2 alone; other numbers pay by the month.
int PegarPgtoDemMens() {
  const std::string texto{ApararEspacos(TnContextoHost::Atual().PegarValorExternalVar("gPgtoDemMens"))};
  return texto.empty() ? 1 : InteiroDeTextoOuZero(texto);
}

TDiasTrab::TDiasTrab(TnData dataRescisao, bool cumpriuJornadaIntegral, bool sabadoCompensado, bool /*porEscala*/)
    : dataRescisao_(dataRescisao),
      cumpriuJornadaIntegral_(cumpriuJornadaIntegral),
      sabadoCompensado_(sabadoCompensado),
      usaDiasEscala_(!dataRescisao.EhZero()) {}

// Keeps one entry per date, in date order: a day given again replaces the earlier one. The day
// total is not adjusted here, so it should be set with the schedule already complete.
void TDiasTrab::AddDiaEscala(const TnDiaEscala& dia) {
  if (dia.data.EhZero()) return;
  dias_.erase(std::remove_if(dias_.begin(), dias_.end(), [&](const TnDiaEscala& d) { return d.data == dia.data; }),
              dias_.end());
  dias_.push_back(dia);
  std::sort(dias_.begin(), dias_.end(), [](const TnDiaEscala& a, const TnDiaEscala& b) { return a.data < b.data; });
}

// Walks forward from the day after the termination until a day settles the answer. From Friday
// 14/03/2025, a compensated Saturday 15 is passed over when the week compensates it, and the rest
// on Sunday 16 gives true. Another kind of day, a worked one for instance, ends the walk with
// false.
bool TDiasTrab::AdicionarDiaTrab() const {
  if (!cumpriuJornadaIntegral_ || dataRescisao_.EhZero()) return false;
  // The days right after the termination, by the schedule given.
  for (TnData d = dataRescisao_.SomarDias(1); d <= dataRescisao_.SomarDias(7); d = d.SomarDias(1)) {
    auto it = std::find_if(dias_.begin(), dias_.end(), [&](const TnDiaEscala& e) { return e.data == d; });
    // A day missing from the schedule gives no proof of a rest, so the walk does not look beyond
    // the gap.
    if (it == dias_.end()) return false;
    if (it->tipoHorario == kTipoHorarioDSR) return true;
    const bool sabadoSemTrabalho = d.DiaDaSemana() == 7 && (it->tipoHorario == kTipoHorarioCompensado ||
                                                           it->tipoHorario == kTipoHorarioFolga);
    if (!(sabadoCompensado_ && sabadoSemTrabalho)) return false;
  }
  return false;
}

// `flag` refers to one of the object's own members, so asking AdicionarDiaTrab before and after
// the assignment shows what the change did to the rest day. The total moves by that difference: 15
// with a rest becomes 14 when the rest is lost. The total set beforehand must therefore already
// include the current rest day.
void TDiasTrab::MudarFlag(bool& flag, bool valor) {
  if (flag == valor) return;
  const bool antes = AdicionarDiaTrab();
  flag = valor;
  diasTrabTotal_ += (AdicionarDiaTrab() ? 1 : 0) - (antes ? 1 : 0);
}

void TDiasTrab::SetCumpriuJornadaIntegral(bool valor) { MudarFlag(cumpriuJornadaIntegral_, valor); }
void TDiasTrab::SetSabadoCompensadoSemanaAfast(bool valor) { MudarFlag(sabadoCompensado_, valor); }

// ---- payment date ----

TnData CalcularDataPagamentoRescisao(TnData dataRescisao, const std::set<std::int32_t>& feriados) {
  if (dataRescisao.EhZero()) return {};
  TnData data = dataRescisao.SomarDias(kDiasPagamentoRescisao);
  auto feriado = [&](TnData d) { return feriados.count(d.Dias()) > 0; };
  // A Saturday that is also a holiday fails this test: 15/11/2025 moves back to Friday 14/11.
  if (data.DiaDaSemana() != 1 && !feriado(data)) return data;  // a Saturday is kept
  // The search starts one day earlier because the date itself is ruled out. From the holiday
  // Monday 21/04/2025 it passes the weekend and gives Friday 18/04.
  return DiaUtilAnterior(data.SomarDias(-1), feriados);
}

void TDadosRescisao::Configurar(int empresa, int contrato, int avisoPrevio, int codigoPerCalculo, int tipoRescisao,
                                TnData dataRescisao, bool ehReintegracao) {
  empresa_ = empresa;
  contrato_ = contrato;
  avisoPrevio_ = avisoPrevio;
  codigoPerCalculo_ = codigoPerCalculo;
  tipoRescisao_ = tipoRescisao;
  dataRescisao_ = dataRescisao;
  ehReintegracao_ = ehReintegracao;
  resilicao_ = false;
  // A sequence named before, and the termination read for it, belong to
  // another row: CalcularRescisao reads the configured one afresh.
  sequencia_ = 0;
  lida_.reset();
}

void TDadosRescisao::ConfigurarResilicao(int empresa, int contrato, TnData data) {
  Configurar(empresa, contrato, kConfiguracaoResilicao, 0, kTipoRescisaoNormal, data, false);
  // Has to follow Configurar, which clears the flag.
  resilicao_ = true;
}

int TDadosRescisao::TipoCalculo() const {
  return static_cast<int>(tipoRescisao_ == kTipoRescisaoNormal ? TnTipoCalculoFolha::tcRescisao
                                                               : TnTipoCalculoFolha::tcRescisaoComplementar);
}

bool TDadosRescisao::PodeCalcular() const {
  return empresa_ > 0 && contrato_ > 0 && !dataRescisao_.EhZero() && !ehReintegracao_;
}

// Drops what an earlier run left before anything can fail, so a false return leaves no data of
// another termination behind.
bool TDadosRescisao::CriarCalculo() {
  lida_.reset();
  resultado_.reset();
  calculoNormal_.reset();
  if (!PodeCalcular()) return false;
  TnDMConexao& con = Con();
  if (resilicao_) {
    PrepararCalculoNormal(con);
    return true;
  }
  // A named sequence wins. Without one the normal type takes 1, and 0 sends other types to the
  // query for their highest COMPLEMENTAR.
  int sequencia = sequencia_ > 0 ? sequencia_ : tipoRescisao_ == kTipoRescisaoNormal ? 1 : 0;
  if (sequencia == 0) {
    auto ds = con.Abrir(
        "SELECT MAX(COMPLEMENTAR) FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND TIPORESCISAO = :T",
        {{"E", empresa_}, {"C", contrato_}, {"T", tipoRescisao_}});
    // MAX answers with one row holding NULL when nothing matches, so IsEmpty alone would not
    // reveal the absence.
    if (ds->IsEmpty() || ds->Valor(0).EhNulo()) return false;
    sequencia = ds->Valor(0).ComoInteger();
  }
  // Neither a named sequence nor the assumed 1 has been checked so far; the count turns a missing
  // row into false before CarregarRescisao is called.
  auto existe = con.Abrir(
      "SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S",
      {{"E", empresa_}, {"C", contrato_}, {"S", sequencia}});
  if (existe->IsEmpty() || existe->Valor(0).ComoInteger() == 0) return false;
  lida_ = std::make_shared<TnRescisaoLida>(CarregarRescisao(con, empresa_, contrato_, sequencia));
  PrepararCalculoNormal(con);
  return true;
}

// The month's monthly result of the contract, run again after the
// termination so that it no longer pays what the termination pays; a closed
// period is not calculated again. A simulation computes without writing: no
// monthly run is prepared.
void TDadosRescisao::PrepararCalculoNormal(TnDMConexao& con) {
  const TnData compet = dataRescisao_.InicioDoMes();
  const int periodo = PeriodoDaCompetencia(con, empresa_, compet, static_cast<int>(TnTipoCalculoFolha::tcMensal));
  // The order of the tests matters: a period is loaded only when its code is above 0. If a test
  // fails, calculoNormal_ stays empty, as CriarCalculo left it.
  if (!simulado && periodo > 0 && !CarregarPeriodoFolha(con, empresa_, periodo).fechado)
    calculoNormal_ = TCalculoFolha::MontarCalculoNormal(empresa_, contrato_, TnTipoCalculoFolha::tcMensal, compet);
}

bool TDadosRescisao::CalcularRescisao(TnAviso* avisos) {
  auto falha = [&](const std::string& texto) {
    if (avisos) avisos->AddErro(texto, std::to_string(empresa_), std::to_string(contrato_));
    return false;
  };
  // A partial termination is calculated by the engine's run of type 63.
  if (resilicao_) return falha("A resilição é calculada pelo cálculo de tipo 63.");
  TnDMConexao& con = Con();
  // A std::exception thrown in this block, including one rethrown after the undo, becomes a
  // message in `avisos` and a false return.
  try {
    // A termination already read is used again, so repeated calls without Configurar or
    // CriarCalculo compute from the same input.
    if (!lida_ && !CriarCalculo()) return false;
    auto resultado = std::make_shared<TnResultadoRescisao>(CalcularVerbasRescisao(lida_->entrada));
    // The calculation above ran before any transaction was opened here, so its failure leaves
    // nothing to undo. A simulation enters this block for its memory alone.
    if (!simulado || memoria) {
      // Inside the caller's transaction 1 (a batch of terminations) only this
      // termination's writing is undone when it fails: the caller decides
      // what becomes of the rest.
      const bool aninhada = con.InTransaction();
      if (aninhada)
        con.CriarPontoSalvamento(kPontoGravarRescisao);
      else
        con.StartTransaction();
      try {
        if (!simulado) {
          GravarResultadoRescisao(con, *lida_, *resultado, TnContextoHost::Atual().CodigoUsuario());
          GravarRateioRescisao(con, *lida_);
        }
        GravarMemoriaRescisao(con, *lida_, memoria ? MemoriaRescisao(lida_->entrada, *resultado)
                                                   : std::vector<TnLinhaMemoria>{});
        if (aninhada)
          con.LiberarPonto(kPontoGravarRescisao);
        else
          con.Commit();
      } catch (...) {
        if (aninhada) {
          // Going back to a savepoint does not remove it, so it is released too; the next
          // termination in the batch creates one with the same name.
          con.DesfazerAtePonto(kPontoGravarRescisao);
          con.LiberarPonto(kPontoGravarRescisao);
        } else {
          con.RollBack();
        }
        throw;
      }
    }
    // Reached once the writing has succeeded, so Resultado() does not show figures whose writing
    // was undone.
    resultado_ = std::move(resultado);
    if (avisos)
      for (const std::string& aviso : lida_->avisos) avisos->AddAviso(aviso, std::to_string(empresa_), std::to_string(contrato_));
    return true;
  } catch (const std::exception& e) {
    return falha(e.what());
  }
}

TnData TDadosRescisao::CalcularDataPgtoResc() const {
  if (dataRescisao_.EhZero()) return {};
  const int tabela = PegarTabelaFeriado(empresa_, contrato_, dataRescisao_);
  // A month around the tenth day holds more than any run of holidays.
  const TnData alvo = dataRescisao_.SomarDias(kDiasPagamentoRescisao);
  // The window ends at the tenth day because the date can move back but not forward.
  return CalcularDataPagamentoRescisao(dataRescisao_, FeriadosEntre(tabela, alvo.SomarDias(-31), alvo));
}

// ---- reads of the worker ----

int CalcularTempoServicoEmDias(int /*empresa*/, int /*contrato*/, TnData dataAdmissao, TnData data) {
  if (dataAdmissao.EhZero() || data.EhZero() || data < dataAdmissao) return 0;
  return data.Dias() - dataAdmissao.Dias() + 1;
}

// The transfer in force at the date decides, so a worker who changed establishment gets the table
// of the one held on that day.
int PegarTabelaFeriado(int empresa, int contrato, TnData data) {
  auto ds = Con().Abrir(
      "SELECT E.CODIGOTABFERIADO FROM FUNCLOCAL L JOIN ESTAB E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA "
      "AND E.CODIGOESTAB = L.CODIGOESTAB WHERE L.CODIGOEMPRESA = :E AND L.CODIGOFUNCCONTR = :C AND " +
          CondicaoVigente({.tabela = "FUNCLOCAL",
                           .coluna = "DATATRANSF",
                           .linha = "L",
                           .sub = "",
                           .chaves = ChavesContrato(":E", ":C"),
                           .data = ":D"}),
      {{"E", empresa}, {"C", contrato}, {"D", data}}, 1);
  return ds->IsEmpty() || ds->Valor(0).EhNulo() ? 0 : ds->Valor(0).ComoInteger();
}

// Adds the opening balance to the deposits of the whole months between it and the termination.
// With a balance of 30/11/2024 and a termination on 15/12/2024 there is no such month, and the
// balance is returned alone.
TnDecimal CalcularSaldoFGTSFunc(int empresa, int contrato, TnData dataAdmissao, TnData dataOpcao,
                                TnData dataRescisao) {
  TnDecimal saldo;
  if (dataRescisao.EhZero()) return saldo;
  TnData desde = std::max(dataAdmissao, dataOpcao).InicioDoMes();  // the first competence that counts
  auto inicial = Con().Abrir(
      "SELECT DATASALDO, VALORFGTS, VALORJAM FROM FGTSFUNCSALDO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C "
      "AND DATASALDO <= :D",
      {{"E", empresa}, {"C", contrato}, {"D", dataRescisao}}, 1);
  if (!inicial->IsEmpty()) {
    saldo = inicial->Valor(1).ComoDecimal(2) + inicial->Valor(2).ComoDecimal(2);
    // The balance already contains its own month, so counting starts with the next: 30/11/2024
    // gives 01/12/2024. The later of the two starts is kept.
    desde = std::max(desde, inicial->Valor(0).ComoData().InicioDoMes().SomarMeses(1));
  }
  const TnData ate = dataRescisao.InicioDoMes().SomarDias(-1);  // the termination's month is the termination's
  if (ate < desde) return saldo;
  const TnParametros p{{"E", empresa}, {"C", contrato}, {"A", desde}, {"B", ate}};
  // Months found in the registry, keyed by their first day, so the calculated FGTS of the same
  // month is not added a second time.
  std::set<std::int32_t> comRegistro;
  auto registro = Con().Abrir(
      "SELECT COMPET, VALORNORMDEVIDO + VALOR13DEVIDO FROM FGTSFUNCCOMPET WHERE CODIGOEMPRESA = :E "
      "AND CODIGOFUNCCONTR = :C AND COMPET BETWEEN :A AND :B",
      p);
  for (registro->First(); !registro->Eof(); registro->Next()) {
    comRegistro.insert(registro->Valor(0).ComoData().InicioDoMes().Dias());
    saldo = saldo + registro->Valor(1).ComoDecimal(2);
  }
  auto calculado = Con().Abrir(
      "SELECT P.COMPET, I.VALORFGTSNORM, I.VALORFGTS13 FROM IMPOSTOCALCULO I JOIN PERIODOCALCULO P ON "
      "P.CODIGOEMPRESA = I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO WHERE I.CODIGOEMPRESA = :E "
      "AND I.CODIGOFUNCCONTR = :C AND P.COMPET BETWEEN :A AND :B",
      p);
  for (calculado->First(); !calculado->Eof(); calculado->Next()) {
    if (comRegistro.count(calculado->Valor(0).ComoData().InicioDoMes().Dias())) continue;
    // Each column is tested for null by itself, so a missing 13th value does not discard the
    // normal one.
    for (int i : {1, 2})
      if (!calculado->Valor(i).EhNulo()) saldo = saldo + calculado->Valor(i).ComoDecimal(2);
  }
  return saldo.Arredondar(2);
}

bool ExisteDebitoFGTS(int empresa, int contrato, std::string_view tipos, TnData compet) {
  return !compet.EhZero() && !DebitosFGTS(empresa, contrato, tipos, compet).empty();
}

// With no debts at all any_of gives false, so false may mean paid or nothing owed;
// ExisteDebitoFGTS tells the two apart.
bool ExisteDebitoFGTSSemQuitar(int empresa, int contrato, std::string_view tipos, TnData compet) {
  if (compet.EhZero()) return false;
  auto debitos = DebitosFGTS(empresa, contrato, tipos, compet);
  return std::any_of(debitos.begin(), debitos.end(), [](const TnDebitoFGTSFunc& d) { return !d.quitado; });
}

TnData PegarDataPagtoCredFGTS(int empresa, int contrato, std::string_view tipos, TnData compet) {
  TnData data;
  if (compet.EhZero()) return data;
  // An unpaid debt carries the zero date and does not displace a real one, so a date here does not
  // mean that all the debts are paid.
  for (const auto& d : DebitosFGTS(empresa, contrato, tipos, compet)) data = std::max(data, d.credito);
  return data;
}

int PegarNumMaesCadastradas(int empresa, int contrato) {
  auto ds = Con().Abrir(
      "SELECT COUNT(*) FROM DEPENDENTE WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND PARENTESCO = '03' "
      "AND SEXO = 2",
      {{"E", empresa}, {"C", contrato}});
  return ds->IsEmpty() ? 0 : ds->Valor(0).ComoInteger();
}

int PegarDiasConvocacaoIntermitenteNaCompet(int empresa, int contrato, TnData compet) {
  if (compet.EhZero()) return 0;
  const TnData inicio = compet.InicioDoMes(), fim = compet.FimDoMes();
  auto ds = Con().Abrir(
      "SELECT C.DATAINICIAL, C.DATAFINAL FROM FUNCCONTRINTERMITENTE F JOIN CONVOCACAOINTERMITENTE C ON "
      "C.CODIGOEMPRESA = F.CODIGOEMPRESA AND C.CODIGOCONVOCACAO = F.CODIGOCONVOCACAO WHERE F.CODIGOEMPRESA = :E "
      "AND F.CODIGOFUNCCONTR = :C AND F.SITUACAO = 0 AND C.DATAINICIAL <= :B AND C.DATAFINAL >= :A",
      {{"E", empresa}, {"C", contrato}, {"A", inicio}, {"B", fim}});
  // A set of day numbers, so a day covered by two convocations counts once. For February 2025,
  // 25/01 to 05/02 gives 5 days and 03/02 to 10/02 adds 5 new ones, 10 in all.
  std::set<std::int32_t> dias;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Cuts the convocation to the month; both its ends count.
    const TnData de = std::max(ds->Valor(0).ComoData(), inicio), ate = std::min(ds->Valor(1).ComoData(), fim);
    for (TnData d = de; d <= ate; d = d.SomarDias(1)) dias.insert(d.Dias());
  }
  return static_cast<int>(dias.size());
}

void TnRuvUtilRescisaoESocialMotivo::VerificarVigenciaMotivoESocial() const {
  if (dataRescisao.EhZero() || codigoCausa <= 0) return;
  auto ds = Con().Abrir(
      "SELECT M.CODIGOMOTIVODESLIG, M.DESCRICAOMOTIVODESLIG, M.DATAINICIO, M.DATATERMINO FROM CAUSADEMISSAO C "
      "JOIN ESOCIALMOTIVODESLIG M ON M.CODIGOMOTIVODESLIG = C.CODIGOMOTIVODESLIG WHERE C.CODIGOCAUSA = :CAUSA",
      {{"CAUSA", codigoCausa}}, 1);
  if (ds->IsEmpty()) return;
  const TnData inicio = DataOuZero(ds->Valor(2)), termino = DataOuZero(ds->Valor(3));
  // A missing start or end leaves that side open, and both limits belong to the period: a reason
  // ending on 17/09/2024 still serves a termination of that day.
  const bool vigente = (inicio.EhZero() || inicio <= dataRescisao) && (termino.EhZero() || dataRescisao <= termino);
  if (vigente) return;
  const std::string motivo = std::to_string(ds->Valor(0).ComoInteger()) + " - " + std::string(ApararEspacos(ds->Valor(1).ComoString()));
  const std::string vigencia = termino.EhZero() ? "a partir de " + inicio.ParaTextoBR()
                                                : inicio.ParaTextoBR() + " a " + termino.ParaTextoBR();
  throw EnRegraFolha("O Motivo de Desligamento '" + motivo +
                     "', não está vigente para a data de rescisão utilizada. Verifique! \r\nVigência do Motivo de "
                     "desligamento: " +
                     vigencia + ".");
}

}  // namespace payroll
