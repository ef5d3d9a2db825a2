#pragma once
// The structure codes (ESTRUTURA) that classify every pay item for the
// calculation, the reports and the eSocial defaults. The catalogue is
// delivered with the system: rows arrive only through an import, none is
// ever deleted, and every field but the key is shown read-only (a new row's
// are typed, so that the person meets the refusal rather than a locked field).
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgIncluirEstrutura = "Não é permitido incluir novas estruturas. Cadastro interno do Tavirel.";
inline constexpr const char* kMsgExcluirEstrutura = "Não é permitido excluir estruturas. Cadastro interno do Tavirel.";

class TnRuvDMEstrutura : public fw::TnDMClientDataSet {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetBeforeDelete() override;

 private:
  void ConfigurarSomenteLeitura();
};

// The lookup over the structures, the twin the registry's form names.
class TnRuvDCEstrutura : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMEstrutura_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEstrutura_U
