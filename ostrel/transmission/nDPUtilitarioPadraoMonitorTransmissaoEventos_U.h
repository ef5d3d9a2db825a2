#pragma once
// The common base of the monitor's step data modules: one run for the four
// parameters of its panel, wrapped in the gate and the row recording
// (nControleMonitorTransmissaoEvento_U.h) and the detail log; the steps of
// the event batches (6 to 8) first check the company's certificate, and a
// failed check blocks the company (BLOQUEIOESOCIAL 4) until the registry
// frees it. Errors of the step's work are recorded ("Erro: %s.") and go no
// further. Also the step objects' base and the factory by step code, which
// each step object's unit fills as it registers.
#include <functional>
#include <memory>
#include <string>

#include "nControleMonitorTransmissaoEvento_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

// The facts of a monitor step's process: internal, no menu entry, no rights
// control, in the payroll or the fiscal host.
constexpr fw::TnFatosClasse FatosPassoMonitor(std::string_view caption, int ordem) {
  return fw::TnFatosClasse{.categoria = menu::kInterno,
                           .caption = caption,
                           .ordem = ordem,
                           .direito = fw::TnDireitoClasse::NaoControlado,
                           .modulo = 0,
                           .disponivel = menu::NaFolhaOuFiscal,
                           .criarMenu = false};
}

// The step objects' base: the keys of one run and its work.
class TnUtilitarioPadraoTransmissaoEventos : public TnChavesExecucaoMonitor {
 public:
  virtual ~TnUtilitarioPadraoTransmissaoEventos() = default;
  // The base marks the run alive (PingVigiaProgresso); each step object calls it first.
  virtual void Processar();
  // Empty for eSocial, "EFDREINF" otherwise.
  std::string PegarSufixoEscrituracao() const;
};

// The progress watchdog of a long run: the pings it received.
void PingVigiaProgresso();
long long PingsVigiaProgresso();

inline constexpr const char* kMsgUtilitarioNaoIdentificado =
    "Não foi possível identificar o utilitário de transmissão de eventos. Classe: ";

using TnCriadorUtilitario = std::function<std::unique_ptr<TnUtilitarioPadraoTransmissaoEventos>()>;

class TnFabricaUtilitarioTransmissaoEventos {
 public:
  // A new step object for the codes 2 to 8 whose unit registered it; any
  // other raises kMsgUtilitarioNaoIdentificado + the code's text.
  static std::unique_ptr<TnUtilitarioPadraoTransmissaoEventos> PegarUtilitario(TnUtilitariosTransmissaoEventos codigo);
  // Registers (or, with an empty maker, removes) the step object of a code;
  // the maker that was there is handed back.
  static TnCriadorUtilitario Registrar(TnUtilitariosTransmissaoEventos codigo, TnCriadorUtilitario criador);
};

// What a step object's unit registers at start-up (its maker for its code)
// and puts back at shut-down (the maker that was there).
template <class TPasso>
class TnRegistroPassoMonitor {
 public:
  explicit TnRegistroPassoMonitor(TnUtilitariosTransmissaoEventos codigo) : codigo_(codigo) {}
  void Registrar() {
    anterior_ = TnFabricaUtilitarioTransmissaoEventos::Registrar(codigo_, [] { return std::make_unique<TPasso>(); });
  }
  void Remover() { TnFabricaUtilitarioTransmissaoEventos::Registrar(codigo_, std::move(anterior_)); }

 private:
  TnUtilitariosTransmissaoEventos codigo_;
  TnCriadorUtilitario anterior_;
};

class TnDPUtilitarioPadraoMonitorTransmissaoEventos : public report::TnDMPowerParam {
 public:
  ~TnDPUtilitarioPadraoMonitorTransmissaoEventos() override;
  void CriarParametros() override;
  // Through the panel, the run happens before transaction 1 opens, so that
  // each write of its row commits on its own; called directly (the
  // monitor's executor), Executar runs it at once.
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;
  virtual TnUtilitariosTransmissaoEventos PegarCodigoUtilitario() const {
    return TnUtilitariosTransmissaoEventos::tutilNenhum;
  }
  const std::string& MensagemCertificado() const { return mensagemCertificado_; }

  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

 protected:
  int ParametroInteiro(const char* alias) const;
  // One run of the base for the panel's values (what Executar runs first).
  void ExecutarUtilitario();
  // What one Executar does (once, also through the panel): the base's run;
  // a step that also runs every company adds its loop here.
  virtual void ExecutarPasso() { ExecutarUtilitario(); }

 private:
  bool ValidarCertificadoEmpresa(int codigoEmpresa, int escrituracao);
  void GravarLinha(const std::string& texto);

  std::unique_ptr<TnControleMonitorTransmissaoEvento> monitor_;
  std::string mensagemCertificado_;
  bool rodouAntesDaTransacao_ = false;
};

// The statement that blocks a company after a failed certificate check.
inline constexpr const char* kSqlBloquearEmpresaCertificado =
    " UPDATE ESOCIALCFG     SET BLOQUEIOESOCIAL = :BLOQUEIOESOCIAL   WHERE CODIGOEMPRESA   = :CODIOEMPRESA";

}  // namespace ostrel

namespace nDPUtilitarioPadraoMonitorTransmissaoEventos_U {
void Inicializar();
void Finalizar();
}  // namespace nDPUtilitarioPadraoMonitorTransmissaoEventos_U
