#pragma once
// The calculation of one contract in one period: the pay items that apply,
// each one's reference, base and value in calculation order, the tax bases
// their incidences form, the legal taxes and the totalisers. Pure arithmetic
// over data already read (nDadosCalculo_U reads it, nGravacaoCalculo_U
// writes the result), so that a failure never leaves anything half-written.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/formulas/nFormulaFolha_U.h"
#include "platform/payroll/legal/nImpostosFolha_U.h"
#include "platform/payroll/legal/nEncargosEmpresa_U.h"
#include "nAulasProfessor_U.h"
#include "nPensaoJudicial_U.h"
#include "platform/payroll/formulas/nScriptProcedimento_U.h"
#include "nTipoCalculo_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"

namespace payroll {

// Monthly hours when the contract has no schedule: 220 hours, in minutes.
inline constexpr std::int64_t kCargaHorariaPadraoMinutos = 220 * 60;

// What the engine knows a pay item to be, by its procedure (the standard
// set's procedure codes): the automatic items of each calculation type
// (nTipoCalculo_U says which), the alimony the income tax deducts, and the rest.
enum class TnPapelEvento {
  Comum, Salario, SalarioFamilia, INSS, IRRF, PensaoAlimenticia, FGTS,
  Adiantamento13, Decimo13, Medias13, DescontoAdiantamento13, INSS13, IRRF13, FGTS13,
  AdiantamentoSalarial, DescontoAdiantamentoSalarial,
  // A vacation receipt taken into the month: its share of the vacation and
  // of the one third, and the deduction of what the receipt already paid.
  FeriasNoMes, TercoFeriasNoMes, FeriasPagasNoMes,
  // An intermittent receipt (CLT art. 452-A § 6): the hours worked, their
  // weekly rest, the proportional vacation, its one third and the
  // proportional 13th salary.
  HorasIntermitente, DSRIntermitente, FeriasIntermitente, TercoFeriasIntermitente, Decimo13Intermitente,
  // A teacher's partial termination (type 63): the balance of the days
  // worked, the proportional vacation and its one third of the class hours
  // given up (its 13th salary is the Decimo13 item).
  SaldoSalarioResilicao, FeriasProporcionaisResilicao, TercoFeriasProporcionaisResilicao,
};
TnPapelEvento PapelDoProcedimento(int codigoProced);

// EVENTO.REFEREVENTO and TIPOEVENTO as the calculation uses them.
enum TnReferenciaEvento : int { refHora = 1, refValor = 2, refPercentual = 3, refDia = 4, refUnidade = 5 };
enum TnTipoEvento : int {
  tpProvento = 1, tpVantagem = 2, tpDesconto = 3, tpOutros = 4, tpOutrosProventos = 5, tpOutrosDescontos = 6
};

// A row of the pay item's bases (EVENTOBASE): the pay item used, its sign
// (SINALEVENTO 1 adds, -1 subtracts) and the kind of contribution (TIPO as
// a number: 1 to BsCalcVlr, 16 to BsCalcVlrHora).
struct TnBaseEvento {
  int codigoEvento = 0;
  int sinal = 1;
  int tipo = 0;
};

// A pay item of the catalogue. Incidences: 1 adds, -1 subtracts, 0 ignores.
struct TnEventoCalculo {
  int codigo = 0;
  std::string descricao;
  int codigoProced = 0;
  std::string codigoEstrut;
  int tipoReferencia = refValor;
  int tipoEvento = tpProvento;
  int ordem = 0;
  fw::TnDecimal valorCalculo, valorMin, valorMax;
  int incideINSS = 0, incideIRRF = 0, incideFGTS = 0, baseSalFamilia = 0;
  int incideINSS13 = 0, incideIRRF13 = 0, incideFGTS13 = 0;  // the 13th salary's switches
  int incideINSSEmpresa = 0, incideINSS13Empresa = 0;         // the employer's base
  // The vacation receipt's and the profit sharing's switches (INSSFERIAS,
  // IRRFFERIAS, FGTSFERIAS, IRRFLUCRO): only the ordering reads them here.
  int incideINSSFerias = 0, incideIRRFFerias = 0, incideFGTSFerias = 0, incideIRRFLucro = 0;
  int remuneracao = 0;  // REMUNERACAO: 1 the item is pay (a variable one enters the 13th's average)
  // The sign the item's value enters the weekly rest's base with, from its
  // marks SALFIXO, SALHORAEXTRA, SALCOMIS, SALADIC (SinalVariavelDSR).
  int sinalDSR = 0;
  std::vector<int> tiposCalculo;  // EVENTOTIPOCALC: the only types it is considered in; empty: all
  bool gravar = true;
  std::vector<TnBaseEvento> bases;  // EVENTOBASE rows, in SEQ order
  int calculoProf = 1;  // EVENTO.CALCULOPROF: 2 pays a teacher's contracts per class type
  TnPapelEvento Papel() const { return PapelDoProcedimento(codigoProced); }
  // "Evento 5 - Salário", the prefix of every message about the item.
  std::string Nome() const;
};

// A fixed or variable entry of the period. Hour references are minutes.
struct TnLancamento {
  int codigoEvento = 0;
  fw::TnDecimal referencia, valor;
  bool variavel = false;  // EVENTOVARIAVEL, else a fixed entry
};

struct TnAfastamentoPeriodo {
  int codigoSit = 0;
  fw::TnData inicio, fim;        // inside the period
  bool contaComoTrabalhado = false;  // SITUACAO.CONSIDDIASSALDOSAL
  bool perdeDSR = false;  // an absence or suspension (types 99, 27) whose leave loses the week's rest (PERDEDSR)
  bool ferias = false;    // a vacation leave (type "02")
  // The enjoyed days of a calculated vacation receipt the month takes in
  // (nCargaFeriasNoMes_U): they are no salary days, and replace the leave.
  bool gozoRecibo = false;
};

// A vacation receipt the month's payroll takes in: its enjoyed days in the
// payroll window and the competence's share of its pay items that the INSS
// and FGTS take (FERIASEVDCTO: the rows the user typed for the period, else
// the receipt's calculated items by enjoyed days).
struct TnFeriasNoMes {
  fw::TnData inicioPeriodo, inicioFerias;  // the receipt's key with the contract
  int seq = 1;
  fw::TnData inicioGozo, fimGozo;          // enjoyed span inside the payroll window
  std::vector<fw::TnData> desconsiderar;   // dates of it that are no vacation days (RECIBOFERIASDIASDESCON)
  int Dias() const;                    // the vacation days of the span
  std::vector<std::pair<int, fw::TnDecimal>> itens;  // receipt pay item, its share in the competence
  std::optional<fw::TnDecimal> inss;  // the receipt's INSS of the competence the user typed; none: the month's table on the share
  bool digitado = false;          // the share comes from rows the user typed
};

// A receipt's pay item the month deducted as already paid, written to
// FERIASEVDCTO with ORIGEMDADO 1.
struct TnEventoDescontadoFerias {
  fw::TnData inicioPeriodo, inicioFerias;
  int seq = 1;
  int codigoEvento = 0;
  fw::TnDecimal referencia, base, valor;
};

// A salary of the history (FUNCSALARIO) in force from `inicio`.
struct TnSalarioPeriodo {
  fw::TnData inicio;
  fw::TnDecimal valor;
  int tipoSalario = 1;  // 1 monthly, 3 classes (a teacher's), 4 daily, 5 hourly
};

// A leave of the competence's year, cut to 1 January .. the period's end and
// to the contract: what the formula editor's yearly variables count.
struct TnAfastamentoAno {
  int codigoSit = 0;
  int tipoSit = 0;  // SITUACAO.TIPOSIT as a number: 3 sickness benefit, 6 maternity, 99 absences...
  fw::TnData inicio, fim;
  std::int64_t minutosFalta = 0;  // QTDEHORAFALTA: an absence of so many minutes rather than whole days
};

// A custom formula field's value for the contract, or why it has none.
using TnValorCampoPersonalizado = std::variant<fw::TnDecimal, std::string>;

// eSocial category of the intermittent worker (CLT art. 452-A).
inline constexpr int kCategoriaIntermitente = 111;

// What an intermittent receipt gives its calculation: the minutes of its
// worked days and how many there are with hours; without them its days of
// calculation (DIASCALCULO) at the contract's daily workload.
struct TnReciboIntermitenteCalculo {
  std::int64_t minutosTrabalhados = 0;
  int diasComHoras = 0;
  int diasCalculo = 0;
};

// An intermittent receipt of the competence the monthly payroll takes in:
// its calculated items (pay item, value). Their incidences add to the
// month's INSS, IRRF and FGTS bases, and what the receipt withheld of each
// comes off the month's tax.
struct TnReciboIntermitenteNoMes {
  int convocacao = 0;
  std::vector<std::pair<int, fw::TnDecimal>> itens;
};

// What a teacher's partial termination gives its calculation: the monthly
// class pay of the hours given up (per class type and in all), the days
// worked of the last month, the proportional vacation twelfths and the 13th
// salary's twelfths of the year up to the date. For a contract type whose
// vacation is counted by day, `avosFerias` holds the days of the period.
struct TnResilicaoCalculo {
  std::map<int, fw::TnDecimal> mensalPorTipoAula;  // class type -> monthly class pay given up
  fw::TnDecimal mensal;
  int diasTrabalhados = 0;
  int avosFerias = 0;
  bool avosFeriasPorDia = false;  // the type's PROPORCCALCULOFERIASDIA is "1"
  int avos13 = 0;
};

// The contract's data in the period.
struct TnDadosContrato {
  int empresa = 0;
  int contrato = 0;
  int codigoEstab = 0;
  fw::TnData dataAdm, dataDem;  // dataDem zero: not dismissed
  fw::TnData compet, inicioFolha, fimFolha, dataPgto;
  std::optional<fw::TnDecimal> salario;  // none: no salary history in force
  int tipoSalario = 1;               // 1 monthly, 4 daily, 5 hourly
  fw::TnData dataSalario;
  int seqSalario = 0;
  // The salaries in force in the contract's days of the period, by start,
  // the last one `salario`; none or one: one salary for the whole period.
  std::vector<TnSalarioPeriodo> salarios;
  std::int64_t cargaHorariaMensal = kCargaHorariaPadraoMinutos;  // minutes
  std::int64_t cargaHorariaDiaria = 0;                           // minutes
  bool temEscala = false;
  int codigoTabFeriado = 0;  // the schedule's holiday table; 0: the establishment's or the company's
  fw::TnData dataEscala;
  bool calculaINSS = true, calculaIRRF = true, calculaFGTS = true;  // TIPOCONTRATO
  bool calculaPIS = true;  // TIPOCONTRATO.CALCULAPIS: the company's PIS on the payroll counts the contract
  // Whose INSS the contract withholds, by TIPOCONTRATO.CATEGESOCIAL
  // (SeguradoDaCategoriaESocial): a director who is not an employee pays 11%.
  TnSeguradoINSS seguradoINSS = TnSeguradoINSS::Empregado;
  fw::TnDecimal percFGTS = fw::TnDecimal(8);
  int codigoTabINSS = 0;
  fw::TnData dataCargo, dataLocal;
  int dependentesIRRF = 0;
  // The CPFs of the dependants counted for income tax (those without one are
  // counted but have no CPF to detail), and the worker's own (FUNCPESSOA).
  std::vector<std::string> cpfsDependentesIRRF;
  std::string cpf;
  int filhosSalarioFamilia = 0;
  std::vector<TnAfastamentoPeriodo> afastamentos;
  // Holidays of the contract's holiday table inside the period and the six
  // days around it (the weeks that cross its ends).
  std::vector<fw::TnData> feriados;
  std::vector<TnLancamento> lancamentos;  // fixed then variable entries
  // What the formula editor's variables read besides: the worker's birth
  // date, the leaves of the competence's year and the custom fields of
  // EVENTOFORMULACAMPO by name.
  fw::TnData nascimento;
  std::vector<TnAfastamentoAno> afastamentosAno;
  std::map<std::string, TnValorCampoPersonalizado, fw::TnMenorSemCaixa> camposPersonalizados;
  // The calculation type whose pay items apply (the complemented month's for
  // its differences) and what the type takes from outside the period.
  int tipoCalc = static_cast<int>(TnTipoCalculoFolha::tcMensal);
  TnDadosTipoCalculo doTipo;
  bool calculaINSSEmpresa = true;  // TIPOCONTRATO.CALCULAINSSEMP
  TnAliquotasEmpresa aliquotasEmpresa;
  std::vector<TnPensaoJudicial> pensoes;  // the judicial alimonies this payroll deducts
  std::vector<TnFeriasNoMes> ferias;      // the vacation receipts a monthly payroll takes in
  // A teacher of a company that calculates teachers (FORMACALCULO 2
  // "Professor" or 3 "Ambos"): the rows per class type that meet the period
  // and the class minutes its leaves missed (nAulasProfessor_U). A salary of
  // type 3 "Aula" is the whole month's class pay of the rows in force at the
  // period's end.
  bool professor = false;
  std::vector<TnAulaPeriodo> aulas;
  std::vector<TnFaltaAula> faltasAula;
  // An intermittent worker (FUNCCONTRATO.CATEGESOCIAL 111) earns no salary
  // of the month's own: what the receipts of the competence pay.
  bool categoriaIntermitente = false;
  // The receipt of an intermittent run (type 40); its period is the
  // convocation's days inside the competence.
  std::optional<TnReciboIntermitenteCalculo> reciboIntermitente;
  std::vector<TnReciboIntermitenteNoMes> recibosIntermitentesNoMes;  // a monthly payroll's
  // The receipt of a teacher's partial termination (type 63): what the
  // class hours given up pay (nCalculoResilicao_U).
  std::optional<TnResilicaoCalculo> resilicao;
};

// The legal tables in force for the contract; an absent table is an error
// only when a pay item needs it.
struct TnTabelasCalculo {
  std::optional<TnTabelaINSS> inss;
  std::optional<TnTabelaIRRF> irrf;
  std::vector<TnFaixaReducaoIRRF> reducoesIRRF;
  std::vector<TnFaixaSalFamilia> salarioFamilia;
  // Names for messages: "Tabela de INSS não cadastrada para a competência 05/2025".
  std::string erroINSS, erroIRRF;
  // Tables applied to a year later than their newest rows (once per run).
  std::vector<std::string> avisos;
};

struct TnItemCalculado {
  int codigo = 0;
  std::string descricao;
  fw::TnDecimal referencia, base, valor;
  int tipoEvento = tpOutros;
  bool gravar = true;
  // The figures the averages of vacations, 13th salary and notice take from
  // this month (formulas 61 and 71); none: they take the reference and value.
  std::optional<fw::TnDecimal> horaMedia, valorMedia;
};

struct TnImpostosContrato {
  fw::TnDecimal remuneracao, baseINSS, valorINSS, baseIRRF, valorIRRF, baseFGTS, valorFGTS;
  fw::TnDecimal baseINSS13, valorINSS13, baseIRRF13, valorIRRF13, baseFGTS13, valorFGTS13;
  fw::TnDecimal salarioFamilia;
  // The deduction each dependant counted for the income tax (0 when the
  // simplified discount was the more favourable or no tax was calculated).
  fw::TnDecimal deducaoDependenteIRRF;
  TnEncargosEmpresa encargos;  // on the month's or (encargos13) the 13th salary's base
  bool encargos13 = false;
};

struct TnLinhaMemoria {
  int codigoEvento = 0;
  fw::TnDecimal valor;
  std::string descricao;  // "INSS: 1.518,00 x 7,5% = 113,85"
};

struct TnResultadoContrato {
  int empresa = 0;
  int contrato = 0;
  std::vector<TnItemCalculado> itens;  // in calculation order, totalisers last
  TnImpostosContrato impostos;
  std::vector<TnLinhaMemoria> memoria;
  std::vector<TnPensaoCalculada> pensoes;  // each beneficiary's judicial alimony
  std::vector<TnEventoDescontadoFerias> feriasDescontadas;  // the receipts' items the month deducted
  std::vector<TnItemTipoAula> itensTipoAula;  // the class items per class type (CALCULOPROF)
  std::vector<std::string> avisos;  // the contract's failure, or notes (a variable counted 0)
  bool falhou = false;
  const TnItemCalculado* Item(int codigo) const;
};

// A contract that cannot be calculated; the text names the pay item, table
// or field.
struct EnCalculoContrato : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The figures of a pay item while it is calculated.
struct TnFigurasEvento {
  fw::TnDecimal referencia, base, valor;
};

// The pay-item catalogue of a run: the pay items, their procedures' scripts
// and their formulas, each compiled once for all contracts.
class TnCatalogoCalculo {
 public:
  std::vector<TnEventoCalculo> eventos;
  std::map<int, std::string> procedimentos;  // CODIGOPROCED -> DETALHPROCED
  TnCacheFormulas formulas;

