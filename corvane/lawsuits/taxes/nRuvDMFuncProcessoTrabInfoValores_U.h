#pragma once
// The values of a suspension process per calculation kind (INDAPURACAO 1
// monthly, 2 annual) of an IRRF row of a lawsuit payment
// (FUNCPROCESSOTRABINFOVALORES), level 2 of the suspension chain; its
// detail is the suspended deductions (TnRuvDMFuncProcessoTrabDedSusp). The
// right is the IRRF module's and it has no menu item. The checks, outside
// the import mode: the process (level 1) set, the row's own IRRF row of
// code 593656 (on the row's sequence), the framework's, the five amounts
// above 0 when given, and the income with suspended demand not above the
// taxable income of the row's own IRRF row (VRRENDTRIB monthly,
// VRRENDTRIB13 annual).
#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgProcessoRetNaoCadastrado =
    "As informações de processos relacionados a não retenção de tributos ou a depósitos judiciais não foram "
    "cadastradas.";
inline constexpr const char* kMsgRendaSuspensaMensal =
    "O valor c/ Exig. Suspensa deve ser inferior ao valor informado em Rend. Tribut. Mensal do IR.";
inline constexpr const char* kMsgRendaSuspensaAnual =
    "O valor c/ Exig. Suspensa deve ser inferior ao valor informado em Rend. Tribut. do IR de 13o.";

// "O valor informado no campo \"<label>\" deve ser maior que zero."
std::string MensagemMaiorQueZero(const std::string& rotulo);

class TnRuvDMFuncProcessoTrabInfoValores : public TnDMTributoProcTrab {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;

 private:
  void ChecarRendaSuspensa();
};

class TnRuvDCFuncProcessoTrabInfoValores : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabInfoValores_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabInfoValores_U
