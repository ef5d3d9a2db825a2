#pragma once
// The transport lines of the transport voucher (LINHATRANSP), with their
// value history as the detail; the letter of a line applies to a category
// other than 0. Shown with the company's transport-voucher switch.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoLinhaInvalido = "Código da Linha do Meio de Transporte Inválido!";
inline constexpr const char* kMsgCodigoMeioInvalido = "Código do Meio de Transporte Inválido!";
inline constexpr const char* kMsgCodigoOutraEmpresaInvalido = "Código da Outra Empresa Inválido!";
inline constexpr const char* kMsgNomeLinhaNulo = "Nome da Linha do Meio de Transporte não pode ser nulo!";

class TnRuvDMLinhaTransp : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
};

class TnRuvDCLinhaTransp : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMLinhaTransp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLinhaTransp_U
