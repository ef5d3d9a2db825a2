#pragma once
// The status texts of a calculation period, shown bold and coloured beside
// their fields: the competence's closing in eSocial and its receipt, the
// DCTFWeb transmitted for the closed competence, and the partial-payment
// configuration of a monthly period paid in parts. Reads the period
// module's row (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET),
// the competence's closing events (S-1299 with their receipts,
// ESOCIALDADOSS1299.PROCESSOUTRANSDCTFWEB) and the instalment
// configuration (TnRuvUtilPeriodoCalculoParcelamento), and the mark of a
// calculation run left halfway; answers the texts
// and writes them on the form (fw::DefinirTextoStatus), once a save under
// way is committed.
#include <memory>
#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"

namespace corvane {

class TnRuvDMPeriodoCalculo;

// The status texts, by name, and the fields they stand beside.
inline constexpr const char* kStatusTextoFechamento = "StatusFechamento";
inline constexpr const char* kStatusTextoDCTFWeb = "StatusDCTFWeb";
inline constexpr const char* kStatusTextoParcelamento = "LabelStatusConfiguracaoParcelamento";
// A calculation run left halfway (payroll::TextoCalculoInterrompido), in red.
inline constexpr const char* kStatusTextoCalculo = "StatusCalculo";

// The status texts.
inline constexpr const char* kStatusPeriodoAberto = "Período Aberto";
inline constexpr const char* kStatusPeriodoFechado = "Período Fechado";  // then ". Recibo: " and the receipt
inline constexpr const char* kPrefixoRecibo = ". Recibo: ";
inline constexpr const char* kStatusDCTFWebTransmitida = "DCTFWeb Transmitida";
inline constexpr const char* kStatusParcelamentoIncompleto = "Configuração de Pagamento Parcial Incompleta: ";
inline constexpr const char* kStatusParcelamentoSemParcelas =
    "Configuração de Pagamento Parcial Incompleta: Informe as parcelas.";
inline constexpr const char* kStatusParcelamentoCompleto = "Configuração de Pagamento Parcial realizada com Sucesso.";

// A status text and its colour (fw::TnCorStatus), as the form shows it.
struct TnTextoStatus {
  std::string texto;
  fw::TnCorStatus cor = fw::TnCorStatus::Preto;
  bool operator==(const TnTextoStatus&) const = default;
};

// Owned by the period module; reads its row.
class TnStatusPeriodoCalculo {
 public:
  explicit TnStatusPeriodoCalculo(TnRuvDMPeriodoCalculo& dm);
  // The notifications still pending (a commit, an instalment change) then
  // do nothing.
  ~TnStatusPeriodoCalculo();
  TnStatusPeriodoCalculo(const TnStatusPeriodoCalculo&) = delete;
  TnStatusPeriodoCalculo& operator=(const TnStatusPeriodoCalculo&) = delete;

  // The status texts of the row (kept until computed again).
  const TnTextoStatus& AtualizarStatusParcelamento();
  const TnTextoStatus& StatusFechamento() const { return fechamento_; }
  const TnTextoStatus& StatusDCTFWeb() const { return dctfWeb_; }
  // "Período N: cálculo interrompido (...)" while a run's mark is on the row's period.
  TnTextoStatus StatusCalculo();
  // Whether the closing event's DCTFWeb was transmitted.
  bool DCTFWebTransmitida(int empresa, const bookkeeping::TnEventoFechamentoCompetencia& evento);

  // The closing, DCTFWeb and partial-payment texts of the current row on
  // the form. Inside a save the texts wait for its commit: they read the
  // eSocial closing, which a save being undone must not reach.
  void Mostrar();
  // A change of an instalment configuration redraws the row's status.
  void ObservarParcelamento();

 private:
  std::vector<bookkeeping::TnEventoFechamentoCompetencia> EventosFechamentoDaLinha();
  const TnTextoStatus& StatusFechamentoDe(const std::vector<bookkeeping::TnEventoFechamentoCompetencia>& eventos);
  const TnTextoStatus& StatusDCTFWebDe(const std::vector<bookkeeping::TnEventoFechamentoCompetencia>& eventos);

  TnRuvDMPeriodoCalculo& dm_;
  TnTextoStatus fechamento_, dctfWeb_, parcelamento_;
  std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

}  // namespace corvane
