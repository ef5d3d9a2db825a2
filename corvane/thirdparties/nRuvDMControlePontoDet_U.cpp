/*
 * Keeps the daily rows of a time-clock period: it places a typed day in the period, opens or
 * closes the mark pairs, recomputes the row's totals and checks the row on saving. Dataset events
 * drive it: leaving DATA repositions the day and then refreshes the pairs, and a changed mark runs
 * TotalizarLinha. The grid callbacks share FPeriodoGrade, the leaves and holidays of one period at
 * a time, while FControlePonto keeps the engine's preparation for the totals cards. The unit
 * object at the end registers both classes and the two methods called by name.
 */
#include "nRuvDMControlePontoDet_U.h"

#include <optional>
#include <cstdlib>
#include <set>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/thirdparties/nTotalDiaPonto_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "platform/payroll/rules/nFormatTime_U.h"
#include "platform/payroll/rules/nGerarFeriados_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The order keeps the rows of one period together and in day order.
constexpr const char* kSQLControlePontoDet =
    "SELECT T.* FROM CONTROLEPONTODET T "
    "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAFINAL, T.DATA";
// The class has no menu entry of its own and takes its access right from TnRuvDMPontoHora, so a
// change to that class's right also applies here.
constexpr TnFatosClasse kFatosControlePontoDet{.categoria = menu::kDigitacaoPontoDetalhe,
                                               .caption = "Horários do Ponto Detalhe",
                                               .direito = TnDireitoClasse::EmprestadoDe,
                                               .direitoDe = "TnRuvDMPontoHora",
                                               .tabela = "CONTROLEPONTODET",
                                               .sql = kSQLControlePontoDet,
                                               .criarMenu = false};
// Starts from the facts above and replaces just the ones listed, so the table and the SQL need no
// second copy.
constexpr TnFatosClasse kFatosConsultaControlePontoDet =
    ConsultaDe(kFatosControlePontoDet, {.categoria = menu::kConsultaHorarios,
                                        .caption = "Horários do Ponto - Detalhe",
                                        .ordem = 10,
                                        .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// The two neighbouring days must return before the month is chosen. With 21/01 to 20/02, a typed
// 20/01 would otherwise become 20/02, because 20 is not greater than 20, and a wrong day would be
// saved as the last day of the period instead of being refused by ValidarDado.
TnData DataDoDiaNoPeriodo(TnData digitada, TnData inicial, TnData final) {
  if (digitada.Dias() == inicial.Dias() - 1 || digitada.Dias() == final.Dias() + 1) return digitada;
  const TnData& mes = digitada.Dia() > final.Dia() ? inicial : final;
  // Validar gives no date when the month lacks the day, as with 30 in February; the typed date
  // then stays and the period check on saving decides.
  const std::optional<TnData> data = TnData::Validar(mes.Ano(), mes.Mes(), digitada.Dia());
  return data ? *data : digitada;
}

// ---------------------------------------------------------------- the mark pairs

namespace {
// The first index is the pair's position in the day and the second is 0 for entry, 1 for exit.
// HabilitarPares compares that position with the number of pairs, and TotalizarLinha uses it to
// fill TnMarcasDia, so the order matters.
constexpr const char* kCamposPares[4][2] = {{"ENTRADAUM", "SAIDAUM"},
                                            {"ENTRADADOIS", "SAIDADOIS"},
                                            {"ENTRADATRES", "SAIDATRES"},
                                            {"ENTRADAQUATRO", "SAIDAQUATRO"}};
// It only has to be 4 or more: the pair index runs from 0 to 3 and is compared with it.
constexpr int kSemLimiteDePares = 99;
}  // namespace

// The cards are registered under the class name, the same key TotaisDoPeriodo looks up later, and
// are built for the company active at this moment. The three totals are closed to typing here;
// TotalizarLinha opens them briefly to write.
void TnRuvDMControlePontoDet::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  for (const char* total : {"HORANORMAL", "HORAEXTRA", "HORAFALTA"}) {
    EdEnabledField(total, false);
    EdReadOnlyField(total, true);
  }
  RegistrarTotalizadoresCloud(NomeClasse(), CartoesTotaisPonto(PegarEmpresaAtiva()));
  HabilitarPares();
}

void TnRuvDMControlePontoDet::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  HabilitarPares();
}

