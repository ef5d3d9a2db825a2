#pragma once
// A dependant's school attendance (DEPENDEDUC), a tab of the dependants'
// form shown for a child while the company controls vaccination and school
// attendance: the percentage of each half-year's proof, recorded for May and
// November only (the family allowance's school-attendance proof, Decreto
// 3.048/1999 art. 84).
#include <string>

#include "nRuvDMDependente_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kMsgMesEducacaoInvalido = "Mês da Competência deve ser Maio (05) ou Novembro (11)!";

// The registry's rows, as its lookup twin lists them too.
inline constexpr const char* kSQLListaDependEduc =
    "SELECT T.* FROM DEPENDEDUC T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGODEPEND, T.COMPET";

// The months of the attendance records: May and November.
bool MesDeFrequenciaEscolar(int mes);

class TnRuvDMDependEduc : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoDependentes; }
  void DepoisConfigurar() override;
  void ValidarDado() override;
};

}  // namespace corvane

namespace nRuvDMDependEduc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDependEduc_U
