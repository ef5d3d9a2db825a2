#pragma once
// "Inserir Ano FAP" (TnRuvDPInserirAnoFAP): the company rows of the coming
// FAP year in the FAP registry (INTEGRACAOFAP, competence 1 January of that
// year), for every company with a payroll configuration whose establishment
// 1 is open (closing date empty or on or after 31/12/2100) and had no
// company-history event of types 3 to 9, once the FAP service confirms it
// can query the year. The FAP year is the current year, the next one from
// September on. All rows in one transaction; a failure keeps none and is
// listed as an error. The run's messages go to its message tree.
#include <memory>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kMsgAnoFAPJaRegistrado = "O ano já foi registrado";
inline constexpr const char* kMsgErroInserirAnoFAP = "Errou o seguinte erro ao inserir o registro: ";

// The FAP year of a run on `hoje`: its year, the next from September on.
int AnoFAP(const fw::TnData& hoje);

class TnRuvDPInserirAnoFAP : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  // The work runs before the process's own transaction, so that the block's
  // transaction is the outermost one and its failure is only listed.
  void AntesExecutareAbrirTransacao() override;

 private:
  void InserirAno();
  std::unique_ptr<fw::TnAviso> FAviso;
};

}  // namespace corvane

namespace nRuvDPInserirAnoFAP_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPInserirAnoFAP_U
