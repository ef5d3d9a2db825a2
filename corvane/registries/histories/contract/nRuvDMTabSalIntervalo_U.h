#pragma once
// The salary bands of the "Percentuais" grid: each band runs from an initial
// to a final salary value and carries a salary, a complement and an advance
// percentage and value. The bands follow one another in ascending order, a
// band starting above the final value of the band before it.
//
// The grid lives in the module's memory only: nothing of it is read from or
// written to the database (its field facts are the TABSALINTERVALO
// declaration), and saving keeps the rows where they are. The web client
// edits it as long as the screen is open; on the command line every command
// opens the module afresh, so a band typed there is proposed and checked
// like on the screen and is gone when the command ends.
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

inline constexpr const char* kMsgValorInicialMenorQueAnterior = "Valor Inicial tem que ser maior que o anterior!";
// The largest value the band fields hold: no band can follow it.
inline constexpr const char* kMaiorValorFaixaSalarial = "999999999999.99";

class TnRuvDMTabSalIntervalo : public fw::TnDMClientDataSet {
 public:
  void AntesConfigurar() override;
  // The rows are the grid's own: there is nothing to read again.
  void Refresh() override {}
  void PrepararSQL(std::string& /*sql*/, fw::TnParametros& /*parametros*/) override {}
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;

 private:
  // The final value of the band that comes before an initial value in
  // `Inicial` order, the row being edited aside; zero when none does.
  fw::TnDecimal FinalDaFaixaAnterior(const fw::TnDecimal& inicial);
  // The greatest final value of the bands; zero without bands.
  fw::TnDecimal MaiorFinal();
};

}  // namespace corvane

namespace nRuvDMTabSalIntervalo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabSalIntervalo_U
