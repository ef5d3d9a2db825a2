#pragma once
// "Importação Pagamentos": the imported S-1210 payments with the worker's
// contracts, and "Gerar Transação 1210", which records each payment not yet
// recorded as a transaction the government already processed (status 8,
// with the event's receipt) and its S-1210 key row, one database
// transaction per payment.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

inline constexpr const char* kBotaoGerarTransacao1210 = "nActGerarTransacao1210";
inline constexpr const char* kCaptionGerarTransacao1210 = "Gerar Transação 1210";
inline constexpr const char* kMsgGeracaoConcluida = "Geração das transações concluída";
inline constexpr const char* kMsgErroGerarTransacao = "Ocorreu um erro ao gerar a transação. Funcionário: ";

// One staged payment as the generation reads it.
struct TnPagamentoImportado {
  int codigoEmpresa = 0;
  std::string idEvento;
  std::string cpfTrab;
  std::string nrRecibo;  // empty: none
  std::string perApur;   // "YYYY-MM"
  fw::TnValor versaoLeiaute;
};

// "YYYY-MM" as the first day of that month; std::invalid_argument naming
// the text otherwise.
fw::TnData CompetenciaDePerApur(std::string_view perApur);

// Records one payment in the caller's transaction 1: the company's
// transaction of the receipt when there is one, else a new processed
// transaction and its key row. The staging row then takes the code. Answers
// the code, or nullopt when an insert wrote other than one row (the row stays
// without transaction). Throws for a worker without a contract in the
// company and for the writers' checks.
std::optional<std::int64_t> GerarTransacaoPagamento(fw::TnDMConexao& conexao, const TnPagamentoImportado& pagamento);

class TnRuvDMImpXMLPagamentos : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  std::string PegarVerificaSelecao() const override { return ChavePrimaria(); }

  // "Gerar Transação 1210" over the rows without a transaction.
  void GerarTransacoes();
};

}  // namespace corvane

namespace nRuvDMImpXMLPagamentos_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXMLPagamentos_U
