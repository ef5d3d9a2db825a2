#pragma once
// The date-effective assignments of a company's work environment: to an
// organisation unit of an establishment (AMBTRABORGANOGRAMA, an analytic
// unit only: a synthetic one, of any establishment of the company, is
// refused), to another company where the work is done (AMBTRABOUTRAEMPRESA,
// other companies of types 1, 2, 10, 11 and 12 only, offered and accepted)
// and to a worker's contract (FUNCAMBTRAB, until 31/12/2100 unless an end is
// typed, never before its start). Each has its lookup twin; no stored key
// changes.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgOrganogramaSintetico = "Conta deve ser do Tipo Analítica!";
inline constexpr const char* kMsgTipoOutraEmpresaAmbiente =
    "Somente é permitido o cadastro de Ambiente de Trabalho para Outras Empresas com tipo 1,2,10,11 e 12. Revise!";
inline constexpr const char* kMsgDataFinalAmbiente = "A Data Final não pode ser menor que a Data Inicial. Revise!";
// The kinds of other company an environment is assigned to, as an interval text.
inline constexpr const char* kTiposOutraEmpresaAmbiente = "1;2;10;11;12";

class TnRuvDMAmbTrabOrganograma : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
};
class TnRuvDCAmbTrabOrganograma : public fw::TnDMConsulta {};

class TnRuvDMAmbTrabOutraEmpresa : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
};
class TnRuvDCAmbTrabOutraEmpresa : public fw::TnDMConsulta {};

class TnRuvDMFuncAmbTrab : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;
};
class TnRuvDCFuncAmbTrab : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMAmbTrabAtribuicoes_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAmbTrabAtribuicoes_U
