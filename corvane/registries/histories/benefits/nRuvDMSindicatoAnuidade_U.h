#pragma once
// A union's seniority add-on rule (SINDICATOANUIDADE), with the columns of
// the company rule (nRuvDMEmpresaAnuidade_U). The union is one of the active
// company's. In the cloud edition a rule is neither saved nor deleted while
// the company is not configured for add-ons.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMSindicatoAnuidade : public fw::TnDMClientDataSet {
 public:
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
};

class TnRuvDCSindicatoAnuidade : public fw::TnDMConsulta {
 public:
  void nClientDataSetBeforeDelete() override;
};

}  // namespace corvane

namespace nRuvDMSindicatoAnuidade_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindicatoAnuidade_U
