#pragma once
// The bank accounts an establishment pays its payroll from (ESTABAGENCIA),
// with what the bank payment and payslip export files need. Choosing the
// bank fills the service identification and description the bank usually
// asks for.
#include <optional>

#include "nRuvDMDaEmpresa_U.h"

namespace corvane {

// The bank's usual service identification (IDENTIFSERVICO) and description
// (DESCRTIPOSERV); a null part is left as the row holds it.
struct TnServicoDoBanco {
  std::optional<int> identificacao;
  const char* descricao = nullptr;
};
TnServicoDoBanco ServicoPadraoDoBanco(int codigoBanco);

class TnRuvDMEstabAgencia : public TnDMDaEmpresa {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;
};

class TnRuvDCEstabAgencia : public TnDMConsultaDaEmpresa {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMEstabAgencia_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEstabAgencia_U
