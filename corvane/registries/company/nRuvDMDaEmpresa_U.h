#pragma once
// Registries whose rows belong to one company: the host fills the selection
// "CodigoEmpresa" (the active company) before opening them, and they show
// and write that company's rows only.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnDMDaEmpresa : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

class TnDMConsultaDaEmpresa : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane
