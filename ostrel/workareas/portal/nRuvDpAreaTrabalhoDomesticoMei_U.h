#pragma once
// "Área de Trabalho Doméstico" (TnRuvDpAreaTrabalhoDomesticoMei): the work
// area of the domestic/MEI transactions (bookkeeping 3), with the portal
// browser under the scheduled list. Its form and controller live from the
// end of the form's set-up to the module's destruction, which also releases
// the context's portal controller (and with it the portal session).
#include <memory>
#include <string>
#include <vector>

#include "nRuvControleAreaTrabalhoDomesticoMei_U.h"
#include "ostrel/workareas/nRuvDPAreaNavegacao_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

class TnRuvDpAreaTrabalhoDomesticoMei : public TnRuvDPAreaNavegacao {
 public:
  TnRuvDpAreaTrabalhoDomesticoMei();
  ~TnRuvDpAreaTrabalhoDomesticoMei() override;

  void AfterConstruction() override;
  void Refresh() override;
  void DataModuleDestroy() override;

  TnRuvControleAreaTrabalhoDomesticoMei& Controle() { return *FControleAreaTrabalho; }
  TnRuvFPAreaTrabalhoDomesticoMei& Form() { return *FForm; }
  // The progress frame, hidden while the area shows.
  bool ProgressoVisivel() const { return FProgressoVisivel; }

  // The faces' navigation is the form's.
  report::TnNavegacaoAreaTrabalho& FormNavegacao() const override { return *FForm; }

 private:
  void DepoisConfigurar();

  std::unique_ptr<TnRuvFPAreaTrabalhoDomesticoMei> FForm;
  std::unique_ptr<TnRuvControleAreaTrabalhoDomesticoMei> FControleAreaTrabalho;
  bool FProgressoVisivel = true;
};

}  // namespace ostrel

namespace nRuvDpAreaTrabalhoDomesticoMei_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDpAreaTrabalhoDomesticoMei_U
