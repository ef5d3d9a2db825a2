#pragma once
// Dismissal motives (MOTIVODEMISSAO), the free descriptions of why a worker
// left, and change motives (MOTIVO), which justify changes in the workers'
// histories. Motive 9999 is not edited from the form; change motive 1 is the
// system's.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr int kMotivoDemissaoFixo = 9999;
inline constexpr int kMotivoDoSistema = 1;
inline constexpr const char* kMsgMotivo1 = "O Motivo 1 não pode ser excluído!";

class TnRuvDMMotivoDemissao : public fw::TnDMClientDataSet {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
  void nClientDataSetAfterScroll() override;
};

class TnRuvDCMotivoDemissao : public fw::TnDMConsulta {};

class TnRuvDMMotivo : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;

 private:
  void ChecarMotivoDoSistema() const;
};

}  // namespace corvane

namespace nRuvDMMotivoDemissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMMotivoDemissao_U
