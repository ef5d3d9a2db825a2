#pragma once
// The pay items the calculation wrote for a termination (RESCISAOEVENTO),
// shown read only under the termination with its ten totals: the IRRF bases
// (normal, 13th, vacations), the INSS and FGTS bases (normal, 13th), earnings,
// deductions and net. The calculation's totalisers and bases (codes from
// 5000 up) feed the totals but never show; neither does a row without a
// positive value.
//
// The totals read the totalisers (5020 net, 5021 and 5022 earnings, 5023
// deductions) and the structure code of every row's pay item:
//   98.02.01, 98.02.03                     INSS normal, the larger of them
//   98.02.02                               INSS normal, added to it
//   98.02.04 to 98.02.06                   INSS 13th, summed
//   98.01.01 .02 .03 .08 .10 .12           FGTS normal, summed
//   98.01.04 .05 .06 .09 .11 .13 .14 .17   FGTS 13th, summed
//   98.03.01                               IRRF normal, the largest
//   98.03.02 .04 .05                       IRRF vacations, the largest
//   98.03.03                               IRRF 13th, the largest
// The normal and 13th IRRF bases are shown less their deductions: the row of
// the pay item of structure 98.06.01 (98.06.02 for the 13th) and the
// dependants of the net's base times the deduction per dependant of the IRRF
// table in force at the termination's payment date; never below zero.
//
// Rows are the engine's: a person never inserts or changes one (an import
// does; a reinstatement may insert). The web client and the command line
// show the totals as the detail's cards; the web client may ask for them by
// name (GetValoresTotalizadoresCloudAjax), for the selected company only.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "corvane/vacations/nRuvDMFeriasEvento_U.h"

namespace fw {
class TnAction;
}

namespace corvane {

inline constexpr const char* kClasseRescisaoEventoDM = "TnRuvDMRescisaoEvento";
// The teachers' breakdown per class type, opened by class name.
inline constexpr const char* kClasseRescisaoEventoProf = "TnRuvDMRescisaoEventoProf";

inline constexpr const char* kChaveRescisaoEvento = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO";
// The termination a row belongs to: the detail's link to it.
inline constexpr const char* kChaveRescisaoDoEvento = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR";
inline constexpr const char* kSelecaoRescisaoEvento = "CodigoEmpresa;DataResc_MAIORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kSelecaoConsultaRescisaoEvento =
    "CodigoEmpresa;CodigoFuncContr;Complementar;DataResc_MAIORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kCaptionEventosRescisao = "Eventos da Rescisão";
inline constexpr const char* kCaptionConsultaEventosRescisao = "Eventos Rescisão";
inline constexpr const char* kIndiceNomeRescisaoEvento = "Nome";

// The web client's call by name and the members of its answer, which are
// also the detail's cards.
inline constexpr const char* kMetodoTotalizadoresRescisao = "GetValoresTotalizadoresCloudAjax";
inline constexpr std::array<const char*, 10> kMembrosTotaisRescisao = {
    "IRRFNormal", "IRRF13", "IRRFFerias", "INSSNormal", "INSS13", "FGTSNormal", "FGTS13", "Proventos", "Descontos",
    "Liquido"};
inline constexpr std::array<const char*, 10> kCaptionsTotaisRescisao = {
    "Base IRRF Normal", "Base IRRF 13º", "Base IRRF Férias", "Base INSS Normal", "Base INSS 13º",
    "Base FGTS Normal", "Base FGTS 13º",  "Proventos",        "Descontos",        "Líquidos"};

// One termination: company, contract and sequence.
struct TnChaveRescisaoEvento {
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  int complementar = 0;
  bool operator==(const TnChaveRescisaoEvento&) const = default;
};

// A row of a termination as the totals read it.
struct TnLinhaRescisaoEvento {
  int evento = 0;
  fw::TnDecimal base, valor;
};

// The ten figures of a termination, in the cards' order.
struct TnTotaisRescisaoEvento {
  fw::TnDecimal irrfNormal, irrf13, irrfFerias, inssNormal, inss13, fgtsNormal, fgts13, proventos, descontos, liquido;
  // "#,##0.00" each, in the cards' order.
  std::array<std::string, 10> Textos() const;
  // The JSON object of the texts under kMembrosTotaisRescisao.
  std::string DocumentoCloud() const;
};

// The totals as the rows give them (every row, totalisers included): the
// IRRF bases the largest of their rows, with no deduction taken.
TnTotaisRescisaoEvento SomarTotaisEventos(const std::vector<TnLinhaRescisaoEvento>& linhas, TnEventosDoRecibo& eventos);

// The totals of one termination's rows (every row, totalisers included);
// `deducaoPorDependente` is the IRRF table's at its payment date.
TnTotaisRescisaoEvento CalcularTotaisRescisao(const std::vector<TnLinhaRescisaoEvento>& linhas,
                                              TnEventosDoRecibo& eventos, const fw::TnDecimal& deducaoPorDependente);

// The IRRF table's deduction per dependant at the termination's payment date;
// zero when the termination or the table is not there.
fw::TnDecimal DeducaoDependenteRescisao(const TnChaveRescisaoEvento& rescisao);

// The termination-date selection of the termination's pay items: a normal
// termination (type 1) by its date, a complementary one by its payment date.
std::string CondicaoDataRescisaoDoEvento(const fw::TnNomeSelecao& nome, const std::string& alias);

// A row being saved by a person or an import: the user and the moment when
// it is new or changed, and its origin (3 imported, else 2 typed).
void CarimbarLinhaRescisao(fw::TnDMClientDataSet& dm);

class TnRuvDMRescisaoEvento : public TnDMEventosCalculados {
 public:
  std::string ChavePrimaria() const override { return kChaveRescisaoEvento; }
  std::string PegarVerificaSelecao() const override { return kSelecaoRescisaoEvento; }
  int PegarTipoObjeto() const override { return 1; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;

  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void Refresh() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;

  void nClientDataSetAfterRefresh() override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetBeforeEdit() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetCalcFields() override;

  // Recomputes the totals of the termination of `ds` (the module's own rows:
  // the termination above the detail, else the current row's; rows a call
  // read: theirs) and keeps them; the dataset ends on the same row, filtered
  // to the ordinary pay items with a value, also when the totals fail.
  void ConfigurarDetalhe(fw::TnClientDataSet& ds);
  const TnTotaisRescisaoEvento& Totais() const { return totais_; }

  // The cloud call: the totals of one termination read from the database,
  // as the JSON object of kMembrosTotaisRescisao.
  std::string GetValoresTotalizadoresCloudAjax(int codigoEmpresa, int codigoFuncContr, int complementar);
  TnTotaisRescisaoEvento TotaisDaRescisao(const TnChaveRescisaoEvento& rescisao);

  // Set by a caller that drives the module for a reinstated contract: it may
  // insert rows. The module never sets it.
  bool EhReintegracao() const { return FEhReintegracao; }
  void SetEhReintegracao(bool v) { FEhReintegracao = v; }

  // The breakdown button (null before the form is configured).
  fw::TnAction* ActionDetProf() const { return detalheProf_.Botao(); }

 private:
  void ChecarEventoAtivo();

  TnTotaisRescisaoEvento totais_;
  TnEventosDoRecibo eventos_;
  std::optional<TnChaveRescisaoEvento> rescisaoChamada_;  // the termination the cloud call names
  TnDetalheProfessores detalheProf_{kClasseRescisaoEventoProf, kChaveRescisaoDoEvento};
  bool FEhReintegracao = false;
};

// The lookup of the terminations' calculated pay items: the ordinary pay
// items with a value, with their earnings and deductions, sorted by
// termination and pay item or by base ("Nome"). It shows every worker's
// termination pay: the termination's right is checked.
class TnRuvDCRescisaoEvento : public fw::TnDMConsultaRescisao {
 public:
  std::string ChavePrimaria() const override { return kChaveRescisaoEvento; }
  std::string PegarVerificaSelecao() const override { return kSelecaoConsultaRescisaoEvento; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetBeforePost() override;

 private:
  TnEventosDoRecibo eventos_;
};

}  // namespace corvane

namespace nRuvDMRescisaoEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRescisaoEvento_U
