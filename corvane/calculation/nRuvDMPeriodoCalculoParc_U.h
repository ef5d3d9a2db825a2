#pragma once
// The partial payment of a calculation period: its payment dates
// (PERIODOCALCULOPARC, "Parcelamento") and, for each date, the pay items that
// date pays for everybody (PERIODOCALCULOPARCEVENTO, "Geral - Eventos") or
// for one worker (PERIODOCALCULOPARCFUNCEVENTO, "Funcionário - Eventos"),
// each with its lookup twin.
//
// The instalments are a detail page of the period screen (monthly periods
// with "Possui Pagamento Parcial"), and the two item lists are detail pages of
// the instalments, following the instalment shown. An instalment's date must
// fall in the month of its period's payment date. The screen keeps the
// payroll's instalment controller informed (nRuvUtilPeriodoCalculoParcelamento_U):
// it hands it the period shown and its three datasets once per company and
// period, again whenever a screen is built, takes them back when it closes,
// and tells it of every saved row.
//
// Opened from its own action (without the period screen) a module lists the
// active period's rows; as a detail it lists its master's, whatever the
// active period.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClassePeriodoCalculoParcela = "TnRuvDMPeriodoCalculoParc";
inline constexpr const char* kClassePeriodoCalculoParcEvento = "TnRuvDMPeriodoCalculoParcEvento";
inline constexpr const char* kClassePeriodoCalculoParcFuncEvento = "TnRuvDMPeriodoCalculoParcFuncEvento";
// The period module, whose right the instalments take.
inline constexpr const char* kClasseMestrePeriodoCalculo = "TnRuvDMPeriodoCalculo";
// How the item lists follow the instalment shown.
inline constexpr const char* kCamposParcelaDosEventos = "CODIGOEMPRESA;CODIGOPERCALCULO;DATAPGTO";

inline constexpr const char* kCaptionPeriodoCalculoParc = "Pagamento Parcial";
inline constexpr const char* kCaptionPeriodoCalculoParcEvento = "Geral - Eventos";
inline constexpr const char* kCaptionPeriodoCalculoParcFuncEvento = "Funcionário - Eventos";
inline constexpr const char* kTituloParcelamento = "Parcelamento";
inline constexpr const char* kLegendaCompetenciaParcela = "Competência";
inline constexpr const char* kLegendaDescricaoEventoParcela = "Descrição";

inline constexpr const char* kMsgDataParcelaForaDoMes =
    "As datas das parcelas devem ser dentro do mês de pagamento do período de cálculo.";

// The instalments of a period.
class TnRuvDMPeriodoCalculoParc : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterRefresh() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // Hands the instalment controller this screen's period and datasets when
  // it needs them (PrecisaConfigurarParcelamento).
  void ConfigurarUtilParcelamento();
  // False when the controller already holds this screen's datasets for the
  // period shown; otherwise whether both item lists exist (the screen is
  // built).
  bool PrecisaConfigurarParcelamento() const;
  // The item lists of the screen (null before it is built).
  fw::TnDMClientDataSet* DetalheEventos() const;
  fw::TnDMClientDataSet* DetalheFuncEventos() const;

 private:
  // The company and period shown: the master period's, else the row's.
  std::pair<int, int> PeriodoMostrado() const;
  void ChecarMesDaParcela();
  void DeclararDetalhes();
  void CriarDetalhesDoFormulario();

  bool criouDetalhes_ = false;
};

// The pay items an instalment date pays for everybody; and per worker.
class TnRuvDMPeriodoCalculoParcEventoBase : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
  void DataModuleDestroy() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

class TnRuvDMPeriodoCalculoParcEvento : public TnRuvDMPeriodoCalculoParcEventoBase {};
class TnRuvDMPeriodoCalculoParcFuncEvento : public TnRuvDMPeriodoCalculoParcEventoBase {};

// The twins show the columns they join (the period's competence, the pay
// item's description) under captions of their own.
class TnRuvDCPeriodoCalculoParcBase : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

class TnRuvDCPeriodoCalculoParc : public TnRuvDCPeriodoCalculoParcBase {};
class TnRuvDCPeriodoCalculoParcEvento : public TnRuvDCPeriodoCalculoParcBase {};
class TnRuvDCPeriodoCalculoParcFuncEvento : public TnRuvDCPeriodoCalculoParcBase {};

}  // namespace corvane

namespace nRuvDMPeriodoCalculoParc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPeriodoCalculoParc_U
