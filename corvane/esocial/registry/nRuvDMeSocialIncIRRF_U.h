#pragma once
// The eSocial IRRF incidence codes (ESOCIALINCIRRF): the layout's table as
// the installation receives it. Only the description is the user's; rows
// are neither added nor removed here. The judicial-deposit, compensation and
// suspended-incidence codes are never offered, whatever the table holds:
// they need a lawsuit behind them, which a pay item's default cannot carry.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// The statement with those codes left out: every "from ESOCIALINCIRRF t_t
// ORDER" (case aside) gets the condition before its ORDER.
std::string SemIncidenciasSuspensas(const std::string& sql);

class TnRuvDMeSocialIncIRRF : public fw::TnDMClientDataSet {
 public:
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void DepoisConfigurar() override;
};

class TnRuvDCeSocialIncIRRF : public fw::TnDMConsulta {
 public:
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
};

}  // namespace corvane

namespace nRuvDMeSocialIncIRRF_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialIncIRRF_U
