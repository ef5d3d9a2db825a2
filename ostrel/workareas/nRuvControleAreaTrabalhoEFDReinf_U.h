#pragma once
// The older EFD-Reinf work area's controller (TnRuvControleAreaTrabalhoEFDReinf)
// and its tab (TnRuvControleTelaEFDReinf). The controller binds the items of
// the form's table: the company scope (the user's EFD-Reinf switch), the
// speed-up (bookkeeping 2), the counts and the charts to itself; the
// deletion of unsent transactions, the initial and periodic events and the
// closing and reopening of the periodic events to the faces that open those
// processes; "E&m Comunicação" to nothing; the sixteen detail items in
// their order. It counts on every detail opening, in a read-only
// transaction: per status in the table's order (Rejeitadas: 3 and 18
// together), then the three batch counts. The audits page lists the
// EFD-Reinf audits; the "Demonstrativo" page docks the statements screen
// (TnRuvDPEFDReinfDemonstrativoCloud, opened under the name "Reinf") when
// it is installed, and stays empty otherwise. Each tab but the general view
// shows the transaction's returns below it, freed with the tab.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nRuvControleAreaTrabalho_U.h"
#include "nRuvControleAreaTrabalhoeSocial_U.h"
#include "nRuvControleAuditoriasEFDReinf_U.h"
#include "platform/framework/interface/nProgresso_U.h"

namespace ostrel {

inline constexpr const char* kClasseDemonstrativoReinf = "TnRuvDPEFDReinfDemonstrativoCloud";
inline constexpr const char* kNomeDemonstrativoReinf = "Reinf";
inline constexpr const char* kClasseRetornoTransacaoReinf = "TnRuvDMEFDReinfTransacaoRetorno";
inline constexpr const char* kClasseDetalheGeralReinf = "TnRuvDMEFDReinfTransacaoGeral";
inline constexpr const char* kClasseExclusaoReinf = "TnRuvDPEFDReinfExclusaoTransacao";
inline constexpr const char* kClasseEventosIniciaisReinf = "TnRuvDPEFDReinfGerarEventosIniciais";
inline constexpr const char* kClasseEventosPeriodicosReinf = "TnRuvDPEFDReinfGerarEventosPeriodicos";
inline constexpr const char* kClasseFechamentoReaberturaReinf = "TnRuvDPEFDReinfFechamentoReaberturaPeriodicos";
inline constexpr int kOperacaoReaberturaReinf = 1;
inline constexpr int kOperacaoFechamentoReinf = 2;

// The tab: the EFD-Reinf returns' list below it, freed with the tab.
class TnRuvControleTelaEFDReinf : public TnRuvControleTelaeSocial {
 public:
  using TnRuvControleTelaeSocial::TnRuvControleTelaeSocial;

 protected:
  const char* ClasseRetorno() const override { return kClasseRetornoTransacaoReinf; }
  const char* ClasseSemRetorno() const override { return kClasseDetalheGeralReinf; }
};

// A process the area opens and its parameters.
struct TnAberturaAreaEFDReinf {
  std::string classe;
  std::vector<std::pair<std::string, std::string>> parametros;
};

class TnRuvControleAreaTrabalhoEFDReinf : public TnRuvControleAreaTrabalho {
 public:
  TnRuvControleAreaTrabalhoEFDReinf(TnRuvFPAreaTrabalhoBase& form, report::TnDMPowerParam* progresso);
  ~TnRuvControleAreaTrabalhoEFDReinf() override;

  int PegarEscrituracao() const override { return 2; }
  std::string PegarClasseDetalheInicial() const override { return "TnRuvDMEFDReinfTransacao"; }
  std::unique_ptr<TnRuvControleTela> CriarControleTela() override;
  bool PegarPorEmpresa() const override;
  void SetPorEmpresa(bool v) override;
  void ConfigurarAcoes() override;
  void CriarControleAuditorias() override;
  void AtualizarContadores() override;
  void AtualizarMenus() override {}
  // Docks the statements screen in the Demonstrativo page (after Iniciar).
  void AfterConstruction();

  TnRuvControleAuditoriasEFDReinf* ControleAuditorias() const { return FControleAuditorias.get(); }
  // The statements screen docked; nullptr while it is not installed.
  fw::TnDM* FormDemonstrativo() const { return FFormDemonstrativo; }

  // What each opener asks for.
  static TnAberturaAreaEFDReinf AberturaExclusao();
  static TnAberturaAreaEFDReinf AberturaEventosIniciais();
  static TnAberturaAreaEFDReinf AberturaEventosPeriodicos();
  static TnAberturaAreaEFDReinf AberturaFechamentoReabertura(int operacao);

 private:
  void Abrir(const TnAberturaAreaEFDReinf& abertura);

  fw::TnFraProgresso FProgressoAuditorias;
  std::unique_ptr<TnRuvControleAuditoriasEFDReinf> FControleAuditorias;
  fw::TnDM* FFormDemonstrativo = nullptr;
};

}  // namespace ostrel
