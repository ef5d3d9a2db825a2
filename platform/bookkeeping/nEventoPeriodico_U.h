#pragma once
// What the periodic events (S-1200, S-1210, S-1280, S-1298) share: their key
// (COMPET, CPFFUNC, INDAPURACAO of the request or of the transaction's key
// row) and the event element with ideEvento (indRetif 2 with nrRecibo only
// for a transaction that rectifies a processed event with its receipt, else
// 1; indApuracao and perApur) and ideEmpregador. Reads ESOCIALTRANSACAO
// through the writer base; EnGeracaoXML naming the key column it lacks.
#include <string>
#include <string_view>

#include "nControleXMLeSocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

struct TnCFGEmpresa;
struct TnEmpregador;

// The period has nothing for the event to declare (no receipt of the worker,
// no payment in the month, no complementary information): a refusal of the
// writer that the periodic run counts as skipped, not as refused.
class EnNadaADeclarar : public EnGeracaoXML {
 public:
  using EnGeracaoXML::EnGeracaoXML;
};

struct TnChavePeriodica {
  fw::TnData compet;   // the first day of its month
  int indApuracao = 1;
  std::string cpf;     // digits; empty for the events without a worker
  bool anual() const { return indApuracao == 2; }
};
// "12345678909" as the registries may keep it, "123.456.789-09".
std::string CPFComMascara(const std::string& cpf);
// The CPF (digits) bound as :CPF and :CPFMASCARA, for a condition on a CPF
// column "IN (:CPF, :CPFMASCARA)": a worker's rows are read by the database,
// not filtered from the company's.
void AdicionarCPF(fw::TnParametros& parametros, const std::string& cpf);

// The key; the CPF only when `comCPF` (11 digits, else EnGeracaoXML).
TnChavePeriodica LerChavePeriodica(const TnPedidoEvento& pedido, const char* tabela, bool comIndicador, bool comCPF);

// The event element with a new Id (kept in gerado). `comIndicador`: whether
// ideEvento carries indApuracao (S-1210's does not); `comRetificacao`:
// whether it carries indRetif (S-1298's does not).
TnDocumentoXMLEvento::TnNo IniciarEventoPeriodico(TnDocumentoXMLEvento& doc, std::string_view elemento,
                                                  const TnPedidoEvento& pedido, const TnEmpregador& empregador,
                                                  const TnCFGEmpresa& cfg, const TnChavePeriodica& chave,
                                                  bool comIndicador, bool comRetificacao, TnEventoGerado& gerado);

}  // namespace bookkeeping
