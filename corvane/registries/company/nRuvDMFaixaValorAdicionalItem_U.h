#pragma once
// The ranges of a validity of a range set: from FAIXAINICIAL to FAIXAFINAL,
// up to five values. The ranges of one validity never overlap; a new one
// starts a cent above the highest.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

inline constexpr const char* kMsgFaixasValoresConflitantes = "Exixtem faixas de valores conflitantes!";
inline constexpr const char* kMsgFaixaInicialMaiorFinal = "Faixa Inicial não pode ser maior que Faixa Final!";
inline constexpr const char* kMsgValorNegativo = "A informação de valor não deve ser negativa!";
inline constexpr const char* kMsgAlgumValorPositivo =
    "Deve ser informado pelo menos um campo de Valor superior a 0(Zero)!";

class TnRuvDMFaixaValorAdicionalItem : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // The lower limit the web client proposes for a new range of the set and
  // competence ("MM/AAAA"): a cent above the greatest saved upper limit, a
  // cent when there is none. Published to the web client by this name.
  fw::TnDecimal BuscarUltimaFaixaCloudAjax(int codigoFaixaSalario, const std::string& competencia);

 private:
  void ProporFaixaInicial();
  void ChecarFaixa();
  void ChecarValores();
};

class TnRuvDCFaixaValorAdicionalItem : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFaixaValorAdicionalItem_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaValorAdicionalItem_U
