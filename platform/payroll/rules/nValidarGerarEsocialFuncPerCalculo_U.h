#pragma once
// The eSocial generation marks of the contracts' calculation periods
// (FUNCPERCALCULO.GEROUTRANSACAOESOCIAL1200 and ...1210): a period whose
// marks are back at 0 has its S-1200 and S-1210 generated again by the next
// eSocial generation. One instance serves the whole user context
// (TnSingleton<TnValidarGerarEsocialFuncPerCalculo>).
#include <cstdint>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

class TnValidarGerarEsocialFuncPerCalculo {
 public:
  TnValidarGerarEsocialFuncPerCalculo() = default;
  // Only for tests and tools that hold a connection of their own; the
  // default uses the current user context's connection.
  explicit TnValidarGerarEsocialFuncPerCalculo(fw::TnDMConexao& conexao) : conexao_(&conexao) {}

  // Sets both marks back to 0 on the periods whose competence lies between
  // the two competences' months (inclusive), of the companies and contracts
  // given in the interval grammar ("1;3-5"; empty: all) and, when the group
  // is not 0, only of the processing group's companies. One transaction 1;
  // the lists are read strictly (std::invalid_argument naming the fault)
  // and every value is bound. std::invalid_argument also for a range that
  // runs backwards. Answers the periods changed.
  std::int64_t AtualizarRegistro(fw::TnData compInicial, fw::TnData compFinal, std::string_view empresas, int grupoProc,
                                 std::string_view contratos);

 private:
  fw::TnDMConexao& Conexao() const;

  fw::TnDMConexao* conexao_ = nullptr;
};

}  // namespace payroll