  const TnEventoCalculo* Evento(int codigo) const;  // nullptr when not in the catalogue
  // Adds a row of EVENTOBASE to the pay item codigoEventoRef; a row of a pay
  // item the catalogue lacks is ignored.
  void AdicionarBase(int codigoEventoRef, const TnBaseEvento& base);
  // Adds a row of EVENTOTIPOCALC: the pay item is considered in that type
  // (and in the others of its rows only); ignored for an unknown pay item.
  void RestringirTipo(int codigoEvento, int codigoTipoCalc);
  // nullptr when the procedure has no script; throws EnScript when it does
  // not compile (the failure is kept, so later contracts hear it at once).
  const TnScriptProcedimento* Script(int codigoProced) const;

 private:
  mutable std::map<int, std::size_t> indice_;  // code -> position in eventos, built on first use
  mutable std::map<int, std::optional<TnScriptProcedimento>> scripts_;
  mutable std::map<int, EnScript> erros_;
};

// The signed sum of the values of the items whose switch (one of the
// TnEventoCalculo incidences) adds or subtracts them; alimony excepted (the
// income tax deducts it on its own) and items the catalogue lacks.
fw::TnDecimal SomaIncidencia(const std::vector<TnItemCalculado>& itens, const TnCatalogoCalculo& catalogo,
                         int TnEventoCalculo::*incidencia);

class TnSimulaFormula;

// The calculation of one contract. It is the context every formula and
// procedure script of the contract's pay items runs against.
class TnCalculoContrato : public ITnContextoCalculo {
 public:
  // `simulador`: the formula test; its formula's value is registered there.
  TnCalculoContrato(const TnDadosContrato& dados, const TnCatalogoCalculo& catalogo, const TnTabelasCalculo& tabelas,
                    bool gerarMemoria, TnSimulaFormula* simulador = nullptr);