void TnRuvDMControlePontoDet::nClientDataSetAfterOpen() {
  TnDMClientDataSet::nClientDataSetAfterOpen();
  HabilitarPares();
}

void TnRuvDMControlePontoDet::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  HabilitarPares();
}

// Gets one number of open pairs and applies it to the eight mark columns. A master with
// QUANTIDADEHORARIO 2 opens pairs 0 and 1 and closes 2 and 3; with no master, or a null quantity,
// all four stay open. It reads the current row, so it has to run again whenever the row, its day
// or the master's quantity changes.
void TnRuvDMControlePontoDet::HabilitarPares() {
  int pares = kSemLimiteDePares;
  if (const TnDMClientDataSet* periodo = DmMaster()) {
    const TnField& quantidade = periodo->nClientDataSet().FieldByName("QUANTIDADEHORARIO");
    if (!quantidade.EhNulo()) pares = quantidade.ComoInteger();
  }
  // A day a leave of days covers takes no marks.
  const TnClientDataSet& ds = nClientDataSet();
  // The dataset must be open and hold a row before DATA is read. The lock comes after the master's
  // quantity because it overrides it: 0 closes all the pairs.
  if (ds.Active() && !ds.IsEmpty() && !ds.FieldByName("DATA").EhNulo() && DiaTravado(ds.FieldByName("DATA").ComoData()))
    pares = 0;
  for (int i = 0; i < 4; ++i)
    for (const char* campo : kCamposPares[i]) {
      // Both states are set on each call, in both directions, so that a pair closed for one row
      // opens again on the next.
      EdEnabledField(campo, i < pares);
      EdReadOnlyField(campo, i >= pares);
    }
}

// ---------------------------------------------------------------- the day column

void TnRuvDMControlePontoDet::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (campo.Nome() != "DATA") return;
  // The day is moved into the period before the pairs are refreshed, since the lock is looked up
  // by the date the row holds; the other order would test the date as typed.
  PosicionarDiaNoPeriodo(campo);
  HabilitarPares();
}

// Does nothing outside editing or while the day or either end of the period is null, as there is
// then no period to place the day in.
void TnRuvDMControlePontoDet::PosicionarDiaNoPeriodo(TnField& data) {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao() || data.EhNulo() || ds.FieldByName("DATAINICIAL").EhNulo() || ds.FieldByName("DATAFINAL").EhNulo())
    return;
  const TnData dia =
      DataDoDiaNoPeriodo(data.ComoData(), ds.FieldByName("DATAINICIAL").ComoData(), ds.FieldByName("DATAFINAL").ComoData());
  // Writes only when the day really differs, so leaving the column without a correction does not
  // touch the field.
  if (dia.Dias() != data.ComoData().Dias()) data.DefinirValor(dia);
}

// ---------------------------------------------------------------- the row's totals

namespace {
// The timetable the engine's consultation gives the day of the period; 0 outside it.
int HorarioDoDiaPonto(int empresa, int contrato, TnData inicial, TnData final, TnData dia) {
  payroll::TCalculoConsulta consulta;
  consulta.Pedido() = payroll::PedidoConsulta(empresa, contrato, inicial, final);
  consulta.Executar();
  // Days in the container count from 1 at the start of the period: 10/03 in a period from 01/03 is
  // 9 + 1 = 10.
  return consulta.Container().GetDados(dia.Dias() - inicial.Dias() + 1).codigoHorario;
}

std::array<TnParMarcacao, 4> ParesMarcacaoPonto(const TnMarcasDia& marcas) {
  std::array<TnParMarcacao, 4> pares;
  for (std::size_t i = 0; i < pares.size(); ++i) pares[i] = {marcas[i].first, marcas[i].second};
  return pares;
}

// A null column counts as 0, so the totals cannot tell an empty mark from one at midnight. Code
// that must tell them apart tests EhNulo itself, as ValidarDado does.
int MinutosCampoPontoDet(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInteger();
}
}  // namespace

// The engine is run for the whole period just to learn which timetable the day has; the totals
// then come from the marks passed in, so a row not yet saved can be totalled. It keeps nothing
// between calls.
std::string PegarTotalizadorDiaJson(int codigoEmpresa, int codigoFuncContr, TnData dataInicial, TnData dataFinal,
                                    TnData dia, const TnMarcasDia& marcas) {
  TControlePonto ponto;
  ponto.DefinirPeriodo(codigoEmpresa, codigoFuncContr, dataInicial, dataFinal);
  ponto.Executar();
  const int horario = ponto.CalculoConsulta().Container().GetDados(dia.Dias() - dataInicial.Dias() + 1).codigoHorario;
  return TotalDiaJson(TotalizarDia(LerHorarioDetalhe(horario), ParesMarcacaoPonto(marcas)));
}

