#pragma once
// A wizard of pages (TnDMPowerParamWizard) as the faces walk it (fw::ITnWizard):
// the side list of its pages' captions, the current page with the module it
// shows as a form (typed through the module, as on its own screen), Back,
// Next and Finish as the wizard allows them, and the rows a command line
// adds, changes or deletes on a page's registry, each saved through the
// module (its checks run; a refusal keeps nothing of the row).
//
// Reads and drives the wizard; owns nothing. The wizard that offers it to
// the faces (ITnProcessoWizard) keeps it while its run lasts.
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/modules/nProcessoWizard_U.h"

namespace fw {
class TnDMClientDataSet;
}

namespace report {

class TnDMPowerParamWizard;

class TnAssistenteWizard : public fw::ITnWizard {
 public:
  explicit TnAssistenteWizard(TnDMPowerParamWizard& wizard) : wizard_(wizard) {}

  std::vector<std::string> CaptionsPaginas() const override;
  fw::TnVistaPaginaWizard VistaAtual() const override;
  bool Pressionar(fw::TnBotaoWizard botao) override;
  bool Terminado() const override { return terminado_; }
  bool InserirLinhaGrade(const std::vector<std::pair<std::string, std::string>>& valores) override;
  bool EditarCelulaGrade(int linha, const std::string& campo, const std::string& texto) override;
  bool ExcluirLinhaGrade(int linha) override;
  void MarcarCaixa(int pagina, const std::string& caption, bool marcada) override;
  int PaginaDaCaixa(const std::string&) const override { return -1; }

 private:
  // The current page's module when it is a registry; EWizard otherwise.
  fw::TnDMClientDataSet& Cadastro() const;
  // The module's row `linha` (from 0) made current; std::out_of_range when absent.
  void IrParaLinha(fw::TnDMClientDataSet& dm, int linha) const;

  TnDMPowerParamWizard& wizard_;
  bool terminado_ = false;
};

}  // namespace report
