#pragma once
// The eSocial incidence codes of a pay item (S-1010 dadosRubrica) checked
// against the tables and the layout the company is on.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace payroll {

// The IRRF incidence codes of ESOCIALINCIRRF (eSocial Table 21) with their
// validity; a code whose dates are empty is always in force.
class TnRuvUtilIncidenciaIRRF {
 public:
  // The kind of check: 0, a pay item's incidence (the only kind for now).
  explicit TnRuvUtilIncidenciaIRRF(int tipo = 0);
  // Whether the code is in force on the date; when not, Mensagem tells why.
  bool ValidarPorCodigoIncidencia(int codigo, fw::TnData data);
  const std::string& Mensagem() const { return mensagem_; }

 private:
  std::string mensagem_;
};

// "A incidência tributária para IRRF 15 não existe na tabela do eSocial."
std::string MensagemIncidenciaIRRFInexistente(int codigo);
// "A incidência tributária para IRRF 15 não está vigente em 01/01/2026."
std::string MensagemIncidenciaIRRFForaVigencia(int codigo, fw::TnData data);

// Whether the social-security incidence may still be used: 23, 24 and 61
// were left out of codIncCP by the simplified layout (S-1.0 on).
bool EhIncidenciaCPValidaLeiauteSimplificado(int codigo);

inline constexpr const char* kMsgIncidenciaCP15e16 =
    "Não é permitido usar as incidências Tributária Previdência Social 15 e 16 nesta Natureza da Rubrica.";
// Whether the rubric nature admits the social-security incidences 15 and 16:
// its ESOCIALEVENTO.CODINCCP, read as a number, is not 0 (a nature missing
// from the table counts as 0).
bool NaturezaAdmiteIncidenciaCP15e16(int natureza);
// The check the pay item and its versions share: incidence 15 or 16 on a
// nature that does not admit them is an EnField on INCIDESOCIALCP
// (kMsgIncidenciaCP15e16); any other incidence reads nothing.
void ChecarIncidenciaCP15e16(int incidenciaCP, int natureza);

}  // namespace payroll
