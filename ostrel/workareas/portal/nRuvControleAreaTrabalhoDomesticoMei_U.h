#pragma once
// The domestic/MEI work area's form, controller and tab
// (TnRuvFPAreaTrabalhoDomesticoMei, TnRuvControleAreaTrabalhoDomesticoMei,
// TnRuvControleTelaDomesticoMei): the frame's form with the groups
// "Opções", "Transações", "Processadas" and "Carga Inicial" ("Gráficos"
// hidden); the transactions of bookkeeping 3, the scheduled ones first; its
// own company-scope switch; no counts and no audits; the initial-load
// actions ("Gerar Eventos Iniciais" only for a company without production
// eSocial configuration). The scheduled list's tab holds the portal browser
// below it (" Gerando navegação no Portal ... "): opening the tab makes the
// portal session through the controller, and what keeps it from opening
// (no browser installed, no address, no certificate) is told in that panel.
// Every tab shows the transaction's returns below it.
#include <memory>
#include <string>

#include "ostrel/workareas/nRuvControleAreaTrabalho_U.h"
#include "ostrel/workareas/nRuvControleAreaTrabalhoeSocial_U.h"

namespace ostrel {

inline constexpr const char* kClasseDomesticoProcessadas = "TnRuvDMDomesticoMeiTransacaoProcessada";
inline constexpr const char* kClasseDomesticoRejeitadas = "TnRuvDMDomesticoMeiTransacaoRej";
inline constexpr const char* kPainelFundoDomesticoMei = "PanelFundoDomesticoMei";
inline constexpr const char* kCaptionPainelFundoDomesticoMei = " Gerando navegação no Portal ... ";
inline constexpr int kAlturaFormAgendadasDomestico = 150;

class TnRuvFPAreaTrabalhoDomesticoMei : public TnRuvFPAreaTrabalhoBase {
 public:
  TnRuvFPAreaTrabalhoDomesticoMei();
};

// How the tab lays the module's form out.
struct TnLayoutTelaDomesticoMei {
  bool topo = false;          // top-aligned, altura pixels high, the browser panel below
  bool metadeJanela = false;  // client-aligned, half the main window's height
  int altura = 0;
};

class TnRuvControleTelaDomesticoMei : public TnRuvControleTelaeSocial {
 public:
  using TnRuvControleTelaeSocial::TnRuvControleTelaeSocial;

  static bool EhTransacaoDomesticoMei(const std::string& classe);
  const TnLayoutTelaDomesticoMei& Layout() const { return FLayout; }
  bool TemPainelNavegador() const { return FTemPainelFundo; }
  // Why the browser did not open in the panel ("" it did, or none was asked).
  const std::string& FalhaNavegador() const { return FFalhaNavegador; }

 protected:
  void ConfigurarPainelOrigem() override;
  void DescreverAba(fw::TnAbaArea& aba) const override;

 private:
  TnLayoutTelaDomesticoMei FLayout;
  bool FTemPainelFundo = false;
  std::string FFalhaNavegador;
};

class TnRuvControleAreaTrabalhoDomesticoMei : public TnRuvControleAreaTrabalho {
 public:
  using TnRuvControleAreaTrabalho::TnRuvControleAreaTrabalho;
  ~TnRuvControleAreaTrabalhoDomesticoMei() override;

  int PegarEscrituracao() const override { return 3; }
  std::string PegarClasseDetalheInicial() const override { return "TnRuvDMDomesticoMeiTransacao"; }
  std::unique_ptr<TnRuvControleTela> CriarControleTela() override;
  bool PegarPorEmpresa() const override { return FDomesticoMeiPorEmpresa; }
  void SetPorEmpresa(bool v) override { FDomesticoMeiPorEmpresa = v; }
  void ConfigurarAcoes() override;
  void AtualizarContadores() override {}
  void AtualizarMenus() override {}

 private:
  bool FDomesticoMeiPorEmpresa = true;
};

}  // namespace ostrel
