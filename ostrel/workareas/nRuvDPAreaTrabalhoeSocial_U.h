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

#include "nRuvControleAreaTrabalhoeSocial_U.h"
#include "nRuvFPAreaTrabalhoeSocial_U.h"
#include "platform/framework/modules/nAreaNavegacao_U.h"
#include "platform/report/nDMPowerParam_U.h"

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
};
// The context's configuration; null: the product reads as inactive.
void DefinirConfiguracaoRobo(std::shared_ptr<ITnConfiguracaoRobo> configuracao);
std::shared_ptr<ITnConfiguracaoRobo> ConfiguracaoRobo();

class TnRuvDPAreaTrabalhoeSocial : public report::TnDMPowerParam, public fw::ITnAreaNavegacao {
 public:
  TnRuvDPAreaTrabalhoeSocial();
  ~TnRuvDPAreaTrabalhoeSocial() override;

  void CriarParametros() override;
  void AfterConstruction() override;
  void Refresh() override;
  void DataModuleDestroy() override;

  TnRuvControleAreaTrabalhoeSocial& Controle() { return *FControleAreaTrabalho; }
  TnRuvFPAreaTrabalhoeSocial& Form() { return *FForm; }

  // fw::ITnAreaNavegacao, answered by the form.
  std::vector<std::string> PaginasArea() const override { return FForm->PaginasArea(); }
  std::string PaginaAtual() const override { return FForm->PaginaAtual(); }
  std::vector<fw::TnGrupoNavegacao> GruposNavegacao() const override { return FForm->GruposNavegacao(); }
  std::vector<fw::TnAbaArea> AbasArea() const override { return FForm->AbasArea(); }
  std::string AbaAtual() const override { return FForm->AbaAtual(); }
  void ExecutarItemNavegacao(std::string_view item) override { FForm->ExecutarItemNavegacao(item); }
  void SelecionarAba(std::string_view aba) override { FForm->SelecionarAba(aba); }
  void FecharAba(std::string_view aba) override { FForm->FecharAba(aba); }
  void VisualizarXmlAba(std::string_view aba) override { FForm->VisualizarXmlAba(aba); }
  void SelecionarPagina(std::string_view pagina) override { FForm->SelecionarPagina(pagina); }
  void SelecionarLinhaAba(std::string_view aba, int linha) override { FForm->SelecionarLinhaAba(aba, linha); }
  void AbrirLinhaAba(std::string_view aba, int linha) override { FForm->AbrirLinhaAba(aba, linha); }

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
