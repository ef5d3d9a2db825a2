#pragma once
// The receipts of intermittent workers (RECIBOINTERMITENTE): one per
// convocation and competence, calculation type and sequence always 1. The
// days of calculation are the convocation's days inside the competence; a
// convocation inside one month gives the competence (and locks it), and one
// starting in the competence's month gives the payment date (its end).
// Saving writes the convocation's calculation history (FUNCCONTRINTERMHSCALC:
// 1 "Aberto" for a new row, an existing row keeps its status) and, when the
// receipt was calculated, offers the recalculation. "Calcular Intermitente"
// (F9) runs the engine through the driver (nruvOCalculoIntermitente_U) and,
// when the worker has a monthly period at the competence, the month again
// with the receipt; later periods or a settled month refuse it. A deletion
// takes the history rows and, likewise, runs the month without the receipt.
// The receipt's items (TnRuvDMIntermitenteEvento) show below it; its typed
// movement and the apportionment of its items are its details, opened by
// "Movimento" and "Rateio dos Eventos Intermitente" (on the web client, its
// tabs); the movement's lock and the recalculation offered when it closes
// are nJanelaMovimentoIntermitente_U's.
#include <memory>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnAction;
class TnControleMemCalc;
}  // namespace fw

namespace corvane {

class TnJanelaMovimentoIntermitente;

inline constexpr const char* kClasseReciboIntermitente = "TnRuvDMReciboIntermitente";
inline constexpr const char* kClasseIntermitenteEvento = "TnRuvDMIntermitenteEvento";
inline constexpr const char* kClasseIntermitenteMovim = "TnRuvDMIntermitenteMovim";
inline constexpr const char* kClasseIntermitenteRateio = "TnRuvDMIntermitenteRateio";
inline constexpr const char* kRelatorioReciboIntermitente = "nruvRREnvelPgtoGraficoIntermitente";
inline constexpr const char* kActCalcularIntermitente = "CalcularIntermitente";
inline constexpr const char* kActReciboIntermMovim = "ReciboIntermMovim";
inline constexpr const char* kActIntermitenteRateio = "IntermitenteRateio";
inline constexpr const char* kCaptionCalcularIntermitente = "Calcular Intermitente";
inline constexpr const char* kCaptionMovimentoIntermitente = "Movimento";
inline constexpr const char* kCaptionRateioIntermitente = "Rateio dos Eventos Intermitente";
inline constexpr const char* kPerguntaRecalculoIntermitente =
    "Recibo do Intermitente já calculado, deseja executar o recalulo neste momento?";
inline constexpr const char* kTravaMovimentoIntermitente = "Intermitente Movimento não pode ser alterado.";
inline constexpr const char* kChaveReciboIntermitente =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO;COMPET;CODIGOTIPOCALC;SEQRECIBOINTERMITENTE";

// What the worker's periods allow the receipt (VerificarPeriodoCalculo).
enum class TnEstadoPeriodoIntermitente {
  SemMensal = 0,        // no monthly period at the competence: nothing to integrate
  IntegrarMensal = 1,   // the month is recalculated with the receipt
  PeriodosSuperiores = 2,  // later monthly or type-8 periods: refused
  DebitoBaixado = 3,    // the month's debt is paid or protocolled: refused
};

class TnRuvDMReciboIntermitente : public fw::TnDMClientDataSet {
 public:
  TnRuvDMReciboIntermitente();
  ~TnRuvDMReciboIntermitente() override;

  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void nClientDataSetAfterScroll() override;
  void Gravar() override;
  // The movement and the apportionment are its details; the apportionment
  // shows only with one of the apportionment switches.
  void DepoisCriarDetalhe(fw::TnDMClientDataSet& detalhe, const fw::TnInfoDetalhe& info) override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;

  // ---- Rules, public for the movement and the tests ----
  int CalcularDiasCalculo() const;
  TnEstadoPeriodoIntermitente VerificarPeriodoCalculo();
  bool ExisteDebitoBaixado(fw::TnData compet);
  bool ExisteItemCalculado() const;
  bool ConfirmarRecalculo() const;
  void HabilitarAcoes(bool habilitar);
  // The movement window (nJanelaMovimentoIntermitente_U).
  TnJanelaMovimentoIntermitente& JanelaMovimento() { return *janelaMovimento_; }
  // "Calcular Intermitente": nothing while company, competence, convocation
  // or contract is empty.
  void CalcularIntermitente();

 private:
  void AtualizarDiasCalculo();
  void SugerirCompetencia();
  void SugerirDataPagamento();
  void PrepararIntegracaoMensal();
  void GravarHistoricoCalculo(const fw::TnDelta& delta);
  void ExcluirHistoricoCalculo(const fw::TnDelta& delta);
  void ExcluirItensCalculados(const fw::TnDelta& delta);
  void AbrirMovimento();
  void AbrirRateio();
  void AtualizarSelecao();
  void AtualizarItens();

  std::unique_ptr<fw::TnControleMemCalc> controleMemCalc_;
  std::unique_ptr<TnJanelaMovimentoIntermitente> janelaMovimento_;
  fw::TnAction* actCalcular_ = nullptr;
  fw::TnAction* actMovimento_ = nullptr;
  fw::TnAction* actRateio_ = nullptr;
  // Set by the save: the receipt calculated asks for its recalculation once
  // the save is committed; a deletion runs the month prepared for it.
  bool recalcularAposGravar_ = false;
  bool integrarAposGravar_ = false;
};

class TnRuvDCReciboIntermitente : public fw::TnDMConsulta {};

// The company's yes value of the global switch ("gUtilRateio", "gRateioGerencial").
bool UsaRateioIntermitente();
bool UsaRateioGerencialIntermitente();

}  // namespace corvane

namespace nRuvDMReciboIntermitente_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMReciboIntermitente_U
