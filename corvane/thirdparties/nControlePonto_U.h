#pragma once
// The manual time clock's computation of a contract's period: every day's
// marks (CONTROLEPONTODET) against the timetable the engine's consultation
// gives the day (HORARIO, HORARIODETALHE), turned into overtime and absence
// minutes, day and night, per kind of day, and added as references to the
// pay items the company's time-clock relationship (PONTORELAC) names for each
// kind of day (99: absences). The tolerances and the compensation switch are
// the company's (CFGEMPRESARUV.PONTOTOLERAN, PONTOTOLERANDIA, PONTOCONTROLE).
// It reads on the current context's connection and writes nothing.
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "corvane/thirdparties/nRuvDMPontoRelac_U.h"
#include "platform/payroll/engine/nCalculoConsulta_U.h"

namespace corvane {

inline constexpr const char* kMsgPontoSemRelacao =
    "Para utilização desta ROTINA é necessário ter a Configuração de Horários parametrizada, sendo assim acesse a "
    "rotina Cálculo \\ Digitação de Ponto \\ Configuração de Horários";
inline constexpr const char* kMsgPontoSemPreparacao = "Processo de preparação não foi executado";

// Entry and exit pairs in minutes (an exit read on the next day is + 1440).
using TnArrayDadosHorarios = std::vector<std::pair<int, int>>;

// The four mark pairs of a day's row as stored (an empty mark reads as 0).
using TnMarcasDia = std::array<std::pair<int, int>, 4>;

// One relationship row of the company.
struct TnLinhaRelacao {
  int tipoHorario = 0;
  int eventoDiurno1 = 0, eventoNoturno1 = 0, eventoDiurno2 = 0, eventoNoturno2 = 0;
  int limite = 0;
};

// The schedule a day is compared with: its rows (entry, exit as stored) and,
// when one row is worked with a break, the row cut at the break.
class THorarioVirtual {
 public:
  THorarioVirtual(const TnArrayDadosHorarios& dadosPonto, const TnArrayDadosHorarios& horario)
      : FDadosPonto(dadosPonto), FcurHorario(horario) {}
  void Executar();
  TnArrayDadosHorarios FHorarioVirtual;

 private:
  const TnArrayDadosHorarios& FDadosPonto;
  const TnArrayDadosHorarios& FcurHorario;
};

// The mark pairs of a row: exits before their entry on the next day, pairs
// whose entry equals their exit left out.
TnArrayDadosHorarios ParesDoDia(const std::optional<TnMarcasDia>& marcas);

class TControlePonto {
 public:
  int CodigoEmpresa = 0, CodigoFuncContr = 0, CodigoPerCalc = 0;
  fw::TnData DataInicial, DataFinal;

  // The company, contract and dates of the request, with no calculation period.
  void DefinirPeriodo(int codigoEmpresa, int codigoFuncContr, fw::TnData dataInicial, fw::TnData dataFinal);
  bool DoPeriodo(int codigoEmpresa, int codigoFuncContr, fw::TnData dataInicial, fw::TnData dataFinal) const;
  void Executar();
  void ExecutarPreparado();
  // Reads the relationship rows and the company's tolerances ("Para
  // utilização desta ROTINA ..." without rows) and asks the engine for the period.
  void Preparar();
  // Every day of the period into the pay items, from empty items.
  void Calcular();
  // The item's reference in whole minutes; the item is created when absent.
  int PegarReferEvento(int codigoEvento);
  static int PegarTempoEntreHoras(int inicio, int fim);

  bool Preparado() const { return FPreparado; }
  payroll::TCalculoConsulta& CalculoConsulta() { return FCalculoConsulta; }

  // The computation's settings and inputs, as Preparar and Calcular read them
  // (also set directly to compute days without the database).
  void DefinirConfiguracao(int tolerancia, int toleranciaDia, bool compensado,
                           std::vector<TnLinhaRelacao> relacao);
  void DefinirDia(const payroll::TDadosPreCalc& dia, std::optional<TnMarcasDia> marcas, TnArrayDadosHorarios horario);
  // One day: the six accumulators from the day set by DefinirDia.
  void CalcularDia(bool semTolerancia = false);
  // The day's accumulators into the relationship rows' items.
  void AcumularDia();
  void LancarSituacao(const payroll::TDadosSituacao& situacao, const TnLinhaRelacao& linha);

  const payroll::TDadosSituacao& Normal() const { return FNormal; }
  const payroll::TDadosSituacao& Folga() const { return FFolga; }
  const payroll::TDadosSituacao& Feriado() const { return FFeriado; }
  const payroll::TDadosSituacao& Compensado() const { return FCompensado; }
  const payroll::TDadosSituacao& DSR() const { return FDSR; }
  const payroll::TDadosSituacao& Faltas() const { return FFaltas; }
  bool PrimeiraExtraDiurna() const { return FPrimeiraExtraDiurna; }

 private:
  payroll::TDadosSituacao& Alvo();
  void AdicionarMinutos(payroll::TDadosSituacao& alvo, double minutos, bool diurno);
  void AdicionarDiferenca(payroll::TDadosSituacao& alvo, double marca, double previsto, double sinal);
  void AdicionarPartes(payroll::TDadosSituacao& alvo, std::initializer_list<std::pair<double, bool>> partes);
  // False when the pair restarted the day.
  bool ProcessarPar(const std::pair<int, int>& par, const TnArrayDadosHorarios& virtual_, double& somaDia,
                    bool semTolerancia);
  void FaltasDoHorarioNaoTocado(const TnArrayDadosHorarios& pares);
  void LancarParte(double minutos, int evento1, int evento2, int limite, bool& segundoNivel);

  bool FPreparado = false;
  payroll::TDadosSituacao FNormal, FFolga, FFeriado, FCompensado, FDSR, FFaltas;
  int FTolerancia = 0, FToleranciaDia = 0;
  bool FControleCompensado = false;
  bool FPrimeiraExtraDiurna = false;
  std::vector<TnLinhaRelacao> FRelacao;
  payroll::TCalculoConsulta FCalculoConsulta;
  // The day being computed.
  payroll::TDadosPreCalc FDia;
  std::optional<TnMarcasDia> FMarcas;
  TnArrayDadosHorarios FHorario;
  int FInicioJanela = payroll::kInicioDiurno, FFimJanela = payroll::kFimDiurno;
  // The period's rows by date (TnData::Dias()).
  std::map<std::int32_t, TnMarcasDia> FMarcasPeriodo;
};

}  // namespace corvane
