#pragma once
// "Áreas de Trabalho - Antiga" (TnRuvDPAreaTrabalhoeSocial): the older
// eSocial work area, opened only with a company selected. Its form is the
// eSocial navigation form, its controller the eSocial one; both live from
// the end of the form's set-up to the module's destruction. Opening it
// says, unless the host runs in its test mode, that the area is to be
// retired. A refresh of the process refreshes the counts. The automation
// product's alerts show in the message tree only when its configuration is
// active with one of the S-1299 classes; here it reads as inactive unless a
// configuration is given (DefinirConfiguracaoRobo, the tests' fake).
#include <memory>
#include <string>
#include <vector>

#include "nRuvDPAreaNavegacao_U.h"
#include "nRuvControleAreaTrabalhoeSocial_U.h"
#include "nRuvFPAreaTrabalhoeSocial_U.h"

namespace ostrel {

inline constexpr const char* kMsgAreaDescontinuada =
    "Esta área de trabalho será descontinuada em breve.\r\nUtilize a Nova Área de Trabalho do eSocial.";

// The automation product's configuration, as the area reads it.
class ITnConfiguracaoRobo {
 public:
  virtual ~ITnConfiguracaoRobo() = default;
  virtual bool Ativo() const = 0;
  virtual bool ClasseAtiva(const std::string& classe) const = 0;
  virtual std::vector<std::string> AlertasEnvio() const = 0;
  // The folder the product watches for files to publish ("" none).
  virtual std::string PastaMonitorada() const { return {}; }
};
// The context's configuration; null: the product reads as inactive.
void DefinirConfiguracaoRobo(std::shared_ptr<ITnConfiguracaoRobo> configuracao);
std::shared_ptr<ITnConfiguracaoRobo> ConfiguracaoRobo();

class TnRuvDPAreaTrabalhoeSocial : public TnRuvDPAreaNavegacao {
 public:
  TnRuvDPAreaTrabalhoeSocial();
  ~TnRuvDPAreaTrabalhoeSocial() override;

  void CriarParametros() override;
  void AfterConstruction() override;
  void Refresh() override;
  void DataModuleDestroy() override;

  TnRuvControleAreaTrabalhoeSocial& Controle() { return *FControleAreaTrabalho; }
  TnRuvFPAreaTrabalhoeSocial& Form() { return *FForm; }


 protected:
  TnRuvFPAreaTrabalhoBase& FormNavegacao() const override { return *FForm; }

 private:
  void DepoisConfigurar();
  bool RoboComS1299() const;

  std::unique_ptr<TnRuvFPAreaTrabalhoeSocial> FForm;
  std::unique_ptr<TnRuvControleAreaTrabalhoeSocial> FControleAreaTrabalho;
};

}  // namespace ostrel

namespace nRuvDPAreaTrabalhoeSocial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAreaTrabalhoeSocial_U
