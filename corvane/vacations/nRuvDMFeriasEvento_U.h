#pragma once
// The pay items a vacation receipt's calculation wrote (FERIASEVENTO), shown
// read only under the receipt, with the receipt's five totals: base IRRF,
// base INSS, earnings, deductions and net. The calculation's totalisers
// (codes from 5000 up) feed the totals but never show; neither does a row
// without a positive value.
//
// The base IRRF is the largest IRRF base of the receipt less its IRRF
// deductions (the row of the pay item of structure 98.06.03 and the
// dependants of the net's base times the deduction per dependant of the
// IRRF table in force at the receipt's payment date), never below zero. A
// main receipt whose payment went to its instalments has no payment date of
// its own: the first instalment's is taken.
//
// The web client and the command line show the totals as the detail's
// cards; the web client may also ask for them by name
// (GetValoresTotalizadoresCloudAjax: "base IRRF;base INSS;earnings;
// deductions;net"), for the selected company only. Rows are the engine's:
// a person never inserts one (an import does).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace fw {
class TnAction;
}

namespace corvane {

inline constexpr const char* kClasseFeriasEventoDM = "TnRuvDMFeriasEvento";
inline constexpr const char* kClasseFeriasEventoResc = "TnRuvDMFeriasEventoResc";
// The teachers' breakdown per class type, opened by class name.
inline constexpr const char* kClasseFeriasEventoProf = "TnRuvDMFeriasEventoProf";

inline constexpr const char* kChaveFeriasEvento =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;CODIGOEVENTO";
// The receipt a row belongs to: the detail's link to it.
inline constexpr const char* kChaveReciboDoEvento =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS";
inline constexpr const char* kSelecaoFeriasEvento = "CodigoEmpresa;DataDem_MAIORIGUAL";
inline constexpr const char* kCaptionEventosFerias = "Eventos";

// The grids of calculated pay items (a receipt's, a termination's) show the
// ordinary pay items (below folha::kPrimeiroEventoSistema) with a value.
inline constexpr const char* kFiltroEventosCalculados = "CodigoEvento < 5000 and ValorEvento > 0";

// The structure codes the totals read.
inline constexpr const char* kEstruturaBaseINSSFerias = "98.02.03";
inline constexpr const char* kEstruturasBaseIRRFFerias[] = {"98.03.02", "98.03.04", "98.03.05"};
inline constexpr const char* kEstruturaDeducaoIRRFFerias = "98.06.03";

// The calculated columns and the totals' captions, in the bar's order.
inline constexpr const char* kCampoProventos = "PROVENTOS";
inline constexpr const char* kCampoDescontos = "DESCONTOS";
inline constexpr const char* kFormatoTotaisFerias = "#,##0.00";
inline constexpr const char* kCaptionBaseIRRF = "Base IRRF";
inline constexpr const char* kCaptionBaseINSS = "Base INSS";
inline constexpr const char* kCaptionProventos = "Proventos";
inline constexpr const char* kCaptionDescontos = "Descontos";
inline constexpr const char* kCaptionLiquido = "Líquido";
inline constexpr const char* kTextoTotalZero = "0,00";

// The breakdown button.
inline constexpr const char* kNomeBotaoDetalharProf = "DetalharProfessores";
inline constexpr const char* kCaptionDetalharProf = "Detalhar Professores";
inline constexpr const char* kHintDetalharProf = "Detalhar Professores por Tipo de Aula";
inline constexpr const char* kAtalhoDetalharProf = "Ctrl+ALT+D";
inline constexpr int kImagemDetalharProf = 267;

// The web client's calls by name: the totals as one text, and the same
// figures as the members of the detail's cards.
inline constexpr const char* kMetodoTotalizadoresFerias = "GetValoresTotalizadoresCloudAjax";
inline constexpr const char* kMetodoCartoesFerias = "GetCartoesTotalizadoresCloudAjax";
inline constexpr const char* kMembroBaseIRRF = "BASEIRRF";
inline constexpr const char* kMembroBaseINSS = "BASEINSS";
inline constexpr const char* kMembroProventos = "PROVENTOS";
inline constexpr const char* kMembroDescontos = "DESCONTOS";
inline constexpr const char* kMembroLiquido = "LIQUIDO";

// The row checks, in the order they run.
inline constexpr const char* kMsgEventoInvalidoFerias = "Código do Evento Inválido!";
inline constexpr const char* kMsgContratoInvalidoFerias = "Código de Contrato Inválido!";
inline constexpr const char* kMsgOrigemDadoInvalidaFerias = "Origem do Dado Inválida!";
inline constexpr const char* kMsgFalhaDataPagamentoRecibo = "Falha ao buscar data pagamento recibo.";

// The lookup's configuration problem: the dialog's text.
inline constexpr const char* kMsgProblemaConfiguracao = "Há problema de configuração no módulo: ";
inline constexpr const char* kMsgNaoRecomendavel = "Não é recomendável utilizar o módulo, consulte o suporte.\r\n";
inline constexpr const char* kMsgLinkNulo = "LinkKeyFields ou LinkLookupKeyFields está nulo.";
inline constexpr const char* kMsgLookupDataSetNulo = "LinkLookupDataSetNome esta nulo";

// One receipt: company, contract, acquisition period, vacation start and
// sequence.
struct TnChaveReciboFerias {
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  fw::TnData dataInicial;
  fw::TnData dataInicialFerias;
  int seqReciboFerias = 0;
  bool operator==(const TnChaveReciboFerias&) const = default;
};

// The five figures of a receipt.
struct TnTotaisFeriasEvento {
  fw::TnDecimal baseIRRF, baseINSS, proventos, descontos, liquido;
  // "#,##0.00" each, in the bar's order.
  std::array<std::string, 5> Textos() const;
  // The five texts joined by ";".
  std::string TextoCloud() const;
};

// The receipt's payment date for its IRRF table: its own DATAPGTO; for a
// main receipt (sequence 1) without one, its first instalment's. A missing
// receipt row, or no date at all: kMsgFalhaDataPagamentoRecibo.
fw::TnData DataPagamentoReciboFerias(const TnChaveReciboFerias& recibo);

// The pay items' structure codes and types, read once from the pay-item
// table (EVENTO) by the module that shows them.
class TnEventosDoRecibo {
 public:
  struct TnDados {
    std::string estrutura;
    int tipo = 0;
  };
  // nullptr for a pay item not in the table.
  const TnDados* Dados(int evento);
  // The lowest pay item of the structure code; 0 when none has it.
  int EventoDaEstrutura(std::string_view estrutura);
  void Esquecer() {
    dados_.clear();
    lido_ = false;
  }

 private:
  void Ler();

  std::map<int, TnDados> dados_;
  bool lido_ = false;
};

// Earnings and deductions of the current row of `ds` by its pay item's
// type (1, 2, 4, 5 earn; 3, 6 deduct; nothing for totalisers).
void CalcularProventosDescontos(fw::TnClientDataSet& ds, TnEventosDoRecibo& eventos);
// The two calculated columns of earnings and deductions, there from the
// first open (AntesConfigurar), and their captions and format
// (DepoisConfigurar).
void AdicionarProventosDescontos(fw::TnClientDataSet& ds);
void LegendasProventosDescontos(fw::TnClientDataSet& ds);

// The "Detalhar Professores" button of a module of calculated pay items:
// the teachers' breakdown of the same pay items per class type, a module of
// the class named, made by name on the first press. Pressed, the breakdown
// follows the master's row (linked by `chaveMestre`); pressed again, the
// module's own rows. Without the class installed each press says so and
// leaves the button off.
class TnDetalheProfessores {
 public:
  TnDetalheProfessores(const char* classe, const char* chaveMestre) : classe_(classe), chaveMestre_(chaveMestre) {}
  // The button on the module's actions, once.
  void CriarBotao(fw::TnDMClientDataSet& dm);
  fw::TnAction* Botao() const { return botao_; }
  // The breakdown goes with the module.
  void Destruir();

 private:
  void Alternar(fw::TnDMClientDataSet& dm, fw::TnAction& botao);

  const char* classe_;
  const char* chaveMestre_;
  fw::TnAction* botao_ = nullptr;
  fw::TnDM* modulo_ = nullptr;  // the breakdown, made on first use
};

// A receipt's items read whole: while it lives the dataset is unfiltered,
// its controls off; at its end it is filtered to kFiltroEventosCalculados
// again (filtering on as `filtrarAoFim` says), back on the row of its key
// fields (`chave`, ";"-joined) it started on, its controls on.
class TnLeituraEventosCalculados {
 public:
  TnLeituraEventosCalculados(fw::TnClientDataSet& ds, const char* chave, bool filtrarAoFim);
  ~TnLeituraEventosCalculados();
  TnLeituraEventosCalculados(const TnLeituraEventosCalculados&) = delete;
  TnLeituraEventosCalculados& operator=(const TnLeituraEventosCalculados&) = delete;
  // Back on the row it started on (none when the dataset was empty).
  void Voltar();

