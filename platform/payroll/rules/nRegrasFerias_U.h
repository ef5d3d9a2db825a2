#pragma once
// The vacation rules of the acquisition periods, beside the payroll rules
// (nRegrasFolha_U.h) they build on: the figures of an open period as the
// receipt's summary counts them. They read the current context's connection.
#include <string>
#include <string_view>
#include <vector>

#include "nRegrasFolha_U.h"

namespace payroll {

// What an open acquisition period has earned so far: the twelfths, the days
// of right and the balance (right less days paid and sold), with the five
// leave counts of DiasAfastamento.
struct TnDiasPeriodoAquis {
  int avos = 0;
  fw::TnDecimal diasDireito, diasSaldo;
  TnDiasAfastamento afastamento;
};

// How the twelfths of a contract's period are counted (7 twelfths in a year
// under the union's agreement): the agreement in force at `data` of the
// worker's union then (SINDCONVENCAO: CONTRPERAQUIS, DIASAVOFERIAS) and the
// contract type's PROPORCCALCULOFERIASDIA. Without union, agreement or
// type: by months of the period, 15 days a twelfth, not by day.
struct TnRegraAvos {
  int contrPerAquis = 1;
  int diasAvoFerias = 15;
  bool proporcionalDia = false;
};
TnRegraAvos PegarRegraAvos(int empresa, int contrato, fw::TnData data);

// The twelfths a count of CalcularAvosFerias stands for: the count itself,
// or, for a contract type whose vacation is counted by day
// (`proporcionalDia`), its days of service over 30,41666667 (a year's days
// in twelfths).
fw::TnDecimal AvosFeriasDaContagem(int contagem, bool proporcionalDia);

// The figures of the period [inicio, fim] counted up to its end, or, with
// `ateHoje`, up to the earlier of its end and today. `diasPagos` and
// `abonoPago` are the days already paid as vacation and sold. A count end
// before the start earns nothing (the balance is then minus what was paid).
TnDiasPeriodoAquis CalcularDiasPeriodoAquisAberto(int empresa, int contrato, fw::TnData inicio, fw::TnData fim,
                                                  fw::TnDecimal diasPagos, fw::TnDecimal abonoPago, bool ateHoje);

// ---- starts before the period is complete ----

// The right of the rights catalogue that lets a user give vacations before
// their acquisition period is complete, or more days than its twelfths.
inline constexpr const char* kDireitoFeriasPeriodoNaoVencido = "DireitoRuvUsuarioIncereFeriasParciaisPeriodoNaoVencido";

// A vacation of `diasFerias` days from `inicioFerias` against its period
// (ending `fimPeriodo`) and the days of right its twelfths give so far.
struct TnRuvUtilFeriasPeriodoAquisitivo {
  fw::TnData fimPeriodo, inicioFerias;
  fw::TnDecimal diasFerias, diasDireitoAvos;
  // Whether the vacation needs the right above.
  bool AntesDoPeriodoVencido() const;
  // Raises EnRegraFolha when it does and the current user lacks the right.
  void ObterDireitoInserirFeriasAntesPeriodoVencido() const;
};

// ---- questions of a receipt or schedule row ----

// The kinds of question; each asks "Continuar ?" but the import one.
enum class TnQuestaoFerias {
  DiasAcimaDoDireito = 0,   // more days than the right
  PeriodoNaoVencido = 1,    // a start before the period ends
  InicioNaSexta = 2,        // a start on a Friday
  MenosDeDezDias = 3,       // fewer than 10 days
  ImportarProgramacao = 6,  // a pending schedule row to import
};
// Who asks: a receipt ("Recibo Férias: ...") or a schedule row, whose
// questions about days, Fridays and short vacations say "Programação
// Férias: ..." (its not-yet-due question keeps the receipt's words).
enum class TnOrigemQuestaoFerias { Recibo, Programacao };
inline constexpr const char* kMsgProgramacaoDiasAcimaDireito =
    "Programação Férias: Dias de Férias maior que Dias de Direito!\r\nContinuar ?";
inline constexpr const char* kMsgProgramacaoInicioNaSexta =
    "Programação Férias: Data do Início das Férias é Sexta-Feira !\r\nContinuar ?";
inline constexpr const char* kMsgProgramacaoMenosDeDezDias =
    "Programação Férias: Atenção, Dias de Férias menor que 10 !\r\nContinuar ?";
std::string PegarMensagemReciboProgramacaoFerias(TnQuestaoFerias tipo,
                                                 TnOrigemQuestaoFerias origem = TnOrigemQuestaoFerias::Recibo);
// Asks the question; true means the same to every caller: for kinds 0 to 3
// stop the save (the person answered "Não" to "Continuar ?"), for kind 6
// import the schedule (the person answered "Sim").
bool QuestionarUsuarioReciboProgramacaoFerias(TnQuestaoFerias tipo,
                                              TnOrigemQuestaoFerias origem = TnOrigemQuestaoFerias::Recibo);

// ---- dates to disregard ----

// The dates to disregard stored with a receipt (RECIBOFERIASDIASDESCON) or a
// schedule row (PROGFERIASDIASDESCON), and the first sold day when the abono
// comes at the end. One per user context (ControleDatasFeriasUtil).
class TnRuvDatasFeriasUtil {
 public:
  std::vector<fw::TnData> PegarDatasDesconsiderarRecibo(int empresa, int contrato, fw::TnData inicioPeriodo,
                                                    fw::TnData inicioFerias, int seqRecibo) const;
  std::vector<fw::TnData> PegarDatasDesconsiderarProgramacao(int empresa, int contrato, fw::TnData inicioPeriodo,
                                                         fw::TnData inicioProgramacao) const;
  // How many distinct dates lengthen the vacation (PegarDiasDesconsiderar).
  int PegarDiasDesconsiderar(const std::vector<fw::TnData>& datas, fw::TnData dataReferencia = {}) const;
  // Start + days enjoyed, lengthened by the dates to disregard among them.
  fw::TnData PegarDataFinalAbono(fw::TnData inicioFerias, int diasFerias, const std::vector<fw::TnData>& datas) const;
};
TnRuvDatasFeriasUtil& ControleDatasFeriasUtil();

// The union's own dates to disregard in a vacation: none, as no table keeps
// them (the holidays of the establishment are the receipt's own dates).
std::vector<fw::TnData> PegarDatasDesconsiderarSindicato(int concessaoAbono, int codigoSind, fw::TnData inicioFerias,
                                                     int diasFerias, int diasAbono);

// The pay item whose role is a structure code (EVENTO.CODIGOESTRUT, the
// lowest code when several hold it); 0 without one.
int EventoDaEstrutura(std::string_view estrutura);

// ---- the one third paid apart ----

// Structure codes of the one-third pay items a later receipt of the vacation
// may carry: of the days enjoyed and of the days sold.
inline constexpr const char* kEstruturaUmTercoFerias = "03.01.50.01";
inline constexpr const char* kEstruturaUmTercoAbono = "03.02.50.01";

// A receipt that does not pay the one third with itself (PAGAUMTERCO "0")
// carries a one-third movement (FERIASMOVIM) for its vacation days and one
// for its sold days, of the pay items of those structures; the days are the
// movement's reference.
struct TnRuvUtilFeriasUmTerco {
  int empresa = 0, contrato = 0, seqRecibo = 1;
  std::string pagaUmTerco;  // "1" with the receipt, "0" apart
  fw::TnDecimal diasFerias, diasAbono;
  fw::TnData inicioPeriodo, inicioFerias;