// Only the eight mark columns start a recalculation. The totals that TotalizarLinha writes are not
// among them, so its own writes cannot start it again.
void TnRuvDMControlePontoDet::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  for (const auto& par : kCamposPares)
    if (campo.Nome() == par[0] || campo.Nome() == par[1]) return TotalizarLinha();
}

// True means the text has been dealt with here. The base class gets the first chance, and a text
// without a colon, such as 720, returns false and is left to the ordinary conversion.
bool TnRuvDMControlePontoDet::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnDMClientDataSet::nClientDataSetSetText(campo, texto)) return true;
  if (texto.find(':') == std::string_view::npos) return false;
  for (const auto& par : kCamposPares)
    if (campo.Nome() == par[0] || campo.Nome() == par[1]) {
      // 08:10 becomes 8 * 60 + 10 = 490. An unreadable or negative time returns false and leaves
      // the field untouched.
      const std::optional<std::int64_t> minutos = payroll::LerTempo(texto);
      if (!minutos || *minutos < 0) return false;
      campo.DefinirValor(*minutos);
      return true;
    }
  return false;
}

// Leaves the totals as they are while the row is not being edited or part of its key is null,
// because the day's timetable can only be found with the full key. The marks go by position into
// TnMarcasDia and are compared with that timetable.
void TnRuvDMControlePontoDet::TotalizarLinha() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  for (const char* chave : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAFINAL", "DATA"})
    if (ds.FieldByName(chave).EhNulo()) return;
  TnMarcasDia marcas;
  for (int i = 0; i < 4; ++i) marcas[i] = {MinutosCampoPontoDet(ds, kCamposPares[i][0]), MinutosCampoPontoDet(ds, kCamposPares[i][1])};
  const TnData inicial = ds.FieldByName("DATAINICIAL").ComoData();
  const int horario = HorarioDoDiaPonto(ds.FieldByName("CODIGOEMPRESA").ComoInteger(),
                                   ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), inicial,
                                   ds.FieldByName("DATAFINAL").ComoData(), ds.FieldByName("DATA").ComoData());
  const TnTotalDia total = TotalizarDia(LerHorarioDetalhe(horario), ParesMarcacaoPonto(marcas));
  const std::pair<const char*, int> totais[] = {
      {"HORANORMAL", total.HoraNormal}, {"HORAEXTRA", total.HoraExtra}, {"HORAFALTA", total.HoraFalta}};
  // The totals are the module's to write, not the person's.
  for (const auto& [campo, minutos] : totais) {
    // The field is opened just for this write and closed straight after, because DepoisConfigurar
    // made it read-only.
    EdReadOnlyField(campo, false);
    ds.FieldByName(campo).DefinirValor(std::int64_t{minutos});
    EdReadOnlyField(campo, true);
  }
}

// ---------------------------------------------------------------- automatic filling

std::vector<TnDiaPreenchido> DiasPreenchidosPonto(const payroll::TnContainerConsulta& consulta, TnData inicial,
                                                  TnData final) {
  // The consultation must have been run for a period that starts at the same initial date, since
  // days are fetched by their distance from it. Both ends are included, and a final date before
  // the initial one gives an empty list.
  std::vector<TnDiaPreenchido> dias;
  for (TnData data = inicial; data <= final; data = data.SomarDias(1)) {
    TnDiaPreenchido dia{.data = data};
    const payroll::TDadosPreCalc& dados = consulta.GetDados(data.Dias() - inicial.Dias() + 1);
    // Other days keep the defaults of TnDiaPreenchido, no pairs and 0 minutes, but are still added
    // below, so the list has one entry per date.
    if (dados.tipoDia == payroll::kDiaNormal && !consulta.EhFeriado(data)) {
      const TnHorario horario = LerHorarioDetalhe(dados.codigoHorario);
      // TnMarcasDia holds four pairs, so further timetable periods are left out of the marks and
      // also out of horaNormal.
      for (std::size_t i = 0; i < horario.HoraEntrada.size() && i < 4; ++i) {
        dia.marcas[i] = {horario.HoraEntrada[i], horario.HoraSaida[i]};
        // The lengths add up over the pairs: 480 to 720 and 780 to 1020 give 240 + 240 = 480.
        dia.horaNormal += PegarTempoEntreHoras(horario.HoraEntrada[i], horario.HoraSaida[i]);
        dia.pares = static_cast<int>(i) + 1;
      }
    }
    dias.push_back(dia);
  }
  return dias;
}

int OferecerPreenchimentoPonto(int codigoEmpresa, int codigoFuncContr, TnData inicial, TnData final) {
  // The same four parameters serve the check for existing rows and, copied for each day, the
  // insert.
  const TnParametros chave{{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"I", inicial}, {"F", final}};
  constexpr const char* kCondicao =
      " FROM CONTROLEPONTODET WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :I AND DATAFINAL = :F";
  // Checked before the question, so a period that already has rows is neither asked about nor
  // given a second set.
  if (!ExecutarSQL(std::string("SELECT 1") + kCondicao, chave)->IsEmpty()) return 0;
  // The answer is the position in the button list, so 0 is Sim; reordering the buttons would
  // invert the test.
  if (nMessageDlg(kPerguntaPreenchimentoPonto, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return 0;
  payroll::TCalculoConsulta consulta;
  consulta.Pedido() = payroll::PedidoConsulta(codigoEmpresa, codigoFuncContr, inicial, final);
  consulta.Executar();
  const std::vector<TnDiaPreenchido> dias = DiasPreenchidosPonto(consulta.Container(), inicial, final);
  for (const TnDiaPreenchido& dia : dias) {
    TnParametros p = chave;
    p.Adicionar("D", dia.data);
    p.Adicionar("N", dia.horaNormal);
    const char* nomes[8] = {"E1", "S1", "E2", "S2", "E3", "S3", "E4", "S4"};
    for (int i = 0; i < 4; ++i) {
      const bool tem = i < dia.pares;
      // Pairs the day lacks are written as null, not 0. A 0 would be a mark at midnight, and
      // ValidarDado would count it as a mark on a locked day.
      p.Adicionar(nomes[2 * i], tem ? TnValor(dia.marcas[i].first) : TnValor());
      p.Adicionar(nomes[2 * i + 1], tem ? TnValor(dia.marcas[i].second) : TnValor());
    }
    // The insert goes straight to the connection, so the dataset events and ValidarDado do not run
    // for these rows; the values must already be right here.
    TnContextoHost::Atual().Conexao().Executar(
        "INSERT INTO CONTROLEPONTODET (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DATA, ENTRADAUM, "
        "SAIDAUM, ENTRADADOIS, SAIDADOIS, ENTRADATRES, SAIDATRES, ENTRADAQUATRO, SAIDAQUATRO, HORANORMAL, HORAEXTRA, "
        "HORAFALTA, ORIGEMDADO) VALUES (:E, :C, :I, :F, :D, :E1, :S1, :E2, :S2, :E3, :S3, :E4, :S4, :N, 0, 0, 2)",
        p);
  }
  return static_cast<int>(dias.size());
}

// ---------------------------------------------------------------- the period's totals cards

namespace {
// Drops the decimal zeros and then the comma: 50,00 becomes 50, and 12,50 becomes 12,5. The loop
// ends once the comma is gone, which keeps the zero of 50 itself. A null percentage reads 0.
std::string PercentualEventoPonto(const TnField& f) {
  if (f.EhNulo()) return "0";
  std::string texto = f.ComoDecimal().ParaTextoBR(2, false);
  while (texto.find(',') != std::string::npos && (texto.back() == '0' || texto.back() == ',')) {
    const bool virgula = texto.back() == ',';
    texto.pop_back();
    if (virgula) break;
  }
  return texto;
}
}  // namespace

// Goes through the company's relationship rows and adds a card for an item the first time it
// appears. The query's order therefore decides both the order of the cards and which caption an
// item keeps when several rows name it.
TnTotalizadoresCloud CartoesTotaisPonto(int codigoEmpresa) {
  TnTotalizadoresCloud totais{kMetodoTotaisPonto, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAFINAL"}, {}};
  auto ds = ExecutarSQL(
      "SELECT R.TIPOHORARIO, R.EVENTODIURNO1, R.EVENTONOTURNO1, R.EVENTODIURNO2, R.EVENTONOTURNO2, R.LIMITE, "
      "D1.VALORCALCULO AS PERCD1, N1.VALORCALCULO AS PERCN1, D2.VALORCALCULO AS PERCD2, N2.VALORCALCULO AS PERCN2 "
      "FROM PONTORELAC R LEFT JOIN EVENTO D1 ON D1.CODIGOEVENTO = R.EVENTODIURNO1 "
      "LEFT JOIN EVENTO N1 ON N1.CODIGOEVENTO = R.EVENTONOTURNO1 "
      "LEFT JOIN EVENTO D2 ON D2.CODIGOEVENTO = R.EVENTODIURNO2 "
      "LEFT JOIN EVENTO N2 ON N2.CODIGOEVENTO = R.EVENTONOTURNO2 "
      "WHERE R.CODIGOEMPRESA = :E ORDER BY R.TIPOHORARIO, D1.VALORCALCULO",
      {{"E", codigoEmpresa}});
  std::set<int> vistos;
  auto cartao = [&](const TnField& evento, std::string caption) {
    // The insert into the set comes last in the test, so null and non-positive codes never enter
    // it.
    if (evento.EhNulo() || evento.ComoInteger() <= 0 || !vistos.insert(evento.ComoInteger()).second) return;
    // TotaisDoPeriodo reads the item code back from the text after the first letter, so the member
    // must stay one letter followed by the number.
    totais.cartoes.push_back({"E" + std::to_string(evento.ComoInteger()), std::move(caption), "0:00"});
  };
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Absence rows give only their first pair of items, with captions that carry no percentage.
    if (ds->FieldByName("TIPOHORARIO").ComoInteger() == kTipoHorarioFaltas) {
      cartao(ds->FieldByName("EVENTODIURNO1"), "Horas Faltas");
      cartao(ds->FieldByName("EVENTONOTURNO1"), "Horas Faltas Not.");
      continue;
    }
    cartao(ds->FieldByName("EVENTODIURNO1"), "Hrs Extra " + PercentualEventoPonto(ds->FieldByName("PERCD1")) + "%");
    cartao(ds->FieldByName("EVENTONOTURNO1"), "Hrs Extra Not " + PercentualEventoPonto(ds->FieldByName("PERCN1")) + "%");
    // The second pair of items applies past the limit, so a null or non-positive LIMITE gives it
    // no cards.
    if (ds->FieldByName("LIMITE").EhNulo() || ds->FieldByName("LIMITE").ComoInteger() <= 0) continue;
    cartao(ds->FieldByName("EVENTODIURNO2"), "Hrs Ex Limite " + PercentualEventoPonto(ds->FieldByName("PERCD2")) + "%");
    cartao(ds->FieldByName("EVENTONOTURNO2"), "Hrs Ex Not Limite " + PercentualEventoPonto(ds->FieldByName("PERCN2")) + "%");
  }
  return totais;
}

// The prepared TControlePonto is kept while the period is the same and replaced when a different
// one is asked for. ExecutarPreparado still runs on each call, so marks saved in between are
// counted. The answer has one entry per registered card, or is an empty object when none are
// registered.
std::string TnRuvDMControlePontoDet::TotaisDoPeriodo(int codigoEmpresa, int codigoFuncContr, TnData dataInicial,
                                                     TnData dataFinal) {
  if (!FControlePonto || !FControlePonto->DoPeriodo(codigoEmpresa, codigoFuncContr, dataInicial, dataFinal)) {
    FControlePonto = std::make_unique<TControlePonto>();
    FControlePonto->DefinirPeriodo(codigoEmpresa, codigoFuncContr, dataInicial, dataFinal);
  }
  FControlePonto->ExecutarPreparado();
  std::string json = "{";
  const TnTotalizadoresCloud* cartoes = TotalizadoresCloud(NomeClasse());
  if (cartoes)
    for (const TnCartaoTotal& c : cartoes->cartoes) {
      // The text starts as a single brace, so a longer one already has an entry and needs a comma.
      if (json.size() > 1) json += ",";
      const int evento = std::stoi(c.membro.substr(1));
      json += "\"" + c.membro + "\":\"" + payroll::FormatTime(FControlePonto->PegarReferEvento(evento), "", "0") + "\"";
    }
  return json + "}";
}

// ---------------------------------------------------------------- leaves, weekends and holidays

namespace {
constexpr int kTipoSitAuxilioDoenca = 3, kTipoSitLicencaMedica = 10;
// The descriptions of those two kinds of situation (SITUACAO.TIPOSIT).
const char* DescricaoTipoSitPonto(int tipo) {
  return tipo == kTipoSitLicencaMedica ? "Licença Médica" : tipo == kTipoSitAuxilioDoenca ? "Auxílio Doença" : "";
}
// The medical period counts the starting day: from 20/03 with 5 days it covers 20/03 to 24/03, and
// from 25/03 on the leave's own type gives the text.
std::string TextoLicencaPonto(const TnAfastamentoPonto& a, TnData data) {
  if (a.diasLicMedica > 0 && data.Dias() < a.inicio.Dias() + a.diasLicMedica)
    return DescricaoTipoSitPonto(kTipoSitLicencaMedica);
  return DescricaoTipoSitPonto(a.tipoSit);
}
}  // namespace

// Walks the leaves in the order given. An ordinary leave sets the text and lets a later one that
// also covers the day replace it, while an hours leave, or a type 3 or 10 leave with
// DIASLICMEDICA, ends the search. The lock is judged on the last covering leave reached, not on
// the one that gave the text.
std::string TextoAfastamentoPonto(const std::vector<TnAfastamentoPonto>& afastamentos, TnData data, int minutos,
                                  bool& trava) {
  std::string texto;
  trava = false;
  const TnAfastamentoPonto* ultimo = nullptr;
  for (const TnAfastamentoPonto& a : afastamentos) {
    // Both end dates are inside the leave, and a zero end means it is still open.
    if (data < a.inicio || (!a.fim.EhZero() && data > a.fim)) continue;
    ultimo = &a;
    const bool licenca = a.tipoSit == kTipoSitAuxilioDoenca || a.tipoSit == kTipoSitLicencaMedica;
    const bool deHoras = a.inicio == data && a.fim == data;
    if (licenca && deHoras) {
      const int fim = a.horaFim > 0 ? a.horaFim : 1439;
      // Outside its hours the leave adds no text, but the search ends all the same, so a text set
      // by an earlier leave remains.
      if (minutos >= a.horaInicio && minutos <= fim) texto = TextoLicencaPonto(a, data);
      break;
    }
    if (licenca && a.diasLicMedica > 0) {
      texto = TextoLicencaPonto(a, data);
      break;
    }
    texto = a.descricao;
  }
  // A leave that starts and ends on the same date never locks, whatever its type. An open leave
  // does, since its zero end differs from its start.
  trava = !texto.empty() && ultimo && !(ultimo->inicio == ultimo->fim);
  return texto;
}

// The query bounds only the start of the leave, because which column holds its end varies by row;
// leaves that ended before the period are dropped in the loop.
std::vector<TnAfastamentoPonto> LerAfastamentosPonto(int codigoEmpresa, int codigoFuncContr, TnData inicial,
                                                     TnData final) {
  std::vector<TnAfastamentoPonto> lidos;
  auto ds = ExecutarSQL(
      "SELECT A.DATAAFAST, A.DATATERMINO, A.DATAPREVTERMINO, A.ENVIARDATATERMINOESOCIAL, A.HORAAFAST, A.HORATERMINO, "
      "A.DIASLICMEDICA, S.TIPOSIT, S.DESCRSIT FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT "
      "WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C AND A.DATAAFAST <= :F "
      "ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST",
      {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"F", final}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnAfastamentoPonto a;
    a.inicio = ds->FieldByName("DATAAFAST").ComoData();
    const bool previsto = ds->FieldByName("ENVIARDATATERMINOESOCIAL").ComoString() == "2";
    const TnField& fim = ds->FieldByName(previsto ? "DATAPREVTERMINO" : "DATATERMINO");
    // A missing end becomes the zero date, which TextoAfastamentoPonto reads as a leave without
    // end.
    a.fim = fim.EhNulo() ? TnData() : fim.ComoData();
    if (!a.fim.EhZero() && a.fim < inicial) continue;
    a.horaInicio = MinutosCampoPontoDet(*ds, "HORAAFAST");
    a.horaFim = MinutosCampoPontoDet(*ds, "HORATERMINO");
    a.diasLicMedica = MinutosCampoPontoDet(*ds, "DIASLICMEDICA");
    // TIPOSIT is read as text, and atoi turns an empty or non-numeric one into 0, which matches
    // neither licence type.
    a.tipoSit = std::atoi(ds->FieldByName("TIPOSIT").ComoString().c_str());
    a.descricao = ds->FieldByName("DESCRSIT").ComoString();
    lidos.push_back(std::move(a));
  }
  return lidos;
}

// Reads the asked row by number, not the current record, and returns null when the row does not
// exist or part of its key is null. The pointer refers to FPeriodoGrade, so use it before asking
// for a row of another period, which replaces the contents.
const TnRuvDMControlePontoDet::TnDadosPeriodoGrade* TnRuvDMControlePontoDet::DadosDaLinha(int linha) const {
  const TnClientDataSet& ds = nClientDataSet();
  if (linha < 0 || linha >= ds.RecordCount()) return nullptr;
  auto valor = [&](const char* campo) { return ds.Valor(linha, ds.FieldByName(campo).Indice()); };
  for (const char* chave : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAFINAL", "DATA"})
    if (valor(chave).EhNulo()) return nullptr;
  const int empresa = valor("CODIGOEMPRESA").ComoInteger(), contrato = valor("CODIGOFUNCCONTR").ComoInteger();
  const TnData inicial = valor("DATAINICIAL").ComoData(), final = valor("DATAFINAL").ComoData();
  // Leaves and holidays are read again only when one of the four key values differs, so painting
  // the rows of one period costs a single reading.
  if (!FPeriodoGrade || FPeriodoGrade->empresa != empresa || FPeriodoGrade->contrato != contrato ||
      FPeriodoGrade->inicial != inicial || FPeriodoGrade->final != final) {
    FPeriodoGrade = TnDadosPeriodoGrade{empresa, contrato, inicial, final,
                                        LerAfastamentosPonto(empresa, contrato, inicial, final),
                                        payroll::FeriadosEntre(payroll::PegarTabelaFeriado(empresa, contrato, final),
                                                               inicial, final)};
  }
  return &*FPeriodoGrade;
}

std::string TnRuvDMControlePontoDet::CorDaLinha(int linha) const {
  const TnDadosPeriodoGrade* periodo = DadosDaLinha(linha);
  if (!periodo) return {};
  const TnClientDataSet& ds = nClientDataSet();
  const TnData data = ds.Valor(linha, ds.FieldByName("DATA").Indice()).ComoData();
  // Weekday 1 is Sunday and 7 is Saturday. The holiday test comes first, so a holiday on a
  // Saturday is red, not blue.
  if (periodo->feriados.count(data.Dias()) || data.DiaDaSemana() == 1) return "red";
  return data.DiaDaSemana() == 7 ? "blue" : std::string();
}

// Answers only for the mark columns, recognised by how their names begin; false leaves the cell to
// its normal text.
bool TnRuvDMControlePontoDet::TextoDaCelula(int linha, const TnField& campo, std::string& texto) {
  if (campo.Nome().rfind("ENTRADA", 0) != 0 && campo.Nome().rfind("SAIDA", 0) != 0) return false;
  const TnDadosPeriodoGrade* periodo = DadosDaLinha(linha);
  if (!periodo || periodo->afastamentos.empty()) return false;
  const TnClientDataSet& ds = nClientDataSet();
  const TnValor minutos = ds.Valor(linha, campo.Indice());
  bool trava = false;
  texto = TextoAfastamentoPonto(periodo->afastamentos, ds.Valor(linha, ds.FieldByName("DATA").Indice()).ComoData(),
                                minutos.EhNulo() ? 0 : minutos.ComoInteger(), trava);
  return !texto.empty();
}

// Takes the contract and period from the current row and the day from the caller. It reads the
// leaves from the database at each call and does not use FPeriodoGrade.
bool TnRuvDMControlePontoDet::DiaTravado(TnData data) const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("DATAINICIAL").EhNulo() || ds.FieldByName("DATAFINAL").EhNulo()) return false;
  const std::vector<TnAfastamentoPonto> afastamentos =
      LerAfastamentosPonto(ds.FieldByName("CODIGOEMPRESA").ComoInteger(), ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(),
                           ds.FieldByName("DATAINICIAL").ComoData(), ds.FieldByName("DATAFINAL").ComoData());
  bool trava = false;
  // The minute only matters to an hours leave, which never locks, so 0 serves for the whole day.
  TextoAfastamentoPonto(afastamentos, data, 0, trava);
  return trava;
}

// ---------------------------------------------------------------- checks

void TnRuvDMControlePontoDet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnData dia = ds.FieldByName("DATA").ComoData();
  // Both ends of the period are valid days. This is where the neighbouring days that
  // DataDoDiaNoPeriodo leaves alone are refused.
  if (dia.Dias() < ds.FieldByName("DATAINICIAL").ComoData().Dias() ||
      dia.Dias() > ds.FieldByName("DATAFINAL").ComoData().Dias())
    throw EnField("DATA", kMsgPontoDataForaPeriodo);
  // A day locked by a leave of days takes no marks.
  bool temMarca = false;
  for (const auto& par : kCamposPares)
    for (const char* campo : par) temMarca = temMarca || !ds.FieldByName(campo).EhNulo();
  // The leaves are looked up only when there is a mark, so a locked day can still be saved empty.
  // The error names ENTRADAUM whichever mark is filled.
  if (temMarca && DiaTravado(dia)) throw EnField("ENTRADAUM", kMsgPontoDiaAfastado);
}

}  // namespace corvane

