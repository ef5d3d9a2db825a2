#pragma once
// What the process modules of the navigation work areas share
// (TnRuvDPAreaNavegacao): the faces reach the area's pages, groups, items
// and tabs through fw::ITnAreaNavegacao, which the area's form answers.
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nAreaNavegacao_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/report/nNavegacaoAreaTrabalho_U.h"

namespace ostrel {

class TnRuvDPAreaNavegacao : public report::TnDMPowerParam, public fw::ITnAreaNavegacao {
 public:
  std::vector<std::string> PaginasArea() const override { return FormNavegacao().PaginasArea(); }
  std::string PaginaAtual() const override { return FormNavegacao().PaginaAtual(); }
  std::vector<fw::TnGrupoNavegacao> GruposNavegacao() const override { return FormNavegacao().GruposNavegacao(); }
  std::vector<fw::TnAbaArea> AbasArea() const override { return FormNavegacao().AbasArea(); }
  std::string AbaAtual() const override { return FormNavegacao().AbaAtual(); }
  void ExecutarItemNavegacao(std::string_view item) override { FormNavegacao().ExecutarItemNavegacao(item); }
  void SelecionarAba(std::string_view aba) override { FormNavegacao().SelecionarAba(aba); }
  void FecharAba(std::string_view aba) override { FormNavegacao().FecharAba(aba); }
  void VisualizarXmlAba(std::string_view aba) override { FormNavegacao().VisualizarXmlAba(aba); }
  void SelecionarPagina(std::string_view pagina) override { FormNavegacao().SelecionarPagina(pagina); }
  void SelecionarLinhaAba(std::string_view aba, int linha) override { FormNavegacao().SelecionarLinhaAba(aba, linha); }
  void AbrirLinhaAba(std::string_view aba, int linha) override { FormNavegacao().AbrirLinhaAba(aba, linha); }

 protected:
  // The area's form, there from the end of the form's set-up on.
  virtual report::TnNavegacaoAreaTrabalho& FormNavegacao() const = 0;
};

}  // namespace ostrel
