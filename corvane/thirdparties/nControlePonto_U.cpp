/*
 * Turns stored clock marks into minutes per pay item in two stages. Preparar loads the tolerances
 * and relationship rows and runs the engine's consultation. Calcular then empties the items and,
 * day by day, sets the inputs with DefinirDia, fills six accumulators in CalcularDia and adds them
 * to the items in AcumularDia. On a normal day the mark pairs are compared with a virtual schedule
 * and the differences split into day and night minutes; on other kinds of day the whole marked
 * time counts as worked. The accumulators and the day window are shared members, so AcumularDia
 * must run before the next CalcularDia, which overwrites them.
 */
#include "nControlePonto_U.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using payroll::TDadosSituacao;

namespace {
constexpr int kMinutosDiaPonto = 1440;

// Both ends included; false when the lower bound exceeds the upper one.
bool EntrePonto(double x, double de, double ate) { return de <= ate && de <= x && x <= ate; }

// The third test catches a pair that encloses the interval: for marks 400 to 800 and an interval
// 480 to 720, neither mark lies inside, but 480 lies between the marks. Touching at a single
// minute is enough.
bool ParTocaIntervaloPonto(const std::pair<int, int>& par, int de, int ate) {
  return EntrePonto(par.first, de, ate) || EntrePonto(par.second, de, ate) || EntrePonto(de, par.first, par.second);
}

// The minutes of [de, ate] inside the day window [a, b].
int MinutosDiurnosPonto(int de, int ate, int a, int b) { return std::max(0, std::min(ate, b) - std::max(de, a)); }

// A null column reads as 0, so a missing mark looks the same as midnight; later code relies on
// this when it drops pairs of 0 and 0.
int NumeroCampoPonto(const fw::TnClientDataSet& ds, const char* campo) {
  const auto& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInteger();
}
}  // namespace

// ---------------------------------------------------------------- the day's pairs and schedule

TnArrayDadosHorarios ParesDoDia(const std::optional<TnMarcasDia>& marcas) {
  TnArrayDadosHorarios pares;
  if (!marcas) return pares;
  // The pair is copied, so moving the exit to the next day leaves the stored marks alone: 1320 to
  // 300 becomes 1320 to 1740.
  for (auto [entrada, saida] : *marcas) {
    if (saida < entrada) saida += kMinutosDiaPonto;
    if (entrada != saida) pares.emplace_back(entrada, saida);
  }
  return pares;
}

void THorarioVirtual::Executar() {
  FHorarioVirtual.clear();
  if (FcurHorario.empty()) return;
  for (const auto& linha : FcurHorario) FHorarioVirtual.push_back(linha);
  // Only a single-row timetable is cut or extended; with several rows the breaks are already in
  // the rows, and the copy stands as it is.
  if (FcurHorario.size() != 1) return;
  const auto [he, hs] = FcurHorario.front();
  for (std::size_t i = 0; i < FDadosPonto.size(); ++i) {
    const auto& par = FDadosPonto[i];
    if (!ParTocaIntervaloPonto(par, he, hs)) {
      // A zero-length interval at the pair's own entry makes ProcessarPar find no entry difference
      // and take the whole length as a late exit. Marks 1200 to 1260 outside the row give 1200 to
      // 1200, hence 60 minutes of overtime.
      FHorarioVirtual.emplace_back(par.first, par.first);
    } else if (i + 1 < FDadosPonto.size() && ParTocaIntervaloPonto(FDadosPonto[i + 1], he, hs)) {
      // Two consecutive pairs inside the row mean a break. Row 480 to 1080 with marks 480 to 720
      // and 780 to 1080 becomes 480 to 720 and 721 to 1080, so each pair meets its own interval.
      FHorarioVirtual.back().second = par.second;
      FHorarioVirtual.emplace_back(par.second + 1, hs);
    }
  }
}

// ---------------------------------------------------------------- preparation

void TControlePonto::DefinirConfiguracao(int tolerancia, int toleranciaDia, bool compensado,
                                         std::vector<TnLinhaRelacao> relacao) {
  // FPreparado is not set here, so Calcular still refuses to run after this call alone; days set
  // directly go through DefinirDia, CalcularDia and AcumularDia.
  FTolerancia = tolerancia;
  FToleranciaDia = toleranciaDia;
  FControleCompensado = compensado;
  FRelacao = std::move(relacao);
}

