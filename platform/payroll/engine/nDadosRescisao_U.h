#pragma once
// What a termination reads of the worker before it is calculated: the worked
// days of the termination month (salary balance), the suggested payment
// date, the time of service, the FGTS balance and debts of the contract, the
// mothers among the dependants, the intermittent convocation days and the
// validity of the eSocial dismissal reason. They read the current context's
// connection; refusals raise EnRegraFolha with the text the caller shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nCalculoRescisao_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

class TCalculoFolha;
struct TnRescisaoLida;

// ---- worked days of the termination month ----

// The salary-balance days a termination pays in its month. The monthly
// period starts at `inicioPeriodo` (CalcularDataInicialRescisao), moved on by
// whole months while it ends before the termination; n is the days from that
// start to `dataRescisao`, both counted. A month of 30 days or more pays 30
// unless the company pays the dismissed by the calendar ("gPgtoDemMens" 2);
// otherwise n, plus the weekly rest when `adicionarDia` says it follows
// (TDiasTrab::AdicionarDiaTrab). A termination on the last day of February,
// paid by the month, pays 30, unless the worker was admitted in that
// February: then the days counted. `adicionarDia` may be empty (no rest day).
inline constexpr int kPgtoDemMensPeloCalendario = 2;
int DiasTrabalhadosRescisao(fw::TnData inicioPeriodo, fw::TnData dataRescisao, fw::TnData dataAdmissao, int pgtoDemMens,
                            const std::function<bool()>& adicionarDia = {});
// "gPgtoDemMens" of the context, read as a number; 1 when empty.
int PegarPgtoDemMens();

// The worker's schedule around a termination date, for the weekly paid rest
// (Lei 605/1949 art. 6): the rest is paid with the salary balance when the
// worker fulfilled the week's schedule without absence and the rest follows
// the termination by the schedule (a compensated Saturday, when the week
// compensates it, does not break the sequence).
class TDiasTrab {
 public:
  // `porEscala`: the worker's schedule decides (else only the day total is kept).
  TDiasTrab(fw::TnData dataRescisao, bool cumpriuJornadaIntegral, bool sabadoCompensado, bool porEscala);

  // Whether the schedule days of the week after the termination are wanted
  // (a termination date is known): the caller adds them with AddDiaEscala.
  bool UsaDiasEscala() const { return usaDiasEscala_; }
  void AddDiaEscala(const TnDiaEscala& dia);

  // The day total; the flags below keep it in step with the rest day.
  void SetDiasTrabTotal(int dias) { diasTrabTotal_ = dias; }
  int DiasTrabTotal() const { return diasTrabTotal_; }
  void SetCumpriuJornadaIntegral(bool valor);
  void SetSabadoCompensadoSemanaAfast(bool valor);

  bool AdicionarDiaTrab() const;

 private:
  void MudarFlag(bool& flag, bool valor);
  fw::TnData dataRescisao_;
  bool cumpriuJornadaIntegral_, sabadoCompensado_, usaDiasEscala_;
  int diasTrabTotal_ = 0;
  std::vector<TnDiaEscala> dias_;
};

// ---- payment date ----

// CLT art. 477 §6: ten days from the end of the contract (TST OJ 162 SDI-1:
// the first day is left out, the last counted). A Sunday or a holiday of
// `feriados` (TnData::Dias()) moves back to the last earlier day that is
// neither Saturday, Sunday nor holiday; a Saturday is kept.
inline constexpr int kDiasPagamentoRescisao = 10;
fw::TnData CalcularDataPagamentoRescisao(fw::TnData dataRescisao, const std::set<std::int32_t>& feriados);

// The engine's data of one termination, configured from its row.
class TDadosRescisao {
 public:
  void Configurar(int empresa, int contrato, int avisoPrevio, int codigoPerCalculo, int tipoRescisao,
                  fw::TnData dataRescisao, bool ehReintegracao);
  // A teacher's partial termination (RESILICAO) of the contract on the date:
  // Configurar with the switches (3, 0, 1): 3 the partial termination, 0 no
  // period of its own, 1 the normal sequence. Its own entry, since 3 is also
  // a termination's notice kind. CriarCalculo then reads no RESCISAO row: it
  // prepares the monthly calculation of the date's month when the contract
  // has an open monthly period there (run by the integration of kind 2).
  inline static constexpr int kConfiguracaoResilicao = 3;
  void ConfigurarResilicao(int empresa, int contrato, fw::TnData data);
  bool EhResilicao() const { return resilicao_; }
  // The suggested payment date, with the holidays of the worker's table.
  fw::TnData CalcularDataPgtoResc() const;
  // The normal termination is sequence 1; a complementary one names its own
  // (0: the contract's latest of the configured type), after Configurar,
  // which forgets it.
  void ConfigurarSequencia(int complementar) { sequencia_ = complementar; }
  // The engine's calculation type of the termination: 60 normal, 61 complementary.
  int TipoCalculo() const;
  // A termination is calculated when configured for a contract and a date
  // and not a reinstatement.
  bool PodeCalcular() const;
  // Reads the termination (nCargaRescisao_U) and prepares the monthly
  // calculation of its month when the contract has one there (CalculoNormal,
  // run again by the integration of kind 1). False when the termination row
  // is missing; EnRegraFolha and the engine's errors propagate.
  bool CriarCalculo();
  // Runs the prepared calculation (preparing it first when CriarCalculo was
  // not called) and, unless `simulado`, writes its results in one
  // transaction: RESCISAOEVENTO, RESCISAORATEIO, the RESCISAO columns and
  // the memory when asked (a simulation writes only that). False, with the cause
  // in `avisos` (when given) and nothing written, when it could not run.
  bool CalcularRescisao(fw::TnAviso* avisos);
  // Why the run is made: a termination (0) or a notice that ends (8).
  TnIntegrando integrando = TnIntegrando::inRecibo;
  // Computes without writing anything (but the memory, when asked).
  bool simulado = false;
  // The run keeps its calculation memory (nMemoriaRescisao_U).
  bool memoria = false;
  // What the last CalcularRescisao gave; none before.
  const TnResultadoRescisao* Resultado() const { return resultado_.get(); }

