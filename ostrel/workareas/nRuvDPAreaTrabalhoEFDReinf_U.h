#pragma once
// "Área de Trabalho EFD-Reinf" (TnRuvDPAreaTrabalhoEFDReinf, "110 Arquivos",
// the fiscal module's): the older EFD-Reinf work area, opened only with a
// company selected. Its form is the EFD-Reinf navigation form, its
// controller the EFD-Reinf one; both live from the end of the form's set-up
// to the module's destruction. Opening it tells, unless the host runs in its
// test mode, where the new EFD-Reinf area is. A refresh of the process
// refreshes the counts. The automation product's alerts show in the message
// tree only when its configuration is active with one of the closing
// classes (TnClasseR2099, TnClasseR4099); here it reads as inactive unless a
// configuration is given (DefinirConfiguracaoRobo).
#include <memory>
#include <string>
#include <vector>

#include "nRuvDPAreaNavegacao_U.h"
#include "nRuvControleAreaTrabalhoEFDReinf_U.h"
#include "nRuvDPAreaTrabalhoeSocial_U.h"
#include "nRuvFPAreaTrabalhoEFDReinf_U.h"

namespace ostrel {

inline constexpr const char* kMsgNovaAreaEFDReinf =
    "A nova área de trabalho da EFD-Reinf está disponível em Impostos/Federais/EFD-Reinf/Nova Área de "
    "Trabalho.\r\nA área de trabalho antiga será descontinuada em breve.";

class TnRuvDPAreaTrabalhoEFDReinf : public TnRuvDPAreaNavegacao {
 public:
  TnRuvDPAreaTrabalhoEFDReinf();
  ~TnRuvDPAreaTrabalhoEFDReinf() override;

  void AfterConstruction() override;
  void Refresh() override;
  void DataModuleDestroy() override;

  TnRuvControleAreaTrabalhoEFDReinf& Controle() { return *FControleAreaTrabalho; }
  TnRuvFPAreaTrabalhoEFDReinf& Form() { return *FForm; }


 protected:
  TnRuvFPAreaTrabalhoBase& FormNavegacao() const override { return *FForm; }

 private:
  void DepoisConfigurar();
  bool RoboComFechamento() const;

  std::unique_ptr<TnRuvFPAreaTrabalhoEFDReinf> FForm;
  std::unique_ptr<TnRuvControleAreaTrabalhoEFDReinf> FControleAreaTrabalho;
};

}  // namespace ostrel

namespace nRuvDPAreaTrabalhoEFDReinf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAreaTrabalhoEFDReinf_U
