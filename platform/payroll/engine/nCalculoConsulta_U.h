#pragma once
// The engine's consultation of a contract's period, as the manual time clock
// asks for it: for each day 1 to 32 from the initial date, the date, the
// timetable in force, the kind of day and the situation; the day window of
// daytime work; the period's holidays; and a pay-item container the caller
// fills with references (minutes). It reads FUNCESCALA, ESCALADETALHE,
// HORARIO, HORARIOEMPRESA, AFASTAMENTO and the holiday tables on the current
// context's connection and writes nothing.
//
// The rules of a day:
// - timetable and kind: those of the contract's scale in force on the day
//   (FUNCESCALA), its ESCALADETALHE rows read as a cycle: the row of the date
//   itself, else the row of the date's distance from the first row modulo the
//   number of rows; the kind is the timetable's HORARIO.TIPOHORARIO (1 Normal
//   to 5 DSR). Without a scale the calendar gives the kind
//   (PegarDataPelaEscala: Saturday off, Sunday rest) and a working day takes
//   the company's normal timetable (the lowest HORARIOEMPRESA code of kind 1),
//   any other day none (0). A holiday of the contract's holiday table
//   (PegarTabelaFeriado, with the national one) counts as kind 3;
// - situation: 1 (Trabalhando) while no leave covers the day, else the
//   covering leave's CODIGOSIT (the latest leave that started on or before the
//   day and has not ended before it).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace payroll {

inline constexpr int kSituacaoTrabalhando = 1;
inline constexpr int kSituacaoAtestado = 20;
inline constexpr int kDiasConsulta = 32;
// The kinds of day (HORARIO.TIPOHORARIO): 1 Normal, 2 Folga, 3 Feriado, 4 Compensado, 5 DSR.
inline constexpr int kDiaNormal = 1;
// Daytime work from 05:00 to 22:00; night work from 22:00 to 05:00 (CLT art. 73 §2).
inline constexpr int kInicioDiurno = 300, kFimDiurno = 1320;

// A day or night minute pair of a kind of day, as the time clock sums it.
class TDadosSituacao {
 public:
  void Limpar() { diurnas_ = noturnas_ = 0; }
  void SetHorasDiurnas(double minutos) { diurnas_ = minutos; }
  void SetHorasNoturnas(double minutos) { noturnas_ = minutos; }
  double GetHorasDiurnas() const { return diurnas_; }
  double GetHorasNoturnas() const { return noturnas_; }
  double GetTotalHoras() const { return diurnas_ + noturnas_; }

 private:
  double diurnas_ = 0, noturnas_ = 0;
};

// One day of the period.
struct TDadosPreCalc {
  fw::TnData data;
  int codigoHorario = 0;
  int tipoDia = 1;
  int codigoSituacao = kSituacaoTrabalhando;
};

// A pay item of the consultation and its reference (minutes).
struct TnEventoConsulta {
  int codigo = 0;
  double referencia = 0;
};

struct TnFeriadoConsulta {
  int tabela = 0;
  fw::TnData data;
};

// The night extension of the day window: none (0), 1 (to the schedule's end
// or the last mark) or 2 (to a fixed minute). No column holds it: none.
struct TnExtensaoNoturna {
  int modo = 0;
  int minuto = 0;
};

// What the consultation answers: the days, the holidays and the pay items the
// caller fills (apart from the calculation's own container, TCalculoContainer).
class TnContainerConsulta {
 public:
  // The item of the code; with `criar`, added with reference 0 when absent;
  // nullptr when absent and not created.
  TnEventoConsulta* EncontrarEvento(int codigo, bool criar);
  const TnEventoConsulta* EncontrarEvento(int codigo) const;
  // Empties the item list.
  void LimparEventos();
  const std::vector<TDadosPreCalc>& Dias() const { return dias_; }
  // Day 1 to 32; an empty day beyond the range.
  const TDadosPreCalc& GetDados(int dia) const;
  const std::vector<TnFeriadoConsulta>& Feriados() const { return feriados_; }
  bool EhFeriado(fw::TnData data) const;

 private:
  friend class TCalculoConsulta;
  std::map<int, TnEventoConsulta> eventos_;
  std::vector<TDadosPreCalc> dias_;
  std::vector<TnFeriadoConsulta> feriados_;
  TDadosPreCalc vazio_;
};

struct TnPedidoConsulta {
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  fw::TnData dataInicial, dataFinal, competencia;
  int codigoPerCalc = 0;
  bool somenteConsulta = true;
};

// The request of a period: the competence is the final date's month, no
// calculation period (0).
TnPedidoConsulta PedidoConsulta(int codigoEmpresa, int codigoFuncContr, fw::TnData dataInicial, fw::TnData dataFinal,
                                int codigoPerCalc = 0);

class TCalculoConsulta {
 public:
  TnPedidoConsulta& Pedido() { return pedido_; }
  const TnPedidoConsulta& Pedido() const { return pedido_; }
  // Reads the period's days and holidays.
  void Executar();
  TnContainerConsulta& Container() { return container_; }
  const TnContainerConsulta& Container() const { return container_; }
  int InicioDiurno() const { return kInicioDiurno; }
  int FimDiurno() const { return kFimDiurno; }
  const TnExtensaoNoturna& ExtensaoNoturna() const { return extensao_; }
  void DefinirExtensaoNoturna(TnExtensaoNoturna extensao) { extensao_ = extensao; }

 private:
  TnPedidoConsulta pedido_;
  TnContainerConsulta container_;
  TnExtensaoNoturna extensao_;
};

}  // namespace payroll
