#pragma once
// Writer of the complementary information of a competence (S-1280, layout
// S-1.3 evtInfoComplPer; key COMPET, INDAPURACAO of ESOCIALDADOSS1280):
// infoSubstPatr for a company whose configuration relieves the payroll
// (ESOCIALCFG.DESNONERAFOLHA 1), from the competence's INSSRECEITA rows
// summed over the establishments; infoSubstPatrOpPort for classTrib 09 (the
// workplaces of type 08 in force); infoAtivConcom for classTrib 03 from
// GPSRECEITASIMPLES. A competence with nothing to inform is refused.
// Registers with TnRegistroEscritoresEvento when the library loads.
#include <optional>
#include <string>

#include "nControleXMLeSocial_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1280(const TnPedidoEvento& pedido);

// The relief of the revenues: indSubstPatr 1 (percRedContrib 0) when the
// relieved revenue is the whole, else 2 with (total - relieved) / total x 100
// in two decimals; none without revenue.
struct TnSubstituicaoPatronal {
  int indSubstPatr = 0;
  fw::TnDecimal percRedContrib;
};
std::optional<TnSubstituicaoPatronal> SubstituicaoPatronal(const fw::TnDecimal& receitaDesonerada,
                                                           const fw::TnDecimal& receitaTotal);
// The Anexo IV revenue's share of the two revenues, x 100, two decimals;
// none without revenue.
std::optional<fw::TnDecimal> FatorAtividadeConcomitante(const fw::TnDecimal& anexoIV, const fw::TnDecimal& outras);

// "Empresa %d, evento S-1280: a competência %s não tem informações complementares a prestar."
std::string MensagemSemInformacoesS1280(int codigoEmpresa, const std::string& competencia);

}  // namespace bookkeeping