void TControlePonto::Preparar() {
  FCalculoConsulta.Pedido() = payroll::PedidoConsulta(CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, CodigoPerCalc);
  // A read: no transaction is started or committed around it, so a caller's
  // pending work is left as it is.
  auto ds = fw::ExecutarSQL(
      "SELECT R.TIPOHORARIO, R.EVENTODIURNO1, R.EVENTONOTURNO1, R.EVENTODIURNO2, R.EVENTONOTURNO2, R.LIMITE, "
      "C.PONTOTOLERAN, C.PONTOTOLERANDIA, C.PONTOCONTROLE FROM PONTORELAC R "
      "JOIN CFGEMPRESARUV C ON C.CODIGOEMPRESA = R.CODIGOEMPRESA WHERE R.CODIGOEMPRESA = :E",
      {{"E", CodigoEmpresa}});
  if (ds->IsEmpty()) throw std::runtime_error(kMsgPontoSemRelacao);
  std::vector<TnLinhaRelacao> relacao;
  ds->First();
  // The company's settings repeat on every joined row, so they are taken from the first one,
  // before the loop moves the cursor. A null switch means no compensation.
  const bool compensado = !ds->FieldByName("PONTOCONTROLE").EhNulo() && ds->FieldByName("PONTOCONTROLE").ComoInteger() == 1;
  const int tolerancia = NumeroCampoPonto(*ds, "PONTOTOLERAN"), toleranciaDia = NumeroCampoPonto(*ds, "PONTOTOLERANDIA");
  for (; !ds->Eof(); ds->Next())
    relacao.push_back({NumeroCampoPonto(*ds, "TIPOHORARIO"), NumeroCampoPonto(*ds, "EVENTODIURNO1"),
                       NumeroCampoPonto(*ds, "EVENTONOTURNO1"), NumeroCampoPonto(*ds, "EVENTODIURNO2"),
                       NumeroCampoPonto(*ds, "EVENTONOTURNO2"), NumeroCampoPonto(*ds, "LIMITE")});
  DefinirConfiguracao(tolerancia, toleranciaDia, compensado, std::move(relacao));
  FCalculoConsulta.Executar();
  // Set last, so that a first preparation that throws leaves Calcular refusing to run.
  FPreparado = true;
}

void TControlePonto::DefinirPeriodo(int codigoEmpresa, int codigoFuncContr, fw::TnData dataInicial,
                                    fw::TnData dataFinal) {
  CodigoEmpresa = codigoEmpresa;
  CodigoFuncContr = codigoFuncContr;
  DataInicial = dataInicial;
  DataFinal = dataFinal;
  // Zeroed so that a calculation period from an earlier request does not reach the engine.
  // FPreparado is not changed here: new dates reach the engine through Preparar or Executar.
  CodigoPerCalc = 0;
}

bool TControlePonto::DoPeriodo(int codigoEmpresa, int codigoFuncContr, fw::TnData dataInicial,
                               fw::TnData dataFinal) const {
  // CodigoPerCalc takes no part in the comparison, nor does it matter whether Preparar has run.
  return CodigoEmpresa == codigoEmpresa && CodigoFuncContr == codigoFuncContr && DataInicial == dataInicial &&
         DataFinal == dataFinal;
}

void TControlePonto::Executar() {
  Preparar();
  Calcular();
}

void TControlePonto::ExecutarPreparado() {
  // Reuses the settings and the engine's consultation from an earlier Preparar; Calcular still
  // reads the marks and timetables again.
  if (!FPreparado) Preparar();
  Calcular();
}

// ---------------------------------------------------------------- the period

namespace {
TnArrayDadosHorarios LerLinhasHorarioPonto(int codigoHorario) {
  TnArrayDadosHorarios linhas;
  // The left join gives a timetable without detail rows one row of nulls, read as a 0 to 0 pair,
  // while an unknown code gives an empty list. The order matters because CalcularDia takes the
  // last row's exit as the end of the schedule.
  auto ds = fw::ExecutarSQL(
      "SELECT DISTINCT D.SEQ, D.HORAENTRADA, D.HORASAIDA FROM HORARIO H "
      "LEFT JOIN HORARIODETALHE D ON D.CODIGOHORARIO = H.CODIGOHORARIO WHERE H.CODIGOHORARIO = :H "
      "ORDER BY D.SEQ, D.HORAENTRADA",
      {{"H", codigoHorario}});
  for (ds->First(); !ds->Eof(); ds->Next())
    linhas.emplace_back(NumeroCampoPonto(*ds, "HORAENTRADA"), NumeroCampoPonto(*ds, "HORASAIDA"));
  return linhas;
}

// Entries sit at even positions and exits at odd ones, so pair i is read from 2 * i and 2 * i + 1.
constexpr const char* kCamposMarcasPonto[8] = {"ENTRADAUM",  "SAIDAUM",  "ENTRADADOIS",   "SAIDADOIS",
                                          "ENTRADATRES", "SAIDATRES", "ENTRADAQUATRO", "SAIDAQUATRO"};
}  // namespace

