#pragma once
// Custom contract templates (CONTRATOPERSONALIZADO): the user's own
// employment contracts, mostly probationary ones, each a set of rich-text
// pages with merge fields. The screen shows one tab "Página (n)" per page of
// the template shown, each holding its own page module
// (nRuvDMContratoPersonalizadoDet_U.h) linked on CODIGOCONTRATOPERSO and
// showing its row only (SEQ = n): as many tabs as the highest page saved, at
// least one. The tool button "NovaPage" adds a tab, up to 20; the tabs are
// built again as the person moves to another template and after a new
// template is saved, and go before a new one is typed or after one is
// deleted. The printed template is the report named below, opened when it
// is installed.
#include <map>
#include <string>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgMaximoPaginas = "Você atingiu o número máximo de Páginas";
inline constexpr int kMaximoPaginasContrato = 20;
inline constexpr const char* kRelatorioContratoPersonalizado = "nruvRRContratoExperienciaPersonalizado";
inline constexpr const char* kClassePaginaContrato = "TnRuvDMContratoPersonalizadoDet";

// "Página (n)".
std::string TituloPagina(int pagina);

class TnRuvDMContratoPersonalizado : public fw::TnDMClientDataSet {
 public:
  static constexpr const char* kAcaoNovaPage = "actNovaPage";

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void AtualizarAcoesModulo() override;
  void Gravar() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetBeforeInsert() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // A new page's tab, or the message at the limit.
  void actNovaPage();
  // The tabs of the template shown, built anew.
  void MontarPages();
  // The tab of a deleted page goes.
  void LiberarPagina(int pagina);

  int Paginas() const { return Fpages; }
  // The tabs' captions, in page order.
  std::vector<std::string> TitulosPaginas() const;
  // The page module of a tab; nullptr when the page has no tab.
  fw::TnDMClientDataSet* ModuloPagina(int pagina) const;

 private:
  struct TnAbaPagina {
    int pagina = 0;
    std::string sufixo;
    fw::TnDMClientDataSet* modulo = nullptr;
  };

  void RecriarPaginas();
  void LiberarPaginas();
  void CriarPagina(int pagina);
  void SetFilter(fw::TnDMClientDataSet& pagina, int n);
  int PaginasGravadas();

  int Fpages = 0;
  bool FEhPageNova = false;
  bool FMontarAposGravar = false;
  bool FLiberarAposGravar = false;
  bool FMontando = false;
  fw::TnDMClientDataSet* FDMDetalhe = nullptr;
  std::string FSufixo;
  std::vector<TnAbaPagina> FListaTabSheet;
  std::map<int, fw::TnDMClientDataSet*> FModulosPaginas;  // by page, made once
};

class TnRuvDCContratoPersonalizado : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMContratoPersonalizado_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMContratoPersonalizado_U
