#pragma once
// What the two union-guide screens share: the establishment and union units
// they walk, with the establishment's node made only when company or
// establishment change and the union's node under it; the checks of each
// unit in transaction 1 (the user's right on the company for the period,
// then the generator's period check); one generation per period slice; the
// keys of the union debts to be paid (FormaDebito 0 or 2) gathered for the
// guide printed after the run.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "nGeracaoDebitoTela_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTempoDecorrido_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

class TnRuvDPGerarDebitoSind;

namespace guiasindical {
inline constexpr const char* kCodigoGrupoProc = "CodigoGrupoProc";
inline constexpr const char* kEmpresas = "Empresas";
inline constexpr const char* kSinds = "Sinds";
// The guides a run prints, by the panel's choice.
inline constexpr const char* kRelatorioGRCSU = "nDurnRRGRCSU";
inline constexpr const char* kRelatorioDebitoSindical = "nDurnRRDebitoSindical";
inline constexpr const char* kRelatorioGRCCFetagRS = "nDurnRRGRCCFetagRS";
}  // namespace guiasindical

struct TnUnidadeSindical {
  int empresa = 0, estab = 0, sind = 0;
  // "0000 - NOMEESTAB - APELIDOESTAB" and "0000 - NOMESIND".
  std::string rotuloEstab, rotuloSind;
};

// The caption of a union's node: the code as "0000", " - " and the name.
std::string RotuloSindicato(int codigo, const std::string& nome);

// The units of a statement reading CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB,
// APELIDOESTAB, CODIGOSIND and NOMESIND, read once.
std::vector<TnUnidadeSindical> LerUnidadesSindicais(fw::TnDMConexao& conexao, const std::string& sql,
                                                    const fw::TnParametros& parametros = {});

// The keys of the debts a union generator staged in its last run that are
// paid by a guide (FormaDebito 0: by itself, 2: absorbing earlier ones),
// appended ";"-joined to `chaves`, and as "company:key" to `debitos` (a key
// is unique only within its company).
void AnexarChavesDebitoSind(TnRuvDPGerarDebitoSind& gerador, std::string& chaves, std::string& debitos);

// The months of a range, whole: from the first day of the initial month to
// the last day of the final one.
std::vector<std::pair<fw::TnData, fw::TnData>> MesesInteiros(fw::TnData inicial, fw::TnData final_);

// The initial and final dates of a generation, required, at the position
// given and the next.
void AdicionarDatasGeracao(report::TnpqPowerParam& painel, const char* inicial, const char* final_, int posicao);

// A union-guide screen: the panel's group rule, the active company while no
// group is typed, the run over the units and the guide printed after it.
class TnDPCalculoGuiaSindical : public report::TnDMPowerParam {
 public:
  void Refresh() override;
  void ParamChange(const report::TnpqParamItem& item) override;
  void DepoisExecutareFecharTransacao() override;

  // The ";"-joined keys of the union debts the last run generated.
  const std::string& ChaveDebitos() const { return chaveDebitos_; }
  // The same as "company:key;...", what the guide is printed for.
  const std::string& Debitos() const { return debitos_; }

  // The report the panel's choice names ("" for none) and its parameters.
  virtual std::string RelatorioEscolhido() const = 0;
  virtual std::vector<std::pair<std::string, std::string>> ParametrosRelatorio() const = 0;

 protected:
  // The panel's items whose enabling follows the group (and the companies).
  virtual void AplicarRegraGrupo() = 0;
  // Enables the items, or disables and clears them.
  void HabilitarItens(bool habilitar, std::initializer_list<const char*> aliases);
  bool GrupoVazio() const;
  // An item's text, "" while it is switched off: what a face typed into an
  // item the rules left off does not narrow the run.
  std::string TextoSeHabilitado(const char* alias) const;
  // The group's companies, or those typed.
  void ResolverEmpresas();

  // The run over the units: the generator prepared by the caller.
  struct TnPeriodoUnidade {
    fw::TnData inicioUsuario, fimUsuario;  // the user's right is checked for these
    fw::TnData fimValidacao;               // the generator's period check
    std::vector<std::pair<fw::TnData, fw::TnData>> fatias;
  };
  void GerarUnidades(report::TnDMPowerParam& gerador, const std::vector<TnUnidadeSindical>& unidades, fw::TnNoMensagem* topo,
                     const TnPeriodoUnidade& periodo);
  // Whether the unit's company takes part (after the establishment's node).
  virtual bool PodeGerarEmpresa(int /*empresa*/) { return true; }
  // A unit of the company failed with the text.
  virtual void FalhaEmpresa(int /*empresa*/, const std::string& /*texto*/) {}
  // Runs the guide's report, when one is chosen and keys were collected.
  virtual void RunReport();

  std::string chaveDebitos_, debitos_, empresas_;
  fw::TnTempoDecorrido tempo_;
  // The run's top heading, under which the elapsed time closes it.
  fw::TnNoMensagem* topo_ = nullptr;
  bool gerou_ = false;
};

}  // namespace corvane
