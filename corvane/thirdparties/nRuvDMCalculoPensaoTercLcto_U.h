#pragma once
// The distribution of one payment's alimony among the third party's
// beneficiaries (CALCULOPENSAOTERC rows of that payment), opened from the
// payment with its context: company, third party, competence, the payment's
// SEQ, its alimony value (service 9053) and its payment date. New rows take
// the payment's key and date; the screen shows them in the panel
// "Detalhamento dos Pagamentos dos Dependentes" and keeps three totals as the
// rows change: "Valor Lançado" (the rows' sum), "Valor Inf. Pgto Terc." (the
// payment's value) and "Valor Restante" (their difference, red unless zero).
// Closing with a remainder asks first.
#include <string>

#include "nRuvDMCalculoPensaoTerc_U.h"
#include "platform/framework/modules/nPerguntaFechar_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

inline constexpr const char* kClasseCalculoPensaoTercLcto = "TnRuvDMCalculoPensaoTercLcto";
inline constexpr const char* kFmtPensaoDivergente =
    "O valor da Pensão Judicial, informado no Pagamento dos Terceiros é divergente do valor rateado entre os "
    "Beneficiários. Diferença : %s \r\nConfirma?";

// The payment whose alimony is distributed.
struct TnPagamentoPensaoTerc {
  int codigoEmpresa = 0;
  int codigoTerc = 0;
  fw::TnData compet;
  int seqPgtoTerc = 0;
  fw::TnDecimal valorPgtoTerc;
  fw::TnData dataPgto;
};

// The payment the session last asked to detail: a distribution screen
// opened on any face (the web client opens its own instance) takes it.
struct TnPedidoPensaoTerc {
  TnPagamentoPensaoTerc pagamento;
};

class TnRuvDMCalculoPensaoTercLcto : public TnRuvDMCalculoPensaoTerc, public fw::ITnPerguntaFechar {
 public:
  std::string PegarVerificaSelecao() const override { return {}; }
  std::string TextoSQL() const override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterDelete() override;
  void nClientDataSetAfterRefresh() override;

  // The payment's context, set anew before each showing.
  void DefinirPagamento(const TnPagamentoPensaoTerc& pagamento) { pagamento_ = pagamento; }
  const TnPagamentoPensaoTerc& Pagamento() const { return pagamento_; }
  // Restricts the rows to the payment (read again from the database when
  // the condition changes), then refreshes the totals.
  void AtualizarFiltroChaveLcto();
  // Writes the payment into the panel's items and refreshes the totals.
  void MostrarParams();
  // The sum of the payment's rows, and what is left of its value.
  fw::TnDecimal ValorLancado() const { return valorLcto_; }
  fw::TnDecimal ValorRestante() const;
  // Before the screen closes: with a remainder, the question; false keeps it.
  bool FormCloseQuery() override;

 private:
  void AtualizarTotais();
  TnPagamentoPensaoTerc pagamento_;
  fw::TnDecimal valorLcto_;
};

}  // namespace corvane

namespace nRuvDMCalculoPensaoTercLcto_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalculoPensaoTercLcto_U
