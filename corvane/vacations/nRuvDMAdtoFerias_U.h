#pragma once
// Vacation advances (ADTOFERIAS): an amount paid to a worker ahead of the
// vacation of one acquisition period, possibly with income tax withheld.
// Each saved advance is a payroll debt (DEBITOFOLHA, movement type 12) and,
// with tax, an income-tax row (IRRFFOLHA, origin 12); the provider keeps
// both in step with the row in the apply's transaction, and a deletion
// takes them, with the advance's open generated debts, in that same
// transaction. Before a post with new tax the module works out the date on
// which the withheld tax falls due (CalcularDataVctoIRRF). The vacation
// calculation that later deducts the advance fills its deduction columns.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nData_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kClasseAdtoFerias = "TnRuvDMAdtoFerias";
inline constexpr const char* kCaptionAdtoFerias = "Adiantamento";
inline constexpr const char* kAreaTrabalhoFeriasAdto = "TnRuvDPAreaTrabalhoFerias";
inline constexpr const char* kChaveAdtoFerias = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAADTO;SEQRECIBOFERIAS";
inline constexpr const char* kSelecaoAdtoFerias = "CodigoEmpresa;DataAdto_MAIORIGUAL;DataDem_MAIORIGUAL";

// The row's checks.
inline constexpr const char* kMsgAdtoContratoInvalido = "Código de Contrato Inválido!";
inline constexpr const char* kMsgAdtoDataInicialVazia = "Data Inicial não pode ser vazia!";
inline constexpr const char* kMsgAdtoOrigemInvalida = "Origem do Dado Inválida!";
inline constexpr const char* kMsgAdtoValorZero = "Valor do Adiantamento deve ser maior que Zero!";

// The statements of this unit, bound by position in the order each lists.
// (company, contract, date) CODIGOESTAB of the worker's place at the date.
inline constexpr const char* kSQLFuncLocal11 = "FuncLocal11";
// (company, establishment, from, to) DATAFERIADO of the establishment's holidays.
inline constexpr const char* kSQLFeriado04 = "Feriado04";
// (VALORDEBITO, company, contract, acquisition start, advance date): the
// advance's open debt takes its amount.
inline constexpr const char* kSQLDebitoFolhaUpd1 = "DebitoFolhaUpd1";
// (company, contract, acquisition start, advance date): its open debt goes.
inline constexpr const char* kSQLDebitoFolhaDel1 = "DebitoFolhaDel1";
// (BASEIRRF, VALORIRRF, company, contract, acquisition start, advance date).
inline constexpr const char* kSQLIRRFFolhaUpd1 = "IRRFFolhaUpd1";
// (company, contract, acquisition start, advance date).
inline constexpr const char* kSQLIRRFFolhaDel1 = "IRRFFolhaDel1";

inline constexpr int kTipoMovimentoDebitoAdtoFerias = 12;  // DEBITOFOLHA.TIPOMOVIMENTO of a vacation advance
inline constexpr int kOrigemIRRFAdtoFerias = 12;           // IRRFFOLHA.ORIGEMIRRF of a vacation advance
inline constexpr int kCodigoImpostoIRRFAdtoFerias = 561;   // DARF 0561, IRRF on wages
inline constexpr int kTipoCalculoIRRFAdtoFerias = 62;

// The due date of the tax withheld on an advance of date `d` (company,
// establishment): before 2006 the third business day of the week after
// the advance's (`feriados`: the establishment's holidays from d, as
// TnData::Dias()); from 2006 the package rule of the ten-day spans
// (CalcularDataVctoIRRF2006), with the spans of December 2006 and 2007
// fixed by law.
fw::TnData CalcularDataVctoIRRF(fw::TnData d, int empresa, int estab, const std::set<std::int32_t>& feriados);
// The rule before 2006 alone: from the Sunday after the advance's week,
// the third day that is neither a weekend day nor a holiday.
fw::TnData DataVctoIRRFAnterior2006(fw::TnData d, const std::set<std::int32_t>& feriados);

class TnRuvDMAdtoFerias : public fw::TnDMClientDataSetRescisao {
 public:
  TnRuvDMAdtoFerias();
  ~TnRuvDMAdtoFerias() override;

  std::string ChavePrimaria() const override { return kChaveAdtoFerias; }
  std::string PegarVerificaSelecao() const override { return kSelecaoAdtoFerias; }

  void DataModuleDestroy() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void ValidarDado() override;

  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // What the last post decided for the tax rows ("", "Ins" or "Del") and
  // the due date it worked out ("dd/mm/yyyy", empty without new tax).
  const std::string& IRAdtoFerias() const { return gIRAdtoFerias; }
  const std::string& DataVctoIRAdtoFerias() const { return gDataVctoIRAdtoFerias; }

 private:
  void DefinirExpressaoPeriodoAquisitivo();
  void DecidirIRAdtoFerias();
  int EstabelecimentoNaData(int empresa, int contrato, fw::TnData data);
  std::set<std::int32_t> FeriadosDoEstabelecimento(int empresa, int estab, fw::TnData de, fw::TnData ate);
  void InserirDebito(const fw::TnDelta& delta, int estab);
  void InserirIRRF(const fw::TnDelta& delta, int estab);
  void AtualizarIRRF(const fw::TnDelta& delta);
  void ExcluirEfeitosDoAdiantamento(const fw::TnDelta& delta);

  std::unique_ptr<fw::TnClientDataSet> cFuncLocal;
  std::unique_ptr<fw::TnClientDataSet> cFeriado;
  std::string gIRAdtoFerias;
  std::string gDataVctoIRAdtoFerias;
};

}  // namespace corvane

namespace nRuvDMAdtoFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAdtoFerias_U