  // Throws EnCalculoContrato, naming the contract and the pay item, table or field.
  TnResultadoContrato Calcular();

  // ---- ITnContextoCalculo ----
  // The variables of the standard procedures (nEventosPadrao_U) and of the
  // formula editor that the period data answers (nVariaveisEditor_U); the
  // editor's others count 0 with a note in the result's avisos; nullopt for
  // any other name.
  std::optional<fw::TnDecimal> Variavel(std::string_view nome) override;
  // A field of EVENTOFORMULACAMPO: the contract's column of its name, else
  // its person's (nCargaPeriodo_U); nullopt for a name not registered there.
  std::optional<fw::TnDecimal> CampoPersonalizado(std::string_view nome) override;
  fw::TnDecimal EventoValor(int codigoEvento) override;
  fw::TnDecimal EventoBase(int codigoEvento) override;
  fw::TnDecimal EventoReferencia(int codigoEvento) override;
  // That pay item's value when it is of TIPOEVENTO tipo, else 0.
  fw::TnDecimal EventoTipo(int codigoEvento, int tipo) override;
  // Leave minutes of the situation in the period: the schedule's daily load
  // per day of leave (day and night hours are not told apart: all are day).
  fw::TnDecimal HorasDiurnasSituacao(int codigoSituacao) override;
  fw::TnDecimal HorasNoturnasSituacao(int codigoSituacao) override;
  // Days of leave of the situation in the competence's year, up to the
  // period's end.
  fw::TnDecimal DiasAfastamentoNoAno(int codigoSituacao) override;
  // BsCalcVlr: the sum of the values of the pay items in the current pay
  // item's bases of type 01, each with its sign; BsCalcVlrHora: the same of
  // type 16 over the monthly hours (the salary counts its monthly figure).
  // A pay item without bases of the type takes the salary in force and the
  // hourly wage. EstruturaEvento (the current pay item's structure code) or
  // EstruturaEvento(E) (pay item E's; '' when none), and the tax functions
  // of FuncaoImposto; nullopt when unknown.
  std::optional<TnValorCalculo> Funcao(std::string_view nome, std::span<const TnValorCalculo> argumentos) override;
  // A formula's note joins the result's avisos, naming the pay item and the formula.
  void Avisar(const std::string& aviso) override;

