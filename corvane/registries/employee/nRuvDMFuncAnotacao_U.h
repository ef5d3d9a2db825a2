#pragma once
// Notes on a worker (FUNCANOTACAO): dated remarks of a note kind (the note
// registry) on a contract, numbered within the day. A note is dated on or
// after the admission and holds at most 49 lines, as the registration
// record prints them.
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr int kMaximoLinhasAnotacao = 49;

// The lines of a text: a carriage return, a line feed or both together end
// a line, and a break at the very end opens no further line ("" has none).
int ContarLinhas(std::string_view texto);

class TnRuvDMFuncAnotacao : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataAnot_MAIORIGUAL;DataDem_MAIORIGUAL"; }
  void DataModuleCreate() override;
  void ValidarDado() override;

 private:
  void ChecarDataAdmissao();
  void ChecarLinhas();
};

// The notes with the worker's name and the note kind's description.
class TnRuvDCFuncAnotacao : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataAnot_MAIORIGUAL;DataDem_MAIORIGUAL"; }
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMFuncAnotacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncAnotacao_U
