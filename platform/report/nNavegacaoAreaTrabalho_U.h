#pragma once
// What a navigation work area's form holds, whatever the area: its outer
// pages (one current), a navigation bar of groups whose items each run one
// of the form's actions (an item's caption is its action's unless the area
// writes one, a count after it), and the detail page control, in which
// several tabs are open at once, one shown, each closable: closing a tab
// tells the area's handler (set with AoFecharAba) before the tab goes, so
// that the area frees what the tab showed. What a tab shows beside its
// module is asked of the tab's describer. It answers the faces
// (fw::ITnAreaNavegacao) for the process module that owns the form.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAreaNavegacao_U.h"

namespace report {

class TnNavegacaoAreaTrabalho : public fw::ITnAreaNavegacao {
 public:
  using TnDescreverAba = std::function<void(fw::TnAbaArea&)>;
  struct TnAba {
    std::string nome;
    std::string caption;
    std::string pagina;
    bool fechavel = true;
    TnDescreverAba descrever;
    // A tab with a grid of its own: a row made current, a row opened.
    std::function<void(int)> aoSelecionarLinha, aoAbrirLinha;
  };
  // (page control's tabs as they stand, the index of the tab being closed)
  using TnAoFecharAba = std::function<void(const std::vector<TnAba>& abas, int indice)>;

  TnNavegacaoAreaTrabalho();
  ~TnNavegacaoAreaTrabalho() override;

  // The form's actions; an item runs one of them.
  fw::TnActionList& Acoes() { return acoes_; }
  fw::TnAction& AdicionarAcao(std::string nome, std::string caption, std::string atalho = {}, std::string hint = {});
  fw::TnAction* Acao(std::string_view nome) const { return acoes_.FindAction(nome); }

  // Outer pages in order; the first added is current.
  void AdicionarPagina(std::string nome);
  void SetPaginaAtual(std::string_view nome);

  void AdicionarGrupo(std::string nome, std::string caption, std::string pagina);
  void LimparGrupos(std::string_view pagina);
  // An item of the group running the action; caption "" follows the action's.
  void AdicionarItem(std::string_view grupo, std::string nome, std::string_view acao, std::string caption = {});
  // The item's caption as shown; std::out_of_range for an unknown item.
  std::string CaptionItem(std::string_view item) const;
  void SetCaptionItem(std::string_view item, std::string caption);
  // The action an item runs (nullptr when the item names none).
  fw::TnAction* AcaoDoItem(std::string_view item) const;

  // The detail page control.
  TnAba& CriarAba(std::string nome, std::string caption, bool fechavel = true, std::string pagina = {});
  int IndiceAba(std::string_view nome) const;  // -1 when none
  void MostrarAba(std::string_view nome);
  // Closes the tab as its close button does: the handler, then the tab goes.
  void FecharAbaPorIndice(int indice);
  void AoFecharAba(TnAoFecharAba handler) { aoFechar_ = std::move(handler); }
  const std::vector<TnAba>& Abas() const { return abas_; }
  // Forgets every tab without telling the handler (the area is going).
  void LimparAbas() {
    abas_.clear();
    abaAtual_.clear();
  }

  // fw::ITnAreaNavegacao
  std::vector<std::string> PaginasArea() const override { return paginas_; }
  std::string PaginaAtual() const override { return paginaAtual_; }
  std::vector<fw::TnGrupoNavegacao> GruposNavegacao() const override;
  std::vector<fw::TnAbaArea> AbasArea() const override;
  std::string AbaAtual() const override { return abaAtual_; }
  void ExecutarItemNavegacao(std::string_view item) override;
  void SelecionarAba(std::string_view aba) override;
  void FecharAba(std::string_view aba) override;
  void VisualizarXmlAba(std::string_view aba) override;
  void SelecionarLinhaAba(std::string_view aba, int linha) override;
  void AbrirLinhaAba(std::string_view aba, int linha) override;
  void SelecionarPagina(std::string_view pagina) override { SetPaginaAtual(pagina); }

  // What the viewer button of a tab does (the area's screen control sets it).
  void AoVisualizarXml(std::function<void(std::string_view nome)> handler) { aoVisualizar_ = std::move(handler); }

 private:
  struct TnItem {
    std::string nome;
    std::string acao;
    std::string caption;  // "" the action's
  };
  struct TnGrupo {
    std::string nome, caption, pagina;
    std::vector<TnItem> itens;
  };
  const TnItem* ItemPorNome(std::string_view item) const;
  TnItem* ItemPorNome(std::string_view item);
  int IndiceAbaPorNomeOuCaption(std::string_view aba) const;

  fw::TnActionList acoes_;
  std::vector<std::string> paginas_;
  std::string paginaAtual_;
  std::vector<TnGrupo> grupos_;
  std::vector<TnAba> abas_;
  std::string abaAtual_;
  TnAoFecharAba aoFechar_;
  std::function<void(std::string_view)> aoVisualizar_;
};

}  // namespace report