  int Empresa() const { return empresa_; }
  int Contrato() const { return contrato_; }
  fw::TnData DataRescisao() const { return dataRescisao_; }
  // The monthly calculation of the termination month is kept after a deletion.
  bool manterCalculo = false;
  // The monthly calculation CriarCalculo prepared; none until then.
  TCalculoFolha* CalculoNormal() const { return calculoNormal_.get(); }
  void SetCalculoNormal(std::shared_ptr<TCalculoFolha> calculo) { calculoNormal_ = std::move(calculo); }

 private:
  void PrepararCalculoNormal(fw::TnDMConexao& conexao);
  std::shared_ptr<TCalculoFolha> calculoNormal_;
  std::shared_ptr<TnRescisaoLida> lida_;
  std::shared_ptr<TnResultadoRescisao> resultado_;
  int sequencia_ = 0;
  int empresa_ = 0, contrato_ = 0, avisoPrevio_ = 0, codigoPerCalculo_ = 0, tipoRescisao_ = 0;
  fw::TnData dataRescisao_;
  bool ehReintegracao_ = false;
  bool resilicao_ = false;
};

// ---- reads of the worker ----

// Days of service from the admission to `data`, both counted; 0 before it.
int CalcularTempoServicoEmDias(int empresa, int contrato, fw::TnData dataAdmissao, fw::TnData data);
// The holiday table of the worker's establishment at the date (FUNCLOCAL in
// force, ESTAB.CODIGOTABFERIADO); 0 (the national one only) when none.
int PegarTabelaFeriado(int empresa, int contrato, fw::TnData data);
// The FGTS balance for termination purposes at `dataRescisao`: the initial
// balance of the registry (FGTSFUNCSALDO, when dated on or before it) plus
// the deposits owed of every competence after it and before the termination
// month, from the registry (FGTSFUNCCOMPET) or, for a competence it lacks,
// the contract's calculated FGTS (IMPOSTOCALCULO of the periods of that
// competence). Withdrawals are not deducted (Decreto 99.684/1990 art. 9 §1).
// Nothing before the admission or the FGTS option counts.
fw::TnDecimal CalcularSaldoFGTSFunc(int empresa, int contrato, fw::TnData dataAdmissao, fw::TnData dataOpcao,
                                fw::TnData dataRescisao);
// FGTS debts of the contract (DEBITOFGTSFUNC) of the competence of `compet`
// whose TIPOFGTS is one of `tipos` ("1;2").
bool ExisteDebitoFGTS(int empresa, int contrato, std::string_view tipos, fw::TnData compet);
// The same, one of them not paid (no credit on its debt).
bool ExisteDebitoFGTSSemQuitar(int empresa, int contrato, std::string_view tipos, fw::TnData compet);
// The latest credit date of those debts; the zero date when none is paid.
fw::TnData PegarDataPagtoCredFGTS(int empresa, int contrato, std::string_view tipos, fw::TnData compet);
// Dependants of the contract who are a parent ("03") of the female sex.
int PegarNumMaesCadastradas(int empresa, int contrato);
// The distinct days of the month of `compet` inside the contract's accepted
// convocations (FUNCCONTRINTERMITENTE SITUACAO 0).
int PegarDiasConvocacaoIntermitenteNaCompet(int empresa, int contrato, fw::TnData compet);

// The eSocial dismissal reason of a termination cause in force at the date
// (ESOCIALMOTIVODESLIG: DATAINICIO to DATATERMINO).
class TnRuvUtilRescisaoESocialMotivo {
 public:
  fw::TnData dataRescisao;
  int codigoCausa = 0;
  int categESocial = 0;
  // Raises EnRegraFolha when the cause's reason is not in force at the date;
  // a cause without a reason, or a reason the table lacks, passes.
  void VerificarVigenciaMotivoESocial() const;
};

}  // namespace payroll