  const TnDadosContrato& Dados() const { return dados_; }
  // Salary days of the period in a 30-day month: 30 for the whole month;
  // a month entered or left in the middle counts its calendar days (never
  // more than 30); days of unpaid leave and the rest days absences cost
  // (nDiasSalario_U) come off.
  int DiasTrabalhados() const { return diasTrabalhados_; }
  int DiasMes() const { return dados_.fimFolha.Dias() - dados_.inicioFolha.Dias() + 1; }
  fw::TnDecimal SalarioHora() const;

 private:
  std::vector<const TnEventoCalculo*> EventosQueSeAplicam() const;
  bool Calcula(TnPapelEvento papel) const;
  void CalcularEvento(const TnEventoCalculo& evento);
  TnFigurasEvento AplicarFormulas(const TnEventoCalculo& evento, TnFigurasEvento figuras, bool depoisDoProcedimento);
  void FigurasParaMedia(const TnEventoCalculo& evento);
  std::optional<fw::TnDecimal> SomaBases(int tipo) const;
  fw::TnDecimal BaseCalculoValor() const;
  fw::TnDecimal BaseCalculoValorHora() const;
  std::string EstruturaEvento(std::span<const TnValorCalculo> argumentos) const;
  std::optional<fw::TnDecimal> AvaliarFormula(const TnEventoCalculo& evento, int tipo);
  TnFigurasEvento RegraPropria(const TnEventoCalculo& evento, const TnFigurasEvento& inicial);
  TnFigurasEvento FigurasComuns(const TnEventoCalculo& evento, const TnFigurasEvento& inicial) const;
  TnFigurasEvento CalcularSalario(const TnEventoCalculo& evento);
  TnFigurasEvento CalcularINSS(const TnEventoCalculo& evento);
  TnFigurasEvento CalcularIRRF(const TnEventoCalculo& evento);
  TnFigurasEvento CalcularFGTS(const TnEventoCalculo& evento);
  TnFigurasEvento CalcularSalarioFamilia(const TnEventoCalculo& evento);
  // A teacher's class hours and class absences: the parts per class type
  // join the result, the item is their sum.
  const TnEventoCalculo* EventoAulasDaEstrutura(const char* estrutura) const;
  TnFigurasEvento FigurasAulas(std::vector<TnItemTipoAula> partes);
  // The legal taxes on a sum of incidences (the month's or the 13th salary's).
  TnFigurasEvento FigurasINSS(const TnEventoCalculo& evento, const fw::TnDecimal& soma, const char* rotulo);
  TnFigurasEvento FigurasIRRF(const TnEventoCalculo& evento, const fw::TnDecimal& rendimentos, const fw::TnDecimal& inss,
                              const char* rotulo);
  TnFigurasEvento FigurasFGTS(const TnEventoCalculo& evento, const fw::TnDecimal& soma, const char* rotulo);
  // What the income tax on rendimentos takes from the contract (its INSS,
  // alimonies and dependants), and what each dependant deducted in the
  // regime it took (nothing under the simplified discount), for the tax's
  // details, whichever rule (the engine's or a script) calculated the item.
  TnEntradaIRRF EntradaIRRF(const fw::TnDecimal& rendimentos, const fw::TnDecimal& inss) const;
  fw::TnDecimal DeducaoDependenteIRRF(const fw::TnDecimal& rendimentos, const fw::TnDecimal& inss) const;
  // The month's share of its vacation receipts (nullopt: the item's own
  // figures stand), and the INSS less what the receipts withheld.
  std::optional<TnFigurasEvento> FigurasFeriasNoMes(const TnEventoCalculo& evento);
  TnFigurasEvento DescontarINSSFerias(const TnEventoCalculo& evento, TnFigurasEvento figuras);
  // The month's tax less what its intermittent receipts withheld of it.
  TnFigurasEvento DescontarRecibosIntermitentes(const TnEventoCalculo& evento, TnFigurasEvento figuras);
  bool IntegraRecibosIntermitentes() const;
  bool IntegraFerias() const;
  fw::TnDecimal INSSFeriasNoMes(const TnFeriasNoMes& ferias) const;
  void DescontadosFerias();
  TnFigurasEvento AcrescentarPensoesJudiciais(const TnEventoCalculo& evento, TnFigurasEvento figuras);
  const TnEventoCalculo* EventoPensaoJudicial() const;
  void RegistrarImposto(const TnEventoCalculo& evento, const TnFigurasEvento& figuras);
  // The calculation types' own variables and rules (13th salary, advances).
  TnRegimeCalculo Regime() const { return RegimeDoTipo(dados_.tipoCalc); }
  std::optional<fw::TnDecimal> VariavelDoTipoCalculo(std::string_view nome);
  std::optional<TnFigurasEvento> RegraDoTipo(const TnEventoCalculo& evento);
  std::optional<TnFigurasEvento> RegraIntermitente(const TnEventoCalculo& evento);
  std::optional<TnFigurasEvento> RegraResilicao(const TnEventoCalculo& evento);
  fw::TnDecimal RemuneracaoIntermitente() const;
  void MemoriaDoPapel(const TnEventoCalculo& evento);
  void MemoriaFuncaoImposto(std::string_view nome, std::span<const TnValorCalculo> argumentos);
  fw::TnDecimal SomaIncidencia(int TnEventoCalculo::*incidencia) const;
  fw::TnDecimal SomaPensao() const;
  fw::TnDecimal SomaTipos(std::initializer_list<int> tipos) const;
  void AcrescentarTotalizadores();
  void Memoria(int codigoEvento, const fw::TnDecimal& valor, std::string texto);
  const TnItemCalculado* Calculado(int codigoEvento) const;
  TnTabelasImposto TabelasImposto() const;
  const TnTabelaIRRF* TabelaIRRFDoItem() const;
  fw::TnDecimal Salario() const;  // monthly figure of the salary in force
  int Avos13() const;

