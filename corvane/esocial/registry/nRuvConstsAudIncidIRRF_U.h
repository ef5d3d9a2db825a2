#pragma once
// The fixed catalogue of IRRF incidence rules: in order, the first rule that
// applies to a pay item gives the code it should carry and the explanation
// the audit shows. The order matters: the vacation, anticipation, tax and
// pension, 13th-advance, internal and indemnity rules win over the payroll's
// own IRRF switches, and those over the fall-backs on the kind.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "nRuvAudIncidIRRFParams_U.h"

namespace corvane {

// The audit's states of a pay item (AUDINCIDIRRF.STATUS): audited with no
// difference, to review, reviewed (its suggestion is written back);
// tsTodos: no state filter.
enum class TnEstadoIRRF { tsAuditado = 0, tsRevisar = 1, tsRevisado = 2, tsTodos = 3 };
// The STATUS a state is stored as.
constexpr std::int16_t ValorEstadoIRRF(TnEstadoIRRF estado) { return static_cast<std::int16_t>(estado); }

struct TValidacaoRegra {
  std::string Nome;
  // True when the rule applies, having set CodigoIncidSug; otherwise nothing changes.
  std::function<bool(TnRuvAudIncidIRRFParams&)> Condicao;
  std::string Observacao;
  std::string Sugestao;
};

class TnRuvValidacaoRegras {
 public:
  // The fourteen rules in order. The rules that read the pay item's rows
  // (EVENTOANTECIPFERIAS, the IRRF switches of EVENTO) use the current
  // context's connection.
  static std::vector<TValidacaoRegra> CarregarRegrasValidacao();
};

// The first rule that applies, having set the suggestion; null when none
// does (the suggestion keeps the starting value).
const TValidacaoRegra* AplicarRegrasIRRF(const std::vector<TValidacaoRegra>& regras, TnRuvAudIncidIRRFParams& p);

}  // namespace corvane
