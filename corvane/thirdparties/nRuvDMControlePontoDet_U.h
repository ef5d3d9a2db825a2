#pragma once
// The daily marks of a time-clock period (CONTROLEPONTODET): up to four
// entry/exit pairs of a day and its normal, overtime and absence minutes,
// each shown as h:mm. A detail of the period (TnRuvDMPontoHora) on its key.
// A day typed in the day column is placed in the period by its day of the
// month; a day outside the period is refused; the pairs beyond the
// period's number of pairs are off. A mark typed recomputes the row's
// totals against the day's timetable; the totals cards under the grid show
// the period's overtime and absence minutes per pay item of the company's
// time-clock relationship (TControlePonto).
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/thirdparties/nControlePonto_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nTextosGrade_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kMsgPontoDataForaPeriodo =
    "A data do horário está fora dos limites estabelecidos nos parâmetros Data Inicial e Final.";

// The date of the period with the typed date's day of the month: in the
// initial date's month when the day is after the final date's day, else in
// the final date's month. The day before the period and the day after it
// stay as typed (they are refused on saving), and so does a day the chosen
// month lacks.
fw::TnData DataDoDiaNoPeriodo(fw::TnData digitada, fw::TnData inicial, fw::TnData final);

// The totals cards of the company's relationship rows (PONTORELAC with the
// items' EVENTO.VALORCALCULO): "Horas Faltas" and "Horas Faltas Not." for
// the absence row 99, "Hrs Extra 50%", "Hrs Extra Not 20%" and, with a
// LIMITE, "Hrs Ex Limite 100%" and "Hrs Ex Not Limite 20%" for the others;
// one card per pay item (member "E" + its code), "0:00" at first.
fw::TnTotalizadoresCloud CartoesTotaisPonto(int codigoEmpresa);
inline constexpr const char* kMetodoTotaisPonto = "TotaisPeriodoPonto";

// The day's totals as the web host asks for them by name: {"ACodigoEmpresa",
// "ACodigoFuncContr", "ADataInicial", "ADataFinal", "ADia", "AEntradaUm" ...
// "ASaidaQuatro"} -> {"HORANORMAL":470,"HORAEXTRA":30,"HORAFALTA":10}.
std::string PegarTotalizadorDiaJson(int codigoEmpresa, int codigoFuncContr, fw::TnData dataInicial,
                                    fw::TnData dataFinal, fw::TnData dia, const TnMarcasDia& marcas);

inline constexpr const char* kPerguntaPreenchimentoPonto = "Efetuar o preenchimento do horário automaticamente?";

// A day of the automatic filling: a working day that is no holiday takes the
// first four periods of its timetable as its pairs (an exit at midnight as
// 1440) and their length as its normal minutes; any other day no marks and 0.
struct TnDiaPreenchido {
  fw::TnData data;
  TnMarcasDia marcas{};
  int pares = 0;
  int horaNormal = 0;
};
std::vector<TnDiaPreenchido> DiasPreenchidosPonto(const payroll::TnContainerConsulta& consulta, fw::TnData inicial,
                                                  fw::TnData final);
// After a period is saved without daily rows: asks kPerguntaPreenchimentoPonto
// and, on "Sim", writes one row per day of the period on the context's
// connection. The rows written (0 on "Não" or with rows already there).
int OferecerPreenchimentoPonto(int codigoEmpresa, int codigoFuncContr, fw::TnData inicial, fw::TnData final);

// A leave of the contract as the mark cells read it (AFASTAMENTO with its
// SITUACAO): its end is DATAPREVTERMINO when ENVIARDATATERMINOESOCIAL is 2.
struct TnAfastamentoPonto {
  fw::TnData inicio, fim;
  int horaInicio = 0, horaFim = 0;  // an hours leave's minutes; an empty end is 23:59
  int tipoSit = 0;
  int diasLicMedica = 0;
  std::string descricao;  // DESCRSIT
};
// The leave text of a mark cell of minutes `minutos` on `data` ("" none); an
// hours leave (type 3 Auxílio Doença or 10 Licença Médica starting and ending
// that day) only within its hours, with the type's description (10's within
// the first DIASLICMEDICA days); a leave of days its description, and then
// `trava` says the day's marks are locked.
std::string TextoAfastamentoPonto(const std::vector<TnAfastamentoPonto>& afastamentos, fw::TnData data, int minutos,
                                  bool& trava);
std::vector<TnAfastamentoPonto> LerAfastamentosPonto(int codigoEmpresa, int codigoFuncContr, fw::TnData inicial,
                                                     fw::TnData final);
inline constexpr const char* kMsgPontoDiaAfastado = "As marcações deste dia estão bloqueadas pelo afastamento";

class TnRuvDMControlePontoDet : public fw::TnDMClientDataSet, public fw::ITnCoresGrade, public fw::ITnTextosGrade {
 public:
  // The period's items as the cards show them ("E10": "2:00"), computed again
  // without asking the engine while the period stays the same.
  std::string TotaisDoPeriodo(int codigoEmpresa, int codigoFuncContr, fw::TnData dataInicial, fw::TnData dataFinal);
  void nClientDataSetChange(fw::TnField& campo) override;
  // A mark is typed in minutes ("495") or as hours and minutes ("08:15").
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  // Saturdays blue, Sundays and holidays red.
  std::string CorDaLinha(int linha) const override;
  // A mark cell of a leave day shows the leave.
  bool TextoDaCelula(int linha, const fw::TnField& campo, std::string& texto) override;
  void DepoisConfigurar() override;
  void nClientDataSetAfterScroll() override;
  // The master's row changed: the pairs follow its number of pairs.
  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  // Only as many mark pairs as the period has (its QUANTIDADEHORARIO; all
  // four without a period) can be typed.
  void HabilitarPares();
  void ValidarDado() override;

 private:
  void PosicionarDiaNoPeriodo(fw::TnField& data);
  // The row's HORANORMAL, HORAEXTRA and HORAFALTA from its marks.
  void TotalizarLinha();

  // The period's leaves and holidays, read once per period.
  struct TnDadosPeriodoGrade {
    int empresa = 0, contrato = 0;
    fw::TnData inicial, final;
    std::vector<TnAfastamentoPonto> afastamentos;
    std::set<std::int32_t> feriados;
  };
  const TnDadosPeriodoGrade* DadosDaLinha(int linha) const;
  mutable std::optional<TnDadosPeriodoGrade> FPeriodoGrade;
  // Whether a leave of days locks the row's date.
  bool DiaTravado(fw::TnData data) const;

  std::unique_ptr<TControlePonto> FControlePonto;
  std::vector<int> FItensCartoes;
};

class TnRuvDCControlePontoDet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMControlePontoDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMControlePontoDet_U