  const TnDadosContrato& dados_;
  const TnCatalogoCalculo& catalogo_;
  const TnTabelasCalculo& tabelas_;
  bool gerarMemoria_;
  TnSimulaFormula* simulador_;
  const TnEventoCalculo* atual_ = nullptr;  // the pay item being calculated
  int diasTrabalhados_ = 0;
  std::vector<fw::TnData> dsrPerdidos_;  // rest days the absences cost
  fw::TnDecimal pensaoNaoDeduzida_;      // judicial alimony the IRRF does not deduct
  int formulaAtual_ = 0;             // the type of the formula being evaluated
  const TnEventoCalculo* eventoPensao_ = nullptr;  // takes the register's alimonies; none without them
  const TnEventoCalculo* eventoAulas_ = nullptr;        // a teacher's class hours in a monthly payroll
  const TnEventoCalculo* eventoFaltasAulas_ = nullptr;  // its class absences, when its leaves missed any
  std::map<int, TnFigurasEvento> lancado_;  // entries per pay item
  std::map<int, bool> lancadoVariavel_;     // pay item -> has a variable entry
  std::map<int, std::size_t> indice_;       // pay item -> position in resultado_.itens
  TnResultadoContrato resultado_;
  mutable std::optional<TnTabelaIRRF> irrf13_;  // the IRRF table with the 13th salary's minimum
};

// "1.518,00", the way the memory shows amounts.
std::string TextoValor(const fw::TnDecimal& valor);

}  // namespace payroll
