#pragma once
// The controller of a navigation work area (TnRuvControleAreaTrabalho):
// binds the form's navigation actions, opens each status module by class
// name as a detail tab (one tab per class; running its item again selects
// the tab and refreshes the module, its return details and the two
// transaction lookups), closes them (the module released with the tab),
// writes the counts into the items' captions ("Agendadas (12)"), switches
// the area between the selected company and all companies (for this user
// only: the switch is the user context's, nEscrituracaoPorEmpresa_U.h) and
// builds the charts tab of the month's transactions. A work area derives
// from it and answers the slots; Iniciar runs the creation's steps.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nRuvAreaTrabalhoRepositorio_U.h"
#include "nRuvControleTela_U.h"
#include "nRuvFPAreaTrabalhoBase_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {
class TnAction;
class TnClientDataSet;
}  // namespace fw

namespace report {
class TnDMPowerParam;
}  // namespace report

namespace ostrel {

inline constexpr const char* kConsultaTransacaoeSocial = "TnRuvDCeSocialTransacao";
inline constexpr const char* kConsultaTransacaoEFDReinf = "TnRuvDCEFDReinfTransacao";
inline constexpr const char* kClasseRetornoTransacao = "TnRuvDMeSocialTransacaoRetorno";
// The transmission service's run for one company and bookkeeping (the speed-up).
inline constexpr const char* kClasseProcessarEmpresa = "TnRuvDPProcessarEmpresaESocial";

// The nine charts: title and status (-1 all).
struct TnGraficoAreaTrabalho {
  const char* titulo;
  int status;
};
inline constexpr TnGraficoAreaTrabalho kGraficosAreaTrabalho[] = {
    {"Transações Gerais", -1},     {"Transações Agendadas", 0},  {"Transações Reagendadas", 2},
    {"Transações Validadas", 4},   {"Transações Rejeitadas", 3}, {"Transações Substituidas", 5},
    {"Transações Lotes", 7},       {"Transações Processadas", 8}, {"Transações Excluidas", 9}};

class TnRuvControleAreaTrabalho {
 public:
  TnRuvControleAreaTrabalho(TnRuvFPAreaTrabalhoBase& form, report::TnDMPowerParam* progresso);
  virtual ~TnRuvControleAreaTrabalho();
  TnRuvControleAreaTrabalho(const TnRuvControleAreaTrabalho&) = delete;
  TnRuvControleAreaTrabalho& operator=(const TnRuvControleAreaTrabalho&) = delete;

  // The creation's steps: the repository, ConfigurarAcoes,
  // CriarControleAuditorias, the initial detail, the events page, the
  // scope item's caption.
  void Iniciar();

  // ---- The slots.
  virtual int PegarEscrituracao() const = 0;
  virtual std::string PegarClasseDetalheInicial() const = 0;
  virtual std::unique_ptr<TnRuvControleTela> CriarControleTela() = 0;
  virtual bool PegarPorEmpresa() const = 0;
  virtual void SetPorEmpresa(bool v) = 0;
  // The base: the tab-closed handler. Overrides call it first.
  virtual void ConfigurarAcoes();
  virtual void CriarControleAuditorias() {}
  virtual void AtualizarContadores() = 0;
  virtual void AtualizarMenus() = 0;

  void RegistrarAcaoDetalhe(fw::TnAction& acao, const std::string& classe);
  void AcaoDetalheExecute(fw::TnAction& acao);
  void AbrirDetalhe(const std::string& classe);
  fw::TnDMClientDataSet* MostrarTela(const std::string& classe);
  bool TemTela(const std::string& classe) const;
  void RemoverTela(const std::string& classe);
  void RecarregarDetalhe(const std::string& classe);
  void PaginaFechada(const std::vector<report::TnNavegacaoAreaTrabalho::TnAba>& abas, int indice);
  // "0" when the status has no row, else its QTDE.
  static std::string PegarQuantidadeStatus(fw::TnClientDataSet& contagem, int status);
  // "0" when the statement gives no row, else the first row's QTDE.
  static std::string PegarQuantidadeSQL(const TnSqlRepositorio& sql);
  void AtualizarCaptionItem(const std::string& item, const std::string& quantidade);
  void TodasEmpresasExecute();
  // The speed-up: the service's run for the active company and the area's
  // bookkeeping, then the counts; the item is off while it runs and on
  // again also when the run fails.
  void AgilizarEnvioConsultaTransacoes();
  void AbrirGraficos();
  // The charts' slices of one statement (EVENTO, AGENDADOS).
  static fw::TnGraficoArea MontarGrafico(const char* titulo, const TnSqlRepositorio& sql);

  // gCodigoEmpresaAtiva, else gCodigoEmpresa; 0 when not a number.
  static int EmpresaAtiva();
  TnRuvAreaTrabalhoRepositorio& Repositorio() { return *FRepositorio; }
  TnRuvFPAreaTrabalhoBase& Form() { return FFormView; }
  TnRuvControleTela* Tela(const std::string& classe) const;

 protected:
  std::vector<std::pair<fw::TnAction*, std::string>> FLstActionAtivarDetalhe;
  std::map<std::string, std::unique_ptr<TnRuvControleTela>, fw::TnMenorSemCaixa> FTelas;
  TnRuvFPAreaTrabalhoBase& FFormView;
  report::TnDMPowerParam* FProgresso;
  std::unique_ptr<TnRuvAreaTrabalhoRepositorio> FRepositorio;

 private:
  void AtualizarCaptionTodos();
};

}  // namespace ostrel