namespace nRuvDMControlePontoDet_U {
namespace {
constexpr const char* kClasseControlePontoDet = "TnRuvDMControlePontoDet";
constexpr const char* kMetodoTotalizadorDia = "PegarTotalizadorDiaJson";

// Turns the named arguments into the typed call. The names are listed in the same pair and
// entry/exit order as TnMarcasDia, and the module instance is not needed.
std::string TotalizadorDiaCloud(fw::TnDM&, std::string_view argumentos) {
  const fw::TnArgumentosCloud a(argumentos);
  corvane::TnMarcasDia marcas;
  const char* nomes[4][2] = {{"AEntradaUm", "ASaidaUm"},
                             {"AEntradaDois", "ASaidaDois"},
                             {"AEntradaTres", "ASaidaTres"},
                             {"AEntradaQuatro", "ASaidaQuatro"}};
  for (int i = 0; i < 4; ++i) marcas[i] = {a.Inteiro(nomes[i][0]), a.Inteiro(nomes[i][1])};
  // The key arguments are looked up under two names, the prefixed one and the column's.
  return corvane::PegarTotalizadorDiaJson(a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                                          a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}),
                                          a.Data({"ADataInicial", "DATAINICIAL"}), a.Data({"ADataFinal", "DATAFINAL"}),
                                          a.Data({"ADia", "DATA"}), marcas);
}

