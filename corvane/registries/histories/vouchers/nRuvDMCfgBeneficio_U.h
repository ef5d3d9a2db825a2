#pragma once
// The benefit configuration (CFGBENEFICIO): per company, supplier, benefit
// type and start date, the unit value of the benefit that the benefit scales
// and quantities price against. The supplier is another company of the
// company registered as a benefit supplier (kind 9).
#include <string>

#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

// The other-company kind of the benefit suppliers.
inline constexpr int kTipoOutEmpFornecedorBeneficio = 9;
// "BENEFÍCIO ALIMENTAÇÃO NATAL": a period with an end.
inline constexpr int kBeneficioAlimentacaoNatal = 2;

inline constexpr const char* kMsgDataFinalInvalida = "Data Final inválida";
inline constexpr const char* kMsgDataFinalAntesInicial = "Data final deve ser maior que a data inicial";

// A supplier lookup of the benefit family offers only benefit suppliers.
void RestringirFornecedorBeneficio(std::string& filtro);

class TnRuvDMCfgBeneficio : public TnDMDaEmpresa {
 public:
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;

 private:
  void ChecarDataFinal() const;
};

class TnRuvDCCfgBeneficio : public TnDMConsultaDaEmpresa {};

// The configurations with the supplier's name and the type's description:
// the lookup through which the benefit scales and quantities choose one.
class TnRuvDCCfgBeneficioTipo : public TnDMConsultaDaEmpresa {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMCfgBeneficio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCfgBeneficio_U
