#pragma once
// A contract's dated document checklists (FUNCDOCUMENTO) and their items
// (FUNCDOCITEM): per document type, whether the worker handed it in and
// when. The checklist shows its items in a grid under it; a document type
// appears once in a checklist (the items' key).
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncDocumento = "TnRuvDMFUNCDOCUMENTO";
inline constexpr const char* kClasseFuncDocItem = "TnRuvDMFuncDocItem";

class TnRuvDMFUNCDOCUMENTO : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DATAINICIAL_MAIORIGUAL"; }
  void DepoisConfigurar() override;
};

class TnRuvDMFuncDocItem : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DATAINICIAL_MAIORIGUAL"; }
};

class TnRuvDCFuncDocumento : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DATAINICIAL_MAIORIGUAL"; }
};

class TnRuvDCFuncDocItem : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DATAINICIAL_MAIORIGUAL"; }
};

}  // namespace corvane

namespace nRuvDMFUNCDOCUMENTO_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFUNCDOCUMENTO_U
