#pragma once
// A work area (TnDMPowerParamAreaTrabalho): a process page with a title, its
// own menu (built by CreateMenuItems on a TnMenu) and a detail panel into
// which it loads other classes by name (CarregarDetalhe).
#include <string>
#include <string_view>
#include <vector>

#include "nDMPowerParam_U.h"
#include "platform/framework/modules/nMenuTela_U.h"

namespace report {

// The work area's menu builder. Add starts a top-level entry or group, which
// becomes the current group; AddItem adds an entry to the current group (top
// level when there is none); AddSubitem opens a group nested in the current
// one and EndSubitem closes it.
class TnMenu {
 public:
  using TnItemMenu = fw::TnItemMenuTela;

  TnItemMenu& Add(std::string caption, std::string classe = {}, int imagem = -1, int indice = 0);
  TnItemMenu& AddItem(std::string caption, std::string classe = {});
  TnItemMenu& AddSubitem(std::string caption, std::string classe = {});
  // Throws std::logic_error when no nested group is open.
  void EndSubitem();
  void Limpar();

  const std::vector<TnItemMenu>& Itens() const { return itens_; }
  // The entry at a path of captions ("Arquivos", "Gerar SEFIP"); nullptr when none.
  const TnItemMenu* Encontrar(const std::vector<std::string>& caminho) const;
  // One line per entry, two spaces per level, "caption -> class".
  std::string EmTexto() const;

 private:
  // Indices from the top level down to the current group; indices, not
  // pointers, since adding moves the vectors.
  std::vector<std::size_t> grupo_;
  std::size_t subitens_ = 0;  // nested groups open under the top-level one
  TnItemMenu* Grupo();
  std::vector<TnItemMenu> itens_;
};

class TnDMPowerParamAreaTrabalho : public TnDMPowerParam, public fw::ITnMenuTela {
 public:
  TnDMPowerParamAreaTrabalho();
  ~TnDMPowerParamAreaTrabalho() override;

  // Creation, then DepoisConfigurar: the form's set-up ends once the area's
  // own DataModuleCreate is done.
  void AfterConstruction() override;
  // The base builds the menu after the panel. Overrides call the base first.
  void DataModuleCreate() override;
  // The end of the form's set-up; the base does nothing. Overrides call the
  // base first.
  virtual void DepoisConfigurar() {}
  // The form's home action: brings the area back to its start; the base does
  // nothing.
  virtual void ActionHomeExecute() {}
  // Releases the detail.
  void DataModuleDestroy() override;

  virtual std::string GetTituloArea() const { return {}; }
  // The colour of the area's menu, as the desktop stores colours (0x00BBGGRR).
  virtual int GetMenuColor() const { return kCorMenuPadrao; }
  // What the area gathers, shown above its menu.
  virtual std::string GetDescricaoArea() const { return {}; }
  // The area's help page on the installation's documentation site: the web
  // client's page or the desktop's, as the host runs.
  virtual std::string GetEnderecoAjuda() const { return {}; }
  static constexpr int kCorMenuPadrao = 0xFFFFFF;  // white

  // Set in a work area's DataModuleCreate, as every work area sets it: the
  // host created the module as a work area, not as a plain process.
  void SetCriadoComoAreaTrabalho(bool v) { criadoComoAreaTrabalho_ = v; }
  bool CriadoComoAreaTrabalho() const { return criadoComoAreaTrabalho_; }
  // Whether the area shows warnings above its menu; the base shows none.
  virtual bool GetMostrarAvisos() const { return false; }
  // Fills the area's warnings, asked only when GetMostrarAvisos; the base
  // adds none.
  virtual void CarregarAvisos(std::vector<std::string>& avisos) { (void)avisos; }
  // Fills the area's menu; the base adds nothing.
  virtual void CreateMenuItems(TnMenu& menu);
  // Builds the warnings and then the menu again (CarregarAvisos,
  // CreateMenuItems).
  void ReconstruirMenu();
  const TnMenu& Menu() const { return menu_; }
  const std::vector<std::string>& Avisos() const { return avisos_; }

  // Makes the class by name (the context's instances) and shows it in the
  // detail panel, releasing the previous detail; the class shown already is
  // reused. Unknown class: ERegistroClasse, and the previous detail stays.
  fw::TnDM& CarregarDetalhe(std::string_view classe);
  fw::TnDM* Detalhe() const { return detalhe_; }
  // Opens the class of a menu entry found by its caption path.
  fw::TnDM& AbrirItem(const std::vector<std::string>& caminho);

  // The menu as the faces list it, and a person's pick of an entry: the
  // face is asked to open the entry's class (PedirAberturaClasse).
  const std::vector<fw::TnItemMenuTela>& ItensMenu() const override { return menu_.Itens(); }
  std::vector<std::string> AvisosMenu() const override { return avisos_; }
  void AbrirEntradaMenu(const std::vector<std::string>& caminho) override;

 private:
  void LiberarDetalhe();

  TnMenu menu_;
  std::vector<std::string> avisos_;
  fw::TnDM* detalhe_ = nullptr;
  bool criadoComoAreaTrabalho_ = false;
};

// A setting's address: the environment variable's value when it is set,
// the default otherwise (the help pages of the work areas).
std::string EnderecoConfigurado(const char* variavel, std::string_view padrao);

}  // namespace report