// This one needs the instance, because the prepared period lives in it. The cast to a reference
// throws std::bad_cast if the module is of another class.
std::string TotaisPeriodoCloud(fw::TnDM& dm, std::string_view argumentos) {
  const fw::TnArgumentosCloud a(argumentos);
  return dynamic_cast<corvane::TnRuvDMControlePontoDet&>(dm).TotaisDoPeriodo(
      a.Inteiro("CODIGOEMPRESA"), a.Inteiro("CODIGOFUNCCONTR"), a.Data("DATAINICIAL"), a.Data("DATAFINAL"));
}

void RegistrarMetodos() {
  fw::RegistrarMetodoCloud(kClasseControlePontoDet, kMetodoTotalizadorDia, fw::TnEfeitoMetodo::Le, TotalizadorDiaCloud);
  fw::RegistrarMetodoCloud(kClasseControlePontoDet, corvane::kMetodoTotaisPonto, fw::TnEfeitoMetodo::Le,
                           TotaisPeriodoCloud);
}
// Also removes the cards, which RegistrarMetodos does not add: they are registered by
// DepoisConfigurar when a module is configured.
void RemoverMetodos() {
  fw::DesregistrarTotalizadoresCloud(kClasseControlePontoDet);
  fw::DesregistrarMetodoCloud(kClasseControlePontoDet, corvane::kMetodoTotaisPonto);
  fw::DesregistrarMetodoCloud(kClasseControlePontoDet, kMetodoTotalizadorDia);
}
// Ties the start and end routines to the two classes and their facts. The facts are constexpr, so
// they are ready when this object is built during static initialization.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarMetodos, .aoFinalizar = RemoverMetodos},
                                   fw::Classe<corvane::TnRuvDMControlePontoDet>(corvane::kFatosControlePontoDet),
                                   fw::Classe<corvane::TnRuvDCControlePontoDet>(corvane::kFatosConsultaControlePontoDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMControlePontoDet_U