 private:
  fw::TnClientDataSet& ds_;
  const char* chaveCampos_;
  bool filtrarAoFim_;
  fw::TnValores chave_;
};

// The module of the pay items a calculation wrote for one receipt (a
// vacation receipt's, a termination's): filtered to kFiltroEventosCalculados,
// with the earnings and deductions columns from the first open, and who
// wrote a row and when kept out of an import (they are this database's own).
class TnDMEventosCalculados : public fw::TnDMClientDataSetRescisao {
 public:
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarTabela() override;
};

class TnRuvDMFeriasEvento : public TnDMEventosCalculados {
 public:
  TnRuvDMFeriasEvento();
  ~TnRuvDMFeriasEvento() override;

  std::string ChavePrimaria() const override { return kChaveFeriasEvento; }
  std::string PegarVerificaSelecao() const override { return kSelecaoFeriasEvento; }
  int PegarTipoObjeto() const override { return 1; }
  // In cloud mode the statement itself keeps only the ordinary pay items
  // with a value (the totals come from the cloud call).
  std::string TextoSQL() const override;

  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void Refresh() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;

  void nClientDataSetAfterRefresh() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetCalcFields() override;

  // Recomputes the five totals of the receipt of `ds`'s current row from its
  // rows (the module's own dataset, or the rows the cloud call read) and
  // keeps them; the dataset ends on the same row, filtered to the ordinary
  // pay items with a value, also when the totals fail.
  void LoadValues(fw::TnClientDataSet& ds);
  // The totals the last LoadValues kept ("0,00" each before any).
  const TnTotaisFeriasEvento& Totais() const { return totais_; }

  // The cloud call: the totals of one receipt read from the database, as
  // "base IRRF;base INSS;earnings;deductions;net".
  std::string GetValoresTotalizadoresCloudAjax(int codigoEmpresa, int codigoFuncContr, fw::TnData dataInicial,
                                               fw::TnData dataInicialFerias, int seqReciboFerias);
  TnTotaisFeriasEvento TotaisDoRecibo(const TnChaveReciboFerias& recibo);
  // The column `campoResultado` of the pay item in `campoChave` of `ds`'s
  // current row, through the pay-item lookup; null when none, and after a
  // configuration problem, which a dialog reports.
  fw::TnValor EdFindValueDataSetLookupCloud(fw::TnClientDataSet& ds, std::string_view campoChave,
                                        std::string_view campoResultado);

  // The receipt: in cloud mode the one the last totals call named,
  // otherwise the current row's.
  int GetCodigoEmpresa() const;
  fw::TnData GetDataInicial() const;

  // The breakdown button (null before the form is configured).
  fw::TnAction* ActionDetProf() const { return detalheProf_.Botao(); }

 private:
  TnChaveReciboFerias ReciboCorrente() const;
  void ChecarLinha();
  fw::TnDecimal DeducoesIRRF(const TnChaveReciboFerias& recibo, const fw::TnDecimal& valorDeducao,
                         const fw::TnDecimal& dependentes) const;
  TnTotaisFeriasEvento CalcularTotais(fw::TnClientDataSet& ds, const TnChaveReciboFerias& recibo, bool proprio);

  TnTotaisFeriasEvento totais_;
  TnEventosDoRecibo eventos_;
  fw::TnDMClientDataSet* lookupEvento_ = nullptr;  // the cloud lookup's module, one use of it ours
  TnDetalheProfessores detalheProf_{kClasseFeriasEventoProf, kChaveReciboDoEvento};
  TnChaveReciboFerias reciboCloud_;
  bool temReciboCloud_ = false;
};

// The pay items of the vacation receipts inside a termination: the same
// module under the termination receipt's right.
class TnRuvDMFeriasEventoResc : public TnRuvDMFeriasEvento {};

}  // namespace corvane

namespace nRuvDMFeriasEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFeriasEvento_U