  bool PagaFerias() const;
  bool PagaAbono() const;
  // Writes (merges) the movements the receipt carries and removes the other
  // of the two; a structure without pay item is skipped. Bound parameters.
  void GravarMovimentos() const;
  // Removes both movements (the receipt pays the third, or is deleted).
  void ExcluirMovimentos() const;
};
// The insert-or-update of one vacation movement (FERIASMOVIM) for the
// engine `tipoCon`, matched on the table's key on every engine (SEQ
// included), the parameters named as the columns.
std::string SQLGravarFeriasMovim(int tipoCon);

// The windows in which a vacation could pay its one third apart from the
// vacation pay (the emergency measures MP 927/2020, 22/03 to 19/07/2020, and
// MP 1.046/2021, 27/04 to 24/08/2021; both days included), by start date.
// One list for the receipt and the schedule, so that neither questions a
// vacation inside the other measure's window.
struct TnJanelaUmTercoEmSeparado {
  fw::TnData inicio, fim;
  const char* norma;
};
const std::vector<TnJanelaUmTercoEmSeparado>& JanelasUmTercoEmSeparado();
// Whether a vacation starting on `inicioFerias` lies inside one of them.
bool InicioFeriasEmJanelaUmTercoEmSeparado(fw::TnData inicioFerias);

// ---- notices and settings ----

// Tells the person that the month's payroll keeps settled debts (or a
// protocol) and is not recalculated; nothing when none was kept.
void NotificarDebitoBaixado(const TnLimpezaDebito& limpeza);
// Vacations go to the companion portal: the host setting TAVIREL_ENVIAR_KIV is "1".
bool TemConfigNaoVanta();
// The contractual salary in force at the date (FUNCSALARIO: the latest change
// on or before it, its last sequence); zero without one.
fw::TnDecimal PegarSalarioContratualFuncionario(int empresa, int contrato, fw::TnData data);

// The attendance bonus of a contract on its return from vacation: no column
// ties a contract to a bonus yet, so none is paid (no, zero).
bool PagarAssiduidadeRetornoFerias(int empresa, int contrato, fw::TnData inicioFerias);
fw::TnDecimal PegarPremioAssiduidade(int empresa, int contrato, fw::TnData inicioFerias);

}  // namespace payroll
