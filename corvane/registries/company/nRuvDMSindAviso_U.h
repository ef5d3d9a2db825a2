#pragma once
// Notice days of a union (SINDAVISO): by years worked, the days of
// indemnified or re-had notice the union's agreement grants. Another union's
// table is copied here through the "Duplicar Tabela" process.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMSindAviso : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
};

class TnRuvDCSindAviso : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMSindAviso_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindAviso_U