void TControlePonto::Calcular() {
  if (!FPreparado) throw std::runtime_error(kMsgPontoSemPreparacao);
  // The references are added to, never assigned, so without emptying the items a second run would
  // count the period twice.
  FCalculoConsulta.Container().LimparEventos();
  FMarcasPeriodo.clear();
  // Marks are matched on the exact start and end dates they were stored under, not on a range of
  // days.
  auto ds = fw::ExecutarSQL(
      "SELECT DATA, ENTRADAUM, SAIDAUM, ENTRADADOIS, SAIDADOIS, ENTRADATRES, SAIDATRES, ENTRADAQUATRO, SAIDAQUATRO "
      "FROM CONTROLEPONTODET WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :I "
      "AND DATAFINAL = :F ORDER BY DATA",
      {{"E", CodigoEmpresa}, {"C", CodigoFuncContr}, {"I", DataInicial}, {"F", DataFinal}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnMarcasDia marcas;
    for (int i = 0; i < 4; ++i)
      marcas[i] = {NumeroCampoPonto(*ds, kCamposMarcasPonto[2 * i]), NumeroCampoPonto(*ds, kCamposMarcasPonto[2 * i + 1])};
    FMarcasPeriodo[ds->FieldByName("DATA").ComoData().Dias()] = marcas;
  }
  for (int dia = 1; dia <= payroll::kDiasConsulta; ++dia) {
    const payroll::TDadosPreCalc& dados = FCalculoConsulta.Container().GetDados(dia);
    // The days after the period's end are not the period's: nothing is due on them.
    if (dados.data > DataFinal) break;
    auto it = FMarcasPeriodo.find(dados.data.Dias());
    // A date without a row is passed as no marks; on a normal day the untouched schedule can then
    // become absence.
    DefinirDia(dados, it == FMarcasPeriodo.end() ? std::nullopt : std::optional<TnMarcasDia>(it->second),
               LerLinhasHorarioPonto(dados.codigoHorario));
    CalcularDia();
    AcumularDia();
  }
}

void TControlePonto::DefinirDia(const payroll::TDadosPreCalc& dia, std::optional<TnMarcasDia> marcas,
                                TnArrayDadosHorarios horario) {
  FDia = dia;
  FMarcas = std::move(marcas);
  FHorario = std::move(horario);
}

// ---------------------------------------------------------------- one day

TDadosSituacao& TControlePonto::Alvo() {
  // The kind of day counts only while the contract is in the working situation; in any other, the
  // minutes go to the normal accumulator even on a holiday.
  if (FDia.codigoSituacao != payroll::kSituacaoTrabalhando) return FNormal;
  switch (FDia.tipoDia) {
    case 2: return FFolga;
    case 3: return FFeriado;
    case 4: return FCompensado;
    case 5: return FDSR;
    default: return FNormal;
  }
}

void TControlePonto::CalcularDia(bool semTolerancia) {
  // All six are emptied first because ProcessarPar may call this method again for the same day,
  // and the second pass must not add to the first.
  for (TDadosSituacao* s : {&FNormal, &FFolga, &FFeriado, &FCompensado, &FDSR, &FFaltas}) s->Limpar();
  const TnArrayDadosHorarios pares = ParesDoDia(FMarcas);
  const int a0 = FCalculoConsulta.InicioDiurno(), b0 = FCalculoConsulta.FimDiurno();
  FInicioJanela = a0;
  FFimJanela = b0;
  const int ultimaSaida = FHorario.empty() ? 0 : FHorario.back().second;
  const payroll::TnExtensaoNoturna& extensao = FCalculoConsulta.ExtensaoNoturna();
  // Applies when the last of at least two pairs begins outside the day window. Mode 1 moves the
  // window's start to the later of the last scheduled exit and the last marked exit, mode 2 to a
  // fixed minute. If the start passes the window's end, EntrePonto finds no minute inside it.
  if (pares.size() >= 2 && !EntrePonto(pares.back().first, a0, b0)) {
    if (extensao.modo == 1) {
      FInicioJanela = ultimaSaida;
      if (pares.back().second > FInicioJanela) FInicioJanela = pares.back().second;
    } else if (extensao.modo == 2) {
      FInicioJanela = extensao.minuto;
    }
  }
  // Records whether the schedule ends in daytime; LancarSituacao uses it to choose which minutes
  // take up the limit first.
  FPrimeiraExtraDiurna = EntrePonto(ultimaSaida, FInicioJanela, FFimJanela);
  TDadosSituacao& alvo = Alvo();
  // Other kinds of day ignore the schedule and the tolerances, and split by the engine's own
  // window rather than the moved one. With a window of 300 to 1320, marks 1200 to 1380 give 120
  // day and 60 night minutes.
  if (FDia.tipoDia != payroll::kDiaNormal) {
    if (!FMarcas) return;
    int diurnas = 0, noturnas = 0;
    for (auto [entrada, saida] : *FMarcas) {
      if (entrada > saida) saida += kMinutosDiaPonto;
      if (entrada + saida == 0) continue;
      const int dia = MinutosDiurnosPonto(entrada, saida, a0, b0);
      diurnas += dia;
      noturnas += saida - entrada - dia;
    }
    AdicionarMinutos(alvo, diurnas, true);
    AdicionarMinutos(alvo, noturnas, false);
    return;
  }
  // The object keeps references to pares and FHorario, so both must outlive it and stay unchanged
  // while it runs.
  THorarioVirtual horarioVirtual(pares, FHorario);
  horarioVirtual.Executar();
  double somaDia = 0;
  // False means a nested CalcularDia has already finished the whole day, absences included; going
  // on would count pairs and absences twice.
  for (const auto& par : pares)
    if (!ProcessarPar(par, horarioVirtual.FHorarioVirtual, somaDia, semTolerancia)) return;
  if (FDia.codigoSituacao == payroll::kSituacaoTrabalhando || FDia.codigoSituacao == payroll::kSituacaoAtestado)
    FaltasDoHorarioNaoTocado(pares);
}

// Takes each scheduled row that no pair touches as absence for its full length: 480 to 720 without
// marks gives 240 minutes. The minutes go straight into FFaltas, so the compensation in
// AdicionarMinutos is not run for them.
void TControlePonto::FaltasDoHorarioNaoTocado(const TnArrayDadosHorarios& pares) {
  const int a0 = FCalculoConsulta.InicioDiurno(), b0 = FCalculoConsulta.FimDiurno();
  for (auto [he, hs] : FHorario) {
    if (he > hs) hs += kMinutosDiaPonto;
    const bool tocado =
        std::any_of(pares.begin(), pares.end(), [&](const auto& p) { return p.first <= hs && p.second >= he; });
    // A 0 to 0 row stands for a timetable without details and is no scheduled time.
    if (tocado || he + hs == 0) continue;
    const int dia = MinutosDiurnosPonto(he, hs, a0, b0);
    FFaltas.SetHorasDiurnas(FFaltas.GetHorasDiurnas() + dia);
    FFaltas.SetHorasNoturnas(FFaltas.GetHorasNoturnas() + (hs - he - dia));
  }
}

void TControlePonto::AdicionarPartes(TDadosSituacao& alvo, std::initializer_list<std::pair<double, bool>> partes) {
  for (const auto& [minutos, diurno] : partes) AdicionarMinutos(alvo, minutos, diurno);
}

// Finds the first virtual interval the pair touches and compares entry and exit with it; a pair
// that touches none is handled as time outside the schedule. somaDia carries the signed
// differences from one pair to the next.
bool TControlePonto::ProcessarPar(const std::pair<int, int>& par, const TnArrayDadosHorarios& horarioVirtual,
                                  double& somaDia, bool semTolerancia) {
  const double e = par.first, s = par.second, a = FInicioJanela, b = FFimJanela;
  double ve = 0, vs = 0;
  for (const auto& intervalo : horarioVirtual)
    if (ParTocaIntervaloPonto(par, intervalo.first, intervalo.second)) {
      ve = intervalo.first;
      vs = intervalo.second;
      break;
    }
  TDadosSituacao& alvo = Alvo();
  // Once the day's sum passes FToleranciaDia, the day is computed again with every scheduled
  // difference counted, including small ones already dropped. With tolerances of 5 and 10, late
  // exits of 4, 4 and 4 reach 12 and restart the day. The second pass has semTolerancia set, so it
  // cannot restart again.
  auto reinicia = [&](double d) {
    somaDia += d;
    if (std::abs(somaDia) > FToleranciaDia && !semTolerancia) {
      CalcularDia(true);
      return true;
    }
    return false;
  };
  if (vs >= e && s >= ve) {
    // The entry's difference is the scheduled entry's less the mark (early:
    // overtime), the exit's the mark less the scheduled exit (late: overtime).
    for (const auto& [marca, previsto, sinal] : {std::tuple{e, ve, -1.0}, std::tuple{s, vs, 1.0}}) {
      const double d = marca - previsto;
      if (reinicia(d)) return false;
      // A difference equal to the tolerance is dropped; one above it counts in full, not just the
      // excess. With a tolerance of 5, 5 late minutes give nothing and 6 give 6.
      if (std::abs(d) > FTolerancia || semTolerancia) AdicionarDiferenca(alvo, marca, previsto, sinal);
    }
    return true;
  }
  // A working day whose timetable has no rows: every pair is outside the schedule.
  const bool antes = horarioVirtual.empty() || horarioVirtual.front().first > s;
  const bool depois = !horarioVirtual.empty() && e > horarioVirtual.back().first;
  // Single-row timetables give outside pairs a zero-length interval of their own, so this branch
  // mainly serves timetables with several rows or none.
  if (ve == 0 && vs == 0 && (antes || depois)) {
    const double d = s - e;
    // This tolerance holds in both passes, and time outside the schedule does not enter somaDia.
    if (std::abs(d) <= FTolerancia) return true;
    // The pair crosses the window's start, so the night part comes first: with a start of 300,
    // marks 240 to 420 give 60 night and 120 day minutes. The next case mirrors it at the window's
    // end.
    if (EntrePonto(a, e, s)) {
      const double c = std::max(e, a);
      AdicionarPartes(alvo, {{c - e, false}, {s - c, true}});
    } else if (EntrePonto(b, e, s)) {
      const double c = std::max(e, b);
      AdicionarPartes(alvo, {{c - e, true}, {s - c, false}});
    } else {
      AdicionarMinutos(alvo, d, EntrePonto(antes ? e : s, a, b));
    }
  }
  return true;
}

// The difference between a mark and its scheduled time, split where the day
// window's start (a) or end (b) falls between them: the part on the window's
// side as day minutes, the other as night minutes.
void TControlePonto::AdicionarDiferenca(TDadosSituacao& alvo, double marca, double previsto, double sinal) {
  // Both parts carry the same sign and add up to the whole difference. With the window starting at
  // 300, an entry due at 330 and marked at 270 gives 30 night and 30 day minutes of overtime; due
  // at 270 and marked at 330, it gives the same split as absence. When neither edge falls between
  // the two times, the scheduled time decides the side.
  const double a = FInicioJanela, b = FFimJanela;
  auto partes = [&](double c, bool primeiraDiurna) {
    AdicionarPartes(alvo, {{sinal * (marca - c), primeiraDiurna}, {sinal * (c - previsto), !primeiraDiurna}});
  };
  if (EntrePonto(a, marca, previsto))
    partes(std::min(a, previsto), false);
  else if (EntrePonto(a, previsto, marca))
    partes(std::max(previsto, a), true);
  else if (EntrePonto(b, marca, previsto))
    partes(std::min(b, previsto), true);
  else if (EntrePonto(b, previsto, marca))
    partes(std::max(previsto, b), false);
  else
    AdicionarMinutos(alvo, sinal * (marca - previsto), EntrePonto(previsto, a, b));
}

// The sign chooses the accumulator: positive minutes go to alvo, negative ones to FFaltas as a
// positive amount.
void TControlePonto::AdicionarMinutos(TDadosSituacao& alvo, double minutos, bool diurno) {
  TDadosSituacao& destino = minutos > 0 ? alvo : FFaltas;
  const double valor = std::abs(minutos);
  if (diurno)
    destino.SetHorasDiurnas(destino.GetHorasDiurnas() + valor);
  else
    destino.SetHorasNoturnas(destino.GetHorasNoturnas() + valor);
  if (!FControleCompensado) return;
  // Compensation runs after every addition and cancels the smaller total against the larger, so at
  // most one of the two keeps minutes. Equal totals leave both at zero.
  if (FFaltas.GetTotalHoras() > alvo.GetTotalHoras()) {
    // Absence is reduced at night first, and a shortfall is carried to the day: 20 night and 40
    // day minutes against 30 of overtime give -10, then 0 night and 30 day. This must come before
    // alvo is emptied, as it reads its total.
    FFaltas.SetHorasNoturnas(FFaltas.GetHorasNoturnas() - alvo.GetTotalHoras());
    alvo.Limpar();
    if (FFaltas.GetHorasNoturnas() < 0) {
      FFaltas.SetHorasDiurnas(FFaltas.GetHorasDiurnas() + FFaltas.GetHorasNoturnas());
      FFaltas.SetHorasNoturnas(0);
    }
  } else {
    // Overtime is reduced in the opposite order, day first: 20 day and 50 night minutes less 30 of
    // absence give -10, then 0 day and 40 night.
    alvo.SetHorasDiurnas(alvo.GetHorasDiurnas() - FFaltas.GetTotalHoras());
    FFaltas.Limpar();
    if (alvo.GetHorasDiurnas() < 0) {
      alvo.SetHorasNoturnas(alvo.GetHorasNoturnas() + alvo.GetHorasDiurnas());
      alvo.SetHorasDiurnas(0);
    }
  }
}

// ---------------------------------------------------------------- into the pay items

void TControlePonto::AcumularDia() {
  // Several rows may name the same kind of day, and each adds the minutes to its own items; a row
  // of an unknown kind is skipped.
  for (const TnLinhaRelacao& linha : FRelacao) {
    const TDadosSituacao* situacao = nullptr;
    switch (linha.tipoHorario) {
      case 1: situacao = &FNormal; break;
      case 2: situacao = &FFolga; break;
      case 3: situacao = &FFeriado; break;
      case 4: situacao = &FCompensado; break;
      case 5: situacao = &FDSR; break;
      case kTipoHorarioFaltas: situacao = &FFaltas; break;
      default: continue;
    }
    LancarSituacao(*situacao, linha);
  }
}

// Splits minutes between the first and second level items. With a limit of 120, a part of 150 puts
// 120 on evento1 and 30 on evento2, and sets segundoNivel so that the next part goes wholly to
// evento2. A limit of 0 keeps everything on evento1.
void TControlePonto::LancarParte(double minutos, int evento1, int evento2, int limite, bool& segundoNivel) {
  payroll::TnContainerConsulta& container = FCalculoConsulta.Container();
  auto somar = [&](int evento, double valor) {
    // An event code of 0, as a null column reads, drops its minutes instead of creating an item
    // for it.
    if (valor <= 0 || evento <= 0) return;
    container.EncontrarEvento(evento, true)->referencia += valor;
  };
  if (limite > 0 && (minutos > limite || segundoNivel)) {
    if (segundoNivel) {
      somar(evento2, minutos);
    } else {
      somar(evento2, minutos - limite);
      somar(evento1, limite);
    }
    segundoNivel = true;
  } else {
    somar(evento1, minutos);
  }
}

void TControlePonto::LancarSituacao(const TDadosSituacao& situacao, const TnLinhaRelacao& linha) {
  bool segundoNivel = false;
  const double d = situacao.GetHorasDiurnas(), n = situacao.GetHorasNoturnas();
  // The order decides which minutes are pushed to the second level, since the first part posted
  // can use up the limit for the other. segundoNivel is local, so each day and row starts again at
  // the first level.
  if (FPrimeiraExtraDiurna) {
    LancarParte(d, linha.eventoDiurno1, linha.eventoDiurno2, linha.limite, segundoNivel);
    LancarParte(n, linha.eventoNoturno1, linha.eventoNoturno2, linha.limite, segundoNivel);
  } else {
    LancarParte(n, linha.eventoNoturno1, linha.eventoNoturno2, linha.limite, segundoNivel);
    LancarParte(d, linha.eventoDiurno1, linha.eventoDiurno2, linha.limite, segundoNivel);
  }
}

int TControlePonto::PegarReferEvento(int codigoEvento) {
  // Looking up a missing item adds it to the container, so this read can change the item list.
  // Halves round away from zero.
  return static_cast<int>(std::lround(FCalculoConsulta.Container().EncontrarEvento(codigoEvento, true)->referencia));
}

int TControlePonto::PegarTempoEntreHoras(int inicio, int fim) {
  // An end before the start is on the next day: 1320 to 360 gives 480 minutes. Equal times give 0,
  // not a full day.
  return (fim < inicio ? fim + kMinutosDiaPonto : fim) - inicio;
}

}  // namespace corvane
